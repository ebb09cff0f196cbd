#pragma once

#include "runtime/display/Sprite.h"

namespace shell {

// The function column of the main menu.
class CompoFunctionInMenu : public runtime::Sprite {
  public:
    CompoFunctionInMenu();
    // Lets the column scroll, or freezes it (while the shell's shade is up).
    void isActiveScroll(bool active) { scrollActive_ = active; }
    bool scrollActive() const { return scrollActive_; }

  private:
    bool scrollActive_ = true;
};

}  // namespace shell
