#pragma once

#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/SimpleButton.h"

namespace kit {

// A button made of two pictures: the first at its position while up, under the pointer and as
// the hit area; the second at its own position while pressed.
class SSButton : public runtime::SimpleButton {
  public:
    SSButton(std::shared_ptr<runtime::BitmapData> firstPicture, runtime::Point firstPosition,
             std::shared_ptr<runtime::BitmapData> secondPicture, runtime::Point secondPosition);
};

}  // namespace kit
