// The match's messages and the host's calls, and a running match drawn for a player who
// reconnects or a user who watches.
#include "games/tienlen/match/GUIProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "games/shared/protocol/CardIds.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/tienlen/match/TienLenHandlers.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNRequests.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/ICompoLuat.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/KickUserEvent.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace tlmn {

// The skeleton is given a factory that turns a command number into a handler told to work on this
// object, and the connection listener captures this as well. The controller must therefore stay at
// its address while they are in use. The table is held by reference and must outlive the match.
GUIProcess::GUIProcess(TienLenTable& table, const host::GameServices& services)
    : MatchSkeleton([this](int32_t command) { return makeHandler(command, this); }),
      gameMovie(table),
      services(services) {
    // A play shown before the server's answer is taken back when the connection drops.
    listeners_ += services.outbox.onConnectionClosed([this] { undoPendingPlay(); });
}

// The listener calls undoPendingPlay on this object, so it is taken off before the members that
// call works on are destroyed.
GUIProcess::~GUIProcess() {
    listeners_.removeAll();
}

// A player number belongs to the match and a position to a panel of the table; the board maps one
// to the other. A number without a position above 0 gives null, which callers have to test.
std::shared_ptr<host::SeatPanel> GUIProcess::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    const int position = mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? gameMovie.panelAt(position) : nullptr;
}

// Null for a viewer, whose MPlayerNo is 0.
std::shared_ptr<host::SeatPanel> GUIProcess::localPanel() const {
    return MPlayerNo > 0 ? getCompoUserInfoPlayByPlayerNo(MPlayerNo) : nullptr;
}

// Null in two cases: the number has no panel, or its panel carries no seat of this game.
std::shared_ptr<UserSeat_mc> GUIProcess::seatOfPlayer(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? TienLenTable::seatOf(*panel) : nullptr;
}

// The setting is text, so it is compared with "2" and not with a number. The rebuild after a
// reconnect uses the answer to choose the finish effect by rank.
bool GUIProcess::isDemLa() const {
    return services.settings.getRoomRules() == "2";
}

void GUIProcess::updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list) {
    mainBoard.updatePlayerInfo(list, gameMovie);
    std::vector<std::pair<double, int>> players;
    // The pairs (user id, player number) are read back from the board after its update, not from
    // the list, so the table gets the numbers the board really holds.
    for (int pn = 1; pn <= 4; ++pn)
        if (auto user = mainBoard.getUserByPlayerNo(pn))
            players.emplace_back(user->userId, user->playerNo);
    gameMovie.setPlayerNumbers(std::move(players));
}

// Without a hand, as before the first initBoxCards, there is no pass to look at and the sound is
// played.
void GUIProcess::PlaySound(int n) {
    if (CardOwner && CardOwner->isPassPlay) return;
    gameMovie.PlaySound(n);
}

bool GUIProcess::isAutoChooseCardOn() const {
    auto* panel = services.dialogs.settingsRulePanel();
    if (!panel) return false;
    // The JSON value() call throws on anything but an object, so the type is tested first. A
    // missing key counts as off.
    const auto more = panel->getMoreData();
    return more.is_object() && runtime::wire::truthy(more.value("isCheckAutoChooseCard", false));
}

void GUIProcess::initBoxCards(bool asViewer) {
    const auto me = services.session.Me();
    // Looked up on the board by user id, so updatePlayerInfo has to run first. MPlayerNo becomes 0
    // for a viewer and also when the own user is not among the players; other methods read 0 as
    // "no local hand".
    const auto user = me ? mainBoard.getUserById(me->getId()) : nullptr;
    MPlayerNo = user && !asViewer ? user->playerNo : 0;
    HandHooks hooks;
    // The board and the set to beat are passed as pointers to members, so the hand sees later
    // changes to them without being told. The callbacks capture this for the same reason the hand
    // may not outlive the controller.
    hooks.board = &mainBoard;
    hooks.cardsToBeat = &previousCardsDown;
    hooks.smartSelectionOn = [this] { return isAutoChooseCardOn(); };
    hooks.pressed = [this] { PlaySound(TLMNConstants::SOUND_PRESS_CARD); };
    hooks.selectionChanged = [this](bool hasSelection, double x) {
        callBackSelectedCard(hasSelection, x);
    };
    gameMovie.initBoxCards(MPlayerNo, services.board.roomType(), std::move(hooks), CardOwner);
}

