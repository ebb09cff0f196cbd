/*
 * Holds the atlas and picture names as plain text constants, so that code asking for a picture
 * need not spell its name itself.
 */
#pragma once

namespace xito {

// The Xì tố atlas and the names of its pictures; the top-up backdrop is the shared board
// atlas's.
struct ResourceName {
    static constexpr const char* ATLAS_XITO = "atlasXiTo";
    static constexpr const char* ATLAS_BOARD_SHARED = "atlasBoardShared";
    // The values are lookup keys: one that differs from the name in the atlas, even in a capital,
    // finds no picture.
    static constexpr const char* BACK_GROUND_1 = "xito1";
    static constexpr const char* BACK_GROUND_2 = "xito2";
    // UserSeat_mc requests this one for its win_mc clip.
    static constexpr const char* HUTHANG = "huThang";
    // Each button has a second picture whose name adds "_over".
    static constexpr const char* BTN_CUOC = "btn_cuoc";
    static constexpr const char* BTN_CUOC_OVER = "btn_cuoc_over";
    static constexpr const char* BACK_GROUND_DON_TAY = "bgDonTay";
    static constexpr const char* SOUND = "Sound";
    static constexpr const char* UPBAI = "UpBai";
    static constexpr const char* BTN_KHONGTO = "btn_khongto";
    static constexpr const char* BTN_KHONGTO_OVER = "btn_khongto_over";
    static constexpr const char* BTN_LATTAY = "btn_lattay";
    static constexpr const char* BTN_LATTAY_OVER = "btn_lattay_over";
    static constexpr const char* BTN_UPBO = "btn_upbo";
    static constexpr const char* BTN_UPBO_OVER = "btn_upbo_over";
};

}  // namespace xito
