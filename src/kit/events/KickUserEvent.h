#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class KickUserEvent : public runtime::EventOf<KickUserEvent, DataFieldEvent> {
  public:
    static constexpr const char* KICK = "KickUserEvent";
    static constexpr const char* STAND_UP_BY_OWNER = "STAND_UP_BY_OWNER";
    static constexpr const char* STAND_UP = "STAND_UP";
    static constexpr const char* BLACK_LIST = "BLACK_LIST";

    using EventOf::EventOf;
    // This class may be made with a type alone; data is then null.
    explicit KickUserEvent(std::string type) : EventOf(std::move(type), nullptr) {}
    ~KickUserEvent() override;

    const char* className() const override;
};

}  // namespace kit
