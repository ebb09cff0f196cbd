/*
 * Gathers log lines through a sink that points back at the object, with the level held at Debug
 * until destruction.
 */
#include "support/LogCapture.h"

namespace support {

LogCapture::LogCapture() : previous_(runtime::log::level()) {
    runtime::log::setLevel(runtime::log::Level::Debug);
    runtime::log::setSink(
        [this](runtime::log::Level, std::string_view line) { lines_.emplace_back(line); });
}

// The sink goes before lines_, which it appends to and which is destroyed after this body.
LogCapture::~LogCapture() {
    runtime::log::setSink({});
    runtime::log::setLevel(previous_);
}

std::string LogCapture::text() const {
    std::string all;
    for (const auto& line : lines_) {
        if (!all.empty()) all += '\n';
        all += line;
    }
    return all;
}

}  // namespace support
