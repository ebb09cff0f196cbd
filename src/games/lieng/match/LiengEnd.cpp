// The end of a match: the result rows for the host's dialog, the table's betting state
// cleared, the showdown started; the result handed over once the showdown is done; top-ups.
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/SoundController.h"
#include "games/shared/bettingview/BoxTo.h"
#include "host/api/SeatPanel.h"
#include "kit/events/AssociationEvent.h"
#include "kit/events/KickUserEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace wire = runtime::wire;

// Prepares the result in dependency order: endMatch is parsed first because both the result text
// and the showdown read it, and flying cards, coins, clocks and the countdown sound are cleared
// before the showdown starts. With live false the same rows and text are produced but no showdown
// runs. The returned text is also kept in resultMatchInfo.
std::string LiengMatch::endOfMatch(const nlohmann::json& rd, const std::string& rmi, bool live) {
    if (!table_.initialised()) initialise();
    const bool s = table_.hasSession();
    table_.displayController->btnShowHand()->setVisible(false);
    startNewMatchFromSetting = false;
    endMatch = LiengEndMatch::parse(rmi);
    removeAllCardInCompoChiaBai();
    moveCoinInBoard();
    table_.displayController->ketQuanVanTruoc_btn()->setVisible(true);
    table_.bets.boxTo->moveOut();
    table_.hideAllClock();
    StopSoundCountDown();
    // Without a session there is no board to ask, so the builder gets a null pointer in its place.
    const auto result =
        LiengResultText::build(rd, endMatch, s ? &services().board : nullptr, table_.myId());
    listResultUser = result.listResultUser;
    resultMatchInfo = result.text;
    if (live) {
        // Every end of match plays its showdown, with or without the showdown message.
        auto* show =
            dynamic_cast<OpenCardFakeHandler*>(listHandler.handler(LiengCommand::OPEN_CARD_FAKE));
        if (show) show->openCardUserAndShowResultMatch(endMatch.value);
    }
    return result.text;
}

// Ends the showdown's hold on the table. Held top-ups are applied even without a session; all the
// rest needs one. setIsPlaying(false) has to come before setDisplayDealerButton, which hides the
// start button and returns early while a match is playing.
void LiengMatch::showResultMatch() {
    const bool s = table_.hasSession();
    applyHeldTopUps();
    if (!s) return;
    services().outbox.sendExtCommandRequest();
    services().match.setIsPlaying(false);
    services().dialogs.showSettingsAskedDuringMatch();
    setDisplayDealerButton(services().match.dealerId());
    services().session.refreshMyInfo();
    afterMatchEvents(true);
}

// The guild event needs both the caller's flag and an association id above 0; the black-list event
// goes out either way, after those who asked to stand up have done so.
void LiengMatch::afterMatchEvents(bool guild) {
    const bool s = table_.hasSession();
    if (!s) return;
    services().match.standUpWhoAsked();
    if (guild && services().session.MyInfo().associationID() > 0) {
        kit::AssociationEvent e(kit::AssociationEvent::SEND_GET_EXP_OR_COIN, nullptr);
        services().events.dispatchEvent(e);
    }
    kit::KickUserEvent e(kit::KickUserEvent::BLACK_LIST);
    services().events.dispatchEvent(e);
}

// Hides every flying card, but detaches just those inside the rectangle x 250 to 650, y 250 to
// 360, upper bounds excluded: a card at (400, 300) is removed, one at (650, 300) only hidden.
void LiengMatch::removeAllCardInCompoChiaBai() {
    if (!table_.initialised() || !table_.displayController->hasDeal()) return;
    auto& movie = *table_.displayController->compoChiaBai()->mainMovie;
    // Counting down keeps the remaining indexes valid, since removing a child shifts only those
    // above it.
    for (int i = movie.numChildren() - 1; i >= 0; --i) {
        auto child = movie.getChildAt(i);
        if (child->name() != CompoChiaBai::FLYING) continue;
        child->setVisible(false);
        const double x = child->x(), y = child->y();
        if (x >= 250 && x < 650 && y >= 250 && y < 360) movie.removeChildAt(i);
    }
}

UserWinGroupCoinInfo LiengMatch::getGroupCoinsInfoWinByPlayerNo(int playerNo) const {
    return endMatch.getGroupCoinsInfoWinByPlayerNo(playerNo);
}

// Sums the winning pot entries over players 1 to the total: two for player 1 and one for player 3
// give 3.
int LiengMatch::getNumberEffectGroupCoinsWin() const {
    int n = 0;
    for (int pn = 1; pn <= mainBoard.getTotalPlayer(); ++pn)
        n += static_cast<int>(getGroupCoinsInfoWinByPlayerNo(pn).listGroupCoinWinWithCoin.size());
    return n;
}

std::vector<int32_t> LiengMatch::getListUserIdWinGroupCoins() const {
    return endMatch.listUserIdWinGroupCoins;
}

// The negated test also turns away NaN, which a plain added <= 0 would let through.
void LiengMatch::toppedUp(double userId, double added, double stack) {
    if (!(added > 0)) return;
    if (isShowingEffectEndMatch) {
        // Held until the showdown has set every stack: the user's last stack, and what the
        // top-ups added in all.
        auto& held = heldTopUps_[userId];
        // The stack is replaced while the additions are summed: top-ups of 100 and 50 that leave
        // stacks of 600 and 650 are held as stack 650, added 150.
        held.stack = stack;
        held.added += added;
        coinDonTay += added;
        return;
    }
    if (auto panel = table_.getCompoUserInfoPlayByUserId(userId)) {
        panel->setCoin(stack);
        panel->showEffectCoin(added);
    }
}

// Taking the map into a local and clearing the member first means each held top-up is shown once,
// even if this is called again. A user who no longer has a panel is skipped, and his entry is
// dropped.
void LiengMatch::applyHeldTopUps() {
    auto held = std::move(heldTopUps_);
    heldTopUps_.clear();
    coinDonTay = 0;
    for (const auto& [userId, topUp] : held)
        if (auto panel = table_.getCompoUserInfoPlayByUserId(userId)) {
            panel->setCoin(topUp.stack);
            panel->showEffectCoin(topUp.added);
        }
}

// NoMoreCoin is true only for a stack of exactly 0.
void LiengMatch::callOpenDonTayScreen(double coin) {
    table_.bets.askTopUp(table_, TOP_UP_ASK, {{"NoMoreCoin", coin == 0}});
}

void LiengMatch::onOpenPopupTransferMoney(const nlohmann::json& data) {
    // The callback checks the table again because displayController is usable only after
    // initialisation.
    table_.bets.openTopUp(data, TOP_UP_ASK, [this] {
        if (table_.initialised()) table_.displayController->chuyenTienBtn()->setVisible(false);
    });
}

// A viewer has MPlayerNo 0, so the second argument tells the dialog whether he plays in this
// match. Confirming only sends the request; no stack is changed here.
void LiengMatch::onTransferMoney(const nlohmann::json& data) {
    table_.bets.confirmTopUp(data, MPlayerNo > 0, [this](double amount, double userId) {
        requests.sendDonTay(amount, userId);
    });
}

}  // namespace lieng
