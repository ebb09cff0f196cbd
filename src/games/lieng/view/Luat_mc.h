#pragma once

#include "games/shared/table/SoloOption.h"
#include "runtime/display/Sprite.h"

namespace lieng {

// The body of the Liêng rules panel: the solo check box and its refusal text.
class Luat_mc : public runtime::Sprite, public games::SoloOption {
  public:
    Luat_mc();
};

}  // namespace lieng
