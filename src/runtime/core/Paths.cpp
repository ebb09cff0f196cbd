/*
 * Works out the program's folders afresh on each call: packaged files beside the executable, the
 * user's under the XDG variables or else below the home folder.
 */
#include "runtime/core/Paths.h"

#include <cstdlib>
#include <system_error>

namespace runtime::paths {

namespace {
std::filesystem::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

std::filesystem::path xdg(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    // An unset, empty or relative value gives the fallback, as the XDG standard asks.
    if (v && *v && std::filesystem::path(v).is_absolute())
        return std::filesystem::path(v) / "vtola";
    return home() / fallback / "vtola";
}
}  // namespace

std::filesystem::path programDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the working directory stands in for the program's folder.
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path assetsDir() {
    return programDir() / "assets";
}
std::filesystem::path userDataDir() {
    return xdg("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path userConfigDir() {
    return xdg("XDG_CONFIG_HOME", ".config");
}

bool isSafeRelative(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    // Whole components are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

}  // namespace runtime::paths
