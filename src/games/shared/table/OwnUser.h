#pragma once

#include "host/api/ISession.h"
#include "runtime/net/WireValue.h"

namespace games {

// The local user's id: his record's, or the session's own number before the record came; not a
// number without a session, so that it matches no player.
inline double ownUserId(const host::ISession& session) {
    if (!session.hasSession()) return runtime::wire::NaN;
    const auto me = session.Me();
    return me ? me->getId() : session.myUserId();
}

}  // namespace games
