#pragma once

#include <memory>
#include <string>

namespace runtime {
class BitmapData;
}

namespace host {
class IScreen;
}

namespace taixiu {

inline constexpr int GAME_ID = 45;

// The game's pictures, found by name in its atlases.
struct ResourceName {
    static constexpr const char* ATLAS_TAIXIU = "atlasTaiXiu";
    static constexpr const char* ATLAS_GIRL = "atlasGirl";
    static constexpr const char* ATLAS_BOARD = "atlasBoard";
    static constexpr const char* DAUCOGAI = "DauCoGai";
    static constexpr const char* DUI = "Dui";
    static constexpr const char* MINH_CO_GAI = "MinhCoGai";
    static constexpr const char* SHEET = "sheet";
    static constexpr const char* Girl1 = "Girl";
    static constexpr const char* BACK_GROUND_BAN_CHOI_NEW = "BackGroundBanChoiNew";
    static constexpr const char* BG_BET_POPUP = "bgBetPopUp";

    // A picture of one of the game's atlases; null when the screen has no such picture.
    static std::shared_ptr<runtime::BitmapData> picture(const host::IScreen& screen,
                                                        const std::string& name,
                                                        const std::string& atlas);
};

}  // namespace taixiu
