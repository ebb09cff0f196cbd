#pragma once

#include <exception>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/Log.h"

namespace runtime {

// Dispatches from inside an I/O handler: a failing listener is traced, never thrown into
// the loop's I/O handling.
inline void dispatchGuarded(EventDispatcher& target, Event& event, const char* what) {
    try {
        target.dispatchEvent(event);
    } catch (const std::exception& e) {
        log::error(std::string(what) + " listener failed: " + e.what());
    } catch (...) {
        log::error(std::string(what) + " listener failed");
    }
}

}  // namespace runtime
