// The match's messages and the host's calls, the deal with its arranging countdown, and the
// match rebuilt from the server's snapshot after a reconnect.
#include "games/maubinh/match/GUIProcess.h"

#include <algorithm>
#include <cmath>

#include "games/maubinh/match/MoveHandlers.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "games/shared/protocol/HostJSONKeys.h"
#include "games/shared/table/DealOrder.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/Room.h"

namespace binh {

namespace {
// Gives the delay of the automatic start in milliseconds, always above 0: a configured 5000 is
// kept, while a missing key, 0 or a negative number gives 1.
double startDelay(const BinhTable& table) {
    const auto& config = table.gameConfig();
    const auto* v = runtime::wire::at(config, "TimeStartNewMatch");
    const double ms = v ? runtime::wire::numberFromAny(*v) : 0;
    return ms > 0 ? ms : 1;
}
}  // namespace

// The lambda handed to the base captures this before gameMovie, services_ and requests_ are built,
// so it must not be called until construction is over. It makes a handler for a command from this
// object.
GUIProcess::GUIProcess(BinhTable& table, const host::GameServices& services)
    : MatchSkeleton([this](int32_t command) { return makeMoveHandler(*this, command); }),
      gameMovie(table),
      services_(services),
      requests_(services.outbox) {
    // Without a session there are no settings to ask, and the countdown length starts at 0.
    remainTimeoutGame = services.session.hasSession() ? services.settings.betTime() : 0;
    // The table asks here for a user's player number. 0 stands for a user without a record, which
    // is no valid number since players count from 1.
    gameMovie.setPlayerNoOf([this](double userId) {
        const auto* record = mainBoard.getUserById(userId);
        return record ? record->playerNo : 0;
    });
}

// Both steps cut ties to this object: the alive_ flag goes to false for whoever shares it, and the
// table loses the lookup, whose lambda captured this and would otherwise read mainBoard after it
// is gone.
GUIProcess::~GUIProcess() {
    *alive_ = false;
    gameMovie.setPlayerNoOf(nullptr);
}

void GUIProcess::trace(const std::string& line) const {
    binh::trace(services_.outbox, line);
}

// The base class sees the message first. The trace needs a command number, so content that came
// without one is left to the base alone.
void GUIProcess::unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) {
    MatchSkeleton::unhandled(cmd, content);
    if (cmd) services_.outbox.trace("There is no command name = " + std::to_string(*cmd));
}

// --- a viewer's table ---

void GUIProcess::processGameDataForViewer(const nlohmann::json& content) {
    // Works in two passes over the player numbers. The first prepares each seat's card boxes, the
    // second applies the status the snapshot gives for each user. Player records must be updated
    // before either, because panels are found through player numbers.
    services_.match.setIsPlaying(true);
    const auto snapshot = readViewerSnapshot(content);
    mainBoard.updatePlayerInfo(snapshot.players, gameMovie);
    // With true, MPlayerNo becomes 0 and no own hands are made, whatever record the local user may
    // have.
    initBoxCards(true);
    const int total = std::min(mainBoard.totalPlayer, Board::MAX_RECORDS);
    for (int pn = 1; pn <= total; ++pn) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        auto seat = BinhTable::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCardsViewerForChi(30, gameMovie.BoBaiID, pn, panel->IndexStartFromMe,
                                       &gameMovie.cardPool);
        // The two holders get the size for a laid-out chi now but stay hidden until something
        // shows them.
        for (auto* holder : {static_cast<runtime::DisplayObject*>(seat->boBaiSapXep.get()),
                             static_cast<runtime::DisplayObject*>(seat->boBaiXoChi.get())}) {
            holder->setScaleX(layout::CHI_SCALE);
            holder->setScaleY(layout::CHI_SCALE);
            holder->setVisible(false);
        }
        if (auto* user = mainBoard.getUserByPlayerNo(pn)) user->cardList = listCardUp;
    }
    // Without players in the snapshot the boxes from the first pass stay as they are, and no
    // status is applied.
    if (!snapshot.players) return;
    for (int pn = 1; pn <= total; ++pn) {
        auto* user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        user->cardList = listCardUp;
        const ViewerEntry* entry = nullptr;
        // The scan does not stop at a match, so of two entries for one user the later one counts.
        // The pointer leads into snapshot, which lives to the end of this method.
        for (const auto& e : snapshot.entries)
            if (e.userId == user->userId) entry = &e;
        if (!entry) continue;
        auto* fan = getBaiXoe(pn);
        // Status 0 and 1 both fill the fan, and 0 also makes it visible. Status 2 puts no cards
        // down and marks the user as not available, which takes him out of the count in
        // ProcessAfterDealCard.
        if (entry->status == 0 || entry->status == 1) {
            if (!fan) continue;
            fan->AddCards(listCardUp, false);
            if (entry->status == 0) fan->Box->setVisible(true);
            fan->Box->setScaleX(0.7);
            fan->Box->setScaleY(0.7);
        } else if (entry->status == 2) {
            user->isAvailable = false;
        }
    }
}

// --- the seats ---

