/*
 * Holds the names under which the game's pictures are looked up, with ATLAS_U9La naming the atlas
 * itself. U9LaMovies::texture passes a name and the atlas together to the screen and gets null for
 * a name the atlas lacks, so a string changed here alone still compiles but loses its picture.
 */
#pragma once

namespace u {

// Texture names of the game's atlas.
struct ResourceName {
    static constexpr const char* ATLAS_U9La = "atlasU9La";
    static constexpr const char* AN = "an";
    static constexpr const char* AN_OVER = "an_over";
    static constexpr const char* DANH = "danh";
    static constexpr const char* DANH_OVER = "danh_over";
    static constexpr const char* HAPHOM = "haphom";
    static constexpr const char* HAPHOM_OVER = "haphom_over";
    static constexpr const char* GUI = "gui";
    static constexpr const char* GUI_OVER = "gui_over";
    static constexpr const char* DOIPHOM = "doiphom";
    static constexpr const char* DOIPHOM_OVER = "doiphom_over";
    static constexpr const char* XEPBAI = "xepbai";
    static constexpr const char* XEPBAI_OVER = "xepbai_over";
    static constexpr const char* BTN_U = "btn_u";
    static constexpr const char* BTN_U_OVER = "btn_u_over";
    // WinnerBadge picks one of these four by finishing place, 1 to 4.
    static constexpr const char* WIN1 = "Win1";
    static constexpr const char* WIN2 = "Win2";
    static constexpr const char* WIN3 = "Win3";
    static constexpr const char* WIN4 = "Win4";
    static constexpr const char* U = "U";
    static constexpr const char* UTRON = "Utron";
    static constexpr const char* UKHAN = "Ukhan";
    static constexpr const char* DEN = "Den";
    static constexpr const char* MOM = "mom";
    // The four names from here fill frames 5 to 8 of HieuUngDongHoa_mc, in this order.
    static constexpr const char* DONGHOA = "donghoa";
    static constexpr const char* DONGHOATRANG = "donghoatrang";
    static constexpr const char* DONG_HOA_NHO = "donghoanho";
    static constexpr const char* DONG_HOA_TRANG_NHO = "donghoatrangnho";
    static constexpr const char* THONG_EFFECT = "ThongEffect";
    static constexpr const char* U_THONG_EFFECT = "UThongEffect";
    // Frames 0 and 1 of GaPhom.
    static constexpr const char* GA1 = "ga1";
    static constexpr const char* GA2 = "ga2";
    static constexpr const char* SOUND = "Sound";  // not used
};

}  // namespace u
