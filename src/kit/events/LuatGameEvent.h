#pragma once

#include <memory>
#include <string>

#include "kit/events/DataEvent.h"
#include "runtime/display/DisplayObject.h"

namespace kit {

class LuatGameEvent : public runtime::EventOf<LuatGameEvent, DataFieldEvent> {
  public:
    static constexpr const char* CHANGE_RULE = "ChangeRuleEvent";

    using EventOf::EventOf;
    // CHANGE_RULE: the game's rules panel.
    LuatGameEvent(std::string type, nlohmann::json data,
                  std::shared_ptr<runtime::DisplayObject> luatgame, bool bubbles = false,
                  bool cancelable = false);
    ~LuatGameEvent() override;

    const char* className() const override;

    // A display object that implements the host's rules-panel contract; not JSON, so it
    // travels beside data.
    std::shared_ptr<runtime::DisplayObject> luatgame;
};

}  // namespace kit
