// A turn at the Chắn table, and the moves it carries: cards into the discard lanes and out of
// them into the eaten rows.
#include "games/chan/match/DanhChanPlay.h"

#include <algorithm>
#include <cmath>

#include "games/chan/protocol/DanhChanRequests.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/BlackLists.h"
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

// The turn flow of the Chắn table: a turn applied from the server's next action, the local
// player's selection through the rule gates, the action buttons and their requests, and the
// deal with the dealer's choice of the pile.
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
    // The server's next action settles the request that was waiting, so moveRefused finds nothing
    // pending afterwards and drops a refusal that comes later.
    requestPending_ = false;
    isCanDuoi = isCanChiu = false;
    auto& bar = *table_.actionButtonsBaiXoe();
    bar.enableButton(Bar::DANH, false);
    table_.BocNoc_mc()->setEnableBocnoc(false);
    enableButtonChiu(false);
    // The player whose turn ends is remembered because an eat request names that player as the
    // owner of the card in play. accept(TraCuaMessage) and accept(BoChiuMessage) have to set the
    // value again after this method, since there the card lies in another player's lane.
    mainBoard.previousPlayer = mainBoard.currentPlayer;
    mainBoard.currentPlayer = nextPlayer;
    bar.disableButtons();
    // A viewer's number is 0 or below. The second test keeps a viewer from getting buttons when
    // nextPlayer holds that same value, for example -1 on both sides.
    if (nextPlayer == MPlayerNo && MPlayerNo > 0) {
        enableButtonChiu(false);
        // These three codes carry the chíu choice. 94 gives chíu and Ù, 89 adds the pass
        // (isCanDuoi) and 88 adds the draw from the pile. 90 gives the draw and Ù without chíu,
        // and 92 gives the pass alone; 2 and 6 open nothing further down here.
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
        // The call asks for the Ù button but does not force it: enableButtonU leaves the button
        // alone without the bỏ ù rule and switches it off under the bao lock.
        if (nextAction == 90 || chiu) enableButtonU(true);
    } else {
        enableButtonChiu(false);
    }
    // All clocks stop before one starts, so at most the next player's runs. When another player
    // gets 94 no clock starts at all on this client, and every clock stays hidden during that
    // choice. A timeout of -1 stands for the table's betTime().
    hideAllClock();
    if (!(nextAction == 94 && nextPlayer != MPlayerNo))
        enableTimer(nextPlayer, timeout == -1 ? betTime() : timeout);
}

// Runs the selected card through the rule checks and sets the move buttons from the verdict. It
// only reads the board, the hand and the lists, so it can be repeated for the same selection, as
// restoreTurnButtons does after a refusal.
void DanhChanPlay::processSelectedCard(CardHaveTimer& card) {
    const int c = card.cardId();
    const int p = mainBoard.previousCard;
    const int action = mainBoard.currentAction();
    auto& bar = *table_.actionButtonsBaiXoe();
    const auto me = mainBoard.getUserByPlayerNo(MPlayerNo);
    const bool bao = RuleCodes::hasRuleBao(services_.settings.getRoomRules());
    const std::vector<int> hand = CardOwner ? CardOwner->Cards : std::vector<int>{};
    // An empty user stands in when the board has no record for the local number. It is declared
    // here, not inside the expression, because the reference taken below must stay valid to the
    // end of the method.
    const DanhChanUser none;
    const DanhChanUser& user = me ? *me : none;
    // A refusal always says why: the check's notice, else the move it refuses.
    auto gate = [this](const Verdict& v, const char* refusedMove) {
        const std::string notice = v.notice.empty() ? "" : configText(v.notice);
        if (!notice.empty())
            showNoticeText(notice);
        else if (v.refused())
            showNoticeText(refusedMove);
        // A notice alone does not block the move. A verdict that carries a text but is not refused
        // shows the text and still returns true, so the button comes on with a warning on the
        // notice line.
        return !v.refused();
    };
    // The checks also run when a card is selected out of turn, so the player reads the reason for
    // a refusal early. The turn itself only decides whether the button may light.
    const bool myTurn = mainBoard.currentPlayer == MPlayerNo;
    // A discard and a give-back let the same cards go: the move's buttons, else its own off.
    auto offerLetGo = [&](int code, int button, const char* refusedMove) {
        if (gate(RuleChecks::checkDiscard(c, p, hand, user, bao), refusedMove))
            bar.processButtonByAction(code, myTurn, true);
        else
            bar.enableButton(button, false);
    };
    if (action == 2)
        offerLetGo(2, Bar::DANH, CANT_DISCARD);
    else
        bar.enableButton(Bar::DANH, false);
    // These are the four actions under which a card can be eaten. 94 is not among them: there the
    // player can only take the chíu, claim Ù or give the choice up, and the eat button is not
    // touched by a selection.
    if (action == 90 || action == 92 || action == 89 || action == 88) {
        const bool ok =
            gate(RuleChecks::checkEat(c, p, hand, user, mainBoard.mylistCardAn, bao), CANT_EAT);
        bar.enableButton(Bar::AN, ok && myTurn);
    }
    if (action == 6) offerLetGo(6, Bar::TRA_CUA, CANT_GIVE_BACK);
}

