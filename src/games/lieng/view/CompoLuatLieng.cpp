#include "games/lieng/view/CompoLuatLieng.h"

namespace lieng {

CompoLuatLieng::CompoLuatLieng(const LuatHost& host)
    : host_(host), luat_(std::make_shared<Luat_mc>()) {
    addChild(luat_);
    luat_->chk_Solo->addEventListener(runtime::Event::CHANGE,
                                      [this](runtime::Event&) { onSoloChange(); });
}

void CompoLuatLieng::setRule(const std::string&) {
    if (host_.isLobbyScreen()) luat_->chk_Solo->setVisible(true);
}

void CompoLuatLieng::hideOptionSolo() {
    luat_->chk_Solo->setVisible(false);
    luat_->chk_Solo->setSelected(false);
}

void CompoLuatLieng::onSoloChange() {
    if (!luat_->chk_Solo->selected()) return;
    const auto players = host_.joinedRoomTotalPlayer();
    if (!players || *players <= 2) return;
    luat_->chk_Solo->setSelected(false);
    luat_->error_txt->setAlpha(1);
    luat_->error_timer.reset();
    luat_->error_timer.start();
}

}  // namespace lieng
