#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
}

namespace kit {

// The row of page dots under a pager: one pageIConSource clip per page, frame 2 on the page in
// view and frame 1 on the others.
class IconPage : public runtime::Sprite {
  public:
    static constexpr double DOT_SPACING = 26;
    static constexpr const char* DOT_CLIP = "pageIConSource";

    // A single page shows no dots.
    void Init(int count);
    // An index outside the row leaves every dot inactive.
    void UpdatePage(int index);

    const std::vector<std::shared_ptr<runtime::MovieClip>>& dots() const { return dots_; }

  private:
    std::vector<std::shared_ptr<runtime::MovieClip>> dots_;
};

}  // namespace kit
