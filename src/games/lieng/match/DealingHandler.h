#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of the deal: own cards, first receiver, first player to act; keeps the fields of the
// last one.
class DealingHandler : public InterfaceProtocol {
  public:
    void parsePackage(const nlohmann::json& content) override;

    int32_t dealTime = 0;
    std::vector<std::vector<int>> listCard{};
    int32_t firstPlayerReceiveCard = 0;
    int32_t currentPlayer = 0;
    int32_t sttMatch = 0;
    std::string startMathTime{};
    double coinBet = 0;
    int32_t typeCard = 0;
    int32_t point = 0;
    int32_t nextAction = 0;
};

}  // namespace lieng
