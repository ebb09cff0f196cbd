#pragma once

#include <stdexcept>

#include "games/chan/rules/DanhChanRule.h"

// Card ids by name for the tests: V(3, 2) is the second copy of Tam Vạn, VN Văn, S Sách, CC a
// Chi Chi.
namespace chantest {

inline int cardOf(int kind, int number, int copy) {
    for (int id = 0; id < 100; ++id)
        if (danhchan::DanhChanRule::GetCard(id) == danhchan::CardTriple{kind, number, copy})
            return id;
    throw std::invalid_argument("no such card");
}
inline int V(int number, int copy = 1) {
    return cardOf(1, number, copy);
}
inline int VN(int number, int copy = 1) {
    return cardOf(2, number, copy);
}
inline int S(int number, int copy = 1) {
    return cardOf(3, number, copy);
}
inline int CC(int copy = 1) {
    return cardOf(2, 0, copy);
}

}  // namespace chantest
