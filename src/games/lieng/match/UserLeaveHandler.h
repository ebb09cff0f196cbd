#pragma once

#include <cstdint>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of a player left during the match; keeps the fields of the last one.
class UserLeaveHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    int32_t playerNo = 0;
    int32_t nextPlayer = 0;
    int32_t nextAction = 0;
    double coinFollow = 0;
};

}  // namespace lieng
