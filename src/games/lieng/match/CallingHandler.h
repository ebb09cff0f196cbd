#pragma once

#include <cstdint>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of a player called; keeps the fields of the last one.
class CallingHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    int32_t playerNo = 0;
    double coinCall = 0;
    int32_t nextPlayer = 0;
    int32_t nextAction = 0;
    int32_t roundIndex = 0;
    double coinCallNextPlayer = 0;
};

}  // namespace lieng
