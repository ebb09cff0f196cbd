/*
 * Holds atlas and picture names as compile-time constants. The strings are lookup keys, so a
 * misspelt one still compiles and fails only when the picture is asked for. BANNERS counts from 0
 * while effect codes count from 1: code 1 is BANNERS[0] and code 13 is BANNERS[12], so a code must
 * be checked for 1 to 13 before indexing.
 */
#pragma once

namespace tlmn {

// The game atlas and the names of its pictures.
class ResourceName {
  public:
    static constexpr const char* ATLAS = "atlasTLMN";
    static constexpr const char* BOARD_ATLAS = "atlasBoardShared";

    static constexpr const char* WIN1 = "Win1";
    static constexpr const char* WIN2 = "Win2";
    static constexpr const char* WIN3 = "Win3";
    static constexpr const char* WIN4 = "Win4";
    // The banners of effect codes 1 to 13, in code order.
    static constexpr const char* BANNERS[13] = {
        "3doithongco3bich_lon", "4doithongco3bich_lon", "sanhrong_lon",       "tuquy2_lon",
        "tuquy3_lon",           "5doithong_lon",        "6doi_lon",           "thangtrang3bich_lon",
        "thuatrang_lon",        "thangtrang_lon",       "thangtrang13la_lon", "den_lon",
        "thang3bich_lon"};

    // The second name of each pair is the first with "_over" added.
    static constexpr const char* BTN_DANH = "btn_danh";
    static constexpr const char* BTN_DANH_OVER = "btn_danh_over";
    static constexpr const char* BTN_BOQUA = "btn_boqua";
    static constexpr const char* BTN_BOQUA_OVER = "btn_boqua_over";
    static constexpr const char* BTN_LAYLUOT = "btn_layluot";
    static constexpr const char* BTN_LAYLUOT_OVER = "btn_layluot_over";
    static constexpr const char* BO_CHON_BTN = "BoChonBtn";
};

}  // namespace tlmn
