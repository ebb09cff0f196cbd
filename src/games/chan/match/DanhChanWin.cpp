// The end of play on the Chắn table: a claim of ù and its confirmation (the winner's hand laid
// out for everybody, the declaration board on the winner's client), the end of the match with
// its own result popup and the host's after-match steps, and a returning player's table.
#include <algorithm>
#include <cmath>

#include "games/chan/match/DanhChanPlay.h"
#include "games/chan/protocol/DanhChanRequests.h"
#include "games/chan/protocol/MatchEnd.h"
#include "games/chan/protocol/MessageParser.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/IDialogs.h"
#include "host/api/SeatPanel.h"
#include "kit/events/KickUserEvent.h"
#include "kit/format/Format.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"

namespace danhchan {

namespace {

// Keeps the order and any repeats of the list and drops every code that DanhChanRule::isCard
// rejects. Card lists from server messages pass through here before they are laid out or counted.
CardList onlyCards(const CardList& list) {
    CardList out;
    for (int c : list)
        if (DanhChanRule::isCard(c)) out.push_back(c);
    return out;
}
}  // namespace

// --- a claim of ù ---

void DanhChanPlay::claimRefused(const std::string& text) {
    // The popup reads HTML: the server's text is shown as it is written.
    if (services_.session.hasSession()) services_.dialogs.showNotify(runtime::escapeHtmlText(text));
    // The popup above is shown for any refusal, but the buttons are touched only when a request of
    // this client was still waiting for its answer.
    if (!requestPending_) return;
    requestPending_ = false;
    restoreTurnButtons();
    // A claim out of the own turn came from an offered Ù: it is offered again.
    if (mainBoard.currentPlayer != MPlayerNo) enableButtonU(true);
}

// Takes the table out of normal play once a claim is known: no request counts as pending, both
// can-flags drop and the clocks go. The claim is only recorded and announced here; the hand is
// laid out later by processUserU.
void DanhChanPlay::accept(const HaveUserUMessage& m) {
    requestPending_ = false;
    if (CardOwner) CardOwner->SortAfter();
    ShowPlayingNotice("");
    hideAllClock();
    isCanDuoi = isCanChiu = false;
    // Must come after hideAllClock, which would take this clock away again. A negative m.to starts
    // no clock, while 0 still does, and a client whose player has no number above 0 gets none.
    if (const auto me = mainBoard.getUserByPlayerNo(MPlayerNo); me && me->playerNo > 0 && m.to > -1)
        if (auto panel = getCompoUserInfoPlayByPlayerNo(MPlayerNo)) panel->StartClock(m.to);
    // The claim below is a reference into listUserU, so nothing may be added to the list while
    // this method still uses it.
    listUserU.push_back({m.uid, m.c});
    const ClaimU& claim = listUserU.back();
    std::string who;
    if (runtime::wire::sameId(claim.id, myUserId()))
        who = "Bạn";
    else if (const auto user = mainBoard.getUserById(claim.id))
        who = user->nickName;
    table_.showThongBaoKhiVaoGa().showThongBao(who + " đã Ù quân " + DanhChanRule::getCardName(claim.card),
                                        false);
    table_.showThongBaoKhiVaoGa().setVisible(true);
    auto& voice = table_.soundController();
    if (m.iuct)
        voice.PlayArrActionSound(ActionKeys::DA_U);
    else
        voice.PlayArrActionSound(voice.randomNumberRange(0, 1) == 0 ? ActionKeys::U_KHONG_PHAI_CUA_CHI
                                                                    : ActionKeys::DA_U);
    PlayCardIDSoundTimeOut(claim.card);
}

void DanhChanPlay::accept(const UserUMessage& m) {
    // The timer runs 1.5 seconds after this method has returned, when the reference m may no
    // longer be valid, so the lambda carries its own copy.
    const UserUMessage message = m;
    timers.after(1500, [this, message] { processUserU(message); });
}

void DanhChanPlay::processUserU(const UserUMessage& m) {
    if (!hasRuleBoU()) table_.soundController().PlayArrActionSound(ActionKeys::DA_U);
    table_.actionButtonsBaiXoe()->setVisible(false);
    // The turn's notice would lie over the winner's hand.
    ShowPlayingNotice("");
    std::vector<int> codes(m.csl.begin(), m.csl.end());
    const auto list = CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat(codes);
    // Stays set until endOfMatch, which uses it to find the winner and his panel and then puts it
    // back to 0.
    playerU = m.pn;
    const bool manual = roomType() != 1;
    // All seats are reset before the winner's seat gets its effects further down; the other order
    // would run the reset over them.
    for (int n = 1; n <= DisplayController::SEATS; ++n)
        if (auto panel = getCompoUserInfoPlayByPlayerNo(n))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel)) seat->reset(true);
    HideAllButton();
    enableAllButton(false);
    hideAllClock();
    // Follows hideAllClock, so the claimed winner's clock is the one left running while the
    // declaration is awaited.
    enableTimer(m.pn, DanhChanConstants::TIME_FOR_XUONGCUOC);
    if (CardOwner) CardOwner->RemoveAll();
    table_.BocNoc_mc()->setVisible(false);
    // The test against 0 matters: a client without a player number would otherwise match a message
    // whose pn is 0 and open the declaration board.
    const bool mine = MPlayerNo > 0 && MPlayerNo == m.pn;
    const CardList cards = onlyCards(m.lc), uCards = onlyCards(m.cbu);
    if (auto panel = getCompoUserInfoPlayByPlayerNo(m.pn)) {
        if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel)) {
            seat->ShowEffectU();
            if (!mine) seat->ShowEffectDangChoXuongCuoc();
        }
        auto& table = table_.boxCardU();
        table.RemoveAll();
        table.AddCardResult(cards, uCards, panel->IndexStartFromMe);
        table.playerU = m.pn;
        // The same cards are laid out a second time for the match result. Only this copy goes
        // through XapSepBaiXoe, and endOfMatch keeps it with keepWinnerFanInResult.
        auto& copy = table_.boxCardUForMR();
        copy.RemoveAll();
        copy.AddCardResult(cards, uCards, panel->IndexStartFromMe);
        copy.playerU = m.pn;
        copy.XapSepBaiXoe();
        table_.layWinnerHand(true);
    }
    // Other clients stop at the laid-out hand. From here on the winner's client is in the
    // declaring state, which sendListCuoc ends.
    if (!mine) return;
    mainBoard.isDangXuongCuoc = true;
    table_.actionButtonsBaiXoe()->enableButtonU(false, roomType());
    auto& board = table_.compoBangXuongCuoc();
    board.setVisible(true);
    board.bangXuongCuoc().setVisible(true);
    // Only room type 1 puts the entries parsed from the server's codes on the board; in every
    // other type the list goes unused and the board opens through show().
    if (manual)
        board.show();
    else
        board.SetListTuXuongCuoc(list);
}

