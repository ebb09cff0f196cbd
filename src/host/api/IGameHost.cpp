/*
 * Raises the stand-up event for the owner's picks first, then the local user's own, each only if
 * asked for.
 */
#include "host/api/IGameHost.h"

#include "kit/events/KickUserEvent.h"

namespace host {

void IGameHost::standUpWhoAsked() {
    if (hasUsersWillBeStandUp()) {
        kit::KickUserEvent e(kit::KickUserEvent::STAND_UP_BY_OWNER);
        dispatchEvent(e);
    }
    if (isStandUpAfterPlaying()) {
        kit::KickUserEvent e(kit::KickUserEvent::STAND_UP);
        dispatchEvent(e);
    }
}

}  // namespace host
