#pragma once

#include <optional>
#include <string_view>

namespace taixiu {

// What the bet popup knows of the board when it opens or adds to the amount.
struct BetLimits {
    double money = 0;          // the player's gold when the popup opened
    double alreadyBet = 0;     // his stake in the running match
    bool isRoomDefault = true; // a system board
    // The room variable "mb"; none when the room has none (or no readable one): no room cap.
    std::optional<double> roomMax;
    // The match's banker's gold, when he is in the room (boards that are not system boards).
    std::optional<double> bankerGold;
};

// The amounts of the bet popup: which units it offers, how the buttons build an amount within
// the player's limits, and what a confirm sends.
struct BetAmount {
    BetAmount() = delete;

    static constexpr double G1Ngan = 1000;
    static constexpr double G1trieu = 1000000;
    static constexpr double MinBetNgan = 2000;
    static constexpr double MinBetTrieu = 2000000;
    // A user's stake in one match on a system board.
    static constexpr double MAX_BET_DEFAULT = 2000000000;
    static constexpr double MIN_BET = 1000;

    struct Units {
        bool thousandShown = false;
        bool millionShown = false;
        double rate = G1Ngan;  // the unit switched on
    };
    static Units unitsFor(double money);

    // Why the popup stays closed: the player's stake reached the room's limit, or the banker
    // cannot pay.
    enum class Refusal { NONE, LIMIT_REACHED, BANKER_CANNOT_PAY };
    static Refusal refuseOpen(const BetLimits& limits);

    // The running amount after an amount button: capped at the match's limits, then down to
    // whole thousands, never below 0; none when it would pass the gold (the button is refused,
    // the amount stays).
    static std::optional<double> add(double running, double value, const BetLimits& limits);

    // What the field does after the player typed (dots are grouping): a number up to the gold
    // shows, grouped; what is no number empties the field; a number above the gold is refused
    // (the field keeps what it showed).
    enum class Typing { SHOW, EMPTY, ABOVE_GOLD };
    struct Typed {
        Typing what = Typing::EMPTY;
        double amount = 0;
    };
    static Typed typed(std::string_view text, double money);

    // A confirm of the field's text: the amount is sent as typed when it lies from 1,000 to
    // the gold; an empty field counts as 0.
    enum class Verdict { SEND, TOO_LOW, TOO_HIGH };
    struct Confirm {
        Verdict verdict = Verdict::TOO_LOW;
        double amount = 0;
    };
    static Confirm confirm(std::string_view fieldText, double money);
};

}  // namespace taixiu
