/*
 * Declares a single-type event whose JSON data reaches listeners through a const accessor only.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class EnterPasswordEvent : public runtime::EventOf<EnterPasswordEvent, DataEvent> {
  public:
    static constexpr const char* ENTER_PASSWORD = "ENTER_PASSWORD";

    using EventOf::EventOf;
    ~EnterPasswordEvent() override;

    const char* className() const override;
};

}  // namespace kit