// Lays the hand again with false where processUserU passed true. It does so only for this client's
// own, non-empty hand, and it checks the player number stored in the box, not the playerU field of
// this class.
void DanhChanPlay::refreshBaiNgangWhenEndGame() {
    auto& hand = table_.boxCardU();
    if (hand.playerU != MPlayerNo || MPlayerNo <= 0 || hand.Cards.empty()) return;
    table_.layWinnerHand(false);
}

void DanhChanPlay::sendListCuoc(const std::vector<CuocEntry>& list) {
    // One declaration: the board goes with its send, and so does the winner's clock.
    table_.removeCompoBangXuongCuoc();
    mainBoard.isDangXuongCuoc = false;
    hideClock(MPlayerNo);
    sent(requests_.sendListCuoc(MPlayerNo, list));
    // Cleared after the send, so a later refusal shows its popup but does not bring the turn
    // buttons back.
    requestPending_ = false;
}

// --- the end of the match ---

std::string DanhChanPlay::endOfMatch(const nlohmann::json& rd, const std::string& rmi) {
    const bool session = services_.session.hasSession();
    table_.actionButtonsBaiXoe()->setVisible(false);
    // Cancelling first means a repeated call restarts the three seconds instead of leaving two
    // timers running.
    timers.cancel(dealerButtonStep_);
    dealerButtonStep_ = timers.after(3000, [this] { onTimerToShowDealerButton(); });
    if (CardOwner) CardOwner->SortAfter();
    isEndMatch_ = true;
    table_.showThongBaoKhiVaoGa().removeMessageU();
    HideAllButton();
    hideAllClock();
    table_.BocNoc_mc()->setVisible(false);
    table_.boxNocCard().Box->setVisible(false);
    // Has to happen before the popup is fetched and filled below, or the new result lines would be
    // cleared with the old ones.
    table_.clearCompoMatchResult();
    if (session) services_.match.setIsPlaying(false);
    ShowPlayingNotice("");
    table_.clearDataXuongCuoc();

    const MatchEnd end = MatchEnd::read(rd, rmi);
    const CuocPart& cuoc = end.cuoc;
    lastResultType = cuoc.typeU;
    auto& voice = table_.soundController();
    voice.ResetAll();
    if (cuoc.typeU > 1 && cuoc.hasCodes) {
        voice.AddSoundsXuongCuoc(cuoc.codeTexts);
        voice.PlayAllSound();
    }

    auto& popup = *table_.compoMatchResult();
    std::vector<ResultLine> lines;
    std::vector<double> coins;
    for (const auto& row : end.rows) {
        const std::string nick = checkNickName(row.userId, row.nick, row.playerNo);
        // The amount is clamped to 64 bits only for the printed text; the ranking and the panel
        // effects use the raw value.
        const auto coin = runtime::wire::clampedInt64(row.coin);
        lines.push_back({row.userId, nick, kit::Format::Coin(coin), row.note});
        coins.push_back(row.coin);
        if (auto panel = row.playerNo > 0 ? getCompoUserInfoPlayByPlayerNo(row.playerNo) : nullptr) {
            // A coin change of exactly 0 leaves the panel's status as it was. Rows without a
            // player number above 0 skip the panel but still get their line in the popup.
            if (row.coin != 0) panel->changeStatus(row.coin > 0);
            panel->showEffectCoin(row.coin);
        }
    }
    // lines and coins are filled in step, so an index into one fits the other. If the order comes
    // back as 2, 0, 1, the popup receives lines[2], lines[0], lines[1].
    for (size_t i : MatchEnd::winRankOrder(coins)) popup.ResultData.push_back(lines[i]);

    // The winner by user id: the board's record of the claimed winner, else the record the
    // server marks.
    const auto winner = playerU > 0 ? mainBoard.getUserByPlayerNo(playerU) : nullptr;
    double winnerId = winner ? winner->userId : 0;
    if (!winner)
        for (const auto& r : end.records)
            if (r.isUserU) {
                // The first marked record decides; with no board record and no mark the id stays
                // 0.
                winnerId = r.userId;
                break;
            }
    std::vector<std::string> names;
    popup.typeU = cuoc.typeU;
    popup.listThongBao = cuoc.notice;
    if (cuoc.hasCodes) {
        popup.numCuocGa = cuoc.numCuocGa;
        mainBoard.diemCuocXuong = cuoc.points;
        for (const auto& e : CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat(cuoc.codes))
            if (auto name = DanhChanRule::getCuocNameById(e.id, e.cc); !name.empty())
                names.push_back(name);
        if (winner) table_.showEffectUCuocCoGa(winner->nickName, names, cuoc.notice);
    }
    popup.cuocData = names;
    popup.MUserId = myUserId();
    popup.MUserPoin = mainBoard.diemCuocXuong;
    // A typeU of 0 is a draw and overrides any winner found above, so the popup then gets id 0.
    popup.winnerUserId = cuoc.typeU == 0 ? 0 : winnerId;
    // Outside a draw the winner's name comes from the first source available: his panel, the
    // board's record, or the result line with the same user id. Only the panel case also puts the
    // declared names in his chat, joined as "A, B".
    if (cuoc.typeU == 0) {
        voice.playActionSound(ActionKeys::HOA_CA_LANG);
    } else if (auto panel = playerU > 0 ? getCompoUserInfoPlayByPlayerNo(playerU) : nullptr) {
        std::string said;
        for (const auto& n : names) said += (said.empty() ? "" : ", ") + n;
        panel->AppendChat(said);
        popup.MUserName = panel->NickName();
    } else if (winner) {
        popup.MUserName = winner->nickName;
    } else if (const MoreInfo* r = end.recordOf(winnerId)) {
        for (const auto& line : lines)
            if (line.userId == r->userId) popup.MUserName = line.nick;
    }
    // 0 means that no result step is waiting. The short result box follows after 3 seconds and the
    // dealer button update after 6, both under this one handle, so cancelling it stops whichever
    // is next.
    if (resultStep_) timers.cancel(resultStep_);
    resultStep_ = timers.after(3000, [this] { showShortBoxResult(); });
    if (playerU > 0 && table_.hasBoxCardUForMR()) table_.keepWinnerFanInResult();
    if (playerU > 0 && playerU == MPlayerNo) refreshBaiNgangWhenEndGame();
    table_.btKetQuaVanTruoc()->setVisible(true);
    if (session) {
        services_.session.refreshMyInfo();
        services_.match.standUpWhoAsked();
        kit::KickUserEvent black(kit::KickUserEvent::BLACK_LIST);
        services_.events.dispatchEvent(black);
        services_.outbox.sendExtCommandRequest();
    }
    // Reset last, because the steps above still read it; left set, it would name this winner in a
    // later match that ends without a claim.
    playerU = 0;
    return "";
}

