#pragma once

#include <optional>
#include <utility>

namespace danhchan {

// The announcement ids of the voice and the frames of the voice clip they play: one frame, or
// a range from which one is drawn each time. Each id is known to the immediate entry point, to
// the queue, or to both.
struct ActionKeys {
    ActionKeys() = delete;

    // Card names: Chi Chi, then for each number Vạn, Văn (_VAN_2), Sách, Đỏ (8 and 9) and
    // Khác (a card of that number, of another kind).
    static constexpr int DANH_CHI_CHI = 0;
    static constexpr int DANH_NHI_VAN = 1, DANH_NHI_VAN_2 = 2, DANH_NHI_SACH = 3, DANH_NHI_KHAC = 4;
    static constexpr int DANH_TAM_VAN = 5, DANH_TAM_VAN_2 = 6, DANH_TAM_SACH = 7, DANH_TAM_KHAC = 8;
    static constexpr int DANH_TU_VAN = 9, DANH_TU_VAN_2 = 10, DANH_TU_SACH = 11, DANH_TU_KHAC = 12;
    static constexpr int BOC_NGU_VAN = 13, DANH_NGU_VAN_2 = 14, DANH_NGU_SACH = 15,
                         DANH_NGU_KHAC = 16;
    static constexpr int DANH_LUC_VAN = 17, DANH_LUC_VAN_2 = 18, DANH_LUC_SACH = 19,
                         DANH_LUC_KHAC = 20;
    static constexpr int DANH_THAT_VAN = 21, DANH_THAT_VAN_2 = 22, DANH_THAT_SACH = 23,
                         DANH_THAT_KHAC = 24;
    static constexpr int DANH_BAT_VAN = 25, DANH_BAT_VAN_2 = 26, DANH_BAT_SACH = 27,
                         DANH_BAT_DO = 28, DANH_BAT_KHAC = 29;
    static constexpr int DANH_CUU_VAN = 30, DANH_CUU_VAN_2 = 31, DANH_CUU_SACH = 32,
                         DANH_CUU_DO = 33, DANH_CUU_KHAC = 34;
    // The second Ngũ Vạn line, of a discarded Ngũ Vạn.
    static constexpr int DANH_NGU_VAN = 106;

    // The cước lines; counted ones by count (CO_ or none for one, then HAI_, BA_, BON_).
    static constexpr int XUONG_CUOC_XUONG = 37, XUONG_CUOC_THONG = 38, XUONG_CUOC_CHI = 39;
    static constexpr int XUONG_CUOC_LEO = 69, XUONG_CUOC_HAI_LEO = 40, XUONG_CUOC_BA_LEO = 46,
                         XUONG_CUOC_BON_LEO = 51;
    static constexpr int XUONG_CUOC_TOM = 70, XUONG_CUOC_HAI_TOM = 41, XUONG_CUOC_BA_TOM = 47,
                         XUONG_CUOC_BON_TOM = 52;
    static constexpr int XUONG_CUOC_CO_THIEN_KHAI = 71, XUONG_CUOC_HAI_THIEN_KHAI = 42,
                         XUONG_CUOC_BA_THIEN_KHAI = 48, XUONG_CUOC_BON_THIEN_KHAI = 53;
    static constexpr int XUONG_CUOC_CO_CHIU = 72, XUONG_CUOC_HAI_CHIU = 43,
                         XUONG_CUOC_BA_CHIU = 49, XUONG_CUOC_BON_CHIU = 54;
    static constexpr int XUONG_CUOC_CO_BON = 73, XUONG_CUOC_HAI_BON = 44, XUONG_CUOC_BA_BON = 50,
                         XUONG_CUOC_BON_BON = 55;
    static constexpr int XUONG_CUOC_THIEN_U = 45, XUONG_CUOC_DIA_CHIU_U = 56,
                         XUONG_CUOC_CHIU_U = 57, XUONG_CUOC_U_BON = 58, XUONG_CUOC_BACH_THU = 59,
                         XUONG_CUOC_BACH_THU_CHI = 60, XUONG_CUOC_THAP_THANH = 61,
                         XUONG_CUOC_BACH_DINH = 62, XUONG_CUOC_TAM_DO = 63,
                         XUONG_CUOC_KINH_TU_CHI = 64, XUONG_CUOC_HOA_ROI_CUA_PHAT = 65,
                         XUONG_CUOC_NHA_LAU_XE_HOI_HRCP = 66, XUONG_CUOC_CA_LOI_SAN_DINH = 67,
                         XUONG_CUOC_NGU_ONG_BAT_CA = 68, XUONG_CUOC_CHI_BACH_THU = 74,
                         XUONG_CUOC_PHA_THIEN = 75, XUONG_CUOC_DIA_U = 107;

    // Table talk and events.
    static constexpr int HO_U = 35;
    static constexpr int HOA_CA_LANG = 36;
    static constexpr int NOI_VUI_TAM_VAN_GOI_THAT_SACH = 76;
    static constexpr int NOI_VUI_AN_GI_DI_NAY = 77;
    static constexpr int NOI_VUI_AN_CHO_SO = 78;
    static constexpr int NOI_VUI_BO_TOM_OM_LEO = 79;
    static constexpr int NOI_VUI_BO_LEO_OM_TOM = 80;
    static constexpr int NOI_VUI_DANH_CHI_NGOI_MOI_CHI_DUNG = 81;
    static constexpr int BOC_CAI_CHI_CHI = 85, BOC_CAI_NHI = 86, BOC_CAI_TAM = 87,
                         BOC_CAI_TU = 88, BOC_CAI_NGU = 89, BOC_CAI_LUC = 90, BOC_CAI_THAT = 91,
                         BOC_CAI_BAT = 92, BOC_CAI_CUU = 93;
    static constexpr int CHIU = 94;
    static constexpr int VAO_GA_CHIU = 95;
    static constexpr int VAO_GA_NHAI = 96;
    static constexpr int DUOI = 97;
    static constexpr int U_KHONG_PHAI_CUA_CHI = 98;
    static constexpr int U_BACH_DINH_DEN = 100;
    static constexpr int TAY_DO = 101;
    static constexpr int U_LAO = 102;
    static constexpr int DA_U = 103;
    static constexpr int DANH_8_9_VAN = 104;
    static constexpr int AN_GA_NUOI = 105;

    struct Line {
        int first, last;  // frames, both included
        bool immediate, queued;
    };
    // The line of an id; none for an id without one.
    static std::optional<Line> line(int id);
    // The name line of a card id 0..99: Chi Chi, else the Vạn id of its number plus its kind.
    static std::optional<int> cardLine(int cardId);
    // The cái card of the deal: Chi Chi, or 84 plus its number.
    static std::optional<int> caiLine(int cardId);
    // The line the declaration board plays for a ticked cước (client id 1..25 and its count),
    // an id of its own table ATKeys; none for cước gà, Địa Chíu Ù, a fifth Thiên Khai and
    // anything off the board.
    static std::optional<int> cuocLine(int cuocId, int count = 1);
};

// The older id table the declaration board takes its ids from: the same names and values, its
// cước lines among them, but that it calls id 13 DANH_NGU_VAN and has no id 106, and four ids
// of its own that neither entry point of the voice knows.
struct ATKeys : ActionKeys {
    static constexpr int DANH_NGU_VAN = BOC_NGU_VAN;
    static constexpr int BOC_CAI_CAI_TIEN = 82, BOC_CAI_CAI_LUI = 83, BOC_CAI_CAI_DOI = 84;
    static constexpr int U_BACH_DINH_CO_TOM = 99;
};

}  // namespace danhchan
