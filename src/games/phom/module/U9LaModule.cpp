// The module's entry: the shell loads modules/u.so and takes its main object.
#include <memory>

#include "games/phom/module/U9La.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<u::U9La>(std::make_shared<u::U9La>());
    return game->get();
}
