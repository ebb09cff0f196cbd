#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The message of the cards of the showdown; keeps the fields of the last one.
class OpenCardFakeHandler : public InterfaceProtocol {
  public:
    void parsePackage(const nlohmann::json& content) override;
    void accept() override { statusLatBai = -1; }

    std::vector<std::string> listPlayerNo{};
    std::vector<std::string> listCards{};
    bool upBoHet = false;
    bool isLatTay = false;
    int32_t statusLatBai = -1;  // the showdown's reveal mode
};

}  // namespace lieng
