#pragma once

#include <string>
#include <string_view>

namespace xito {

// The Xì tố rule codes and the board's rule string: the codes of the rules on, joined by ",",
// always in the order "1", "2", "3", "9".
struct XiToLuat {
    static constexpr const char* LUAT_TU_DONG_THEO_2LA =
        "1";                                               // the second card's call is automatic
    static constexpr const char* LUAT_TAY_LA_THU_5 = "2";  // the others' fifth card face down
    static constexpr const char* LUAT_TAY_MAX = "3";       // no stack limit of ten bets
    static constexpr const char* LUAT_JACKPOT = "9";       // jackpot bet (VIP rooms)
    static constexpr const char* DEFAULT_RULE = "1";

    struct Ticks {
        bool autoTheo = false;
        bool tayLaThu5 = false;
        bool tayMax = false;
        bool jackpot = false;
        bool operator==(const Ticks&) const = default;
    };

    // How a match tests a rule: a plain search of the rule text for the code.
    static bool has(std::string_view rules, std::string_view code) {
        return rules.find(code) != std::string_view::npos;
    }
    // The rule string's elements that are one of the four codes; others are dropped.
    static Ticks parse(std::string_view rules);
    static std::string ruleString(const Ticks& ticks);
    // The rule part of an invitation: "" for no rules, else "với luật\n" and one piece a code.
    static std::string getInviteString(std::string_view rules);
};

}  // namespace xito
