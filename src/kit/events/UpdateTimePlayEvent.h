/*
 * Puts a time update and a warning on one class, told apart by type string, and builds on
 * DataEvent rather than DataFieldEvent.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class UpdateTimePlayEvent : public runtime::EventOf<UpdateTimePlayEvent, DataEvent> {
  public:
    static constexpr const char* UPDATE = "UpdateTimePlayEvent";
    static constexpr const char* DISPLAY_WARNING = "DisplayWarningEvent";

    using EventOf::EventOf;
    ~UpdateTimePlayEvent() override;

    const char* className() const override;
};

}  // namespace kit
