#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace host {
class IOutbox;
}

namespace lieng {

// The local player's moves, each sent through the outbox as the game command "g". Every
// operation answers whether the move went out: nothing is sent for a player number of 0 or
// less, nor while the game socket is closed (then the caller keeps its state, so the player can
// try again).
class LiengRequests {
  public:
    explicit LiengRequests(host::IOutbox& outbox) : outbox_(outbox) {}

    bool sendKhongTo(int pn) const;
    bool sendUpBo(int pn) const;
    bool sendTheo(double coin, int pn) const;
    bool sendTo(double coin, int pn, const std::string& startTime) const;
    bool sendShowHand(int pn) const;
    bool sendDonTay(double coin, double userId) const;
    // Not wired: nothing in the game calls these.
    bool sendTimeOut(int pn) const;
    bool sendDeal() const;
    // An answer (isRequest false) is not sent when the requester has left the match.
    bool sendRequestCuocBien(bool isRequest, double requesterId, double receiverId, double coin,
                             bool forNextMatch, bool accept = false,
                             bool requesterLeft = false) const;

  private:
    bool send(nlohmann::json content) const;
    bool sendForPlayer(int command, int pn) const;

    host::IOutbox& outbox_;
};

}  // namespace lieng
