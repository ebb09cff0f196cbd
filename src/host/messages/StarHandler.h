#pragma once

#include "host/connection/IHandlerMessage.h"

namespace host {

// The star message "shlr": the apply answer sets the star button's look (and turns collecting
// off again when the shell has the feature off), an error shows its text, the count goes
// beside the star.
class StarHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

}  // namespace host
