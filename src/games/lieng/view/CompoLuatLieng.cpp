#include "games/lieng/view/CompoLuatLieng.h"

namespace lieng {

CompoLuatLieng::CompoLuatLieng(const LuatHost& host)
    : host_(host), luat_(std::make_shared<Luat_mc>()) {
    addChild(luat_);
    luat_->players = [this] { return host_.joinedRoomTotalPlayer(); };
}

void CompoLuatLieng::setRule(const std::string&) {
    if (host_.isLobbyScreen()) luat_->show();
}

}  // namespace lieng
