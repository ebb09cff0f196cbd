#include "games/chan/rules/ActionKeys.h"

#include <array>

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/XuongCuocConstant.h"

namespace danhchan {

namespace {

constexpr int NONE = 0, I = 1, Q = 2, IQ = 3;

struct Entry {
    int first = 0, last = 0, entry = NONE;
};

// By id 0..107; ids 82, 83, 84 and 99 have none.
constexpr std::array<Entry, 108> table() {
    std::array<Entry, 108> t{};
    auto set = [&t](int id, int first, int last, int entry) { t[id] = {first, last, entry}; };
    // Card names: Vạn, Văn, Sách (, Đỏ), Khác for each number; Khác for the immediate only.
    set(0, 2, 2, IQ);
    set(1, 3, 6, IQ), set(2, 7, 7, IQ), set(3, 8, 8, IQ), set(4, 9, 9, I);
    set(5, 10, 11, IQ), set(6, 12, 13, IQ), set(7, 14, 15, IQ), set(8, 16, 16, I);
    set(9, 17, 19, IQ), set(10, 20, 21, IQ), set(11, 22, 22, IQ), set(12, 23, 23, I);
    set(13, 24, 27, IQ), set(14, 29, 30, IQ), set(15, 31, 33, IQ), set(16, 34, 34, I);
    set(17, 35, 37, IQ), set(18, 38, 39, IQ), set(19, 40, 41, IQ), set(20, 42, 42, I);
    set(21, 43, 43, IQ), set(22, 44, 45, IQ), set(23, 46, 46, IQ), set(24, 47, 47, I);
    set(25, 48, 50, IQ), set(26, 51, 53, IQ), set(27, 54, 55, IQ), set(28, 56, 56, IQ);
    set(29, 57, 57, I);
    set(30, 58, 59, IQ), set(31, 60, 62, IQ), set(32, 63, 64, IQ), set(33, 65, 65, IQ);
    set(34, 66, 66, I);
    set(106, 28, 28, I);
    // Cước lines.
    set(37, 70, 74, IQ), set(38, 75, 76, IQ), set(39, 77, 81, IQ);
    set(40, 82, 83, IQ), set(41, 84, 87, IQ), set(42, 88, 88, IQ), set(43, 89, 89, IQ);
    set(44, 90, 90, IQ), set(45, 91, 91, IQ), set(46, 92, 92, IQ), set(47, 93, 95, IQ);
    set(48, 96, 96, IQ), set(49, 97, 97, IQ), set(50, 98, 98, IQ), set(51, 99, 99, IQ);
    set(52, 100, 102, IQ), set(53, 103, 103, IQ), set(54, 104, 104, IQ);
    set(55, 105, 105, IQ), set(56, 106, 106, IQ), set(57, 107, 107, IQ);
    set(58, 108, 108, IQ), set(59, 109, 109, IQ), set(60, 110, 110, IQ);
    set(61, 111, 112, IQ), set(62, 113, 113, IQ), set(63, 114, 114, IQ);
    set(64, 115, 115, IQ), set(65, 116, 116, IQ), set(66, 117, 117, IQ);
    set(67, 118, 118, IQ), set(68, 119, 119, IQ), set(69, 120, 121, IQ);
    set(70, 122, 124, IQ), set(71, 125, 126, IQ), set(72, 127, 127, IQ);
    set(73, 128, 128, IQ), set(74, 129, 130, IQ), set(75, 131, 131, IQ);
    set(107, 169, 169, IQ);
    // Table talk and events.
    set(35, 68, 68, Q), set(36, 69, 69, I);
    set(76, 132, 132, I), set(77, 133, 135, I), set(78, 136, 136, I), set(79, 137, 137, I);
    set(80, 138, 138, I), set(81, 139, 139, I);
    for (int k = 0; k < 9; ++k) set(85 + k, 143 + k, 143 + k, I);
    set(94, 152, 152, I), set(95, 153, 153, Q), set(96, 154, 154, Q), set(97, 155, 157, I);
    set(98, 158, 158, Q), set(100, 160, 160, Q), set(101, 161, 162, I), set(102, 163, 163, Q);
    set(103, 164, 165, Q), set(104, 166, 166, I), set(105, 167, 168, Q);
    return t;
}

constexpr auto TABLE = table();

}  // namespace

std::optional<ActionKeys::Line> ActionKeys::line(int id) {
    if (id < 0 || id >= static_cast<int>(TABLE.size())) return std::nullopt;
    const Entry& e = TABLE[static_cast<size_t>(id)];
    if (e.entry == NONE) return std::nullopt;
    return Line{e.first, e.last, (e.entry & I) != 0, (e.entry & Q) != 0};
}

std::optional<int> ActionKeys::cardLine(int cardId) {
    if (!DanhChanRule::isCard(cardId)) return std::nullopt;
    const int kind = DanhChanRule::getLoaiCard(cardId), number = DanhChanRule::getSoCard(cardId);
    if (number == 0) return DANH_CHI_CHI;
    static constexpr int BASE[10] = {0, 0, 1, 5, 9, 13, 17, 21, 25, 30};
    if (number < 2 || number > 9 || kind < 1 || kind > 3) return std::nullopt;
    return BASE[number] + kind - 1;
}

std::optional<int> ActionKeys::caiLine(int cardId) {
    if (!DanhChanRule::isCard(cardId)) return std::nullopt;
    const int number = DanhChanRule::getSoCard(cardId);
    if (number == 0) return BOC_CAI_CHI_CHI;
    if (number < 2 || number > 9) return std::nullopt;
    return 84 + number;
}

std::optional<int> ActionKeys::cuocLine(int cuocId, int count) {
    using X = XuongCuocConstant;
    if (X::isCounted(cuocId)) {
        // Lèo, Tôm, Thiên Khai, Chíu, Bòn by count 1..4.
        static constexpr int COUNTED[5][4] = {
            {69, 40, 46, 51}, {70, 41, 47, 52}, {71, 42, 48, 53}, {72, 43, 49, 54}, {73, 44, 50, 55}};
        if (count < 1 || count > 4) return std::nullopt;
        return COUNTED[cuocId - X::LEO_ID][count - 1];
    }
    switch (cuocId) {
        case X::XUONG_ID: return 37;
        case X::THONG_ID: return 38;
        case X::CHI_ID: return 39;
        case X::THIEN_U_ID: return 45;
        case X::DIA_U_ID: return 107;
        case X::CHIU_U_ID: return 57;
        case X::U_BON_ID: return 58;
        case X::BACH_THU_ID: return 59;
        case X::BACH_THU_CHI_ID: return 60;
        case X::THAP_THANH_ID: return 61;
        case X::BACH_DINH_ID: return 62;
        case X::TAM_DO_ID: return 63;
        case X::KINH_TU_CHI_ID: return 64;
        case X::HOA_ROI_CUA_PHAT_ID: return 65;
        case X::NHA_LAU_XE_HOI_HRCP_ID: return 66;
        case X::CA_LOI_SAN_DINH_ID: return 67;
        case X::NGU_ONG_BAT_CA_ID: return 68;
        case X::PHA_THIEN_ID: return 75;
        default: return std::nullopt;
    }
}

}  // namespace danhchan
