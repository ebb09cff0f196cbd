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
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "sorv/SF.h"
#include "sorv/entities/Room.h"

namespace danhchan {

using Bar = ActionButtonsController;

namespace {
// What the player reads when a request could not go out.
constexpr const char* CONNECTION_NOTICE = "Mất kết nối tới máy chủ, không gửi được nước đi";
}  // namespace

// --- a turn ---

void DanhChanPlay::processNextAction(int nextPlayer, int nextAction, int timeout) {
    requestPending_ = false;
    isCanDuoi = isCanChiu = false;
    auto& bar = *actionButtonsBaiXoe();
    bar.enableButton(Bar::DANH, false);
    BocNoc_mc()->setEnableBocnoc(false);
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
            BocNoc_mc()->setEnableBocnoc(true);
            // Above the seats, which may reach over it at our panel sizes.
            addChild(BocNoc_mc());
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
    auto& bar = *actionButtonsBaiXoe();
    const DanhChanUser* me = mainBoard.getUserByPlayerNo(MPlayerNo);
    auto* s = session();
    const bool bao = s && RuleCodes::hasRuleBao(s->getRoomRules());
    const std::vector<int> hand = CardOwner ? CardOwner->Cards : std::vector<int>{};
    const DanhChanUser none;
    const DanhChanUser& user = me ? *me : none;
    auto gate = [this](const Verdict& v) {
        if (!v.notice.empty()) ShowPlayingNotice(v.notice);
        return !v.refused();
    };
    const bool myTurn = mainBoard.currentPlayer == MPlayerNo;
    if (action == 2) {
        const bool ok = gate(RuleChecks::checkDiscard(c, p, hand, user, bao));
        if (ok)
            bar.processButtonByAction(2, myTurn, true);
        else
            bar.enableButton(Bar::DANH, false);
    } else {
        bar.enableButton(Bar::DANH, false);
    }
    if (action == 90 || action == 92 || action == 89 || action == 88) {
        const bool ok =
            gate(RuleChecks::checkEat(c, p, hand, user, mainBoard.mylistCardAn, bao));
        bar.enableButton(Bar::AN, ok && myTurn);
    }
    if (action == 6) {
        const bool ok = gate(RuleChecks::checkDiscard(c, p, hand, user, bao));
        if (ok)
            bar.processButtonByAction(6, myTurn, true);
        else
            bar.enableButton(Bar::TRA_CUA, false);
    }
}

void DanhChanPlay::processUnSelectedCard() {
    auto& bar = *actionButtonsBaiXoe();
    for (int i : {Bar::AN, Bar::DANH, Bar::TRA_CUA}) bar.enableButton(i, false);
}

void DanhChanPlay::showTextToiLuot() {
    showNoticeText("Đã đến lượt bạn đánh");
}

void DanhChanPlay::showNoticeText(const std::string& text) {
    auto& notice = TextNotice();
    notice->setText(text);
    notice->setAlpha(text.empty() ? 0 : 1);
}

void DanhChanPlay::showHetLuotXepBai(bool showText) {
    if (MPlayerNo <= 0) return;
    if (showText) showTextToiLuot();
    auto& bar = *actionButtonsBaiXoe();
    bar.setVisible(true);
    if (!hasRuleBoU()) bar.enableButtonU(false, roomType());
    enableButtonChiu(false);
    enableButtonU(true);
}

void DanhChanPlay::HideAllButton() {
    isCanDuoi = false;
    isCanChiu = false;
    if (!started()) return;
    BocNoc_mc()->setEnableBocnoc(false);
    actionButtonsBaiXoe()->enableAllButtons(false);
}

void DanhChanPlay::ResetCardHightLight() {
    for (int p = 1; p <= SEATS; ++p) {
        if (auto panel = panelAt(p))
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel); seat && seat->boxCuaChi)
                seat->boxCuaChi->ResetCardHiLi();
        if (auto rows = getUserseatByPosition(p); rows && rows->boxCuaChi)
            rows->boxCuaChi->ResetCardHiLi();
    }
}

// --- the buttons ---

void DanhChanPlay::enableButtonU(bool on) {
    auto& bar = *actionButtonsBaiXoe();
    if (isBao) {
        bar.enableButtonU(false, roomType());
        return;
    }
    if (!hasRuleBoU()) return;
    bar.enableButtonU(on, roomType());
}

