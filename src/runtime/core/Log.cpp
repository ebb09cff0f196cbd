/*
 * Checks each trace against one shared level, then hands it to the installed sink or, with none
 * set, to standard error.
 */
#include "runtime/core/Log.h"

#include <cstdio>

namespace runtime::log {

namespace {
Level gLevel = Level::Info;
Sink gSink;

const char* label(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warn:
            return "warn";
        case Level::Error:
            return "error";
        case Level::Off:
            break;
    }
    return "";
}
}  // namespace

void write(Level lvl, std::string_view text) {
    // A threshold of Off drops everything, since the other levels rank below it.
    if (lvl < gLevel || lvl == Level::Off) return;
    if (gSink) {
        gSink(lvl, text);
        return;
    }
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "[vtola %s] %.*s\n", label(lvl), static_cast<int>(text.size()),
                 text.data());
}

void setLevel(Level lvl) {
    gLevel = lvl;
}
Level level() {
    return gLevel;
}
void setSink(Sink sink) {
    gSink = std::move(sink);
}

}  // namespace runtime::log
