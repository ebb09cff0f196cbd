#pragma once

#include <cstddef>
#include <cstdint>

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// One number per chi that orders chi as the comparison does, so the search compares two chi
// with one subtraction. For two disjoint five-card chi a and b, CompareEqualCHI(a, b) is the
// sign of strength(a) - strength(b); a front is stronger than a middle (CompareNotEqualCHI
// gives -1) exactly when its strength is the greater.
uint32_t chiStrength(const int* sorted, size_t n, int type);
// The same for any list: sorts a copy and classifies it.
uint32_t chiStrength(const Cards& chi);

}  // namespace binh
