#include "shell/screens/menu/SocialPanels.h"

#include "shell/keys/TextContentConstants.h"

namespace shell {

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

std::shared_ptr<CompoMFriends> SocialPanels::makeCompoMFriends(PreLoader& preloader) {
    return std::make_shared<CompoMFriends>(preloader);
}

std::shared_ptr<CompoThongBao> SocialPanels::makeCompoThongBao(PreLoader& preloader) {
    return std::make_shared<CompoThongBao>(preloader);
}

std::shared_ptr<CompoLeaderBoard> SocialPanels::makeCompoLeaderBoard(PreLoader& preloader) {
    return std::make_shared<CompoLeaderBoard>(preloader);
}

std::shared_ptr<PopupBangHoi> SocialPanels::makePopupBangHoi() {
    return std::make_shared<PopupBangHoi>();
}

}  // namespace shell
