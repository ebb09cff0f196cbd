/*
 * Gives one event type its own class over DataFieldEvent; the type string is the same text that
 * className returns.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class MakeFriendEvent : public runtime::EventOf<MakeFriendEvent, DataFieldEvent> {
  public:
    static constexpr const char* MAKE_FRIEND = "MakeFriendEvent";

    using EventOf::EventOf;
    ~MakeFriendEvent() override;

    const char* className() const override;
};

}  // namespace kit
