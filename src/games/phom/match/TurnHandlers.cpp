/*
 * Carries a match from the deal through draws and discards. The deal fills the board and hands,
 * turns seat positions into text for the deal animation, and then waits for its events: one
 * handler reveals cards as they land, another starts the first turn. A draw or discard message
 * then updates the board's turn state before the widgets that depend on it, and the discard also
 * decides on laying down and on the end of the match. The free functions at the top are shared
 * steps that expect the board to be up to date when called.
 */
#include "games/phom/match/TurnHandlers.h"

#include <algorithm>
#include <sstream>

#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/match/U9LaBoard.h"
#include "games/phom/protocol/U9LaCommand.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/protocol/U9LaRequests.h"
#include "games/phom/protocol/U9LaWire.h"
#include "games/phom/rules/RuleCodes.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaRule.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/DealOrder.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;
using K = U9LaJSONKeys;
using A = U9LaConstants;

namespace {

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The local player is dealt in.
bool plays(const U9LaTable& table) {
    return table.MPlayerNo > 0;
}

}  // namespace

// Judged from the player's current cards and melds, so callers change those lists first. When the
// local number has no player on the board, the button keeps its last state.
void showChangeMeldButton(U9LaTable& table, U9LaBoard& board) {
    auto* me = board.getUserByPlayerNo(table.MPlayerNo);
    auto& change = table.displayController().doiphom_btn();
    if (!me) return;
    change->setVisible(
        U9LaRule::checkCanChangePhom(me->listCardPlay, me->listPhoms, me->IsHaPhom,
                                     U9LaBoardModel::hasRuleAnLao(table.roomRules())));
    table.addChild(change);
}

void offerLayDown(U9LaTable& table, U9LaBoard& board) {
    auto& c = table.displayController();
    if (board.listCardPhomToDown.empty()) {
        // Nothing of the hand to lay down and no eaten meld: móm. No button is offered, the
        // clock runs and the server moves on; the player is told why.
        const auto* me = board.getUserByPlayerNo(table.MPlayerNo);
        // An empty list with melds already held asks nothing and simply returns.
        if (me && me->listPhoms.empty()) c.turnPrompt().ask(MOM_PROMPT);
        return;
    }
    board.highLightCardsFromList();
    table.enableButton(*c.haphom_btn(), true);
    table.enableButton(*c.sort_btn(), false);
}

void raiseChangePhomDialog(U9LaTable& t) {
    // Adding a child again brings it to the front. The parent and visibility tests keep this from
    // putting a closed dialog, or one that hangs elsewhere, back on the table.
    if (auto* dialog = t.changePhomDialog(); dialog && dialog->parent() == &t && dialog->visible())
        t.addChild(dialog->sharedSelf());
}

// --- the deal ---

DealingHandler::DealingHandler(MatchParts parts) : MatchHandler(parts) {}

DealingHandler::~DealingHandler() {
    // The timer's callback writes to this handler, so it must not outlive it.
    m_.timers.cancel(timerForAutoWin_);
}

void DealingHandler::parsePackage(const nlohmann::json& content) {
    playerInfo = wire::member(content, K::UPDATE_PLAYER_INFO);
    listCards = U9LaWire::cardIds(content, K::LIST_CARD);
    firstPlayer = wire::looseInt32(wire::at(content, K::PLAYER_GO_FIRST));
    isAutoWin = wire::truthy(content, K::AUTO_WIN);
    startMatchTime = U9LaWire::startTimeText(wire::member(content, K::START_TIME));
    haveU = wire::truthy(content, K::PLAYER_STATUS);
}

// Registers the two deal listeners once and accepts every message. Without the flag a second deal
// would add them again, and a landing card would be handled twice.
bool DealingHandler::checkValid() {
    if (!listening_) {
        listening_ = true;
        listeners_ += m_.table.addEventListener(
            kit::DealCardEvent::FINISH, [this](runtime::Event& e) { onFinishDealCards(e); });
        listeners_ += m_.table.addEventListener(
            kit::DealCardEvent::FINISH_ALL, [this](runtime::Event&) { processAfterDealCard(); });
    }
    return true;
}