// Null when the player has no seat; the seat's own answer is passed on as it is, so callers test
// the result in either case.
BoxCards* GUIProcess::getBoxCards(int playerNo) const {
    auto seat = seatOfPlayer(playerNo);
    return seat ? seat->getBoxCards() : nullptr;
}

// Gives each seated player a frame of eight numbers: the target x and y come first, the player
// number is at index 3, the scales at 4 and 5, and the step from card to card along x and y at 6
// and 7. Frames are keyed by the panel's index, so two players with one index would leave a single
// frame.
std::string GUIProcess::dealPath(int playerGoFirst) const {
    const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY,
                 s = gameMovie.appScale;
    std::map<int, games::DealSeat> bySeat;
    int pn = playerGoFirst;
    for (int i = 0; i < totalPlayer(); ++i, pn = mainBoard.getNextUser(pn)) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        // A player without a seat gets no frame. The walk still moves on, because the loop header
        // advances pn.
        if (!panel || !TienLenTable::seatOf(*panel)) continue;
        const double px = panel->x(), py = panel->y();
        const int index = panel->IndexStartFromMe;
        games::DealSeat& f = bySeat[index];
        // Index 1 is the hand only when there is a local player. For a viewer that seat falls
        // through to the last branch and gets a row like the one at index 3.
        if (index == 1 && MPlayerNo > 0) {
            // Onto the hand, each card where the dealt hand shows it (the second at f[0]): the
            // hand's frame is the design grid at the hand's scale, centred on HAND_CENTRE_X.
            const double hs = layout::HAND_SCALE, step = layout::HAND_STEP * hs;
            // 640 is half the width of the hand's frame before scaling. At a hand scale of 0.5 the
            // left edge lies 320 before the centre, and the target x above it adds one scaled step
            // to that.
            const double left = layout::HAND_CENTRE_X - 640 * hs;
            const double v[8] = {(left + step) * sx,
                                 (layout::HAND_BOTTOM - layout::HAND_CARD_HEIGHT * hs) * sy,
                                 0,
                                 double(pn),
                                 layout::HAND_CARD_WIDTH * hs / 67.95 * sx,
                                 layout::HAND_CARD_HEIGHT * hs / 90 * sy,
                                 step * s,
                                 0};
            std::copy(v, v + 8, f.begin());
        } else if (index == 2) {
            // The side rows step along y only, in opposite directions: y grows by 15 per card here
            // and falls by 15 at index 4.
            const double v[8] = {px - 70 * sx, py + 55 * sy, -90, double(pn),
                                 1.05 * sx,    1.05 * sy,    0,   15};
            std::copy(v, v + 8, f.begin());
        } else if (index == 4) {
            const double v[8] = {px - 10 * sx, py + 55 * sy, -90, double(pn),
                                 1.05 * sx,    1.05 * sy,    0,   -15};
            std::copy(v, v + 8, f.begin());
        } else {
            const double v[8] = {px + 55 * sx, py + 70 * sy, -180,   double(pn),
                                 1.05 * sx,    1.05 * sy,    15 * s, 0};
            std::copy(v, v + 8, f.begin());
        }
    }
    return games::dealPath(bySeat);
}

