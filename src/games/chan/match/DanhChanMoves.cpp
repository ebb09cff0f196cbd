// The moves that put a card into a discard lane, on every client: a discard, a draw from the
// pile, a pass and a give-back; the table flies the cards.
#include <algorithm>
#include <cmath>

#include "games/chan/match/DanhChanPlay.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/BlackLists.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"

namespace danhchan {

namespace {

// The discard's jokes and names by the card and the last card the local player ate with.
std::vector<int> discardLines(int c, int lastWinCard) {
    // Collects every line that fits, and the caller plays one of them. Example: the last eat used
    // number 5 of kind 1 and the discard is number 5 of kind 2. That gives DANH_NGU_KHAC,
    // NOI_VUI_AN_GI_DI_NAY and, from the table of single cards below,
    // NOI_VUI_DANH_CHI_NGOI_MOI_CHI_DUNG.
    std::vector<int> out;
    const int number = DanhChanRule::getSoCard(c), kind = DanhChanRule::getLoaiCard(c);
    using K = ActionKeys;
    if (lastWinCard != -1 && DanhChanRule::getSoCard(lastWinCard) == number &&
        DanhChanRule::getLoaiCard(lastWinCard) != kind) {
        // Indexed by the card's number. Entries 0 and 1 are fillers that the range check below
        // keeps from being used.
        static constexpr int KHAC[10] = {-1,
                                         -1,
                                         K::DANH_NHI_KHAC,
                                         K::DANH_TAM_KHAC,
                                         K::DANH_TU_KHAC,
                                         K::DANH_NGU_KHAC,
                                         K::DANH_LUC_KHAC,
                                         K::DANH_THAT_KHAC,
                                         K::DANH_BAT_KHAC,
                                         K::DANH_CUU_KHAC};
        if (number >= 2 && number <= 9) out.push_back(KHAC[number]);
        out.push_back(K::NOI_VUI_AN_GI_DI_NAY);
    }
    constexpr int VAN = 1, VAN2 = 2, SACH = 3;
    auto is = [&](int k, int n) { return kind == k && number == n; };
    if (is(VAN, 5)) out.push_back(K::DANH_NGU_VAN);
    if (is(VAN2, 3)) out.push_back(K::NOI_VUI_TAM_VAN_GOI_THAT_SACH);
    if (is(VAN2, 5)) out.push_back(K::NOI_VUI_DANH_CHI_NGOI_MOI_CHI_DUNG);
    if (is(VAN2, 7) || is(SACH, 3) || is(VAN, 3)) out.push_back(K::NOI_VUI_BO_TOM_OM_LEO);
    if (is(VAN, 9) || is(SACH, 8) || number == 0) out.push_back(K::NOI_VUI_BO_LEO_OM_TOM);
    if (is(VAN2, 8) || is(VAN2, 9)) out.push_back(K::DANH_8_9_VAN);
    return out;
}

}  // namespace

// Gives the point from which the positions of a seat's boxes are counted. Rows that are children
// of the player's panel count from the panel; rows standing apart from it, as after the player
// left, count from their own place.
runtime::Point DanhChanPlay::seatOrigin(int playerNo, const UserSeat_mc& seat) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo); panel && seat.parent() == panel.get())
        return {panel->x(), panel->y()};
    return {seat.x(), seat.y()};
}

// Takes the card out of the own hand and tells where its sprite lay on the table. When there is no
// hand or no such card it answers null and leaves from untouched, so a caller may fill in a
// fallback start beforehand, as the give-back does.
std::shared_ptr<CardHaveTimer> DanhChanPlay::flightFromHand(int card, runtime::Point origin,
                                                            runtime::Point& from) {
    if (!CardOwner) return nullptr;
    const auto box = CardOwner->Box;
    auto sprite = CardOwner->RemoveCardLose(card);
    if (sprite) from = {origin.x + box->x() + sprite->x(), origin.y + box->y() + sprite->y()};
    return sprite;
}

