#pragma once

#include "host/session/GameLoader.h"

namespace host {

// The host entry object for a feature handler: null until its state and dialogs exist, so a
// message that comes too early changes nothing.
inline GameLoader* featureLoader() {
    auto* l = GameLoader::getInstance();
    return l && l->global && l->globalComponents ? l : nullptr;
}

}  // namespace host