// Builds one text record per seat for the deal animation, filed by the seat's place as counted
// from the viewer, and joins them in dealing order. A player without a panel or seat is left out;
// if nobody remains, accept ends the deal itself.
std::string DealingHandler::dealText() const {
    auto& t = m_.table;
    auto& lookups = t.getterFunctionsHandler();
    const auto sx = [&](double v) { return t.getStageScaleX(v); };
    const auto sy = [&](double v) { return t.getStageScaleY(v); };
    games::SeatRecords entries;
    for (int pn = 1; pn <= U9LaBoardModel::MAX_PLAYERS; ++pn) {
        if (!m_.board.getUserByPlayerNo(pn) || m_.board.getUserByPlayerNo(pn)->playerNo != pn)
            continue;
        auto panel = lookups.getCompoUserInfoPlayByPlayerNo(pn);
        auto seat = panel ? GetterFunctionsHandler::seatOf(*panel) : nullptr;
        if (!panel || !seat) continue;
        const int index = panel->IndexStartFromMe;
        const auto& row = seat->boxCards_mc();
        double x = 0, y = 0, rotation = -180, scaleX = sx(1.05), scaleY = sx(1.05), dx = 0, dy = 0;
        switch (index) {
            case 1:
                // Place 1 is dealt into the open hand, with cards about twice as large and 85
                // apart, when the local player takes part. For a viewer the same place gets a
                // small row like the others.
                if (plays(t)) {
                    const auto& hand = seat->ownerCards_mc();
                    x = panel->x() + sx(hand->x() + 180);
                    y = panel->y() + sy(hand->y() + 180);
                    scaleX = sx(2);
                    scaleY = sx(2.1);
                    dx = sx(85);
                } else {
                    x = panel->x() + sx(row->x() + 55);
                    y = panel->y() + sy(row->y() + 70);
                    dx = sx(15);
                }
                break;
            case 2:
                x = panel->x() + sx(row->x() - 30);
                y = panel->y() + sy(row->y() + 55);
                rotation = -90;
                dy = sx(20);
                break;
            case 3:
                x = panel->x() + sx(row->x() + 140);
                y = panel->y() + sy(row->y() + 100);
                dx = sx(20);
                break;
            default:
                x = panel->x() + sx(row->x() - 50);
                y = panel->y() + sy(row->y() + 5);
                rotation = -90;
                dy = sx(-20);
                break;
        }
        // The range test must precede the lookup, because the default case above also computes a
        // position for places outside 1 to 4. If two players claim one place, the first keeps it.
        if (index < 1 || index > 4 || !entries[index].empty()) continue;
        // With a stage scale of 1, a panel at 400,50 and a row at 10,20, player 3 in place 3 gives
        // x 400+10+140 and y 50+20+100, so the record is 550,170,-180,2,1.05,1.05,20,0. The fourth
        // field counts players from 0.
        entries[index] = number(x) + "," + number(y) + "," + number(rotation) + "," +
                         std::to_string(pn - 1) + "," + number(scaleX) + "," + number(scaleY) +
                         "," + number(dx) + "," + number(dy);
    }
    return games::inDealOrder(entries);
}

void DealingHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    // Old state is cleared before the new players and cards are filled in; run later, the reset
    // would act on the new match.
    m_.play.resetForStartMatch();
    m_.play.clearUIForNewMatch();
    b.updatePlayerInfo(playerInfo);
    t.initBoxCards(false);
    b.isAutoWin = isAutoWin;
    auto& lookups = t.getterFunctionsHandler();
    if (plays(t)) {
        b.startMatchTime = startMatchTime;
        if (auto seat = lookups.getUserSeatByPlayerNo(t.MPlayerNo)) {
            seat->changeCardDirection();
            seat->alignUI();
        }
        m_.services.dialogs.showJackpot(
            RuleCodes::hasRuleJackpot(m_.services.settings.currentRules()));
    }
    for (int pn = 1; pn <= b.totalPlayer && pn <= U9LaBoardModel::MAX_PLAYERS; ++pn) {
        auto* user = b.getUserByPlayerNo(pn);
        if (!user) continue;
        if (pn == t.MPlayerNo) {
            user->listCardPlay = listCards;
            if (auto* own = t.CardOwner()) {
                own->AddCards(listCards);
                // The hand is complete from the start but hidden, and onFinishDealCards uncovers
                // it card by card.
                own->HideCards();
                own->Defragment();
            }
        } else {
            // Other players' cards are not known here, so they are given just a count, the size of
            // the received list.
            user->resetListCardPlay(static_cast<int>(listCards.size()));
        }
    }
    c.enableButtonForPlayer(t.MPlayerNo);
    b.currentPlayer = firstPlayer;
    b.MoveStarUI(firstPlayer);
    b.userCurrentKeepStar = b.userPreviousKeepStar = firstPlayer;

    // Taken after initBoxCards and alignUI, so that it reads the seats as those calls left them.
    const std::string text = dealText();
    auto& deal = c.compoChiaBai();
    deal->setVisible(true);
    deal->CardType = t.BoBaiID;
    deal->LoadData(text);
    // Nine cards go to each player; the starting player's tenth is added in processAfterDealCard.
    deal->NumCards(9);
    c.sort_btn()->setVisible(false);
    kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
                               nlohmann::json::object());
    m_.services.events.dispatchEvent(started);
    if (text.empty()) {
        // Nobody to deal to on this table: the deal still ends, so the match goes on.
        processAfterDealCard();
        return;
    }
    deal->DealCards();
    t.addChild(deal);
}

void DealingHandler::onFinishDealCards(runtime::Event& event) {
    auto* landed = dynamic_cast<kit::DealCardEvent*>(&event);
    if (!landed) return;
    auto& t = m_.table;
    auto& b = m_.board;
    if (const auto& card = landed->Card_mc(); card && card->parent())
        card->parent()->removeChild(card);
    // CurrentNumCard says which card of the local hand to uncover. UserIndex counts from 0, as
    // dealText wrote it, so 2 means player 3.
    const int index = wire::looseInt32(wire::at(landed->data(), "CurrentNumCard"));
    const int pn = wire::looseInt32(wire::at(landed->data(), "UserIndex")) + 1;
    if (!b.getUserByPlayerNo(pn)) return;
    if (pn == t.MPlayerNo) {
        if (auto* own = t.CardOwner()) own->ShowCard(index);
    } else if (b.playerU <= 0) {
        if (auto* row = t.getterFunctionsHandler().getBoxCards(pn))
            row->AddCardOnHandForMobile(A::BAIUPID);
    }
}

void DealingHandler::processAfterDealCard() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    c.compoChiaBai()->setVisible(false);
    const int seats = std::min(m_.services.session.hasSession() ? m_.services.board.maxPlayer()
                                                                : U9LaBoardModel::MAX_PLAYERS,
                               U9LaBoardModel::MAX_PLAYERS);
    // Gives the starting player's row its extra tenth back. The local player is passed over, as
    // that hand already came in full with the message.
    for (int pn = 1; pn <= seats; ++pn) {
        if (pn != b.currentPlayer || pn == t.MPlayerNo) continue;
        if (auto* row = t.getterFunctionsHandler().getBoxCards(pn)) {
            row->AddCardOnHandForMobile(A::BAIUPID);
            break;
        }
    }
    if (plays(t)) {
        if (auto* own = t.CardOwner()) {
            // Uncovers what no landing event has shown, as when accept comes straight here because
            // there was nobody to deal to.
            own->ShowAll();
            own->Sort();
            own->Defragment();
        }
        // An automatic win ends the method here: no sort button, no clock and no first turn, just
        // the delayed request.
        if (b.isAutoWin) {
            b.isEndGame = true;
            // Half a second after the deal, once however many deals came.
            m_.timers.cancel(timerForAutoWin_);
            auto& requests = m_.requests;
            timerForAutoWin_ = m_.timers.after(500, [this, &requests] {
                // Cleared before sending, so a later cancel does not name a timer that has already
                // fired.
                timerForAutoWin_ = 0;
                requests.sendAutoWin();
            });
            return;
        }
        c.sort_btn()->setVisible(true);
        c.alignButtons();
    }
    // Nine cards a player and one more for the starter are gone from the 52: with four players 52
    // - 37 leaves 15, with two 52 - 19 leaves 33.
    c.updateRemainCard(52 - (b.totalPlayer * 9 + 1));
    t.enableTimer(b.currentPlayer);
    if (plays(t) && t.MPlayerNo == b.currentPlayer) {
        t.playSound(A::SOUND_TOI_LUOT);
        if (haveU) c.U_Btn()->setVisible(true);
    }
}

