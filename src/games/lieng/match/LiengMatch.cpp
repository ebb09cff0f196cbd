// The main object's match side: set-up, the table between matches, the viewer's table, the
// start button, the owner's mark and the board's background.
#include "games/lieng/match/LiengMatch.h"

#include <algorithm>
#include <cmath>

#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/match/ProtocolFactory.h"
#include "games/lieng/match/StartGameHandler.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengPlayerEntry.h"
#include "games/lieng/protocol/LiengPotList.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/lieng/view/SoundController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/table/CardPool.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace lieng {

namespace wire = runtime::wire;
using K = LiengJSONKeys;

namespace {
LiengMatch* instance_ = nullptr;
}  // namespace

LiengMatch* LiengMatch::getInstance() {
    return instance_;
}

LiengMatch::LiengMatch(const host::GameServices& services) : LiengTable(services) {
    setName("Lieng");
    addEventListener<kit::IconUserFullEvent>(
        kit::IconUserFullEvent::CAST_MONEY,
        [this](kit::IconUserFullEvent& e) { onOpenPopupTransferMoney(e.data()); });
}

LiengMatch::~LiengMatch() {
    cancelCountDown();
    if (instance_ == this) {
        // The handlers outlive the table: a showdown still running stops with it.
        if (auto* show = dynamic_cast<OpenCardFakeHandler*>(
                ProtocolFactory::cached(LiengCommand::OPEN_CARD_FAKE)))
            show->stopAll();
        instance_ = nullptr;
    }
}

void LiengMatch::stageChanged(bool onStage) {
    if (onStage && !initialised()) initialise();
}

void LiengMatch::initialise() {
    instance_ = this;
    if (initialised()) return;
    initialiseTable();
    huPhinh->links.potTotal = [this](int pot) { return mainBoard.getCoinOfGroupCoin(pot); };
    huPhinh->links.currentPot = [this] { return mainBoard.currentCoinGroup(); };
    displayController->onShowHand = [this] {
        if (MPlayerNo > 0) LiengRequests::sendShowHand(MPlayerNo);
    };
    displayController->onTransfer = [this] { callOpenDonTayScreen(); };
    displayController->onSoloLayout = [this] {
        auto* s = session();
        setPositionForSoloBoard(s && s->isLocked());
    };
    displayController->dealCards_btn()->addEventListener(
        runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            if (displayController->dealCards_btn()->visible()) onClickDealCards(true);
        });
    auto* s = session();
    displayController->chuyenTienBtn()->setVisible(s && s->MyInfo().isPlayer());
}

// --- between matches ---

void LiengMatch::clearUIForNewMatch() {
    isDealling = false;
    finishDealCard = false;
    hasNewOwner = false;
    isShowingEffectEndMatch = false;
    coinDonTay = 0;
    heldTopUps_.clear();
    if (!initialised()) return;
    for (int p = 1; p <= SEATS; ++p) {
        if (auto seat = seatAt(p)) seat->release();
        // A fold dims the panel for the rest of its match.
        if (auto panel = panelAt(p)) panel->setAlpha(1);
    }
    boxTo->moveOut();
    if (auto* show = dynamic_cast<OpenCardFakeHandler*>(
            ProtocolFactory::cached(LiengCommand::OPEN_CARD_FAKE)))
        show->newMatch();
    displayController->release();
    displayController->resetPositionOfGroupPhinh();
    displayController->btnShowHand()->setVisible(false);
    displayController->compoChiaBai()->setVisible(false);
    mainBoard.resetBoard();
    huPhinh->release();
    cardPool->reset();
}

void LiengMatch::clearTable() {
    // Antes still flying belong to the table cleared here.
    if (auto* start =
            dynamic_cast<StartGameHandler*>(ProtocolFactory::cached(LiengCommand::START_GAME)))
        start->stop();
    cardPool->clearUI();
    MPlayerNo = 0;
    if (!initialised()) return;
    auto* s = session();
    if (s && s->Me()) setLockBoard(s->isLocked());
    clearUIForNewMatch();
    for (int p = 1; p <= SEATS; ++p)
        removeSeat(p);
    displayController->dealCards_btn()->setVisible(false);
    startNewMatchFromSetting = true;
    displayController->ketQuanVanTruoc_btn()->setVisible(false);
    displayController->btnShowHand()->setVisible(false);
    StopSoundCountDown();
    cancelCountDown();
    if (soundController) soundController->stopSoundCountDown();
    mainBoard.clearAllUserInBoard();
}

