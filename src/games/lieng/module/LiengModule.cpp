// The module's entry: the shell loads modules/lieng.so and takes its main object.
#include <memory>

#include "games/lieng/module/Lieng.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<lieng::Lieng>(std::make_shared<lieng::Lieng>());
    return game->get();
}
