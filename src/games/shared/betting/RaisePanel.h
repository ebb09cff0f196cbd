#pragma once

#include <optional>

namespace betting {

// What the raise and call panel of Liêng and Xì tố holds and decides, without its drawing: the
// two modes (raise or check; call or fold), the amount built with the chip buttons, and the
// move each button press sends. A press gives the move; the panel changes only once the move
// went out (sent), so a move the closed socket did not take leaves it as it was.
class RaisePanel {
  public:
    struct Rules {
        // Xì tố: a chip adds ⌊bet × multiple / 1000⌋ × 1000; Liêng: bet × multiple.
        bool flooredChips = false;
        // Xì tố: in raise mode a chip worth more than the stack (Max never) cannot be pressed.
        bool chipAvailability = false;
        // Liêng: the panel comes in only while a match runs.
        bool moveInNeedsMatch = false;
        // The multiple of the Max chip: so large that the stack limits it.
        double maxMultiple = 0;
    };
    static Rules lieng();
    static Rules xiTo();

    enum class Button { Check, Raise, Call, Fold };
    struct Move {
        Button button;
        double amount = 0;  // the raise, or the call (the stack when that is smaller)
    };

    explicit RaisePanel(Rules rules);

    const Rules& rules() const { return rules_; }

    // At every deal: the board's bet; every chip usable again.
    void reset(double bet);
    // Raise or check. The second form first takes the stack as the raise limit.
    void showTo();
    void showTo(double stack);
    // Call or fold: the amount to call, cut to the stack.
    void showTheo(double toCall, double stack);
    // Shows the panel with the stack as the raise limit; false when it stays out (Liêng, no
    // match running).
    bool moveIn(double stack, bool matchRunning = true);
    void moveOut();

    // What one press of the chip of that multiple of the bet adds (before the limit).
    double chipAmount(double multiple) const;
    bool chipAvailable(double multiple) const;
    // Adds the chip to the raise and applies check(); false when the press does nothing (not in
    // raise mode, or the chip is not available).
    bool pressChip(double multiple);
    // The raise within the stack: rounded to the nearest 1000 (halves up), never above the stack
    // rounded down to 1000.
    void check();
    // Xì tố's opening raise: the bet's tenth cut to a multiple of 1000.
    double minCoinTo() const;

    // The move a press sends; none when the press does nothing.
    std::optional<Move> press(Button button) const;
    // The move went out: the mode closes (a raise or check also moves the panel out; after a
    // call or fold it stays until the next turn moves it out).
    void sent(const Move& move);

    double betCoin = 0;
    double playedCoin = 0;
    double kenCoin = 0;
    bool isShow = false;
    bool isShowTo = false;
    bool isShowTheo = false;

  private:
    bool isMax(double multiple) const { return multiple >= rules_.maxMultiple; }

    Rules rules_;
    // The stack the chips were judged against at the last raise-mode opening; none: all usable.
    std::optional<double> chipLimit_;
};

}  // namespace betting
