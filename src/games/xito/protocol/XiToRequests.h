#pragma once

#include <optional>
#include <string>

namespace xito {

// The local player's moves, each sent as the game command "g". Every operation answers whether
// the move went out: the four betting moves send nothing for a player number of 0 or less, and
// nothing goes out while the game socket is closed (the caller then keeps its state).
struct XiToRequests {
    // startTime: the board's start time, null (none) before any was received.
    static bool sendTo(double coin, int pn, const std::optional<std::string>& startTime);
    static bool sendKhongTo(int pn);
    static bool sendUpBo(int pn);
    static bool sendTheo(int pn);
    static bool sendDonTay(double coin, double userId);
    static bool sendLatTay();
    static bool sendTimeOut();
    static bool sendGetData();
};

}  // namespace xito
