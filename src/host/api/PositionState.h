#pragma once

namespace host {

// States of an empty seat's button, the same in every game; the value is also the frame the
// button shows.
struct PositionState {
    static constexpr int SIT = 1;     // a free seat the local user may sit at
    static constexpr int INVITE = 2;  // a free seat the local player may invite a friend to
    static constexpr int LOCK = 3;    // locked for the local user: a press does nothing
};

}  // namespace host
