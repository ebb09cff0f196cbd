// The end of a match: the result rows for the host's dialog, the table's betting state
// cleared, the showdown started; the result handed over once the showdown is done; top-ups.
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/match/ProtocolFactory.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/SoundController.h"
#include "games/shared/betting/TopUp.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/TopUpOnHost.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/AssociationEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/KickUserEvent.h"
#include "kit/format/Format.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace wire = runtime::wire;

std::string LiengMatch::endOfMatch(const nlohmann::json& rd, const std::string& rmi, bool live) {
    if (!initialised()) initialise();
    auto* s = session();
    displayController->btnShowHand()->setVisible(false);
    startNewMatchFromSetting = false;
    endMatch = LiengEndMatch::parse(rmi);
    removeAllCardInCompoChiaBai();
    moveCoinInBoard();
    displayController->ketQuanVanTruoc_btn()->setVisible(true);
    boxTo->moveOut();
    hideAllClock();
    StopSoundCountDown();
    const auto result = LiengResultText::build(rd, endMatch, s && s->isVongGiauMat(), myId(),
                                               host::IGameHost::defaultNickName);
    listResultUser = result.listResultUser;
    resultMatchInfo = result.text;
    if (live) {
        // Every end of match plays its showdown, with or without the showdown message.
        auto* show = dynamic_cast<OpenCardFakeHandler*>(
            ProtocolFactory::handler(LiengCommand::OPEN_CARD_FAKE));
        if (show) show->openCardUserAndShowResultMatch(endMatch.value);
    }
    return result.text;
}

void LiengMatch::showResultMatch() {
    auto* s = session();
    applyHeldTopUps();
    if (!s) return;
    s->sendExtCommandRequest();
    s->setIsPlaying(false);
    s->showSettingsAskedDuringMatch();
    showDealerButton(s->dealerId());
    s->refreshMyInfo();
    afterMatchEvents(true);
}

void LiengMatch::afterMatchEvents(bool guild) {
    auto* s = session();
    if (!s) return;
    s->standUpWhoAsked();
    if (guild && s->MyInfo().associationID() > 0) {
        kit::AssociationEvent e(kit::AssociationEvent::SEND_GET_EXP_OR_COIN, nullptr);
        s->dispatchEvent(e);
    }
    kit::KickUserEvent e(kit::KickUserEvent::BLACK_LIST);
    s->dispatchEvent(e);
}

void LiengMatch::removeAllCardInCompoChiaBai() {
    if (!initialised() || !displayController->hasDeal()) return;
    auto& movie = *displayController->compoChiaBai()->mainMovie;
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

int LiengMatch::getNumberEffectGroupCoinsWin() const {
    int n = 0;
    for (int pn = 1; pn <= mainBoard.getTotalPlayer(); ++pn)
        n += static_cast<int>(getGroupCoinsInfoWinByPlayerNo(pn).listGroupCoinWinWithCoin.size());
    return n;
}

std::vector<int32_t> LiengMatch::getListUserIdWinGroupCoins() const {
    return endMatch.listUserIdWinGroupCoins;
}

void LiengMatch::toppedUp(double userId, double added, double stack) {
    if (!(added > 0)) return;
    if (isShowingEffectEndMatch) {
        // Held until the showdown has set every stack: the user's last stack, and what the
        // top-ups added in all.
        auto& held = heldTopUps_[userId];
        held.stack = stack;
        held.added += added;
        coinDonTay += added;
        return;
    }
    if (auto panel = getCompoUserInfoPlayByUserId(userId)) {
        panel->setCoin(stack);
        panel->showEffectCoin(added);
    }
}

void LiengMatch::applyHeldTopUps() {
    auto held = std::move(heldTopUps_);
    heldTopUps_.clear();
    coinDonTay = 0;
    for (const auto& [userId, topUp] : held)
        if (auto panel = getCompoUserInfoPlayByUserId(userId)) {
            panel->setCoin(topUp.stack);
            panel->showEffectCoin(topUp.added);
        }
}

void LiengMatch::callOpenDonTayScreen(double coin) {
    kit::IconUserFullEvent event(
        kit::IconUserFullEvent::CAST_MONEY,
        {{"UserId", wire::fromNumber(myId())}, {"NoMoreCoin", coin == 0}, {"eventId", 200}});
    dispatchEvent(event);
}

void LiengMatch::onOpenPopupTransferMoney(const nlohmann::json& data) {
    if (data.is_object() && data.contains("eventId") && wire::int32Wrapped(data, "eventId") != 200)
        return;
    auto* s = session();
    if (!s) return;
    if (!s->MyInfo().isPlayer()) {
        if (initialised()) displayController->chuyenTienBtn()->setVisible(false);
        return;
    }
    auto panel = getCompoUserInfoPlayByUserId(myId());
    betting::TopUp topUp;
    topUp.gold = s->MyInfo().coin();
    if (panel) topUp.stack = panel->Coin();
    topUp.bet = s->getRoomBetCoin();
    if (!bettingview::topUpMayOpen(services().dialogs, topUp)) return;
    auto& dialog = showDonTay();
    dialog.TransferFromUserID = myId();
    dialog.TransferToUserID = myId();
    if (auto* h = host())
        h->addDialog(std::static_pointer_cast<runtime::DisplayObject>(dialog.shared_from_this()));
    dialog.show();
}

void LiengMatch::onTransferMoney(const nlohmann::json& data) {
    auto* s = session();
    if (!s) return;
    const double amount = wire::numberFromAny(data, "Money");
    if (s->isPlaying() && MPlayerNo > 0)
        s->showNotify(kit::Format::Coin(static_cast<int64_t>(amount)) +
                      "G sẽ được chuyển vào tẩy sau khi kết thúc ván");
    LiengRequests::sendDonTay(amount, wire::numberFromAny(data, "ToUserID"));
}

}  // namespace lieng
