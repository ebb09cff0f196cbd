/*
 * Declares an event for the steps of an invitation, one type text per step, with JSON data that
 * holders may replace.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class InviteGopGaEvent : public runtime::EventOf<InviteGopGaEvent, DataFieldEvent> {
  public:
    static constexpr const char* INVITE_GOPGA = "InviteGopGa";
    // The text contains "Join", which the constant's name leaves out.
    static constexpr const char* CONFIRM_REQUEST_GOPGA = "ConfirmRequestJoinGopGa";
    static constexpr const char* ACCEPT_GOPGA = "AcceptGopGa";

    using EventOf::EventOf;
    ~InviteGopGaEvent() override;

    const char* className() const override;
};

}  // namespace kit
