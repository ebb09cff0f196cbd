#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmntest {

// "5H" -> the game id of the 5 of hearts; ranks 3..10, J, Q, K, A, 2; suits S C D H.
inline int card(const std::string& name) {
    static const std::string ranks[] = {"3",  "4", "5", "6", "7", "8", "9",
                                        "10", "J", "Q", "K", "A", "2"};
    const std::string rank = name.substr(0, name.size() - 1);
    const std::string suits = "SCDH";
    const size_t suit = suits.find(name.back());
    for (int s = 0; s < 13; ++s)
        if (ranks[s] == rank && suit != std::string::npos) return 4 * s + static_cast<int>(suit);
    throw std::invalid_argument("no card " + name);
}

// "3S 3C 4H" -> their ids, in that order.
inline tlmn::Cards cards(const std::string& names) {
    tlmn::Cards out;
    std::istringstream in(names);
    for (std::string n; in >> n;)
        out.push_back(card(n));
    return out;
}

inline std::string names(const tlmn::Cards& ids) {
    static const char* ranks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    std::string out;
    for (int id : ids) {
        if (!out.empty()) out += ' ';
        out += id >= 0 && id < 52 ? std::string(ranks[id / 4]) + "SCDH"[id % 4]
                                  : "#" + std::to_string(id);
    }
    return out;
}

}  // namespace tlmntest
