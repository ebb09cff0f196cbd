/*
 * Declares one event class for many separate requests and notices, told apart by type text alone,
 * with JSON data that is read-only for listeners.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class CustomEvent : public runtime::EventOf<CustomEvent, DataEvent> {
  public:
    // In this class each text equals its constant's name, so rename both together to keep that
    // true.
    static constexpr const char* REMOVE_GAME = "REMOVE_GAME";
    // A type of its own, not a variant of REMOVE_GAME: code that must react to both has to
    // subscribe to both.
    static constexpr const char* REMOVE_GAME_BY_DISCONNECT = "REMOVE_GAME_BY_DISCONNECT";
    static constexpr const char* OPEN_POPUP_SUPPORT_GOLD = "OPEN_POPUP_SUPPORT_GOLD";
    static constexpr const char* OPEN_POPUP_NAP_GOLD = "OPEN_POPUP_NAP_GOLD";
    static constexpr const char* OPEN_POPUP_SUPPORT = "OPEN_POPUP_SUPPORT";
    static constexpr const char* OPEN_POPUP_HOTLINE_FEEDBACK = "OPEN_POPUP_HOTLINE_FEEDBACK";
    static constexpr const char* OPEN_POPUP_HOTLINE = "OPEN_POPUP_HOTLINE";
    static constexpr const char* OPEN_POPUP_FEEDBACK = "OPEN_POPUP_FEEDBACK";
    static constexpr const char* LOADING_TIME_OUT = "LOADING_TIME_OUT";
    static constexpr const char* LOAD_CONFIG_WS = "LOAD_CONFIG_WS";
    static constexpr const char* HOTLINE = "HOTLINE";
    static constexpr const char* OPEN_POPUP_USERINFO = "OPEN_POPUP_USERINFO";

    using EventOf::EventOf;
    ~CustomEvent() override;

    const char* className() const override;
};

}  // namespace kit
