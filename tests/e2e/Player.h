#pragma once

// A person at the program, as far as the screens of one game's matches go (Tiến lên, Sâm lốc
// or Mậu binh) and of a dice board: it reads the screenshots for the buttons, cards, cells and
// clocks it needs, and answers with pointer clicks and key presses through the X server. Shared
// by the end-to-end tests and the soak benchmark.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "e2e/Desktop.h"

namespace e2e {

// Where one game's screens show what the person reads and presses.
struct GameScreens {
    Area tile;  // its tile on the menu
    uint32_t tileColour = 0;
    Area handRow;   // a strip across the hand's cards
    int handY = 0;  // the row the hand's cards are read and pressed on
    // A hand of a whole deal reaches into this strip and this far right.
    Area fullHandLeft;
    int fullHandRight = 0;
    Area passButton;
    Area playButton;
    Area unselectButton;  // empty: the game has none
    Area mySeat;          // where the turn clock runs round the person's own seat
    Area resultButton;
    Area samQuestion;  // the sâm question's "Bỏ qua"; empty: the game asks none

    static const GameScreens& tienLen();
    static const GameScreens& samLoc();
    // Their tiles only: the arranging and the dice board read places of their own.
    static const GameScreens& mauBinh();
    static const GameScreens& taiXiu();
    static const GameScreens& lieng();
};

class Player {
  public:
    // Screens are saved as "<prefix><name>.png" under the tests' output folder.
    Player(const VirtualDisplay& display, std::string window, std::string shotPrefix = {},
           const GameScreens& game = GameScreens::tienLen());

    // Waits until the screen satisfies the check; saves it under `name` when given.
    bool waitScreen(const std::function<bool(const Screen&)>& check,
                    std::chrono::milliseconds limit, const std::string& name = {});

    // Opens the login form from the login screen; true once it shows.
    bool openLoginForm();
    // Types the nick and the password into the form's fields and submits it, waiting for nothing.
    void fillLogin(const std::string& nick, const std::string& password);
    // Both, then waits for the menu or a notice; true when one came.
    bool logIn(const std::string& nick, const std::string& password);
    // Closes the menu's notices, then opens the game; true once the lobby lists boards.
    bool openGame();
    // Closes the menu's notices; true once the menu showed none for three seconds.
    bool closeNotices();
    // Enters the first board listed and sits down; true once seated at the table.
    bool joinAndSit();
    // Plays the match in progress or the next one: declines a sâm, passes when it may, leads
    // with its lowest card; true once the result button shows, or once it made `stopAfter` moves when that is
    // above 0. `moves` counts the plays and passes it made.
    bool playMatch(std::chrono::milliseconds limit, int* moves = nullptr, int stopAfter = 0);
    // Waits for the next match's deal, agreeing to its start when asked.
    bool waitNextDeal(std::chrono::milliseconds limit);
    // Opens the result of the match just played, and closes it.
    bool openResult();
    bool closeResult();

    // Mậu binh, in the classic hand: waits for the deal's thirteen cards laid out to arrange
    // (agreeing to the match's start when asked), then swaps two cards by a drag, sorts, swaps
    // the chi and submits, each seen to change the hand; true once the hand is submitted.
    bool arrangeMauBinh(std::chrono::milliseconds limit);
    // Watches the reveal until the match's result button shows.
    bool watchMauBinhReveal(std::chrono::milliseconds limit);

    Screen look() const { return Screen(display_.screenshot()); }

    // --- a Liêng board ---
    // Enters the first board listed, sits, and confirms the top-up dialog that opens; true once
    // seated with a stack.
    bool joinLiengBoard();
    // Plays the match in progress or the next one: calls what is owed, checks when nothing is;
    // true once the showdown turned the other hands over. Every fifth one it tops the stack up.
    bool playLiengMatch(std::chrono::milliseconds limit);

    // --- a dice board (Tài xỉu) ---
    // Enters the first board listed; true once a round's betting runs there.
    bool joinDiceBoard();
    // Taps the cell "Tài", builds 100,000 with the popup's buttons and bets it; true once the
    // own mark shows on the cell.
    bool betOnTai();
    // Waits for the shake (the dealer's bowl) and then the result strip.
    bool watchShakeAndResult();
    // Opens the history panel and closes it, then the board's users and closes them.
    bool openAndCloseHistoryAndUsers();

    static bool diceTable(const Screen& s);
    static bool betPopup(const Screen& s);
    static bool taiMarked(const Screen& s);
    static bool diceBowl(const Screen& s);
    static bool resultStrip(const Screen& s);
    static bool fullPanel(const Screen& s);

    // What the screens show.
    static bool loginScreen(const Screen& s);
    static bool loginForm(const Screen& s);
    static bool noticeShown(const Screen& s);
    static bool menu(const Screen& s);
    static bool lobby(const Screen& s);
    static bool table(const Screen& s);
    // The other seats hold face-down cards: a match is dealt and not over.
    static bool othersDealt(const Screen& s);
    static bool remainingCardsShown(const Screen& s);
    static bool resultShown(const Screen& s);
    static bool mauBinhArranging(const Screen& s);
    // Of the player's game.
    bool handDealt(const Screen& s) const;
    bool resultButton(const Screen& s) const;
    bool fullHand(const Screen& s) const;
    bool samAsked(const Screen& s) const;

  private:
    void click(int x, int y) const { display_.click(window_, x, y); }
    void save(const std::string& name) const;
    bool myTurn(const Screen& s) const;
    // In the open top-up dialog: the most it may bring, confirmed; true once the dialog closed.
    bool confirmLiengTopUp(const std::string& shot);

    const VirtualDisplay& display_;
    std::string window_;
    std::string prefix_;
    const GameScreens& game_;
    int matches_ = 0;
};

// A display, the stand-ins and the program in its window, logged in as `nick`: what a test that
// plays through the window starts from. `failure` says what did not start (empty when all did).
struct LoggedInProgram {
    LoggedInProgram(const std::string& logPrefix, const std::string& nick, const std::string& password,
                    const GameScreens& game = GameScreens::tienLen());
    VirtualDisplay display;
    Installation install;
    Process* client = nullptr;
    std::string window;
    std::unique_ptr<Player> person;
    std::string failure;
};

}  // namespace e2e
