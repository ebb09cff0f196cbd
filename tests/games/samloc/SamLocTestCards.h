#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "games/samloc/rules/SamLocCards.h"

namespace samloctest {

// Cards by name, "10h Js As 2c": rank 3 ... 10, J, Q, K, A, 2, then the suit s (spades),
// c (clubs), d (diamonds) or h (hearts).
inline samloc::CardList cards(const std::string& names) {
    static const std::string ranks[] = {"3",  "4", "5", "6", "7", "8", "9",
                                        "10", "J", "Q", "K", "A", "2"};
    static const std::string suits = "scdh";
    samloc::CardList out;
    std::istringstream in(names);
    std::string name;
    while (in >> name) {
        const std::string rank = name.substr(0, name.size() - 1);
        const size_t suit = suits.find(name.back());
        int r = 0;
        while (r < 13 && ranks[r] != rank)
            ++r;
        if (r == 13 || suit == std::string::npos) throw std::invalid_argument("no card " + name);
        out.push_back(4 * r + static_cast<int>(suit));
    }
    return out;
}

inline int card(const std::string& name) {
    return cards(name).at(0);
}

}  // namespace samloctest
