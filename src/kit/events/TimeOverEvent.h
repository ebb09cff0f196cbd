/*
 * Defines one event type over DataFieldEvent; its constant is TIME_OUT but its text is
 * "TimeOverEvent", the class name.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class TimeOverEvent : public runtime::EventOf<TimeOverEvent, DataFieldEvent> {
  public:
    static constexpr const char* TIME_OUT = "TimeOverEvent";

    using EventOf::EventOf;
    ~TimeOverEvent() override;

    const char* className() const override;
};

}  // namespace kit
