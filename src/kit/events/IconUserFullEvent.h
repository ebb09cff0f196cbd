/*
 * Declares an event class with replaceable JSON data that also shows up in its text form, which
 * helps when tracing which request was sent with what.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class IconUserFullEvent : public runtime::EventOf<IconUserFullEvent, DataFieldEvent> {
  public:
    static constexpr const char* VIEW_ASSET = "ViewAsset";
    static constexpr const char* CAST_MONEY = "CastMoney";
    static constexpr const char* INVITE_FRIEND = "InviteFriend";
    static constexpr const char* LOCK_CHAT = "LockChat";
    static constexpr const char* STAND_UP = "StandUp";
    static constexpr const char* VIEW_SHOP_ASSET = "ViewShopAsset";
    // Here the text says more than the constant: "InviteJoinGroup". USER_INFO and BOARD_BLACK_LIST
    // differ from their texts in the same way.
    static constexpr const char* JOIN_GROUP = "InviteJoinGroup";
    static constexpr const char* USER_INFO = "ViewUserInfo";
    static constexpr const char* BOARD_BLACK_LIST = "AddBlackListInBoard";

    using EventOf::EventOf;
    ~IconUserFullEvent() override;

    const char* className() const override;

  protected:
    // Makes toString() append the data: {"id":7} adds data={"id":7} before the closing bracket.
    // Whatever is put in the data therefore appears wherever that text is written.
    bool listsData() const override { return true; }
};

}  // namespace kit
