#include "games/maubinh/view/CompoLuatBinh.h"

#include "host/api/IScreen.h"

namespace binh {

Luat_mc::Luat_mc() {
    chk_Solo->setX(5);
    chk_Solo->setY(35);
    addChild(chk_Solo);
    error_txt->setX(5);
    error_txt->setY(75);
    addChild(error_txt);
}

CompoLuatBinh::CompoLuatBinh(const host::IScreen& screen)
    : luat_mc(std::make_shared<Luat_mc>()), screen_(screen) {
    setName("compoLuatGame");
    addChild(luat_mc);
}

void CompoLuatBinh::setRule(const std::string&) {
    if (screen_.isLobby()) showOptionSolo();
}

}  // namespace binh
