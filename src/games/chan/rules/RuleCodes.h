#pragma once

#include <string_view>

namespace danhchan {

// A board's rules: codes joined by ","; empty entries are ignored and a code counts only as a
// whole entry ("12" is not "2").
struct RuleCodes {
    static constexpr const char* LUAT_BAO = "1";
    static constexpr const char* BO_U = "2";
    static constexpr const char* CHOI_U_XUONG = "3";
    static constexpr const char* KHONG_CHOI_U_XUONG = "4";
    static constexpr const char* KHONG_CHOI_U_DUOI_4_DIEM = "5";
    static constexpr const char* CHOI_NUOI_GA = "6";

    static bool hasRule(std::string_view rules, std::string_view code) {
        while (true) {
            const size_t comma = rules.find(',');
            if (rules.substr(0, comma) == code && !code.empty()) return true;
            if (comma == std::string_view::npos) return false;
            rules.remove_prefix(comma + 1);
        }
    }
    static bool hasRuleBao(std::string_view rules) { return hasRule(rules, LUAT_BAO); }
    static bool hasRuleBoU(std::string_view rules) { return hasRule(rules, BO_U); }
    static bool hasRuleNuoiGa(std::string_view rules) { return hasRule(rules, CHOI_NUOI_GA); }
};

}  // namespace danhchan
