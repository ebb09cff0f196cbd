/*
 * Turns the server's match messages and snapshots into board state and into what the table shows.
 * The deal runs in steps: ReceiveDeal fills the hands and starts the animation, the finish events
 * show the cards one by one, and the end of the deal leads to processAfterDealCard and later to
 * onDealStep. During play, the handlers update mainBoard before the buttons are chosen from it.
 * The end of a match stores the records and the outcome first, because opening the cards reads
 * them. A table MPlayerNo of 0 means there is no local player, so comparisons with it are paired
 * with a test for a positive number.
 */
#include "games/samloc/match/SamLocController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "games/samloc/match/ButtonActionHandler.h"
#include "games/samloc/match/SamLocHandlers.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/rules/SamLocRule.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/SamLocBoard.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/samloc/view/UserSeat_mc.h"
#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"

namespace samloc {

namespace {

namespace wire = runtime::wire;
using Json = nlohmann::json;
using C = SamLocConstants;
using R = SamLocRule;
using Point = runtime::Point;

// Takes the cards by value, so the caller's list keeps the order in which the server sent it.
CardList ascending(CardList cards) {
    R::sortAscending(cards);
    return cards;
}

// A field of the result text: a nick cannot break its delimiters.
std::string field(std::string text) {
    // Each delimiter becomes one space: "a,b;c" turns into "a b c".
    for (char& c : text)
        if (c == ',' || c == ';') c = ' ';
    return text;
}

// Also gives the key under which a player's record is looked up, so ids read as numbers from the
// result rows match the records' text.
std::string idText(double id) {
    return wire::numberText(id);
}

// Invalid UTF-8 is replaced instead of raising an exception, so tracing a damaged nick cannot stop
// the handling of a message.
std::string text(const Json& content) {
    return content.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// The table is lent a pointer to mainBoard for the controller's lifetime; the destructor takes it
// back. The handler factory holds this, so the controller must stay at its address.
SamLocController::SamLocController(SamLocTable& table, const host::GameServices& services)
    : games::MatchSkeleton<SamLocBoardState>(
          [this](int32_t command) { return makeHandler(command, *this); }),
      table_(table),
      services_(services),
      requests(services.outbox),
      buttonActionHandler(*this) {
    table_.showBoard(&mainBoard);
}

SamLocController::~SamLocController() {
    *alive_ = false;
    // The listeners and the deal timer hold this, so both go before the members they use. The
    // table then loses its pointer to the board that is about to disappear.
    listeners_.removeAll();
    cancelDealStep();
    table_.showBoard(nullptr);
}

void SamLocController::trace(const std::string& line) const {
    services_.outbox.trace(line);
}

void SamLocController::unhandled(std::optional<int32_t> cmd, const Json& content) {
    trace("Error---" + (cmd ? std::to_string(*cmd) : std::string("none")) +
          " content:" + text(content));
}

void SamLocController::setTexts(const Json& config) {
    // Anything but a JSON object counts as an empty configuration.
    gameConfig_ = GameConfigCollection(config.is_object() ? config : Json::object());
}

void SamLocController::updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list) {
    // No list means that the message said nothing about players, and everything stays. An empty
    // list is different: it is applied like any other.
    if (!list) return;
    table_.tableCards().reset();
    mainBoard.takePlayers(*list, table_.seatCount());
    table_.tableCards().updatePlayerInfo(*list);
}

void SamLocController::clearUIForNewMatch() {
    table_.clearUIForNewMatch();
    mainBoard.resetState();
}

// Finds the local player by the session's user id among the board's players, so updatePlayerInfo
// must run first. A viewer, a missing session or a user who is not on the board gives player
// number 0, and the rows are then built without a local player.
void SamLocController::initBoxCards(bool viewer) {
    const auto me = services_.session.hasSession() ? services_.session.Me() : nullptr;
    const auto user = me ? mainBoard.getUserById(me->getId()) : nullptr;
    table_.MPlayerNo = user && !viewer ? user->playerNo : 0;
    table_.initBoxCards();
}

void SamLocController::sendBaoSam(bool isSam) {
    if (requests.sendSamRequest(isSam, table_.MPlayerNo) == RequestResult::NOT_CONNECTED)
        services_.dialogs.setNotice("Mất kết nối, lời báo Sâm chưa được gửi.");
}

std::shared_ptr<host::SeatPanel> SamLocController::panelOf(int playerNo) const {
    return table_.getCompoUserInfoPlayByPlayerNo(playerNo);
}

std::shared_ptr<UserSeat_mc> SamLocController::seatOf(int playerNo) const {
    return table_.getUserSeatByPlayerNo(playerNo);
}

// The point where a player's cards land, taken from the seat's own coordinates through the global
// ones into the table's. A panel without a seat view gives its own position instead.
Point SamLocController::landingPoint(const host::SeatPanel& panel) const {
    auto seat = SamLocTable::seatOf(panel);
    if (!seat) return {panel.x(), panel.y()};
    return table_.globalToLocal(seat->localToGlobal(seat->cardDownPoint));
}

// Converts the origin of the card row in the same way; the own hand and the row of the other
// players are separate containers.
Point SamLocController::boxPoint(const host::SeatPanel& panel, bool ownHand) const {
    auto seat = SamLocTable::seatOf(panel);
    if (!seat) return {panel.x(), panel.y()};
    const auto& box = ownHand ? seat->ownerCards_mc : seat->boxCards_mc;
    return table_.globalToLocal(box->localToGlobal({0, 0}));
}

// --- the deal ---

void SamLocController::listenToTheDeal() {
    // Registers once, since a second pair of listeners would handle each dealt card twice. Until
    // this has run, the deal's events change nothing here.
    if (listening_) return;
    listening_ = true;
    std::weak_ptr<bool> alive = alive_;
    listeners_ += table_.addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH,
                                                              [this, alive](kit::DealCardEvent& e) {
                                                                  if (!alive.expired())
                                                                      onFinishDealCards(e);
                                                              });
    listeners_ +=
        table_.addEventListener(kit::DealCardEvent::FINISH_ALL, [this, alive](runtime::Event&) {
            if (!alive.expired()) processAfterDealCard();
        });
}

// Builds one target for each seat that can be dealt to, starting at the player who goes first and
// following getNextUser for totalPlayer steps. The targets are keyed by seat index, so the map
// holds them in index order whatever the playing order. Players without a panel or a seat view are
// skipped, but the walk still moves past them.
std::string SamLocController::dealPath(int playerGoFirst) const {
    auto& board = mainBoard;
    const double s = table_.appScale;
    std::map<int, games::DealSeat> byIndex;
    int pn = playerGoFirst;
    for (int i = 0; i < board.totalPlayer; ++i, pn = board.getNextUser(pn)) {
        auto panel = panelOf(pn);
        if (!panel || !SamLocTable::seatOf(*panel)) continue;
        const int index = panel->IndexStartFromMe;
        // Index 1 alone is not enough: when a viewer watches, the bottom seat belongs to another
        // player and gets the small face-down look.
        const bool plays = index == 1 && table_.MPlayerNo > 0 && pn == table_.MPlayerNo;
        struct Look {
            double rotation, scaleX, scaleY, stepX, stepY;
        } look = plays        ? Look{0, 2, 2.1, 30, 0}
                 : index == 2 ? Look{-90, 1.05, 1.05, 0, 15}
                 : index == 4 ? Look{-90, 1.05, 1.05, 0, -15}
                              : Look{-180, 1.05, 1.05, 15, 0};
        const Point at = boxPoint(*panel, plays);
        // Scales and steps follow the table's scale. With appScale 0.5, seat index 2 gets scales
        // of 0.525 and a vertical step of 7.5; the rotation is not scaled.
        byIndex[index] = {at.x,
                          at.y,
                          look.rotation,
                          double(pn),
                          look.scaleX * s,
                          look.scaleY * s,
                          look.stepX * s,
                          look.stepY * s};
    }
    return games::dealPath(byIndex);
}

// Starts a new match. The order matters: the old state is cleared, the players are put on the
// board, initBoxCards finds the local player among them, and only then can the hands be filled.
// The animation comes last, because its finish events reveal cards that must already be in the own
// hand.
void SamLocController::ReceiveDeal(const DealMessage& m) {
    lastDeal_ = m;
    // A step still waiting from the deal before would otherwise run on the new match's hands.
    cancelDealStep();
    // A match without its remaining hands opens no earlier match's.
    remain_ = {};
    remainThisMatch_ = false;
    auto& controls = table_.displayController;
    if (services_.session.hasSession()) {
        services_.match.setIsPlaying(true);
        services_.match.setStandUpAfterPlaying(false);
        services_.match.clearUsersWillBeStandUp();
        services_.dialogs.enableCompoSettings(true);
    }
    controls.dealCards_btn()->setVisible(false);
    clearUIForNewMatch();
    kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nullptr);
    services_.events.dispatchEvent(started);
    auto& board = mainBoard;
    updatePlayerInfo(m.players);
    board.isAutoWin = m.autoWin;
    board.sttMatch = m.sttMatch;
    initBoxCards(false);
    // A viewer's table keeps its earlier start time; the player's value goes out with each play
    // and pass.
    if (table_.MPlayerNo > 0) startMatchTime = m.startTime;
    if (auto leader = board.getUserByPlayerNo(m.playerGoFirst))
        leader->isFirstPlay = m.sttMatch == 0;
    // Seats are placed before dealPath reads their positions below.
    table_.ArrangePositionFollowClassic();
    for (int pn = 1; pn <= board.totalPlayer; ++pn) {
        auto user = board.getUserByPlayerNo(pn);
        auto seat = seatOf(pn);
        if (!user || !seat) continue;
        if (pn == table_.MPlayerNo) {
            if (auto* hand = seat->getBoxCardsOwner()) hand->AddCards(m.cards);
            user->cardList = m.cards;
        } else {
            user->cardList = table_.listCardUp;
        }
    }
    auto& deal = *controls.compoChiaBai();
    deal.setVisible(true);
    table_.addChild(controls.compoChiaBai());
    deal.CardType = 1;
    deal.NumCards(SamLocTable::HAND_CARDS);
    deal.LoadData(dealPath(m.playerGoFirst));
    deal.DealCards();
}

