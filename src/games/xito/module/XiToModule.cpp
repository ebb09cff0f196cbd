// The module's entry: the shell loads modules/xito.so and takes its main object.
#include <memory>

#include "games/xito/module/XiTo4.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<xito::XiTo4>(std::make_shared<xito::XiTo4>());
    return game->get();
}
