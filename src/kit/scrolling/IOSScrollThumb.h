#pragma once

#include <memory>

#include "kit/scrolling/DragSupport.h"
#include "runtime/display/Sprite.h"

namespace kit {

class IOSScrollArea;

// The thin bar beside a scroll area that shows where its content stands; it appears at each
// move and fades away. Past an end it shrinks, as the content is pulled further.
class IOSScrollThumb : public runtime::Sprite {
  public:
    static constexpr double MARGINS = 2;
    static constexpr double WIDTH = 5;
    static constexpr double MIN_INIT_HEIGHT = 35;
    static constexpr double MIN_HEIGHT = 5;
    static constexpr double ALPHA_1 = 0.5;
    static constexpr double SCRUNCH_FACTOR = 0.7;
    static constexpr double HV[4] = {WIDTH / 8, MIN_HEIGHT / 8, WIDTH / 2, MIN_HEIGHT / 2};
    static constexpr double FADE_PERIOD_MS = 4;
    static constexpr double FADE_STEP = 0.04;

    // type: IOSScrollArea::VERTICAL or HORIZONTAL. Placed by the area's position and size and
    // sized by its content, which must be set.
    IOSScrollThumb(const std::shared_ptr<const IOSScrollArea>& area, int type);

    int type() const { return type_; }
    double initialLength() const { return initialLength_; }
    // The length as drawn now.
    double length() const { return length_; }

    // The scroll fraction: 0 at the start, 1 at the end, outside while pulled past one.
    void setPercent(double fraction);
    void show();

  private:
    void drawLength(double length);

    std::weak_ptr<const IOSScrollArea> area_;
    int type_;
    runtime::Point initial_;
    double initialLength_ = 0;
    double length_ = 0;
    Repeat fade_;
};

}  // namespace kit
