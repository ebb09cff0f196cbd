/*
 * Defines one data-carrying event type whose text mixes letter case and underscores, so use the
 * constant rather than retyping it.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class TransferMoneyEvent : public runtime::EventOf<TransferMoneyEvent, DataFieldEvent> {
  public:
    static constexpr const char* TRANSFER_MONEY_TO_ANOTHER_USER =
        "Transfer_Money_to_another_User_Event";

    using EventOf::EventOf;
    ~TransferMoneyEvent() override;

    const char* className() const override;
};

}  // namespace kit
