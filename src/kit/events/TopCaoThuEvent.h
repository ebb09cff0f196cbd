/*
 * Separates loading a list from selecting in it by two type strings on one class; className
 * returns "TopCaoThuEvent" for both.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class TopCaoThuEvent : public runtime::EventOf<TopCaoThuEvent, DataFieldEvent> {
  public:
    static constexpr const char* LOAD_LIST_TOP_CAO_THU = "LoadListTopCaoThuEvent";
    static constexpr const char* SELECT_CAO_THU = "SelectCaoThuEvent";

    using EventOf::EventOf;
    ~TopCaoThuEvent() override;

    const char* className() const override;
};

}  // namespace kit
