/*
 * Claims the single controller slot in the constructor and frees it in the destructor, so a new
 * controller can follow a destroyed one.
 */
#include "host/controllers/GameLoaderController.h"

#include <stdexcept>

#include "host/GameLoader.h"

namespace host {

GameLoaderController::GameLoaderController(GameLoader& loader) : gameLoader(loader) {
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;
}

GameLoaderController::~GameLoaderController() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace host
