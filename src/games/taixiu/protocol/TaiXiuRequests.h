#pragma once

namespace host {
class IOutbox;
}

namespace taixiu {

// The game's three requests, each the extension command "g" through the game's outbox. None
// waits for an answer. Each answers whether it went out: with the game connection down nothing
// is sent and the answer is false, so that the caller can tell the player.
class TaiXiuRequests {
  public:
    TaiXiuRequests() = delete;

    static bool sendDatCuoc(host::IOutbox& outbox, int cuocId, double betCoin);
    static bool sendGetListBet(host::IOutbox& outbox);
    static bool sendGetListUserInBoard(host::IOutbox& outbox);
};

}  // namespace taixiu
