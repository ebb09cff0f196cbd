#pragma once

#include <array>
#include <vector>

#include "games/phom/rules/Phom.h"

namespace u {

// The rule book: card ids, melds (sets, fours, runs), their finders, the best split of a hand
// and the change test of an eaten meld. Operations that take a non-const list or record sort
// it in place, descending, as every client does: callers that need their order pass copies.
// Ids outside 0..51 have no rank or suit and belong to no meld.
class U9LaRule {
  public:
    U9LaRule() = delete;

    // Suits.
    static constexpr int _BICH = 1;   // spades
    static constexpr int _CHUON = 2;  // clubs
    static constexpr int _RO = 3;     // diamonds
    static constexpr int _CO = 4;     // hearts

    // Meld kinds (getType); 0 is neither.
    static constexpr int _BA = 1;
    static constexpr int _DAY = 2;

    // [rank, suit] by card id; rank 1 = A .. 13 = K.
    static const std::array<std::array<int, 2>, 52> CARDS;

    // Rank and suit from the table; 0 for an id outside it.
    static int GetCard(int id);
    static int getStyle(int id);
    // The host's card pool id: a card 0..51 or the back 52; -1 (no card) and every id that is
    // no card give the back.
    static int getSSCardId(int id);

    // The first three cards are of one rank.
    static bool IsBA(const Cards& cards);
    // Exactly four cards, all of one rank.
    static bool IsTUQUI(const Cards& cards);
    // Three or more cards, each id 4 below the one before: a run only in descending order.
    static bool IsDAY(const Cards& cards);
    // Sorts the list, then IsBA or IsDAY: a longer list passes on its three highest cards.
    static bool IsPhom(Cards& cards);
    // _DAY, else _BA, else 0, of cards in descending order.
    static int getType(const Cards& cards);

    // Finders: new records (id, eaten card and player -1), in the order found.
    // Every window of three (four) neighbours of one rank, after sorting the list.
    static std::vector<Phom> GetBas(Cards& cards);
    static std::vector<Phom> GetTuQuys(Cards& cards);
    // Every maximal stretch of three or more neighbours each 4 below the one before, in the
    // given order; a repeated id ends a stretch.
    static std::vector<Phom> GetDAYs(const Cards& cards);
    // Every window of three such neighbours: a run of four gives two.
    static std::vector<Phom> GetDAYs2(const Cards& cards);

    // The cards of the suit, descending.
    static Cards TachBai(const Cards& cards, int suit);
    // Grouped hearts, diamonds, clubs, spades, each descending; ids that are no card last, in
    // their order.
    static Cards sortStyle(const Cards& cards);
    // Sorts the list and returns it with each id once.
    static Cards DeleteCardSimilar(Cards& cards);
    static int CalculatePointListCard(const Cards& cards);
    static bool hasCardEqualIn2Phom(const Phom& a, const Phom& b);
    // Sorts both records' cards; their three highest cards are the same.
    static bool is2PhomSimilar(Phom& a, Phom& b);
    static bool IsEqualPhom(const Cards& a, const Cards& b);

    // The better of two splits of the cards into melds (runs first, or equal ranks first):
    // more melds, then more points, runs first on a tie. Not a search; the argument is kept.
    static std::vector<Phom> GetListPhom(const Cards& cards);
    // Whether the eaten meld can be formed again with other cards of the hand; may sort the
    // meld's cards. anLao: the room's rule "7".
    static bool CanChangePhom(Phom& phom, Cards hand, bool anLao = false);
    // Whether some eaten meld of a player who has not laid down is changeable; the hand is
    // left as it is, the melds may be left sorted.
    static bool checkCanChangePhom(const Cards& listCardPlay, std::vector<Phom>& listPhoms,
                                   bool isHaPhom, bool anLao = false);
};

}  // namespace u