void GUIProcess::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    // The table seats the players first, since the checks below ask it whether the local user is
    // among them.
    gameMovie.updatePosition(players, hasEffect);
    const bool session = services_.session.hasSession();
    // Player numbers start at 1, so 0 makes each comparison of a valid number with MPlayerNo fail
    // and the local user is treated as a watcher.
    if (!gameMovie.localIsPlayer()) MPlayerNo = 0;
    if (session && !gameMovie.localIsPlayer() && !services_.session.MyInfo().isPlaying())
        anHetCacButtons();
    clearUIWhenUserStandUp();
    gameMovie.setLockBoard(session && services_.board.isLocked());
    if (session) {
        services_.dialogs.enableCompoSettings(services_.session.MyInfo().isPlaying());
        // Too few players are left for a match, so a pending automatic start is dropped. With a
        // minimum of 2, a list of one player cancels it.
        if (static_cast<int>(players.size()) < services_.board.minPlayer())
            stopTimerForNewMatchDefaultBoard();
    }
    gameMovie.clearUserSeat();
}

// Each arrival may complete the number of players needed, so the automatic start is tried here.
// startTimerForNewMatchDefaultBoard decides by itself whether the conditions hold.
void GUIProcess::addUserSit(double userId) {
    gameMovie.addUserSit(userId);
    if (!services_.session.hasSession()) return;
    startTimerForNewMatchDefaultBoard();
    gameMovie.setLockBoard(services_.board.isLocked());
}

// The record is read before mainBoard.userExit, which has to stay last: the table needs the user's
// isAvailable. A user without a record is traced and handled as available.
void GUIProcess::userLeaveGame(double userId, int32_t position) {
    const auto* record = mainBoard.getUserById(userId);
    if (!record) trace("Extra Error userLeaveGame");
    gameMovie.userLeaveGame(userId, position, !record || record->isAvailable);
    if (services_.session.hasSession()) gameMovie.setLockBoard(services_.board.isLocked());
    mainBoard.userExit(userId);
}

// Goes from player number to table position to panel. The result is null when the board gives no
// positive position, so callers have to test it.
std::shared_ptr<host::SeatPanel> GUIProcess::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    const int position = mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? gameMovie.panelAt(position) : nullptr;
}

bool GUIProcess::isPlaying(double userId) const {
    return mainBoard.isPlaying(userId) && services_.session.hasSession() &&
           services_.match.isPlaying();
}

// While a match runs nobody gets the deal button. Between matches it shows for the local user when
// his id is the given one and is hidden for the others.
void GUIProcess::setDisplayDealerButton(double userId) {
    if (!services_.session.hasSession()) return;
    if (services_.match.isPlaying()) {
        gameMovie.dealCards_btn()->setVisible(false);
        return;
    }
    gameMovie.showDealButton(userId == gameMovie.myId());
    services_.dialogs.enableCompoSettings(true);
}

// Serves the button and the automatic start alike. The button is hidden before the request goes
// out, so it cannot be clicked again for the same deal. The text of chiaBaiTest travels with the
// event under "lc".
void GUIProcess::onClickDealCards() {
    gameMovie.playSoundButtonClick();
    gameMovie.dealCards_btn()->setVisible(false);
    nlohmann::json data{{"lc", gameMovie.chiaBaiTest->getText()}};
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, std::move(data));
    services_.events.dispatchEvent(event);
}

// The effect is shown for the local user's own win; a win of another user is ignored here.
void GUIProcess::handleUserWinJackpot(double userId, double coin) {
    if (!services_.session.hasSession() || gameMovie.myId() != userId) return;
    auto panel = gameMovie.getCompoUserInfoPlayByUserId(userId);
    if (!panel) return;
    auto seat = BinhTable::seatOf(*panel);
    if (!seat) return;
    seat->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    panel->showEffectCoin(coin);
}

// --- the own hands ---

void GUIProcess::initBoxCards(bool viewerOnly) {
    // Without a session there is no local id to look up. A missing record or viewerOnly then leads
    // to MPlayerNo 0, and the loop below makes no own hands.
    const auto* me =
        services_.session.hasSession() ? mainBoard.getUserById(gameMovie.myId()) : nullptr;
    MPlayerNo = me && !viewerOnly ? me->playerNo : 0;
    const int seats = gameMovie.seatCount();
    for (int p = 1; p <= seats; ++p) {
        auto panel = gameMovie.panelAt(p);
        // NoPlayer 0 marks a panel without a player number. Skipping it also keeps it from
        // equalling MPlayerNo 0 in the comparison further down.
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = BinhTable::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(OSpace + 5, gameMovie.BoBaiID, panel->NoPlayer(), &gameMovie.cardPool);
        // From here on the loop body concerns the own seat. Its panel is raised to the top of the
        // table's children, above the other panels.
        if (panel->NoPlayer() != MPlayerNo) continue;
        gameMovie.setChildIndex(panel.get(), gameMovie.numChildren() - 1);
        // The hooks let the hands call back into this object. They capture this and read MPlayerNo
        // and IsSorted at the moment of the call, so the hands see later changes, but they must
        // not outlive this object.
        OwnerHooks hooks;
        hooks.playerNo = [this] { return MPlayerNo; };
        hooks.isSorted = [this] { return IsSorted; };
        hooks.sendArrangement = [this](const std::string& text) { reportArrangement(text); };
        hooks.playSound = [this](int frame) { playSound(frame); };
        hooks.setStatusChiButtons = [this] { setStatusChiButtons(); };
        hooks.autoSelectNextCardToChi = [this] { autoSelectNextCardToChi(); };
        // The stage is taken when the table is on one. Otherwise the table itself serves, so the
        // result is never null.
        hooks.pointerArea = [this]() -> runtime::EventDispatcher* {
            if (auto* st = gameMovie.stage()) return st;
            return &gameMovie;
        };
        // The old hands give up their cards before the new ones replace them below.
        if (CardOwner) CardOwner->RemoveAll();
        if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
        auto hands = gameMovie.makeOwnHands(*seat, MSpace + 28, hooks, boardHooks());
        CardOwner = std::move(hands.classic);
        HorizontalCardOwner = std::move(hands.row);
    }
}

