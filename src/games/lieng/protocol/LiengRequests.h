#pragma once

#include <string>

namespace lieng {

// The local player's moves, each sent as the game command "g". Every operation answers whether
// the move went out: nothing is sent for a player number of 0 or less, nor while the game
// socket is closed (then the caller keeps its state, so the player can try again).
struct LiengRequests {
    static bool sendKhongTo(int pn);
    static bool sendUpBo(int pn);
    static bool sendTheo(double coin, int pn);
    static bool sendTo(double coin, int pn, const std::string& startTime);
    static bool sendShowHand(int pn);
    static bool sendDonTay(double coin, double userId);
    // Not wired: nothing in the game calls these.
    static bool sendTimeOut(int pn);
    static bool sendDeal();
    // An answer (isRequest false) is not sent when the requester has left the match.
    static bool sendRequestCuocBien(bool isRequest, double requesterId, double receiverId,
                                    double coin, bool forNextMatch, bool accept = false,
                                    bool requesterLeft = false);
};

}  // namespace lieng
