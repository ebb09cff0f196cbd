#pragma once

#include "runtime/core/EventDispatcher.h"

namespace runtime {

// The application as a whole: "activate" and "deactivate" when the window gains or loses the
// focus, and every "keyDown"/"keyUp" before the display tree gets it (preventDefault() on the
// back key's key-down keeps the runtime's own back action from happening).
class NativeApplication : public EventDispatcher {
  public:
    static NativeApplication& nativeApplication();

  private:
    NativeApplication() = default;
};

}  // namespace runtime