// --- the table reset ---

void GUIProcess::clearTable() {
    // clearUI has to run while the panels and the own hands still exist, because it empties them
    // through panelAt, CardOwner and HorizontalCardOwner. That is why the resets and removePanels
    // come after it.
    gameMovie.hideMaskOnArrange();
    if (gameMovie.hasControl("dealCards_btn")) gameMovie.dealCards_btn()->setVisible(false);
    const bool session = services_.session.hasSession();
    if (session && services_.session.Me()) gameMovie.setLockBoard(services_.board.isLocked());
    services_.dialogs.enableCompoSettings(true);
    clearUI();
    MPlayerNo = 0;
    CardOwner.reset();
    HorizontalCardOwner.reset();
    gameMovie.hideCountDown();
    gameMovie.removePanels();
}

void GUIProcess::clearUI() {
    // Takes the table back to the state between two matches. It also ends the playing state and
    // sets kindMauBinh to 0, so a caller that begins a match has to set both after this call, as
    // ReceiveDealCard and receiveDealCardReconnect do.
    gameMovie.isTimeOut = false;
    stopTimerForNewMatchDefaultBoard();
    // The chooser is closed first and its value read next, so a way of arranging picked during the
    // match takes effect here, before the next hand is laid out.
    processEnableChonKieuBinh(false);
    processChonKieuBinh();
    gameMovie.clearUserSeat();
    if (gameMovie.hasControl("dealCards_btn")) gameMovie.dealCards_btn()->setVisible(false);
    services_.match.setIsPlaying(false);

    anHetCacButtons();
    hideAllClock();
    gameMovie.clearAllListCardMustRemoved();

    comparingCardUser = false;
    stopRevealClock();
    kindMauBinh = 0;
    current = 0;
    tmpSec = -1;
    isBinhChi1 = false;

    // k is used in two senses: getBaiXoe takes it as a player number, panelAt as a table position.
    // The two need not mean the same seat, but the loop covers the whole range for both.
    for (int k = 1; k <= BinhTable::SLOTS; ++k) {
        if (auto* fan = getBaiXoe(k)) fan->RemoveAll();
        if (auto panel = gameMovie.panelAt(k)) {
            panel->StopClock();
            if (auto seat = BinhTable::seatOf(*panel)) {
                seat->reset();
                // Index 0 puts the seat behind the panel's other children. setUpHand raises the
                // own seat to the front again.
                panel->setChildIndex(seat.get(), 0);
            }
        }
    }
    if (CardOwner) CardOwner->RemoveAll();
    if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
    if (auto* board = arrangeBoard()) board->ResetAllCard();
    gameMovie.stopFlights();

    if (gameMovie.hasControl("ketQua3Chi_mc")) gameMovie.ketQua3Chi_mc()->setVisible(false);
    auto& deal = gameMovie.compoChiaBai();
    deal->setVisible(false);
    deal->stopDealCard();
    resetNotice3Chi();

    TatCaChuaBinh = false;
    isSendedMauBinh = false;
    // layClassicHand may have left the box at another scale, so it goes back to 1 for the next
    // use.
    if (CardOwner) {
        CardOwner->Box->setScaleX(1);
        CardOwner->Box->setScaleY(1);
        CardOwner->RemoveAll();
    }
    // The pool is cleared at the end, when the fans, the own hands, the arranging board and the
    // flying cards have been dealt with.
    gameMovie.cardPool.clearUI();
}

// Hides the four notices and empties their texts and the total. A notice or text field that the
// panel does not have is passed over.
void GUIProcess::resetNotice3Chi() {
    if (!gameMovie.hasControl("notice3Chi_mc")) return;
    auto& panel = gameMovie.notice3Chi_mc();
    panel->setVisible(false);
    for (int i = 1; i <= 4; ++i)
        if (auto notice = panel->getChildByName<runtime::DisplayObjectContainer>(
                "chi" + std::to_string(i) + "_notice_mc")) {
            notice->setVisible(false);
            if (auto text = notice->getChildByName<runtime::TextField>("chi_txt"))
                text->setText("");
        }
    if (auto total = panel->getChildByName<runtime::DisplayObjectContainer>("boxtong"))
        if (auto text = total->getChildByName<runtime::TextField>("sum_txt")) text->setText("");
}

