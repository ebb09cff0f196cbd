/*
 * Binds the listeners object to its GameLoader, which must outlive it.
 */
#include "host/controllers/GlobalListeners.h"

namespace host {

GlobalListeners::GlobalListeners(GameLoader& loader) : gameLoader(loader) {}

GlobalListeners::~GlobalListeners() = default;

}  // namespace host
