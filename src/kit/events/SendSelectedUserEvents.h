/*
 * Puts three user-selection event types on one data-carrying class. SELECT_USER's text ends in
 * "Event" while className returns the plural "SendSelectedUserEvents", so neither string can stand
 * in for the other.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class SendSelectedUserEvents : public runtime::EventOf<SendSelectedUserEvents, DataFieldEvent> {
  public:
    static constexpr const char* SELECT_USER = "SendSelectedUserEvent";
    static constexpr const char* SELECT_USER_FROM_BOX_FRIEND = "SendSelectedUserFromBoxFriendEvent";
    static constexpr const char* INVITE_FROM_BOX_FRIEND = "InviteFromBoxFriendEvent";

    using EventOf::EventOf;
    ~SendSelectedUserEvents() override;

    const char* className() const override;
};

}  // namespace kit
