#pragma once

namespace shell {

// Names of the shell's atlases.
struct ResourceName {
    // The shared atlas of the menu's game tiles and function column.
    static constexpr const char* ATLAS_ICON_MENU = "atlasIconMenu";
};

}  // namespace shell
