#include "games/lieng/view/Luat_mc.h"

namespace lieng {

Luat_mc::Luat_mc() : SoloOption(25, 500, 100) {
    // This panel's box keeps the arrow pointer and its refusal text stays a pointer target.
    chk_Solo->setButtonMode(false);
    error_txt->setMouseEnabled(true);
    chk_Solo->setX(5);
    chk_Solo->setY(35);
    addChild(chk_Solo);
    error_txt->setX(5);
    error_txt->setY(75);
    addChild(error_txt);
}

}  // namespace lieng
