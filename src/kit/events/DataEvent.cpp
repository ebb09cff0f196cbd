/*
 * Stores the JSON data for the event classes and renders an event as one line of text for
 * diagnostics.
 */
#include "kit/events/DataEvent.h"

namespace kit {

// Parentheses matter around data: with braces, nlohmann::json may wrap the value in a one-element
// array.
DataEvent::DataEvent(std::string type, nlohmann::json data, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

DataEvent::~DataEvent() = default;
DataFieldEvent::~DataFieldEvent() = default;

// className() and listsData() are virtual, so the concrete class decides the name shown and
// whether data is appended.
std::string DataEvent::toString() const {
    std::string text = std::string("[") + className() + " type=\"" + type() + "\"";
    text += std::string(" bubbles=") + (bubbles() ? "true" : "false");
    text += std::string(" cancelable=") + (cancelable() ? "true" : "false");
    text += " eventPhase=" + std::to_string(static_cast<int>(eventPhase()));
    if (listsData())
        text += " data=" + data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text + "]";
}

}  // namespace kit
