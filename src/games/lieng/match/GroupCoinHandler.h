#pragma once

#include <cstdint>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"
#include "games/shared/betting/PotLedger.h"

namespace lieng {

// The message of the pots after a betting round; keeps the fields of the last one.
class GroupCoinHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    std::vector<betting::PotLedger::Record> groupCoins{};
};

}  // namespace lieng
