/*
 * Runs a match at the table from the server's messages: makeHandler picks a handler by command,
 * and the Receive methods update mainBoard, the seats and the chips. ReceiveDealCard and
 * ReceiveNextCard fill the card rows before the dealing animation starts; onFinishDealCards then
 * shows a card that has landed, and processAfterDealCard opens the betting. Raises and calls are
 * booked by betMade, and passTurn hands the turn to ProcessNextAction. Delayed work sits in
 * timers, which clearUI cancels before a new match is set up.
 */
#include "games/xito/match/GUIProcess.h"

#include "games/xito/match/XiToHandlers.h"

#include <algorithm>
#include <cmath>

#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/ChipArt.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/protocol/CardIds.h"
#include "games/shared/protocol/PotList.h"
#include "games/shared/table/CardPool.h"
#include "games/xito/protocol/XiToCommand.h"
#include "games/xito/protocol/XiToConstants.h"
#include "games/xito/protocol/XiToJSONKeys.h"
#include "games/xito/protocol/XiToRequests.h"
#include "games/xito/protocol/XiToWire.h"
#include "games/xito/rules/XiToLuat.h"
#include "games/xito/rules/XiToRule.h"
#include "games/xito/view/CompoChiaBai.h"
#include "games/xito/view/SoundControler.h"
#include "games/xito/view/UserSeat_mc.h"
#include "games/xito/view/XiToTable.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/format/Format.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace xito {

namespace wire = runtime::wire;
using K = XiToJSONKeys;
using C = XiToCommand;

namespace {
// The most card ids of one player's list.
constexpr size_t HAND = 5;
constexpr int LAST_CARD = 53;

std::vector<int> cardsOf(const nlohmann::json& list, const char* what) {
    return games::readCardIds(list, LAST_CARD, HAND, what);
}
}  // namespace

GUIProcess::GUIProcess(const host::GameServices& services, XiToTable& table)
    : MatchSkeleton([this](int32_t command) { return makeHandler(command); }),
      requests(services.outbox),
      services_(services),
      table_(table) {}

GUIProcess::~GUIProcess() {
    *alive_ = false;
}

double GUIProcess::roomBet() const {
    return hasSession() ? services_.settings.getRoomBetCoin() : 0;
}

// A rule counts as on when its code occurs anywhere in the room's rule text; without a session no
// rule is on.
bool GUIProcess::roomRule(const char* code) const {
    return hasSession() && services_.settings.getRoomRules().find(code) != std::string::npos;
}

// --- dispatch ---

std::unique_ptr<games::MessageHandler> GUIProcess::makeHandler(int32_t command) {
    switch (command) {
        case C::RAND_CARD:
            return std::make_unique<DealCardHandler>(*this);
        case C::THEO:
            return std::make_unique<CallHandler>(*this);
        case C::TO:
            return std::make_unique<RaiseHandler>(*this);
        case C::KHONG_TO:
            return std::make_unique<CheckHandler>(*this);
        case C::UP_BO:
            return std::make_unique<FoldHandler>(*this);
        case C::LIST_COIN_GROUP:
            return std::make_unique<PotListHandler>(*this);
        case C::RETURN_COIN:
            return std::make_unique<ReturnCoinHandler>(*this);
        case C::DEAL_NEXT_CARD:
            return std::make_unique<NextCardHandler>(*this);
        case C::DON_TAY:
            return std::make_unique<TopUpHandler>(*this);
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>(*this);
        case C::ERROR_MESSAGE:
            return std::make_unique<ErrorMessageHandler>(*this);
        case C::GET_GAME_DATA:
            return std::make_unique<GameDataHandler>(*this);
        default:
            return nullptr;
    }
}

bool GUIProcess::playMove(const nlohmann::json& content) {
    // Until isReceiveData is set, a move is not passed to the skeleton and the answer is false.
    return isReceiveData && MatchSkeleton::playMove(content);
}

void GUIProcess::unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) {
    // This command has no handler in makeHandler and needs none, so it is kept out of the trace.
    if (cmd == C::END_ROUND) return;
    games::traceUnhandled(cmd, content);
}

// --- seats ---

std::optional<double> GUIProcess::panelUserId(int seat) const {
    auto panel = table_.panelAt(seat);
    if (!panel) return std::nullopt;
    return panel->UserId;
}

void GUIProcess::fillPanel(int seat, double, int playerNo, double coin) {
    if (auto panel = table_.panelAt(seat)) {
        panel->setNoPlayer(playerNo);
        panel->setCoin(coin);
    }
}

// Gives null when the player has no panel, the panel has no seat view or the view has no row, so
// callers have to test the result.
BoxCards* GUIProcess::getBoxCards(int playerNo) const {
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    auto view = panel ? table_.seatViewOf(*panel) : nullptr;
    return view ? view->getBoxCards() : nullptr;
}

void GUIProcess::hideAllClock() {
    table_.hideAllClock();
}

