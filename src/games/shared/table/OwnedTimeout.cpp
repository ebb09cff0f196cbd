/*
 * Keeps a timeout's id in the caller's variable and, when the owner has an asset manager, there
 * too, and takes it out of both together.
 */
#include "games/shared/table/OwnedTimeout.h"

#include "runtime/core/Loop.h"

namespace games {

void clearOwnedTimeout(kit::VTSprite& owner, uint32_t& id) {
    if (!id) return;
    runtime::Loop::current().clearTimeout(id);
    if (owner.assetManager) owner.assetManager->removeTimeoutID(id);
    id = 0;
}

void setOwnedTimeout(kit::VTSprite& owner, uint32_t& id, double delayMs, std::function<void()> fn) {
    clearOwnedTimeout(owner, id);
    id = runtime::Loop::current().setTimeout(std::move(fn), delayMs);
    if (owner.assetManager) owner.assetManager->addTimeoutID(id);
}

}  // namespace games
