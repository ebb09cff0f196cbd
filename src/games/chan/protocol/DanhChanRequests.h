#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/chan/rules/utils/CuocParser.h"

namespace host {
class IOutbox;
}

namespace danhchan {

// The requests of a Chắn player, each sent at once through the game's outbox as the extension
// command "g" on the game connection. Guards of turn and player number sit with the callers.
// Each answers whether the request went out; a send that cannot go (the connection is down) is
// traced by the outbox and answered false, so the caller can tell the player.
class DanhChanRequests {
  public:
    explicit DanhChanRequests(host::IOutbox& outbox) : outbox_(outbox) {}

    bool sendDanhBai(int card);
    // previousPlayer: whose card is eaten; cardEaten: the card in play.
    bool sendAnBai(int playerNo, int previousPlayer, int card, int cardEaten);
    bool sendBocNoc(int playerNo);
    bool sendDuoi(int playerNo, int previousCard);
    bool sendTraCua(int card);
    // Sent only when the hand holds the three other copies of the card in play; they are "lc".
    bool sendChiu(int playerNo, int previousCard, const std::vector<int>& hand);
    bool sendListCuoc(int playerNo, const std::vector<CuocEntry>& list);
    bool sendChonNoc(int group);
    bool sendU();
    bool sendTimeOut(int playerNo);
    bool sendBoChiu(int playerNo, int previousCard);

    // Builds {"cmd": cmd, ...} and sends it.
    bool send(int cmd, nlohmann::json content = nlohmann::json::object());

  private:
    host::IOutbox& outbox_;
};

}  // namespace danhchan