void SamLocController::onFinishDealCards(kit::DealCardEvent& event) {
    auto& deal = *table_.displayController.compoChiaBai();
    // The parent is checked first, since the card that finished its flight may already have left
    // the movie.
    if (const auto& card = event.Card_mc(); card && card->parent() == deal.mainMovie.get())
        deal.mainMovie->removeChild(card);
    auto& board = mainBoard;
    // With no players on the board and no local player there is no match to deal for.
    if (board.totalPlayer == 0 && table_.MPlayerNo == 0) return;
    const int pn = wire::int32Wrapped(event.data(), "UserIndex");
    const int n = wire::int32Wrapped(event.data(), "CurrentNumCard");
    auto seat = seatOf(pn);
    auto* row = seat ? seat->getBoxCards() : nullptr;
    // Tests the ordinary row even for the local player, so a seat whose rows were not made is left
    // alone.
    if (!row) return;
    if (pn == table_.MPlayerNo && table_.MPlayerNo > 0) {
        // The own cards were added by ReceiveDeal and are revealed here by their index, while the
        // other rows grow by one face-down card for each event.
        if (auto* hand = seat->getBoxCardsOwner()) hand->showCardByIndex(n);
    } else {
        row->addCard(SamLocCards::FACE_DOWN);
    }
    table_.addChild(table_.displayController.compoChiaBai());
}

