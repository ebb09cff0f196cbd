#pragma once

#include <string>

namespace danhchan {

// The 25 cước a winner can declare: client ids, display names and how many of each the
// declaration board offers.
class XuongCuocConstant {
  public:
    XuongCuocConstant() = delete;

    static constexpr const char* ID = "id";
    static constexpr const char* CUOC_COUNT = "cc";

    static constexpr int XUONG_ID = 1, THONG_ID = 2, CHI_ID = 3, THIEN_U_ID = 4, DIA_U_ID = 5,
                         CHIU_U_ID = 6, U_BON_ID = 7, BACH_THU_ID = 8, BACH_THU_CHI_ID = 9,
                         THAP_THANH_ID = 10, BACH_DINH_ID = 11, TAM_DO_ID = 12, KINH_TU_CHI_ID = 13,
                         LEO_ID = 14, TOM_ID = 15, THIEN_KHAI_ID = 16, CHIU_ID = 17, BON_ID = 18,
                         HOA_ROI_CUA_PHAT_ID = 19, NHA_LAU_XE_HOI_HRCP_ID = 20,
                         CA_LOI_SAN_DINH_ID = 21, CUOC_GA_ID = 22, CHIU_DIA_U_ID = 23,
                         NGU_ONG_BAT_CA_ID = 24, PHA_THIEN_ID = 25;

    static constexpr const char* XUONG = "Xuông";
    static constexpr const char* THONG = "Thông";
    static constexpr const char* CHI = "Chì";
    static constexpr const char* THIEN_U = "Thiên Ù";
    static constexpr const char* DIA_U = "Địa Ù";
    static constexpr const char* CHIU_U = "Chíu Ù";
    static constexpr const char* U_BON = "Ù Bòn";
    static constexpr const char* BACH_THU = "Bạch Thủ";
    static constexpr const char* BACH_THU_CHI = "Bạch Thủ Chi";
    static constexpr const char* THAP_THANH = "Thập Thành";
    static constexpr const char* BACH_DINH = "Bạch Định";
    static constexpr const char* TAM_DO = "Tám Đỏ";
    static constexpr const char* KINH_TU_CHI = "Kính Tứ Chi";
    static constexpr const char* LEO = "Lèo";
    static constexpr const char* TOM = "Tôm";
    static constexpr const char* THIEN_KHAI = "Thiên Khai";
    static constexpr const char* CHIU = "Chíu";
    static constexpr const char* BON = "Bòn";
    static constexpr const char* HOA_ROI_CUA_PHAT = "Hoa Rơi Cửa Phật";
    static constexpr const char* NHA_LAU_XE_HOI_HOA_ROI_CUA_PHAT =
        "Nhà Lầu Xe Hơi Hoa Rơi Cửa Phật";
    static constexpr const char* CA_LOI_SAN_DINH = "Cá Lội Sân Đình";
    static constexpr const char* CHIU_DIA_U = "Địa Chíu Ù";
    static constexpr const char* NGU_ONG_BAT_CA = "Ngư Ông Bắt Cá";
    static constexpr const char* PHA_THIEN = "Phá Thiên";

    // The display name of ids 1..25 ("" for cước gà and any other id).
    static std::string displayName(int id);
    // The plain name the board shows: the display name, but "" for 22 and 23.
    static std::string getCuocNameByCuocId(int id);
    // Lèo, Tôm, Thiên Khai, Chíu and Bòn are declared with a count.
    static bool isCounted(int id) { return id >= LEO_ID && id <= BON_ID; }
    // The highest count the board offers; 0 for what is not on the board.
    static int maxCount(int id);
};

}  // namespace danhchan
