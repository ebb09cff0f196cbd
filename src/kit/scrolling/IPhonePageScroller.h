#pragma once

#include <memory>
#include <vector>

#include "kit/scrolling/DragSupport.h"
#include "kit/scrolling/IPhonePageScrollerEvents.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace runtime {
class Stage;
}

namespace kit {

class IconPage;

// Turns a content clip of side-by-side pages into a pager swiped sideways: on release it picks
// the page the swipe aims at and eases the content until that page stands at pagePosition.
// A row of dots under the pages shows the page in view; a click on a dot turns to its page,
// and so does the mouse wheel over the pages, a page a notch (towards the player: the next).
// The owner calls process once a frame.
class IPhonePageScroller : public runtime::EventDispatcher {
  public:
    static constexpr double MIN_DISTANCE = 1;
    static constexpr double MIDIUM_DISTANCE = 300;
    static constexpr double SMOOTHNESS = 0.5;
    static constexpr double TIME_MODIFIER = 100;
    static constexpr double SPEED_MULTIPLIER = 30;
    static constexpr double DEFAULT_SENSITIVENESS = 10;
    // Drag time after which the pages' buttons stop taking presses.
    static constexpr unsigned HOLD_MS = 100;

    // The pages are the content's child containers; the content must have a parent, which
    // receives the dots and is masked to the page area (pageAreaWidth wide, down to below the
    // dots). Throws std::invalid_argument without one.
    IPhonePageScroller(std::shared_ptr<runtime::DisplayObjectContainer> content,
                       std::shared_ptr<runtime::Stage> stage, double pageAreaWidth,
                       double pageAreaHeight);
    ~IPhonePageScroller() override;

    // frameTimeMs: the time since the previous frame.
    void process(double frameTimeMs);
    // Stops listening and lets go of the content and the stage.
    void release();
    // Eases to the page when it is one of the pages; anything else is ignored.
    void forceFocusOnPage(const std::shared_ptr<runtime::DisplayObject>& page);

    double pageWidth() const { return pageWidth_; }
    void setPageWidth(double w) { pageWidth_ = w; }
    double pagePosition() const { return pagePosition_; }
    void setPagePosition(double x) { pagePosition_ = x; }
    double sensitiveness() const { return sensitiveness_; }
    void setSensitiveness(double units) { sensitiveness_ = units; }
    bool moving() const { return moving_; }
    // Neither pressed nor easing to a page: process() has nothing to do.
    bool settled() const { return !pressed_ && !target_; }

    const std::vector<std::shared_ptr<runtime::DisplayObjectContainer>>& pages() const {
        return pages_;
    }
    const std::shared_ptr<runtime::DisplayObjectContainer>& currentPage() const { return current_; }
    const std::shared_ptr<runtime::DisplayObjectContainer>& targetPage() const { return target_; }
    const std::shared_ptr<IconPage>& dots() const { return dots_; }
    const std::shared_ptr<runtime::DisplayObject>& background() const { return background_; }

  private:
    double pointerX() const;
    void onPress();
    void onRelease();
    void follow(double frameTimeMs);
    void ease(double frameTimeMs);
    void arrive();
    void raise(const char* type, std::shared_ptr<runtime::DisplayObject> page);
    void onWheel(int delta);
    void showAllPages();
    // The index of the page the content goes to, or else stands at, or else is nearest to.
    size_t pageInView() const;

    std::shared_ptr<runtime::DisplayObjectContainer> content_;
    std::weak_ptr<runtime::Stage> stage_;
    std::vector<std::shared_ptr<runtime::DisplayObjectContainer>> pages_;
    std::shared_ptr<runtime::DisplayObjectContainer> current_, target_;
    std::shared_ptr<runtime::DisplayObject> background_;
    std::shared_ptr<IconPage> dots_;
    bool pressed_ = false;
    unsigned dragTime_ = 0;
    double lastX_ = 0, startX_ = 0;
    double speed_ = 0;
    double pageWidth_ = 0;
    double pagePosition_ = 0;
    double sensitiveness_ = DEFAULT_SENSITIVENESS;
    bool moving_ = false;
    runtime::Point scale_{1, 1};
    PressSuspension suspended_;
    runtime::ListenerGroup listeners_;
};

}  // namespace kit
