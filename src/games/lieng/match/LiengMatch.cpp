// The match's set-up and its handlers, the table between matches, the viewer's table, the start
// button, the owner's mark and the board's background.
#include "games/lieng/match/LiengMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/lieng/match/BettingHandlers.h"
#include "games/lieng/match/DealingHandler.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/match/ReconnectHandler.h"
#include "games/lieng/match/StartGameHandler.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengPlayerEntry.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/SoundController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/protocol/PotList.h"
#include "games/shared/table/CardPool.h"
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

// The base receives its factory before table_ is set, and a handler's constructor asks the match
// for its table, so the factory must not run until construction is over.
LiengMatch::LiengMatch(const host::GameServices& services, LiengTable& table)
    : MatchSkeleton([this](int32_t command) { return makeHandler(command); }),
      requests(services.outbox),
      services_(services),
      table_(table),
      seats_(services, table, mainBoard,
             {[this] { initialise(); }, [this] { MPlayerNo = 0; },
              [this](double stack) { callOpenDonTayScreen(stack); }}) {
    // Through these hooks the table passes the viewer's input back to the match, which does the
    // sending.
    table_.bets.onTransferMoney = [this](const nlohmann::json& data) { onTransferMoney(data); };
    table_.bets.sendMove = [this](int button, double amount) { return sendMove(button, amount); };
    table_.onActed = [this] { onActed(); };
}

// Handlers are looked up with cached(), and a null result passes through dynamic_cast as null, so
// a showdown or start handler that is not there is skipped.
LiengMatch::~LiengMatch() {
    cancelCountDown();
    *alive_ = false;
    // A showdown and antes still running stop with the match.
    if (auto* show =
            dynamic_cast<OpenCardFakeHandler*>(listHandler.cached(LiengCommand::OPEN_CARD_FAKE)))
        show->stopAll();
    if (auto* start = dynamic_cast<StartGameHandler*>(listHandler.cached(LiengCommand::START_GAME)))
        start->stop();
}

// Maps a command to a new handler bound to this match. The caller owns the result and must expect
// null for a command with no case here.
std::unique_ptr<InterfaceProtocol> LiengMatch::makeHandler(int32_t command) {
    using C = LiengCommand;
    switch (command) {
        case C::DON_TAY:
            return std::make_unique<DonTayHandler>(*this);
        case C::START_GAME:
            return std::make_unique<StartGameHandler>(*this);
        case C::RAND_CARD:
            return std::make_unique<DealingHandler>(*this);
        case C::TO:
            return std::make_unique<RaisingHandler>(*this);
        case C::THEO:
            return std::make_unique<CallingHandler>(*this);
        case C::UP_BO:
            return std::make_unique<FoldingHandler>(*this);
        case C::KHONG_TO:
            return std::make_unique<CheckingHandler>(*this);
        case C::OPEN_CARD_FAKE:
            return std::make_unique<OpenCardFakeHandler>(*this);
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>(*this);
        case C::LIST_COIN_GROUP:
            return std::make_unique<GroupCoinHandler>(*this);
        case C::RETURN_COIN:
            return std::make_unique<ReturnCoinHandler>(*this);
        default:
            return nullptr;
    }
}

std::optional<int32_t> LiengMatch::commandOf(const nlohmann::json& content) const {
    return games::readCommandOrDigits(content, K::COMMAND);
}

