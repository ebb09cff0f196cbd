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

std::shared_ptr<StandInPanel> MenuPanels::makeCompoCauHinh() {
    return panel("compoCauHinh", TextContentConstants::CAI_DAT);
}

std::shared_ptr<StandInPanel> MenuPanels::makeThongTinScreen() {
    return panel("thongTinScreen", TextContentConstants::THONG_TIN);
}

std::shared_ptr<StandInPanel> MenuPanels::makeCompoChangeGift() {
    return panel("compoChangeGift", TextContentConstants::DOI_QUA);
}

std::shared_ptr<StandInPanel> MenuPanels::makePopUpGameWebView() {
    return panel("popUpGameWebView", TextContentConstants::GAME_MOI);
}

std::shared_ptr<StandInPanel> MenuPanels::makePopUpGoldFree() {
    return panel("popUpGoldFree", TextContentConstants::GOLD_FREE);
}

std::shared_ptr<StandInPanel> MenuPanels::makePopUpGiaiDau() {
    return panel("popUpGiaiDau", TextContentConstants::GIAI_DAU);
}

}  // namespace shell
