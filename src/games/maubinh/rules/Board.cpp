/*
 * Keeps the match's player records in step with the server's list and recognises the hands that
 * win at once. updatePlayerInfo starts a match by clearing the reveal's state and rebuilding the
 * records; the lookups and counts then read those records. isAutoWin passes a player's cards to
 * classify, which runs the static tests on a sorted copy, so the stored hand keeps its order.
 */
#include "games/maubinh/rules/Board.h"

#include <algorithm>

#include "games/maubinh/rules/CardArrays.h"

namespace binh {

void Board::updatePlayerInfo(const std::optional<std::vector<PlayerInfo>>& list,
                             IPlayerTable& game) {
    // An absent list returns before anything is reset, while an empty one goes on and clears the
    // flags.
    if (!list) return;
    StartMatchTime.clear();
    hasUserAch = hasUserMauBinh = hasSapHam = false;
    currentChi = 1;
    takePlayers(*list, std::min(game.getMaxPlayer(), MAX_RECORDS));
    for (const PlayerInfo& entry : *list) {
        // An entry that got no record leaves its seat alone. The panel is updated only if it
        // already shows that user, so a seat held by someone else does not take over the number.
        if (!getUserByPlayerNo(entry.pn)) continue;
        ISeatPanel* panel = game.getSeatPanel(entry.pos);
        if (panel && panel->getUserId() == entry.uid) {
            panel->setNoPlayer(entry.pn);
            panel->setPositionSeat(entry.pos);
        }
    }
}

// The base class is named because this method hides its namesake there and would otherwise call
// itself. The record stays owned by the slots, and the pointer is null when the number has none.
XapXamUser* Board::getUserByPlayerNo(int playerNo) {
    return PlayerSlots::getUserByPlayerNo(playerNo).get();
}

const XapXamUser* Board::getUserByPlayerNo(int playerNo) const {
    return PlayerSlots::getUserByPlayerNo(playerNo).get();
}

XapXamUser* Board::getUserById(double userId) {
    return PlayerSlots::getUserById(userId).get();
}

const XapXamUser* Board::getUserById(double userId) const {
    return PlayerSlots::getUserById(userId).get();
}

// Goes by the kind stored in each record, not by classifying the cards again.
int Board::countMB() const {
    int count = 0;
    for (int n = 1; n <= totalPlayer; ++n) {
        const XapXamUser* user = getUserByPlayerNo(n);
        if (user && user->mauBinhType > 0) ++count;
    }
    return count;
}

// One player may lack an instant win: at a table of four, three are enough. With one player or
// none it holds even when the count is 0.
bool Board::isAllMB() const {
    return countMB() >= totalPlayer - 1;
}

int Board::isAutoWin(int playerNo) const {
    const XapXamUser* user = getUserByPlayerNo(playerNo);
    if (!user || user->cardList.size() < 13) return 0;
    return classify(user->cardList);
}

// The first match decides, so a hand that fits several kinds gets the one tested earliest. The
// three-straights test comes last and may reorder the list, which no later test reads.
int Board::classify(const Cards& thirteen) {
    Cards list = thirteen;
    cards::sortDesc(list.data(), list.size());
    if (XapXamRule::HasSANHFrom2ToA(list)) return XapXamRule::_SANHRONG;
    if (XapXamRule::IsSANH(list)) return XapXamRule::_SANH13;
    if (KiemTraSauDoi(list)) return XapXamRule::_6DOI;
    if (KiemTraBaChiThung(list)) return XapXamRule::_3CHITHUNG;
    if (KiemTraBaChiSanh(list)) return XapXamRule::_3CHISANH;
    return 0;
}

bool Board::KiemTraSauDoi(const Cards& ids) {
    Cards copy = ids;
    cards::sortDesc(copy.data(), copy.size());
    return XapXamRule::GetAmountDOI(copy) == 6;
}

namespace {

// An empty list passes, and front() is then not reached.
bool oneSuit(const Cards& list) {
    return std::all_of(list.begin(), list.end(), [&](int id) {
        return XapXamRule::GetStyle(id) == XapXamRule::GetStyle(list.front());
    });
}

// The first card and every other card of its suit, taken out of the list.
Cards takeSuitOfFirst(Cards& list) {
    Cards group;
    if (list.empty()) return group;
    const int suit = XapXamRule::GetStyle(list.front());
    // A stable partition keeps both the suit's cards and the rest in their former order.
    auto rest = std::stable_partition(list.begin(), list.end(),
                                      [&](int id) { return XapXamRule::GetStyle(id) == suit; });
    group.assign(list.begin(), rest);
    list.erase(list.begin(), rest);
    return group;
}

}  // namespace

// Suit sizes must add up to chi of 3, 5 and 5, so a suit may hold 3, 5, 8 (3+5), 10 (5+5) or all
// 13 cards. Suits of 5, 3 and 5 pass; a first suit of 4 fails at once. The sums assume thirteen
// cards.
bool Board::KiemTraBaChiThung(const Cards& ids) {
    Cards rest = ids;
    const size_t first = takeSuitOfFirst(rest).size();
    if (first == 13) return true;
    if (first == 8 || first == 10) return oneSuit(rest);
    if (first != 5 && first != 3) return false;
    const size_t second = takeSuitOfFirst(rest).size();
    if (first == 5) {
        if (second == 8) return true;
        return (second == 5 || second == 3) && oneSuit(rest);
    }
    if (second == 10) return true;
    return second == 5 && oneSuit(rest);
}

namespace {

// The straight the greedy scan builds from entry `start` of `order`: each next card is the
// first later one of the value below (an ace takes a K or a 5).
void takeStraight(const Cards& order, size_t start, Cards& out) {
    // The result may be shorter than five, which callers check. From K, K, Q, J, 10, 9 at entry 0
    // it takes the first K, skips the second as not one lower, and ends with K-Q-J-10-9.
    out.assign(1, order[start]);
    for (size_t j = start + 1; j < order.size() && out.size() < 5; ++j) {
        const int current = XapXamRule::GetCard(out.back());
        const int value = XapXamRule::GetCard(order[j]);
        if ((current == 1 && (value == 13 || value == 5)) || value == current - 1)
            out.push_back(order[j]);
    }
}

Cards without(const Cards& from, const Cards& taken) {
    Cards rest = from;
    // Removes one copy per taken id and keeps the order of the rest.
    for (int id : taken) {
        auto it = std::find(rest.begin(), rest.end(), id);
        if (it != rest.end()) rest.erase(it);
    }
    return rest;
}

void order(Cards& list, bool aceLast) {
    if (aceLast)
        XapXamRule::SwapA(list);
    else
        cards::sortDesc(list.data(), list.size());
}

}  // namespace

// Looks for two five-card straights one after the other and accepts when the three cards left form
// a straight too. A second pass is needed because an ace at the front takes a K before it can
// reach a 5.
bool Board::KiemTraBaChiSanh(Cards& ids) {
    cards::sortDesc(ids.data(), ids.size());
    Cards first, second;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass puts the top card (an ace when there is one) last, for 5-4-3-2-A.
        if (pass == 1) XapXamRule::SwapA(ids);
        // Adding 5 to the index, not subtracting it from the size, keeps a list of under five
        // cards from wrapping the unsigned size. Thirteen cards give starts 0 to 8, and the eight
        // left after the first straight give 0 to 3.
        for (size_t i = 0; i + 5 <= ids.size(); ++i) {
            Cards w = ids;
            order(w, pass == 1);
            takeStraight(w, i, first);
            if (first.size() < 5) continue;
            Cards r = without(w, first);
            order(r, pass == 1);
            for (size_t k = 0; k + 5 <= r.size(); ++k) {
                takeStraight(r, k, second);
                if (second.size() < 5) continue;
                Cards left = without(r, second);
                if (XapXamRule::IsSANH(left)) return true;
            }
        }
    }
    return false;
}

}  // namespace binh
