// The turn flow of the Chắn table: a turn applied from the server's next action, the local
// player's selection through the rule gates, the action buttons and their requests, and the
// deal with the dealer's choice of the pile.
#include <algorithm>
#include <cmath>

#include "games/chan/match/DanhChanPlay.h"
#include "games/chan/protocol/DanhChanRequests.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleChecks.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/Room.h"

namespace danhchan {

using Bar = ActionButtonsController;

namespace {
// What the player reads when a request could not go out.
constexpr const char* CONNECTION_NOTICE = "Mất kết nối tới máy chủ, không gửi được nước đi";
// Why a selected card has no button, where the check names no notice of its own (or the
// configuration has no text for it).
constexpr const char* CANT_DISCARD = "Không được đánh quân này";
constexpr const char* CANT_EAT = "Quân này không ăn được quân trên bàn";
constexpr const char* CANT_GIVE_BACK = "Không được trả cửa quân này";
}  // namespace

// --- a turn ---

void DanhChanPlay::processNextAction(int nextPlayer, int nextAction, int timeout) {
    requestPending_ = false;
    isCanDuoi = isCanChiu = false;
    auto& bar = *table_.actionButtonsBaiXoe();
    bar.enableButton(Bar::DANH, false);
    table_.BocNoc_mc()->setEnableBocnoc(false);
    enableButtonChiu(false);
    mainBoard.previousPlayer = mainBoard.currentPlayer;
    mainBoard.currentPlayer = nextPlayer;
    bar.disableButtons();
    if (nextPlayer == MPlayerNo && MPlayerNo > 0) {
        enableButtonChiu(false);
        const bool chiu = nextAction == 94 || nextAction == 89 || nextAction == 88;
        switch (nextAction) {
            case 90:
            case 92:
            case 2:
            case 94:
            case 89:
            case 88:
            case 6:
                if (chiu && CardOwner) CardOwner->SortManually();
                mainBoard.setCurrentAction(nextAction);
                break;
            default:
                showLog("Chưa xử lí next action " + std::to_string(nextAction));
                break;
        }
        if (nextAction == 90 || nextAction == 88) {
            table_.BocNoc_mc()->setEnableBocnoc(true);
            // Above the seats, which may reach over it at our panel sizes.
            table_.addChild(table_.BocNoc_mc());
        }
        if (nextAction == 92 || nextAction == 89) isCanDuoi = true;
        if (chiu) {
            isCanChiu = true;
            ShowPlayingNotice("{CanChiu}");
            enableButtonChiu(true);
        }
        if (nextAction == 90 || chiu) enableButtonU(true);
    } else {
        enableButtonChiu(false);
    }
    hideAllClock();
    if (!(nextAction == 94 && nextPlayer != MPlayerNo))
        enableTimer(nextPlayer, timeout == -1 ? betTime() : timeout);
}

void DanhChanPlay::processSelectedCard(CardHaveTimer& card) {
    const int c = card.cardId();
    const int p = mainBoard.previousCard;
    const int action = mainBoard.currentAction();
    auto& bar = *table_.actionButtonsBaiXoe();
    const DanhChanUser* me = mainBoard.getUserByPlayerNo(MPlayerNo);
    const bool bao = RuleCodes::hasRuleBao(services_.settings.getRoomRules());
    const std::vector<int> hand = CardOwner ? CardOwner->Cards : std::vector<int>{};
    const DanhChanUser none;
    const DanhChanUser& user = me ? *me : none;
    // A refusal always says why: the check's notice, else the move it refuses.
    auto gate = [this](const Verdict& v, const char* refusedMove) {
        const std::string notice = v.notice.empty() ? "" : configText(v.notice);
        if (!notice.empty())
            showNoticeText(notice);
        else if (v.refused())
            showNoticeText(refusedMove);
        return !v.refused();
    };
    const bool myTurn = mainBoard.currentPlayer == MPlayerNo;
    if (action == 2) {
        const bool ok = gate(RuleChecks::checkDiscard(c, p, hand, user, bao), CANT_DISCARD);
        if (ok)
            bar.processButtonByAction(2, myTurn, true);
        else
            bar.enableButton(Bar::DANH, false);
    } else {
        bar.enableButton(Bar::DANH, false);
    }
    if (action == 90 || action == 92 || action == 89 || action == 88) {
        const bool ok =
            gate(RuleChecks::checkEat(c, p, hand, user, mainBoard.mylistCardAn, bao), CANT_EAT);
        bar.enableButton(Bar::AN, ok && myTurn);
    }
    if (action == 6) {
        const bool ok = gate(RuleChecks::checkDiscard(c, p, hand, user, bao), CANT_GIVE_BACK);
        if (ok)
            bar.processButtonByAction(6, myTurn, true);
        else
            bar.enableButton(Bar::TRA_CUA, false);
    }
}

void DanhChanPlay::processUnSelectedCard() {
    auto& bar = *table_.actionButtonsBaiXoe();
    for (int i : {Bar::AN, Bar::DANH, Bar::TRA_CUA}) bar.enableButton(i, false);
}

void DanhChanPlay::showTextToiLuot() {
    showNoticeText("Đã đến lượt bạn đánh");
}

void DanhChanPlay::showNoticeText(const std::string& text) {
    table_.showNoticeText(text);
}

void DanhChanPlay::showHetLuotXepBai(bool showText) {
    if (MPlayerNo <= 0) return;
    if (showText) showTextToiLuot();
    auto& bar = *table_.actionButtonsBaiXoe();
    bar.setVisible(true);
    if (!hasRuleBoU()) bar.enableButtonU(false, roomType());
    enableButtonChiu(false);
    enableButtonU(true);
}

void DanhChanPlay::HideAllButton() {
    isCanDuoi = false;
    isCanChiu = false;
    if (!table_.built()) return;
    table_.BocNoc_mc()->setEnableBocnoc(false);
    table_.actionButtonsBaiXoe()->enableAllButtons(false);
}

void DanhChanPlay::ResetCardHightLight() {
    for (int p = 1; p <= DisplayController::SEATS; ++p) {
        if (auto panel = table_.panelAt(p))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel); seat && seat->boxCuaChi)
                seat->boxCuaChi->ResetCardHiLi();
        if (auto rows = table_.getUserseatByPosition(p); rows && rows->boxCuaChi)
            rows->boxCuaChi->ResetCardHiLi();
    }
}

