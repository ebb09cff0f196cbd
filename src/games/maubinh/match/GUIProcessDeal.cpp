// The deal, the arranging countdown and the end of the deal.
#include <cmath>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t RED = 0xFF0000;

std::shared_ptr<runtime::TextField> timerLabel(BinhTable& table) {
    return table.mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer");
}

// A colour of 0 means keep the current format, so black cannot be set through here. The format is
// changed before the text, since a default format applies to text set afterwards. A colour then
// stays until the next coloured call: the red set at 10 seconds lasts through the uncoloured
// updates below it.
void setLabel(BinhTable& table, const std::string& text, uint32_t colour = 0) {
    auto label = timerLabel(table);
    if (!label) return;
    if (colour) {
        auto format = label->defaultTextFormat();
        format.color = colour;
        label->setDefaultTextFormat(format);
    }
    label->setText(text);
}
}  // namespace

// Watchers, whose MPlayerNo is 0 or less, and a player whose time has run out send nothing.
void GUIProcess::reportArrangement(const std::string& text) {
    if (gameMovie.isTimeOut || MPlayerNo <= 0) return;
    requests_.sendListCardBinh(MPlayerNo, text);
}

// Builds one record per occupied seat, joined by "|", in the form
// x,y,rotation,index,1,1,stepX,stepY. The index is the player number less one, matching the +1
// that onFinishDealACard applies to UserIndex. Player 3 in a fan at (100, 200) gives
// "100,210,0,2,1,1,10,0".
std::string GUIProcess::dealLayout() const {
    struct Entry {
        int x, y, rotation, sx, sy;
    };
    std::string slotText[5];
    const int total = std::min(mainBoard.totalPlayer, Board::MAX_RECORDS);
    for (int pn = 1; pn <= total; ++pn) {
        if (!mainBoard.getUserByPlayerNo(pn)) continue;
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        const int slot = panel->IndexStartFromMe;
        // Keeps the index inside both slotText and the fan table; entry 0 of slotText is never
        // filled.
        if (slot < 1 || slot > 4) continue;
        // The cards land where the table then shows them: the own hand's places, another
        // seat's fan.
        Entry e{};
        const auto fan = layout::FAN[slot];
        // A watcher has no own hand, so slot 1 then gets a fan like the others. For a player the
        // steps must agree with setUpHand: the grid steps times the same scale, or a row step of
        // 33, the whole number nearest to its 32.55.
        if (slot == 1 && MPlayerNo != 0)
            e = gameMovie.BinhType
                    ? Entry{int(layout::HAND_LEFT), int(layout::HAND_TOP), 0,
                            int(ARRANGE_SPACE_X * layout::ARRANGE_SCALE),
                            int(ARRANGE_SPACE_Y * layout::ARRANGE_SCALE)}
                    : Entry{int(layout::ROW.x), int(layout::ROW.y), 0, 33, 0};
        else
            e = {int(fan.x), int(fan.y) + 10, 0, 10, 0};
        slotText[slot] = std::to_string(e.x) + "," + std::to_string(e.y) + "," +
                         std::to_string(e.rotation) + "," + std::to_string(pn - 1) + ",1,1," +
                         std::to_string(e.sx) + "," + std::to_string(e.sy);
    }
    std::string out;
    // Records go out in the order 1, 4, 3, 2 whatever the player numbers are. Empty slots are
    // skipped before the separator is added, so slots 1 and 3 alone give two records with a single
    // "|" between them.
    for (int slot : {1, 4, 3, 2}) {
        if (slotText[slot].empty()) continue;
        if (!out.empty()) out += "|";
        out += slotText[slot];
    }
    return out;
}

// Both the live deal and the reconnect run this before clearUI and before new players are stored.
// Results, flags and the pending end wait must go here, or the last match's ending could run into
// the new one.
void GUIProcess::newMatchOnHost() {
    if (services_.session.hasSession()) {
        services_.match.setStandUpAfterPlaying(false);
        services_.match.clearUsersWillBeStandUp();
        services_.dialogs.enableCompoSettings(true);
    }
    if (gameMovie.hasControl("dealCards_btn")) gameMovie.dealCards_btn()->setVisible(false);
    comparingCardUser = false;
    listUserBinhXong.clear();
    // What the last match left belongs to it.
    arrWin.clear();
    arrLose.clear();
    reviewRows.clear();
    compared_.clear();
    resultText.clear();
    endMessageCome_ = false;
    endStepCome_ = false;
    endSequenceDone_ = false;
    cancelEndWait();
}