void GUIProcess::enableTimer(int playerNo) {
    // The old clock goes first, so an unknown player number leaves the table with no clock
    // running. Without a session the turn lasts 20 seconds.
    hideAllClock();
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    const bool s = hasSession();
    if (panel) panel->StartClock(s ? services_.settings.betTime() : 20, true);
}

// --- the deal ---

std::string GUIProcess::dealDescription(int firstPlayer, bool availableOnly) const {
    // Builds the path for the dealing animation: one "x,y,0,player,1.5,1.5" entry per player,
    // joined with "|", in turn order from firstPlayer. The x depends on the row's card count, so
    // the rows must be filled before this runs. At index 3 with two cards, x is 550 + 40 + 37 =
    // 627.
    std::string out;
    int pn = firstPlayer;
    const auto* game = &table_;
    // The ratio divides the panel's y below, so a zero or negative one is replaced by 1.
    const double ry = game->deviceRatioY > 0 ? game->deviceRatioY : 1;
    // Counting the steps ends the loop after totalPlayer turns, whether or not getNextUser comes
    // back to the first player.
    for (int i = 0; i < mainBoard.totalPlayer; ++i, pn = mainBoard.getNextUser(pn)) {
        const XiToUser* user = mainBoard.getUserByPlayerNo(pn);
        if (!user || (availableOnly && !user->isAvailable)) continue;
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
        auto view = panel ? table_.seatViewOf(*panel) : nullptr;
        if (!panel || !view) continue;
        auto* row = view->getBoxCards();
        const int n = row ? row->totalCard : 0;
        const int index = panel->IndexStartFromMe;
        double x;
        if (!row)
            x = 400 + (game->cardId - 1) * 37;
        else if (index == 1)
            x = 400 + (n - 1) * 37;
        else if (index == 2 || index == 3)
            x = 550 + (index - 2) * 40 + (n - 1) * 37;
        else
            x = panel->x() + 100 + (n - 1) * 37;
        const double y = panel->y() / ry + view->boxCards_mc->y() + 150;
        if (!out.empty()) out += "|";
        out += std::to_string(static_cast<long long>(std::trunc(x))) + "," + wire::numberText(y) +
               ",0," + std::to_string(pn) + ",1.5,1.5";
    }
    return out;
}

void GUIProcess::resetForStartMatch() {
    mainBoard.justHaveOneUserHaveCoin = false;
    const bool s = hasSession();
    // The host's match state is touched only with a session; the table's own reset below runs
    // either way.
    if (s) {
        services_.match.setIsPlaying(true);
        services_.match.setStandUpAfterPlaying(false);
        services_.match.clearUsersWillBeStandUp();
    }
    mainBoard.isDealingCard = true;
    services_.dialogs.enableCompoSettings(true);
    table_.dealCards_btn()->setVisible(false);
    table_.showIconTheo2La();
    if (table_.bets.cardPool) table_.bets.cardPool->reset();
}

void GUIProcess::ReceiveDealCard(const nlohmann::json& content) {
    if (services_.screen.isLobby()) return;
    // The last match's result step has not run yet: its work for the host is done now, without
    // its dialog or countdown.
    if (std::any_of(steps_.begin(), steps_.end(), [](const Step& step) { return step.result; }))
        ShowCompoMatchResult(false);
    isReconectedWhenEndMatch = false;
    // Two cards are dealt at the start and dealNextCard adds one each time; dealDescription falls
    // back on this count for a seat without a row.
    table_.cardId = 2;
    // The jackpot counter stands on boards that bet on it.
    if (hasSession())
        services_.dialogs.showJackpot(
            services_.settings.currentRules().find(XiToLuat::LUAT_JACKPOT) != std::string::npos);
    table_.totalPlayedMatch += 1;
    table_.isChangeOwner = false;
    resetForStartMatch();
    // Has to run before the new values are set, since it zeroes playerRaiseFirst and drops
    // CardOwner and the old rows' cards. It also stops the pending steps, which is why an
    // unfinished result is settled above.
    clearUI();
    mainBoard.updatePlayerInfo(
        playerListFrom(content.value(K::UPDATE_PLAYER_INFO, nlohmann::json())), this);
    table_.initBoxCards(false);
    // Only a player dealt in leaves the top-up for the match; one sitting it out may go on.
    if (table_.bets.hasDonTay() && MPlayerNo > 0) table_.bets.showDonTay().hide();
    if (hasSession()) table_.lockBoard(services_.board.isLocked());
    const double bet = roomBet();
    table_.bets.boxTo->setBetCoin(bet);
    table_.bets.huPhinh->betCoin = bet;
    table_.bets.boxTo->Reset(bet);
    mainBoard.startMatchTime = startTimeText(content.value(K::START_TIME, nlohmann::json()));
    const int rfp = wire::int32Wrapped(content, K::RAISE_FIRST_PLAYER);
    mainBoard.playerRaiseFirst = rfp;
    mainBoard.currentPlayer = rfp;
    // Later steps take round 1 as the opening deal, so the counter has to stand at 0 before this
    // line.
    mainBoard.currentRound += 1;
    const auto lc = content.value(K::LIST_CARD, nlohmann::json::array());
    for (int pn = 1; pn <= mainBoard.totalPlayer; ++pn) {
        XiToUser* user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        // A player without an entry gets no cards.
        if (!lc.is_array() || static_cast<size_t>(pn - 1) >= lc.size()) continue;
        // Player numbers start at 1 and the list at 0, so player 3 gets lc[2]. Players without
        // cards keep their place in this list.
        user->cardList = cardsOf(lc[static_cast<size_t>(pn - 1)], "Xì tố deal");
        // The local player's cards go to CardOwner when there is one, otherwise to the seat's row
        // like everyone else's.
        BoxCards* row = pn == MPlayerNo && CardOwner ? CardOwner.get() : getBoxCards(pn);
        if (!row) continue;
        row->AddCards(user->cardList);
        // The cards are in the row from now on but hidden; onFinishDealCards shows them one by one
        // as the animation delivers them.
        row->HideCards();
    }
    // Built only after the rows are filled, because the landing points follow the card counts.
    // Passing false keeps players in the path who are not available.
    const std::string path =
        dealDescription(wire::int32Wrapped(content, K::PLAYER_GO_FIRST), false);
    auto& deal = *table_.compoChiaBai();
    deal.setVisible(true);
    deal.LoadData(path);
    deal.NumCards(2);
    deal.setBoBaiId(table_.BoBaiID);
    mainBoard.isDealingCard = true;
    deal.DealCards();
    table_.compoChiaBai();
    {
        // Announced once the rows are filled and the dealing has begun, so listeners meet a match
        // already set up.
        kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
                                   nlohmann::json::object());
        services_.events.dispatchEvent(started);
    }
}