// --- the buttons ---

void DanhChanPlay::enableButtonU(bool on) {
    auto& bar = *table_.actionButtonsBaiXoe();
    if (isBao) {
        bar.enableButtonU(false, roomType());
        return;
    }
    if (!hasRuleBoU()) return;
    bar.enableButtonU(on, roomType());
}

void DanhChanPlay::enableButtonChiu(bool on) {
    if (isBao) return;
    table_.actionButtonsBaiXoe()->enableButton(Bar::CHIU, on);
}

void DanhChanPlay::enableAllButton(bool on) {
    enableButtonU(on);
    enableButtonChiu(on);
}

void DanhChanPlay::sent(bool ok) {
    requestPending_ = ok;
    if (!ok) showNoticeText(CONNECTION_NOTICE);
}

void DanhChanPlay::moveRefused(const std::string& text) {
    if (!requestPending_) return;
    requestPending_ = false;
    showNoticeText(text);
    restoreTurnButtons();
    // The notice of the refusal stays over the gates' own.
    showNoticeText(text);
}

void DanhChanPlay::restoreTurnButtons() {
    if (mainBoard.currentPlayer != MPlayerNo || MPlayerNo <= 0) return;
    // The turn's buttons as the turn laid them out, the selection's on top.
    const int action = mainBoard.currentAction();
    mainBoard.setCurrentAction(action);
    if (action == 90 || action == 88) table_.BocNoc_mc()->setEnableBocnoc(true);
    if (isCanChiu) enableButtonChiu(true);
    if (action == 90 || isCanChiu) enableButtonU(true);
    if (CardOwner && CardOwner->selectedCard) processSelectedCard(*CardOwner->selectedCard);
}

void DanhChanPlay::sendChiu() {
    const int action = mainBoard.currentAction();
    if (mainBoard.currentPlayer != MPlayerNo || MPlayerNo <= 0) return;
    if (action != 94 && action != 88 && action != 89) return;
    const int previous = mainBoard.previousCard;
    // The hand must hold the three other copies of the card in play.
    if (CardOwner && DanhChanRule::hasChiuCards(CardOwner->Cards, previous)) {
        enableButtonU(false);
        // One press, one request: the button stays off until the next turn.
        table_.actionButtonsBaiXoe()->enableButton(Bar::CHIU, false);
        sent(requests_.sendChiu(MPlayerNo, previous, CardOwner->Cards));
        return;
    }
    if (CardOwner) {
        CardOwner->RefeshAllCardSelected();
        CardOwner->selectedCard.reset();
    }
}

