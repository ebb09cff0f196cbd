#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"
#include "games/lieng/protocol/LiengPlayerEntry.h"
#include "runtime/core/Timer.h"

namespace lieng {

// The message of a match starts: dealer, player list, ante; keeps the fields of the last one.
class StartGameHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    int32_t dealerPlayerNo = 0;
    std::vector<LiengPlayerEntry> allUsersInfo{};
    double coinBet = 0;
    // Stops the antes' animation (the table was cleared under it).
    void stop();

  private:
    void onAnte();
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace lieng