void SamLocController::processAfterDealCard() {
    table_.checkAndShowEffectJackpot();
    // A later end of the deal starts the step again.
    cancelDealStep();
    // Armed before the early returns below, so the delayed step runs even when the rest of this
    // method is skipped. The id is set to 0 first, so that a timer that has fired is not cancelled
    // later.
    dealStep_ = timers.after(DEAL_STEP_MS, [this] {
        dealStep_ = 0;
        onDealStep();
    });
    table_.ArrangePositionFollowClassic();
    auto& board = mainBoard;
    if (board.totalPlayer == 0 && table_.MPlayerNo == 0) return;
    table_.displayController.compoChiaBai()->setVisible(false);
    int available = 0;
    for (int pn = 1; pn <= board.totalPlayer; ++pn)
        if (auto u = board.getUserByPlayerNo(pn); u && u->isAvailable) ++available;
    // The sorting, the Sâm countdown and the card counts need a local player and at least two
    // available players. With one player available, the method ends here.
    if (available <= 1 || table_.MPlayerNo == 0) return;
    auto* hand = table_.getBoxCardOwner();
    if (services_.session.hasSession() && services_.session.MyInfo().isPlayer() && hand) {
        // Does the same as the button: sorts the hand and hides the play button.
        buttonActionHandler.Sort_btn_Click();
        hand->showAll();
    }
    if (!board.isAutoWin) table_.displayController.compoBaoSam()->startCountDown();
    table_.tableCards().showNumCardOnBoxOfAllUser();
}

// Makes sure, some time after the deal, that an available local player sees the whole hand, even
// if some card events never came.
void SamLocController::onDealStep() {
    table_.checkAndShowEffectJackpot();
    auto& board = mainBoard;
    const int me = table_.MPlayerNo;
    auto user = board.getUserByPlayerNo(me);
    if (me <= 0 || !user || !user->isAvailable) return;
    auto panel = panelOf(me);
    auto seat = seatOf(me);
    if (!panel || !seat) return;
    // The own hand may be gone by now. It is then rebuilt from user->cardList, which ReceiveDeal
    // filled with the dealt cards.
    if (!seat->getBoxCardsOwner()) {
        seat->initBoxCards(C::OSpace + 5, table_.BoBaiID, me, true, table_);
        seat->alignUI(panel->IndexStartFromMe);
        seat->getBoxCardsOwner()->AddCards(user->cardList);
    }
    seat->getBoxCardsOwner()->showAll();
    table_.ArrangePositionFollowClassic();
    auto& deal = *table_.displayController.compoChiaBai();
    deal.setVisible(false);
    // The deck stays in the middle of a match decided at the deal.
    if (board.isAutoWin) deal.setVisible(true);
}

void SamLocController::cancelDealStep() {
    // Also called when no step is waiting, with an id of 0.
    timers.cancel(dealStep_);
    dealStep_ = 0;
}

// --- turns ---

void SamLocController::playSoundOfPlay(size_t cards) {
    // Several cards share one sound; a single card, or none, gets one of two others at equal
    // chance.
    if (cards > 1)
        table_.playSound(C::SOUND_DOWN_CARD1);
    else
        table_.playSound(table_.randomUnit() < 0.5 ? C::SOUND_DOWN_CARD2 : C::SOUND_DOWN_CARD3);
}

// Makes a play the one to beat. The cards before it move to the thrown ones, and for that the
// former player must be read before the board is overwritten. Example: player 2's cards lie on the
// table and player 3 plays, so p is 2, the old cards are thrown as 2's with 3 as the newer player,
// and prePlayerNoDownCard then becomes 3.
void SamLocController::takePlay(int playerNo, const CardList& cards) {
    auto& board = mainBoard;
    auto& onTable = table_.tableCards();
    const int p = board.prePlayerNoDownCard;
    board.currentCards = cards;
    board.previousPlayer = playerNo;
    if (!board.currentCards.empty() && !board.previousCardsDown.empty())
        onTable.addThrowCards(board.previousCardsDown, p, playerNo);
    // The same player has played twice in a row, so the thrown cards are cleared away, including
    // those added just above.
    if (p == playerNo) onTable.removeCardsThrew();
    board.previousCardsDown = board.currentCards;
    board.prePlayerNoDownCard = playerNo;
    onTable.showNumCardOnBoxOfAllUser();
}

