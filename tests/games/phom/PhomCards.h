#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/phom/rules/Phom.h"

namespace phomtest {

// "7H" is the 7 of hearts, "TS" the 10 of spades; suits S C D H are 1 to 4.
inline int card(std::string_view name) {
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "SCDH";
    const auto r = ranks.find(name.at(0));
    const auto s = suits.find(name.at(1));
    if (name.size() != 2 || r == std::string_view::npos || s == std::string_view::npos)
        throw std::invalid_argument("no card " + std::string(name));
    return static_cast<int>(r * 4 + s);
}

// "7H 7D 9S" as ids, in that order.
inline u::Cards cards(std::string_view names) {
    u::Cards out;
    size_t at = 0;
    while (at < names.size()) {
        const size_t end = std::min(names.find(' ', at), names.size());
        if (end > at) out.push_back(card(names.substr(at, end - at)));
        at = end + 1;
    }
    return out;
}

// The card lists of melds, in order.
inline std::vector<u::Cards> cardsOf(const std::vector<u::Phom>& melds) {
    std::vector<u::Cards> out;
    for (const auto& m : melds)
        out.push_back(m.listCards());
    return out;
}

inline std::string text(const u::Cards& ids) {
    std::string out = "[";
    for (size_t i = 0; i < ids.size(); ++i)
        out += (i ? ", " : "") + std::to_string(ids[i]);
    return out + "]";
}

}  // namespace phomtest
