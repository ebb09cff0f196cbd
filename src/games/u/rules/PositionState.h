#pragma once

namespace u {

// States of an empty seat's button; the button shows the frame of its state.
struct PositionState {
    static constexpr int SIT = 1;
    static constexpr int INVITE = 2;
    static constexpr int LOCK = 3;  // the board is locked: a click does nothing
};

}  // namespace u
