/*
 * Gives one event type its own class, built on DataEvent rather than DataFieldEvent, with
 * constructors inherited through EventOf.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class LoadNewRoomEvent : public runtime::EventOf<LoadNewRoomEvent, DataEvent> {
  public:
    static constexpr const char* LOAD = "LoadNewRoomEvent";

    using EventOf::EventOf;
    ~LoadNewRoomEvent() override;

    const char* className() const override;
};

}  // namespace kit
