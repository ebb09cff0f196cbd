#pragma once

#include <functional>

#include "host/components/DialogBase.h"

namespace shell {
class PreLoader;
}

namespace host {

// The list of the lobby's users to invite to a seat.
class CompoPUBInGame : public DialogBase {
  public:
    CompoPUBInGame() : DialogBase(900, 620, "Mời chơi") {}
    shell::PreLoader* preLoader = nullptr;
    std::function<void(double userId)> callBackViewProfile;
};

}  // namespace host
