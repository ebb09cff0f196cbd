#pragma once

#include <cstdint>
#include <functional>

#include "kit/disposable/VTSprite.h"

namespace games {

// A loop timeout a table piece owns: registered with its asset manager, so that its disposal
// clears it. Clearing leaves the id 0; setting clears the one still pending first, so a later
// call restarts the time.
void clearOwnedTimeout(kit::VTSprite& owner, uint32_t& id);
void setOwnedTimeout(kit::VTSprite& owner, uint32_t& id, double delayMs, std::function<void()> fn);

}  // namespace games
