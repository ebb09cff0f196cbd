#pragma once

#include <memory>

#include "shell/components/StandInPanel.h"

namespace shell {

// The creation point of the menu's panel that a later Part of the menu fills, the
// personal-information screen: until then a StandInPanel with its title.
struct MenuPanels {
    static std::shared_ptr<StandInPanel> makeThongTinScreen();
};

}  // namespace shell