void SamLocController::tellIfTimeRanOut(int playerNo) {
    // The test for a positive number keeps a viewer, whose number is 0, from matching a message
    // that carries 0.
    if (playerNo != table_.MPlayerNo || playerNo <= 0 || !table_.ownTimeRanOut()) return;
    // Forgotten before telling, so one expiry gives one notice.
    table_.forgetTimeRanOut();
    table_.displayController.turnPrompt()->tell(games::TurnPrompt::TIME_RAN_OUT);
}

// Applies a play the server accepted, or reports a refusal. The local player's cards leave the
// hand here and not at the button press. Both branches animate the cards from the panel to the
// landing point, and takePlay then updates the board for either.
void SamLocController::ReceiveDownCard(const DownCardMessage& m) {
    auto& board = mainBoard;
    auto& onTable = table_.tableCards();
    const int me = table_.MPlayerNo;
    auto* hand = table_.getBoxCardOwner();
    if (m.hasError()) {
        // The table stays as it is; the player refused on the own turn is told why, and may
        // play again.
        if (me > 0 && board.currentPlayer == me) {
            services_.dialogs.addSystemChat(m.errorMsg.empty()
                                                ? gameConfig_.InvalidSelected
                                                : runtime::escapeHtmlText(m.errorMsg));
            if (hand) hand->callBackSelectedCard();
        }
        return;
    }
    table_.stopCountdown();
    tellIfTimeRanOut(m.playerNo);
    const double sx = table_.appScalePositionX;
    const CardList sorted = ascending(m.cards);
    const CardList before = board.currentCards;
    if (m.playerNo == me && me > 0) {
        // The hand must hold all the played cards before they are taken out; otherwise neither the
        // hand nor the table's cards change here, though the board still takes the play.
        if (hand && hand->hasTheseCards(m.cards))
            if (auto panel = panelOf(me)) {
                onTable.addDownCards(sorted, {panel->x() + 80 * sx, panel->y()},
                                     landingPoint(*panel), panel->IndexStartFromMe);
                hand->removeCards(sorted);
            }
        playSoundOfPlay(m.cards.size());
        if (hand) {
            // The selection is emptied even when no cards were removed, so it cannot hold cards of
            // a play that is over.
            hand->isAlreadySelectedAutomatically = false;
            hand->selectedCards.clear();
        }
    } else {
        auto panel = panelOf(m.playerNo);
        auto seat = panel ? SamLocTable::seatOf(*panel) : nullptr;
        if (panel && seat) {
            playSoundOfPlay(m.cards.size());
            onTable.addDownCards(sorted, {panel->x() + 80 * sx, panel->y()}, landingPoint(*panel),
                                 panel->IndexStartFromMe);
        }
        const int type = R::getType(m.cards);
        // A seat view is not needed for the chat line, a panel is enough.
        if (panel && type == R::TUQUY) panel->AppendChat(gameConfig_.tuQuy);
        const int old = R::getType(before);
        if (((type == R::TUQUY || type == R::HAITUQUY) &&
             (old == R::COCHAI || old == R::DOIHAI || old == R::TUQUY)) ||
            (type == R::SANH && old == R::SANH && m.cards.size() >= 5))
            table_.playSound(C::SOUND_CHAT_DUNG_LAI);
        const int roomType = table_.roomType();
        // In these two room types the number shown at the seat is not lowered by a play.
        const bool countsStill = roomType == R::VIPRoomTypeID || roomType == R::ARoomTypeID;
        if (seat && seat->getBoxCards() && !countsStill)
            seat->getBoxCards()->removeNumCard(static_cast<int>(m.cards.size()));
        // The effect is left out once someone has declared Sâm. A seat that exists implies a
        // panel, because the seat was taken from it above.
        if (m.isBao && !board.haveUserSam() && seat)
            seat->playEffectSam_Bao_Cong(C::BAO, panel->IndexStartFromMe);
        if (auto user = board.getUserByPlayerNo(m.playerNo)) user->isFirstPlay = false;
    }
    takePlay(m.playerNo, m.cards);
}

// Records a pass, and clears the table when it ends the round. The turn itself does not move here;
// currentPlayer changes when the next player is announced.
void SamLocController::ReceivePassPlay(const PassPlayMessage& m) {
    auto& board = mainBoard;
    if (m.playerNo == table_.MPlayerNo && table_.MPlayerNo > 0)
        if (auto* hand = table_.getBoxCardOwner()) hand->isAlreadySelectedAutomatically = false;
    board.previousPlayer = m.playerNo;
    tellIfTimeRanOut(m.playerNo);
    table_.playSound(C::SOUND_BO_QUA);
    if (m.isEndRound) {
        table_.tableCards().removeCardsThrew();
        table_.tableCards().removeCurrentCards();
        board.currentCards.clear();
    }
    if (auto panel = panelOf(m.playerNo)) panel->AppendChat(gameConfig_.cancel);
}

