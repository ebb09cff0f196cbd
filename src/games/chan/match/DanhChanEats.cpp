// A card taken from a discard lane into an eaten row, on every client: an eat (a pair), a chíu
// (the four copies) and a chíu given up. The taker keeps the turn.
#include <cmath>

#include "games/chan/match/DanhChanPlay.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/BlackLists.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"

namespace danhchan {

// Looks only at the panel where the player sits now. getUserSeatByNoPlayer also searches the rows
// found by table position, so it serves for the giver, while the taker is looked up here.
std::shared_ptr<UserSeat_mc> DanhChanPlay::panelSeatOf(int playerNo) {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? DisplayController::getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
}

void DanhChanPlay::accept(const AnMessage& m) {
    const int own = cardAt(m.lc, 0), eaten = cardAt(m.lc, 1);
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    const bool bao = RuleCodes::hasRuleBao(services_.settings.getRoomRules());
    // Recorded before flightFromHand takes the own card out, so the black lists are worked out on
    // the hand as it was when the player chose to eat.
    if (mine)
        if (auto* me = mainBoard.getUserByPlayerNo(MPlayerNo))
            BlackLists::recordEat(own, eaten, CardOwner ? CardOwner->Cards : std::vector<int>{},
                                  *me, mainBoard.mylistCardAn, bao);
    auto giver = getUserSeatByNoPlayer(m.prp);
    auto eater = panelSeatOf(m.pn);
    // This asks for the card in the giver's lane, so it must come before RemoveCardLose further
    // down; afterwards the lane would no longer hold it.
    if (DanhChanRule::checkCardDo(eaten) && giver && giver->boxCuaChi &&
        giver->boxCuaChi->GetCard(eaten))
        table_.soundController().playActionSound(ActionKeys::NOI_VUI_AN_CHO_SO);
    // The own card leaves the hand whatever is shown of the flight.
    std::shared_ptr<CardHaveTimer> ownCard;
    runtime::Point ownFrom{0, 0};
    const runtime::Point eaterOrigin = eater ? seatOrigin(m.pn, *eater) : runtime::Point{0, 0};
    if (mine) ownCard = flightFromHand(own, eaterOrigin, ownFrom);
    // Remembered for discardLines, which compares the next discard with it. An eat by another
    // player sets it back to -1, so the lines about the last eaten card stop.
    if (giver) lastWinCardId = mine ? own : -1;
    if (eater && eater->boxCardWin) {
        // Looked up while the card still lies in the lane, since AddCardWin is given the lane's
        // card and RemoveCardLose takes it away only afterwards.
        auto laneCard = giver && giver->boxCuaChi ? giver->boxCuaChi->GetCard(eaten) : nullptr;
        eater->boxCardWin->AddCardWin({own, eaten}, 1200, laneCard, eater->indexStartFromMe);
        if (giver && giver->boxCuaChi) {
            const runtime::Point giverOrigin = seatOrigin(m.prp, *giver);
            auto taken = giver->boxCuaChi->RemoveCardLose(eaten);
            // The flight layer needs table coordinates: seat origin plus lane box plus the card's
            // place in it, cut to whole pixels. With 100.5, 20 and 3.7 the sum 124.2 becomes 124.
            if (taken)
                table_.AddEffectMovie(taken, std::trunc(giverOrigin.x + giver->boxCuaChi->Box->x() + taken->x()),
                               std::trunc(giverOrigin.y + giver->boxCuaChi->Box->y() + taken->y()));
            if (ownCard) {
                table_.AddEffectMovie(ownCard, std::trunc(ownFrom.x), std::trunc(ownFrom.y));
            } else if (!mine) {
                // Another player's hand is not known card by card here, so a new sprite stands for
                // the own card and starts at that player's boxCardXoe.
                ownCard = table_.flightCard(own, true);
                if (ownCard) {
                    table_.AddEffectMovie(ownCard, std::trunc(eaterOrigin.x + eater->boxCardXoe->x()),
                                   std::trunc(eaterOrigin.y + eater->boxCardXoe->y()));
                }
            }
            // Either card can be null here: the own one when the hand had no sprite for it, the
            // taken one when the lane no longer held it.
            table_.flyIntoEatenRow({ownCard}, taken, eater, eaterOrigin, false);
        }
        if (m.b > 0) eater->showEffectBao(m.b);
    }
    // Outside the eater's block on purpose: the local player's buttons lock even when no row could
    // be shown. With b = 1 only the effect above appears; from 2 on isBao is set as well.
    // clearForStartMatch undoes both.
    if (m.b > 1 && mine) {
        enableAllButton(false);
        isBao = true;
    }
    processNextAction(m.pn, m.na);
}

void DanhChanPlay::accept(const ChiuMessage& m) {
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    // Under the nuôi gà rule this method plays no chíu sound.
    if (!hasRuleNuoiGa()) table_.soundController().playActionSound(ActionKeys::CHIU);
    auto from = getUserSeatByNoPlayer(m.nbc);
    auto taker = panelSeatOf(m.pn);
    const runtime::Point takerOrigin = taker ? seatOrigin(m.pn, *taker) : runtime::Point{0, 0};
    // The three cards leave the own hand whatever is shown of the flight.
    std::vector<std::shared_ptr<CardHaveTimer>> handCards;
    // Runs parallel to handCards: both get an entry for each id, even when the hand had no sprite.
    // Index i therefore pairs a card with its own starting point, and the null check below must
    // skip without shifting.
    std::vector<runtime::Point> handFrom;
    if (mine)
        for (int id : m.lc) {
            runtime::Point at{0, 0};
            auto card = flightFromHand(id, takerOrigin, at);
            handCards.push_back(card);
            handFrom.push_back(at);
        }
    if (taker && taker->boxCardWin) {
        auto laneCard = from && from->boxCuaChi ? from->boxCuaChi->GetCard(m.c) : nullptr;
        std::vector<int> four = m.lc;
        four.push_back(m.c);
        // The row gets the cards from the hand first and the lane's card last, and the lane card
        // is passed while it is still in the lane.
        taker->boxCardWin->AddCardWin(four, 1200, laneCard, taker->indexStartFromMe);
        if (from && from->boxCuaChi) {
            const runtime::Point fromOrigin = seatOrigin(m.nbc, *from);
            auto taken = from->boxCuaChi->RemoveCardLose(m.c);
            if (taken)
                table_.AddEffectMovie(taken, std::trunc(fromOrigin.x + from->boxCuaChi->Box->x() + taken->x()),
                               std::trunc(fromOrigin.y + from->boxCuaChi->Box->y() + taken->y()));
            if (mine) {
                for (size_t i = 0; i < handCards.size(); ++i)
                    if (handCards[i])
                        table_.AddEffectMovie(handCards[i], std::trunc(handFrom[i].x), std::trunc(handFrom[i].y));
            } else {
                // For another taker the sprites are created here, 24 pixels apart from the taker's
                // boxCardXoe: three cards start at offsets 0, 24 and 48. handCards is still empty
                // on this path, so nothing is doubled.
                for (size_t i = 0; i < m.lc.size(); ++i) {
                    auto card = table_.flightCard(m.lc[i]);
                    if (card) {
                        table_.AddEffectMovie(card,
                                       std::trunc(takerOrigin.x + taker->boxCardXoe->x() + 24.0 * i),
                                       std::trunc(takerOrigin.y + taker->boxCardXoe->y()));
                    }
                    handCards.push_back(card);
                }
            }
            table_.flyIntoEatenRow(handCards, taken, taker, takerOrigin, true);
        }
    }
    // Unlike recordEat this takes only the ids from the message and not the hand, so it can run
    // after the cards have left.
    if (mine) BlackLists::recordChiu(m.c, m.lc, mainBoard.mylistCardAn);
    processNextAction(m.pn, m.na);
}

// Giving up a chíu moves no card. The turn goes to m.np, but previousPlayer is saved and put back
// around processNextAction, so it stays the player it was before this message. closeMoves comes
// last, so that the buttons of the next action do not remain when play has ended.
void DanhChanPlay::accept(const BoChiuMessage& m) {
    ShowPlayingNotice("");
    const int previous = mainBoard.previousPlayer;
    processNextAction(m.np, m.na);
    mainBoard.previousPlayer = previous;
    if (m.end) closeMoves();
}

}  // namespace danhchan
