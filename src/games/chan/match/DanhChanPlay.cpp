/*
 * Ties a match to its table: it hooks the widgets to requests, keeps the deal button, seats,
 * clocks and own hand in step, and rebuilds the table for a viewer. Seats are reached by player
 * number, which the board turns into a position and the table into a panel. startUp hooks the
 * widgets, and the destructor unhooks them. A match begins with clearForStartMatch; clearTable
 * goes further and also drops the dealer, the hand and the panels. Timers and pending table steps
 * call back into this object, so clearing cancels them.
 */
#include "games/chan/match/DanhChanPlay.h"

#include <cmath>
#include <random>

#include "games/chan/match/ProtocolFactory.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/protocol/MessageParser.h"
#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/UserSeat_mc.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/IBoard.h"
#include "host/api/RuleTexts.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/Room.h"

namespace danhchan {

DanhChanPlay::DanhChanPlay(const host::GameServices& services, DisplayController& table)
    : MatchSkeleton(ProtocolFactory::table(*this)),
      services_(services),
      table_(table),
      requests_(services.outbox) {
    // The generator lives inside the mutable lambda, so its state carries on from call to call. It
    // yields values from 0 up to but not including 1, and being a member it can be replaced.
    dealRandom = [engine = std::mt19937(std::random_device{}())]() mutable {
        return std::uniform_real_distribution<double>(0, 1)(engine);
    };
    // The handle is kept because the listener captures this; the destructor has to remove it.
    matchStarts_ = services.events.listen(host::IMatchState::MATCH_STARTS, [this](runtime::Event&) {
        if (auto* popup = table_.compoMatchResultIfAny()) popup->setVisible(false);
    });
}

DanhChanPlay::~DanhChanPlay() {
    matchStarts_.remove();
    // Nothing the table still holds calls into a match that is gone.
    table_.pending().cancelAll();
    // The widgets exist only once the table is built. Their callbacks capture this, so they must
    // not outlive the match.
    if (table_.built()) {
        table_.actionButtonsBaiXoe()->onClick = nullptr;
        table_.BocNoc_mc()->onDraw = nullptr;
        table_.BocNoc_mc()->onView = nullptr;
    }
}

void DanhChanPlay::startUp() {
    // The style field only: the widgets the setter reaches do not exist yet.
    boBaiID_ = DanhChanConstants::XEP_BAI_XOE;
    table_.actionButtonsBaiXoe()->onClick = [this](const std::string& name) {
        onActionButton(name);
    };
    // MPlayerNo is read at the moment of the draw and not when the callback is set, so a later
    // change of seat is respected.
    table_.BocNoc_mc()->onDraw = [this] { sent(requests_.sendBocNoc(MPlayerNo)); };
    table_.BocNoc_mc()->onView = [this] { table_.boxNocCard().Box->setVisible(true); };
    // A new code lays the buttons out, those needing a selection off.
    mainBoard.onCurrentAction = [this](int code) {
        // The local player counts as on turn only with a player number above 0. Without that test
        // a viewer (0) would match currentPlayer 0, which means nobody's turn.
        table_.actionButtonsBaiXoe()->processButtonByAction(
            code, MPlayerNo > 0 && mainBoard.currentPlayer == MPlayerNo, false);
    };
}

// Without a session the answer is NaN, which is not equal to any number under ==, so it cannot
// pass for the 0 that stands for no dealer.
double DanhChanPlay::myUserId() const {
    auto& s = services_.session;
    if (!s.hasSession()) return runtime::wire::NaN;
    const auto me = s.Me();
    return me ? me->getId() : s.myUserId();
}

bool DanhChanPlay::localIsPlaying() const {
    return services_.match.isPlaying();
}

// Falls back to 20 when there is no session to read settings from.
int DanhChanPlay::betTime() const {
    return services_.session.hasSession() ? services_.settings.betTime() : 20;
}

int DanhChanPlay::roomType() const {
    return services_.board.joinedRoom() ? services_.board.roomType() : 0;
}

bool DanhChanPlay::hasRuleBoU() const {
    return RuleCodes::hasRuleBoU(services_.settings.getRoomRules());
}

bool DanhChanPlay::hasRuleNuoiGa() const {
    return RuleCodes::hasRuleNuoiGa(services_.settings.getRoomRules());
}

// An empty key, a missing entry and an entry that is not a string all give the empty text. That is
// why ShowPlayingNotice("") serves to clear the notice.
std::string DanhChanPlay::configText(const std::string& key) const {
    if (key.empty()) return "";
    if (auto it = gameConfig.find(key); it != gameConfig.end() && it->is_string())
        return it->get<std::string>();
    return "";
}

void DanhChanPlay::showLog(const std::string& text) {
    services_.outbox.trace("DC >>: " + text);
}

std::string DanhChanPlay::checkNickName(double userId, const std::string& nickName,
                                        int playerNo) const {
    // Hidden players stay apart by their player number.
    return services_.board.shownNick(nickName, runtime::wire::sameId(userId, myUserId()),
                                     "_" + std::to_string(playerNo));
}

// --- the card style ---

void DanhChanPlay::setBoBaiID(int style) {
    // The field and the own hand take the style first, because the relay at the end lays the cards
    // out again.
    boBaiID_ = style;
    if (CardOwner) CardOwner->boBaiID = style;
    auto store = runtime::SharedObject::getLocal(DanhChanConstants::SHAREOBJECT_INTERFACE_CARD);
    const bool stored = store.get("BoBaiId").has_value();
    if (store.set("BoBaiId", stored ? style : DanhChanConstants::XEP_BAI_XOE)) store.flush();
    if (table_.built()) {
        auto& bar = *table_.actionButtonsBaiXoe();
        bar.enableButtonU(false, roomType());
        bar.setVisible(true);
        // The bar stays only for a local player in a running match whose hand exists and is not
        // being sorted by hand; in the other cases it is hidden again. The chíu button then
        // returns to what isCanChiu says.
        const bool keep = services_.match.isPlaying() && MPlayerNo > 0 && CardOwner &&
                          !CardOwner->startSortManually;
        if (keep)
            enableButtonChiu(isCanChiu);
        else
            bar.setVisible(false);
    }
    // The seats again from the local position, the hand after each.
    table_.relayForStyle(services_.session.MyInfo().position(), CardOwner.get());
}

// --- the deal button ---

void DanhChanPlay::onTimerToShowDealerButton() {
    // Called both by the timer and directly, so the stored step number is dropped first. All
    // conditions are checked again here, since a match may have started or the dealer changed
    // during the wait.
    dealerButtonStep_ = 0;
    if (!services_.session.hasSession() || services_.match.isPlaying()) return;
    // With no dealer known the room's owner deals. Without a room the id stays 0.
    if (dealerId == 0) {
        auto room = services_.board.joinedRoom();
        dealerId = room ? room->getOwnerId() : 0;
    }
    if (!runtime::wire::sameId(myUserId(), dealerId)) return;
    // onClickDealCards does nothing until this is set, so a click counts only after the button has
    // been offered.
    dealClickAttached_ = true;
    table_.showDealButton();
}

// Offers the deal to the given user, or withdraws the button when that is someone else. After a
// result the local dealer waits three seconds; with no earlier dealer, alone in the room, or with
// lastResultType 0 the button comes at once. Example: dealerId 7, two players and a result type of
// 1 give the wait.
void DanhChanPlay::setDisplayDealerButtonFor(double userId) {
    if (!services_.session.hasSession()) return;
    auto& button = table_.dealCards_btn();
    if (!services_.match.isPlaying()) {
        if (runtime::wire::sameId(userId, myUserId())) {
            auto room = services_.board.joinedRoom();
            const bool alone = room && room->getPlayerList().size() == 1;
            // Worked out before dealerId is overwritten, because it asks whether there was a
            // dealer until now.
            const bool atOnce = dealerId == 0 || alone || lastResultType == 0;
            // The new dealer is known before the button is shown for it.
            dealerId = userId;
            if (atOnce) {
                onTimerToShowDealerButton();
            } else {
                // An earlier step is cancelled first, so that two calls in a row do not leave two
                // timers running.
                timers.cancel(dealerButtonStep_);
                dealerButtonStep_ = timers.after(3000, [this] { onTimerToShowDealerButton(); });
            }
        } else {
            // A step may still be waiting from an earlier call. It reads dealerId when it fires,
            // finds another user there and stops at the id check.
            dealClickAttached_ = false;
            button->setVisible(false);
        }
        services_.dialogs.enableCompoSettings(true);
    } else {
        button->setVisible(false);
    }
    dealerId = userId;
}

void DanhChanPlay::onClickDealCards() {
    if (!dealClickAttached_) return;
    table_.dealCards_btn()->setVisible(false);
    const auto& tool = table_.chiaBaiTest();
    // The server is not called here: the request goes out as an event. "lc" carries the test
    // tool's cards, or an empty list when there is no tool.
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START,
                             nlohmann::json{{"lc", tool ? tool->getText() : std::vector<int>{}}});
    services_.events.dispatchEvent(event);
}

