#pragma once

namespace samloc {

struct SamLocConstants {
    static constexpr int MaxPlayer = 4;  // the highest player number the board searches

    // Card face sets: both are the same set.
    static constexpr int CARD_CLASSIC = 1;
    static constexpr int CARD_MODERN = 1;

    // Table cards, in design units: the step between the cards of a play, and their size.
    static constexpr int MSpace = 53;
    static constexpr int CardW = 131;
    static constexpr int CardH = 174;
    static constexpr int OSpace = 5;  // card rows are made with it plus 5

    // Instant-win kinds (field 3 of an end-of-match record).
    static constexpr int SAM_NGHEO_SAM_GIAU = 1;
    static constexpr int NAM_DOI = 2;
    static constexpr int BA_XAM_CO = 3;
    static constexpr int ALL_CARD_SAME_COLOR = 4;
    static constexpr int TU_QUY_2 = 5;
    static constexpr int SANH_RONG = 6;
    static constexpr int AN_TRANG = 7;

    // Đền kinds (field 9 of an end-of-match record): who pays for the others, and why.
    static constexpr int KHONG_DEN = 0;
    static constexpr int DEN_BAO = -1;
    static constexpr int DEN_SAM = -2;
    static constexpr int DEN_TRANG = -3;

    // Seat marks.
    static constexpr int SAM = 1;
    static constexpr int BAO = 2;
    static constexpr int CONG = 3;

    // The sâm result effect.
    static constexpr int SAM_THANH_CONG = 1;
    static constexpr int SAM_THAT_BAI = 2;

    // Sounds: the picture of the game's sound clip that plays each.
    static constexpr int NO_SOUND = 1;  // set before every other sound so that it restarts
    static constexpr int SOUND_TOI_LUOT = 2;
    static constexpr int SOUND_BO_QUA = 3;
    static constexpr int SOUND_DOWN_CARD1 = 4;
    static constexpr int SOUND_DOWN_CARD2 = 5;
    static constexpr int SOUND_DOWN_CARD3 = 6;
    static constexpr int SOUND_CHAT_DUNG_LAI = 7;
    static constexpr int SOUND_TOI = 8;
    static constexpr int SOUND_HET_GIO = 9;
    static constexpr int SOUND_THANG_TRANG = 10;
    static constexpr int SOUND_THANG_SAM = 11;
    static constexpr int SOUND_THUA_SAM = 12;
};

}  // namespace samloc
