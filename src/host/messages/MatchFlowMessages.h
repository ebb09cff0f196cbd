#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace host {

// The contents of the match-flow messages as read, whatever the server put there: a missing
// key or a value of the wrong type reads as its default.

// "em"
struct EndMatchMessage {
    bool success = false;
    nlohmann::json rows = nlohmann::json::array();  // always a list
    std::string moreInfo;
    double dealerId = 0;  // NaN when absent
    static EndMatchMessage read(const nlohmann::json& content);
};

// "resg": the settings of the match about to start.
struct StartSettings {
    double betCoin = 0;
    int32_t betTime = 0;
    // Absent (or null): no rules to compare.
    std::optional<std::string> rules;
    bool isSolo = false;
    bool isGopGa = false;
    static StartSettings read(const nlohmann::json& content);
};

}  // namespace host