void GUIProcess::hideAllClock() {
    for (int k = 1; k <= gameMovie.seatCount(); ++k)
        if (auto panel = gameMovie.panelAt(k)) panel->StopClock();
}

void GUIProcess::playSound(int frame) {
    gameMovie.playSound(frame);
}

void GUIProcess::processEnableChonKieuBinh(bool show) {
    // Opening the chooser cancels the timeout set by batDauDemThoiGian, which would otherwise
    // close it again. Hiding leaves that timeout alone.
    if (show) {
        timers.cancel(chooserTimeout_);
        chooserTimeout_ = 0;
    }
    gameMovie.chonKieuBinh_mc()->setVisible(show);
}

// --- automatic start on a system board ---

void GUIProcess::startTimerForNewMatchDefaultBoard() {
    // A start already waiting is not restarted, so a further player sitting down does not lengthen
    // the delay.
    if (!services_.session.hasSession() || startTimerRunning()) return;
    // The automatic start is for a default room with no match running, and the local user must
    // have a seat, that is a position above 0.
    if (services_.match.isPlaying() || services_.session.MyInfo().position() <= 0 ||
        !services_.board.isRoomDefault())
        return;
    if (!services_.session.getUser(gameMovie.myId())) {
        trace("automatic start: the local user is not in the room");
        return;
    }
    if (services_.board.numPlayers() < services_.board.minPlayer()) return;
    const double delay = startDelay(gameMovie);
    trace("automatic start in " + std::to_string(delay) + " ms");
    startNewMatch_ = timers.after(delay, [this] { onStartNewMatchTimer(); });
}

void GUIProcess::stopTimerForNewMatchDefaultBoard() {
    timers.cancel(startNewMatch_);
    startNewMatch_ = 0;
}

// The id is cleared first, so a later start can be scheduled. Owner and playing state are checked
// now because they may have changed during the delay. A client whose user is not the room owner
// lets the timer pass without effect.
void GUIProcess::onStartNewMatchTimer() {
    stopTimerForNewMatchDefaultBoard();
    if (!services_.session.hasSession() || !services_.session.MyInfo().isRoomOwner() ||
        services_.match.isPlaying())
        return;
    trace("automatic start: the owner starts the match");
    onClickDealCards();
}

// --- arranging buttons ---

void GUIProcess::anHetCacButtons() {
    gameMovie.mauBinh_btn()->setVisible(false);
    gameMovie.doiBai_btn()->setVisible(false);
    gameMovie.sapXep_btn()->setVisible(false);
    gameMovie.binhXong_btn()->setVisible(false);
    gameMovie.doiChi_btn()->setVisible(false);
    gameMovie.showControlButtons(false);
}

// Null when the player has no panel or the panel has no seat. The pointer belongs to the seat, so
// it should not be kept across a change of seats.
BoxCards* GUIProcess::getBaiXoe(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return nullptr;
    auto seat = BinhTable::seatOf(*panel);
    return seat ? seat->getBoxCards() : nullptr;
}

// --- the arranging way ---

void GUIProcess::processChonKieuBinh() {
    // The choice is stored on each call, changed or not. switchArrangingMode gets the old way and
    // so must run before BinhType takes the new one; processUIChonKieuBinh comes after, when the
    // new value is in place.
    const bool chosen = gameMovie.chonKieuBinh_mc()->GetSelectedValue();
    auto store = runtime::SharedObject::getLocal(BinhTable::STORE);
    store.set(BinhTable::BINH_TYPE_KEY, chosen);
    if (chosen != gameMovie.BinhType) switchArrangingMode(gameMovie.BinhType);
    gameMovie.BinhType = chosen;
    gameMovie.processUIChonKieuBinh();
}

// --- stand-up and card style ---

void GUIProcess::clearUIWhenUserStandUp() {
    // Runs on each updatePosition and does nothing while the local user is a player. Once he is
    // not, his buttons and notices go and his record leaves the match.
    if (!services_.session.hasSession() || services_.session.MyInfo().isPlayer()) return;
    anHetCacButtons();
    if (gameMovie.hasControl("notice3Chi_mc")) gameMovie.notice3Chi_mc()->setVisible(false);
    if (gameMovie.hasControl("binhLung")) gameMovie.binhLung()->setVisible(false);
    services_.dialogs.enableCompoSettings(true);
    mainBoard.userExit(gameMovie.myId());
}

