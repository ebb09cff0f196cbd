#pragma once

#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Guarded.h"

namespace runtime {

// Dispatches from inside an I/O handler: a failing listener is traced, never thrown into
// the loop's I/O handling.
inline void dispatchGuarded(EventDispatcher& target, Event& event, const char* what) {
    guarded((std::string(what) + " listener").c_str(), [&] { target.dispatchEvent(event); });
}

}  // namespace runtime
