#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

// Developer traces. Never pass a password, token or key here.
void write(Level level, std::string_view text);
inline void debug(std::string_view text) {
    write(Level::Debug, text);
}
inline void info(std::string_view text) {
    write(Level::Info, text);
}
inline void warn(std::string_view text) {
    write(Level::Warn, text);
}
inline void error(std::string_view text) {
    write(Level::Error, text);
}

void setLevel(Level level);
Level level();

// Replaces the standard-error sink (tests capture traces); an empty function restores it.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

}  // namespace runtime::log
