#include "games/maubinh/view/CompoLuatBinh.h"

#include "host/api/IGameHost.h"

namespace binh {

Luat_mc::Luat_mc() {
    chk_Solo->setX(5);
    chk_Solo->setY(35);
    addChild(chk_Solo);
    error_txt->setX(5);
    error_txt->setY(75);
    addChild(error_txt);
}

CompoLuatBinh::CompoLuatBinh() : luat_mc(std::make_shared<Luat_mc>()) {
    setName("compoLuatGame");
    addChild(luat_mc);
}

void CompoLuatBinh::setRule(const std::string&) {
    auto* host = host::IGameHost::getInstance();
    if (host && host->isLobby()) showOptionSolo();
}


}  // namespace binh
