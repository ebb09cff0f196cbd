#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "sorv/controllers/IController.h"
#include "sorv/controllers/system/IHandlerResponseMessage.h"

namespace sorv {

class SorvClient;

// Controller 0: one handler per system request id, made at its first message and reused.
class SystemController : public IController {
  public:
    SystemController();
    int32_t id() const override { return id_; }
    void setId(int32_t id) override { id_ = id; }
    void handleMessage(Message& message) override;

    // Drops the game rooms, then reads and registers each room array in order.
    void populateRoomList(const nlohmann::json& rooms);

  private:
    using Factory = std::function<std::unique_ptr<IHandlerResponseMessage>()>;
    std::map<int32_t, Factory> listSystemClasses;
    std::map<int32_t, std::unique_ptr<IHandlerResponseMessage>> listInstancedClasses;
    int32_t id_ = -1;
    SorvClient& client_;
};

}  // namespace sorv
