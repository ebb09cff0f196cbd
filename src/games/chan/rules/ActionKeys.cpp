/*
 * Maps announcement ids to frame ranges of the voice clip, and cards or cước to those ids. A table
 * indexed by id is built during compilation and does not change afterwards; line() reads it,
 * turning the stored bits into two flags. The three other lookups return only an id, which a
 * caller passes to line() to get frames. Input outside what a lookup handles gives an empty
 * optional, so a result has to be tested before use.
 */
#include "games/chan/rules/ActionKeys.h"

#include <array>

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/XuongCuocConstant.h"

namespace danhchan {

namespace {

constexpr int NONE = 0, I = 1, Q = 2, IQ = 3;

// The defaults matter: an id that table() never sets keeps entry NONE, and that is how line()
// recognises it as having no line. The zeros in first and last are then not frames to play.
struct Entry {
    int first = 0, last = 0, entry = NONE;
};

// By id 0..107; ids 82, 83, 84 and 99 have none.
constexpr std::array<Entry, 108> table() {
    using K = ActionKeys;
    // Starts with all 108 entries at NONE. The size must stay above the highest id set below, at
    // present 107 (XUONG_CUOC_DIA_U); a new id 108 needs a larger array.
    std::array<Entry, 108> t{};
    // Writes by id, so the order of the calls is free, but a second call for the same id silently
    // replaces the first. Arguments are id, first frame, last frame, entry; ids and frames are
    // both plain ints, so swapped arguments would still compile.
    auto set = [&t](int id, int first, int last, int entry) { t[id] = {first, last, entry}; };
    // Card names: Vạn, Văn, Sách (, Đỏ), Khác for each number; Khác for the immediate only.
    set(K::DANH_CHI_CHI, 2, 2, IQ);
    set(K::DANH_NHI_VAN, 3, 6, IQ), set(K::DANH_NHI_VAN_2, 7, 7, IQ);
    set(K::DANH_NHI_SACH, 8, 8, IQ), set(K::DANH_NHI_KHAC, 9, 9, I);
    set(K::DANH_TAM_VAN, 10, 11, IQ), set(K::DANH_TAM_VAN_2, 12, 13, IQ);
    set(K::DANH_TAM_SACH, 14, 15, IQ), set(K::DANH_TAM_KHAC, 16, 16, I);
    set(K::DANH_TU_VAN, 17, 19, IQ), set(K::DANH_TU_VAN_2, 20, 21, IQ);
    set(K::DANH_TU_SACH, 22, 22, IQ), set(K::DANH_TU_KHAC, 23, 23, I);
    set(K::BOC_NGU_VAN, 24, 27, IQ), set(K::DANH_NGU_VAN_2, 29, 30, IQ);
    set(K::DANH_NGU_SACH, 31, 33, IQ), set(K::DANH_NGU_KHAC, 34, 34, I);
    set(K::DANH_LUC_VAN, 35, 37, IQ), set(K::DANH_LUC_VAN_2, 38, 39, IQ);
    set(K::DANH_LUC_SACH, 40, 41, IQ), set(K::DANH_LUC_KHAC, 42, 42, I);
    set(K::DANH_THAT_VAN, 43, 43, IQ), set(K::DANH_THAT_VAN_2, 44, 45, IQ);
    set(K::DANH_THAT_SACH, 46, 46, IQ), set(K::DANH_THAT_KHAC, 47, 47, I);
    set(K::DANH_BAT_VAN, 48, 50, IQ), set(K::DANH_BAT_VAN_2, 51, 53, IQ);
    set(K::DANH_BAT_SACH, 54, 55, IQ), set(K::DANH_BAT_DO, 56, 56, IQ);
    set(K::DANH_BAT_KHAC, 57, 57, I);
    set(K::DANH_CUU_VAN, 58, 59, IQ), set(K::DANH_CUU_VAN_2, 60, 62, IQ);
    set(K::DANH_CUU_SACH, 63, 64, IQ), set(K::DANH_CUU_DO, 65, 65, IQ);
    set(K::DANH_CUU_KHAC, 66, 66, I);
    set(K::DANH_NGU_VAN, 28, 28, I);
    // Cước lines.
    set(K::XUONG_CUOC_XUONG, 70, 74, IQ), set(K::XUONG_CUOC_THONG, 75, 76, IQ);
    set(K::XUONG_CUOC_CHI, 77, 81, IQ);
    set(K::XUONG_CUOC_HAI_LEO, 82, 83, IQ), set(K::XUONG_CUOC_HAI_TOM, 84, 87, IQ);
    set(K::XUONG_CUOC_HAI_THIEN_KHAI, 88, 88, IQ), set(K::XUONG_CUOC_HAI_CHIU, 89, 89, IQ);
    set(K::XUONG_CUOC_HAI_BON, 90, 90, IQ), set(K::XUONG_CUOC_THIEN_U, 91, 91, IQ);
    set(K::XUONG_CUOC_BA_LEO, 92, 92, IQ), set(K::XUONG_CUOC_BA_TOM, 93, 95, IQ);
    set(K::XUONG_CUOC_BA_THIEN_KHAI, 96, 96, IQ), set(K::XUONG_CUOC_BA_CHIU, 97, 97, IQ);
    set(K::XUONG_CUOC_BA_BON, 98, 98, IQ), set(K::XUONG_CUOC_BON_LEO, 99, 99, IQ);
    set(K::XUONG_CUOC_BON_TOM, 100, 102, IQ), set(K::XUONG_CUOC_BON_THIEN_KHAI, 103, 103, IQ);
    set(K::XUONG_CUOC_BON_CHIU, 104, 104, IQ), set(K::XUONG_CUOC_BON_BON, 105, 105, IQ);
    set(K::XUONG_CUOC_DIA_CHIU_U, 106, 106, IQ), set(K::XUONG_CUOC_CHIU_U, 107, 107, IQ);
    set(K::XUONG_CUOC_U_BON, 108, 108, IQ), set(K::XUONG_CUOC_BACH_THU, 109, 109, IQ);
    set(K::XUONG_CUOC_BACH_THU_CHI, 110, 110, IQ), set(K::XUONG_CUOC_THAP_THANH, 111, 112, IQ);
    set(K::XUONG_CUOC_BACH_DINH, 113, 113, IQ), set(K::XUONG_CUOC_TAM_DO, 114, 114, IQ);
    set(K::XUONG_CUOC_KINH_TU_CHI, 115, 115, IQ);
    set(K::XUONG_CUOC_HOA_ROI_CUA_PHAT, 116, 116, IQ);
    set(K::XUONG_CUOC_NHA_LAU_XE_HOI_HRCP, 117, 117, IQ);
    set(K::XUONG_CUOC_CA_LOI_SAN_DINH, 118, 118, IQ);
    set(K::XUONG_CUOC_NGU_ONG_BAT_CA, 119, 119, IQ);
    set(K::XUONG_CUOC_LEO, 120, 121, IQ), set(K::XUONG_CUOC_TOM, 122, 124, IQ);
    set(K::XUONG_CUOC_CO_THIEN_KHAI, 125, 126, IQ), set(K::XUONG_CUOC_CO_CHIU, 127, 127, IQ);
    set(K::XUONG_CUOC_CO_BON, 128, 128, IQ), set(K::XUONG_CUOC_CHI_BACH_THU, 129, 130, IQ);
    set(K::XUONG_CUOC_PHA_THIEN, 131, 131, IQ), set(K::XUONG_CUOC_DIA_U, 169, 169, IQ);
    // Table talk and events.
    set(K::HO_U, 68, 68, Q), set(K::HOA_CA_LANG, 69, 69, I);
    set(K::NOI_VUI_TAM_VAN_GOI_THAT_SACH, 132, 132, I);
    set(K::NOI_VUI_AN_GI_DI_NAY, 133, 135, I);
    set(K::NOI_VUI_AN_CHO_SO, 136, 136, I);
    set(K::NOI_VUI_BO_TOM_OM_LEO, 137, 137, I);
    set(K::NOI_VUI_BO_LEO_OM_TOM, 138, 138, I);
    set(K::NOI_VUI_DANH_CHI_NGOI_MOI_CHI_DUNG, 139, 139, I);
    // Relies on the nine BOC_CAI ids being consecutive, 85 to 93, with their frames in the same
    // order: k = 0 gives id 85 and frame 143, k = 8 gives id 93 and frame 151.
    for (int k = 0; k < 9; ++k) set(K::BOC_CAI_CHI_CHI + k, 143 + k, 143 + k, I);
    set(K::CHIU, 152, 152, I), set(K::VAO_GA_CHIU, 153, 153, Q);
    set(K::VAO_GA_NHAI, 154, 154, Q), set(K::DUOI, 155, 157, I);
    set(K::U_KHONG_PHAI_CUA_CHI, 158, 158, Q), set(K::U_BACH_DINH_DEN, 160, 160, Q);
    set(K::TAY_DO, 161, 162, I), set(K::U_LAO, 163, 163, Q), set(K::DA_U, 164, 165, Q);
    set(K::DANH_8_9_VAN, 166, 166, I), set(K::AN_GA_NUOI, 167, 168, Q);
    return t;
}

// Being constexpr, this forces table() to run in the compiler, so an id past the end of the array
// is a compile error rather than a stray write at run time.
constexpr auto TABLE = table();

}  // namespace

// Range check first, then the NONE check, so negative ids, ids from 108 up and the gaps all give
// the same empty result. For example id 35 (HO_U) gives frames 68 to 68 with immediate false and
// queued true.
std::optional<ActionKeys::Line> ActionKeys::line(int id) {
    if (id < 0 || id >= static_cast<int>(TABLE.size())) return std::nullopt;
    const Entry& e = TABLE[static_cast<size_t>(id)];
    if (e.entry == NONE) return std::nullopt;
    return Line{e.first, e.last, (e.entry & I) != 0, (e.entry & Q) != 0};
}

// Splits the card into kind and number, then computes the id instead of searching for it. Only the
// Vạn, Văn and Sách lines can come out, plus Chi Chi; the Đỏ and Khác ids and id 106 are not
// produced here.
std::optional<int> ActionKeys::cardLine(int cardId) {
    if (!DanhChanRule::isCard(cardId)) return std::nullopt;
    const int kind = DanhChanRule::getLoaiCard(cardId), number = DanhChanRule::getSoCard(cardId);
    // Chi Chi has number 0 and a single line, so it leaves before the kind is looked at.
    if (number == 0) return DANH_CHI_CHI;
    // The Vạn line of each number; Văn and Sách follow it.
    static constexpr int BASE[10] = {0,           0,           DANH_NHI_VAN,  DANH_TAM_VAN,
                                     DANH_TU_VAN, BOC_NGU_VAN, DANH_LUC_VAN,  DANH_THAT_VAN,
                                     DANH_BAT_VAN, DANH_CUU_VAN};
    // Guards the index into BASE and the offset from it. The zeros at BASE[0] and BASE[1] are
    // fillers that are not read; without this check number 1 would be announced as an id counted
    // from 0, which is Chi Chi.
    if (number < 2 || number > 9 || kind < 1 || kind > 3) return std::nullopt;
    // Kind 1 is Vạn, 2 Văn, 3 Sách, so the three ids of a number must stay consecutive. Number 8
    // with kind 3 gives 25 + 3 - 1 = 27, DANH_BAT_SACH.
    return BASE[number] + kind - 1;
}

// Kind plays no part here: cards of the same number share one line.
std::optional<int> ActionKeys::caiLine(int cardId) {
    if (!DanhChanRule::isCard(cardId)) return std::nullopt;
    const int number = DanhChanRule::getSoCard(cardId);
    if (number == 0) return BOC_CAI_CHI_CHI;
    if (number < 2 || number > 9) return std::nullopt;
    // Number 2 is the first of the consecutive ids, hence the - 2: number 7 gives 86 + 7 - 2 = 91,
    // BOC_CAI_THAT.
    return BOC_CAI_NHI + number - 2;
}

// Counted cước are found by row and count in a small table; the others go through the switch,
// where count is ignored.
std::optional<int> ActionKeys::cuocLine(int cuocId, int count) {
    using X = XuongCuocConstant;
    using K = ATKeys;
    if (X::isCounted(cuocId)) {
        // Lèo, Tôm, Thiên Khai, Chíu, Bòn by count 1..4.
        static constexpr int COUNTED[5][4] = {
            {K::XUONG_CUOC_LEO, K::XUONG_CUOC_HAI_LEO, K::XUONG_CUOC_BA_LEO, K::XUONG_CUOC_BON_LEO},
            {K::XUONG_CUOC_TOM, K::XUONG_CUOC_HAI_TOM, K::XUONG_CUOC_BA_TOM, K::XUONG_CUOC_BON_TOM},
            {K::XUONG_CUOC_CO_THIEN_KHAI, K::XUONG_CUOC_HAI_THIEN_KHAI,
             K::XUONG_CUOC_BA_THIEN_KHAI, K::XUONG_CUOC_BON_THIEN_KHAI},
            {K::XUONG_CUOC_CO_CHIU, K::XUONG_CUOC_HAI_CHIU, K::XUONG_CUOC_BA_CHIU,
             K::XUONG_CUOC_BON_CHIU},
            {K::XUONG_CUOC_CO_BON, K::XUONG_CUOC_HAI_BON, K::XUONG_CUOC_BA_BON,
             K::XUONG_CUOC_BON_BON}};
        // Refuses a count with no column before it is used as an index; 0 and 5 both give no line.
        if (count < 1 || count > 4) return std::nullopt;
        // The row is the distance from LEO_ID, so the counted ids must run on from it in the order
        // of the rows. Tôm three times is row 1, column 2: id 47, frames 93 to 95.
        return COUNTED[cuocId - X::LEO_ID][count - 1];
    }
    switch (cuocId) {
        case X::XUONG_ID: return K::XUONG_CUOC_XUONG;
        case X::THONG_ID: return K::XUONG_CUOC_THONG;
        case X::CHI_ID: return K::XUONG_CUOC_CHI;
        case X::THIEN_U_ID: return K::XUONG_CUOC_THIEN_U;
        case X::DIA_U_ID: return K::XUONG_CUOC_DIA_U;
        case X::CHIU_U_ID: return K::XUONG_CUOC_CHIU_U;
        case X::U_BON_ID: return K::XUONG_CUOC_U_BON;
        case X::BACH_THU_ID: return K::XUONG_CUOC_BACH_THU;
        case X::BACH_THU_CHI_ID: return K::XUONG_CUOC_BACH_THU_CHI;
        case X::THAP_THANH_ID: return K::XUONG_CUOC_THAP_THANH;
        case X::BACH_DINH_ID: return K::XUONG_CUOC_BACH_DINH;
        case X::TAM_DO_ID: return K::XUONG_CUOC_TAM_DO;
        case X::KINH_TU_CHI_ID: return K::XUONG_CUOC_KINH_TU_CHI;
        case X::HOA_ROI_CUA_PHAT_ID: return K::XUONG_CUOC_HOA_ROI_CUA_PHAT;
        case X::NHA_LAU_XE_HOI_HRCP_ID: return K::XUONG_CUOC_NHA_LAU_XE_HOI_HRCP;
        case X::CA_LOI_SAN_DINH_ID: return K::XUONG_CUOC_CA_LOI_SAN_DINH;
        case X::NGU_ONG_BAT_CA_ID: return K::XUONG_CUOC_NGU_ONG_BAT_CA;
        case X::PHA_THIEN_ID: return K::XUONG_CUOC_PHA_THIEN;
        default: return std::nullopt;
    }
}

}  // namespace danhchan
