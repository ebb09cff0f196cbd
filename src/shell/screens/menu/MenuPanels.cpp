/*
 * Each call makes a new StandInPanel with its title and name set; attaching it to the display is
 * left to the caller.
 */
#include "shell/screens/menu/MenuPanels.h"

#include "shell/keys/TextContentConstants.h"

namespace shell {

namespace {

std::shared_ptr<StandInPanel> panel(const char* name, const char* title) {
    auto made = std::make_shared<StandInPanel>(title);
    made->setName(name);
    return made;
}

}  // namespace

std::shared_ptr<StandInPanel> MenuPanels::makeThongTinScreen() {
    return panel("thongTinScreen", TextContentConstants::THONG_TIN);
}

}  // namespace shell
