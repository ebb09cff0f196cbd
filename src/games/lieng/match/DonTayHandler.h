#pragma once

#include <cstdint>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of a player's stack was topped up; keeps the fields of the last one.
class DonTayHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double userId = 0;
    double coinDonTay = 0;
    double coinReal = 0;
};

}  // namespace lieng
