/*
 * Makes each social panel as a new object under shared ownership; two of the panels are
 * constructed with the panel host and the other two with the preloader, passed on by reference.
 */
#include "shell/screens/menu/SocialPanels.h"

namespace shell {

std::shared_ptr<CompoMFriends> SocialPanels::makeCompoMFriends(IPanelHost& shell) {
    return std::make_shared<CompoMFriends>(shell);
}

std::shared_ptr<CompoThongBao> SocialPanels::makeCompoThongBao(PreLoader& preloader) {
    return std::make_shared<CompoThongBao>(preloader);
}

std::shared_ptr<CompoLeaderBoard> SocialPanels::makeCompoLeaderBoard(IPanelHost& shell) {
    return std::make_shared<CompoLeaderBoard>(shell);
}

std::shared_ptr<PopupBangHoi> SocialPanels::makePopupBangHoi(PreLoader& preloader) {
    return std::make_shared<PopupBangHoi>(preloader);
}

}  // namespace shell
