#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/core/Event.h"

namespace kit {

// What every event class of the kit shares: a type text, the two flags and one free-form data
// object. A listener that only needs data can take any of them as DataEvent.
class DataEvent : public runtime::Event {
  public:
    DataEvent(std::string type, nlohmann::json data, bool bubbles = false, bool cancelable = false);
    ~DataEvent() override;

    const nlohmann::json& data() const { return data_; }

    virtual const char* className() const = 0;
    // [ClassName type="..." bubbles=false cancelable=false eventPhase=0], with data for the
    // classes that list it.
    std::string toString() const;

  protected:
    virtual bool listsData() const { return false; }

    nlohmann::json data_;
};

// The classes whose data any holder may replace.
class DataFieldEvent : public DataEvent {
  public:
    using DataEvent::DataEvent;
    ~DataFieldEvent() override;

    using DataEvent::data;
    nlohmann::json& data() { return data_; }
    void setData(nlohmann::json data) { data_ = std::move(data); }
};

}  // namespace kit
