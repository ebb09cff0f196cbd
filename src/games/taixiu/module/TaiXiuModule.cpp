// The module's entry: the shell loads modules/taixiu.so and takes its main object.
#include <memory>

#include "games/taixiu/module/TaiXiu.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<taixiu::TaiXiu>(std::make_shared<taixiu::TaiXiu>());
    return game->get();
}
