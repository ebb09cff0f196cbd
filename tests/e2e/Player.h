#pragma once

// A person at the program, as far as the screens of one Tiến lên match and of a dice board go: it
// reads the screenshots for the buttons, cards, cells and clocks it needs, and answers with
// pointer clicks and key presses through the X server. Shared by the end-to-end tests and the
// soak benchmark.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "e2e/Desktop.h"

namespace e2e {

class Player {
  public:
    // Screens are saved as "<prefix><name>.png" under the tests' output folder.
    Player(const VirtualDisplay& display, std::string window, std::string shotPrefix = {});

    // Waits until the screen satisfies the check; saves it under `name` when given.
    bool waitScreen(const std::function<bool(const Screen&)>& check,
                    std::chrono::milliseconds limit, const std::string& name = {});

    // Opens the login form from the login screen; true once it shows.
    bool openLoginForm();
    // Types the nick and the password into the form's fields and submits it, waiting for nothing.
    void fillLogin(const std::string& nick, const std::string& password);
    // Both, then waits for the menu or a notice; true when one came.
    bool logIn(const std::string& nick, const std::string& password);
    // Closes the menu's notices, then opens Tiến lên; true once the lobby lists boards.
    bool openTienLen();
    // The same for the game whose menu tile is at (x, y).
    bool openGame(int x, int y);
    // Closes the menu's notices; true once the menu showed none for three seconds.
    bool closeNotices();
    // Enters the first board listed and sits down; true once seated at the table.
    bool joinAndSit();
    // Plays the match in progress or the next one: passes when it may, leads with its lowest
    // card; true once the result button shows, or once it made `stopAfter` moves when that is
    // above 0. `moves` counts the plays and passes it made.
    bool playMatch(std::chrono::milliseconds limit, int* moves = nullptr, int stopAfter = 0);
    // Waits for the next match's deal, agreeing to its start when asked.
    bool waitNextDeal(std::chrono::milliseconds limit);
    // Opens the result of the match just played, and closes it.
    bool openResult();
    bool closeResult();

    Screen look() const { return Screen(display_.screenshot()); }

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
    static bool handDealt(const Screen& s);
    // The other seats hold face-down cards: a match is dealt and not over.
    static bool othersDealt(const Screen& s);
    static bool resultButton(const Screen& s);
    static bool remainingCardsShown(const Screen& s);
    static bool resultShown(const Screen& s);
    static bool fullHand(const Screen& s);

  private:
    void click(int x, int y) const { display_.click(window_, x, y); }
    void save(const std::string& name) const;

    const VirtualDisplay& display_;
    std::string window_;
    std::string prefix_;
    int matches_ = 0;
};

// A display, the stand-ins and the program in its window, logged in as `nick`: what a test that
// plays through the window starts from. `failure` says what did not start (empty when all did).
struct LoggedInProgram {
    LoggedInProgram(const std::string& logPrefix, const std::string& nick, const std::string& password);
    VirtualDisplay display;
    Installation install;
    Process* client = nullptr;
    std::string window;
    std::unique_ptr<Player> person;
    std::string failure;
};

}  // namespace e2e