// Without a selected card none of the three moves that send one can go out. Chíu, the pass and Ù
// need no selection, so their buttons keep their state.
void DanhChanPlay::processUnSelectedCard() {
    auto& bar = *table_.actionButtonsBaiXoe();
    for (int i : {Bar::AN, Bar::DANH, Bar::TRA_CUA})
        bar.enableButton(i, false);
}

void DanhChanPlay::showTextToiLuot() {
    showNoticeText("Đã đến lượt bạn đánh");
}

void DanhChanPlay::showNoticeText(const std::string& text) {
    table_.showNoticeText(text);
}

void DanhChanPlay::showHetLuotXepBai(bool showText) {
    // Viewers have no hand and no moves, so the bar is left as it is for them.
    if (MPlayerNo <= 0) return;
    if (showText) showTextToiLuot();
    auto& bar = *table_.actionButtonsBaiXoe();
    bar.setVisible(true);
    // Without bỏ ù the button is switched off directly, because enableButtonU returns early in
    // that case and would leave an earlier state standing. With the rule, the call at the end of
    // the method switches it on, unless the bao lock holds.
    if (!hasRuleBoU()) bar.enableButtonU(false, roomType());
    enableButtonChiu(false);
    enableButtonU(true);
}

void DanhChanPlay::HideAllButton() {
    // The flags fall even when the table is not built yet, since onActionButton and
    // restoreTurnButtons read them. Only the parts that touch the view need a built table.
    isCanDuoi = false;
    isCanChiu = false;
    if (!table_.built()) return;
    table_.BocNoc_mc()->setEnableBocnoc(false);
    table_.actionButtonsBaiXoe()->enableAllButtons(false);
}

void DanhChanPlay::ResetCardHightLight() {
    // A position can have rows in the panel of a seated player and rows left behind by one who
    // went away. Both are reset, otherwise a card in an abandoned lane would stay highlighted next
    // to the new card in play.
    for (int p = 1; p <= DisplayController::SEATS; ++p) {
        if (auto panel = table_.panelAt(p))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel);
                seat && seat->boxCuaChi)
                seat->boxCuaChi->ResetCardHiLi();
        if (auto rows = table_.getUserseatByPosition(p); rows && rows->boxCuaChi)
            rows->boxCuaChi->ResetCardHiLi();
    }
}

// --- the buttons ---

void DanhChanPlay::enableButtonU(bool on) {
    auto& bar = *table_.actionButtonsBaiXoe();
    // The bao lock comes before the rule test and overrides the argument: enableButtonU(true)
    // under the lock still switches the button off. Without the lock and without bỏ ù the call
    // changes nothing, in either direction.
    if (isBao) {
        bar.enableButtonU(false, roomType());
        return;
    }
    if (!hasRuleBoU()) return;
    bar.enableButtonU(on, roomType());
}

void DanhChanPlay::enableButtonChiu(bool on) {
    // Under the lock this returns for on and off alike, so the button keeps the state it had.
    // Whoever sets isBao must therefore switch the button off first, as baoOf does.
    if (isBao) return;
    table_.actionButtonsBaiXoe()->enableButton(Bar::CHIU, on);
}

void DanhChanPlay::enableAllButton(bool on) {
    enableButtonU(on);
    enableButtonChiu(on);
}

void DanhChanPlay::sent(bool ok) {
    // Only a request that really went out counts as waiting. After a failed send nothing is
    // pending, and moveRefused ignores any refusal until another request succeeds.
    requestPending_ = ok;
    if (!ok) showNoticeText(CONNECTION_NOTICE);
}

void DanhChanPlay::moveRefused(const std::string& text) {
    // With no request waiting, the refusal is dropped as a whole: neither its text nor the buttons
    // change. The flag is cleared next, so one request can be answered by one refusal only.
    if (!requestPending_) return;
    requestPending_ = false;
    showNoticeText(text);
    restoreTurnButtons();
    // The notice of the refusal stays over the gates' own.
    showNoticeText(text);
}

