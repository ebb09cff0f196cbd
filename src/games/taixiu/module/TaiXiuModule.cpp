// The module's entry: the shell loads modules/taixiu.so and takes the maker of its main object.
#include <dlfcn.h>

#include <filesystem>

#include "games/taixiu/module/TaiXiu.h"
#include "host/api/GameModule.h"

namespace {

// Makes the game with the folder of the module's own file, where its song lies.
class TaiXiuModule final : public host::GameModule {
  public:
    std::shared_ptr<runtime::DisplayObject> create(const host::GameServices& services) override {
        taixiu::TaiXiu::Options options;
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&moduleDirMarker), &info) && info.dli_fname)
            options.moduleDir = std::filesystem::path(info.dli_fname).parent_path().string();
        return std::make_shared<taixiu::TaiXiu>(services, std::move(options));
    }

  private:
    // An address inside the module's file.
    static void moduleDirMarker() {}
};

}  // namespace

VTOLA_MODULE_MAIN {
    // Kept for the run, as the module is.
    static auto* module = new TaiXiuModule();
    return module;
}