// Reads kindMauBinh, so the caller must store the new deal's kind first. A watcher's hand, or one
// with a non-zero kind, comes back in the order it arrived. The hand is taken by value, so
// reordering leaves the caller's list alone.
Cards GUIProcess::dealtHand(Cards hand) {
    if (MPlayerNo <= 0 || kindMauBinh != 0) return hand;
    IsSorted = false;
    if (gameMovie.BinhType) return dealtOrder(hand);
    XapXamRule::XepGiam(hand);
    return hand;
}

void GUIProcess::setUpHand(const Cards& hand) {
    for (int pn = 1; pn <= std::min(mainBoard.totalPlayer, Board::MAX_RECORDS); ++pn) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        auto* user = mainBoard.getUserByPlayerNo(pn);
        if (!panel) continue;
        if (auto seat = BinhTable::seatOf(*panel)) {
            seat->initBoxCardsForChi(30, gameMovie.BoBaiID, pn, MPlayerNo, panel->IndexStartFromMe,
                                     &gameMovie.cardPool);
            // The own seat takes the real cards and leaves the loop early, so the shared
            // listCardUp below does not overwrite them.
            if (pn == MPlayerNo) {
                if (user) user->cardList = hand;
                panel->setChildIndex(seat.get(), panel->numChildren() - 1);
                gameMovie.showMaskOnArrange(panel);
                continue;
            }
        }
        if (user) user->cardList = listCardUp;
    }
    if (!CardOwner) return;
    CardOwner->cardsData = hand;
    // Only one of the two views of the hand is used: the single row, or the grid when BinhType is
    // set or no row object exists. The grid branch hides the row, so the hand is not drawn twice.
    if (!gameMovie.BinhType && HorizontalCardOwner) {
        HorizontalCardOwner->BMSpace = 32.55;
        HorizontalCardOwner->PosX = 0;
        HorizontalCardOwner->AddCardsHorizontal(hand);
        HorizontalCardOwner->Box->setVisible(true);
    } else {
        layClassicHand(hand, ARRANGE_SPACE_X, ARRANGE_SPACE_Y, ARRANGE_AT, false,
                       layout::ARRANGE_SCALE);
        if (HorizontalCardOwner) HorizontalCardOwner->Box->setVisible(false);
    }
    // The buttons stay hidden while cards are still being dealt; ProcessAfterDealCard brings them
    // back.
    gameMovie.sapXep_btn()->setVisible(false);
    gameMovie.showControlButtons(false);
}

// Replaces whatever the box held, so it can be called again for a new order. Spacing is set before
// AddCards, and the scale goes on the whole box, shrinking cards and gaps together. With shown
// false the cards are not turned here; onFinishDealACard shows them one at a time.
void GUIProcess::layClassicHand(Cards ids, double spaceX, double spaceY, runtime::Point at,
                                bool shown, double scale) {
    if (!CardOwner) return;
    CardOwner->RemoveAll();
    CardOwner->PosX = 0;
    CardOwner->PosY = 0;
    CardOwner->BMSpace = spaceX;
    CardOwner->BHSpace = spaceY;
    CardOwner->AddCards(ids, true);
    auto& box = *CardOwner->Box;
    box.setScaleX(scale);
    box.setScaleY(scale);
    box.setX(at.x);
    box.setY(at.y);
    box.setVisible(true);
    if (shown) CardOwner->ShowAll();
}

// The order matters: old state is cleared, players and kind are stored, then the hand is ordered,
// laid out and dealt. Clearing isReconnectAgain makes the coming countdown use the full bet time
// instead of a leftover remainder.
void GUIProcess::ReceiveDealCard(const DealMessage& deal) {
    newMatchOnHost();
    isReconnectAgain = false;
    clearUI();
    services_.match.setIsPlaying(true);
    mainBoard.updatePlayerInfo(deal.players, gameMovie);
    kindMauBinh = deal.kind;
    initBoxCards(false);
    const Cards hand = dealtHand(deal.hand);
    // The starting arrangement is reported before the player has moved a card, and it is the same
    // hand that setUpHand then shows.
    if (MPlayerNo > 0) reportArrangement(arrangementText(hand));
    setUpHand(hand);
    startDeal(true);
    dealStarted();
}

