#pragma once

namespace games {

// The board atlas the games share (under the shared game id 0) and the pictures they take
// from it: the two table backgrounds and the top-up dialog's backdrop.
struct BoardAtlas {
    static constexpr const char* NAME = "atlasBoardShared";
    static constexpr const char* BOARD1 = "board1";
    static constexpr const char* BOARD2 = "board2";
    static constexpr const char* TOP_UP_BACKDROP = "bgDonTay";
};

}  // namespace games
