/*
 * Declares an event that can carry a display object next to its JSON data, so a listener can work
 * on the object itself. Its type texts share this one class, and the object is set only through
 * the longer constructor.
 */
#pragma once

#include <memory>
#include <string>

#include "kit/events/DataEvent.h"
#include "runtime/display/DisplayObject.h"

namespace kit {

class DealCardEvent : public runtime::EventOf<DealCardEvent, DataEvent> {
  public:
    static constexpr const char* FINISH = "FinishDealCardEvent";
    // Distinct from FINISH: a listener for one type is not called for the other.
    static constexpr const char* FINISH_ALL = "FinishAllDealCardEvent";
    static constexpr const char* CHANGE_CARD = "ChangeCardEvent";
    static constexpr const char* REQUEST_START = "REQUEST_START";
    static constexpr const char* REQUEST_START_GAME_SUCCESSFULLY =
        "REQUEST_START_GAME_SUCCESSFULLY";

    using EventOf::EventOf;
    // FINISH: the card that was just placed.
    DealCardEvent(std::string type, nlohmann::json data,
                  std::shared_ptr<runtime::DisplayObject> Card_mc, bool bubbles = false,
                  bool cancelable = false);
    ~DealCardEvent() override;

    const char* className() const override;

    // The reference lives only as long as the event; copy the pointer to keep the object longer.
    const std::shared_ptr<runtime::DisplayObject>& Card_mc() const { return Card_mc_; }

  private:
    // Stays null when an inherited constructor is used, so check it before use. When set, it
    // shares ownership and keeps the object alive with the event.
    std::shared_ptr<runtime::DisplayObject> Card_mc_;
};

}  // namespace kit