// Builds the table on first need and connects its controls. The early return makes repeated calls
// harmless: without it the click listener on the start button would be added again each time.
// initialiseTable() has to run first, as the lines after it use the display controller and the pot
// view.
void LiengMatch::initialise() {
    if (table_.initialised()) return;
    table_.initialiseTable();
    // The pot view asks the board through these links when it needs a figure, so it holds no
    // totals of its own here that could go stale.
    table_.bets.huPhinh->links.potTotal = [this](int pot) {
        return mainBoard.getCoinOfGroupCoin(pot);
    };
    table_.bets.huPhinh->links.currentPot = [this] { return mainBoard.currentCoinGroup(); };
    table_.displayController->onShowHand = [this] {
        // A viewer, with MPlayerNo 0, sends nothing because the test stops at its first half;
        // handShown is set only when sendShowHand reports success.
        if (MPlayerNo > 0 && requests.sendShowHand(MPlayerNo)) handShown = true;
    };
    table_.displayController->onShowResult = [this] { services().dialogs.showMatchResultAgain(); };
    table_.displayController->onTransfer = [this] { callOpenDonTayScreen(); };
    table_.displayController->onSoloLayout = [this] {
        const bool s = table_.hasSession();
        setPositionForSoloBoard(s && services().board.isLocked());
    };
    table_.displayController->dealCards_btn()->addEventListener(
        runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            // A click that arrives while the button is hidden is ignored.
            if (table_.displayController->dealCards_btn()->visible()) onClickDealCards(true);
        });
    const bool s = table_.hasSession();
    // The session test comes first so that MyInfo() is not asked when there is no session.
    table_.displayController->chuyenTienBtn()->setVisible(s &&
                                                          services().session.MyInfo().isPlayer());
}

// --- between matches ---

void LiengMatch::clearUIForNewMatch() {
    // The match flags and held top-ups are reset before the initialised check, so a table that was
    // never built still starts with clean state. Top-ups still held at this point are dropped, not
    // applied; showResultMatch must have run earlier for them to be shown.
    isDealling = false;
    finishDealCard = false;
    hasNewOwner = false;
    isShowingEffectEndMatch = false;
    handShown = false;
    ownTurnOpen_ = false;
    coinDonTay = 0;
    heldTopUps_.clear();
    if (!table_.initialised()) return;
    // Seats are numbered from 1, so the loop includes SEATS itself; a missing seat or panel is
    // passed over.
    for (int p = 1; p <= LiengTable::SEATS; ++p) {
        if (auto seat = table_.seatAt(p)) seat->release();
        // A fold dims the panel for the rest of its match.
        if (auto panel = table_.panelAt(p)) panel->setAlpha(1);
    }
    table_.bets.boxTo->moveOut();
    if (auto* show =
            dynamic_cast<OpenCardFakeHandler*>(listHandler.cached(LiengCommand::OPEN_CARD_FAKE)))
        show->newMatch();
    table_.displayController->release();
    table_.displayController->resetPositionOfGroupPhinh();
    table_.displayController->btnShowHand()->setVisible(false);
    table_.displayController->compoChiaBai()->setVisible(false);
    // Board data is reset along with the view, so pot amounts of the finished match do not carry
    // into the next one.
    mainBoard.resetBoard();
    table_.bets.huPhinh->release();
    table_.bets.cardPool->reset();
}

// Empties the table completely, where clearUIForNewMatch only readies it for another match with
// the same people. The card pool and MPlayerNo are cleared even if the table was never built; the
// seats, buttons and countdowns need an initialised one.
void LiengMatch::clearTable() {
    // Antes still flying belong to the table cleared here.
    if (auto* start = dynamic_cast<StartGameHandler*>(listHandler.cached(LiengCommand::START_GAME)))
        start->stop();
    table_.bets.cardPool->clearUI();
    MPlayerNo = 0;
    if (!table_.initialised()) return;
    const bool s = table_.hasSession();
    if (s && services().session.Me()) setLockBoard(services().board.isLocked());
    // This runs before the seats are emptied, so that seats and panels are back in their resting
    // state when removeSeat takes the users away.
    clearUIForNewMatch();
    for (int p = 1; p <= LiengTable::SEATS; ++p)
        seats_.removeSeat(p);
    table_.displayController->dealCards_btn()->setVisible(false);
    // endOfMatch sets this back to false, so it stays true from a cleared table until a match has
    // ended there.
    startNewMatchFromSetting = true;
    table_.displayController->ketQuanVanTruoc_btn()->setVisible(false);
    table_.displayController->btnShowHand()->setVisible(false);
    StopSoundCountDown();
    cancelCountDown();
    if (table_.soundController) table_.soundController->stopSoundCountDown();
    // The users leave the board's records last, once their seats are gone.
    mainBoard.clearAllUserInBoard();
}

