#pragma once

#include <string_view>

namespace u {

// The board rule codes of the rules panel (CompoLuatU); a board's rules are codes joined by ",".
struct RuleCodes {
    static constexpr const char* LUAT_CHOT_HA = "1";
    static constexpr const char* LUAT_CA_K = "2";
    static constexpr const char* LUAT_DONG_HOA = "3";
    static constexpr const char* LUAT_U_THONG = "4";
    static constexpr const char* LUAT_U_K = "5";
    static constexpr const char* LUAT_AN_LAO = "7";
    static constexpr const char* LUAT_KHONG_GUI = "8";
    static constexpr const char* LUAT_JACKPOT = "9";
    static constexpr const char* LUAT_TU_HA_BAI_U = "10";
    static constexpr const char* LUAT_TAT_CA = "11";
    static constexpr const char* LUAT_MAC_DINH = "";  // the default set; there is no "6"

    // The module's test: a plain search of the text. It is a membership test for "2", "7", "8"
    // and "9", the only codes tested, since no other code holds those digits.
    static bool has(std::string_view rules, std::string_view code) {
        return rules.find(code) != std::string_view::npos;
    }
    static bool hasRuleCaK(std::string_view rules) { return has(rules, LUAT_CA_K); }
    static bool hasRuleAnLao(std::string_view rules) { return has(rules, LUAT_AN_LAO); }
    static bool hasRuleKhongGui(std::string_view rules) { return has(rules, LUAT_KHONG_GUI); }
    static bool hasRuleJackpot(std::string_view rules) { return has(rules, LUAT_JACKPOT); }
};

}  // namespace u
