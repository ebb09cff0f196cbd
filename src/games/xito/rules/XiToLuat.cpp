/*
 * Translates between a table's rule string, its ticks and the text of an invitation. Reading goes
 * through one comma splitter, while writing has a fixed order, so parsing and writing again
 * normalises a string: "9,1" becomes "1,9".
 */
#include "games/xito/rules/XiToLuat.h"

namespace xito {

namespace {

template <class F>
void eachElement(std::string_view rules, F&& f) {
    // Empty pieces are passed on as well: "1,,9" yields three elements, and an empty text yields
    // one empty element.
    size_t from = 0;
    while (true) {
        const size_t comma = rules.find(',', from);
        f(rules.substr(from, comma == std::string_view::npos ? comma : comma - from));
        if (comma == std::string_view::npos) return;
        from = comma + 1;
    }
}

}  // namespace

XiToLuat::Ticks XiToLuat::parse(std::string_view rules) {
    Ticks t;
    eachElement(rules, [&](std::string_view e) {
        // Whole elements are compared, so "12" ticks nothing here, although has() would find "1"
        // in it.
        if (e == LUAT_TU_DONG_THEO_2LA) t.autoTheo = true;
        if (e == LUAT_TAY_LA_THU_5) t.tayLaThu5 = true;
        if (e == LUAT_TAY_MAX) t.tayMax = true;
        if (e == LUAT_JACKPOT) t.jackpot = true;
    });
    return t;
}

std::string XiToLuat::ruleString(const Ticks& t) {
    std::string out;
    auto add = [&](bool on, const char* code) {
        if (!on) return;
        if (!out.empty()) out += ",";
        out += code;
    };
    add(t.autoTheo, LUAT_TU_DONG_THEO_2LA);
    add(t.tayLaThu5, LUAT_TAY_LA_THU_5);
    add(t.tayMax, LUAT_TAY_MAX);
    add(t.jackpot, LUAT_JACKPOT);
    return out;
}

std::string XiToLuat::getInviteString(std::string_view rules) {
    // The splitter would hand over one empty element for an empty text, and the loop would add a
    // line for it.
    if (rules.empty()) return "";
    std::string out = "với luật\n";
    eachElement(rules, [&](std::string_view e) {
        if (e == LUAT_TU_DONG_THEO_2LA)
            out += "- Tự Động Theo lá Thứ 2 ";
        else if (e == LUAT_TAY_LA_THU_5)
            out += "- Tẩy Lá Bài Thứ 5 ";
        else if (e == LUAT_TAY_MAX)
            out += "- Tẩy Max ";
        else
            out += "- Cược Jackpot ";
    });
    return out;
}

}  // namespace xito
