#pragma once

#include <exception>
#include <string>

#include "runtime/Log.h"

namespace runtime {

// Runs fn; a failure is logged as "<what> failed: ..." and goes no further, so one bad
// listener cannot stop the frame or the input that called it.
template <class F>
void guarded(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        log::error(std::string(what) + " failed");
    }
}

}  // namespace runtime