// The style is 2 for modern and 1 for the other. It is written to the local store and then handed
// to each holder that keeps its own copy: both own hands, the fans of players 1 to 4, the deal and
// the arranging board.
void GUIProcess::setCardStyle(bool modern) {
    gameMovie.BoBaiID = modern ? 2 : 1;
    auto store = runtime::SharedObject::getLocal(BinhTable::STORE);
    store.set(BinhTable::BO_BAI_KEY, gameMovie.BoBaiID);
    if (CardOwner) CardOwner->BoBaiID = gameMovie.BoBaiID;
    if (HorizontalCardOwner) HorizontalCardOwner->BoBaiID = gameMovie.BoBaiID;
    for (int pn = 1; pn <= 4; ++pn)
        if (auto* fan = getBaiXoe(pn)) fan->BoBaiID = gameMovie.BoBaiID;
    gameMovie.compoChiaBai()->CardType = gameMovie.BoBaiID;
    if (auto* board = arrangeBoard()) board->changeCardStype();
}

bool GUIProcess::getCardStyle() const {
    return gameMovie.BoBaiID == 2;
}

// The deal, the arranging countdown and the end of the deal.
namespace {
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t RED = 0xFF0000;

std::shared_ptr<runtime::TextField> timerLabel(BinhTable& table) {
    return table.mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer");
}

// Colour 0 means keep the present colour, so black cannot be asked for. The countdown relies on
// this: it is set to green at the start and to red at 10, and the plain updates in between leave
// the colour alone.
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

// Nothing is sent after the time has run out or for a watcher, whose MPlayerNo is 0.
void GUIProcess::reportArrangement(const std::string& text) {
    if (gameMovie.isTimeOut || MPlayerNo <= 0) return;
    requests_.sendListCardBinh(MPlayerNo, text);
}

// Builds the text that tells the deal where each player's cards fly. Records are placed by display
// slot, not by player number, and inDealOrder then makes one text of them. It needs MPlayerNo and
// BinhType to be settled already.
std::string GUIProcess::dealLayout() const {
    struct Entry {
        int x, y, rotation, sx, sy;
    };
    games::SeatRecords slotText;
    const int total = std::min(mainBoard.totalPlayer, Board::MAX_RECORDS);
    for (int pn = 1; pn <= total; ++pn) {
        if (!mainBoard.getUserByPlayerNo(pn)) continue;
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        const int slot = panel->IndexStartFromMe;
        // The slot indexes both layout::FAN and slotText, so anything outside 1 to 4 must be
        // dropped before the next lines.
        if (slot < 1 || slot > 4) continue;
        // The cards land where the table then shows them: the own hand's places, another
        // seat's fan.
        Entry e{};
        const auto fan = layout::FAN[slot];
        // Slot 1 holds the own hand if the local user plays. For a watcher MPlayerNo is 0, and
        // slot 1 gets a fan like the others.
        if (slot == 1 && MPlayerNo != 0)
            e = gameMovie.BinhType ? Entry{int(layout::HAND_LEFT), int(layout::HAND_TOP), 0,
                                           int(ARRANGE_SPACE_X * layout::ARRANGE_SCALE),
                                           int(ARRANGE_SPACE_Y * layout::ARRANGE_SCALE)}
                                   : Entry{int(layout::ROW.x), int(layout::ROW.y), 0, 33, 0};
        else
            e = {int(fan.x), int(fan.y) + 10, 0, 10, 0};
        // Fields: x, y, rotation, player index, 1, 1, step in x, step in y. Player 3 with a fan at
        // 900,200 gives "900,210,0,2,1,1,10,0". The index is the player number less 1, and
        // onFinishDealACard adds the 1 back.
        slotText[slot] = std::to_string(e.x) + "," + std::to_string(e.y) + "," +
                         std::to_string(e.rotation) + "," + std::to_string(pn - 1) + ",1,1," +
                         std::to_string(e.sx) + "," + std::to_string(e.sy);
    }
    return games::inDealOrder(slotText);
}

void GUIProcess::newMatchOnHost() {
    // Clears what belongs to the previous match: the host's stand-up requests here, then the
    // results, the review rows and the flags of the end sequence. cancelEndWait keeps a wait of
    // the old match from ending the new one.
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

Cards GUIProcess::dealtHand(Cards hand) {
    // Relies on MPlayerNo and kindMauBinh of the new match, so initBoxCards and the assignment of
    // the kind have to come before. A watcher's hand and a hand with a special kind keep the order
    // they came in.
    if (MPlayerNo <= 0 || kindMauBinh != 0) return hand;
    IsSorted = false;
    // One way of arranging takes the order from dealtOrder, the other sorts the copy in place with
    // XepGiam.
    if (gameMovie.BinhType) return dealtOrder(hand);
    XapXamRule::XepGiam(hand);
    return hand;
}

void GUIProcess::setUpHand(const Cards& hand) {
    // Gives each seat its boxes for the chi. The own record gets the real hand, the others
    // listCardUp.
    for (int pn = 1; pn <= std::min(mainBoard.totalPlayer, Board::MAX_RECORDS); ++pn) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        auto* user = mainBoard.getUserByPlayerNo(pn);
        if (!panel) continue;
        if (auto seat = BinhTable::seatOf(*panel)) {
            seat->initBoxCardsForChi(30, gameMovie.BoBaiID, pn, MPlayerNo, panel->IndexStartFromMe,
                                     &gameMovie.cardPool);
            if (pn == MPlayerNo) {
                if (user) user->cardList = hand;
                // The own seat comes in front of its panel's other children, and the mask is put
                // up for arranging. The continue keeps the real hand from being overwritten by
                // listCardUp below.
                panel->setChildIndex(seat.get(), panel->numChildren() - 1);
                gameMovie.showMaskOnArrange(panel);
                continue;
            }
        }
        if (user) user->cardList = listCardUp;
    }
    // Without own hands there is nothing to lay out. Otherwise CardOwner gets the card data in
    // both ways of arranging, even when the row is the hand on show.
    if (!CardOwner) return;
    CardOwner->cardsData = hand;
    // Exactly one of two layouts is filled: the row when BinhType is false and a row hand exists,
    // else the classic hand, with the row hidden.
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
    gameMovie.sapXep_btn()->setVisible(false);
    gameMovie.showControlButtons(false);
}

void GUIProcess::layClassicHand(Cards ids, double spaceX, double spaceY, runtime::Point at,
                                bool shown, double scale) {
    // Old cards are removed before the spacing changes, and the new ones are added with the new
    // spacing. With shown false ShowAll is left out; during a deal onFinishDealACard then shows
    // the own cards one by one as they land.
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

// The order matters. clearUI resets the playing state and the kind, so both are set after it;
// initBoxCards finds the own number in the updated records; dealtHand needs that number and the
// kind; startDeal needs the laid-out seats.
void GUIProcess::ReceiveDealCard(const DealMessage& deal) {
    newMatchOnHost();
    // A fresh deal gets the full time, not the remainder that an earlier reconnect may have left
    // waiting.
    isReconnectAgain = false;
    clearUI();
    services_.match.setIsPlaying(true);
    mainBoard.updatePlayerInfo(deal.players, gameMovie);
    kindMauBinh = deal.kind;
    initBoxCards(false);
    const Cards hand = dealtHand(deal.hand);
    // The dealt order is reported at once, before the player has moved a card.
    if (MPlayerNo > 0) reportArrangement(arrangementText(hand));
    setUpHand(hand);
    startDeal(true);
    dealStarted();
}

void GUIProcess::dealStarted() {
    if (!services_.session.hasSession()) return;
    kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
                               nlohmann::json());
    services_.events.dispatchEvent(started);
}

// Serves the new deal (animate true) and the reconnect (false). The layout text is loaded before
// DealCards and depends on MPlayerNo and BinhType.
void GUIProcess::startDeal(bool animate) {
    auto& deal = gameMovie.compoChiaBai();
    deal->appRealWidth = 1280;
    deal->appRealHeight = 720;
    deal->appScaleSize = gameMovie.appScaleSize();
    deal->isViewer = true;
    deal->CardType = gameMovie.BoBaiID;
    deal->LoadData(dealLayout());
    // Style 1 is for the local player's classic hand. isViewer stays true in the other cases, and
    // also for that hand when nothing is animated.
    if (MPlayerNo > 0 && gameMovie.BinhType) {
        deal->Style = 1;
        if (animate) deal->isViewer = false;
    } else {
        deal->Style = 0;
    }
    deal->setVisible(true);
    // The deal is raised above the other children so that flying cards pass over the panels. Each
    // player gets 13 cards.
    gameMovie.setChildIndex(deal.get(), gameMovie.numChildren() - 1);
    deal->NumCards(13);
    deal->DealCards(animate);
}

void GUIProcess::onFinishDealACard(kit::DealCardEvent& event) {
    const auto& data = event.data();
    const auto& card = event.Card_mc();
    // An event without data or without its card is ignored before anything is touched.
    if (!data.is_object() || !card) return;
    auto& deal = gameMovie.compoChiaBai();
    // The flown card is taken away only if it still lies on the deal's clip, since removing a
    // child requires the right parent.
    if (card->parent() == deal->mainMovie.get()) deal->mainMovie->removeChild(card);
    const int n = runtime::wire::int32Wrapped(data, "CurrentNumCard");
    // UserIndex counts from 0, as dealLayout wrote it: index 2 is player 3.
    const int pn = runtime::wire::int32Wrapped(data, "UserIndex") + 1;
    if (!mainBoard.getUserByPlayerNo(pn)) return;
    // The own cards were laid out by setUpHand, so a landing card just uncovers number n in each
    // hand that exists.
    if (pn == MPlayerNo && services_.session.hasSession() &&
        services_.session.MyInfo().isPlayer()) {
        if (CardOwner) CardOwner->ShowCard(static_cast<size_t>(n));
        if (HorizontalCardOwner) HorizontalCardOwner->ShowCard(static_cast<size_t>(n));
    } else if (auto* fan = getBaiXoe(pn); fan && fan->TotalCard < 13) {
        // Another player's fan grows by one card with the same id 53 for each landing, and the
        // check on TotalCard stops it at 13, even if more events come.
        fan->AddCard(53, false);
        fan->Box->setScaleX(0.7);
        fan->Box->setScaleY(0.7);
    }
    // Raised again after each card so that the deal stays above whatever else was moved meanwhile.
    gameMovie.setChildIndex(deal.get(), gameMovie.numChildren() - 1);
}

void GUIProcess::ProcessAfterDealCard() {
    // The hands of a finished match are laid out without a deal's end.
    if (!finishedRedeal_) requests_.sendDealCardComplete();
    // The deal's clip goes and the board style is applied again, also for a finished match. The
    // buttons and the countdown below are for a match still being arranged.
    gameMovie.compoChiaBai()->setVisible(false);
    gameMovie.changeBoardStyle(gameMovie.modernBoard);
    if (finishedRedeal_) return;
    // Counts the records still available. With a single one left there is no opponent, and no
    // countdown starts.
    int available = 0;
    for (int pn = 1; pn <= std::min(mainBoard.totalPlayer, Board::MAX_RECORDS); ++pn)
        if (auto* user = mainBoard.getUserByPlayerNo(pn); user && user->isAvailable) ++available;
    if (available == 1) {
        // Cleared here because batDauDemThoiGian, which otherwise uses up the flag, is not
        // reached.
        isReconnectAgain = false;
        return;
    }
    if (services_.session.hasSession() && services_.session.MyInfo().isPlaying()) {
        gameMovie.sapXep_btn()->setVisible(true);
        // Each way of arranging has its own buttons: the row shows the control buttons and the
        // arranging board, the classic hand the finish and swap buttons.
        if (!gameMovie.BinhType) {
            gameMovie.showControlButtons(true);
            if (auto board = arrangeBoard()) board->Box->setVisible(true);
            setStatusChiButtons();
        } else {
            gameMovie.binhXong_btn()->setVisible(true);
            gameMovie.doiChi_btn()->setVisible(true);
        }
    }
    // A kind above 0 is a special hand, which adds its own button with the text for that kind.
    if (kindMauBinh > 0) {
        gameMovie.mauBinh_btn()->setVisible(true);
        gameMovie.setMauBinhText(getButtonMBText(kindMauBinh));
    }
    batDauDemThoiGian(MPlayerNo);
}

// The texts come from the configuration under the keys in braces. A kind without a case gives an
// empty text.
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

void GUIProcess::batDauDemThoiGian(int playerNo) {
    hideAllClock();
    int seconds = 0;
    // After a reconnect the seconds left by the snapshot count, and the flag is used up so that
    // the next match gets the full time. In both cases remainTimeoutGame holds the length, because
    // updateTimeCountDown subtracts from it.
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
    // With less than a second there is no clock, no sound and no new chooser timeout.
    if (seconds < 1) {
        setLabel(gameMovie, "");
        return;
    }
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) {
        if (own) {
            auto& clip = gameMovie.mcTimerCountDown();
            clip->setVisible(true);
            // Both sound flags start fresh, so that this countdown can play its sounds again.
            isPlaySoundCountDown = false;
            isPlaySoundHetgio = false;
            gameMovie.ketQua_btn()->setVisible(false);
            gameMovie.setChildIndex(clip.get(), gameMovie.numChildren() - 1);
            setLabel(gameMovie, std::to_string(seconds), GREEN);
            // The callback is set before StartClock, so no tick of the new clock is missed.
            panel->setUpdateTimerClockFunction(
                [this](double elapsed) { updateTimeCountDown(elapsed); });
        }
        // The clock runs one second less because updateTimeCountDown counts one ahead: with 30
        // seconds it runs 29, and at 29 the rest is 30 - (29 + 1) = 0.
        panel->StartClock(seconds - 1);
    }
    // An older timeout is dropped first, so that it cannot close the chooser early. The new one
    // closes it when the time is over: 30 seconds give 30000 ms.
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
    // The second in progress counts as used: of 30 seconds, an elapsed 0.4 leaves 29 and 19.2
    // leaves 10.
    const int remaining = remainTimeoutGame - (whole + 1);
    // Several ticks can fall into the same second. The flag lets the sound play once at 10, though
    // the branch may be entered again.
    if (remaining == 10) {
        setLabel(gameMovie, std::to_string(remaining), RED);
        if (!isPlaySoundCountDown) {
            playSound(XapXamRule::HET_GIO);
            isPlaySoundCountDown = true;
        }
    }
    // Needs the flag set at 10 and clears it, so the sound plays once at 5, and only if it played
    // at 10.
    if (remaining == 5 && isPlaySoundCountDown) {
        playSound(XapXamRule::HET_GIO);
        isPlaySoundCountDown = false;
    }
    if (remaining == 0 && !isPlaySoundHetgio) {
        playSound(XapXamRule::SO_CHI);
        isPlaySoundHetgio = true;
    }
    // Runs on each tick and passes no colour, so the red set at 10 stays. A rest below 0 empties
    // the label.
    setLabel(gameMovie, remaining >= 0 ? std::to_string(remaining) : "");
}

