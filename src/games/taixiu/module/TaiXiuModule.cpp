// The module's entry: the shell loads modules/taixiu.so and takes its main object.
#include <dlfcn.h>

#include <filesystem>
#include "games/taixiu/module/TaiXiu.h"
#include "host/api/GameModule.h"

namespace {
void marker() {}
}  // namespace

VTOLA_MODULE_MAIN {
    // The game's song lies in the folder of the module's own file.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&marker), &info) && info.dli_fname)
        taixiu::TaiXiuTable::moduleDir() =
            std::filesystem::path(info.dli_fname).parent_path().string();
    // Kept for the run, as the module is.
    static auto* module = new host::GameModuleOf<taixiu::TaiXiu>();
    return module;
}
