/*
 * Carries five settings event types on one class, whose inherited constructors take the type
 * string that tells them apart.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class SettingEvent : public runtime::EventOf<SettingEvent, DataFieldEvent> {
  public:
    static constexpr const char* CANCEL = "Cancel";
    static constexpr const char* SETUP = "Setup";
    static constexpr const char* CREATE_COMPO_RULE = "Create_compo_rule";
    static constexpr const char* ENABLE_SOUND = "SetUpEnableSoundEvent";
    static constexpr const char* ENABLE_INVITING = "SetUpEnableInvitingEvent";

    using EventOf::EventOf;
    ~SettingEvent() override;

    const char* className() const override;

  protected:
    // Holds for all five types, CANCEL included, since the type string is not consulted.
    bool listsData() const override { return true; }
};

}  // namespace kit
