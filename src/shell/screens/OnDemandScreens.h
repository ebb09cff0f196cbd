#pragma once

#include <memory>

#include "shell/components/StandInPanel.h"

namespace shell {

// One creation point for each screen and popup the shell opens on demand whose own subsystem
// (top-up and support) comes later: each gives what the shell
// shows of it until then. Their issues replace the body here and the type the shell holds.
struct OnDemandScreens {
    // Top-up and support.
    static std::shared_ptr<StandInPanel> HotLineScreen();
    static std::shared_ptr<StandInPanel> FeedBackScreen();
    static std::shared_ptr<StandInPanel> GuideScreen();
    static std::shared_ptr<StandInPanel> SupportScreen();
    static std::shared_ptr<StandInPanel> NapGoldScreen();
    static std::shared_ptr<StandInPanel> ViNganHangScreen();
};

}  // namespace shell
