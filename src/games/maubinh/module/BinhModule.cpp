// The module's entry: the shell loads modules/binh.so and takes its main object.
#include <memory>

#include "games/maubinh/module/BinhXapXam.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<binh::BinhXapXam>(std::make_shared<binh::BinhXapXam>());
    return game->get();
}