void DanhChanPlay::showShortBoxResult() {
    resultStep_ = 0;
    table_.showShortBoxResult();
    resultStep_ = timers.after(3000, [this] {
        resultStep_ = 0;
        setDisplayDealerButtonFor(services_.session.hasSession() ? services_.match.dealerId() : 0);
    });
}

void DanhChanPlay::ShowRecentMatchInfo() {
    table_.toggleRecentResult();
}

// --- a returning player ---

void DanhChanPlay::reconnect(const nlohmann::json& content) {
    const ReconnectMessage m = MessageParser::reconnect(content);
    // Leaves before anything is cleared, so the current table stays untouched, and guarantees that
    // m.table.mt can be dereferenced below.
    if (m.em || !m.table.mt) {
        showLog("recodt without a table: nothing rebuilt");
        return;
    }
    clearForStartMatch();
    if (services_.session.hasSession()) services_.match.setIsPlaying(true);
    fillFromSnapshot(m.table);
    initBoxCardOwner();
    if (CardOwner && MPlayerNo > 0) {
        const CardList hand = onlyCards(m.lc);
        CardOwner->AddCards(hand);
        // Uses the size of the filtered hand, not of m.lc: five codes with one rejected give 4,
        // matching the cards just added.
        CardOwner->CreateArrayRotation(static_cast<int>(hand.size()));
        CardOwner->Defragment();
        CardOwner->ShowAllCard();
    }
    // Looks only at this player's own record: b of 2 sets the flag, b of 1 does not.
    for (const auto& r : *m.table.mt)
        if (r.pn == MPlayerNo && MPlayerNo > 0 && r.b > 1) isBao = true;
    mainBoard.previousCard = m.c;
    // Comes last, so the turn resumes on a board and hand already rebuilt; with np at 0 no turn is
    // started.
    if (m.np > 0) processNextAction(m.np, m.na, m.to);
}

}  // namespace danhchan