// Starts a match in a fixed order: the old table is emptied, the board gets the new players, the
// rows and the hand are built for them, then the cards are added and the animation runs. Each
// stage looks things up in the one before it.
void GUIProcess::ReceiveRandCard(const RandCardMessage& m) {
    gameMovie.dropHeldJackpot();
    services.match.setIsPlaying(true);
    services.match.setStandUpAfterPlaying(false);
    services.match.clearUsersWillBeStandUp();
    services.dialogs.enableCompoSettings(true);
    gameMovie.dealCards_btn()->setVisible(false);
    gameMovie.cardPool().reset();
    // Must come before updatePlayerInfo: the old card rows are found through the player numbers
    // still on the board.
    clearUI();
    updatePlayerInfo(m.players);
    initBoxCards(false);
    mainBoard.sttMatch = m.sttMatch;
    mainBoard.isAutoWin = m.autoWin;
    if (MPlayerNo > 0) mainBoard.startMatchTime = m.startTime;
    if (auto leader = mainBoard.getUserByPlayerNo(m.playerGoFirst)) {
        // Only match number 0 of a series marks the leader as playing first with a given card. In
        // later matches cardFirstPlay is -1.
        leader->isFirstPlay = mainBoard.sttMatch == 0;
        leader->cardFirstPlay = leader->isFirstPlay ? m.cardFirstPlay : -1;
    }
    // The whole hand is handed over now; onFinishDealCards then reveals it card by card as the
    // animation lands them.
    if (CardOwner && MPlayerNo > 0 && mainBoard.getUserByPlayerNo(MPlayerNo))
        CardOwner->AddCards(m.cards);
    // A fallback left from an earlier deal would end this one too soon, so it is cancelled before
    // the new one starts. The callback clears the id first, keeping 0 as the sign that no timer
    // runs.
    timers.cancel(timerToShowAllCard);
    timerToShowAllCard = timers.after(FALLBACK_MS, [this] {
        timerToShowAllCard = 0;
        onTimerToShowAllCard();
    });
    // Opens the deal for one call of endOfDeal. It is set before the animation starts, and the
    // leader is stored with it because his clock starts only at the deal's end.
    dealHandled_ = false;
    mainBoard.currentPlayer = m.playerGoFirst;

    auto& deal = *gameMovie.compoChiaBai();
    deal.setVisible(true);
    deal.CardType = gameMovie.BoBaiID == 1 ? 2 : 1;
    deal.LoadData(dealPath(m.playerGoFirst));
    deal.NumCards(13);
    deal.DealCards();
    gameMovie.addChild(gameMovie.compoChiaBai());

    kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nullptr);
    services.events.dispatchEvent(started);
    // The flag serves one deal and is cleared after it. With a bet of 500 every player's panel
    // shows -500.
    if (isSubCoinWhenStartMatch) {
        const double bet = services.settings.betCoin();
        for (int pn = 1; pn <= totalPlayer(); ++pn)
            if (auto panel = getCompoUserInfoPlayByPlayerNo(pn)) panel->showEffectCoin(-bet);
        isSubCoinWhenStartMatch = false;
    }
}

// Nothing is shown yet: the message has to arrive before the deal it belongs to, since
// ReceiveRandCard reads the flag at its end.
void GUIProcess::ReceiveSubCoinStartMatch(const SubCoinStartMatchMessage&) {
    isSubCoinWhenStartMatch = true;
    isLuatTLMN41 = true;
}

// Runs for a card that has landed: the flying card goes, and its place in the hand or the row
// takes over. The own hand already holds the card and only shows it by index, while another
// player's row gets a card added.
void GUIProcess::onFinishDealCards(kit::DealCardEvent& event) {
    auto& deal = *gameMovie.compoChiaBai();
    // The parent is checked so that a card which has already left the animation's movie is not
    // removed from it again.
    if (const auto& card = event.Card_mc(); card && card->parent() == deal.mainMovie.get())
        deal.mainMovie->removeChild(card);
    // No players and no local number mean the table has been emptied while cards were still in the
    // air.
    if (totalPlayer() == 0 && MPlayerNo == 0) return;
    const int pn = runtime::wire::int32Wrapped(event.data(), "UserIndex");
    const int index = runtime::wire::int32Wrapped(event.data(), "CurrentNumCard");
    if (pn == MPlayerNo && MPlayerNo > 0 && CardOwner) {
        CardOwner->showCardByIndex(index);
    } else if (auto* row = getBoxCards(pn)) {
        row->initCardForOtherUser();
    } else {
        return;
    }
    gameMovie.addChild(gameMovie.compoChiaBai());
}

void GUIProcess::endOfDeal(bool showHand, bool sortHand) {
    // The animation's end and the fallback both lead here; the first one ends the deal, so an
    // instant win is claimed once.
    if (dealHandled_) return;
    dealHandled_ = true;
    ++dealEnds_;
    if (showHand && CardOwner) CardOwner->showAll();
    gameMovie.compoChiaBai()->setVisible(false);
    // The leader's clock starts here and not when the deal begins, so the animation does not use
    // up his time.
    enableTimer(mainBoard.currentPlayer);
    gameMovie.cancel_btn()->setVisible(false);
    if (mainBoard.isAutoWin) TLMNRequests::sendAutoWin(services.outbox);
    if (sortHand && CardOwner) CardOwner->Sort();
}