// Handles one card that has reached its seat: the flying card is removed and the real one in the
// row is shown in its place.
void GUIProcess::onFinishDealCards(const kit::DealCardEvent& event) {
    if (services_.screen.isLobby()) return;
    const auto& card = event.Card_mc();
    if (!card) return;
    auto& deal = *table_.compoChiaBai();
    // The card may have been taken out of the movie already, so its parent is checked before the
    // removal.
    if (card->parent() == deal.mainMovie.get()) deal.mainMovie->removeChild(card);
    if (mainBoard.totalPlayer == 0 && MPlayerNo == 0) return;
    const auto& data = event.data();
    const int pass = wire::int32Wrapped(data, "CurrentNumCard");
    const int pn = wire::int32Wrapped(data, "UserIndex");
    // In the opening deal the pass number says which card has landed. Later rounds bring one card,
    // the last of the row: with three cards, index 2 is shown.
    auto show = [&](BoxCards& row) {
        if (mainBoard.currentRound == 1)
            row.showCardByIndex(pass);
        else
            row.showCardByIndex(static_cast<int>(row.cards().size()) - 1);
    };
    // The local player can have cards both in CardOwner and in the seat's row, so the two are
    // handled separately and not as alternatives.
    if (pn == MPlayerNo && CardOwner) show(*CardOwner);
    if (auto* row = getBoxCards(pn)) {
        show(*row);
        table_.compoChiaBai();
    }
}

