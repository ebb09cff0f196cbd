/*
 * Answers from the session's current user what an empty seat offers, and turns a press on it into
 * an event for the host.
 */
#include "games/shared/table/SeatRing.h"

#include "host/api/PositionState.h"
#include "host/api/UserInfo.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/JoinBoardEvent.h"

namespace games {

bool SeatRing::localIsPlayer() const {
    return services_.session.MyInfo().isPlayer();
}

bool SeatRing::localIsOwner() const {
    return services_.session.MyInfo().isRoomOwner();
}

int SeatRing::emptySeatState(bool locked) const {
    // The lock is tested first; the owner of a locked board passes on and gets the same offer as
    // on an open one.
    if (locked && !localIsOwner()) return host::PositionState::LOCK;
    return localIsPlayer() ? host::PositionState::INVITE : host::PositionState::SIT;
}

// The role is checked again at the press, because the user may have sat down or stood up since the
// button got its state. A locked seat raises nothing.
void SeatRing::pressSeat(int position, int state) const {
    auto& events = services_.events;
    if (state == host::PositionState::SIT) {
        if (localIsPlayer()) return;
        kit::JoinBoardEvent event(kit::JoinBoardEvent::USER_SIT_TO_PLAY, {{"position", position}});
        events.dispatchEvent(event);
    } else if (state == host::PositionState::INVITE) {
        if (!localIsPlayer()) return;
        kit::CompoFriendEvent event(kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
                                    {{"position", position}});
        events.dispatchEvent(event);
    }
}

}  // namespace games
