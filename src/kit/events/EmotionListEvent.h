#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class EmotionListEvent : public runtime::EventOf<EmotionListEvent, DataFieldEvent> {
  public:
    static constexpr const char* USE_EMOTION = "UseEmotionEvent";
    static constexpr const char* LOAD = "LoadEmotionEvent";

    using EventOf::EventOf;
    // This class may be made with a type alone; data is then null.
    explicit EmotionListEvent(std::string type) : EventOf(std::move(type), nullptr) {}
    ~EmotionListEvent() override;

    const char* className() const override;
};

}  // namespace kit
