/*
 * Plays the card movements of the table: melds laid down, a card drawn, a meld eaten, and hands
 * turned up. An effect turns the player number into the panel and seat through the table's lookups
 * and ends early when what it needs is not there. The own seat and the others take different
 * paths, since the own hand is a BoxCardsOwner and the others are rows turned by their index
 * counted from the own seat, which is 1. Drawing uses the single flying card kept by
 * DisplayController, so one flight is shown at a time.
 */
#include "games/phom/view/EffectHandler.h"

#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "games/shared/table/CardNames.h"
#include "host/api/SSCard.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Tween.h"

namespace u {

// The test for above zero keeps player 0 from counting as the own player when MPlayerNo is 0 too.
void EffectHandler::effectHaPhom(int playerNo) {
    if (playerNo == table_.MPlayerNo && playerNo > 0)
        effectOwnerHaPhom();
    else
        effectHaPhomOfAnotherUser(playerNo, 0.15);
}

void EffectHandler::effectOwnerHaPhom() {
    auto& lookups = table_.getterFunctionsHandler();
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(table_.MPlayerNo);
    auto seat = lookups.getUserSeatByPlayerNo(table_.MPlayerNo);
    if (!panel || !seat) return;
    if (auto* melds = seat->getBoxCardsPhom()) melds->effectOwnerHaPhom();
    auto& own = seat->ownerCards_mc();
    // The last index is the top layer, so the hand stays drawn over the melds just laid down.
    seat->setChildIndex(own.get(), seat->numChildren() - 1);
}

void EffectHandler::effectHaPhomOfAnotherUser(int playerNo, double) {
    auto& lookups = table_.getterFunctionsHandler();
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return;
    if (auto* melds = lookups.getBoxCardsPhom(playerNo))
        melds->effectAnotherUserHaPhom(panel->IndexStartFromMe);
}

// Replaces the backs in a player's row by faces. A back is known by its name, that of card 52,
// while its cardId already tells which face to make.
void EffectHandler::effectShowAllCardsWithoutTurnFake(int playerNo, double) {
    auto& lookups = table_.getterFunctionsHandler();
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(playerNo);
    auto* row = lookups.getBoxCards(playerNo);
    if (!panel || !row || !GetterFunctionsHandler::seatOf(*panel)) return;
    auto& box = *row->Box;
    struct Face {
        std::shared_ptr<Card_mc> card;
        int index;
    };
    // The faces are collected before the box is emptied, because they take their card and position
    // from the old children.
    std::vector<Face> faces;
    const std::string back = games::cardName(52);
    for (int i = 0; i < box.numChildren() && i < static_cast<int>(row->Cards_.size()); ++i) {
        auto child = std::dynamic_pointer_cast<Card_mc>(box.getChildAt(i));
        if (!child || child->name() != back) continue;
        auto face = rowCard(&table_.cardPool(), child->cardId, 80, 111);
        face->setX(child->x());
        face->setY(child->y());
        faces.push_back({face, i});
    }
    while (box.numChildren() > 0) {
        if (auto card = std::dynamic_pointer_cast<Card_mc>(box.getChildAt(0))) card->reset();
        box.removeChildAt(0);
    }
    for (auto& f : faces)
        box.addChild(f.card);
    // The old index is capped at the last child: with backs at 0 and 2 the box now holds two
    // cards, so index 2 becomes 1. An index past the end would be out of range.
    for (auto& f : faces)
        box.setChildIndex(f.card.get(), std::min(f.index, box.numChildren() - 1));
    if (panel->IndexStartFromMe != 1) row->changeCardDirection2(panel->IndexStartFromMe);
}

void EffectHandler::effectGetCard(int playerNo) {
    auto& c = table_.displayController();
    auto& fly = c.cardUpGetForEffect();
    auto& pile = c.cardRemain_btn();
    // A flight still running would go on moving the card and hide it on landing, in the middle of
    // the new one.
    runtime::Tween::killTweensOf(*fly);
    fly->setX(pile->x());
    fly->setY(pile->y());
    fly->setVisible(true);
    // Comes after the read of the pile above, which raised the pile; the other way round the card
    // would start under it.
    table_.addChild(fly);
    auto& lookups = table_.getterFunctionsHandler();
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(playerNo);
    auto seat = panel ? GetterFunctionsHandler::seatOf(*panel) : nullptr;
    if (!panel || !seat) return;
    // The tween holds the card weakly, so a card gone before the landing is skipped.
    std::weak_ptr<Card_mc> weakFly = fly;
    if (playerNo == table_.MPlayerNo && playerNo > 0) {
        auto* own = seat->getBoxCardOwner();
        if (own) own->addCardWaiting();
        const auto& box = seat->ownerCards_mc();
        // The target is the end of the hand: with the panel at x 100, the box at 20, nine cards
        // and a space of 40, the card flies to 100 + 20 + 360 + 5 = 485.
        const double n = own ? static_cast<double>(own->Cards_.size()) : 0;
        const double space = own ? own->AutoSpace() : 0;
        runtime::TweenOptions options;
        options.onComplete = [this, weakFly] {
            if (auto f = weakFly.lock()) f->setVisible(false);
            // The hand is looked up anew on landing, since the pointer taken at the start may no
            // longer hold.
            if (auto* o = table_.CardOwner()) o->ShowCardWaiting();
        };
        runtime::Tween::to(
            *fly, 0.1, {{"x", panel->x() + box->x() + n * space + 5}, {"y", panel->y() + box->y()}},
            options);
        return;
    }
    const auto& h = seat->boxCards_mc();
    const int index = panel->IndexStartFromMe;
    // Seat 2 is approached 40 to the left of its row, the others 30 to the right: from 1050 that
    // gives 1010 or 1080. Seat 4 takes the panel's height without the row's offset.
    const double x = panel->x() + h->x() + (index == 2 ? -40 : 30);
    const double y = index == 4 ? panel->y() : panel->y() + h->y();
    std::weak_ptr<UserSeat_mc> weakSeat = seat;
    runtime::TweenOptions options;
    // The row gets its extra back when the flight starts, not when it lands.
    options.onStart = [weakSeat] {
        if (auto s = weakSeat.lock())
            if (auto* row = s->getBoxCards()) row->AddCardOnHandForMobile(52);
    };
    options.onComplete = [weakFly] {
        if (auto f = weakFly.lock()) f->setVisible(false);
    };
    runtime::Tween::to(*fly, 0.1, {{"x", x}, {"y", y}}, options);
}

// Acts for the own seat only. It moves the hand to the right of its melds, so that a wider meld
// area pushes the hand along: area x, plus area width, plus the gap. Without a meld box the width
// is 0 and the gap 31.
void EffectHandler::EffectAnPhom(int playerNo) {
    auto& lookups = table_.getterFunctionsHandler();
    if (lookups.getIndexStartFromMe(playerNo) != 1 ||
        !lookups.getCompoUserInfoPlayByPlayerNo(playerNo))
        return;
    if (table_.MPlayerNo != 0) {
        auto seat = lookups.getUserSeatByPlayerNo(table_.MPlayerNo);
        if (seat) {
            auto* melds = seat->getBoxCardsPhom();
            const auto& area = seat->boxCardsPhom_mc();
            seat->ownerCards_mc()->setX(area->x() + (melds ? melds->areaWidth() : 0) +
                                        (melds ? melds->horizonSpaceBetweenOwnerCardAndPhoms : 31));
            if (auto* own = seat->getBoxCardOwner()) own->Defragment();
        }
    }
    if (table_.MPlayerNo > 0) table_.displayController().sort_btn()->setVisible(true);
}

void EffectHandler::effectShowRemainCards(int playerNo, const std::vector<Phom>& melds) {
    if (playerNo == table_.MPlayerNo) return;
    const auto* user = table_.board().getUserByPlayerNo(playerNo);
    // A player who has laid down already has the melds on the table, so nothing is shown twice.
    if (user && user->IsHaPhom) return;
    auto& lookups = table_.getterFunctionsHandler();
    if (auto* area = lookups.getBoxCardsPhom(playerNo); area && !melds.empty()) {
        const int index = lookups.getIndexStartFromMe(playerNo);
        // Emptied first, since the melds passed in replace whatever the area held. An empty list
        // leaves the area as it is.
        area->RemoveAll();
        for (const auto& m : melds) {
            area->AddPhomHaOfAnotherUser(m, index);
            area->showGa(m, m.numGa(), index);
        }
    }
    effectHaPhom(playerNo);
}

}  // namespace u