// Brings the board's records and the seat panels in line with the server's list. The board is
// updated first, then panels of unlisted users lose their player number, then listed users get
// stack, number and position. Users are matched by id, and a listed user without a panel still
// gets his board record.
void LiengMatch::applyPlayerList(const std::vector<LiengPlayerEntry>& list) {
    std::vector<LiengBoard::Entry> entries;
    // A cfl that is not finite is stored as 0, which keeps NaN out of later sums.
    for (const auto& e : list)
        entries.push_back({e.uid, e.pn, e.pos, std::isfinite(e.cfl) ? e.cfl : 0, e.folded, e.left});
    mainBoard.updateInfoAllUser(entries);
    // A seated user the list leaves out plays no part in this match.
    for (int p = 1; p <= LiengTable::SEATS; ++p) {
        auto panel = table_.panelAt(p);
        if (!panel) continue;
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
            return wire::sameId(e.uid, panel->UserId);
        });
        // Player numbers start at 1, so 0 marks a seated user who is not in the match.
        if (!listed) panel->setNoPlayer(0);
    }
    for (const auto& e : list) {
        auto panel = table_.getCompoUserInfoPlayByUserId(e.uid);
        if (!panel) continue;
        panel->setCoin(std::isfinite(e.c) ? e.c : 0);
        panel->setNoPlayer(e.pn);
        panel->PositionSeat = e.pos;
        if (panel->IsMe()) {
            // If the viewer is listed as player 3 but has left, MPlayerNo becomes 3 and then 0
            // just below, and his panel shows number 0 and no coins.
            MPlayerNo = e.pn;
            if (e.left) {
                MPlayerNo = 0;
                panel->setNoPlayer(0);
                panel->setCoin(0);
            }
        }
    }
}

// Rebuilds a running match for someone who joins in the middle: players first, then bet, dealer,
// cards and pots. Without update info it stops after the dealer, since the cards and pots need the
// player records.
void LiengMatch::processGameDataForViewer(const nlohmann::json& content) {
    if (!table_.initialised()) initialise();
    const bool s = table_.hasSession();
    if (s) services().match.setIsPlaying(true);
    // No deal will be played for the viewer, so it counts as finished from the start.
    finishDealCard = true;
    // Cleared before the list is applied, which sets it again if the list includes the viewer
    // himself.
    MPlayerNo = 0;
    const auto* upi = wire::at(content, K::UPDATE_INFO);
    if (upi) applyPlayerList(LiengPlayerEntry::listFrom(*upi));
    mainBoard.resetBoard();
    const double bet = s ? services().settings.getRoomBetCoin() : 0;
    table_.bets.boxTo->setBetCoin(bet);
    table_.bets.huPhinh->betCoin = bet;
    mainBoard.startMatchTime = wire::textFromAny(content, K::START_TIME);
    // A dealer without a seat panel is nobody's: 0.
    const auto dealer = table_.getCompoUserInfoPlayByUserId(wire::numberOrNaN(content, K::DEALER));
    // This lookup relies on applyPlayerList having already given the panels their player numbers.
    dealerPlayerNo = dealer ? dealer->NoPlayer() : 0;
    if (!upi) return;
    const bool dealt = wire::truthy(content, K::DEAL_CARD);
    // The second bound keeps pn within the board's fixed number of players, whatever total the
    // message led to.
    for (int pn = 1; pn <= mainBoard.getTotalPlayer() && pn <= LiengBoard::PLAYERS; ++pn) {
        const auto* record = mainBoard.getUserByPlayerNo(pn);
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
        auto seat = table_.getUserSeatByPlayerNo(pn);
        if (!record || !panel || !seat) continue;
        seat->alignUI(panel->IndexStartFromMe, false);
        // Cards appear only for players still available, and only if the message says the deal has
        // taken place.
        if (record->isAvailable && dealt) {
            auto& trio = *seat->fakeCard();
            trio.setVisible(true);
            for (auto& c : {trio.card1, trio.card2, trio.card3})
                c->setVisible(true);
        }
    }
    if (const auto* gdt = wire::at(content, K::GROUP_COIN_DATA)) {
        const auto list = games::readPotList(*gdt);
        // The board's pots must be filled before the loop below reads their totals back through
        // getCoinOfGroupCoin.
        const auto result = mainBoard.pots().applyPotList(list);
        // Status frames are offset by one from pot numbers: a mark for pot 1 shows frame 2.
        for (const auto& mark : result.marks)
            if (auto seat = table_.getUserSeatByPlayerNo(mark.playerNo))
                seat->groupCoinStatus->gotoAndStop(mark.pot + 1);
        const std::string currency = s ? services().session.currency() : "";
        // The list counts from 0 and the pots from 1, so entry 0 is drawn as pot 1; entries beyond
        // POTS are not drawn.
        for (size_t k = 0; k < list.size() && k < LiengBoard::POTS; ++k)
            table_.getGroupPhinh_mc(static_cast<int>(k) + 1)
                .updateCoin(mainBoard.getCoinOfGroupCoin(static_cast<int>(k) + 1), bet, currency,
                            true);
    }
    table_.displayController->compoChiaBai()->setVisible(false);
}

