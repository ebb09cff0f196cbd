/*
 * Shows the match's board state as card pictures that are children of the table, found again by
 * the name made from their id. A new play flies in through addDownCards, and addThrowCards later
 * turns the same pictures into the covered heap, whose ids are kept in listCardsThrew. Seat panels
 * link player numbers to places on the screen, so updatePlayerInfo has to run before anything that
 * looks up a player's seat. The clean-up methods read the board state and must run before that
 * state is emptied.
 */
#include "games/samloc/view/SamLocBoard.h"

#include <algorithm>

#include "games/samloc/rules/SamLocRule.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/samloc/view/UserSeat_mc.h"
#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SeatPanel.h"
#include "runtime/media/Tween.h"

namespace samloc {

namespace {
using R = SamLocRule;
}  // namespace

// Between the top panel and the own one, clear of the side seats' rows whichever way a card of
// the heap turns.
runtime::Point SamLocBoard::heapBase(int seatIndex) {
    // Seats 1 and 3 have nearly the same base, 660 and 650 at the same height, which is why
    // addThrowCards shifts the heap when these two follow each other. Seat 0 and any other index
    // share the last case.
    switch (seatIndex) {
        case 1:
            return {660, 258};
        case 2:
            return {760, 250};
        case 3:
            return {650, 258};
        case 4:
            return {450, 258};
        default:
            return {490, 340};
    }
}

// A player without a panel gives 0, which heapBase answers with its default place.
int SamLocBoard::seatIndexOf(int playerNo) const {
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? panel->IndexStartFromMe : 0;
}

// The board state must already hold the new players, since entries it does not know are skipped.
// All panels are cleared first, so a skipped entry leaves its panel at number 0 and not at an old
// one.
void SamLocBoard::updatePlayerInfo(const std::vector<PlayerEntry>& list) {
    const auto& board = table_.boardState();
    // A panel keeps no player number of an earlier match.
    for (int p = 1; p <= games::SeatTable::MAX_SEATS; ++p)
        if (auto panel = table_.panelAt(p)) panel->setNoPlayer(0);
    for (const PlayerEntry& e : list) {
        if (!board.getUserByPlayerNo(e.pn)) continue;
        auto panel = table_.panelAt(e.pos);
        // The panel must still show the listed user; if someone else sits there by now, that
        // person does not get the player number.
        if (!panel || panel->UserId != e.uid) continue;
        panel->setNoPlayer(e.pn);
        panel->PositionSeat = e.pos;
    }
}

void SamLocBoard::addDownCards(CardList cards, runtime::Point from, runtime::Point to,
                               int seatIndex) {
    const size_t n = cards.size();
    // Each turn moves the last card to the front until the last one is neither an ace nor a 2.
    // Values 3, 4, 5, 1, 2 become 2, 3, 4, 5, 1 and then 1, 2, 3, 4, 5. The limit of n turns ends
    // the loop even if no other value is present.
    if (R::checkHaveSanh12(cards))
        for (size_t turns = 0; turns < n; ++turns) {
            const int v = R::getCardValue(cards.back());
            if (v != 1 && v != 2) break;
            std::rotate(cards.rbegin(), cards.rbegin() + 1, cards.rend());
        }
    const double step = CARD_STEP * table_.appScalePositionX;
    // Moves the start left so that the last card lands on the given point: five cards at a step of
    // 53 start 212 to the left. The test for n guards the unsigned n - 1, which would wrap around
    // for an empty play.
    if (seatIndex == 2 && n > 0) to.x -= step * static_cast<double>(n - 1);
    // Runs from the last card to the first because addDownCard inserts each one at depth 1,
    // beneath those laid before it. The first card thus ends lowest and each later card overlaps
    // the one to its left.
    for (size_t i = n; i-- > 0;)
        addDownCard(cards[i], from, {to.x + step * static_cast<double>(i), to.y});
}

void SamLocBoard::addDownCard(int id, runtime::Point from, runtime::Point to) {
    auto card = table_.cardPool().createCardById(id);
    card->setName(games::cardName(id));
    card->hideCover();
    card->setRotation(0);
    card->setAlpha(1);
    card->setScaleX(1);
    card->setScaleY(1);
    card->setWidth(CARD_W * table_.appScale);
    card->setHeight(CARD_H * table_.appScale);
    runtime::Point start = from;
    // A card the own hand still holds starts from its place in the row: index 2 with a Space of 40
    // and a scale of 1 starts 80 to the right of from. This needs the play to be laid before the
    // cards leave the hand; a card not found there starts at from itself.
    if (auto* hand = table_.getBoxCardOwner()) {
        const auto& held = hand->cards();
        if (auto it = std::find(held.begin(), held.end(), id); it != held.end())
            start.x += static_cast<double>(it - held.begin()) * hand->Space * table_.appScale;
    }
    card->setX(start.x);
    card->setY(start.y);
    card->setVisible(true);
    // Depth 1 is just above the board picture and below the seats and buttons; the minimum covers
    // a table without children.
    table_.addChildAt(card, std::min(1, table_.numChildren()));
    // An earlier tween on this card would go on writing x and y against the new flight.
    runtime::Tween::killTweensOf(*card);
    runtime::Tween::to(*card, 0.2, {{"x", to.x}, {"y", to.y}});
}

// Empties the old heap first, so the heap holds one play at a time. The pictures already on the
// table are reused, and a card with no picture there is skipped.
void SamLocBoard::addThrowCards(const CardList& cards, int previousPlayerNo, int currentPlayerNo) {
    removeCardsThrew();
    const int maker = seatIndexOf(previousPlayerNo);
    const int current = seatIndexOf(currentPlayerNo);
    const runtime::Point base = heapBase(maker);
    runtime::Point offset{0, 0};
    if ((maker == 1 && current == 3) || (maker == 3 && current == 1)) {
        // From seat 1 the heap's x goes from 660 to 510, or to 760 if the play's first card
        // belongs to the local player.
        offset.x = -150;
        // The local player's own cards lie to the right.
        if (!cards.empty())
            if (auto me = table_.boardState().getUserByPlayerNo(table_.MPlayerNo);
                me && R::isExistInThisArr(cards.front(), me->cardList))
                offset.x = 100;
    }
    const double sx = table_.appScalePositionX, sy = table_.appScalePositionY, s = table_.appScale;
    for (int id : cards) {
        auto card = table_.getChildByName<games::Card_mc>(games::cardName(id));
        if (!card) continue;
        card->setVisible(true);
        // Under the play in force, which stays readable.
        table_.setChildIndex(card.get(), std::min(1, table_.numChildren() - 1));
        card->showCover();
        runtime::Tween::killTweensOf(*card, true);
        // Scatters the heap so that its cards do not line up: a random unit of 0.5 adds 5 to x and
        // 2 to y, times the scale, and gives a rotation of 0.
        const double x = (base.x + offset.x) * sx + table_.randomUnit() * 10 * s;
        const double y = (base.y + offset.y) * sy + table_.randomUnit() * 4 * s;
        const double rotation = -45 + table_.randomUnit() * 90;
        // The heap shows the table card at six tenths of its size.
        const double scaleX = CARD_W / games::Card_mc::NATURAL_WIDTH * HEAP_SCALE * s;
        const double scaleY = CARD_H / games::Card_mc::NATURAL_HEIGHT * HEAP_SCALE * s;
        runtime::Tween::to(
            *card, 0.3,
            {{"x", x}, {"y", y}, {"rotation", rotation}, {"scaleX", scaleX}, {"scaleY", scaleY}});
        if (!R::isExistInThisArr(id, listCardsThrew)) listCardsThrew.push_back(id);
    }
}

// Removes by name and skips cards already gone. The list is cleared last, as it is what tells
// which pictures belong to the heap.
void SamLocBoard::removeCardsThrew() {
    for (int id : listCardsThrew)
        if (auto card = table_.getChildByName(games::cardName(id))) table_.removeChild(card);
    listCardsThrew.clear();
}

// Takes the ids from the board state and leaves that list unchanged, so it finds nothing once the
// state has been emptied.
void SamLocBoard::removeCurrentCards() {
    for (int id : table_.boardState().currentCards)
        if (auto card = table_.getChildByName(games::cardName(id))) table_.removeChild(card);
}

void SamLocBoard::removeAllUserCardsOnHand() {
    for (int p = 1; p <= games::SeatTable::MAX_SEATS; ++p) {
        auto panel = table_.panelAt(p);
        if (!panel) continue;
        if (auto seat = SamLocTable::seatOf(*panel)) {
            if (auto* row = seat->getBoxCards()) row->RemoveAll();
            if (auto* hand = seat->getBoxCardsOwner()) hand->RemoveAll();
        }
        // Adding the panel again lifts it above the cards laid on the table; panels without a seat
        // object are raised too.
        table_.addChild(panel);
    }
}

void SamLocBoard::removeEffectNotUseInShowResult() {
    for (int pn = 1; pn <= table_.boardState().totalPlayer; ++pn)
        if (auto seat = table_.getUserSeatByPlayerNo(pn)) seat->removeEffectNotUseInShowResult();
}

void SamLocBoard::removeAllForShowResultAndOpenCard() {
    removeEffectNotUseInShowResult();
    removeCardsThrew();
    removeAllUserCardsOnHand();
}

// The local player is left out, as that hand lies open. The count comes from the row's totalCard,
// so the rows must be filled before this call.
void SamLocBoard::showNumCardOnBoxOfAllUser() {
    for (int pn = 1; pn <= table_.boardState().totalPlayer; ++pn) {
        if (pn == table_.MPlayerNo) continue;
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
        auto seat = panel ? SamLocTable::seatOf(*panel) : nullptr;
        if (!seat || !seat->getBoxCards()) continue;
        seat->showNumCardOnBox(seat->getBoxCards()->totalCard, panel->IndexStartFromMe, false);
    }
}

// The marks are found through player numbers and the play in force through currentCards, so both
// must still be those of the finished match.
void SamLocBoard::reset() {
    removeEffectNotUseInShowResult();
    removeCardsThrew();
    removeCurrentCards();
    removeAllUserCardsOnHand();
}

}  // namespace samloc
