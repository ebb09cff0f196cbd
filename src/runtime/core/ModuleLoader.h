#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime {

class EventDispatcher;

// Every module exports one C function under this name that returns its main object. The
// module keeps that object for the rest of the run (modules are never unloaded):
//
//     VTOLA_MODULE_MAIN { return &GameLoader::getInstance(); }
inline constexpr const char* kModuleEntry = "vtola_module_main";
using ModuleMain = EventDispatcher*();
#define VTOLA_MODULE_MAIN                                                         \
    extern "C" __attribute__((visibility("default"))) ::runtime::EventDispatcher* \
    vtola_module_main()

// What loading a module gave: its main object, or why there is none.
struct ModuleLoad {
    enum class Status { Loaded, BadName, Missing, LoadFailed, NoEntry, EntryFailed };
    Status status = Status::Loaded;
    EventDispatcher* main = nullptr;
    std::string error;  // for developers (with the dynamic loader's text), when not Loaded
    bool ok() const { return status == Status::Loaded; }
    explicit operator bool() const { return ok(); }
};

// Loads modules named as the game table names them ("tlmn", "GameLoader4") from
// <folder>/<name>.so into the process's one set of classes.
class ModuleLoader {
  public:
    // The program's modules/ folder.
    ModuleLoader();
    explicit ModuleLoader(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    // Never throws. Loading a module again gives the same main object.
    ModuleLoad load(std::string_view name) const;
    // Whether the module's file is there (what it holds is known only when it is loaded).
    bool exists(std::string_view name) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace runtime