void DanhChanPlay::onActionButton(const std::string& name) {
    auto& bar = *table_.actionButtonsBaiXoe();
    auto selected = CardOwner ? CardOwner->selectedCard : nullptr;
    if (name == "btnU") {
        bar.enableButtonU(false, roomType());
        sent(requests_.sendU());
    } else if (name == "btnChiu") {
        sendChiu();
    } else if (name == "btnAn") {
        if (!selected) return;
        enableButtonU(false);
        bar.enableButton(Bar::AN, false);
        sent(requests_.sendAnBai(MPlayerNo, mainBoard.previousPlayer,
                                         CardOwner->selectedCardId, mainBoard.previousCard));
    } else if (name == "btnDanh") {
        if (!selected) return;
        bar.enableButton(Bar::DANH, false);
        sent(requests_.sendDanhBai(CardOwner->selectedCardId));
    } else if (name == "btnDuoi") {
        if (!isCanDuoi) return;
        enableButtonU(false);
        bar.enableButton(Bar::DUOI, false);
        sent(requests_.sendDuoi(MPlayerNo, mainBoard.previousCard));
    } else if (name == "btnTraCua") {
        if (!selected) return;
        bar.enableButton(Bar::TRA_CUA, false);
        sent(requests_.sendTraCua(CardOwner->selectedCardId));
    }
}

// --- the deal ---

int DanhChanPlay::pileAfterChoice(const std::optional<int>& rct, int players) {
    if (rct) return *rct;
    return 100 - 20 - 19 * (std::max(players, 1) - 1);
}

void DanhChanPlay::accept(const RandCardMessage& m) {
    isFirstTimeTayDo = false;
    dealerPlayerNo = m.dpn;
    getRuleString();
    table_.BocNoc_mc()->setEnableXemnoc(false);
    table_.removeChildHUChiaBai();
    table_.dealCards_btn()->setVisible(false);
    const bool session = services_.session.hasSession();
    if (session) services_.dialogs.enableCompoSettings(false);
    clearForStartMatch();
    if (session) services_.match.setIsPlaying(true);
    std::optional<std::vector<PlayerInfo>> players = m.upi;
    const JoinedRoom room(services_.board.joinedRoom());
    if (auto mine = mainBoard.updatePlayerInfo(players, room, this, myUserId())) MPlayerNo = *mine;
    initBoxCards();
    initBoxCardOwner();
    mainBoard.currentPlayer = m.pgf;
    if (CardOwner && MPlayerNo > 0) {
        CardOwner->AddCards(m.lc);
        CardOwner->CreateArrayRotation(static_cast<int>(m.lc.size()));
        CardOwner->Defragment();
    }
    table_.BocNoc_mc()->setVisible(false);
    dealDealer_ = m.dpn;
    table_.playDeal([this] { onDealComplete(dealDealer_); });
    totalCoinGa = m.gc;
    table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.gc)), chickenGrownFrom());
}

void DanhChanPlay::onDealComplete(int dealer) {
    hideAllClock();
    if (auto panel = getCompoUserInfoPlayByPlayerNo(dealer))
        panel->StartClock(DanhChanConstants::TIME_FOR_CHON_NOC);
    if (MPlayerNo > 0) {
        kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
                                 nlohmann::json::object());
        services_.events.dispatchEvent(event);
    }
    if (MPlayerNo > 0 && MPlayerNo == dealer) chooseGroup();
}

void DanhChanPlay::chooseGroup() {
    if (!table_.huChiaBaiIfAny()) return;
    const int g = std::clamp(static_cast<int>(std::floor(1 + dealRandom() * 5)), 1, 5);
    table_.chooseGroup(g, [this, g] { sent(requests_.sendChonNoc(g)); });
}

runtime::Point DanhChanPlay::groupTarget(int playerNo, runtime::Point last) {
    auto clip = table_.huChiaBaiIfAny();
    const double cx = clip ? clip->x() : 0, cy = clip ? clip->y() : 0;
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) {
        static constexpr double OFFSET_X[5] = {150, 150, -100, 150, 100};
        const int index = panel->IsMe() ? 1 : std::clamp(panel->IndexStartFromMe, 1, 4);
        return {panel->x() - cx + OFFSET_X[index], panel->y() - cy + 50};
    }
    const int position = mainBoard.getPositionByPlayerNo(playerNo);
    if (auto button = position > 0 ? table_.positionButton(position) : nullptr)
        return {button->x() - cx, button->y() - cy};
    return last;
}

void DanhChanPlay::accept(const ChonNocMessage& m) {
    if (!table_.showCaiCard(m.chg, m.cfp)) {
        if (!table_.huChiaBaiIfAny()) table_.huChiaBai_mc();
        onFinishDealCard(m);
        return;
    }
    moveGroups(m);
    if (auto line = ActionKeys::caiLine(m.cfp)) table_.soundController().playActionSound(*line);
}

