#pragma once

#include "games/shared/betting/TableCodes.h"

namespace lieng {

struct LiengConstants : betting::TableSounds {
    // Child indexes of the main object's layers.
    static constexpr int LAYER_INDEX_BG = 0;
    static constexpr int LAYER_USERSEAT = 1;
    static constexpr int LAYER_INDEX_COMPOUSERINFOPLAY = 2;
    static constexpr int LAYER_INDEX_HU = 3;
    static constexpr int LAYER_INDEX_POPUP = 4;

    // The fold sound; the others the betting tables share.
    static constexpr int SOUND_BOBAI = 0;

    // Result frames of the hand badge (hand type + 1).
    static constexpr int RESULT_NUT = 2;
    static constexpr int RESULT_UPBO = 7;
    // Showdown modes.
    static constexpr int LATBAI_KHONG = 0;
    static constexpr int LATBAI_TAT_CA = 1;
};

}  // namespace lieng
