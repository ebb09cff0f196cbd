#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace host {
class IOutbox;
}

namespace xito {

// The local player's moves, each sent through the outbox as the game command "g". Every
// operation answers whether the move went out: the four betting moves send nothing for a player
// number of 0 or less, and nothing goes out while the game socket is closed (the caller then
// keeps its state).
class XiToRequests {
  public:
    explicit XiToRequests(host::IOutbox& outbox) : outbox_(outbox) {}

    // startTime: the board's start time, null (none) before any was received.
    bool sendTo(double coin, int pn, const std::optional<std::string>& startTime) const;
    bool sendKhongTo(int pn) const;
    bool sendUpBo(int pn) const;
    bool sendTheo(int pn) const;
    bool sendDonTay(double coin, double userId) const;
    bool sendLatTay() const;
    bool sendTimeOut() const;
    bool sendGetData() const;

  private:
    bool send(nlohmann::json content) const;
    bool sendCommand(int command) const;

    host::IOutbox& outbox_;
};

}  // namespace xito