void SamLocController::ReceiveNextPlayer(const NextPlayerMessage& m) {
    auto& board = mainBoard;
    if (auto user = board.getUserByPlayerNo(m.playerNo)) user->isInRound = m.isInRound;
    // Stored before the buttons are set below, since enableButtonForNextPlayer compares this field
    // with the local player.
    board.currentPlayer = m.playerNo;
    table_.enableTimer(m.playerNo);
    table_.StopTimerSamOutside();
    if (m.playerNo == table_.MPlayerNo && table_.MPlayerNo > 0)
        if (auto* hand = table_.getBoxCardOwner()) {
            // A drag begun before the turn is ended, so the hand is drawn again from settled
            // cards.
            hand->stopDrag();
            hand->showAllCardNotDefrag();
        }
    // A round that ended leaves a free table: the own selection is judged against nothing.
    if (m.isEndRound) board.currentCards.clear();
    buttonActionHandler.enableButtonForNextPlayer(m.playerNo, m.isEndRound);
}

void SamLocController::ReceiveUserLeave(const UserLeaveMessage& m) {
    auto& board = mainBoard;
    if (auto user = board.getUserByPlayerNo(m.nextPlayer)) user->isInRound = m.isInRound;
    // Compares with the turn as it was, so it must run before currentPlayer is overwritten. If
    // player 2 leaves during player 3's turn, the timer of player 3 goes on undisturbed; if player
    // 2 leaves during their own turn, the timer starts for the next player.
    if (board.currentPlayer == m.playerNo) table_.enableTimer(m.nextPlayer);
    board.previousPlayer = m.playerNo;
    board.currentPlayer = m.nextPlayer;
    if (m.isEndRound) {
        table_.tableCards().removeCardsThrew();
        table_.tableCards().removeCurrentCards();
        board.currentCards.clear();
    }
    buttonActionHandler.enableButtonForNextPlayer(m.nextPlayer, m.isEndRound);
}

bool SamLocController::checkSam(const SamMessage& m) {
    if (m.errorMsg.empty()) return true;
    // The server's text is escaped so that markup characters in it show as plain text. Returns
    // false when the message was an error.
    services_.dialogs.showNotify(runtime::escapeHtmlText(m.errorMsg));
    return false;
}

void SamLocController::ReceiveSam(const SamMessage& m) {
    table_.StopTimerSamOutside();
    table_.displayController.compoBaoSam()->hide();
    // A declarer without a panel or seat gets no effect, but the number is stored below in either
    // case, as the result depends on it.
    if (auto panel = panelOf(m.playerNo))
        if (auto seat = SamLocTable::seatOf(*panel))
            seat->playEffectSam_Bao_Cong(C::SAM, panel->IndexStartFromMe,
                                         m.playerNo == table_.MPlayerNo);
    mainBoard.samUserNo = m.playerNo;
}

void SamLocController::ReceiveEndRound(const EndRoundMessage& m) {
    if (auto panel = table_.panelAt(m.cuter)) panel->showEffectCoin(m.coinWin);
    if (auto panel = table_.panelAt(m.cutee)) panel->showEffectCoin(m.coinLose);
}

void SamLocController::ReceiveCongHeo() {
    const int me = table_.MPlayerNo;
    // Marks the local player alone; for a viewer nothing happens.
    if (auto user = me > 0 ? mainBoard.getUserByPlayerNo(me) : nullptr)
        user->isChetUng = true;
}

// --- the end of the match ---

void SamLocController::ReceiveRemainCard(const RemainCardMessage& m) {
    // Kept until the result arrives. The flag tells a message of this match from the empty value
    // left by ReceiveDeal, and without it the end of the match opens no cards.
    remain_ = m;
    remainThisMatch_ = true;
}

// Replaces each seat's row by the cards the player was left with, face up, and then shows that
// player's result. It reads moreInfoUser, listCardDen and outcome_, which the end of the match
// must have filled before.
void SamLocController::openCardAndShowResultEffect() {
    auto& board = mainBoard;
    const int me = table_.MPlayerNo;
    for (int pn = 1; pn <= board.totalPlayer; ++pn) {
        auto seat = seatOf(pn);
        if (!seat)
            if (auto user = board.getUserByPlayerNo(pn))
                seat = table_.seatForOpening(pn, user->position);
        // A player who left may still get a seat to open the cards on, found by the position
        // stored on the board.
        if (!seat) continue;
        const bool isMe = pn == me && me > 0;
        SamLocHand* hand = isMe ? seat->getBoxCardsOwner() : nullptr;
        games::BoxCards* box = isMe ? hand : seat->getBoxCards();
        if (!box) continue;
        box->RemoveAll();
        // The count of the row goes with it: what is left shows face up.
        if (auto* count = seat->numCardOnBox()) count->setVisible(false);
        if (!isMe) seat->openRow();
        const CardList list =
            pn - 1 < static_cast<int>(remain_.lists.size()) ? remain_.lists[pn - 1] : CardList{};
        if (!list.empty()) {
            const auto info = getMoreInfoByPlayerNo(moreInfoUser, pn);
            // A negative biDen goes before autoWin: with biDen -1 and autoWin 0 the kind is -1.
            // Without a record the kind is 0.
            const int kind = info ? (info->biDen < 0 ? info->biDen : info->autoWin) : 0;
            const CardList sorted = ascending(list);
            // The marks are matched to the cards by index, so they are made from the sorted list
            // that is added below.
            const auto marks = GetCardAutoWin(sorted, kind, listCardDen);
            for (size_t i = 0; i < sorted.size(); ++i) {
                box->addCard(sorted[i]);
                if (!marks[i]) continue;
                // Marked cards stand 10 units higher than the row, and by a further RAISE in the
                // own hand. The card to move is the last child, the one just added.
                const double up = 10 + (isMe ? SamLocHand::RAISE : 0);
                if (auto card = box->Box->getChildAt(box->Box->numChildren() - 1))
                    card->setY(card->y() - up);
            }
            if (hand) hand->allowResetSelectedCard = false;
        }
        if (hand)
            hand->showAll();
        else
            box->showAll();
        seat->alignUIShowCard(seat->indexStartFromMe);
        showResultEffect(pn);
    }
}