void DanhChanPlay::enableButtonChiu(bool on) {
    if (isBao) return;
    actionButtonsBaiXoe()->enableButton(Bar::CHIU, on);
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
    if (action == 90 || action == 88) BocNoc_mc()->setEnableBocnoc(true);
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
        actionButtonsBaiXoe()->enableButton(Bar::CHIU, false);
        sent(DanhChanRequests::sendChiu(MPlayerNo, previous, CardOwner->Cards));
        return;
    }
    if (CardOwner) {
        CardOwner->RefeshAllCardSelected();
        CardOwner->selectedCard.reset();
    }
}

void DanhChanPlay::onActionButton(const std::string& name) {
    auto& bar = *actionButtonsBaiXoe();
    auto selected = CardOwner ? CardOwner->selectedCard : nullptr;
    if (name == "btnU") {
        bar.enableButtonU(false, roomType());
        sent(DanhChanRequests::sendU());
    } else if (name == "btnChiu") {
        sendChiu();
    } else if (name == "btnAn") {
        if (!selected) return;
        enableButtonU(false);
        bar.enableButton(Bar::AN, false);
        sent(DanhChanRequests::sendAnBai(MPlayerNo, mainBoard.previousPlayer,
                                         CardOwner->selectedCardId, mainBoard.previousCard));
    } else if (name == "btnDanh") {
        if (!selected) return;
        bar.enableButton(Bar::DANH, false);
        sent(DanhChanRequests::sendDanhBai(CardOwner->selectedCardId));
    } else if (name == "btnDuoi") {
        if (!isCanDuoi) return;
        enableButtonU(false);
        bar.enableButton(Bar::DUOI, false);
        sent(DanhChanRequests::sendDuoi(MPlayerNo, mainBoard.previousCard));
    } else if (name == "btnTraCua") {
        if (!selected) return;
        bar.enableButton(Bar::TRA_CUA, false);
        sent(DanhChanRequests::sendTraCua(CardOwner->selectedCardId));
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
    BocNoc_mc()->setEnableXemnoc(false);
    removeChildHUChiaBai();
    dealCards_btn()->setVisible(false);
    auto* s = session();
    if (s) s->enableCompoSettings(false);
    clearForStartMatch();
    if (s) s->setIsPlaying(true);
    std::optional<std::vector<PlayerInfo>> players = m.upi;
    const JoinedRoom room(s ? s->joinedRoom() : nullptr);
    if (auto mine = mainBoard.updatePlayerInfo(players, room, this, myUserId())) MPlayerNo = *mine;
    initBoxCards();
    initBoxCardOwner();
    mainBoard.currentPlayer = m.pgf;
    if (CardOwner && MPlayerNo > 0) {
        CardOwner->AddCards(m.lc);
        CardOwner->CreateArrayRotation(static_cast<int>(m.lc.size()));
        CardOwner->Defragment();
    }
    BocNoc_mc()->setVisible(false);
    auto& clip = huChiaBai_mc();
    clip->setVisible(true);
    dealDealer_ = m.dpn;
    std::weak_ptr<runtime::MovieClip> weak = clip;
    clip->addFrameScript(118, [this, weak] {
        // A clip dropped meanwhile raises nothing.
        if (auto c = weak.lock(); c && c == huChiaBaiIfAny()) onDealComplete(dealDealer_);
    });
    clip->gotoAndPlay(2);
    totalCoinGa = m.gc;
    showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.gc)), chickenGrownFrom());
}

void DanhChanPlay::onDealComplete(int dealer) {
    hideAllClock();
    if (auto panel = getCompoUserInfoPlayByPlayerNo(dealer))
        panel->StartClock(DanhChanConstants::TIME_FOR_CHON_NOC);
    if (MPlayerNo > 0)
        if (auto* h = host()) {
            kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
                                     nlohmann::json::object());
            h->dispatchEvent(event);
        }
    if (MPlayerNo > 0 && MPlayerNo == dealer) chooseGroup();
}

