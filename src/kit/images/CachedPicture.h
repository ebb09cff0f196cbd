#pragma once

#include "runtime/display/Bitmap.h"

namespace kit {

// A picture of the image cache's pixels. Every screen that shows the same address shares them,
// so a screen's clean-up leaves them to the cache instead of freeing them under the others.
class CachedPicture : public runtime::Bitmap {
  public:
    using Bitmap::Bitmap;
};

}  // namespace kit
