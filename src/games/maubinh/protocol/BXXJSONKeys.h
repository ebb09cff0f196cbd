#pragma once

namespace binh {

// Keys of the move messages beside the ones several games share (games::GameJSONKeys).
struct BXXJSONKeys {
    static constexpr const char* READY_LIST = "rul";
    static constexpr const char* RESULT_DATA = "rs";
    static constexpr const char* MATCH_DATA = "md";
    // Shares "st" with START_TIME; the two never meet in one message.
    static constexpr const char* PLAYER_STATUS = "st";
    static constexpr const char* MAUBINH_TYPE = "mbt";
};

}  // namespace binh
