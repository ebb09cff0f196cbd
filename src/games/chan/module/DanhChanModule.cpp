// The module's entry: the shell loads modules/danhchan.so and takes its main object.
#include <memory>

#include "games/chan/module/DanhChan.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* game =
        new std::shared_ptr<danhchan::DanhChan>(std::make_shared<danhchan::DanhChan>());
    return game->get();
}
