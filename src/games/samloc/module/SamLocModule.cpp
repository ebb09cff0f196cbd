// The module's entry: the shell loads modules/SamLoc.so and takes its main object.
#include <memory>

#include "games/samloc/module/SamLoc.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<samloc::SamLoc>(std::make_shared<samloc::SamLoc>());
    return game->get();
}