// Picks one result for a player by strict precedence: a positive autoWin, then a declared Sâm,
// then haveDenBao, then the plain ranking. Each case returns, so a lower one cannot add a second
// effect. Needs a panel, a seat view and a record; if one of them is missing, nothing is shown.
void SamLocController::showResultEffect(int playerNo) {
    auto panel = panelOf(playerNo);
    if (!panel) return;
    const auto info = getMoreInfoByUserID(moreInfoUser, idText(panel->UserId));
    auto seat = SamLocTable::seatOf(*panel);
    if (!info || !seat) return;
    const int index = panel->IndexStartFromMe;
    const bool isMe = panel->IsMe();
    const double uid = panel->UserId;
    const auto& o = outcome_;
    auto won = [&](bool w) { table_.ChangeStatusItemBarById(w, uid); };
    if (info->autoWin > 0) {
        if (info->autoWin != C::AN_TRANG) {
            // The colour comes from the first card of the record, with black when the record lists
            // none.
            const int colour = info->listCard.empty() ? SamLocCards::BLACK
                                                      : SamLocCards::getColor(info->listCard[0]);
            seat->playEffectAutoWin(info->autoWin, index, isMe, colour,
                                    SamLocCombinationUtils::isSamGiau_SamNgheo(info->listCard));
        } else if (o.samDeclared()) {
            if (playerNo == o.samUserNo && o.samSuccess) {
                seat->playEffectResultSam(C::SAM_THANH_CONG, index, isMe);
                table_.playSound(C::SOUND_THANG_SAM);
            }
        } else {
            seat->playEffectWin(index, isMe);
        }
        table_.playSound(C::SOUND_THANG_TRANG);
        won(true);
        return;
    }
    // A negative value shows nothing at all, not even a change in the status bar.
    if (info->autoWin < 0) return;
    if (o.samDeclared()) {
        // After a declared Sâm, only three players get an effect: the declarer, the winner who
        // stopped it, and one whose biDen is negative. The others keep their cards open without a
        // picture.
        if (playerNo == o.samUserNo) {
            seat->playEffectResultSam(o.samSuccess ? C::SAM_THANH_CONG : C::SAM_THAT_BAI, index,
                                      isMe);
            table_.playSound(o.samSuccess ? C::SOUND_THANG_SAM : C::SOUND_THUA_SAM);
            won(o.samSuccess);
        } else if (playerNo == o.userWinNo && o.haveUserChanSam) {
            seat->playEffectWin(index, isMe);
            table_.playSound(C::SOUND_TOI);
            won(true);
        } else if (info->biDen < 0) {
            seat->playEffectDen(index, isMe);
            won(false);
        }
        return;
    }
    if (o.haveDenBao) {
        // The penalty is tested before the rank, so a player with both a negative biDen and rank 1
        // is shown as having lost.
        if (info->biDen < 0) {
            seat->playEffectDen(index, isMe);
            won(false);
        } else if (info->winRank == 1) {
            seat->playEffectWin(index, isMe);
            table_.playSound(C::SOUND_TOI);
            won(true);
        }
        return;
    }
    if (info->winRank == 1) {
        seat->playEffectWin(index, isMe);
        table_.playSound(C::SOUND_TOI);
        won(true);
    } else if (info->cardLength < 10) {
        const CardList list = playerNo - 1 < static_cast<int>(remain_.lists.size())
                                  ? remain_.lists[playerNo - 1]
                                  : CardList{};
        // The remaining number is taken from the opened list, not from cardLength, so a player
        // whose list is empty gets no number.
        if (playerNo != o.userWinNo && !list.empty())
            seat->showNumRemainCard(static_cast<int>(list.size()), index, isMe);
        won(false);
    } else {
        // Reached with 10 or more cards left. The picture is held back when somebody won
        // automatically, but the player still counts as having lost.
        if (!o.haveUserAutoWin) seat->playEffectSam_Bao_Cong(C::CONG, index, isMe);
        won(false);
    }
}

