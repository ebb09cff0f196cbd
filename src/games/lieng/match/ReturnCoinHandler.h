#pragma once

#include <cstdint>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of coins given back to a player; keeps the fields of the last one.
class ReturnCoinHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double coin = 0;
    int32_t playerNo = 0;
};

}  // namespace lieng
