#pragma once

#include <array>
#include <vector>

namespace binh {

class Chi;

// A list of card ids 0..51: id = (value - 2) * 4 + (suit - 1) for 2..K, 48 + (suit - 1) for
// an ace, so the numeric order is the strength order of single cards.
using Cards = std::vector<int>;

// The stateless rules: card table, hand types, orderings and the comparison of two chi.
// Operations marked "sorts" reorder the list given into descending ids; "removes" deletes
// entries from it. Every client orders and labels hands with them, so they stay as they are.
class XapXamRule {
  public:
    // Suits.
    static constexpr int _BICH = 1;
    static constexpr int _CHUON = 2;
    static constexpr int _RO = 3;
    static constexpr int _CO = 4;

    // Hand types, higher is stronger.
    static constexpr int _THUNGPHASANH = 9;
    static constexpr int _TUQUY = 8;
    static constexpr int _CU = 7;
    static constexpr int _THUNG = 6;
    static constexpr int _SANH = 5;
    static constexpr int _XAM = 4;
    static constexpr int _THU = 3;
    static constexpr int _ZACH = 2;
    static constexpr int _RAC = 1;

    // Automatic-win kinds.
    static constexpr int _WINTUQUI = 1;
    static constexpr int _WINTHUNGPHASANH = 2;
    static constexpr int _3CHISANH = 10;
    static constexpr int _3CHITHUNG = 11;
    static constexpr int _6DOI = 12;
    static constexpr int _SANH13 = 13;
    static constexpr int _SANHRONG = 14;
    static constexpr int _12DO1DEN = 15;
    static constexpr int _12DEN1DO = 16;
    static constexpr int _13DO = 17;
    static constexpr int _13DEN = 18;

    // Frames of the table's sound clip.
    static constexpr int BINH_LUNG_SOUND = 2;
    static constexpr int MAU_BINH_SOUND = 3;
    static constexpr int SAP_HAM_SOUND = 4;
    static constexpr int THANG_SAP_HAM_SOUND = 5;
    static constexpr int HET_GIO = 6;
    static constexpr int SO_CHI = 7;
    static constexpr int THANG = 8;
    static constexpr int THUA = 9;
    static constexpr int DOI_BAI = 10;

    // [value, suit] by id; the ace's value is 1.
    static const std::array<std::array<int, 2>, 52> CARDS;

    // Value 1..13 (ace 1) and suit 1..4; 0 for an id that is no card, so that a bad id from a
    // peer never reads outside the table.
    static int GetCard(int id);
    static int GetStyle(int id);
    // Rank for comparisons: the ace counts 14.
    static int GetRank(int id);
    // The host's card-sprite id of a card id 0..53: 52 (the back) for 52, 53 and anything else.
    static int getSSCardId(int id);

    static bool IsBA(const Cards& list);
    static bool IsDOI(const Cards& list);
    static bool IsTUQUI(const Cards& list);
    static bool HasTUQUI(Cards& list);  // sorts
    static bool IsSANH(Cards& list);    // sorts
    static bool IsSANH12345(Cards& list);
    static bool IsSANH10JQKA(Cards& list);
    static bool IsTHUNG(const Cards& list);
    static bool IsTHUNGPHASANH(Cards& list);  // sorts when it is a flush
    static bool IsCU(const Cards& list);      // needs a descending list
    static bool IsXAM(const Cards& list);
    static bool IsTHU(const Cards& list);
    static bool IsZACH(const Cards& list);
    static int GetAmountBA(Cards& list);   // removes each triple counted
    static int GetAmountDOI(Cards& list);  // removes each pair counted
    static Cards GetBA(const Cards& list);
    static Cards GetDOI(const Cards& list);
    static int GetType(Cards& list);  // sorts
    static bool IsDAY(const Cards& list);
    static bool HasSANHFrom2ToA(const Cards& list);

    // Orderings.
    static void XepGiam(Cards& list);
    static void XepTang(Cards& list);
    static void SwapA(Cards& list);
    static Cards TachBai(const Cards& list, int suit);
    static Cards SortStyle(const Cards& list, bool modern = true);

    // Chi comparison: 1 when a is stronger, -1 when b is, 0 when equal.
    static int CompareEqualCHI(Chi& a, Chi& b);
    // 1 when the middle is stronger, -1 when the front is, 0 when equal; the front's list must
    // be in descending order.
    static int CompareNotEqualCHI(const Chi& front, Chi& middle);
    static int Compare2THUNGPHASANH(const Chi& a, const Chi& b);
    static int Compare2TUQUY(const Chi& a, const Chi& b);
    static int Compare2CU(const Chi& a, const Chi& b);
    static int Compare2THUNG(const Chi& a, const Chi& b);
    static int Compare2SANH(const Chi& a, const Chi& b);
    static int Compare2XAM(const Chi& a, const Chi& b);
    static int Compare2THU(const Chi& a, const Chi& b);
    static int Compare2ZACH(const Chi& a, const Chi& b);
    static int Compare2RAC(const Chi& a, const Chi& b);
    static int CompareEqualRAC(const Cards& a, const Cards& b);
    static Cards GetCardDifferent(const Cards& a, const Cards& b);

  private:
    static int compareStraights(Chi& a, Chi& b);
};

}  // namespace binh
