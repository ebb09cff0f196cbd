#pragma once

namespace binh {

// States of an empty-seat button; also the frame the button shows.
struct PositionState {
    static constexpr int SIT = 1;
    static constexpr int INVITE = 2;
    static constexpr int LOCK = 3;
};

}  // namespace binh
