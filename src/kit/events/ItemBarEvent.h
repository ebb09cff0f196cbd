/*
 * Declares an event with several type texts and JSON data that listeners may only read.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class ItemBarEvent : public runtime::EventOf<ItemBarEvent, DataEvent> {
  public:
    // ItemEvent has a GET_ITEM too, with the text "GetListItemEvent", so qualify the constant with
    // the right class or the listener is never called.
    static constexpr const char* GET_ITEM = "GetItemBarEvent";
    static constexpr const char* GET_ITEM_TYPE = "GetItemBarTypeEvent";
    static constexpr const char* GIVE_ITEM = "GiveItemBarEvent";
    static constexpr const char* REQUEST_ACCEPT_ITEM_BAR = "RequestAcceptItemBarEvent";
    static constexpr const char* REQUEST_TO_GET_NEXT_ITEM = "RequestToGetNextItemEvent";

    using EventOf::EventOf;
    ~ItemBarEvent() override;

    const char* className() const override;
};

}  // namespace kit