void DanhChanPlay::restoreTurnButtons() {
    // The turn may have passed on while the request was under way. Bringing buttons back then
    // would offer moves to a player who is no longer on turn.
    if (mainBoard.currentPlayer != MPlayerNo || MPlayerNo <= 0) return;
    // The turn's buttons as the turn laid them out, the selection's on top.
    const int action = mainBoard.currentAction();
    mainBoard.setCurrentAction(action);
    // The same split as in processNextAction: 90 and 88 open the pile. isCanChiu still holds what
    // the turn set for 94, 89 and 88, so the chíu and Ù buttons follow from it without listing the
    // codes again.
    if (action == 90 || action == 88) table_.BocNoc_mc()->setEnableBocnoc(true);
    if (isCanChiu) enableButtonChiu(true);
    if (action == 90 || isCanChiu) enableButtonU(true);
    // A card still selected goes through the checks again, which lights its move button once more.
    // Those checks can write to the notice line, so moveRefused repeats its own text after this
    // method.
    if (CardOwner && CardOwner->selectedCard) processSelectedCard(*CardOwner->selectedCard);
}

void DanhChanPlay::sendChiu() {
    const int action = mainBoard.currentAction();
    // The press counts only on the own turn and under an action that offers chíu. A late press,
    // after the turn moved on, sends nothing.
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
    // The hand lacks the three copies, so no request goes out and the chíu button stays as it is.
    // The selection is cleared on the sprites and in selectedCard together, or a later press would
    // send a card that no longer looks selected.
    if (CardOwner) {
        CardOwner->RefeshAllCardSelected();
        CardOwner->selectedCard.reset();
    }
}

void DanhChanPlay::onActionButton(const std::string& name) {
    auto& bar = *table_.actionButtonsBaiXoe();
    // Without a hand this is null, and the branches that send a card return on null. Their later
    // uses of CardOwner are therefore reached only when it exists.
    auto selected = CardOwner ? CardOwner->selectedCard : nullptr;
    if (name == "btnU") {
        // Ù has no turn check here, unlike chíu, because under bỏ ù the button can be on while
        // another player is on turn. It goes off before the request is sent, so one press makes
        // one claim.
        bar.enableButtonU(false, roomType());
        sent(requests_.sendU());
    } else if (name == "btnChiu") {
        sendChiu();
    } else if (name == "btnAn") {
        if (!selected) return;
        enableButtonU(false);
        bar.enableButton(Bar::AN, false);
        // The request names both the own card and the card in play with its owner. previousPlayer
        // must point at the lane where previousCard lies, which the message handlers keep true
        // after a give-back and after a chíu given up.
        sent(requests_.sendAnBai(MPlayerNo, mainBoard.previousPlayer, CardOwner->selectedCardId,
                                 mainBoard.previousCard));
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
    // One player is counted with 20 cards and each further player with 19, out of 100. Four
    // players leave 100 - 20 - 57 = 23, two leave 61. A count below 1 is taken as 1 and gives 80.
    return 100 - 20 - 19 * (std::max(players, 1) - 1);
}

void DanhChanPlay::accept(const RandCardMessage& m) {
    // The red-card line of a discard is heard once per deal, and this opens it again.
    isFirstTimeTayDo = false;
    dealerPlayerNo = m.dpn;
    getRuleString();
    table_.BocNoc_mc()->setEnableXemnoc(false);
    table_.removeChildHUChiaBai();
    table_.dealCards_btn()->setVisible(false);
    const bool session = services_.session.hasSession();
    if (session) services_.dialogs.enableCompoSettings(false);
    // The old match is cleared before the new players, hands and rows are built. Moved further
    // down, it would run over state that this message has just set.
    clearForStartMatch();
    if (session) services_.match.setIsPlaying(true);
    std::optional<std::vector<PlayerInfo>> players = m.upi;
    const JoinedRoom room(services_.board.joinedRoom());
    // The seat number is replaced only if the update finds the local user among the players;
    // otherwise the earlier value stays. It must be known before the cards are added, because that
    // step tests it.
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
    // The turn does not start here. The animation's end calls onDealComplete, the dealer's choice
    // follows, and accept(ChonNocMessage) finishes the deal. The callback reads dealDealer_ when
    // it runs, not when it is created.
    table_.playDeal([this] { onDealComplete(dealDealer_); });
    totalCoinGa = m.gc;
    table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.gc)),
                                 chickenGrownFrom());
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
    // Only the dealer's own client chooses and sends the group. The other clients, viewers
    // included, just see the dealer's clock and wait for the server's message.
    if (MPlayerNo > 0 && MPlayerNo == dealer) chooseGroup();
}

