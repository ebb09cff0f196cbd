#pragma once

// A person at the program, as far as the screens of one game's matches go (Tiến lên, Sâm lốc,
// Mậu binh or Liêng) and of a dice board: it reads the screenshots for the buttons, cards,
// cells and clocks it needs, and answers with pointer clicks and key presses through the X
// server. Shared by the end-to-end tests and the soak benchmark.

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
    int tilePage = 0;  // the menu's page that holds the tile, counted from 0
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
    uint32_t felt = 0;  // the table's felt when it is not the first game's colour
    Area freeSeat;      // the free seat to sit at; empty: the first one found

    static const GameScreens& tienLen();
    static const GameScreens& samLoc();
    // Their tiles only: the arranging and the dice board read places of their own.
    static const GameScreens& mauBinh();
    static const GameScreens& taiXiu();
    static const GameScreens& lieng();
    static const GameScreens& xiTo();
    static const GameScreens& chan();
    static const GameScreens& phom();
};

// What the person did in a Phỏm match.
struct PhomMoves {
    int draws = 0, eats = 0, discards = 0, layDowns = 0, sends = 0, declaredU = 0;
};

// What a person did and saw in the rest of a Chắn match.
struct ChanSeen {
    int eats = 0, discards = 0;
    bool declaration = false;  // the winner's declared cước over the winner's hand
    bool result = false;       // the result popup
};

// What a person did in a Xì tố match.
struct XiToTurns {
    int raises = 0, checks = 0, calls = 0, folds = 0;
    bool holeShown = false;
    int turns() const { return raises + checks + calls + folds; }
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
    // Enters the first board listed (or the row-th) and sits down; true once seated at the table.
    bool joinAndSit(int row = 0);
    // In the top-up dialog that opens for the seat: ten bets, confirmed; true once the table shows.
    bool topUpStack();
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
    // Presses the match's result button; true once the result dialog shows.
    bool openMauBinhResult();

    // Phỏm: plays the match in progress or the next one through its buttons (eats a discard
    // when offered, else draws from the pile; discards from the hand's right end; lays down,
    // sends and declares U when offered); true once the result button shows with the cards
    // left, or after its first discard with `stopAfterDiscard`.
    bool playPhomMatch(std::chrono::milliseconds limit, PhomMoves* moves = nullptr,
                       bool stopAfterDiscard = false);

    // --- Liêng ---
    // Enters the first board listed, sits at a free seat, agrees to the match's start when
    // asked, and tops up the stack with the dialog's chips (reopened from the table's button
    // when a deal closed it); true once the top-up is confirmed.
    bool sitAndTopUpLieng();
    // Plays one match of Liêng through the raise panel, from its deal to its showdown, by a
    // plan: 't' raises one bet built with its chip the first time it may open and calls when
    // it owes, 'c' checks and calls, 'u' checks and folds. True once the showdown's hands lie
    // face up with the result button; `acts` names the actions made, a letter each ("t" raise,
    // "c" call, "k" check, "u" fold).
    bool playLiengMatch(std::chrono::milliseconds limit, char plan, std::string* acts = nullptr);
    // Opens the previous result from the table's button (closed with closeResult).
    bool openLiengResult();
    static bool liengDealt(const Screen& s);
    static bool liengResultButton(const Screen& s);
    // Another seat's hand lies face up.
    static bool liengRevealed(const Screen& s);
    static bool liengResultShown(const Screen& s);
    static bool liengTopUp(const Screen& s);

    // Xì tố, round by round from the deal to the end with its hand badges: on each own turn a
    // raise of one bet built with the chip (the first free turn, then every other one), else a
    // check; a call when something is owed, or a fold once `foldAfterCalls` calls were made
    // (never when it is negative); the hole card shown once when its button comes. True once
    // the end shows, or once it folded. A top-up the last end asked for is made first.
    bool playXiToMatch(std::chrono::milliseconds limit, XiToTurns& turns, int foldAfterCalls = -1);
    // The end of a Xì tố match: the hand badges at the seats.
    static bool xiToEnd(const Screen& s);