// A value of 1 only shows the effect. From 2 on the local player, if it is the one meant, also
// loses the buttons and gets isBao. The seat may be null, and the lock still applies.
void DanhChanPlay::baoOf(int playerNo, int bao, UserSeat_mc* seat) {
    if (bao <= 0) return;
    if (seat) seat->showEffectBao(bao);
    if (bao > 1 && playerNo == MPlayerNo && MPlayerNo > 0) {
        enableAllButton(false);
        isBao = true;
    }
}

void DanhChanPlay::accept(const DanhBaiMessage& m) {
    std::vector<int> lines;
    mainBoard.previousCard = m.c;
    std::shared_ptr<CardHaveTimer> ownCard;
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    auto seat = getUserSeatByNoPlayer(m.pn);
    const runtime::Point origin = seat ? seatOrigin(m.pn, *seat) : runtime::Point{0, 0};
    runtime::Point from{0, 0};
    if (mine) {
        // The flag lets TAY_DO into the lines only on the first red discard of the local player
        // while it stays set.
        if (DanhChanRule::checkCardDo(m.c) && !isFirstTimeTayDo) {
            isFirstTimeTayDo = true;
            lines.push_back(ActionKeys::TAY_DO);
        }
        // Must come before flightFromHand, so that the rule lists see the hand with the discarded
        // card still in it.
        if (auto* me = mainBoard.getUserByPlayerNo(MPlayerNo); me && CardOwner)
            BlackLists::AddCardToListRule(m.c, CardOwner->Cards, *me);
        ownCard = flightFromHand(m.c, origin, from);
        enableButtonU(false);
    } else if (MPlayerNo > 0) {
        enableButtonU(false);
    }
    // A missing seat costs only the picture: the line is logged, and the sound and the turn change
    // below still happen.
    if (!seat || !seat->boxCuaChi) {
        showLog("Receive Down Card Error, can't find UserSeat of noPlayer = " + std::to_string(m.pn));
    } else {
        ResetCardHightLight();
        seat->boxCuaChi->AddCardCuaChi(m.c, 500, false, seat->indexStartFromMe, boU());
        mainBoard.previousCard = m.c;
        // The sprite from the own hand flies on when there is one. Otherwise a new card starts at
        // the seat's boxCardXoe, and from is overwritten to match.
        auto flight = ownCard;
        if (!flight) {
            flight = table_.flightCard(m.c);
            from = {origin.x + seat->boxCardXoe->x(), origin.y + seat->boxCardXoe->y()};
        }
        table_.flyToLane(flight, from, seat, origin);
        baoOf(m.pn, m.b, seat.get());
    }
    for (int id : discardLines(m.c, lastWinCardId)) lines.push_back(id);
    if (!lines.empty()) {
        auto& voice = table_.soundController();
        voice.playActionSound(lines[static_cast<size_t>(
            voice.randomNumberRange(0, static_cast<double>(lines.size()) - 1))]);
    }
    processNextAction(m.np, m.na, m.to);
    // Sorted last, after the card has left and the next action has been laid out.
    if (mine && CardOwner) CardOwner->SortAfter();
}

// Records that the local player let a card pass without taking it. A draw calls it with the card
// that was in play, a pass with the card of the message.
void DanhChanPlay::letGo(int card) {
    auto* me = mainBoard.getUserByPlayerNo(MPlayerNo);
    if (!me || !CardOwner) return;
    BlackLists::recordPassOver(card, CardOwner->Cards, *me, mainBoard.isApplyBatBao);
}