// The match rebuilt from the server's snapshot after a reconnect.
void GUIProcess::processGameDataForReconnect(const nlohmann::json& data) {
    // The four states before the end share one way, since in each of them the deal is rebuilt as
    // still open. "ENDED" adds the result, and any other status changes nothing.
    if (!data.is_object()) return;
    const auto snapshot = readResumeSnapshot(data);
    const auto& status = snapshot.status;
    if (status == "NOT_BOARD" || status == "DEALING" || status == "WAITTING_BINH" ||
        status == "CALCULATING_RESULT")
        reconnectBeforeEndGame(snapshot, false);
    else if (status == "ENDED")
        reconnectAfterEndGame(snapshot);
}

void GUIProcess::reconnectBeforeEndGame(const ResumeSnapshot& snapshot, bool finished) {
    sorv::RoomPtr room;
    if (snapshot.roomId) room = services_.board.roomById(*snapshot.roomId);
    // A room id the socket client does not know: the board we are at.
    if (!room && services_.session.hasSession()) room = services_.board.joinedRoom();
    if (room) updatePosition(room->getPlayerList(), false);
    // The deal is rebuilt only when the snapshot carries ready and it is 0. Otherwise the seats
    // are all that gets updated.
    if (snapshot.ready && *snapshot.ready == 0) {
        // Both values must be in place before the deal is rebuilt: batDauDemThoiGian reads them to
        // go on with the seconds left instead of the full time.
        isReconnectAgain = true;
        remainTimeoutGame = snapshot.remainSeconds;
        receiveDealCardReconnect(snapshot, finished);
    }
}

