#pragma once

#include <string>

#include "host/components/DialogBase.h"
#include "runtime/display/DisplayEvents.h"

namespace host {

// The invitation received from another player; it hides itself when it is attached.
class CompoReceiveInviteJoinBoard : public DialogBase {
  public:
    CompoReceiveInviteJoinBoard() : DialogBase(800, 420, "Lời mời chơi") {
        addEventListener(runtime::DisplayEvent::ADDED, [this](runtime::Event& e) {
            if (e.target() == this) setVisible(false);
        });
    }
    std::string AvatarPath;
    bool isIOS = false;
};

}  // namespace host