// --- the draw ---

void GetCardHandler::parsePackage(const nlohmann::json& content) {
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    cardId = U9LaWire::cardId(content, K::CARDS);
    numRemainCard = wire::looseInt32(wire::at(content, K::REMAIN_CARDS_FOR_TAKING));
}

void GetCardHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    b.nextAction = nextAction;
    b.resetStatusDownGetHa();
    c.play_btn()->setVisible(false);
    if (auto draw = c.nhanBai_btn()) c.enableButton(*draw, false);
    t.enableTimer(playerNo);
    // previousPlayer was stored by the last discard. Drawing passes that card up, so its highlight
    // goes.
    if (auto* row = lookups.getBoxCardsDown(b.previousPlayer)) row->removeHighlightLastCard();
    c.updateRemainCard(numRemainCard);
    // Done ahead of the branches below because showChangeMeldButton reads this list for the local
    // player.
    if (auto* user = b.getUserByPlayerNo(playerNo)) user->addCardToListCardPlay(cardId);
    if (playerNo != t.MPlayerNo || !plays(t)) {
        m_.effects.effectGetCard(playerNo);
    } else {
        if (auto* own = t.CardOwner()) own->ReplaceCardWaiting(cardId);
        c.alignButtons();
        showChangeMeldButton(t, b);
        refreshChangePhomDialog(t);
        t.playSound(A::SOUND_GET_CARD);
    }
    c.anphom_btn()->setVisible(false);
}

// --- the discard ---

void DownCardHandler::parsePackage(const nlohmann::json& content) {
    isEndMatch = wire::truthy(content, K::IS_END_MATCH);
    cardId = U9LaWire::cardId(content, K::CARDS);
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    nextPlayer = wire::looseInt32(wire::at(content, K::NEXT_PLAYER));
    isVongHaPhom = wire::truthy(content, K::IS_VONG_HA_PHOM);
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
    isNguoiChotHa = wire::truthy(content, K::IS_NGUOI_CHOT_HA);
}