void GUIProcess::reconnectAfterEndGame(const ResumeSnapshot& snapshot) {
    trace("------------>reconnectAfterEndGame");
    // The hands have to lie on the table before the result and the comparison are applied to them;
    // true marks the match as finished.
    reconnectBeforeEndGame(snapshot, true);
    if (snapshot.dataResult) processDataEndMatchReconnect(*snapshot.dataResult);
    if (!snapshot.comparison) {
        // Nothing to reveal: the match ends at once.
        trace("binh: an ended match without its comparison");
        endStep();
        return;
    }
    receiveViewAllReconnect(*snapshot.comparison);
}

void GUIProcess::receiveDealCardReconnect(const ResumeSnapshot& snapshot, bool finished) {
    // Both checks stand before newMatchOnHost and clearUI, so an incomplete snapshot leaves the
    // table as it was.
    if (!snapshot.hasPlayers) {
        trace("binh: a snapshot without its players; only the seats are laid out");
        return;
    }
    const double me = gameMovie.myId();
    const bool plays = std::any_of(snapshot.players.begin(), snapshot.players.end(),
                                   [me](const PlayerInfo& p) { return p.uid == me; });
    // Missing own cards are an error for someone who plays. A watcher has none, and an empty hand
    // is used for him below.
    if (plays && !snapshot.myCards) {
        trace("binh: a snapshot without the own cards; only the seats are laid out");
        return;
    }
    // Follows the order of ReceiveDealCard, but reports no arrangement and deals without
    // animation.
    newMatchOnHost();
    clearUI();
    services_.match.setIsPlaying(true);
    mainBoard.updatePlayerInfo(snapshot.players, gameMovie);
    kindMauBinh = snapshot.kind;
    initBoxCards(false);
    setUpHand(dealtHand(snapshot.myCards.value_or(Cards{})));
    // The flag is up just while startDeal runs. It therefore reaches ProcessAfterDealCard if that
    // is called within startDeal, and does not affect a later deal.
    finishedRedeal_ = finished;
    startDeal(false);
    finishedRedeal_ = false;
    dealStarted();
    if (auto label = gameMovie.mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
        label->setText("");
    // Takes down the mask that setUpHand put up for the own seat.
    gameMovie.hideMaskOnArrange();
}

void GUIProcess::processDataEndMatchReconnect(const nlohmann::json& result) {
    if (!services_.session.hasSession() || services_.screen.isLobby() || !result.is_object())
        return;
    using H = games::HostJSONKeys;
    // On success the result data and the extra text go to the end-of-match display. Otherwise the
    // match is closed as not playing, the dealer is updated and the host's error message is shown.
    const bool success = runtime::wire::truthy(result, H::SUCCESS);
    const double dealer = runtime::wire::numberOrNaN(result, H::DEALER_USER);
    services_.match.setDealerId(dealer);
    services_.session.stopTimerToUpdateTimePlay();
    if (success) {
        updateInterfaceWhenEndMatchAndGetResultString(
            runtime::wire::member(result, H::RESULT_DATA),
            runtime::wire::textOnly(result, H::MORE_INFO));
        return;
    }
    services_.match.setIsPlaying(false);
    services_.match.updateDealerUser(dealer);
    services_.dialogs.showNotify(services_.match.endMatchErrorMessage());
}

void GUIProcess::receiveViewAllReconnect(const nlohmann::json& comparison) {
    // The comparison is applied first, then its steps are run, and the own seat is tidied when
    // they are through.
    applyViewAll(readComparison(comparison), true);
    processGuiReconnectEndGame();
    tidyOwnSeatAfterViewAll();
}

void GUIProcess::processGuiReconnectEndGame() {
    // Runs the reveal steps one after the other with no wait between them, and stops at the first
    // that is not a Chi step. The limit of 7 ends the loop even if such a step never comes.
    for (int i = 0; i < 7; ++i)
        if (runStep() != Step::Chi) break;
}

}  // namespace binh
