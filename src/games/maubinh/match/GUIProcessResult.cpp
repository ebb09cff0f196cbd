// The end of a match: the result rows, the review, the final counts, and the end-of-match
// sequence once the reveal has shown everything.
#include <algorithm>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/protocol/MoreInfo.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "kit/events/AssociationEvent.h"
#include "kit/events/KickUserEvent.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
// How long the end of the reveal waits for its match's end message.
constexpr double END_MESSAGE_WAIT_MS = 10000;

// Only the first match is replaced. A text without it comes back unchanged, so a configured text
// lacking "[CHI]" simply shows no number.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

// Zero and losses share the {CHITHUA} text, whose wording already says lost, so the sign is taken
// out: -6 fills in as "-6" and ends as "6". The first hyphen of the whole text is the one erased,
// so that text must have none ahead of its "[CHI]".
std::string GUIProcess::rowChiText(int count) const {
    if (count > 0) return replaceFirst(gameMovie.configText("{CHIAN}"), "[CHI]", std::to_string(count));
    auto text = replaceFirst(gameMovie.configText("{CHITHUA}"), "[CHI]", std::to_string(count));
    if (auto minus = text.find('-'); minus != std::string::npos) text.erase(minus, 1);
    return text;
}

// Joins two sources by user id: resultData gives coins and nick, moreInfo gives the chi count and
// the cards. The joined rows feed the review, the dialog text and the win and lose lists that
// ChangeStatusItemBar reads later. The returned string is always empty; the text travels through
// setMatchResult.
std::string GUIProcess::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                                      const std::string& moreInfo) {
    hideAllClock();
    anHetCacButtons();
    gameMovie.binhLung()->setVisible(false);
    const auto records = MoreInfo::parse(moreInfo);
    services_.outbox.trace("moreInfoArr: " + moreInfo);
    arrWin.clear();
    arrLose.clear();
    reviewRows.clear();
    for (const auto& row : runtime::wire::arrayOrEmpty(resultData)) {
        // The rows are positional: 0 is the user id, 1 the coins, 5 the nick. An id that reads as
        // NaN equals no record's id, so such a row is treated as one without a record.
        const double userId = runtime::wire::numberOrNaN(row, size_t{0});
        const double coin = runtime::wire::numberOrNaN(row, size_t{1});
        const std::string nick = runtime::wire::textOnly(row, size_t{5});
        const MoreInfo* record = nullptr;
        for (const auto& r : records)
            if (r.userId == userId) {
                record = &r;
                break;
            }
        // A row without its record keeps its coins, with no chi text and a hidden hand.
        // The review shows the players as the table does; the result text keeps the nicks, the
        // host's dialog hides them itself.
        ReviewRow review{services_.board.shownNick(nick, userId == gameMovie.myId()),
                         coin == coin ? coin : 0, record ? record->numChi : 0,
                         record && record->isAlreadyBinh ? record->listCards : listCardUp,
                         gameMovie.BoBaiID, record ? record->binhStatus : ""};
        reviewRows.push_back(review);
        // The final count is stored on the board's user because the sập hầm and Ach steps, and the
        // total below, read numChi from there.
        if (auto* user = mainBoard.getUserById(userId); user && record) user->numChi = record->numChi;
        const std::string chi = record ? rowChiText(record->numChi) : "";
        const std::string coins = std::to_string(runtime::wire::clampedInt64(review.coin));
        // Each row carries a leading ";" so that rows can be joined in any order after sorting;
        // the one at the very front is cut off once the text is built. A row with zero coins goes
        // to arrLose, since only a positive amount counts as a win.
        UserResult result{userId, review.coin, ";" + host::StringUtils::resultRow({nick, coins, chi})};
        (result.Coin > 0 ? arrWin : arrLose).push_back(result);
    }
    std::vector<UserResult> rows = arrWin;
    rows.insert(rows.end(), arrLose.begin(), arrLose.end());
    // Stable by coins ascending, then reversed: the largest gain first, equal coins in the
    // reverse of their order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UserResult& a, const UserResult& b) { return a.Coin < b.Coin; });
    std::reverse(rows.begin(), rows.end());
    resultText.clear();
    for (const auto& r : rows) resultText += r.Data;
    if (!resultText.empty()) resultText.erase(0, 1);
    services_.dialogs.setMatchResult(resultText);
    auto& review = gameMovie.compoReviewMatch();
    review->ResultData = reviewRows;
    const auto* own = mainBoard.getUserById(gameMovie.myId());
    const int n = own ? own->numChi : 0;
    auto& panel = gameMovie.notice3Chi_mc();
    if (auto box = panel->getChildByName<runtime::DisplayObjectContainer>("boxtong")) {
        box->setVisible(true);
        if (auto t = box->getChildByName<runtime::TextField>("sum_txt"))
            t->setText(n > 0 ? gameMovie.configText("An") + " " + std::to_string(n) + " " + gameMovie.configText("Chi")
                             : gameMovie.configText("Thua") + " " + std::to_string(-n) + " " +
                                   gameMovie.configText("Chi"));
    }
    // The end message and the last reveal step may come in either order, and whichever is second
    // starts the end sequence. A message that comes after the wait has run out still refreshes the
    // rows, but endSequenceDone_ keeps the sequence from running again.
    endMessageCome_ = true;
    if (endStepCome_) thucHienHieuUngKhiKetThucVan(true);
    return "";
}

