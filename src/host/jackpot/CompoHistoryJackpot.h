#pragma once

#include <functional>

#include "host/components/DialogBase.h"

namespace shell {
class PreLoader;
}

namespace host {

// The jackpot kinds and winners.
class CompoHistoryJackpot : public DialogBase {
  public:
    CompoHistoryJackpot() : DialogBase(1260, 560, "Jackpot") { setVisible(true); }
    shell::PreLoader* preLoader = nullptr;
    bool isIOS = false;
    std::function<void(bool)> functionActiveJackpot;
};

}  // namespace host