// --- the seats ---

int DanhChanPlay::playerNoOf(double userId) const {
    // 0 means the user has no record, the same value MPlayerNo has for a viewer.
    const auto user = mainBoard.getUserById(userId);
    return user ? user->playerNo : 0;
}

void DanhChanPlay::localIsViewer() {
    MPlayerNo = 0;
}

// Called back by the board while it reads a player list. A position that is empty or held by
// another user answers nothing and is left unchanged, so a list that does not agree with the seats
// cannot number the wrong panel.
std::optional<std::string> DanhChanPlay::seatPlayer(int position, double userId, int playerNo) {
    auto panel = table_.panelAt(position);
    if (!panel || !runtime::wire::sameId(panel->UserId, userId)) return std::nullopt;
    panel->setNoPlayer(playerNo);
    panel->PositionSeat = position;
    return panel->NickName();
}

void DanhChanPlay::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    getRuleString();
    listDisplayObjects.clear();
    table_.showGameBackgroud();
    // Every seat at once: the effect flag plays no part here.
    (void)hasEffect;
    table_.relaySeats(players, false);
}

// Runs once the seats stand in their new places and rebuilds what depends on them: the display
// list by slot, the settings button, the viewer's hidden buttons and the order of the layers.
void DanhChanPlay::seatsRelaid() {
    table_.moveRowsLeftBehind();
    const int start = table_.startPosition();
    listDisplayObjects.assign(DisplayController::SEATS, nullptr);
    for (int p = 1; p <= DisplayController::SEATS; ++p) {
        const int slot = TableGeometry::slotOf(p, start);
        auto panel = table_.panelAt(p);
        // Positions are fixed while slots are counted from the start position, so the list is
        // filled by slot. A position without a panel puts its seat button there.
        listDisplayObjects[static_cast<size_t>(slot - 1)] =
            panel ? std::static_pointer_cast<runtime::DisplayObject>(panel)
                  : table_.positionButton(p);
    }
    if (services_.session.hasSession())
        services_.dialogs.enableCompoSettings(services_.session.MyInfo().isPlaying());
    if (MPlayerNo == 0) {
        HideAllButton();
        table_.actionButtonsBaiXoe()->setVisible(false);
    }
    // The own hand lies over the others' rows, so that every card of it can be pressed.
    if (auto own = table_.getCompoUserInfoPlayByUserId(myUserId())) table_.addChild(own);
}