void LiengMatch::applyPlayerList(const std::vector<LiengPlayerEntry>& list) {
    std::vector<LiengBoard::Entry> entries;
    for (const auto& e : list)
        entries.push_back({e.uid, e.pn, e.pos, std::isfinite(e.cfl) ? e.cfl : 0, e.folded, e.left});
    mainBoard.updateInfoAllUser(entries);
    // A seated user the list leaves out plays no part in this match.
    for (int p = 1; p <= SEATS; ++p) {
        auto panel = panelAt(p);
        if (!panel) continue;
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
            return wire::sameId(e.uid, panel->UserId);
        });
        if (!listed) panel->setNoPlayer(0);
    }
    for (const auto& e : list) {
        auto panel = getCompoUserInfoPlayByUserId(e.uid);
        if (!panel) continue;
        panel->setCoin(std::isfinite(e.c) ? e.c : 0);
        panel->setNoPlayer(e.pn);
        panel->PositionSeat = e.pos;
        if (panel->IsMe()) {
            MPlayerNo = e.pn;
            if (e.left) {
                MPlayerNo = 0;
                panel->setNoPlayer(0);
                panel->setCoin(0);
            }
        }
    }
}

void LiengMatch::processViewerSnapshot(const nlohmann::json& content) {
    if (!initialised()) initialise();
    auto* s = session();
    if (s) s->setIsPlaying(true);
    finishDealCard = true;
    MPlayerNo = 0;
    const auto* upi = wire::at(content, K::UPDATE_INFO);
    if (upi) applyPlayerList(LiengPlayerEntry::listFrom(*upi));
    mainBoard.resetBoard();
    const double bet = s ? s->getRoomBetCoin() : 0;
    boxTo->setBetCoin(bet);
    huPhinh->betCoin = bet;
    mainBoard.startMatchTime = wire::textFromAny(content, K::START_TIME);
    // A dealer without a seat panel is nobody's: 0.
    const auto dealer = getCompoUserInfoPlayByUserId(wire::numberOrNaN(content, K::DEALER));
    dealerPlayerNo = dealer ? dealer->NoPlayer() : 0;
    if (!upi) return;
    const bool dealt = wire::truthy(content, K::DEAL_CARD);
    for (int pn = 1; pn <= mainBoard.getTotalPlayer() && pn <= LiengBoard::PLAYERS; ++pn) {
        const auto* record = mainBoard.getUserByPlayerNo(pn);
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        auto seat = getUserSeatByPlayerNo(pn);
        if (!record || !panel || !seat) continue;
        seat->alignUI(panel->IndexStartFromMe, false);
        if (record->isAvailable && dealt) {
            auto& trio = *seat->fakeCard();
            trio.setVisible(true);
            for (auto& c : {trio.card1, trio.card2, trio.card3})
                c->setVisible(true);
        }
    }
    if (const auto* gdt = wire::at(content, K::GROUP_COIN_DATA)) {
        const auto list = potListFrom(*gdt);
        const auto result = mainBoard.pots.applyPotList(list);
        for (const auto& mark : result.marks)
            if (auto seat = getUserSeatByPlayerNo(mark.playerNo))
                seat->groupCoinStatus->gotoAndStop(mark.pot + 1);
        const std::string currency = s ? s->currency() : "";
        for (size_t k = 0; k < list.size() && k < LiengBoard::POTS; ++k)
            getGroupPhinh_mc(static_cast<int>(k) + 1)
                .updateCoin(mainBoard.getCoinOfGroupCoin(static_cast<int>(k) + 1), bet, currency,
                            true);
    }
    displayController->compoChiaBai()->setVisible(false);
}

void LiengMatch::showDealerButton(double userId) {
    if (!initialised()) return;
    auto* s = session();
    if (!s) return;
    auto& button = *displayController->dealCards_btn();
    if (s->isPlaying()) {
        button.setVisible(false);
        return;
    }
    const bool mine = wire::sameId(userId, myId());
    if (mine) {
        const auto room = s->joinedRoom();
        const bool alone = room && room->getPlayerList().size() == 1;
        if (alone || !displayController->ketQuanVanTruoc_btn()->visible()) button.setVisible(true);
        button.setEnabled(true);
    } else {
        button.setVisible(false);
        button.setEnabled(false);
    }
    s->enableCompoSettings(true);
}

void LiengMatch::ownerChanged(double newOwnerId) {
    for (int pn = 1; pn <= LiengBoard::PLAYERS; ++pn) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        panel->setIsOwner(wire::sameId(panel->UserId, newOwnerId));
        const bool owner = localIsOwner();
        panel->EnableIconStandUp(owner || panel->IsMe());
        panel->EnableIconBoardBlackList(owner && !panel->IsMe());
    }
    hasNewOwner = true;
}

void LiengMatch::typeBoard(const nlohmann::json& id) {
    if (!initialised()) return;
    const int n = static_cast<int>(wire::numberFromAny(id));
    displayController->board_mc()->gotoFrame(n - 1);
}

bool LiengMatch::isPlayingUser(double userId) const {
    auto* s = session();
    return s && s->isPlaying() && mainBoard.isPlaying(userId);
}

}  // namespace lieng
