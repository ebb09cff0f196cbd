/*
 * Builds the panels shown for support and top-up; both go through one helper that sets title and
 * display name, and each call makes a new panel.
 */
#include "shell/screens/OnDemandScreens.h"

#include "shell/keys/TextContentConstants.h"

namespace shell {

namespace {

std::shared_ptr<StandInPanel> panel(const char* name, const std::string& title) {
    auto made = std::make_shared<StandInPanel>(title);
    made->setName(name);
    return made;
}

}  // namespace

std::shared_ptr<StandInPanel> OnDemandScreens::SupportScreen() {
    return panel("supportScreen", TextContentConstants::SUPPORT);
}

std::shared_ptr<StandInPanel> OnDemandScreens::ViNganHangScreen() {
    return panel("viNganHangScreen", TextContentConstants::VI_NGAN_HANG);
}

}  // namespace shell