// Stores the new turn on the board, moves the card from hand to row, then sets buttons and
// prompts, and last tests for the end of the match. The order counts: the end test needs this
// discard in listCardsDown already.
void DownCardHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    b.nextAction = nextAction;
    b.previousCard = cardId;
    b.previousPlayer = playerNo;
    b.currentPlayer = nextPlayer;

    if (isVongHaPhom && isNguoiChotHa)
        if (auto panel = lookups.getCompoUserInfoPlayByPlayerNo(playerNo)) {
            auto seat = GetterFunctionsHandler::seatOf(*panel);
            auto& mark = c.an_chot_mc();
            const double sx = seat ? seat->x() + seat->posChot.x : 0;
            const double sy = seat ? seat->y() + seat->posChot.y : 0;
            // The mark's offset lies inside the panel, so it is scaled with it: a panel at 300
            // with scale 0.5, a seat at 20 and posChot 10 gives 300 + 30 * 0.5 = 315.
            mark->setX(panel->x() + sx * panel->scaleX());
            mark->setY(panel->y() + sy * panel->scaleY());
            mark->setVisible(true);
            b.playerIdKeepChot = panel->UserId.get();
        }
    if (!isVongHaPhom && playerNo == t.MPlayerNo && plays(t)) c.U_Btn()->setVisible(false);

    auto* user = b.getUserByPlayerNo(playerNo);
    const bool mine = plays(t) && playerNo == t.MPlayerNo;
    auto* row = lookups.getBoxCardsDown(playerNo);
    const auto addDiscard = [&] {
        if (!row) return;
        row->AddDownCard(cardId);
        row->arrangeCardsInBoxCardDown();
        if (b.isTheLastUser()) row->removeHighlightLastCard();
    };
    // The last-user rule looks at the discards before this one: when every other player has
    // made four, nobody can eat this one.
    if (!mine) {
        addDiscard();
        if (auto* hand = lookups.getBoxCards(playerNo)) hand->RemoveLastForMobile();
        if (user) {
            // Which card goes does not matter for another player, whose dealt entries came from a
            // bare count; dropping the first keeps the number right.
            if (!user->listCardPlay.empty()) user->listCardPlay.erase(user->listCardPlay.begin());
            user->addCardToListCardDown(cardId);
        }
    } else {
        t.dialogsClosed();
        // The card may lie in the local row before this message arrives. Then the hand, row and
        // lists are left alone, so that it is not discarded twice.
        if (!row || !row->haveCard(cardId)) {
            addDiscard();
            if (user) {
                user->removeCardFromListCardPlay({cardId});
                user->addCardToListCardDown(cardId);
            }
            if (auto* own = t.CardOwner()) {
                own->putDownSelected();
                own->SelectedCards.clear();
                own->RemoveCard(cardId);
            }
            c.alignButtons();
            showChangeMeldButton(t, b);
        }
        b.resetStatusDownGetHa();
    }
    if (plays(t) && t.MPlayerNo == nextPlayer)
        if (auto* own = t.CardOwner()) own->stopDrag();
    c.play_btn()->setVisible(false);

    const bool seated =
        m_.services.session.hasSession() && m_.services.session.MyInfo().position() > 0;
    if (auto* next = b.getUserByPlayerNo(nextPlayer);
        next && next->listCardsDown.size() != 4 && nextAction == A::EAT_OR_GET && seated)
        if (auto draw = c.nhanBai_btn())
            c.enableButton(*draw, plays(t) && t.MPlayerNo == nextPlayer);
    raiseChangePhomDialog(t);
    if (seated && plays(t)) {
        // Ends the JustLeave mark, set by UserLeaveHandler, on the local player's two neighbours.
        if (auto* before = b.getUserByPlayerNo(b.GetBeforeUserOfPlayer(t.MPlayerNo)))
            before->JustLeave = false;
        if (auto* after = b.getUserByPlayerNo(b.GetAfterUserOfPlayer(t.MPlayerNo)))
            after->JustLeave = false;
    }
    // The flag lets the effect run on the first such discard and holds it back on the following
    // ones.
    if (isVongHaPhom && !t.isShowEffectVongHaBai) {
        t.isShowEffectVongHaBai = true;
        t.huongDanHaBai();
    }
    // Laying down is offered to the player who has just discarded, so the test is on mine and not
    // on nextPlayer.
    if (nextAction == A::HA_PHOM && mine && isVongHaPhom) offerLayDown(t, b);
    int done = 0;
    for (int pn = 1; pn <= b.totalPlayer; ++pn)
        if (const auto* u = b.getUserByPlayerNo(pn);
            u && (!u->isAvailable || u->listCardsDown.size() == 4))
            ++done;
    // Players who left or have four discards are done: of four, one leaver and three with four
    // discards make 4. A pending lay-down keeps the match open even then, unless the server says
    // it has ended.
    const bool ended = isEndMatch || (done == b.totalPlayer && nextAction != A::HA_PHOM);
    if (ended) {
        t.hideAllClock();
    } else {
        t.playSound(A::SOUND_DOWN_CARD);
        if (plays(t) && t.MPlayerNo == nextPlayer) t.playSound(A::SOUND_TOI_LUOT);
        t.enableTimer(nextPlayer);
    }
    // Eatable combinations are marked only when the local player is next, has no melds to lay down
    // first and the match goes on.
    if (plays(t) && t.MPlayerNo == nextPlayer && nextAction != A::HA_PHOM && !ended)
        if (auto* own = t.CardOwner()) own->highlightCardCanAnPhom(cardId);
}

}  // namespace u
