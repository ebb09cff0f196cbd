#pragma once

#include "kit/disposable/DisposableDisplay.h"
#include "runtime/display/Sprite.h"

namespace kit {

// The display container of components that release what they set up on dispose().
class VTSprite : public DisposableDisplay<runtime::Sprite> {
  public:
    VTSprite();
    ~VTSprite() override;
};

}  // namespace kit
