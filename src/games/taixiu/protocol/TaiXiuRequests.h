#pragma once

namespace taixiu {

// The game's three requests, each the extension command "g" on the game host's connection.
// None waits for an answer. Each answers whether it went out: with no socket client or the
// game connection down nothing is sent, a debug line is written and the answer is false, so
// that the caller can tell the player.
class TaiXiuRequests {
  public:
    TaiXiuRequests() = delete;

    static bool sendDatCuoc(int cuocId, double betCoin);
    static bool sendGetListBet();
    static bool sendGetListUserInBoard();
};

}  // namespace taixiu