void DanhChanPlay::chooseGroup() {
    if (!table_.huChiaBaiIfAny()) return;
    // Maps a value in [0, 1) to a group from 1 to 5: 0 gives 1, 0.5 gives floor(3.5) = 3 and 0.99
    // gives 5. The clamp holds the result at 5 if a source ever returns 1.
    const int g = std::clamp(static_cast<int>(std::floor(1 + dealRandom() * 5)), 1, 5);
    table_.chooseGroup(g, [this, g] { sent(requests_.sendChonNoc(g)); });
}

runtime::Point DanhChanPlay::groupTarget(int playerNo, runtime::Point last) {
    auto clip = table_.huChiaBaiIfAny();
    // Targets are relative to the clip that holds the groups, so its position is subtracted from
    // every table position below.
    const double cx = clip ? clip->x() : 0, cy = clip ? clip->y() : 0;
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) {
        static constexpr double OFFSET_X[5] = {150, 150, -100, 150, 100};
        // The local player takes entry 1, the others their distance from the local seat, held
        // within 1 to 4, so entry 0 is not reached. With a panel at x 600, the clip at 200 and
        // index 2, the target is 600 - 200 - 100 = 300.
        const int index = panel->IsMe() ? 1 : std::clamp(panel->IndexStartFromMe, 1, 4);
        return {panel->x() - cx + OFFSET_X[index], panel->y() - cy + 50};
    }
    const int position = mainBoard.getPositionByPlayerNo(playerNo);
    if (auto button = position > 0 ? table_.positionButton(position) : nullptr)
        return {button->x() - cx, button->y() - cy};
    // Without a panel or a position button, the group flies to the same place as the one before
    // it. For the first group that is the point {0, 0}.
    return last;
}

void DanhChanPlay::accept(const ChonNocMessage& m) {
    // When the table shows no card for the choice there is no flight to wait for, and the deal
    // ends at once. Otherwise the end of the group flight calls onFinishDealCard with the same
    // message.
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
    // The chosen group goes to player pgf, the others in rising order to the players after that
    // one, wrapping at the last seat. With four players, pgf 3 and group 2 chosen, groups 1, 3 and
    // 4 go to players 4, 1 and 2. Group 5 gets no flight.
    for (int k = 0; k <= total - 2 && k < static_cast<int>(rest.size()); ++k) {
        p = p % total + 1;
        target = groupTarget(p, target);
        flights.emplace_back(rest[static_cast<size_t>(k)], target);
    }
    // The callback runs after this handler has returned, so it holds its own copy of the message
    // instead of the reference.
    const ChonNocMessage message = m;
    table_.moveGroups(flights, [this, message] { onFinishDealCard(message); });
}

void DanhChanPlay::onFinishDealCard(const ChonNocMessage& m) {
    const bool session = services_.session.hasSession();
    // The callback can arrive after the player went back to the lobby. Nothing on the table is
    // touched then.
    if (session && services_.screen.isLobby()) return;
    table_.removeChildHUChiaBai();
    if (CardOwner) CardOwner->ShowAllCard();
    // The match can end while the groups are still flying. The own cards are shown all the same,
    // but the clocks stop and nobody is on turn.
    if (!session || !services_.match.isPlaying()) {
        hideAllClock();
        mainBoard.currentPlayer = -1;
        return;
    }
    for (int n = 1; n <= DisplayController::SEATS; ++n) {
        // The own cards are real sprites in CardOwner. The other seats only show a fan, set to 20
        // cards for each of them.
        if (n == MPlayerNo) continue;
        if (auto panel = getCompoUserInfoPlayByPlayerNo(n))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel);
                seat && seat->boxCardXoe) {
                seat->boxCardXoe->nCard = 20;
                seat->boxCardXoe->startCard();
            }
    }
    auto& pile = table_.BocNoc_mc();
    pile->Reset();
    pile->setNumRemainCard(pileAfterChoice(m.rct, mainBoard.totalPlayer));
    pile->setVisible(true);
    // Adding the pile again brings it above the seats, and the notices are raised after it so that
    // it does not cover them.
    table_.addChild(pile);
    table_.raiseNotices();
    // Only the action is set. The player on turn is already known from accept(RandCardMessage),
    // and the clock of this first turn starts when the dealt hand has been revealed.
    mainBoard.setCurrentAction(m.na);
    if (hasRuleBoU() && MPlayerNo == 0) table_.actionButtonsBaiXoe()->setVisible(false);
}

// --- the pile, the leavers and the server's notice ---

void DanhChanPlay::accept(const UserLeaveMessage& m) {
    table_.BocNoc_mc()->setEnableXemnoc(false);
    if (auto panel = getCompoUserInfoPlayByPlayerNo(m.pn); panel && panel->NoPlayer() > 0)
        panelLeaving(*panel);
    // A next player of 0 means that the leaving did not move the turn, so the buttons and the
    // clock stay as they are.
    if (m.np != 0) processNextAction(m.np, m.na);
}

