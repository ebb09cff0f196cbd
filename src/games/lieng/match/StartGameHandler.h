#pragma once

#include <cstdint>
#include <vector>

#include "games/lieng/protocol/LiengPlayerEntry.h"
#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of a match starts: dealer, player list, ante; keeps the fields of the last one.
class StartGameHandler : public InterfaceProtocol {
  public:
    void parsePackage(const nlohmann::json& content) override;

    int32_t dealerPlayerNo = 0;
    std::vector<LiengPlayerEntry> allUsersInfo{};
    double coinBet = 0;
};

}  // namespace lieng
