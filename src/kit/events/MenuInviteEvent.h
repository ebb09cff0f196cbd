/*
 * Puts six event types on one data-carrying class, so the type string alone says which choice was
 * made. The texts differ from the constants' names (INVITE is "InviteMenuClick"), so compare
 * through the constants.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class MenuInviteEvent : public runtime::EventOf<MenuInviteEvent, DataFieldEvent> {
  public:
    static constexpr const char* INVITE = "InviteMenuClick";
    static constexpr const char* JOIN_ASSOCIATION = "JoinAssociationMenuClick";
    static constexpr const char* SEND_MESSAGE = "SendMessageMenuClick";
    static constexpr const char* INVITE_DIALOG = "InviteFromDialog";
    static constexpr const char* LINK_PERSONALPAGE = "LinkPersonalPage";
    static constexpr const char* ADD_BLACK_LIST = "AddUserIntoBlackList";

    using EventOf::EventOf;
    ~MenuInviteEvent() override;

    const char* className() const override;
};

}  // namespace kit