void DanhChanPlay::moveGroups(const ChonNocMessage& m) {
    if (!table_.huChiaBaiIfAny()) return;
    std::vector<int> rest;
    for (int g = 1; g <= 5; ++g)
        if (g != m.chg) rest.push_back(g);
    runtime::Point target = groupTarget(m.pgf, {0, 0});
    std::vector<std::pair<int, runtime::Point>> flights{{m.chg, target}};
    const int total = std::max(mainBoard.totalPlayer, 1);
    int p = m.pgf;
    for (int k = 0; k <= total - 2 && k < static_cast<int>(rest.size()); ++k) {
        p = p % total + 1;
        target = groupTarget(p, target);
        flights.emplace_back(rest[static_cast<size_t>(k)], target);
    }
    const ChonNocMessage message = m;
    table_.moveGroups(flights, [this, message] { onFinishDealCard(message); });
}

void DanhChanPlay::onFinishDealCard(const ChonNocMessage& m) {
    const bool session = services_.session.hasSession();
    if (session && services_.screen.isLobby()) return;
    table_.removeChildHUChiaBai();
    if (CardOwner) CardOwner->ShowAllCard();
    if (!session || !services_.match.isPlaying()) {
        hideAllClock();
        mainBoard.currentPlayer = -1;
        return;
    }
    for (int n = 1; n <= DisplayController::SEATS; ++n) {
        if (n == MPlayerNo) continue;
        if (auto panel = getCompoUserInfoPlayByPlayerNo(n))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel); seat && seat->boxCardXoe) {
                seat->boxCardXoe->nCard = 20;
                seat->boxCardXoe->startCard();
            }
    }
    auto& pile = table_.BocNoc_mc();
    pile->Reset();
    pile->setNumRemainCard(pileAfterChoice(m.rct, mainBoard.totalPlayer));
    pile->setVisible(true);
    table_.addChild(pile);
    table_.raiseNotices();
    mainBoard.setCurrentAction(m.na);
    if (hasRuleBoU() && MPlayerNo == 0) table_.actionButtonsBaiXoe()->setVisible(false);
}

// --- the pile, the leavers and the server's notice ---

void DanhChanPlay::accept(const UserLeaveMessage& m) {
    table_.BocNoc_mc()->setEnableXemnoc(false);
    if (auto panel = getCompoUserInfoPlayByPlayerNo(m.pn); panel && panel->NoPlayer() > 0)
        panelLeaving(*panel);
    if (m.np != 0) processNextAction(m.np, m.na);
}

void DanhChanPlay::accept(const XemNocMessage& m) {
    table_.boxNocCard().setListCard(m.lc);
    if (viewerTimer_) timers.cancel(viewerTimer_);
    viewerTimer_ = timers.after(2500, [this] {
        viewerTimer_ = 0;
        auto& pile = table_.BocNoc_mc();
        if (playerU != MPlayerNo || MPlayerNo <= 0) {
            pile->setEnableXemnoc(true);
            table_.placePile(false);
            table_.addChildAt(pile, std::max(0, table_.numChildren() - 1));
        } else {
            pile->setVisible(false);
        }
    });
}

void DanhChanPlay::accept(const ChuaTronBaiMessage& m) {
    showNoticeText(m.m);
}

// --- the chicken pot ---

double DanhChanPlay::chickenGrownFrom() const {
    auto it = gameConfig.find("ChickenGrown");
    if (it == gameConfig.end() || !it->is_number()) return 0;
    return services_.settings.betCoin() * it->get<double>();
}

void DanhChanPlay::accept(const GaNhaiMessage& m) {
    if (m.tvg == 1) table_.soundController().PlayArrActionSound(ActionKeys::VAO_GA_CHIU);
    if (m.tvg == 2) table_.soundController().PlayArrActionSound(ActionKeys::VAO_GA_NHAI);
    if (m.tvg == 4) table_.soundController().PlayArrActionSound(ActionKeys::AN_GA_NUOI);
    table_.showThongBaoKhiVaoGa().showThongBao(m.msgg);
    totalCoinGa = m.c;
    table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.c)), chickenGrownFrom());
    for (const auto& row : m.luvg)
        if (auto panel = table_.getCompoUserInfoPlayByUserId(row.uid)) panel->showEffectCoin(row.gc);
}

void DanhChanPlay::accept(const TotalCoinChickenMessage& m) {
    if (m.gc == 0) return;
    totalCoinGa = m.gc;
    table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.gc)), chickenGrownFrom());
}

// --- the voice ---

void DanhChanPlay::PlayCardIDSound(int cardId) {
    if (auto id = ActionKeys::cardLine(cardId)) table_.soundController().playActionSound(*id);
}

void DanhChanPlay::PlayCardIDSoundTimeOut(int cardId) {
    if (auto id = ActionKeys::cardLine(cardId)) table_.soundController().PlayArrActionSound(*id);
}

}  // namespace danhchan