void DanhChanPlay::ArrangePositionElements(host::SeatPanel& panel, int slot) {
    table_.ArrangePositionElements(panel, slot);
}

void DanhChanPlay::addUserSit(double userId) {
    table_.seatUser(userId);
    if (auto first = table_.panelAt(1)) table_.addChild(first);
    auto room = services_.board.joinedRoom();
    // The deal button is tried again when no dealer is known or the room now holds two players.
    // onTimerToShowDealerButton itself decides whether the local user may see it.
    if (dealerId == 0 || (room && room->getPlayerList().size() == 2)) onTimerToShowDealerButton();
}

void DanhChanPlay::userLeaveGame(double userId, int32_t position) {
    if (runtime::wire::sameId(userId, myUserId())) HideAllButton();
    table_.unseatUser(userId, position);
}

// Saves a player's rows when the panel goes in the middle of a match. A panel without a player
// number or without rows has nothing to save.
void DanhChanPlay::panelLeaving(host::SeatPanel& panel) {
    if (panel.NoPlayer() <= 0 || !DisplayController::getUserSeatFromCompoUserInfoPlay(panel))
        return;
    // The own hand is emptied and released before the rows are kept, so the local player's cards
    // do not stay on the table with them.
    if (panel.IsMe() && CardOwner) {
        CardOwner->RemoveAll();
        CardOwner.reset();
    }
    table_.keepRowsOnTable(panel);
}

