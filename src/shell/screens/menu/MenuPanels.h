#pragma once

#include <memory>

#include "shell/components/StandInPanel.h"

namespace shell {

// One creation point for each panel of the main menu that a later Part of the menu fills: the
// settings panel, the personal-information screen and the four web-page panels. Until then each
// is a StandInPanel with its title.
struct MenuPanels {
    static std::shared_ptr<StandInPanel> makeCompoCauHinh();
    static std::shared_ptr<StandInPanel> makeThongTinScreen();
    static std::shared_ptr<StandInPanel> makeCompoChangeGift();
    static std::shared_ptr<StandInPanel> makePopUpGameWebView();
    static std::shared_ptr<StandInPanel> makePopUpGoldFree();
    static std::shared_ptr<StandInPanel> makePopUpGiaiDau();
};

}  // namespace shell
