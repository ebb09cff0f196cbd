// The module's entry: the shell loads modules/GameLoader4.so and takes this object.
#include <memory>

#include "host/session/GameLoader.h"
#include "runtime/core/ModuleLoader.h"

VTOLA_MODULE_MAIN {
    // Made once and kept for the run, as the module is; never destroyed, so nothing of it runs
    // after the loop and the socket client are gone.
    static const auto* host =
        new std::shared_ptr<host::GameLoader>(std::make_shared<host::GameLoader>());
    (void)host;
    return host::GameLoader::getInstance();
}