void DanhChanPlay::userLeft(double userId) {
    mainBoard.userExit(userId);
    auto room = services_.board.joinedRoom();
    if (dealerId == 0 || (room && room->getPlayerList().size() == 2)) onTimerToShowDealerButton();
}

void DanhChanPlay::lockBoard(bool isLocked) {
    if (!table_.built()) return;
    table_.refreshSeatButtons(isLocked);
}

// Two steps: the board gives the player's position, the table the panel there. Null when the
// player has no position or nobody sits at it.
std::shared_ptr<host::SeatPanel> DanhChanPlay::getCompoUserInfoPlayByPlayerNo(int n) {
    const int position = mainBoard.getPositionByPlayerNo(n);
    return position > 0 ? table_.panelAt(position) : nullptr;
}

// The rows the table knows by position come first, matched by their own player number, so the
// cards of someone who left can still be found. Only then is the player's current panel asked.
// Null when neither has them.
std::shared_ptr<UserSeat_mc> DanhChanPlay::getUserSeatByNoPlayer(int n) {
    for (int p = 1; p <= DisplayController::SEATS; ++p)
        if (auto rows = table_.getUserseatByPosition(p); rows && rows->playerNo == n) return rows;
    if (auto panel = getCompoUserInfoPlayByPlayerNo(n))
        return DisplayController::getUserSeatFromCompoUserInfoPlay(*panel);
    return nullptr;
}

void DanhChanPlay::getRuleString() {
    const std::string rules = services_.settings.getRoomRules();
    // A board without rules says so: the strip of "Luật" is never empty.
    thongtinvandau = host::RuleTexts::ruleForNewUser(rules, DanhChanGameResource::GAME_ID);
    // Set on each call, so a change of rules in the room also hides the chicken again.
    table_.getGaNuoi()->setVisible(RuleCodes::hasRuleNuoiGa(rules));
    table_.showThongTinVanDau(thongtinvandau);
}

void DanhChanPlay::enableTimer(int playerNo, int seconds) {
    // All clocks stop first, so at most one runs. This holds even when the player has no panel and
    // no new clock starts.
    hideAllClock();
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(seconds == -1 ? betTime() : seconds);
}

void DanhChanPlay::hideAllClock() {
    for (int n = 1; n <= DisplayController::SEATS; ++n)
        hideClock(n);
}

void DanhChanPlay::hideClock(int playerNo) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->StopClock();
}

void DanhChanPlay::initBoxCards() {
    for (int p = 1; p <= DisplayController::SEATS; ++p)
        if (auto panel = table_.panelAt(p))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel))
                seat->initBoxCards(panel->IndexStartFromMe);
}

void DanhChanPlay::initBoxCardOwner() {
    // A hand that exists is emptied and given the current player number, not built anew, so the
    // hooks set when it was made stay in place.
    if (CardOwner) {
        CardOwner->RemoveAll();
        CardOwner->MPlayerNo = MPlayerNo;
        return;
    }
    auto panel = getCompoUserInfoPlayByPlayerNo(MPlayerNo);
    auto seat = panel ? DisplayController::getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
    // Without a seat, as for a viewer, there is no hand. Callers must therefore check CardOwner
    // before using it.
    if (!seat) return;
    CardOwner = table_.makeOwnHand(MPlayerNo, handHooks(), boBaiID_, *seat);
}

// --- the own hand ---