// Starts the betting of a round once the dealing is over. Round 1 is opened by an automatic
// minimum raise, later rounds by the raise box and the clock.
void GUIProcess::processAfterDealCard() {
    if (services_.screen.isLobby()) return;
    mainBoard.isDealingCard = false;
    if (mainBoard.totalPlayer == 0 && MPlayerNo == 0) return;
    int inMatch = 0;
    for (int pn = 1; pn <= mainBoard.totalPlayer; ++pn)
        if (const auto* u = mainBoard.getUserByPlayerNo(pn); u && u->isAvailable) ++inMatch;
    // With a single player left in the match there is nobody to bet against, so no buttons, clock
    // or opener mark are set up.
    if (inMatch == 1) return;
    const bool s = hasSession();
    const bool player = s && services_.session.MyInfo().isPlayer();
    const int round = mainBoard.currentRound;
    if (round == 1 && player && MPlayerNo > 0 && CardOwner && CardOwner->MPlayerNo == MPlayerNo) {
        CardOwner->ChangePos2Cards();
        CardOwner->HieuUngNanTay();
    }
    for (int pn = 1; pn <= mainBoard.totalPlayer; ++pn) {
        if (pn == MPlayerNo) continue;
        // After round 1, a row that reports ChangedCard is passed over, so its cards are not
        // changed a second time.
        if (auto* row = getBoxCards(pn); row && (round == 1 || !row->ChangedCard()))
            row->ChangePos2Cards(true);
    }
    // Players who left during the match still have cards lying on the table, held by separate
    // leaver views, and these get the same treatment.
    for (int p = 1; p <= XiToTable::SEATS; ++p)
        if (auto leaver = table_.leaverAt(p))
            if (auto* row = leaver->getBoxCards()) {
                row->showAll();
                if (round == 1 || !row->ChangedCard()) row->ChangePos2Cards(true);
            }
    const int opener = mainBoard.playerRaiseFirst;
    if (round == 1) {
        // Only the opener's own client sends the raise. A viewer has number 0, which would equal
        // an unset opener, hence the second test.
        if (opener == MPlayerNo && MPlayerNo > 0)
            requests.sendTo(table_.bets.boxTo->model.minCoinTo(), MPlayerNo,
                            mainBoard.startMatchTime);
    } else {
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(MPlayerNo);
        // The raise box opens for a local opener with at least 1000 coins, unless only one player
        // still has coins. The clock below starts for the opener in either case.
        if (opener == MPlayerNo && MPlayerNo > 0 && panel && panel->Coin() >= 1000 &&
            !mainBoard.justHaveOneUserHaveCoin) {
            table_.bets.boxTo->showTo();
            table_.bets.boxTo->model.showTo(panel->Coin());
            table_.panelIn(panel->Coin());
            if (round >= 3) playSoundToiLuotForPlayer(opener);
        }
        enableTimer(opener);
    }
    ShowIconFirstRaisePlayer(opener, true);
    if (player && CardOwner) CardOwner->XemTay();
    table_.setMyCompoUserInfoPlayerHighest();
    // Both are moved to the end of the child list, UpBo_bt second, so that the button ends up
    // above the box.
    table_.setChildIndex(table_.bets.boxTo.get(), table_.numChildren() - 1);
    table_.setChildIndex(table_.bets.boxTo->UpBo_bt.get(), table_.numChildren() - 1);
}

void GUIProcess::ShowIconFirstRaisePlayer(int playerNo, bool animate) {
    // Zero means that no opener is known, the state clearUI leaves behind.
    if (mainBoard.playerRaiseFirst == 0) return;
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return;
    // Beside the seat's panel, on the side of no balloon, card or button.
    static constexpr runtime::Point BESIDE[6] = {{0, 0},     {190, 65}, {185, 205},
                                                 {185, 200}, {-78, 75}, {0, -60}};
    // Seats are counted from the local player, 1 to 5. Another index falls back to 1, which keeps
    // the lookup inside the table.
    const int index =
        panel->IndexStartFromMe >= 1 && panel->IndexStartFromMe <= 5 ? panel->IndexStartFromMe : 1;
    const double x = std::trunc(panel->x() + BESIDE[index].x * table_.deviceRatioX);
    const double y = std::trunc(panel->y() + BESIDE[index].y * table_.deviceRatioX);
    table_.placeFirstRaiseMarker(x, y, animate);
}

void GUIProcess::ReceiveNextCard(const nlohmann::json& content) {
    hideAllClock();
    // Raised before the test for the hidden fifth card: round 1 dealt two cards, so round 4 brings
    // card 2 + 3 = 5.
    mainBoard.currentRound += 1;
    const bool justOne = wire::truthy(content, K::JUST_ONE_USER_HAVE_COIN);
    mainBoard.justHaveOneUserHaveCoin = justOne;
    const auto lc =
        cardsOf(content.value(K::LIST_CARD, nlohmann::json::array()), "Xì tố next card");
    const bool hiddenFifth = mainBoard.currentRound >= 4 && roomRule(XiToLuat::LUAT_TAY_LA_THU_5);
    // Unlike the opening deal, this list has no places for players who are out. If player 2 of
    // three has folded, lc[0] goes to player 1 and lc[1] to player 3.
    size_t k = 0;
    for (int pn = 1; pn <= mainBoard.totalPlayer; ++pn) {
        XiToUser* user = mainBoard.getUserByPlayerNo(pn);
        if (!user || !user->isAvailable) continue;
        const bool own = pn == MPlayerNo && MPlayerNo > 0 && CardOwner;
        BoxCards* row = own ? CardOwner.get() : getBoxCards(pn);
        if (hiddenFifth) {
            // Under this rule the list is read for the local player's card alone; everyone else
            // gets the face-down id, and so does the local player if the list is empty.
            const int id = own ? (lc.empty() ? XiToRule::FACE_DOWN : lc[0]) : XiToRule::FACE_DOWN;
            user->cardList.push_back(id);
            if (row) {
                row->showAll();
                row->addCard(id);
            }
            continue;
        }
        if (k >= lc.size()) continue;
        const int id = lc[k++];
        user->cardList.push_back(id);
        if (row) {
            // Called before addCard, so it covers the cards already on the table; the new one is
            // shown by onFinishDealCards when it lands.
            row->showAll();
            row->addCard(id);
        }
        // A call belongs to the round it was made in. Left set, it would add "thêm" to the
        // player's next raise and silence the turn sound.
        user->lastActionIsTheo = false;
    }
    mainBoard.playerRaiseFirst = wire::int32Wrapped(content, K::RAISE_FIRST_PLAYER);
    const int first = wire::int32Wrapped(content, K::PLAYER_GO_FIRST);
    const int opener = wire::int32Wrapped(content, K::RAISE_FIRST_PLAYER);
    // When only one player still has coins the card is dealt at once. Otherwise the deal waits,
    // and the two numbers are copied because the message is gone by then.
    if (justOne)
        dealNextCard(first, opener);
    else
        timers.after(NEXT_CARD_DELAY_MS, [this, first, opener] { dealNextCard(first, opener); });
    timers.after(GATHER_DELAY_MS, [this] { moveCoinInBoard(); });
}

