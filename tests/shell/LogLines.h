#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"

namespace shelltest {

// Every trace line written while it lives, debug lines included.
struct LogLines {
    std::vector<std::string> lines;

    LogLines() {
        runtime::log::setLevel(runtime::log::Level::Debug);
        runtime::log::setSink(
            [this](runtime::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogLines() {
        runtime::log::setSink({});
        runtime::log::setLevel(runtime::log::Level::Info);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool mention(const std::string& secret) const {
        if (secret.empty()) return false;
        for (const auto& line : lines)
            if (line.find(secret) != std::string::npos) return true;
        return false;
    }
};

}  // namespace shelltest
