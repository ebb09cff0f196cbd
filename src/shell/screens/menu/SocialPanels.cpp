#include "shell/screens/menu/SocialPanels.h"

#include "shell/keys/TextContentConstants.h"

namespace shell {

CompoMFriends::CompoMFriends() : StandInPanel(TextContentConstants::BAN_BE) {
    setName("compoMFriend");
}

void CompoMFriends::showFriendTab() {
    show();
}

bool CompoMFriends::handleBack() {
    hide();
    return false;
}

CompoThongBao::CompoThongBao() : StandInPanel(TextContentConstants::THONG_BAO) {
    setName("compoThongBao");
}

void CompoThongBao::showNotification(int count) {
    notification_ = count > 0 ? count : 0;
}

bool CompoThongBao::handleBack() {
    return false;
}

void CompoThongBao::onBackTo() {
    if (playSoundClick) playSoundClick();
    backInfoShown_ = false;
}

CompoLeaderBoard::CompoLeaderBoard() : StandInPanel(TextContentConstants::XEP_HANG) {
    setName("compoLeaderBoard");
}

PopupBangHoi::PopupBangHoi() : StandInPanel("BANG HỘI") {
    setName("popUpBangHoi");
}

bool PopupBangHoi::handleBack() {
    hide();
    return false;
}

void PopupBangHoi::showBangKhac(int guildId) {
    show("#" + std::to_string(guildId));
}

std::shared_ptr<CompoMFriends> SocialPanels::makeCompoMFriends() {
    return std::make_shared<CompoMFriends>();
}

std::shared_ptr<CompoThongBao> SocialPanels::makeCompoThongBao() {
    return std::make_shared<CompoThongBao>();
}

std::shared_ptr<CompoLeaderBoard> SocialPanels::makeCompoLeaderBoard() {
    return std::make_shared<CompoLeaderBoard>();
}

std::shared_ptr<PopupBangHoi> SocialPanels::makePopupBangHoi() {
    return std::make_shared<PopupBangHoi>();
}

}  // namespace shell
