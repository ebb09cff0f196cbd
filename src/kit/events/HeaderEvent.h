/*
 * Declares an event class whose many type texts tell listeners which action was asked for, with
 * JSON data that any holder of a non-const event may replace.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class HeaderEvent : public runtime::EventOf<HeaderEvent, DataFieldEvent> {
  public:
    // Not the same as GO_BACK below, whose text is "GO_BACK"; a listener for one does not receive
    // the other.
    static constexpr const char* GO_BACK_TO_PHONGCHO = "BackToPhongCho_Event";
    static constexpr const char* FRIENDS = "Friends_Event";
    // The text adds "_EVENT" to the constant's name, unlike the mixed-case "_Event" endings around
    // it, and case counts when types are compared.
    static constexpr const char* FULL_SCREEN = "FULL_SCREEN_EVENT";
    static constexpr const char* EFFECT = "Effect_Event";
    static constexpr const char* BUY_USD = "Buy_USD_Event";
    static constexpr const char* BUY_GOLD = "Buy_Gold_Event";
    static constexpr const char* SETTING = "Setting_Event";
    static constexpr const char* TALK = "Talk_Event";
    static constexpr const char* TAKE_PHOTO = "Take_Photo_Event";
    static constexpr const char* TAO_BAN_RIENG = "Tao_Ban_Rieng_Event";
    static constexpr const char* CHOI_NGAY = "Choi_Ngay_Event";
    static constexpr const char* PROFILE = "Profile_Event";
    // The text carries a "HEADER_" prefix that the constant lacks, so searching for the constant's
    // name will not find it.
    static constexpr const char* SOUND = "HEADER_SOUND";
    // From here to the end of the list the texts equal the constants' names.
    static constexpr const char* SELECT_SERVER = "SELECT_SERVER";
    static constexpr const char* GO_BACK = "GO_BACK";
    static constexpr const char* NAP_GOLD = "NAP_GOLD";
    static constexpr const char* DROP_DOWN = "DROP_DOWN";
    static constexpr const char* VIEW_DETAIL_MESSAGE = "VIEW_DETAIL_MESSAGE";
    static constexpr const char* VIEW_DETAIL_EVENT = "VIEW_DETAIL_EVENT";

    using EventOf::EventOf;
    ~HeaderEvent() override;

    const char* className() const override;
};

}  // namespace kit