void DanhChanPlay::accept(const BocNocMessage& m) {
    showHetLuotXepBai(false);
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    if (mine && CardOwner) CardOwner->SortAfter();
    PlayCardIDSound(m.c);
    if (mine) {
        // Drawing passes over the card in play, so it is recorded before previousCard becomes the
        // drawn one. Swapping these two lines would record the drawn card instead.
        letGo(mainBoard.previousCard);
        mainBoard.previousCard = m.c;
        ShowPlayingNotice("");
    } else if (MPlayerNo > 0) {
        // Viewers have player number 0 and are left out.
        enableButtonU(true);
    }
    if (auto seat = getUserSeatByNoPlayer(m.pn); seat && seat->boxCuaChi) {
        const runtime::Point origin = seatOrigin(m.pn, *seat);
        ResetCardHightLight();
        auto& lane = *seat->boxCuaChi;
        // The lane makes its entry first, and the flight from the pile is then aimed at that
        // entry.
        auto entry = lane.AddCardCuaChi(m.c, 500, true, seat->indexStartFromMe, boU());
        mainBoard.previousCard = m.c;
        table_.flyFromPile(m.c, seat, origin, entry);
        auto& pile = *table_.BocNoc_mc();
        pile.setNumRemainCard(m.rct);
        // Only exactly one remaining card under the bỏ ù rule brings the notice and hides the
        // pile; with 2 left just the number changes.
        if (m.rct == 1 && hasRuleBoU()) {
            table_.showThongBaoKhiVaoGa().showThongBao("Hết nọc. Chờ vài giây xem có ai ù không.", true);
            pile.setVisible(false);
        }
    }
    processNextAction(m.np, m.na, m.to);
    if (m.end) closeMoves();
}

void DanhChanPlay::closeMoves() {
    HideAllButton();
    hideAllClock();
    // Comes after HideAllButton, since under the bỏ ù rule the ù button must stay usable once the
    // other moves are over.
    if (hasRuleBoU()) enableButtonU(true);
}

void DanhChanPlay::accept(const DuoiMessage& m) {
    table_.soundController().playActionSound(ActionKeys::DUOI);
    ShowPlayingNotice("");
    mainBoard.previousCard = m.c;
    processNextAction(m.np, m.na);
    if (m.pn == MPlayerNo && MPlayerNo > 0) letGo(m.c);
}

void DanhChanPlay::accept(const TraCuaMessage& m) {
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    // As with a discard, the record is made while the card is still in the hand.
    if (mine)
        if (auto* me = mainBoard.getUserByPlayerNo(MPlayerNo); me && CardOwner)
            BlackLists::recordGiveBack(m.c, CardOwner->Cards, *me, mainBoard.isApplyBatBao);
    auto receiver = getUserSeatByNoPlayer(m.crv);
    auto giver = getUserSeatByNoPlayer(m.pn);
    if (giver) {
        if (receiver && receiver->boxCuaChi) {
            mainBoard.previousCard = m.c;
            ResetCardHightLight();
            receiver->boxCuaChi->AddCardCuaChi(m.c, 500, false, receiver->indexStartFromMe, boU());
            const runtime::Point giverOrigin = seatOrigin(m.pn, *giver);
            // The fallback start, for a giver whose hand is not shown. flightFromHand overwrites
            // it only when it finds the card.
            runtime::Point from{giverOrigin.x + giver->boxCardXoe->x(),
                                giverOrigin.y + giver->boxCardXoe->y()};
            std::shared_ptr<CardHaveTimer> flight;
            if (mine) flight = flightFromHand(m.c, giverOrigin, from);
            if (!flight) flight = table_.flightCard(m.c);
            table_.flyToLane(flight, from, receiver, seatOrigin(m.crv, *receiver));
        }
        baoOf(m.pn, m.b, giver.get());
    }
    processNextAction(m.np, m.na, m.to);
    // Set after processNextAction so that the receiver of the card stands as the previous player,
    // whatever the turn change stored.
    mainBoard.previousPlayer = m.crv;
    // The end of play after the next action, every clock stopped, as a draw's end does.
    if (m.end) {
        table_.BocNoc_mc()->setEnableBocnoc(false);
        closeMoves();
    }
}

}  // namespace danhchan