HandHooks DanhChanPlay::handHooks() {
    // The hooks capture this and read the board when they are called, so the hand follows later
    // turns without being told.
    HandHooks hooks;
    hooks.pressActsOnCard = [this] {
        // The next actions on which a press acts on a card instead of dragging it.
        const int action = mainBoard.currentAction();
        const bool onCard = action == 90 || action == 92 || action == 2 || action == 94 ||
                            action == 6 || action == 89 || action == 88;
        // The action code alone is not enough: the hand's player must also be the one on turn, or
        // a press would act on a card during another's move.
        return CardOwner && CardOwner->MPlayerNo == mainBoard.currentPlayer && onCard;
    };
    hooks.selected = [this](CardHaveTimer& card) { processSelectedCard(card); };
    hooks.unselected = [this] { processUnSelectedCard(); };
    hooks.clearNotice = [this] { ShowPlayingNotice(""); };
    hooks.sortedForPlay = [this](bool showText) { showHetLuotXepBai(showText); };
    hooks.revealed = [this] { onHandRevealed(); };
    return hooks;
}

void DanhChanPlay::onHandRevealed() {
    // Two seconds less than the full time: a betTime() of 20 gives 18.
    enableTimer(mainBoard.currentPlayer, betTime() - 2);
    if (MPlayerNo > 0 && CardOwner) CardOwner->SortManually();
    // The match may have ended while the hand was still being revealed. Then the clock just
    // started is stopped again and nobody is on turn.
    if (isEndMatch_) {
        hideAllClock();
        HideAllButton();
        mainBoard.currentPlayer = 0;
    }
}

// Takes a key of the game's configuration and not the text itself; showNoticeText is the one that
// takes text.
void DanhChanPlay::ShowPlayingNotice(const std::string& key) {
    table_.showNoticeText(configText(key));
}

// --- the viewer's snapshot ---

void DanhChanPlay::processGameDataForViewer(const nlohmann::json& content) {
    fillFromSnapshot(MessageParser::gameData(content));
}

void DanhChanPlay::fillFromSnapshot(const GameDataMessage& gd) {
    auto& pile = table_.BocNoc_mc();
    // Reset comes first, so that the count and visibility set below are those of the snapshot. The
    // pile can be neither drawn from nor looked into.
    pile->Reset();
    pile->setEnableBocnoc(false);
    pile->setVisible(true);
    pile->setEnableXemnoc(false);
    pile->setNumRemainCard(gd.rct);
    table_.placePile(true);
    // The chicken is shown and its coins stored only when there are some. With 0 totalCoinGa keeps
    // its value.
    if (gd.gc > 0) {
        table_.showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(gd.gc)),
                                     chickenGrownFrom());
        totalCoinGa = gd.gc;
    }
    // Kept apart from an empty list on purpose: without a value updatePlayerInfo leaves the board
    // as it is, whereas an empty list would reset it.
    std::optional<std::vector<PlayerInfo>> players;
    if (gd.mt) {
        players.emplace();
        for (const auto& r : *gd.mt)
            players->push_back({r.uid, r.pn, r.pos});
    }
    const JoinedRoom room(services_.board.joinedRoom());
    // MPlayerNo changes only when the list holds the local user; otherwise the number set before
    // stays.
    if (auto mine = mainBoard.updatePlayerInfo(players, room, this, myUserId())) MPlayerNo = *mine;
    if (gd.mt)
        for (const auto& r : *gd.mt) {
            // Players with another state still got their record above, but no rows are filled for
            // them.
            if (r.pst != 0) continue;
            auto panel = table_.panelAt(r.pos);
            auto seat = panel ? DisplayController::getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
            if (!seat) continue;
            const int index = panel->IndexStartFromMe;
            seat->initBoxCards(index);
            // For the others only the number of cards is known, and it must be set before
            // startCard() is called. The local user's cards are not filled from the snapshot.
            if (!panel->IsMe()) {
                seat->boxCardXoe->nCard = r.sc;
                seat->boxCardXoe->startCard();
            }
            // The eaten groups and the lane go in with 1 and 0 in place of the 1200 and 500 of
            // live moves, and without a lane card, since nothing flies here.
            for (const auto& group : r.ccl)
                seat->boxCardWin->AddCardWin(group, 1, nullptr, index);
            for (int id : r.bct)
                seat->boxCuaChi->AddCardCuaChi(id, 0, false, index);
        }
    ResetCardHightLight();
}

// --- the clock ---

