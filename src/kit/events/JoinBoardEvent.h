/*
 * Carries data for eight board event types on one class, so a handler tells them apart by type
 * string, not by class. Constructors are inherited through EventOf; the destructor and className
 * are defined in VTolaEvents.cpp.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class JoinBoardEvent : public runtime::EventOf<JoinBoardEvent, DataFieldEvent> {
  public:
    static constexpr const char* JOIN_BOARD = "JoinBoard";
    static constexpr const char* CREATE_BOARD = "CreateBoard";
    static constexpr const char* JOIN_EMPTY_BOARD = "JoinEmptyBoard";
    static constexpr const char* JOIN_BOARD_HIDE = "JoinBoardHideEvent";
    static constexpr const char* KICK_BOARD = "KickBoardEvent";
    static constexpr const char* VIEWER_JOIN_BOARD = "ViewerJoinBoardEvent";
    static constexpr const char* SEAT_TO_PLAY = "SeatToPlayEvent";
    static constexpr const char* USER_SIT_TO_PLAY = "USER_SIT_TO_PLAY";

    using EventOf::EventOf;
    ~JoinBoardEvent() override;

    const char* className() const override;

  protected:
    // The answer is fixed for the class, so it holds for every type string above.
    bool listsData() const override { return true; }
};

}  // namespace kit