void DanhChanPlay::accept(const XemNocMessage& m) {
    table_.boxNocCard().setListCard(m.lc);
    // A second message within the delay replaces the first timer, so the pile is changed once. The
    // callback sets the id to 0 first, because a timer that has fired must not be cancelled later.
    if (viewerTimer_) timers.cancel(viewerTimer_);
    viewerTimer_ = timers.after(2500, [this] {
        viewerTimer_ = 0;
        auto& pile = table_.BocNoc_mc();
        // The winner's own client hides the pile; every other client, viewers included, may open
        // it to look at the remaining cards.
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
    // A missing or non-numeric setting counts as 0. Otherwise the result is the bet times the
    // setting: a bet of 1000 and a setting of 10 give 10000.
    if (it == gameConfig.end() || !it->is_number()) return 0;
    return services_.settings.betCoin() * it->get<double>();
}

void DanhChanPlay::accept(const GaNhaiMessage& m) {
    if (m.tvg == 1) table_.soundController().PlayArrActionSound(ActionKeys::VAO_GA_CHIU);
    if (m.tvg == 2) table_.soundController().PlayArrActionSound(ActionKeys::VAO_GA_NHAI);
    if (m.tvg == 4) table_.soundController().PlayArrActionSound(ActionKeys::AN_GA_NUOI);
    table_.showThongBaoKhiVaoGa().showThongBao(m.msgg);
    // The message carries the new total of the pot, so it replaces the old one and is not added to
    // it.
    totalCoinGa = m.c;
    table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.c)),
                                 chickenGrownFrom());
    for (const auto& row : m.luvg)
        if (auto panel = table_.getCompoUserInfoPlayByUserId(row.uid))
            panel->showEffectCoin(row.gc);
}

void DanhChanPlay::accept(const TotalCoinChickenMessage& m) {
    // A total of 0 is ignored and the last known pot stays on show, whereas accept(GaNhaiMessage)
    // takes over whatever total it is given.
    if (m.gc == 0) return;
    totalCoinGa = m.gc;
    table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(m.gc)),
                                 chickenGrownFrom());
}

// --- the voice ---

void DanhChanPlay::PlayCardIDSound(int cardId) {
    if (auto id = ActionKeys::cardLine(cardId)) table_.soundController().playActionSound(*id);
}

void DanhChanPlay::PlayCardIDSoundTimeOut(int cardId) {
    if (auto id = ActionKeys::cardLine(cardId)) table_.soundController().PlayArrActionSound(*id);
}