// The animation's end. It cancels the fallback, then either closes the deal quietly or passes it
// to endOfDeal.
void GUIProcess::processAfterDealCard() {
    gameMovie.checkAndShowEffectJackpot();
    timers.cancel(timerToShowAllCard);
    timerToShowAllCard = 0;
    if (totalPlayer() == 0 && MPlayerNo == 0) return;
    int available = 0;
    for (int pn = 1; pn <= totalPlayer(); ++pn)
        if (auto u = mainBoard.getUserByPlayerNo(pn); u && u->isAvailable) ++available;
    gameMovie.compoChiaBai()->setVisible(false);
    // With one player left in play, or for a viewer, no turn is to be started and no instant win
    // claimed. The deal is marked as handled directly, so dealEnds_ does not count it.
    if (available == 1 || MPlayerNo == 0) {
        dealHandled_ = true;
        return;
    }
    const bool player = services.session.MyInfo().isPlayer();
    // The hand is shown in full only if it was built for the present player number; a hand from
    // another numbering stays as it is.
    endOfDeal(player && CardOwner && CardOwner->MPlayerNo == MPlayerNo, true);
}

void GUIProcess::onTimerToShowAllCard() {
    gameMovie.checkAndShowEffectJackpot();
    // A viewer, or a user no longer playing, has no hand to show and no turn to wait for.
    if (MPlayerNo <= 0 || !services.session.MyInfo().isPlaying()) return;
    endOfDeal(true, false);
}

void GUIProcess::enableTimer(int playerNo) {
    // All clocks stop first, so at most one runs. If the player has no panel, none runs
    // afterwards.
    hideAllClock();
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(services.session.hasSession() ? services.settings.betTime() : 20);
}

void GUIProcess::hideAllClock() {
    // Goes by table position and not by player number, so the panel of a player who has left the
    // board is stopped too.
    for (int p = 1; p <= gameMovie.maxPlayer(); ++p)
        if (auto panel = gameMovie.panelAt(p)) panel->StopClock();
}

void GUIProcess::ChangeStatusItemBar(bool isWin, int playerNo) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->changeStatus(isWin);
}

// Finds the panel through the table by user id, so it does not depend on the board's player
// numbers.
void GUIProcess::ChangeStatusItemBarById(bool isWin, double userId) {
    if (auto panel = gameMovie.getCompoUserInfoPlayByUserId(userId)) panel->changeStatus(isWin);
}

// Empties the table between matches but keeps the board's players and MPlayerNo; clearTable goes
// further.
void GUIProcess::clearUI() {
    gameMovie.setLockBoard(services.board.isLocked());
    gameMovie.dealCards_btn()->setVisible(false);
    hideAllClock();
    clearPlayedCards();
    previousCardsDown.clear();
    listCardsThrew.clear();
    // n is used in two ways: as a player number for the card row and as a table position for the
    // panel. One pass may therefore touch two different seats.
    for (int n = 1; n <= gameMovie.maxPlayer(); ++n) {
        if (auto* row = getBoxCards(n)) row->RemoveAll();
        if (auto panel = gameMovie.panelAt(n))
            if (auto seat = TienLenTable::seatOf(*panel)) {
                seat->reset();
                // A viewer's hidden box of a finished player shows again at the next match.
                if (seat->boxCards_mc) seat->boxCards_mc->setVisible(true);
            }
        gameMovie.removeBoxCardAfterFinish(n);
    }
    if (CardOwner) CardOwner->RemoveAll();
    gameMovie.cardPool().clearUI();
    // A play still waiting for its answer belongs to the cards just removed. If it were kept, a
    // dropped connection would put it back into the next match.
    pending_.reset();
    hideAllButtons();
}

void GUIProcess::clearTable() {
    // Goes first, because it reaches the rows and seats through the panels that clearSeats then
    // clears.
    clearUI();
    MPlayerNo = 0;
    gameMovie.clearSeats();
}

void GUIProcess::clearPlayedCards() {
    gameMovie.tableCards().removeAll();
}

