#pragma once

namespace lieng {

// The Liêng atlas and the names of its pictures; the board pictures and the top-up backdrop
// are the shared board atlas's.
struct ResourceName {
    static constexpr const char* ATLAS_LIENG = "atlasLieng";
    static constexpr const char* ATLAS_BOARD_SHARED = "atlasBoardShared";
    static constexpr const char* BACK_GROUND_1 = "board1";
    static constexpr const char* BACK_GROUND_2 = "board2";
    static constexpr const char* BACK_GROUND_DON_TAY = "bgDonTay";
    static constexpr const char* SOUND = "Sound";
    static constexpr const char* THANG = "Thang";
    static constexpr const char* UPBAI = "UpBai";
    static constexpr const char* BTN_CUOC = "btn_cuoc";
    static constexpr const char* BTN_CUOC_OVER = "btn_cuoc_over";
    static constexpr const char* BTN_KHONGTO = "btn_khongto";
    static constexpr const char* BTN_LATTAY = "btn_lattay";
    static constexpr const char* BTN_LATTAY_OVER = "btn_lattay_over";
    static constexpr const char* BTN_UPBO = "btn_upbo";
};

}  // namespace lieng
