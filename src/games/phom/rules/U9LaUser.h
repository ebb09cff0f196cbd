#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/phom/rules/Phom.h"

namespace u {

// One player of the match as the client keeps it. Another player's hand is a count of backs
// (52); the local player's holds the real ids.
class U9LaUser {
  public:
    double userId = 0;
    int32_t playerNo = 0;
    int32_t position = 0;
    bool isAvailable = true;  // false once the player left the match
    // Set by a leave; the eat button is withheld while it is set on the player before the
    // local one who is not the last discarder.
    bool JustLeave = false;
    Cards listCardPlay;
    Cards listCardsDown;
    std::vector<Phom> listPhoms;
    // What the local player sent, per target meld.
    std::vector<PhomGuiNoi> listCardSend;
    // Where the local player may send, per target meld.
    std::vector<PhomGuiNoi> listCardsCanGuiNoi;
    bool IsHaPhom = false;
    // The last interlocked pair found: the set (or four) first, the run second.
    std::vector<Phom> listPhomLongNhau;

    void addCardToListCardPlay(int card) { listCardPlay.push_back(card); }
    void addCardsToListCardPlay(const Cards& cards);
    // The first occurrence of each card held; others skipped.
    void removeCardFromListCardPlay(const Cards& cards);
    // That many entries off the front (another player's hand is a count).
    void removeCardFromListCardPlayForOtherPlayers(int count);
    void resetListCardPlay(int count);
    void addCardToListCardDown(int card) { listCardsDown.push_back(card); }
    // -1: the last one; an index outside the list changes nothing.
    void removeCardFromListCardDown(int index);
    void addPhomAn(const Phom& phom) { listPhoms.push_back(phom); }
    void removePhomAn(int index);
    // The server's meld takes the place of the one it stands for: the provisional meld (id -1)
    // that shares a card with it, else the first that does. One record at most is replaced,
    // so two records never become one. A meld without cards changes nothing.
    void updatePhom(const Phom& phom);
    static bool checkCardExistInPhom(int card, const Phom& phom);
    // A set (or four) and a run that share a card, among the cards (the hand without them).
    // The list is emptied first, so a caller never reads an earlier pair.
    bool hasPhomLongNhau(const std::optional<Cards>& cards = std::nullopt);
};

}  // namespace u
