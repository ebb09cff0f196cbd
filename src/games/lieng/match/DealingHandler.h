#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class DisplayObject;
}

namespace lieng {

// The message of the deal: own cards, first receiver, first player to act; keeps the fields of the
// last one.
class DealingHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    // Subscribes to the deal's landings on the main object, once.
    bool checkValid() override;
    void accept() override;
    void onFinishDealCards(const nlohmann::json& data,
                           const std::shared_ptr<runtime::DisplayObject>& card);
    void processAfterDealCard();
    // A receiver's entry: where its cards show on the table, in the deal's coordinates, and the
    // landing scale of its seat index (1 for the bottom seat, 0.8 for the others).
    static std::string dealPosition(const runtime::DisplayObject& deal,
                                    const runtime::DisplayObject& target, int index, int playerNo);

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

  private:
    runtime::ListenerHandle finish_, finishAll_;
};

}  // namespace lieng