// The moves that put a card into a discard lane, on every client: a discard, a draw from the
// pile, a pass and a give-back; the table flies the cards.
namespace {

// The discard's jokes and names by the card and the last card the local player ate with.
std::vector<int> discardLines(int c, int lastWinCard) {
    std::vector<int> out;
    const int number = DanhChanRule::getSoCard(c), kind = DanhChanRule::getLoaiCard(c);
    using K = ActionKeys;
    // This applies when the local player last ate with a card of the same number but another kind.
    // After eating with kind 3, number 5, a discard of kind 1, number 5 collects three lines: the
    // two added here and DANH_NGU_VAN below. The caller plays one of them at random.
    if (lastWinCard != -1 && DanhChanRule::getSoCard(lastWinCard) == number &&
        DanhChanRule::getLoaiCard(lastWinCard) != kind) {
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
        // The range test keeps the two -1 entries at the start of the table from being taken as
        // sounds, and the index inside its ten entries.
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

runtime::Point DanhChanPlay::seatOrigin(int playerNo, const UserSeat_mc& seat) {
    // A panel for the player is not enough: the rows may be ones left behind, which lie directly
    // on the table with their own position. Only rows whose parent is the panel take the panel's
    // position.
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
        panel && seat.parent() == panel.get())
        return {panel->x(), panel->y()};
    return {seat.x(), seat.y()};
}

std::shared_ptr<CardHaveTimer> DanhChanPlay::flightFromHand(int card, runtime::Point origin,
                                                            runtime::Point& from) {
    if (!CardOwner) return nullptr;
    const auto box = CardOwner->Box;
    auto sprite = CardOwner->RemoveCardLose(card);
    // The sprite's place is local to the hand's box, and the box's to the seat, so the three are
    // added: 100 + 20 + 35 = 155. If the card is not in the hand, the result is null and from
    // keeps the caller's value.
    if (sprite) from = {origin.x + box->x() + sprite->x(), origin.y + box->y() + sprite->y()};
    return sprite;
}

void DanhChanPlay::baoOf(int playerNo, int bao, UserSeat_mc* seat) {
    if (bao <= 0) return;
    if (seat) seat->showEffectBao(bao);
    if (bao > 1 && playerNo == MPlayerNo && MPlayerNo > 0) {
        // The buttons go off before the flag is set. With isBao already true, enableButtonChiu
        // would return at once and leave the chíu button lit. A bao of 1 only shows the effect; a
        // higher one locks the local player.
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
        if (DanhChanRule::checkCardDo(m.c) && !isFirstTimeTayDo) {
            isFirstTimeTayDo = true;
            lines.push_back(ActionKeys::TAY_DO);
        }
        // The lists are updated while the hand still holds the discarded card; flightFromHand
        // takes it out right after.
        if (auto me = mainBoard.getUserByPlayerNo(MPlayerNo); me && CardOwner)
            BlackLists::AddCardToListRule(m.c, CardOwner->Cards, *me);
        ownCard = flightFromHand(m.c, origin, from);
        enableButtonU(false);
    } else if (MPlayerNo > 0) {
        enableButtonU(false);
    }
    // A missing seat costs only the animation. The message still moves the turn on at the end,
    // otherwise this client would hang on the old turn.
    if (!seat || !seat->boxCuaChi) {
        showLog("Receive Down Card Error, can't find UserSeat of noPlayer = " +
                std::to_string(m.pn));
    } else {
        ResetCardHightLight();
        seat->boxCuaChi->AddCardCuaChi(m.c, 500, false, seat->indexStartFromMe, boU());
        mainBoard.previousCard = m.c;
        auto flight = ownCard;
        // Another player's card, or an own card not found in the hand, has no sprite to fly. A new
        // one is made and starts at that seat's fan.
        if (!flight) {
            flight = table_.flightCard(m.c);
            from = {origin.x + seat->boxCardXoe->x(), origin.y + seat->boxCardXoe->y()};
        }
        table_.flyToLane(flight, from, seat, origin);
        baoOf(m.pn, m.b, seat.get());
    }
    for (int id : discardLines(m.c, lastWinCardId))
        lines.push_back(id);
    if (!lines.empty()) {
        auto& voice = table_.soundController();
        voice.playActionSound(lines[static_cast<size_t>(
            voice.randomNumberRange(0, static_cast<double>(lines.size()) - 1))]);
    }
    processNextAction(m.np, m.na, m.to);
    if (mine && CardOwner) CardOwner->SortAfter();
}

void DanhChanPlay::letGo(int card) {
    auto me = mainBoard.getUserByPlayerNo(MPlayerNo);
    if (!me || !CardOwner) return;
    BlackLists::recordPassOver(card, CardOwner->Cards, *me, mainBoard.isApplyBatBao);
}

void DanhChanPlay::accept(const BocNocMessage& m) {
    showHetLuotXepBai(false);
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    if (mine && CardOwner) CardOwner->SortAfter();
    PlayCardIDSound(m.c);
    if (mine) {
        // Drawing from the pile lets the card in play go by, so that card is recorded before
        // previousCard takes the drawn one. In the other order the player would be marked as
        // passing over the new card.
        letGo(mainBoard.previousCard);
        mainBoard.previousCard = m.c;
        ShowPlayingNotice("");
    } else if (MPlayerNo > 0) {
        enableButtonU(true);
    }
    if (auto seat = getUserSeatByNoPlayer(m.pn); seat && seat->boxCuaChi) {
        const runtime::Point origin = seatOrigin(m.pn, *seat);
        ResetCardHightLight();
        auto& lane = *seat->boxCuaChi;
        auto entry = lane.AddCardCuaChi(m.c, 500, true, seat->indexStartFromMe, boU());
        mainBoard.previousCard = m.c;
        table_.flyFromPile(m.c, seat, origin, entry);
        auto& pile = *table_.BocNoc_mc();
        pile.setNumRemainCard(m.rct);
        // Only under bỏ ù does the pile disappear with one card left, with a notice asking the
        // players to wait a few seconds for a claim.
        if (m.rct == 1 && hasRuleBoU()) {
            table_.showThongBaoKhiVaoGa().showThongBao("Hết nọc. Chờ vài giây xem có ai ù không.",
                                                       true);
            pile.setVisible(false);
        }
    }
    processNextAction(m.np, m.na, m.to);
    // The end of play is applied after the turn, because processNextAction starts a clock and
    // lights buttons that must not remain.
    if (m.end) closeMoves();
}

void DanhChanPlay::closeMoves() {
    HideAllButton();
    hideAllClock();
    // HideAllButton switches every button of the bar off, Ù included, so Ù is lit again last.
    if (hasRuleBoU()) enableButtonU(true);
}

void DanhChanPlay::accept(const DuoiMessage& m) {
    table_.soundController().playActionSound(ActionKeys::DUOI);
    ShowPlayingNotice("");
    mainBoard.previousCard = m.c;
    processNextAction(m.np, m.na);
    // A pass lets the card in play go just as a draw does, but here the message names the card, so
    // the record does not depend on previousCard.
    if (m.pn == MPlayerNo && MPlayerNo > 0) letGo(m.c);
}

void DanhChanPlay::accept(const TraCuaMessage& m) {
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    // As with a discard, the give-back is recorded while the card is still in the hand.
    if (mine)
        if (auto me = mainBoard.getUserByPlayerNo(MPlayerNo); me && CardOwner)
            BlackLists::recordGiveBack(m.c, CardOwner->Cards, *me, mainBoard.isApplyBatBao);
    auto receiver = getUserSeatByNoPlayer(m.crv);
    auto giver = getUserSeatByNoPlayer(m.pn);
    if (giver) {
        if (receiver && receiver->boxCuaChi) {
            mainBoard.previousCard = m.c;
            ResetCardHightLight();
            receiver->boxCuaChi->AddCardCuaChi(m.c, 500, false, receiver->indexStartFromMe, boU());
            const runtime::Point giverOrigin = seatOrigin(m.pn, *giver);
            // The giver's fan is the starting point by default. For an own card flightFromHand
            // overwrites it with the card's real place, and leaves it alone if the card is not
            // found.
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
    // processNextAction has just stored the giver's turn as the previous one, but the card now
    // lies in the receiver's lane. Without this line an eat request would name the wrong owner.
    mainBoard.previousPlayer = m.crv;
    // The end of play after the next action, every clock stopped, as a draw's end does.
    if (m.end) {
        table_.BocNoc_mc()->setEnableBocnoc(false);
        closeMoves();
    }
}

// A card taken from a discard lane into an eaten row, on every client: an eat (a pair), a chíu
// (the four copies) and a chíu given up. The taker keeps the turn.
std::shared_ptr<UserSeat_mc> DanhChanPlay::panelSeatOf(int playerNo) {
    // Rows left behind are not looked up here, unlike in getUserSeatByNoPlayer. A player who takes
    // a card must still be seated, while the lane it comes from may belong to one who left.
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? DisplayController::getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
}

void DanhChanPlay::accept(const AnMessage& m) {
    const int own = cardAt(m.lc, 0), eaten = cardAt(m.lc, 1);
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    const bool bao = RuleCodes::hasRuleBao(services_.settings.getRoomRules());
    if (mine)
        if (auto me = mainBoard.getUserByPlayerNo(MPlayerNo))
            BlackLists::recordEat(own, eaten, CardOwner ? CardOwner->Cards : std::vector<int>{},
                                  *me, mainBoard.mylistCardAn, bao);
    auto giver = getUserSeatByNoPlayer(m.prp);
    auto eater = panelSeatOf(m.pn);
    // The lane is asked before RemoveCardLose takes the card out further down; later GetCard would
    // no longer find it there.
    if (DanhChanRule::checkCardDo(eaten) && giver && giver->boxCuaChi &&
        giver->boxCuaChi->GetCard(eaten))
        table_.soundController().playActionSound(ActionKeys::NOI_VUI_AN_CHO_SO);
    // The own card leaves the hand whatever is shown of the flight.
    std::shared_ptr<CardHaveTimer> ownCard;
    runtime::Point ownFrom{0, 0};
    const runtime::Point eaterOrigin = eater ? seatOrigin(m.pn, *eater) : runtime::Point{0, 0};
    if (mine) ownCard = flightFromHand(own, eaterOrigin, ownFrom);
    // discardLines compares the next discards with this card. Another player's eat resets it to
    // -1, which turns that comparison off.
    if (giver) lastWinCardId = mine ? own : -1;
    if (eater && eater->boxCardWin) {
        // The eaten row receives the lane's own card object, so it is fetched before the card is
        // removed from the lane.
        auto laneCard = giver && giver->boxCuaChi ? giver->boxCuaChi->GetCard(eaten) : nullptr;
        eater->boxCardWin->AddCardWin({own, eaten}, 1200, laneCard, eater->indexStartFromMe);
        if (giver && giver->boxCuaChi) {
            const runtime::Point giverOrigin = seatOrigin(m.prp, *giver);
            auto taken = giver->boxCuaChi->RemoveCardLose(eaten);
            if (taken)
                table_.AddEffectMovie(
                    taken, std::trunc(giverOrigin.x + giver->boxCuaChi->Box->x() + taken->x()),
                    std::trunc(giverOrigin.y + giver->boxCuaChi->Box->y() + taken->y()));
            if (ownCard) {
                table_.AddEffectMovie(ownCard, std::trunc(ownFrom.x), std::trunc(ownFrom.y));
            } else if (!mine) {
                ownCard = table_.flightCard(own, true);
                if (ownCard) {
                    table_.AddEffectMovie(ownCard,
                                          std::trunc(eaterOrigin.x + eater->boxCardXoe->x()),
                                          std::trunc(eaterOrigin.y + eater->boxCardXoe->y()));
                }
            }
            table_.flyIntoEatenRow({ownCard}, taken, eater, eaterOrigin, false);
        }
        if (m.b > 0) eater->showEffectBao(m.b);
    }
    // The lock stands outside the seat block, so it takes hold even when the eater's rows cannot
    // be shown. The buttons go off before the flag for the same reason as in baoOf.
    if (m.b > 1 && mine) {
        enableAllButton(false);
        isBao = true;
    }
    processNextAction(m.pn, m.na);
}

void DanhChanPlay::accept(const ChiuMessage& m) {
    const bool mine = m.pn == MPlayerNo && MPlayerNo > 0;
    // Under the nuôi gà rule the line is left out here; accept(GaNhaiMessage) has its own chíu
    // sound for the pot.
    if (!hasRuleNuoiGa()) table_.soundController().playActionSound(ActionKeys::CHIU);
    auto from = getUserSeatByNoPlayer(m.nbc);
    auto taker = panelSeatOf(m.pn);
    const runtime::Point takerOrigin = taker ? seatOrigin(m.pn, *taker) : runtime::Point{0, 0};
    // The three cards leave the own hand whatever is shown of the flight.
    std::vector<std::shared_ptr<CardHaveTimer>> handCards;
    std::vector<runtime::Point> handFrom;
    if (mine)
        for (int id : m.lc) {
            runtime::Point at{0, 0};
            auto card = flightFromHand(id, takerOrigin, at);
            // A card missing from the hand is stored as null and not skipped, so that handCards
            // and handFrom keep the same indexes for the loop that places the sprites.
            handCards.push_back(card);
            handFrom.push_back(at);
        }
    if (taker && taker->boxCardWin) {
        auto laneCard = from && from->boxCuaChi ? from->boxCuaChi->GetCard(m.c) : nullptr;
        std::vector<int> four = m.lc;
        four.push_back(m.c);
        taker->boxCardWin->AddCardWin(four, 1200, laneCard, taker->indexStartFromMe);
        if (from && from->boxCuaChi) {
            const runtime::Point fromOrigin = seatOrigin(m.nbc, *from);
            auto taken = from->boxCuaChi->RemoveCardLose(m.c);
            if (taken)
                table_.AddEffectMovie(
                    taken, std::trunc(fromOrigin.x + from->boxCuaChi->Box->x() + taken->x()),
                    std::trunc(fromOrigin.y + from->boxCuaChi->Box->y() + taken->y()));
            if (mine) {
                for (size_t i = 0; i < handCards.size(); ++i)
                    if (handCards[i])
                        table_.AddEffectMovie(handCards[i], std::trunc(handFrom[i].x),
                                              std::trunc(handFrom[i].y));
            } else {
                // The other clients make three new sprites and lay them side by side from the
                // taker's fan, at offsets 0, 24 and 48.
                for (size_t i = 0; i < m.lc.size(); ++i) {
                    auto card = table_.flightCard(m.lc[i]);
                    if (card) {
                        table_.AddEffectMovie(
                            card, std::trunc(takerOrigin.x + taker->boxCardXoe->x() + 24.0 * i),
                            std::trunc(takerOrigin.y + taker->boxCardXoe->y()));
                    }
                    handCards.push_back(card);
                }
            }
            table_.flyIntoEatenRow(handCards, taken, taker, takerOrigin, true);
        }
    }
    if (mine) BlackLists::recordChiu(m.c, m.lc, mainBoard.mylistCardAn);
    processNextAction(m.pn, m.na);
}

void DanhChanPlay::accept(const BoChiuMessage& m) {
    ShowPlayingNotice("");
    // Giving up a chíu plays no card, so the owner of the card in play must survive the turn
    // change. If player 2 discards, player 4 gives up the chíu and player 3 is next,
    // processNextAction would store 4, while an eat by player 3 has to name 2.
    const int previous = mainBoard.previousPlayer;
    processNextAction(m.np, m.na);
    mainBoard.previousPlayer = previous;
    if (m.end) closeMoves();
}

}  // namespace danhchan