void GUIProcess::hideAllButtons() {
    gameMovie.pass_btn()->setVisible(false);
    gameMovie.play_btn()->setVisible(false);
    gameMovie.layLuot_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
    gameMovie.hieuUngLayLuot_mc()->setVisible(false);
    gameMovie.hieuUngLayLuot_mc()->stop();
}

void GUIProcess::setCardStyle(bool isModern) {
    gameMovie.BoBaiID = isModern ? TLMNConstants::CARD_MODERN : TLMNConstants::CARD_CLASSIC;
    auto store = runtime::SharedObject::getLocal(TienLenTable::STORE);
    if (store.set(TienLenTable::BO_BAI_KEY, gameMovie.BoBaiID)) store.flush();
    // The hand and each row keep their own copy of the style, so changing the table's value alone
    // would not reach them.
    if (CardOwner) CardOwner->BoBaiID = gameMovie.BoBaiID;
    for (int pn = 1; pn <= 4; ++pn)
        if (auto* row = getBoxCards(pn)) row->BoBaiID = gameMovie.BoBaiID;
}

// More than a getter: it loads the stored preference into the table's BoBaiID, modern when nothing
// is stored. The hand and the rows are not told here.
bool GUIProcess::getCardStyle() {
    gameMovie.BoBaiID = runtime::wire::int32Wrapped(
        TienLenTable::preference(TienLenTable::BO_BAI_KEY, TLMNConstants::CARD_MODERN));
    return gameMovie.BoBaiID == TLMNConstants::CARD_MODERN;
}

// Drawing a running match for a player who reconnects or a user who watches.
namespace {
namespace wire = runtime::wire;
using Json = nlohmann::json;

// A whole number of the snapshot through the checked conversion (held at the int's range,
// never wrapped onto a small one).
int wholeOf(const Json& object, const char* key) {
    return wire::clampedInt32(wire::numberOrNaN(object, key));
}

// The longest a turn's clock runs, in seconds.
constexpr int32_t kMaxTurnSeconds = 3600;

// The table cards of a snapshot, "12,13,14": whole numbers only, a set of a hand at most.
Cards tableCards(const std::string& text) {
    Cards out;
    std::istringstream in(text);
    std::string piece;
    // The limit counts accepted cards, not pieces of text. "12,x,60,13" gives 12 and 13: "x" makes
    // stoi throw and is skipped, and 60 is out of range.
    while (out.size() < TLMNConstants::HAND_CARDS && std::getline(in, piece, ',')) {
        try {
            size_t used = 0;
            const int id = std::stoi(piece, &used);
            // stoi stops at the first character that is no digit and would read "12a" as 12;
            // comparing the used length with the piece's refuses it.
            if (used == piece.size() && id >= 0 && id < 52) out.push_back(id);
        } catch (...) {
        }
    }
    return out;
}

// What the rebuild needs of a running match; the reason when it is missing.
std::string missingPart(const Json& content, double myId) {
    const Json* mt = wire::at(content, "mt");
    // A snapshot without a running match needs nothing more, so nothing is reported missing.
    if (!mt || !mt->is_object()) return "";
    if (const Json* rs = wire::at(*mt, "rs"); !rs || !rs->is_array()) return "rs";
    if (const Json* lc = wire::at(*mt, "lc"); !lc || !lc->is_string()) return "lc";
    // A viewer has no row of his own in the list, so the search below is for players only.
    if (!wire::truthy(content, "isp")) return "";
    for (const Json& row : wire::arrayOrEmpty(*mt, "upi"))
        if (wire::numberOrNaN(row, "uid") == myId) return "";
    return "the own player";
}
}  // namespace

