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
    // Highest player number tried when the board looks a user up by id.
    static constexpr int MaxPlayer = 9;

    static constexpr int PLAYER_TYPE_NONE = 0;
    static constexpr int PLAYER_TYPE_DEALER = 1;
    static constexpr int PLAYER_TYPE_SMALLBLIND = 2;
    static constexpr int PLAYER_TYPE_BIGBLIND = 3;

    // The fold sound; the others the betting tables share.
    static constexpr int SOUND_BOBAI = 0;

    // Result frames of the hand badge (hand type + 1).
    static constexpr int RESULT_NUT = 2;
    static constexpr int RESULT_UPBO = 7;
    // Showdown modes.
    static constexpr int LATBAI_KHONG = 0;
    static constexpr int LATBAI_TAT_CA = 1;
    static constexpr int LATBAI_USER_THANG = 2;
    // Chip sizes, design units.
    static constexpr int COINW_GROUPCOIN = 29;
    static constexpr int COINH_GROUPCOIN = 28;
    static constexpr int COINW_INFRONTOFUSER = 32;
    static constexpr int COINH_INFRONTOFUSER = 33;
};

}  // namespace lieng