// Deals one card to each player still available. ReceiveNextCard has already added it to the rows,
// so the path leads to the new card's place.
void GUIProcess::dealNextCard(int firstPlayer, int) {
    table_.cardId += 1;
    const std::string path = dealDescription(firstPlayer, true);
    auto& deal = *table_.compoChiaBai();
    deal.setVisible(true);
    deal.LoadData(path);
    deal.NumCards(1);
    deal.setBoBaiId(table_.BoBaiID);
    deal.DealCards();
    table_.compoChiaBai();
    ShowIconFirstRaisePlayer(mainBoard.playerRaiseFirst, true);
}

void GUIProcess::ReceiveFaceCard(const nlohmann::json& content) {
    table_.latTay_btn()->setVisible(false);
    const auto lc = content.value(K::LIST_CARD, nlohmann::json::array());
    const auto lpn = content.value(K::LIST_PLAYER_NO, nlohmann::json::array());
    // The two lists are read in step, and the shorter one ends the loop.
    if (lc.is_array() && lpn.is_array())
        for (size_t i = 0; i < lpn.size() && i < lc.size(); ++i) {
            auto* row = getBoxCards(wire::int32Wrapped(lpn[i]));
            const auto id = games::readCardId(lc[i], LAST_CARD);
            // An empty row has to be skipped before cards()[0] is read below.
            if (!row || !id || row->cards().empty()) continue;
            // While the first card is still the hole card, that one is turned over; otherwise the
            // fifth, at index 4, is.
            row->Lattay(row->cards()[0] == XiToRule::HOLE_CARD ? 0 : 4, *id);
        }
    if (CardOwner) CardOwner->XemTay();
}

// Clears the last match off the table: clocks, buttons, pending steps and timers, cards, leavers,
// chips and pots. ReceiveDealCard calls it before filling in the new match.
void GUIProcess::clearUI() {
    hideAllClock();
    table_.panelOut();
    table_.icon_First_Raise()->setVisible(false);
    table_.latTay_btn()->setVisible(false);
    table_.xemTay_btn()->setVisible(false);
    table_.compoChiaBai()->setVisible(false);
    if (table_.bets.hasDonTay()) table_.bets.showDonTay().IsTransferAlready = false;
    table_.StopSoundCountDown();
    table_.StopTimerCountStartMatch();
    cancelCountDown();
    stopSteps();
    transferMoney = false;
    // A next card or a gathering still pending belongs to the match that is gone.
    timers.cancelAll();
    mainBoard.playerRaiseFirst = 0;
    table_.newSoundControler();
    if (CardOwner) {
        CardOwner->RemoveAll();
        CardOwner.reset();
    }
    for (int p = 1; p <= XiToTable::SEATS; ++p) {
        if (auto panel = table_.panelAt(p))
            if (auto view = table_.seatViewOf(*panel)) {
                view->reset();
                if (auto* row = view->getBoxCards()) row->RemoveAll();
                if (auto won = view->getChildByName("groupWinTemp")) view->removeChild(won);
            }
        // Leaver views exist only for the match they left, so they are taken off the table along
        // with their cards.
        if (auto leaver = table_.leaverAt(p)) {
            if (auto* row = leaver->getBoxCards()) row->RemoveAll();
            table_.removeChild(leaver);
        }
    }
    for (const char* name : {bettingview::HUPhinh::USER, "PhinhLocal1", "PhinhLocal2",
                             "PhinhLocal3", "PhinhLocal4", bettingview::HUPhinh::DELETE})
        removePhinh(name);
    table_.resetPots();
    table_.compoChiaBai()->removeDealCards();
}

// --- betting ---

void GUIProcess::cancelCountDown() {
    timers.cancel(countDown_);
    // Zero stands for no pending countdown.
    countDown_ = 0;
}

