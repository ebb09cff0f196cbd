/*
 * Declares an event for item and avatar requests, with JSON data fixed at construction.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class ItemEvent : public runtime::EventOf<ItemEvent, DataEvent> {
  public:
    static constexpr const char* BUY_ITEM = "BuyItemEvent";
    // The text says "List", which sets it apart from ItemBarEvent::GET_ITEM when both pass through
    // one dispatcher.
    static constexpr const char* GET_ITEM = "GetListItemEvent";
    static constexpr const char* GET_AVATAR = "GetListAvatarEvent";

    using EventOf::EventOf;
    ~ItemEvent() override;

    const char* className() const override;
};

}  // namespace kit
