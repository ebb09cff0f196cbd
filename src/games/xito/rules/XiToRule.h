#pragma once

#include <optional>
#include <vector>

#include "games/shared/betting/Cards.h"

namespace xito {

// Xì tố's card vocabulary: the shared card ids, plus 520 to 524, a face-down card held at row
// position 0 to 4 ("52" followed by the position; 521 is the hole card, 524 the hidden fifth
// card), which only the card rows use and which never become sprites.
struct XiToRule {
    static constexpr int RO = betting::Cards::RO;
    static constexpr int CO = betting::Cards::CO;
    static constexpr int FACE_DOWN = 52;
    static constexpr int HOLE_CARD = 521;
    static constexpr int HIDDEN_FIFTH = 524;
    // The face-down card held at row position k.
    static constexpr int rowPlaceholder(int k) { return 520 + k; }

    // Hand-type codes of the end-of-match records.
    static constexpr int UP_BAI = 0;
    static constexpr int MAU_THAU = 1;
    static constexpr int DZACH = 2;
    static constexpr int THU = 3;
    static constexpr int SAM_CO = 4;
    static constexpr int _SANH = 5;
    static constexpr int THUNG = 6;
    static constexpr int CU_LU = 7;
    static constexpr int TU_QUY = 8;
    static constexpr int THUNG_PHA_SANH = 9;
    // A record's code past the hand types: its stack is not put on the seat, it has no cards.
    static constexpr int SANH = 11;

    // The shared card sprite for 0 to 53; none for any other id (the row placeholders too).
    static std::optional<int> getSSCardId(int id) { return betting::Cards::spriteId(id); }
    static int getCardValue(int id) { return betting::Cards::getCardValue(id); }
    static int getCardStyle(int id) { return betting::Cards::getCardStyle(id); }

    // The cards of a row that form its hand's combination (XiToCompoUtils).
    static std::vector<int> getCompoCardlist(const std::vector<int>& cards, int code);
};

}  // namespace xito