// Stops the table, works out the outcome, opens the cards, and returns the result as text with
// "nick,coins,note" for each row and ";" between rows. The outcome must be complete before the
// notes are written and before the cards are opened, since both read it.
std::string SamLocController::updateInterfaceWhenEndMatchAndGetResultString(
    const Json& rows, const std::string& moreInfo) {
    trace("endMatch rd: " + text(rows) + " rmi: " + moreInfo);
    const bool session = services_.session.hasSession();
    auto& controls = table_.displayController;
    // The table stops.
    cancelDealStep();
    // The deal and its delayed step are stopped first, so that neither puts cards back into the
    // rows that are being cleared.
    controls.compoChiaBai()->stopDealCards();
    controls.compoBaoSam()->hide();
    table_.hideAllClock();
    table_.stopCountdown();
    controls.ketQua_btn()->setVisible(true);
    auto& board = mainBoard;
    table_.tableCards().removeAllForShowResultAndOpenCard();
    controls.hideAllButtons();
    controls.turnPrompt()->ask("");
    if (session) services_.dialogs.enableCompoSettings(true);

    const auto extra = SamLocExtraText::split(moreInfo);
    // Kept in members, because openCardAndShowResultEffect and showResultEffect read them after
    // the rows here are done.
    moreInfoUser = extra.records;
    listCardDen = extra.denCards;

    struct Row {
        double uid;
        double coin;
        std::string nick;
        std::optional<MoreInfo> info;
    };
    std::vector<Row> list;
    for (const Json& row : wire::arrayOrEmpty(rows)) {
        Row r;
        r.uid = wire::numberOrNaN(wire::element(row, 0));
        const double coin = wire::numberOrNaN(wire::element(row, 1));
        // Coins are cut to whole numbers towards zero: 1500.7 gives 1500 and -20.5 gives -20. A
        // missing or unreadable amount counts as 0.
        r.coin = std::isfinite(coin) ? std::trunc(coin) : 0;
        r.nick = wire::textFromAny(wire::element(row, 5));
        r.info = getMoreInfoByUserID(extra.records, idText(r.uid));
        list.push_back(std::move(r));
    }
    int firstRanked = 0;
    for (const auto& r : list) {
        if (!r.info) continue;
        if (r.info->winRank == 1) {
            // If several rows have rank 1, the last one stays as the winner; firstRanked keeps how
            // many there were.
            board.userWinNo = r.info->playerNo;
            ++firstRanked;
        }
        if (r.info->autoWin > 0) board.haveUserAutoWin = true;
        if (r.info->biDen < 0) board.haveDenBao = true;
    }
    board.samSuccess = false;
    board.haveUserChanSam = false;
    // With player 2 as declarer, userWinNo 2 means success. With userWinNo 3 and one first-ranked
    // row, the Sâm failed and was stopped by player 3. With two first-ranked rows and userWinNo 3,
    // it failed but nobody is named as stopping it.
    if (board.haveUserSam()) {
        board.samSuccess = board.userWinNo == board.samUserNo;
        // A sâm lost to exactly one first-ranked player was stopped by that player.
        board.haveUserChanSam = !board.samSuccess && firstRanked == 1;
    }
    outcome_ = {board.samUserNo,       board.samSuccess,      board.userWinNo,
                board.haveUserChanSam, board.haveUserAutoWin, board.haveDenBao};

    const auto me = session ? services_.session.Me() : nullptr;
    // Without a session the id is NaN, which equals nothing, so no row is taken for the local
    // player's.
    const double myId = me ? me->getId() : (session ? services_.session.myUserId() : wire::NaN);
    const SamLocTexts& t = gameConfig_;
    std::vector<std::pair<int, std::string>> lines;  // rank (-1: none known), line
    for (const auto& r : list) {
        const std::string nick = session ? services_.board.shownNick(r.nick, r.uid == myId) : r.nick;
        const std::string note = r.info ? r.info->getMyMoreInfo(outcome_, t) : "";
        // The nick and the note are cleaned before joining; the amount is a number and needs no
        // cleaning.
        lines.push_back({r.info ? r.info->winRank : -1,
                         field(nick) + "," + idText(r.coin) + "," + field(note)});
        if (r.info)
            if (auto panel = panelOf(r.info->playerNo)) panel->showEffectCoin(r.coin);
    }
    std::string text;
    auto add = [&](const std::string& line) { text += (text.empty() ? "" : ";") + line; };
    // Rows with ranks 2, 1 and -1 come out as 1, 2, -1. Rows of equal rank keep the order in which
    // they came.
    for (int rank = 0; rank <= 6; ++rank)
        for (const auto& [r, line] : lines)
            if (r == rank) add(line);
    // Nobody is left out: unknown ranks and rows without a record follow in row order.
    for (const auto& [r, line] : lines)
        if (r < 0 || r > 6) add(line);
    if (remainThisMatch_) openCardAndShowResultEffect();
    return text;
}

// --- snapshots ---

