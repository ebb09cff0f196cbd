/*
 * Declares an event with one type text and JSON data that listeners can read but not replace, as
 * it builds on DataEvent.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class AssociationEvent : public runtime::EventOf<AssociationEvent, DataEvent> {
  public:
    static constexpr const char* SEND_GET_EXP_OR_COIN = "SEND_GET_EXP_OR_COIN";

    using EventOf::EventOf;
    ~AssociationEvent() override;

    const char* className() const override;
};

}  // namespace kit
