#pragma once

namespace samloc {

// States of an empty seat's button.
struct PositionState {
    static constexpr int SIT = 1;
    static constexpr int INVITE = 2;
    static constexpr int LOCK = 3;
};

}  // namespace samloc
