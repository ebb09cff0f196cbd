/*
 * Hangs the solo option's clip in the settings panel; the screen is held by reference and must
 * outlive it.
 */
#include "games/maubinh/view/CompoLuatBinh.h"

#include "host/api/IScreen.h"

namespace binh {

Luat_mc::Luat_mc() {
    solo.placeIn(*this, {5, 35}, {5, 75});
}

CompoLuatBinh::CompoLuatBinh(const host::IScreen& screen)
    : luat_mc(std::make_shared<Luat_mc>()), screen_(screen) {
    setName("compoLuatGame");
    addChild(luat_mc);
}

}  // namespace binh
