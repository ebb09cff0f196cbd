#pragma once

#include <array>

namespace shell {

// Names of the shell's atlases and of the pictures in the menu's icon atlas.
struct ResourceName {
    // The shared atlas of the menu's game tiles and function column.
    static constexpr const char* ATLAS_ICON_MENU = "atlasIconMenu";
    // Game tiles: "Icon_" + game id + ".png"; game 40's two tiles are 401 and 402.
    static constexpr std::array<const char*, 13> GAME_ICONS = {
        "Icon_200.png", "Icon_201.png", "Icon_206.png", "Icon_207.png", "Icon_250.png",
        "Icon_34.png",  "Icon_40.png",  "Icon_401.png", "Icon_402.png", "Icon_41.png",
        "Icon_42.png",  "Icon_43.png",  "Icon_45.png"};
    // Function column: "iconFunction" + action id + ".png".
    static constexpr std::array<const char*, 11> FUNCTION_ICONS = {
        "iconFunction1.png",  "iconFunction2.png",  "iconFunction3.png", "iconFunction4.png",
        "iconFunction5.png",  "iconFunction6.png",  "iconFunction8.png", "iconFunction9.png",
        "iconFunction10.png", "iconFunction11.png", "iconFunction12.png"};
};

}  // namespace shell
