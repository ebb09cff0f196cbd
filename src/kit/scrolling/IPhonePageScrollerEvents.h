#pragma once

#include <memory>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/display/DisplayObject.h"

namespace kit {

// Raised by IPhonePageScroller: a page chosen as the target, and the content arrived at it.
class IPhonePageScrollerEvents : public runtime::EventOf<IPhonePageScrollerEvents> {
  public:
    static constexpr const char* PAGE_FOCUS_START = "iphone_events_PAGE_FOCUS_START";
    static constexpr const char* PAGE_FOCUS_END = "iphone_events_PAGE_FOCUS_END";

    explicit IPhonePageScrollerEvents(std::string type,
                                      std::shared_ptr<runtime::DisplayObject> transport = nullptr,
                                      bool bubbles = false, bool cancelable = false)
        : EventOf(std::move(type), bubbles, cancelable), transport_(std::move(transport)) {}

    // The page the event is about.
    const std::shared_ptr<runtime::DisplayObject>& transport() const { return transport_; }

  private:
    std::shared_ptr<runtime::DisplayObject> transport_;
};

}  // namespace kit
