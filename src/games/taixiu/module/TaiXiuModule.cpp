// The module's entry: the shell loads modules/taixiu.so and takes its main object.
#include <dlfcn.h>

#include <filesystem>
#include <memory>

#include "games/taixiu/module/TaiXiu.h"
#include "runtime/core/ModuleLoader.h"

namespace {
void marker() {}
}  // namespace

VTOLA_MODULE_MAIN {
    // The game's song lies in the folder of the module's own file.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&marker), &info) && info.dli_fname)
        taixiu::TaiXiuTable::moduleDir() = std::filesystem::path(info.dli_fname).parent_path().string();
    // Kept for the run, as the module is.
    static auto* game = new std::shared_ptr<taixiu::TaiXiu>(std::make_shared<taixiu::TaiXiu>());
    return game->get();
}