// Decides who sees the start button. During a match it is hidden and nothing else changes.
// Otherwise it is disabled and hidden for everyone but the given user, and the settings are
// enabled for owner and guest alike.
void LiengMatch::setDisplayDealerButton(double userId) {
    if (!table_.initialised()) return;
    const bool s = table_.hasSession();
    if (!s) return;
    auto& button = *table_.displayController->dealCards_btn();
    if (services().match.isPlaying()) {
        button.setVisible(false);
        return;
    }
    const bool mine = wire::sameId(userId, table_.myId());
    if (mine) {
        const auto room = services().board.joinedRoom();
        const bool alone = room && room->getPlayerList().size() == 1;
        // With other people present and the previous-result button showing, the start button's
        // visibility is left as it was and it is only enabled; an owner alone at the table gets it
        // at once.
        if (alone || !table_.displayController->ketQuanVanTruoc_btn()->visible())
            button.setVisible(true);
        button.setEnabled(true);
    } else {
        button.setVisible(false);
        button.setEnabled(false);
    }
    services().dialogs.enableCompoSettings(true);
}

// The former owner's id is not used: comparing each panel with the new id also takes the mark off
// the old owner. The owner gets the stand-up icon on each panel and the black-list icon on all but
// his own; others get just the stand-up icon on their own panel.
void LiengMatch::updateBoardOwner(double, double newOwnerId) {
    for (int pn = 1; pn <= LiengBoard::PLAYERS; ++pn) {
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        panel->setIsOwner(wire::sameId(panel->UserId, newOwnerId));
        const bool owner = table_.localIsOwner();
        panel->EnableIconStandUp(owner || panel->IsMe());
        panel->EnableIconBoardBlackList(owner && !panel->IsMe());
    }
    hasNewOwner = true;
}

void LiengMatch::typeBoard(const nlohmann::json& id) {
    if (!table_.initialised()) return;
    // A board type outside the background's frames leaves it as it is.
    const int64_t n = wire::clampedInt64(wire::numberFromAny(id));
    // Types count from 1 and frames from 0, so type 1 shows frame 0. The upper bound is tested
    // while the value is still 64 bits wide, so the cast to int cannot overflow.
    if (n >= 1 && n <= INT32_MAX)
        table_.displayController->board_mc()->gotoFrame(static_cast<int>(n - 1));
}

// Runs the same parse, check, accept sequence as other messages, but with a handler that lives
// only for this call, so nothing may keep a pointer to it afterwards. A message that fails
// checkValid is not accepted.
void LiengMatch::processGameDataForReconnect(const nlohmann::json& content) {
    ReconnectHandler handler(*this);
    handler.parsePackage(content);
    if (handler.checkValid()) handler.accept();
}

}  // namespace lieng
