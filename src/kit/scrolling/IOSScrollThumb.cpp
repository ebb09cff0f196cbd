/*
 * Draws a fading bar whose length and place show which part of the content is in view. The
 * constructor measures the area and content once for the resting length and place; after that each
 * move of the content calls setPercent(), which shows the bar, redraws it and sets it along its
 * track. The bar refers to the area weakly, since the area owns its thumbs.
 */
#include "kit/scrolling/IOSScrollThumb.h"

#include <algorithm>

#include "kit/scrolling/IOSScrollArea.h"

namespace kit {

IOSScrollThumb::IOSScrollThumb(const std::shared_ptr<const IOSScrollArea>& area, int type)
    : area_(area), type_(type) {
    setAlpha(0);
    // An indicator: a press on it belongs to the rows below.
    setMouseEnabled(false);
    const int axis = type == IOSScrollArea::HORIZONTAL ? 0 : 1;
    const double size = area->areaSize(axis);
    const double content = area->contentSize(axis);
    if (axis == 1) {
        initial_ = {area->x() + area->width() - (WIDTH + MARGINS), area->y() + MARGINS};
    } else {
        // Turned so that the bar runs rightwards from x and upwards from y.
        initial_ = {area->x() + MARGINS, area->y() + area->height() - MARGINS};
        setRotation(270);
    }
    setX(initial_.x);
    setY(initial_.y);
    // An area of 400 over content of 1000 gives 400 * 0.4 = 160, unless MIN_INIT_HEIGHT is larger.
    initialLength_ = std::max(content > 0 ? size * (size / content) : 0, MIN_INIT_HEIGHT);
    drawLength(initialLength_);
}

void IOSScrollThumb::setPercent(double fraction) {
    show();
    auto area = area_.lock();
    if (!area || !area->item()) return;
    const int axis = type_ == IOSScrollArea::HORIZONTAL ? 0 : 1;
    const double size = area->areaSize(axis);
    const double pulled = area->position(axis) - area->zeroOf(axis);
    const double start = axis == 0 ? initial_.x : initial_.y;
    double length = initialLength_;
    if (fraction < 0)
        length = initialLength_ - pulled * SCRUNCH_FACTOR;
    else if (fraction > 1)
        length = initialLength_ + (pulled + (area->contentSize(axis) - size)) * SCRUNCH_FACTOR;
    // Drawn before the place is worked out, because drawLength() may raise the length to its
    // minimum and the place depends on the resulting length_.
    drawLength(length);
    const double travel = size - 2 * MARGINS;
    // Fraction 0 puts the bar at the start of its track, and 1 puts its far edge at the end of it.
    double at = start + travel * fraction - length_ * fraction;
    if (fraction < 0)
        at = start;
    else if (fraction > 1)
        at = start + travel - length_;
    if (axis == 0)
        setX(at);
    else
        setY(at);
}

void IOSScrollThumb::show() {
    // Each call starts the fade afresh from ALPHA_1, so it runs out only once the moves stop.
    fade_.cancel();
    setAlpha(ALPHA_1);
    std::weak_ptr<runtime::DisplayObject> weak = weak_from_this();
    fade_.start(
        [weak] {
            auto self = std::static_pointer_cast<IOSScrollThumb>(weak.lock());
            if (!self) return;
            self->setAlpha(self->alpha() - FADE_STEP);
            if (self->alpha() <= 0) self->fade_.cancel();
        },
        FADE_PERIOD_MS);
}

void IOSScrollThumb::drawLength(double length) {
    const double l = std::max(length, MIN_HEIGHT);
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000);
    g.moveTo(0, HV[3]);
    g.curveTo(HV[0], HV[1], HV[2], 0);
    g.curveTo(WIDTH - HV[0], HV[1], WIDTH, HV[3]);
    g.lineTo(WIDTH, l - HV[3]);
    g.curveTo(WIDTH - HV[0], l - HV[1], HV[2], l);
    g.curveTo(HV[0], l - HV[1], 0, l - HV[3]);
    g.endFill();
    length_ = l;
}

}  // namespace kit
