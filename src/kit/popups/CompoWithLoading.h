#pragma once

#include <cstdint>
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class Loop;
class MovieClip;
}  // namespace runtime

namespace kit {

// A container that can cover itself, or a rectangle of itself, with a translucent black
// overlay that takes every press and shows a loading bar in its middle. When the wait lasts
// longer than the time-out, it raises the bubbling CustomEvent.LOADING_TIME_OUT (data {}) on
// itself and ends the overlay.
class CompoWithLoading : public runtime::Sprite {
  public:
    CompoWithLoading();
    ~CompoWithLoading() override;

    // Covers (x, y, width, height) of this container. childIndex: where the overlay goes
    // among the children (callers pass their top index); an index out of range is taken to
    // the nearest valid one. A time-out of 0 or less schedules nothing and keeps one an
    // earlier call scheduled. Called again while loading, it moves the overlay and restarts
    // the time-out.
    void startLoad(double x, double y, double width, double height, int childIndex = -1,
                   int timeOut = 15000, double alpha = 0.2, bool withText = false);
    // Cancels the time-out and takes the overlay away; harmless when none is up.
    void endLoad();

    bool isLoading() const { return isLoading_; }

  protected:
    // The overlay and its bar, made by the first startLoad.
    std::shared_ptr<runtime::Sprite> bg;
    std::shared_ptr<runtime::MovieClip> loadding;
    // The loading caption, made by the constructor, hidden while no load shows text.
    std::shared_ptr<runtime::MovieClip> txt_loading;
    uint32_t timeOutId = 0;

  private:
    void onTimeOut();

    bool isLoading_ = false;
    runtime::ListenerHandle onDown_;
    runtime::Loop* loop_ = nullptr;
    std::weak_ptr<void> loopAlive_;
};

}  // namespace kit