// Books a raise or call: the pot grows, the chips fly, and the amount comes off both the panel and
// mainBoard's copy of the player. Without a panel, only the pot and chip steps happen.
void GUIProcess::betMade(int playerNo, double amount, bool raise) {
    mainBoard.plusCoinForCurrentGroupCoin(amount);
    doEffectMovePhinh(playerNo, amount, mainBoard.currentCoinGroup(), false, playerNo == MPlayerNo);
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return;
    if (auto view = table_.seatViewOf(*panel)) view->UpdateBoxCoinAndVisible(amount, true);
    panel->setCoin(panel->Coin() - amount);
    mainBoard.plusCoinForUser(playerNo, -amount);
    // The sound depends on a tenth of the room bet: at a bet of 1000, 100 still plays SOUND_TOIT
    // and 101 plays SOUND_TONHIEU.
    table_.PLaySound(amount > roomBet() / 10 ? XiToConstants::SOUND_TONHIEU
                                             : XiToConstants::SOUND_TOIT);
    // The coin is read after the deduction, so zero means that this raise took all the player had.
    if (raise && panel->Coin() == 0 && table_.soundControler)
        table_.soundControler->playSoundToMax(panel->Sex.get() == "Nam");
}

void GUIProcess::ReceiveUserTo(const nlohmann::json& content) {
    cancelCountDown();
    const int pn = wire::int32Wrapped(content, K::PLAYER_NO);
    const double rac = wire::numberFromAny(content, K::RAISING_COIN);
    // The pot first, then the notice, as the server's order of effects.
    ShowNotice(pn, table_.getCompoUserInfoPlayByPlayerNo(pn), NOTICE_RAISE, rac, 0);
    betMade(pn, rac, true);
    passTurn(content, K::COIN_FOLLOW);
}

void GUIProcess::ReceiveUserTheo(const nlohmann::json& content) {
    // The countdown belongs to the turn that has just been played; ProcessNextAction starts a new
    // one if the local player is next.
    cancelCountDown();
    const int pn = wire::int32Wrapped(content, K::PLAYER_NO);
    const double ucc = wire::numberFromAny(content, K::USER_CALLING_COIN);
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
    ShowNotice(pn, panel, NOTICE_CALL, 0, ucc);
    betMade(pn, ucc, false);
    // Played only for a client with a player number. Where the room calls automatically on the
    // first two cards, round 1 calls stay silent.
    if (MPlayerNo > 0 && panel &&
        (!roomRule(XiToLuat::LUAT_TU_DONG_THEO_2LA) || mainBoard.currentRound > 1) &&
        table_.soundControler)
        table_.soundControler->playSoundTheo(panel->Sex.get() == "Nam");
    passTurn(content, K::CALL_COIN_NEXTPLAYER);
}

void GUIProcess::ReceiveUserKhongTo(const nlohmann::json& content) {
    cancelCountDown();
    const int pn = wire::int32Wrapped(content, K::PLAYER_NO);
    ShowNotice(pn, table_.getCompoUserInfoPlayByPlayerNo(pn), NOTICE_CHECK, 0, 0);
    passTurn(content, K::COIN_FOLLOW);
}

void GUIProcess::ReceiveUserUpBo(const nlohmann::json& content) {
    cancelCountDown();
    const int pn = wire::int32Wrapped(content, K::PLAYER_NO);
    // Cleared first, because the next card and its dealing path skip players who are not
    // available.
    if (XiToUser* u = mainBoard.getUserByPlayerNo(pn)) u->isAvailable = false;
    if (pn == MPlayerNo && MPlayerNo > 0) {
        if (CardOwner) CardOwner->UpBo();
        table_.latTay_btn()->setVisible(false);
        table_.xemTay_btn()->setVisible(false);
        if (table_.soundControler) table_.soundControler->playSoundUpBo();
    } else if (auto* row = getBoxCards(pn)) {
        row->UpBo();
    }
    // Folding in the first round still puts 5 percent of the room bet into the pot: 50 at a bet of
    // 1000.
    if (mainBoard.currentRound == 1) {
        const double stake = roomBet() * 5 / 100;
        mainBoard.plusCoinForCurrentGroupCoin(stake);
        doEffectMovePhinh(pn, stake, mainBoard.currentCoinGroup(), false, false);
    }
    passTurn(content, K::USER_CALLING_COIN);
}

// The amount to call comes under a different key in different messages, so the caller names it:
// COIN_FOLLOW after a raise or check, CALL_COIN_NEXTPLAYER after a call and USER_CALLING_COIN
// after a fold.
void GUIProcess::passTurn(const nlohmann::json& content, const char* toCallKey) {
    ProcessNextAction(wire::int32Wrapped(content, K::NEXT_PLAYER),
                      wire::int32Wrapped(content, K::NEXT_ACTION),
                      wire::numberFromAny(content, toCallKey));
}

