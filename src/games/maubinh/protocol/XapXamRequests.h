#pragma once

#include <string>

#include "games/maubinh/rules/XapXamRule.h"

namespace host {
class IOutbox;
}

namespace binh {

// The moves the client sends, through the host's outbox: each a "g" command sent at once,
// awaiting no answer. None checks the player number; callers send only for the local player in
// the match.
class XapXamRequests {
  public:
    explicit XapXamRequests(host::IOutbox& outbox) : outbox_(outbox) {}

    // cmd 8: the arrangement in progress (ArrangementText).
    void sendListCardBinh(int playerNo, const std::string& arrangement);
    // cmd 1: submit the 13 cards, front, middle, back.
    void sendBinhXong(int playerNo, const Cards& cards, const std::string& startTime);
    // cmd 3: declare the instant win of the dealt hand.
    void sendAutoMauBinh(const Cards& cards, int playerNo, const std::string& startTime);
    // cmd 2: take the submitted arrangement back.
    void sendDoiBai(int playerNo, const std::string& startTime);
    // cmd 5: the deal animation has ended here.
    void sendDealCardComplete();
    // cmd 4: nothing sends it.
    void sendViewAll(const std::string& startTime);

  private:
    host::IOutbox& outbox_;
};

// A line for the developer: the host's debug log, and the program's own.
void trace(host::IOutbox& outbox, const std::string& line);

}  // namespace binh
