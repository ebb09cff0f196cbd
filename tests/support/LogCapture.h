#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"

namespace support {

// Collects the runtime's log lines (every level) while it lives; restores the standard sink.
class LogCapture {
  public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<std::string>& lines() const { return lines_; }
    // Every captured line joined by "\n".
    std::string text() const;
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }

  private:
    std::vector<std::string> lines_;
    runtime::log::Level previous_;
};

}  // namespace support