// Gives the turn to a player. Everyone sees the clock move, but the raise box, turn sound and
// countdown are for the local player only; for another player the panel is moved out.
void GUIProcess::ProcessNextAction(int playerNo, int nextAction, double coin) {
    mainBoard.currentPlayer = playerNo;
    enableTimer(playerNo);
    table_.StopSoundCountDown();
    cancelCountDown();
    if (playerNo == MPlayerNo && MPlayerNo > 0) {
        // The room calls for the player in this case, so no buttons, sound or countdown are
        // offered; the clock set above keeps running.
        if (roomRule(XiToLuat::LUAT_TU_DONG_THEO_2LA) && mainBoard.currentRound == 1 &&
            nextAction == C::FOLLOW_OR_NOT)
            return;
        if (auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo)) {
            const double stack = panel->Coin();
            auto& box = *table_.bets.boxTo;
            if (nextAction == C::TO_OR_NOT && stack > 0) {
                box.model.showTo(stack);
                box.showTo();
                box.model.showTo(stack);
                table_.panelIn(stack);
            } else if (nextAction == C::FOLLOW_OR_NOT && stack > 0) {
                box.showTheo(coin, stack);
                table_.panelIn(stack);
            } else if (nextAction == C::NO_ACTION || nextAction == C::END_ROUND) {
                table_.panelOut();
                hideAllClock();
            }
        }
        if (nextAction != C::END_MATCH) playSoundToiLuotForPlayer(playerNo);
        const bool s = hasSession();
        // The countdown sound starts five seconds before the turn ends: a bet time of 20 waits
        // 15000 ms. A bet time under five seconds would give a negative wait, so it is cut to 0.
        const double wait = ((s ? services_.settings.betTime() : 20) - 5) * 1000.0;
        countDown_ = timers.after(std::max(0.0, wait), [this] {
            // The timer has fired, so its id is dropped and a later cancelCountDown has nothing
            // old to aim at.
            countDown_ = 0;
            table_.PlaySoundCountDown();
        });
    } else {
        table_.panelOut();
    }
}

void GUIProcess::playSoundToiLuotForPlayer(int playerNo) {
    const XiToUser* u = mainBoard.getUserByPlayerNo(playerNo);
    // A player whose last action was a call gets no turn sound until that mark is cleared.
    if (!u || u->lastActionIsTheo) return;
    table_.PLaySound(XiToConstants::SOUND_TOILUOT);
}

void GUIProcess::ShowNotice(int playerNo, const std::shared_ptr<host::SeatPanel>& panel, int kind,
                            double raised, double called) {
    XiToUser* user = mainBoard.getUserByPlayerNo(playerNo);
    auto view = panel ? table_.seatViewOf(*panel) : nullptr;
    if (!panel || !user || !view) return;
    std::string suffix;
    // A raise or check after the player's own call reads "thêm". The mark is used up here, so the
    // wording appears once per call.
    if ((kind == NOTICE_RAISE || kind == NOTICE_CHECK) && user->lastActionIsTheo) {
        suffix = " thêm ";
        user->lastActionIsTheo = false;
    }
    std::string text;
    if (kind == NOTICE_CHECK) {
        text = "Không tố" + suffix;
    } else if (kind == NOTICE_CALL) {
        // A call of nothing shows no notice and leaves the mark unset, so the next raise is worded
        // as a first one.
        if (called == 0) return;
        text = "Theo " + kit::Format::Coin(wire::clampedInt64(called));
        user->lastActionIsTheo = true;
    } else if (kind == NOTICE_RAISE) {
        if (raised == 0) return;
        text = "Tố" + suffix + " " + kit::Format::Coin(wire::clampedInt64(raised));
    } else {
        return;
    }
    view->SetStatusText(text);
    panel->AppendChat(text);
    table_.setMyCompoUserInfoPlayerHighest();
}

// Sends chips from the player's spot to a pot. The seat view sits inside a scaled panel, so the
// start point adds the panel's place, the scaled view offset and the spot's own offset.
void GUIProcess::doEffectMovePhinh(int playerNo, double amount, int pot, bool, bool own) {
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    auto view = panel ? table_.seatViewOf(*panel) : nullptr;
    if (!panel || !view) return;
    const double rx = table_.deviceRatioX, ry = table_.deviceRatioY;
    const auto& spot = *view->phinh_mc;
    bettingview::PhinhPosition at;
    // The seat view lies in its panel at the panel's scale.
    const double ps = panel->scaleX();
    at.x = panel->x() + ps * view->x() + (spot.x() + 18) * rx;
    at.y = own ? panel->y() + ps * view->y() + (spot.y() + 13) * std::min(rx, ry)
               : panel->y() + ps * view->y() + spot.y() * std::max(rx, ry);
    at.width = 40;
    at.height = 20;
    const auto up = [this](double v) { return services_.screen.getScaleVertical(v); };
    // Chips bet earlier in the round raise the start point by 5 each, up to 25: three chips give
    // up(15), and five or more give up(25).
    at.y -= view->callRaiseCount < 5 ? up(5.0 * view->callRaiseCount) : up(25);
    // The number of chips an amount makes is not returned, so it is measured as the growth of the
    // waiting count; a drop counts as zero.
    const int before = table_.bets.huPhinh->waitingChips();
    table_.bets.betChips(table_, at, amount, pot, own);
    view->callRaiseCount += std::max(0, table_.bets.huPhinh->waitingChips() - before);
}

