#pragma once

#include <filesystem>
#include <string>

namespace runtime::paths {

// The folder of the running executable (holds modules/ and assets/).
std::filesystem::path programDir();
// Packaged files: <program folder>/assets.
std::filesystem::path assetsDir();
// $XDG_DATA_HOME/vtola or ~/.local/share/vtola (not created here).
std::filesystem::path userDataDir();
// $XDG_CONFIG_HOME/vtola or ~/.config/vtola (not created here).
std::filesystem::path userConfigDir();

// Whether a name read from a file can be taken below a folder: relative, without "..", "\\"
// or a scheme's ":".
bool isSafeRelative(const std::string& name);

}  // namespace runtime::paths
