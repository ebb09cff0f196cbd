#include "runtime/core/ModuleLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <exception>

#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"

namespace runtime {

namespace {

// A plain file name: the name must not lead out of the modules folder.
bool isModuleName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::string loaderError() {
    const char* text = dlerror();
    return text ? text : "no detail";
}

ModuleLoad failure(ModuleLoad::Status status, std::string_view name, const std::string& why) {
    ModuleLoad result{status, nullptr, "module " + std::string(name) + ": " + why};
    log::warn(result.error);
    return result;
}

}  // namespace

ModuleLoader::ModuleLoader() : folder_(paths::programDir() / "modules") {}

ModuleLoader::ModuleLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool ModuleLoader::exists(std::string_view name) const {
    std::error_code ec;
    return isModuleName(name) &&
           std::filesystem::is_regular_file(folder_ / (std::string(name) + ".so"), ec);
}

ModuleLoad ModuleLoader::load(std::string_view name) const {
    using Status = ModuleLoad::Status;
    if (!isModuleName(name)) return failure(Status::BadName, name, "not a module name");
    try {
        const auto file = folder_ / (std::string(name) + ".so");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            return failure(Status::Missing, name, "no file " + file.string());

        // NOW: a missing symbol fails here rather than crashing at its first call. GLOBAL: the
        // host module's classes are the games' classes too. The handle is never closed: the
        // main object and everything the module registered live until the end.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!handle) return failure(Status::LoadFailed, name, loaderError());

        dlerror();
        void* entry = dlsym(handle, kModuleEntry);
        if (!entry) return failure(Status::NoEntry, name, loaderError());

        EventDispatcher* main = reinterpret_cast<ModuleMain*>(entry)();
        if (!main) return failure(Status::EntryFailed, name, "the entry gave no main object");
        return {Status::Loaded, main, {}};
    } catch (const std::exception& e) {
        return failure(Status::EntryFailed, name, e.what());
    } catch (...) {
        return failure(Status::EntryFailed, name, "the entry threw");
    }
}

}  // namespace runtime
