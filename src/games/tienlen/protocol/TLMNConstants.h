#pragma once

namespace tlmn {

// Card-face sets and the numbers of the sound set (frame n + 1 holds sound n).
class TLMNConstants {
  public:
    // What the server's card lists may hold: ids 0 to 53 (52 and 53 face down), at most a hand
    // of 13 cards in a list, a list for each of at most four players.
    static constexpr int LAST_CARD_ID = 53;
    static constexpr int HAND_CARDS = 13;
    static constexpr int PLAYERS = 4;

    static constexpr int CARD_CLASSIC = 1;
    static constexpr int CARD_MODERN = 2;

    static constexpr int SOUND_PRESS_CARD = 3;
    static constexpr int CONGTIEN = 4;
    static constexpr int DEN = 12;
    static constexpr int THANG_3_BICH = 13;
    static constexpr int BO_QUA = 14;
    static constexpr int TOI = 21;
    static constexpr int TOI_LUOT = 22;
    static constexpr int DUNG_LAI = 23;
    static constexpr int DOWN_CARD_1 = 26;
    static constexpr int DOWN_CARD_2 = 27;
    static constexpr int CHIA_BAI_TOI_TRANG = 28;
    static constexpr int CHAT_NE = 29;
};

}  // namespace tlmn