void GUIProcess::endStep() {
    stopRevealClock();
    tatHieuUngSapHam();
    if (endSequenceDone_) return;
    endStepCome_ = true;
    if (endMessageCome_) {
        thucHienHieuUngKhiKetThucVan(true);
    } else if (!services_.session.hasSession() || !services_.match.isPlaying()) {
        // The host ended the match without us (a failed end): no coins to show.
        thucHienHieuUngKhiKetThucVan(false);
    } else {
        // A repeated end step replaces the pending wait, so one timer at most is left to fire.
        cancelEndWait();
        endWait_ = timers.after(END_MESSAGE_WAIT_MS, [this] {
            endWait_ = 0;
            if (!endSequenceDone_) thucHienHieuUngKhiKetThucVan(false);
        });
    }
}

void GUIProcess::cancelEndWait() {
    timers.cancel(endWait_);
    endWait_ = 0;
}

// Can be reached from the end message, the last step or the wait, so the flag is set before
// anything else and the body runs once. Without a result, the coin effects and the dialog are left
// out, while the table is still made ready for the next match.
void GUIProcess::thucHienHieuUngKhiKetThucVan(bool withResult) {
    if (endSequenceDone_) return;
    endSequenceDone_ = true;
    cancelEndWait();
    stopRevealClock();
    tatHieuUngSapHam();
    const bool session = services_.session.hasSession();
    if (withResult) {
        ChangeStatusItemBar();
        const bool hidden = session ? services_.match.matchResultNotShownAgain() : true;
        gameMovie.compoReviewMatch()->setSelectCheckBox(hidden);
        if (session && !hidden) services_.dialogs.showMatchResult(resultText);
    }
    refreshCoinAndLevelForAllUsers();
    gameMovie.ketQua_btn()->setVisible(true);
    if (session) {
        services_.match.setIsPlaying(false);
        setDisplayDealerButton(services_.match.dealerId());
        services_.dialogs.enableCompoSettings(true);
        services_.dialogs.showSettingsAskedDuringMatch();
        services_.match.standUpWhoAsked();
        if (services_.session.MyInfo().associationID() > 0) {
            kit::AssociationEvent e(kit::AssociationEvent::SEND_GET_EXP_OR_COIN, nlohmann::json());
            services_.events.dispatchEvent(e);
        }
        kit::KickUserEvent black(kit::KickUserEvent::BLACK_LIST);
        services_.events.dispatchEvent(black);
        services_.outbox.sendExtCommandRequest();
    }
    anHetCacButtons();
    gameMovie.binhLung()->setVisible(false);
    startTimerForNewMatchDefaultBoard();
}

// Needs arrWin and arrLose from the end message. The own win sound plays only when no other winner
// got more: with wins of 50 and 30, the player with 30 hears nothing, and two equal wins both
// qualify. A player with zero coins gets the losing status, but no coin effect or sound.
void GUIProcess::ChangeStatusItemBar() {
    double largest = 0;
    for (const auto& w : arrWin) largest = std::max(largest, w.Coin);
    bool iWon = false;
    double myCoins = 0;
    const double me = gameMovie.myId();
    for (const auto& w : arrWin) {
        auto panel = gameMovie.getCompoUserInfoPlayByUserId(w.UserID);
        if (!panel) continue;
        panel->changeStatus(true);
        if (w.Coin == 0) continue;
        if (w.UserID == me) {
            if (panel->NoPlayer() != MPlayerNo) continue;
            iWon = true;
            myCoins = w.Coin;
        }
        panel->showEffectCoin(w.Coin);
    }
    if (iWon && myCoins >= largest) playSound(XapXamRule::THANG);
    for (const auto& l : arrLose) {
        auto panel = gameMovie.getCompoUserInfoPlayByUserId(l.UserID);
        if (!panel) continue;
        panel->changeStatus(false);
        if (l.Coin == 0) continue;
        if (l.UserID == me) {
            if (panel->NoPlayer() != MPlayerNo) continue;
            playSound(XapXamRule::THUA);
        }
        panel->showEffectCoin(l.Coin);
    }
}

// Walks the board's player numbers, not the result rows, so players without a row are refreshed
// too.
void GUIProcess::refreshCoinAndLevelForAllUsers() {
    for (int pn = 1; pn <= total(); ++pn)
        if (auto* user = mainBoard.getUserByPlayerNo(pn)) gameMovie.updateCompoUserInfoPlay(user->userId);
    if (services_.session.hasSession()) services_.session.refreshMyInfo();
}

}  // namespace binh
