/*
 * Declares an event carrying JSON data that is fixed once the event is constructed.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class ComplainEvent : public runtime::EventOf<ComplainEvent, DataEvent> {
  public:
    // The text is not the constant's name: it ends in "Event", so a listener using the bare name
    // would miss it.
    static constexpr const char* SendComplain = "SendComplainEvent";

    using EventOf::EventOf;
    ~ComplainEvent() override;

    const char* className() const override;
};

}  // namespace kit
