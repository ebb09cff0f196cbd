/*
 * Turns a jackpot win code into a display name by picking the game's table and then the entry for
 * the code.
 */
#include "host/jackpot/CardUtilities.h"

#include <array>

#include "host/jackpot/CompoHistoryJackpot.h"

namespace host {

namespace {

using Names = std::array<const char*, 7>;

// Position is meaning: entry n names win type n + 1, so reordering renames wins. Short tables are
// filled up to seven with "", since a left-out entry would be a null pointer, which std::string
// cannot be built from.
constexpr Names kPhom = {"Đồng Hoa 6 Lá", "Ù 4K", "Sảnh Rồng", "Ù tròn có Ù 4K",
                         "Bài Ù + Ù 4K",  "",     ""};
constexpr Names kTienLen = {"Sáu Đôi",  "3 Tứ Quý", "5 Đôi Thông", "Ván đầu Tứ Quý 3",
                            "Tứ Quý 2", "2 Tứ Quý", "Sảnh Rồng"};
constexpr Names kSam = {"5 Đôi", "2 Tứ Quý", "Sảnh Rồng", "3 Xám Cô", "Tứ quý 2", "", ""};
constexpr Names kBinh = {"2 Tứ Quý",   "2 Thùng phá sãnh", "3 Sám cô", "Sảnh Rồng",
                         "Sảnh 13 Lá", "3 Chi Sảnh",       ""};

const Names* namesOf(int32_t gameId) {
    switch (gameId) {
        case CardUtilities::GAME_PHOM:
            return &kPhom;
        case CardUtilities::GAME_TLMN:
            return &kTienLen;
        case CardUtilities::GAME_SAM:
            return &kSam;
        case CardUtilities::GAME_BINH:
            return &kBinh;
        default:
            return nullptr;
    }
}

}  // namespace

std::string CardUtilities::getWinTypeString(int32_t winType) {
    return getWinTypeString(CompoHistoryJackpot::gameId, winType);
}

// Codes count from 1: game 201 with type 2 reads index 1, "2 Tứ Quý". Game 41 with type 6 hits a
// filler, and GAME_XITO has no table, so both give "".
std::string CardUtilities::getWinTypeString(int32_t gameId, int32_t winType) {
    const Names* names = namesOf(gameId);
    if (!names || winType < 1 || winType > static_cast<int32_t>(names->size())) return "";
    return (*names)[static_cast<size_t>(winType - 1)];
}

}  // namespace host
