// The module's entry: the shell loads modules/tlmn.so and takes its main object.
#include <memory>

#include "games/tienlen/module/TienLenMN.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<tlmn::TienLenMN>(std::make_shared<tlmn::TienLenMN>());
    return game->get();
}