void GUIProcess::resetTienToEndRound() {
    for (int pn = 1; pn <= mainBoard.totalPlayer; ++pn) {
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
        auto view = panel ? table_.seatViewOf(*panel) : nullptr;
        if (!view) continue;
        // The next round's chips start from the bottom of the pile again.
        view->callRaiseCount = 0;
        view->UpdateBoxCoinAndVisible(0, false);
        view->SetStatusText("");
    }
}

void GUIProcess::moveCoinInBoard() {
    resetTienToEndRound();
    if (mainBoard.currentCoinGroup() <= 4) table_.bets.huPhinh->moveInBoard();
}

void GUIProcess::removePhinh(const std::string& name) {
    if (table_.bets.huPhinh) table_.bets.huPhinh->removePhinh(name);
    // Several children can share a name and the lookup returns one at a time, so it repeats until
    // none is left.
    while (auto child = table_.getChildByName(name))
        table_.removeChild(child);
}

void GUIProcess::ReceiveListCoinGroup(const nlohmann::json& content) {
    const auto gdt = content.value(K::GROUP_COIN_DATA, nlohmann::json::array());
    if (!gdt.is_array()) return;
    // The pots are applied at once, while the chips on the table are gathered after a delay.
    applyPots(gdt);
    timers.after(GATHER_DELAY_MS, [this] { moveCoinInBoard(); });
}

void GUIProcess::applyPots(const nlohmann::json& gdt) {
    if (!gdt.is_array()) return;
    const auto records = games::readPotList(gdt);
    for (const auto& mark : mainBoard.pots().applyPotList(records).marks) {
        auto panel = table_.getCompoUserInfoPlayByPlayerNo(mark.playerNo);
        // Frames are counted one higher than pots, so a mark for pot 0 shows frame 1.
        if (auto view = panel ? table_.seatViewOf(*panel) : nullptr)
            view->groupCoin_mc->gotoAndStop(mark.pot + 1);
    }
}

void GUIProcess::ReceiveReturnCoin(const nlohmann::json& content) {
    if (auto panel =
            table_.getCompoUserInfoPlayByPlayerNo(wire::int32Wrapped(content, K::PLAYER_NO)))
        panel->setCoin(panel->Coin() + wire::numberFromAny(content, K::COIN));
}

void GUIProcess::ReceiveUserDonTay(const nlohmann::json& content) {
    const double added = wire::numberFromAny(content, K::COIN_DONTAY);
    auto panel = table_.getCompoUserInfoPlayByUserId(wire::numberFromAny(content, K::USER_ID));
    // Written as a negated test so that a NaN amount is turned away along with zero and negative
    // ones.
    if (!(added > 0) || !panel) return;
    // The server sends the new total, which replaces the shown coin; the added amount serves only
    // the effect.
    panel->setCoin(wire::numberFromAny(content, K::COIN_REAL_TAY));
    panel->showEffectCoin(added);
    if (table_.soundControler) table_.soundControler->playSoundDonTay();
}

void GUIProcess::ReceiveUserLeave(const nlohmann::json& content) {
    const int pn = wire::int32Wrapped(content, K::PLAYER_NO);
    const int np = wire::int32Wrapped(content, K::NEXT_PLAYER);
    if (XiToUser* u = mainBoard.getUserByPlayerNo(pn)) u->isAvailable = false;
    if (pn == MPlayerNo) {
        table_.latTay_btn()->setVisible(false);
        table_.xemTay_btn()->setVisible(false);
    }
    // The turn moves on only if the leaver was holding it and the round is not over; otherwise the
    // current player's clock and buttons stay as they are.
    if (pn == mainBoard.currentPlayer && !wire::truthy(content, K::IS_END_ROUND))
        ProcessNextAction(np, wire::int32Wrapped(content, K::NEXT_ACTION),
                          wire::numberFromAny(content, K::COIN_FOLLOW));
    // Set after the test above, which needs the old current player to tell whether the leaver had
    // the turn.
    mainBoard.currentPlayer = np;
}

void GUIProcess::ReceiveErrorMessage(const nlohmann::json& content) {
    const std::string text = wire::textFromAny(content, K::ERROR_MSG);
    if (text.empty()) return;
    if (hasSession()) services_.dialogs.showNotify(text);
}

// Turns a button of the raise panel into its request. Only a raise uses the amount, and it carries
// the match's start time as well; an unknown button sends nothing and gives false.
bool GUIProcess::sendMove(int button, double amount) {
    using B = betting::RaisePanel::Button;
    switch (static_cast<B>(button)) {
        case B::Raise:
            return requests.sendTo(amount, MPlayerNo, mainBoard.startMatchTime);
        case B::Check:
            return requests.sendKhongTo(MPlayerNo);
        case B::Call:
            return requests.sendTheo(MPlayerNo);
        case B::Fold:
            return requests.sendUpBo(MPlayerNo);
    }
    return false;
}

}  // namespace xito
