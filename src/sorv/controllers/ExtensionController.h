#pragma once

#include "sorv/controllers/IController.h"

namespace sorv {

class SorvClient;

// Controller 1: hands every application command to the game host as RECEIVE_EXTENSION_DATA.
class ExtensionController : public IController {
  public:
    ExtensionController();
    int32_t id() const override { return id_; }
    void setId(int32_t id) override { id_ = id; }
    void handleMessage(Message& message) override;

  private:
    int32_t id_ = -1;
    SorvClient& client_;
};

}  // namespace sorv