void DanhChanPlay::chooseGroup() {
    auto clip = huChiaBaiIfAny();
    if (!clip) return;
    auto drag = clip->getChildByName("dragCard");
    const int g = std::clamp(static_cast<int>(std::floor(1 + dealRandom() * 5)), 1, 5);
    auto upper = clip->getChildByName("group" + std::to_string(g) + "a_mc");
    auto lower = clip->getChildByName("group" + std::to_string(g) + "b_mc");
    if (!drag || !upper || !lower) {
        sent(DanhChanRequests::sendChonNoc(g));
        return;
    }
    std::weak_ptr<runtime::MovieClip> weakClip = clip;
    runtime::TweenOptions toGroup;
    toGroup.onComplete = [this, weakClip, g, drag, upper, lower] {
        auto c = weakClip.lock();
        if (!c) return;
        if (drag->parent() == c.get()) c->removeChild(drag);
        runtime::TweenOptions lift;
        lift.onComplete = [this, weakClip, g] {
            if (weakClip.lock()) sent(DanhChanRequests::sendChonNoc(g));
        };
        pending_.hold(runtime::Tween::to(*upper, 0.5, {{"x", 0.0}, {"y", -30.0}}));
        pending_.hold(runtime::Tween::to(*lower, 0.5, {{"x", 0.0}, {"y", -30.0}}, std::move(lift)));
    };
    pending_.hold(runtime::Tween::to(*drag, 0.5, {{"x", upper->x()}, {"y", upper->y()}},
                                     std::move(toGroup)));
}

runtime::Point DanhChanPlay::groupTarget(int playerNo, runtime::Point last) const {
    auto clip = const_cast<DanhChanPlay*>(this)->huChiaBaiIfAny();
    const double cx = clip ? clip->x() : 0, cy = clip ? clip->y() : 0;
    auto self = const_cast<DanhChanPlay*>(this);
    if (auto panel = self->getCompoUserInfoPlayByPlayerNo(playerNo)) {
        static constexpr double OFFSET_X[5] = {150, 150, -100, 150, 100};
        const int index = panel->IsMe() ? 1 : std::clamp(panel->IndexStartFromMe, 1, 4);
        return {panel->x() - cx + OFFSET_X[index], panel->y() - cy + 50};
    }
    const int position = self->mainBoard.getPositionByPlayerNo(playerNo);
    if (auto button = position > 0 ? positionButton(position) : nullptr)
        return {button->x() - cx, button->y() - cy};
    return last;
}

void DanhChanPlay::accept(const ChonNocMessage& m) {
    auto clip = huChiaBaiIfAny();
    auto upper = clip ? clip->getChildByName("group" + std::to_string(m.chg) + "a_mc") : nullptr;
    if (!upper) {
        if (!clip) huChiaBai_mc();
        onFinishDealCard(m);
        return;
    }
    if (auto cai = CardHaveTimer::make(m.cfp)) {
        cai->setHighlight(false);
        cai->setScaleX(0.8);
        cai->setScaleY(0.8);
        cai->setRotation(45);
        cai->setX(40);
        cai->setY(-40);
        if (auto* holder = dynamic_cast<runtime::DisplayObjectContainer*>(upper.get()))
            holder->addChild(cai);
    }
    moveGroups(m);
    if (auto line = ActionKeys::caiLine(m.cfp)) soundController().playActionSound(*line);
}

void DanhChanPlay::moveGroups(const ChonNocMessage& m) {
    auto clip = huChiaBaiIfAny();
    if (!clip) return;
    auto pair = [&clip](int g) {
        return std::make_pair(clip->getChildByName("group" + std::to_string(g) + "a_mc"),
                              clip->getChildByName("group" + std::to_string(g) + "b_mc"));
    };
    std::vector<int> rest;
    for (int g = 1; g <= 5; ++g)
        if (g != m.chg) rest.push_back(g);
    runtime::Point target = groupTarget(m.pgf, {0, 0});
    auto fly = [this](const std::shared_ptr<runtime::DisplayObject>& part, runtime::Point to,
                      std::function<void()> done = nullptr) {
        if (!part) return;
        runtime::TweenOptions options;
        if (done) options.onComplete = std::move(done);
        pending_.hold(runtime::Tween::to(*part, 0.8, {{"x", to.x}, {"y", to.y}}, std::move(options)));
    };
    const auto chosen = pair(m.chg);
    const ChonNocMessage message = m;
    fly(chosen.first, target, [this, message] { onFinishDealCard(message); });
    fly(chosen.second, target);
    const int total = std::max(mainBoard.totalPlayer, 1);
    int p = m.pgf;
    for (int k = 0; k <= total - 2 && k < static_cast<int>(rest.size()); ++k) {
        p = p % total + 1;
        target = groupTarget(p, target);
        const auto group = pair(rest[static_cast<size_t>(k)]);
        fly(group.first, target);
        fly(group.second, target);
    }
}