void GUIProcess::dealStarted() {
    if (!services_.session.hasSession()) return;
    kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nlohmann::json());
    services_.events.dispatchEvent(started);
}

// Seats, hand and kind must already be in place, because dealLayout reads the panels and
// MPlayerNo. The layout is loaded before the card count and the start. isViewer is turned off only
// for an animated deal to a player with BinhType set; a reconnect passes false and keeps it on.
void GUIProcess::startDeal(bool animate) {
    auto& deal = gameMovie.compoChiaBai();
    deal->appRealWidth = 1280;
    deal->appRealHeight = 720;
    deal->appScaleSize = gameMovie.appScaleSize();
    deal->isViewer = true;
    deal->CardType = gameMovie.BoBaiID;
    deal->LoadData(dealLayout());
    if (MPlayerNo > 0 && gameMovie.BinhType) {
        deal->Style = 1;
        if (animate) deal->isViewer = false;
    } else {
        deal->Style = 0;
    }
    deal->setVisible(true);
    gameMovie.setChildIndex(deal.get(), gameMovie.numChildren() - 1);
    deal->NumCards(13);
    deal->DealCards(animate);
}

// Swaps the flying card for one on the table. For the local player card n of the hand is turned
// up; for anyone else the fan grows by one. UserIndex 2 means player 3, and a number without a
// user is dropped after the flying card has been removed.
void GUIProcess::onFinishDealACard(kit::DealCardEvent& event) {
    const auto& data = event.data();
    const auto& card = event.Card_mc();
    if (!data.is_object() || !card) return;
    auto& deal = gameMovie.compoChiaBai();
    if (card->parent() == deal->mainMovie.get()) deal->mainMovie->removeChild(card);
    const int n = runtime::wire::int32Wrapped(data, "CurrentNumCard");
    const int pn = runtime::wire::int32Wrapped(data, "UserIndex") + 1;
    if (!mainBoard.getUserByPlayerNo(pn)) return;
    if (pn == MPlayerNo && services_.session.hasSession() && services_.session.MyInfo().isPlayer()) {
        if (CardOwner) CardOwner->ShowCard(static_cast<size_t>(n));
        if (HorizontalCardOwner) HorizontalCardOwner->ShowCard(static_cast<size_t>(n));
    } else if (auto* fan = getBaiXoe(pn); fan && fan->TotalCard < 13) {
        fan->AddCard(53, false);
        fan->Box->setScaleX(0.7);
        fan->Box->setScaleY(0.7);
    }
    gameMovie.setChildIndex(deal.get(), gameMovie.numChildren() - 1);
}

void GUIProcess::ProcessAfterDealCard() {
    // The hands of a finished match are laid out without a deal's end.
    if (!finishedRedeal_) requests_.sendDealCardComplete();
    gameMovie.compoChiaBai()->setVisible(false);
    gameMovie.changeBoardStyle(gameMovie.modernBoard);
    if (finishedRedeal_) return;
    int available = 0;
    for (int pn = 1; pn <= std::min(mainBoard.totalPlayer, Board::MAX_RECORDS); ++pn)
        if (auto* user = mainBoard.getUserByPlayerNo(pn); user && user->isAvailable) ++available;
    // With one available player left there is no arranging and no countdown. The reconnect flag is
    // cleared here because batDauDemThoiGian, which normally clears it, is not reached.
    if (available == 1) {
        isReconnectAgain = false;
        return;
    }
    if (services_.session.hasSession() && services_.session.MyInfo().isPlaying()) {
        gameMovie.sapXep_btn()->setVisible(true);
        if (!gameMovie.BinhType) {
            gameMovie.showControlButtons(true);
            if (auto board = arrangeBoard()) board->Box->setVisible(true);
            setStatusChiButtons();
        } else {
            gameMovie.binhXong_btn()->setVisible(true);
            gameMovie.doiChi_btn()->setVisible(true);
        }
    }
    // This depends on the dealt kind alone, outside the check for a playing user above.
    if (kindMauBinh > 0) {
        gameMovie.mauBinh_btn()->setVisible(true);
        gameMovie.setMauBinhText(getButtonMBText(kindMauBinh));
    }
    batDauDemThoiGian(MPlayerNo);
}

