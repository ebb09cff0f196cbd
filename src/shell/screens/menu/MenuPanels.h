#pragma once

#include <memory>

#include "shell/components/StandInPanel.h"

namespace shell {

// One creation point for each panel of the main menu that a later Part of the menu fills: the
// settings panel and the personal-information screen. Until then each
// is a StandInPanel with its title.
struct MenuPanels {
    static std::shared_ptr<StandInPanel> makeCompoCauHinh();
    static std::shared_ptr<StandInPanel> makeThongTinScreen();
};

}  // namespace shell
