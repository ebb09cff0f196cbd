#pragma once

// A person at the program, as far as the screens of a Tiến lên or a Mậu binh match go: it reads the
// screenshots for the buttons, cards and turn clock it needs, and answers with pointer clicks
// and key presses through the X server. Shared by the end-to-end tests and the soak benchmark.

#include <chrono>
#include <functional>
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
    // Closes the menu's notices, then opens the game of the menu tile at (x, y); true once the
    // lobby lists boards.
    bool openGame(int tileX, int tileY);
    bool openTienLen() { return openGame(300, 200); }
    bool openMauBinh() { return openGame(300, 450); }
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

    // Mậu binh, in the classic hand: waits for the deal's thirteen cards laid out to arrange
    // (agreeing to the match's start when asked), then swaps two cards by a drag, sorts, swaps
    // the chi and submits, each seen to change the hand; true once the hand is submitted.
    bool arrangeMauBinh(std::chrono::milliseconds limit);
    // Watches the reveal until the match's result button shows.
    bool watchMauBinhReveal(std::chrono::milliseconds limit);

    Screen look() const { return Screen(display_.screenshot()); }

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
    static bool mauBinhArranging(const Screen& s);

  private:
    void click(int x, int y) const { display_.click(window_, x, y); }
    void save(const std::string& name) const;

    const VirtualDisplay& display_;
    std::string window_;
    std::string prefix_;
    int matches_ = 0;
};

}  // namespace e2e
