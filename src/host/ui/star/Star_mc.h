#pragma once

#include "kit/manager/VTSprite.h"

namespace host {

// The game screen's star button.
class Star_mc : public kit::VTSprite {
  public:
    Star_mc();
    ~Star_mc() override;

    // Shown for the eight games outside tournament rooms.
    void show();
    // Back to the first, inactive state.
    void reset() { active_ = false; }
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }

  private:
    bool active_ = false;
};

}  // namespace host