    // Chắn: waits for the deal's fan, then on each own turn lets the card pass ("Dưới") or
    // draws ("Bốc"), a player who never eats and so never discards; true once it made
    // `stopAfter` moves, counted in `moves`, or with 0 once the next match's deal opened the
    // fan again. With `seen`, it also eats once when the table lets it (a hand card tapped
    // after another until "Ăn" shows, then a discard), and keeps the declaration and the
    // result popup it saw.
    bool playChanTurns(std::chrono::milliseconds limit, int* moves, int stopAfter,
                       ChanSeen* seen = nullptr);
    static bool chanDeclared(const Screen& s);
    static bool chanResultShown(const Screen& s);

    Screen look() const { return Screen(display_.screenshot()); }

    // A dialog the person did not open lies over the table: a match's result or a top-up.
    static bool dialogOverTable(const Screen& s);
    // The deals at which such a dialog still lay over the own hand once the deal had come to
    // rest, with what it was; empty when every deal the match loops saw was in front.
    const std::string& coveredDeals() const { return covered_; }

    // --- a Liêng board, for the soak: matches without end, the stack kept up ---
    // Enters the first board listed, sits, and confirms the top-up dialog that opens; true once
    // seated with a stack.
    bool joinLiengBoard();
    // Plays the match in progress or the next one: calls what is owed, checks when nothing is;
    // true once the showdown turned the other hands over. Every fifth one it tops the stack up.
    bool callThroughLiengMatch(std::chrono::milliseconds limit);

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
    bool atTable(const Screen& s) const;
    static bool topUpAsked(const Screen& s);

  private:
    void click(int x, int y) const { display_.click(window_, x, y); }
    void save(const std::string& name) const;
    // The waits that follow the program: each ends as soon as the screen shows what it waits
    // for, and gives up only after ANSWER.
    // The area shows something else than it did in `before`: the program drew its answer.
    bool changes(const Screen& before, const Area& area) const;
    // Two looks in a row show the area alike: what moved there (a flying card, a sliding page, a
    // fading panel) has come to rest.
    bool still(const Area& area) const;
    // Both: the answer came and has come to rest (a notice closed fades out first; a press made
    // on it meanwhile would reach what lies under it).
    bool settles(const Screen& before, const Area& area) const;
    // The screen no longer satisfies the check (a button, a question or a notice went).
    bool gone(const std::function<bool(const Screen&)>& check) const;
    // After a press on a seat's "Ngồi": the board's question or the top-up dialog comes, a
    // notice says why not, or the seat's button goes.
    void sitAnswered(std::pair<int, int> seat) const;
    bool myTurn(const Screen& s) const;
    // Called by every match loop when it sees its deal: once the own hand in `hand` is at
    // rest, nothing the person did not open may cover it or the own turn's buttons.
    void checkDealInFront(const Area& hand, const std::string& nth);
    // In the open top-up dialog: the most it may bring, confirmed; true once the dialog closed.
    bool confirmLiengTopUp(const std::string& shot);
    // Taps the own Chắn fan's cards in turn until the button shows in its colour; false once
    // the turn goes (a tap then moves nothing). `from`, when given, is the tap to begin with and
    // the one it stopped at.
    bool tapChanCardsUntil(const Screen& s, const Area& button, uint32_t colour,
                           const std::function<bool(const Screen&)>& turnGoes, int* from);

    const VirtualDisplay& display_;
    std::string window_;
    std::string prefix_;
    const GameScreens& game_;
    int matches_ = 0;
    std::string covered_;
};

// A display, the stand-ins and the program in its window, logged in as `nick`: what a test that
// plays through the window starts from. `failure` says what did not start (empty when all did).
struct LoggedInProgram {
    // `settings` changes the user's settings file before anything starts (a stand-in's times).
    LoggedInProgram(const std::string& logPrefix, const std::string& nick, const std::string& password,
                    const GameScreens& game = GameScreens::tienLen(),
                    const std::function<void(nlohmann::json&)>& settings = {});
    VirtualDisplay display;
    Installation install;
    Process* client = nullptr;
    std::string window;
    std::unique_ptr<Player> person;
    std::string failure;
};

}  // namespace e2e
