#pragma once

#include <nlohmann/json.hpp>

#include "host/connection/IHandlerMessage.h"

namespace host {

// "ggi": the shared pot. A contribution flies a coin from the own seat into the jackpot
// counter, a win from the counter to the own seat; then the seat shows the amount.
class GopGaHandler : public IHandlerMessage {
  public:
    static constexpr double FLY_SECONDS = 0.8;
    void handleMessage(const nlohmann::json& content) override;

  private:
    static constexpr int CONTRIBUTION = 1;
    static constexpr int WIN = 2;
};

}  // namespace host
