#pragma once

#include <memory>

#include "shell/components/StandInPanel.h"

namespace shell {

// One creation point for each screen and popup the shell opens on demand whose own subsystem
// (top-up and support) comes later: each gives what the shell
// shows of it until then. Their issues replace the body here and the type the shell holds.
struct OnDemandScreens {
    // Support and top-up.
    static std::shared_ptr<StandInPanel> SupportScreen();
    static std::shared_ptr<StandInPanel> ViNganHangScreen();
};

}  // namespace shell
