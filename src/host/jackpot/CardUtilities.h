#pragma once

#include <cstdint>
#include <string>

namespace host {

// Names of the jackpot's winning combinations, by the game whose winners the popup lists.
struct CardUtilities {
    static constexpr int32_t GAME_TLMN = 40;
    static constexpr int32_t GAME_PHOM = 41;
    static constexpr int32_t GAME_XITO = 42;
    static constexpr int32_t GAME_SAM = 201;
    static constexpr int32_t GAME_BINH = 34;

    // For the popup's game (CompoHistoryJackpot::gameId); "" for a code or a game without one.
    static std::string getWinTypeString(int32_t winType);
    static std::string getWinTypeString(int32_t gameId, int32_t winType);
};

}  // namespace host