// A kind without a case gives an empty caption, so a new kind needs its own line here.
std::string GUIProcess::getButtonMBText(int kind) const {
    switch (kind) {
        case XapXamRule::_SANHRONG:
            return gameMovie.configText("{ButtonText_SANHRONG}");
        case XapXamRule::_SANH13:
            return gameMovie.configText("{ButtonText_SANH13}");
        case XapXamRule::_6DOI:
            return gameMovie.configText("{ButtonText_6DOI}");
        case XapXamRule::_3CHITHUNG:
            return gameMovie.configText("{ButtonText_BACHITHUNG}");
        case XapXamRule::_3CHISANH:
            return gameMovie.configText("{ButtonText_BACHISANH}");
        case XapXamRule::_12DO1DEN:
            return gameMovie.configText("{ButtonText_12DO1DEN}");
        case XapXamRule::_12DEN1DO:
            return gameMovie.configText("{ButtonText_12DEN1DO}");
        case XapXamRule::_13DO:
            return gameMovie.configText("{ButtonText_13DO}");
        case XapXamRule::_13DEN:
            return gameMovie.configText("{ButtonText_13DEN}");
    }
    return "";
}

// Starts from the snapshot's remainder once after a reconnect, otherwise from the bet time, or 0
// without a session. remainTimeoutGame must hold the same start value, since updateTimeCountDown
// subtracts from it.
void GUIProcess::batDauDemThoiGian(int playerNo) {
    hideAllClock();
    int seconds = 0;
    if (isReconnectAgain) {
        isReconnectAgain = false;
        seconds = remainTimeoutGame;
    } else {
        remainTimeoutGame = services_.session.hasSession() ? services_.settings.betTime() : 0;
        seconds = remainTimeoutGame;
    }
    countdownSeconds_ = seconds;
    // A watcher's label stays empty: only the local player's countdown counts down.
    const bool own = playerNo > 0 && playerNo == MPlayerNo;
    setLabel(gameMovie, own ? std::to_string(seconds) : "");
    // Nothing to count: leaving here keeps StartClock from getting a negative length.
    if (seconds < 1) {
        setLabel(gameMovie, "");
        return;
    }
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) {
        if (own) {
            auto& clip = gameMovie.mcTimerCountDown();
            clip->setVisible(true);
            isPlaySoundCountDown = false;
            isPlaySoundHetgio = false;
            gameMovie.ketQua_btn()->setVisible(false);
            gameMovie.setChildIndex(clip.get(), gameMovie.numChildren() - 1);
            setLabel(gameMovie, std::to_string(seconds), GREEN);
            panel->setUpdateTimerClockFunction([this](double elapsed) { updateTimeCountDown(elapsed); });
        }
        // The clock runs one second less because updateTimeCountDown counts one ahead. From 60,
        // the label shows 0 at 59 seconds elapsed, and the timeout below fires at 60.
        panel->StartClock(seconds - 1);
    }
    // Cancelling first leaves a single pending timeout when a countdown is restarted.
    timers.cancel(chooserTimeout_);
    chooserTimeout_ = timers.after(seconds * 1000.0, [this] {
        chooserTimeout_ = 0;
        processEnableChonKieuBinh(false);
    });
}

void GUIProcess::updateTimeCountDown(double elapsed) {
    if (!services_.session.hasSession() || !services_.session.isGameConnected()) return;
    // The clock's last tick stands for its whole running time, which the sum of its periods
    // reaches only to within a rounding.
    const int whole = static_cast<int>(std::floor(elapsed + 1e-6));
    // With 60 seconds, an elapsed 58.9999999 is lifted to 59 and gives 60 - 60 = 0; a plain floor
    // would give 1 and miss the final sound.
    const int remaining = remainTimeoutGame - (whole + 1);
    if (remaining == 10) {
        setLabel(gameMovie, std::to_string(remaining), RED);
        if (!isPlaySoundCountDown) {
            playSound(XapXamRule::HET_GIO);
            isPlaySoundCountDown = true;
        }
    }
    // The flag set at 10 also arms this sound, and clearing it stops repeats within the same
    // second. A countdown that starts at 10 or less shows 9 at its first tick, so it plays neither
    // warning.
    if (remaining == 5 && isPlaySoundCountDown) {
        playSound(XapXamRule::HET_GIO);
        isPlaySoundCountDown = false;
    }
    if (remaining == 0 && !isPlaySoundHetgio) {
        playSound(XapXamRule::SO_CHI);
        isPlaySoundHetgio = true;
    }
    setLabel(gameMovie, remaining >= 0 ? std::to_string(remaining) : "");
}

}  // namespace binh
