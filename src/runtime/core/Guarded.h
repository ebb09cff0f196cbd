#pragma once

#include <exception>
#include <string>

#include "runtime/core/Log.h"

namespace runtime {

// Runs fn; a failure is logged as "<what> failed: ..." and goes no further, so one bad
// listener cannot stop the frame or the input that called it.
template <class F>
void guarded(const char* what, F&& fn, log::Level level = log::Level::Error) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::write(level, std::string(what) + " failed: " + e.what());
    } catch (...) {
        log::write(level, std::string(what) + " failed");
    }
}

}  // namespace runtime
