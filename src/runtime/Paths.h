#pragma once

#include <filesystem>

namespace runtime::paths {

// The folder of the running executable (holds modules/ and assets/).
std::filesystem::path programDir();
// Packaged files: <program folder>/assets.
std::filesystem::path assetsDir();
// $XDG_DATA_HOME/vtola or ~/.local/share/vtola (not created here).
std::filesystem::path userDataDir();
// $XDG_CONFIG_HOME/vtola or ~/.config/vtola (not created here).
std::filesystem::path userConfigDir();

}  // namespace runtime::paths