void GUIProcess::processGameDataForReconnect(const nlohmann::json& content) {
    if (!content.is_object()) return;
    const auto me = services.session.Me();
    const double myId = me ? me->getId() : wire::NaN;
    // Checked before clearTable, so a refused snapshot leaves the present table untouched.
    if (const std::string missing = missingPart(content, myId); !missing.empty()) {
        // A table half built from it would mislead; the server is asked again instead.
        services.outbox.trace("recodt refused: no " + missing);
        runtime::log::warn("tlmn: reconnect snapshot without " + missing + ", asking again");
        services.outbox.sendExtCommandRequest();
        return;
    }
    clearTable();
    if (auto room = services.board.joinedRoom()) services.seats.updatePosition(room, false);
    const bool dealer = wire::truthy(content, "dl");
    services.match.setIsPlaying(!dealer);
    gameMovie.dealCards_btn()->setVisible(dealer);
    gameMovie.dealCards_btn()->setEnabled(dealer);
    // Handled before "mt" is tested, because the result of a finished match may come without a
    // running one.
    if (const Json* result = wire::at(content, "DataResult"); result && result->is_object())
        processDataEndMatchReconnect(*result);
    const Json* mtp = wire::at(content, "mt");
    if (!mtp || !mtp->is_object()) return;
    const Json& mt = *mtp;
    const Cards table = tableCards(wire::textOnly(mt, "lc"));
    const Json* upi = wire::at(mt, "upi");
    // Every later step turns player numbers into panels through the board, so the board is filled
    // before any of them.
    updatePlayerInfo(upi ? readPlayerList(*upi) : std::nullopt);
    if (!wire::truthy(content, "isp")) {
        // The viewer's path expects the player list directly under "mt", so the list is wrapped in
        // that shape. It has no "st", which leaves the start time as it is.
        processGameDataForViewer({{"mt", upi ? *upi : Json::array()}});
        return;
    }
    if (dealer || !upi) return;
    initBoxCards(false);
    const int cp = wholeOf(mt, "cp");
    const int pn = wholeOf(mt, "pn");
    mainBoard.currentPlayer = cp;
    mainBoard.previousPlayer = pn;
    hideAllClock();
    // The clock is started directly and not by enableTimer, which would give a full turn. A "tor"
    // of 15000 starts it at 15 seconds, and 7200000 is held at 3600.
    if (auto panel = getCompoUserInfoPlayByPlayerNo(cp)) {
        // Milliseconds left, as seconds of the clock: never more than a turn may last.
        panel->StartClock(
            wire::clampedInt32(wire::numberOrNaN(mt, "tor") / 1000, 0, kMaxTurnSeconds), true);
    }
    if (auto user = mainBoard.getUserByPlayerNo(MPlayerNo))
        user->isInRound = wire::truthy(mt, "iir");
    if (MPlayerNo > 0 && cp == MPlayerNo) {
        hideAllButtons();
        gameMovie.play_btn()->setVisible(CardOwner && !CardOwner->selectedCards.empty());
        gameMovie.pass_btn()->setVisible(!wire::truthy(mt, "ier"));
    }
    addCardsToBoxCard(*upi);
    // The cards are drawn from a sorted copy, at the seat of the player who put them down. If he
    // has no seat they are not drawn, but they still become the set to beat.
    if (!table.empty()) {
        if (auto panel = getCompoUserInfoPlayByPlayerNo(pn))
            if (auto seat = TienLenTable::seatOf(*panel)) {
                Cards sorted = table;
                std::sort(sorted.begin(), sorted.end());
                const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY;
                addDownCards(sorted, {(panel->x() + 80) * sx, panel->y() * sy},
                             {(panel->x() + seat->cardDownPoint.x) * sx, 215 * sy});
            }
        // The hand reads this member through its hook, so from here on it measures a selection
        // against the restored set.
        previousCardsDown = table;
        mainBoard.currentCards = table;
    }
    const bool demLa = isDemLa();
    for (const Json& row : wire::arrayOrEmpty(mt, "rs")) {
        const int n = wholeOf(row, "pn");
        const int rank = wholeOf(row, "fr");
        auto panel = getCompoUserInfoPlayByPlayerNo(n);
        auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
        // A finished player who has since left his seat is skipped, and the others still get their
        // effect.
        if (!seat) continue;
        // Under room rules "2" the fifth argument is true for rank 1 only; under other rules it is
        // true for every rank.
        seat->playEffectUserFinish(rank, wholeOf(row, "ty"), panel->IndexStartFromMe,
                                   n == MPlayerNo, !demLa || rank == 1, false);
    }
}