void SamLocController::handleDataForReconnect(const Json& snapshot) {
    trace("recodt: " + text(snapshot));
    const bool session = services_.session.hasSession();
    const ReconnectSnapshot r = readReconnect(snapshot);
    if (r.isEndMatch) {
        if (session) services_.dialogs.showMatchResultAgain();
        return;
    }
    cancelDealStep();
    clearUIForNewMatch();
    if (session)
        if (auto room = services_.board.joinedRoom()) services_.seats.updatePosition(room, true);
    auto& board = mainBoard;
    updatePlayerInfo(r.players);
    if (session) services_.match.setIsPlaying(true);
    startMatchTime = r.startTime;
    // The play on the table is the one in force: the next play must beat it.
    board.previousCardsDown = r.lastDownCards;
    board.currentCards = r.lastDownCards;
    board.previousPlayer = r.prevPlayerNo;
    board.prePlayerNoDownCard = r.prevPlayerNo;
    board.currentPlayer = r.currentPlayerNo;
    // Runs after the turn and the last play are on the board. An empty last play makes this a free
    // lead; otherwise the pass button is offered to the local player on turn.
    buttonActionHandler.enableButtonForNextPlayer(r.currentPlayerNo, false);
    if (!r.lastDownCards.empty()) {
        const CardList sorted = ascending(r.lastDownCards);
        if (auto panel = panelOf(r.prevPlayerNo)) {
            const double sx = table_.appScalePositionX;
            table_.tableCards().addDownCards(sorted, {panel->x() + 80 * sx, panel->y()},
                                             landingPoint(*panel), panel->IndexStartFromMe);
        } else {
            // Nobody's seat to fly from: it lies in the middle of the table.
            const Point middle{(640 - 0.5 * SamLocBoard::CARD_W) * table_.appScalePositionX -
                                   0.5 * SamLocBoard::CARD_STEP * table_.appScalePositionX *
                                       static_cast<double>(sorted.size() - 1),
                               (360 - 0.5 * SamLocBoard::CARD_H) * table_.appScalePositionY};
            // Start and landing are the same point, so the cards do not travel. The row is centred
            // on x 640: three cards begin one CARD_STEP and half a card to the left of it, a
            // single card half a card, with everything scaled to the table.
            table_.tableCards().addDownCards(sorted, middle, middle);
        }
    }
    // Without a player list there is nothing to match the seats against, so the rows, the timer
    // and the own hand stay as they are.
    if (!r.players) return;
    const int me = table_.MPlayerNo;
    for (int pn = 1; pn <= board.totalPlayer; ++pn) {
        auto user = board.getUserByPlayerNo(pn);
        auto panel = panelOf(pn);
        auto seat = panel ? SamLocTable::seatOf(*panel) : nullptr;
        if (!user || !seat) continue;
        // A seat without rows (none was dealt here) gets them now.
        if (!seat->getBoxCards() || (pn == me && me > 0 && !seat->getBoxCardsOwner())) {
            seat->initBoxCards(C::OSpace + 5, table_.BoBaiID, pn, pn == me && me > 0, table_);
            seat->alignUI(panel->IndexStartFromMe);
        }
        // No count came with the snapshot: none is shown until the next deal.
        seat->countsKnown = false;
        user->cardList = table_.listCardUp;
        for (const auto& e : *r.players) {
            // An id that is NaN matches nothing, so such an entry is passed over.
            if (!(e.uid == user->userId)) continue;
            if (e.pst == 0) {
                seat->getBoxCards()->RemoveAll();
                // The old row is emptied for everyone with this state, but the own cards are added
                // after the loop, from the snapshot's list.
                if (pn != me) seat->getBoxCards()->AddCards(table_.listCardUp);
            }
            break;
        }
    }
    // The snapshot gives milliseconds and the timer takes seconds: 15000 becomes 15.
    table_.enableTimer(r.currentPlayerNo, wire::clampedInt32(r.timeOutMs / 1000));
    table_.StopTimerSamOutside();
    if (auto* hand = table_.getBoxCardOwner()) {
        // Emptied first, so that a hand still on the table does not hold its cards twice.
        hand->RemoveAll();
        hand->AddCards(r.cards);
        hand->stopDrag();
        hand->showAll();
        if (auto user = board.getUserByPlayerNo(me)) user->cardList = r.cards;
    }
}

// Shows a running match to somebody who does not play in it. The local number is set to 0 and
// stays so, because initBoxCards is told that this is a viewer; the players have to be on the
// board before it builds the rows.
void SamLocController::processGameDataForViewer(const Json& data) {
    trace("gd: " + text(data));
    const ViewerData v = readViewerData(data);
    if (services_.session.hasSession()) services_.match.setIsPlaying(true);
    table_.MPlayerNo = 0;
    auto& board = mainBoard;
    updatePlayerInfo(v.players);
    startMatchTime = v.startTime;
    initBoxCards(true);
    if (!v.players) return;
    for (int pn = 1; pn <= board.totalPlayer; ++pn) {
        auto user = board.getUserByPlayerNo(pn);
        auto seat = seatOf(pn);
        if (!user || !seat || !seat->getBoxCards()) continue;
        user->cardList = table_.listCardUp;
        // The viewer's data counts nobody's cards: none is shown until the next deal.
        seat->countsKnown = false;
        for (const auto& e : *v.players)
            if (e.uid == user->userId) {
                if (e.pst == 0) seat->getBoxCards()->AddCards(table_.listCardUp);
                break;
            }
    }
}

}  // namespace samloc