void DanhChanPlay::onFinishDealCard(const ChonNocMessage& m) {
    auto* s = session();
    if (s && s->isLobby()) return;
    removeChildHUChiaBai();
    if (CardOwner) CardOwner->ShowAllCard();
    if (!s || !s->isPlaying()) {
        hideAllClock();
        mainBoard.currentPlayer = -1;
        return;
    }
    for (int n = 1; n <= SEATS; ++n) {
        if (n == MPlayerNo) continue;
        if (auto panel = getCompoUserInfoPlayByPlayerNo(n))
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel); seat && seat->boxCardXoe) {
                seat->boxCardXoe->nCard = 20;
                seat->boxCardXoe->startCard();
            }
    }
    auto& pile = BocNoc_mc();
    pile->Reset();
    pile->setNumRemainCard(pileAfterChoice(m.rct, mainBoard.totalPlayer));
    pile->setVisible(true);
    addChild(pile);
    addChild(std::static_pointer_cast<runtime::DisplayObject>(notices_));
    mainBoard.setCurrentAction(m.na);
    if (hasRuleBoU() && MPlayerNo == 0) actionButtonsBaiXoe()->setVisible(false);
}

// --- the pile, the leavers and the server's notice ---

void DanhChanPlay::accept(const UserLeaveMessage& m) {
    BocNoc_mc()->setEnableXemnoc(false);
    if (auto panel = getCompoUserInfoPlayByPlayerNo(m.pn); panel && panel->NoPlayer() > 0)
        panelLeaving(*panel);
    if (m.np != 0) processNextAction(m.np, m.na);
}

void DanhChanPlay::accept(const XemNocMessage& m) {
    boxNocCard().setListCard(m.lc);
    if (viewerTimer_) pending_.cancel(viewerTimer_);
    viewerTimer_ = pending_.after(2500, [this] {
        viewerTimer_ = 0;
        auto& pile = BocNoc_mc();
        if (playerU != MPlayerNo || MPlayerNo <= 0) {
            pile->setEnableXemnoc(true);
            pile->setX(sx(583));
            pile->setY(sy(171));
            addChildAt(pile, std::max(0, numChildren() - 1));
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
    auto* s = session();
    return (s ? s->betCoin() : 0) * it->get<double>();
}

void DanhChanPlay::accept(const GaNhaiMessage& m) {
    if (m.tvg == 1) soundController().PlayArrActionSound(ActionKeys::VAO_GA_CHIU);
    if (m.tvg == 2) soundController().PlayArrActionSound(ActionKeys::VAO_GA_NHAI);
    if (m.tvg == 4) soundController().PlayArrActionSound(ActionKeys::AN_GA_NUOI);
    showThongBaoKhiVaoGa().showThongBao(m.msgg);
    totalCoinGa = m.c;
    showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.c)), chickenGrownFrom());
    for (const auto& row : m.luvg)
        if (auto panel = getCompoUserInfoPlayByUserId(row.uid)) panel->showEffectCoin(row.gc);
}

void DanhChanPlay::accept(const TotalCoinChickenMessage& m) {
    if (m.gc == 0) return;
    totalCoinGa = m.gc;
    showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.gc)), chickenGrownFrom());
}

// --- the voice ---

void DanhChanPlay::PlayCardIDSound(int cardId) {
    if (auto id = ActionKeys::cardLine(cardId)) soundController().playActionSound(*id);
}

void DanhChanPlay::PlayCardIDSoundTimeOut(int cardId) {
    if (auto id = ActionKeys::cardLine(cardId)) soundController().PlayArrActionSound(*id);
}

}  // namespace danhchan