void GUIProcess::addCardsToBoxCard(const nlohmann::json& upi) {
    const auto me = services.session.Me();
    for (const Json& row : wire::arrayOrEmpty(upi)) {
        const double uid = wire::numberOrNaN(row, "uid");
        const bool finished = wire::numberFromAny(row, "pst") > 0;
        // Set for finished players as well, before they are skipped: processAfterDealCard counts
        // on it.
        if (auto user = mainBoard.getUserById(uid)) user->isAvailable = !finished;
        if (finished || !gameMovie.getCompoUserInfoPlayByUserId(uid)) continue;
        const int pn = wholeOf(row, "pn");
        if (me && uid == me->getId() && MPlayerNo > 0) {
            if (CardOwner) {
                CardOwner->AddCards(games::readCardIds(wire::member(row, "c"),
                                                       TLMNConstants::LAST_CARD_ID,
                                                       TLMNConstants::HAND_CARDS, "tlmn recodt c"));
                // No deal animation reveals these cards one by one, so they are all shown at once.
                CardOwner->showAll();
            }
        } else if (pn > 0) {
            if (auto* box = getBoxCards(pn)) {
                // Other players' cards are known only by number. A count of 20 is held at 13 and
                // -1 at 0, so the size built from it can't wrap to a huge one.
                const int count = std::clamp(wholeOf(row, "nuc"), 0, 13);
                box->AddCards(Cards(static_cast<size_t>(count), BoxCards::BACK));
            }
        }
    }
}

void GUIProcess::processDataEndMatchReconnect(const nlohmann::json& dataResult) {
    services.session.stopTimerToUpdateTimePlay();
    gameMovie.compoChiaBai()->stopDealCards();
    hideAllClock();
    gameMovie.ketQua_btn()->setVisible(true);
    const std::string text =
        getEndMatchInfo(wire::member(dataResult, "rd"), wire::textOnly(dataResult, "rmi"), true);
    // With no result text or no session the table is already at rest, and the dialogs and stand-up
    // events are left out.
    if (text.empty() || !services.session.hasSession()) return;
    services.dialogs.showSettingsAskedDuringMatch();
    services.dialogs.showMatchResult(text);
    services.session.refreshMyInfo();
    auto kick = [this](const char* type) {
        kit::KickUserEvent event(type);
        services.events.dispatchEvent(event);
    };
    // Stand-ups asked for during the match were put off until its end. The owner's go first, then
    // the user's own, and the black list event is sent in either case.
    if (services.match.hasUsersWillBeStandUp()) kick(kit::KickUserEvent::STAND_UP_BY_OWNER);
    if (services.match.isStandUpAfterPlaying()) kick(kit::KickUserEvent::STAND_UP);
    kick(kit::KickUserEvent::BLACK_LIST);
    services.outbox.sendExtCommandRequest();
}

// Here "mt" is the array of player rows itself, not the object a reconnect snapshot has under that
// key.
void GUIProcess::processGameDataForViewer(const nlohmann::json& gd) {
    services.match.setIsPlaying(true);
    const Json* mt = wire::at(gd, "mt");
    updatePlayerInfo(mt ? readPlayerList(*mt) : std::nullopt);
    if (const Json* st = wire::at(gd, "st")) mainBoard.startMatchTime = wire::textFromAny(*st);
    // Comes after updatePlayerInfo, which puts on the board the players whose rows are built. It
    // also sets MPlayerNo to 0.
    initBoxCards(true);
    if (!mt || !mt->is_array()) return;
    for (int pn = 1; pn <= totalPlayer(); ++pn) {
        auto user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        for (const Json& row : *mt) {
            // Rows are matched by user id, so their order does not matter. A row without a uid
            // gives NaN, which differs from every id and is passed over.
            if (wire::numberOrNaN(row, "uid") != user->userId) continue;
            const int status = wholeOf(row, "pst");
            // Status 0 shows the number of cards left. Status 1 hides both the number and the box,
            // which clearUI makes visible again. Other values change nothing.
            if (status == 0) {
                if (auto* box = getBoxCards(pn)) box->NumCard(wholeOf(row, "nuc"));
            } else if (status == 1) {
                if (auto seat = seatOfPlayer(pn)) {
                    seat->numCardRemain()->setVisible(false);
                    if (seat->boxCards_mc) seat->boxCards_mc->setVisible(false);
                }
            }
            break;
        }
    }
}

}  // namespace tlmn
