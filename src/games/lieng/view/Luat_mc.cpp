#include "games/lieng/view/Luat_mc.h"

namespace lieng {

Luat_mc::Luat_mc() : SoloOption(25, 500, 100) {
    // This panel's box keeps the arrow pointer and its refusal text stays a pointer target.
    chk_Solo->setButtonMode(false);
    error_txt->setMouseEnabled(true);
    placeIn(*this, {5, 35}, {5, 75});
}

}  // namespace lieng
