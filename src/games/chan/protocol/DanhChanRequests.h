#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/chan/rules/utils/CuocParser.h"

namespace danhchan {

// The requests of a Chắn player, each sent at once as the extension command "g" on the game
// connection. Guards of turn and player number sit with the callers. Each answers whether the
// request went out; a send that cannot go (no connection, no socket) is traced and answered
// false, so the caller can tell the player the connection is down.
class DanhChanRequests {
  public:
    DanhChanRequests() = delete;

    static bool sendDanhBai(int card);
    // previousPlayer: whose card is eaten; cardEaten: the card in play.
    static bool sendAnBai(int playerNo, int previousPlayer, int card, int cardEaten);
    static bool sendBocNoc(int playerNo);
    static bool sendDuoi(int playerNo, int previousCard);
    static bool sendTraCua(int card);
    // Sent only when the hand holds the three other copies of the card in play; they are "lc".
    static bool sendChiu(int playerNo, int previousCard, const std::vector<int>& hand);
    static bool sendListCuoc(int playerNo, const std::vector<CuocEntry>& list);
    static bool sendChonNoc(int group);
    static bool sendU();
    static bool sendTimeOut(int playerNo);
    static bool sendBoChiu(int playerNo, int previousCard);

    // Builds {"cmd": cmd, ...} and sends it.
    static bool send(int cmd, nlohmann::json content = nlohmann::json::object());
};

}  // namespace danhchan