void DanhChanPlay::onTimeOver(int playerNo) {
    // Only the local player's own clock matters. The second test keeps out viewers, whose number 0
    // would otherwise match a call with 0.
    if (playerNo != MPlayerNo || MPlayerNo <= 0) return;
    // Declaring, the board's choice goes (Xuông when nothing is chosen), once.
    if (mainBoard.isDangXuongCuoc) {
        table_.compoBangXuongCuoc().AutoDispatch();
        return;
    }
    // The server moves for the player now: a card raised for a move goes down, its buttons
    // with it, a reason given for that card with them, and the player is told why.
    if (CardOwner) CardOwner->putDown();
    showNoticeText("");
    table_.turnPrompt().tell(games::TurnPrompt::TIME_RAN_OUT);
}

// --- clearing ---

void DanhChanPlay::clearForStartMatch() {
    // Brings everything that belongs to a single match back to its start. Only the match's pending
    // steps are cancelled here, whereas clearTable cancels all of them.
    table_.pending().cancelMatch();
    // What the last match still had to do (the deal button's offer does nothing once a match
    // runs).
    timers.cancelAll();
    // The numbers are dropped together with the timers, so no later cancel is made with a number
    // from the last match.
    dealerButtonStep_ = resultStep_ = 0;
    isBao = isCanDuoi = isCanChiu = isEndMatch_ = false;
    viewerTimer_ = 0;
    // Up to here only plain state is touched, which works without widgets; all that follows needs
    // the built table.
    if (!table_.built()) return;
    // Undoes the lock that a bao of 2 or more puts on the buttons.
    enableAllButton(true);
    listUserU.clear();
    ShowPlayingNotice("");
    table_.clearTurnPrompt();
    table_.clearEffectUCuocCoGa();
    HideAllButton();
    table_.clearDataXuongCuoc();
    table_.boxCardU().RemoveAll();
    mainBoard.resetBoard();
    // Two kinds of rows are cleared: those inside a panel are reset and stay with it, and those
    // the table holds by position are reset and also taken off.
    for (int p = 1; p <= DisplayController::SEATS; ++p) {
        if (auto panel = table_.panelAt(p))
            if (auto seat = DisplayController::getUserSeatFromCompoUserInfoPlay(*panel))
                seat->resetAll();
        if (auto rows = table_.getUserseatByPosition(p)) {
            rows->resetAll();
            table_.removeChild(rows);
        }
    }
    table_.clearEffectLayer();
}

// Used for leaving the table as a whole. What is not tied to widgets goes first, so it is also
// cleared when the table was never built.
void DanhChanPlay::clearTable() {
    dealerId = 0;
    listUserU.clear();
    timers.cancel(dealerButtonStep_);
    dealerButtonStep_ = 0;
    if (services_.session.hasSession() && services_.session.Me())
        lockBoard(services_.board.isLocked());
    table_.soundController().ResetAll();
    table_.pending().cancelAll();
    if (!table_.built()) return;
    HideAllButton();
    table_.actionButtonsBaiXoe()->setVisible(false);
    table_.removeChildHUChiaBai();
    table_.removeChickenIcon();
    for (int p = 1; p <= DisplayController::SEATS; ++p)
        if (auto panel = table_.panelAt(p)) table_.removeChild(panel);
    clearForStartMatch();
    // Dropped after clearForStartMatch, which leaves the hand alone because a new match can reuse
    // it through initBoxCardOwner.
    CardOwner.reset();
    // Asks only for a popup that already exists, so clearing does not create one just to hide it.
    if (auto* popup = table_.compoMatchResultIfAny()) {
        popup->showagaint = true;
        popup->showResultAgaint->setSelected(false);
        popup->setVisible(false);
    }
    table_.hideKetQuaVanTruoc();
    // Cleared together with hiding the button, so that a click still arriving requests no deal.
    dealClickAttached_ = false;
    table_.dealCards_btn()->setVisible(false);
    table_.BocNoc_mc()->setEnableXemnoc(false);
    table_.BocNoc_mc()->setVisible(false);
    table_.showThongBaoKhiVaoGa().clear();
    totalCoinGa = 0;
    if (auto* st = table_.stage()) st->setFocus(nullptr);
}

}  // namespace danhchan
