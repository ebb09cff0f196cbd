/*
 * Declares an event with several type texts and JSON data that stays editable, because it builds
 * on DataFieldEvent: whoever holds the same event object sees a change made through setData().
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class CompoFriendEvent : public runtime::EventOf<CompoFriendEvent, DataFieldEvent> {
  public:
    // The spelling follows no single pattern ("Ban_Be_Event" but "MoveServerEvent"), so use the
    // constants instead of deriving the text from a name.
    static constexpr const char* BANG_HOI = "Bang_Hoi_Event";
    static constexpr const char* BAN_BE = "Ban_Be_Event";
    static constexpr const char* MOVE_SERVER = "MoveServerEvent";
    static constexpr const char* PHONG_CHO = "Phong_Cho_Event";
    static constexpr const char* SHOW_BOX_FRIEND_TO_INVITE = "SHOW_BOX_FRIEND_TO_INVITE";
    static constexpr const char* BLACK_LIST = "BlackList";
    static constexpr const char* REMOVE_BLACK_LIST = "RemoveBlackList";

    using EventOf::EventOf;
    ~CompoFriendEvent() override;

    const char* className() const override;
};

}  // namespace kit
