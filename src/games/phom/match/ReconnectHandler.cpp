/*
 * Rebuilds the table from a snapshot of a running or finished match. parsePackage copies the
 * snapshot into fields, and accept clears the table, shows a finished match's result if there is
 * one, and then takes one path: a viewer's table, nothing more for the dealer, or the local
 * player's full state. On that last path the player data goes into the board before the card boxes
 * are made and filled, and the turn's buttons come last, through activeForNextAction.
 */
#include "games/phom/match/ReconnectHandler.h"

#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/match/EndOfMatch.h"
#include "games/phom/match/RoundHandlers.h"
#include "games/phom/match/U9LaBoard.h"
#include "games/phom/protocol/U9LaCommand.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/protocol/U9LaWire.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "kit/events/KickUserEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;
using K = U9LaJSONKeys;
using A = U9LaConstants;

namespace {
// With the replace handler, invalid UTF-8 in the message is substituted; the default handler would
// make dump throw, and a mere trace line would stop the reconnect.
std::string text(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void rebuildForViewer(const MatchParts& m, const nlohmann::json& content) {
    auto& t = m.table;
    auto& b = m.board;
    // While the flag is on, a further viewer snapshot changes nothing, so the cards are not added
    // twice.
    if (b.isReceiveViewerData) return;
    if (m.services.session.hasSession()) m.services.match.setIsPlaying(true);
    const auto& upi = wire::member(content, K::UPDATE_PLAYER_INFO);
    const int remain = wire::looseInt32(content, K::REMAIN_CARDS_FOR_TAKING);
    const int star = wire::looseInt32(content, K::IS_NGUOI_CHOT_HA);
    b.isReceiveViewerData = true;
    // Players first, then the boxes, then the cards put into them; the star is moved once all of
    // that stands.
    b.updatePlayerInfo(upi);
    t.initBoxCards(true);
    t.displayController().updateRemainCard(remain);
    if (auto draw = t.displayController().nhanBai_btn()) t.enableButton(*draw, false);
    b.addCardsToBoxCard(upi);
    b.MoveStarUI(star);
}

void ReconnectHandler::parsePackage(const nlohmann::json& content) {
    m_.services.outbox.trace("ReconnectHandler:" + text(content));
    matchData = wire::member(content, K::MATCH_DATA);
    dealer = wire::truthy(content, K::DEALER);
    lastMatchDataResult = wire::member(content, K::DATARESULT);
    isPlayer = wire::truthy(content, K::IS_PLAYER);
    // accept uses the fields read from here on only after it has checked that matchData is an
    // object.
    const auto& mt = matchData;
    listPlayerInfo = wire::member(mt, K::UPDATE_PLAYER_INFO);
    numberCardsRemain = wire::looseInt32(wire::at(mt, K::REMAIN_CARDS_FOR_TAKING));
    roundIndex = wire::looseInt32(wire::at(mt, K::ROUND_INDEX));
    playerKeepChot = wire::looseInt32(wire::at(mt, K::IS_NGUOI_CHOT_HA));
    nextAction = wire::looseInt32(wire::at(mt, K::NEXT_ACTION));
    currentPlayer = wire::looseInt32(wire::at(mt, K::CURRENT_PLAYER));
    prevCard = U9LaWire::cardId(mt, K::LAST_CARD);
    prevPlayer = wire::looseInt32(wire::at(mt, K::PREVIOUS_PLAYER));
    // Cleared first, so that a snapshot without the list does not leave entries from an earlier
    // parse.
    listCardGuiNoi.clear();
    if (auto list = U9LaWire::guiNoiListFromJSON(wire::member(mt, K::LIST_PHOM_GUI_NOI)))
        for (auto& e : *list)
            if (e) listCardGuiNoi.push_back(*e);
    listCardPhomCanDown = cardLists(wire::member(mt, K::LIST_PHOM_CAN_DOWN));
    haveU = wire::truthy(mt, K::HAVE_U);
    // The snapshot's start stamp, when it brings one, is the one later requests carry.
    startTime = U9LaWire::startTimeText(wire::member(mt, K::START_TIME));
    // The stamp inside the match data wins; the outer message's is only a fallback.
    if (!startTime) startTime = U9LaWire::startTimeText(wire::member(content, K::START_TIME));
}

void ReconnectHandler::processDataEndMatchReconnect(const nlohmann::json& result) {
    const auto& s = m_.services;
    const bool session = s.session.hasSession();
    // The timer stops as soon as a result has come, even if it yields no rows to show.
    if (session) s.session.stopTimerToUpdateTimePlay();
    EndOfMatch end(m_.table, m_.board, s);
    const std::string rows =
        end.reconnectResultString(wire::member(result, "rd"), wire::textOnly(result, "rmi"));
    // The result is worked out with or without a session, but the dialogs, the standing up and the
    // request below need both rows and a session.
    if (rows.empty() || !session) return;
    s.dialogs.showSettingsAskedDuringMatch();
    s.dialogs.setMatchResult(rows);
    s.match.standUpWhoAsked();
    kit::KickUserEvent blackList(kit::KickUserEvent::BLACK_LIST);
    s.events.dispatchEvent(blackList);
    s.outbox.sendExtCommandRequest();
}

void ReconnectHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    const auto& s = m_.services;
    const bool session = s.session.hasSession();
    // Read before clearTable, so that the stamp survives whatever the clearing does to the board;
    // it is used below if the snapshot brings none.
    const auto kept = b.startMatchTime;
    m_.play.clearTable();
    if (session)
        if (auto room = s.board.joinedRoom()) s.seats.updatePosition(room, false);
    s.outbox.trace(std::string("Reconnect:") + (dealer ? "true" : "false"));
    c.dealCards_btn()->setVisible(dealer);
    if (session) s.match.setIsPlaying(!dealer);
    // Handled before the match data is tested, since a snapshot may carry a result and no match
    // data.
    if (lastMatchDataResult.is_object()) processDataEndMatchReconnect(lastMatchDataResult);
    if (!matchData.is_object()) return;
    // Tested before the dealer flag, so a viewer's table is built whatever that flag says.
    if (!isPlayer) {
        rebuildForViewer(m_, matchData);
        return;
    }
    if (dealer) return;
    // The board must know the players before the boxes are set up, and the boxes must exist before
    // addCardsToBoxCard fills them.
    b.updatePlayerInfo(listPlayerInfo);
    b.startMatchTime = startTime ? startTime : kept;
    t.initBoxCards(false);
    auto& lookups = t.getterFunctionsHandler();
    auto seat = lookups.getUserSeatByPlayerNo(t.MPlayerNo);
    if (seat) seat->alignUI();
    c.updateRemainCard(numberCardsRemain);
    b.addCardsToBoxCard(listPlayerInfo);
    b.MoveStarUI(playerKeepChot);
    b.currentPlayer = currentPlayer;
    b.nextAction = nextAction;
    b.previousCard = prevCard;
    b.previousPlayer = prevPlayer;
    t.enableTimer(currentPlayer);
    t.enableButton(*c.U_Btn(), haveU && t.MPlayerNo > 0);
    showChangeMeldButton(t, b);
    refreshChangePhomDialog(t);
    // Melds on the table push the hand to the right by their space; with none, this step leaves
    // the hand where it is.
    if (seat)
        if (auto* area = seat->getBoxCardsPhom(); area && !area->listPhoms.empty()) {
            seat->ownerCards_mc()->setX(seat->boxCardsPhom_mc()->x() + area->GetPhomSpace(area->Space));
            if (auto* own = seat->getBoxCardOwner()) own->Defragment();
        }
    const auto* me = b.getUserByPlayerNo(t.MPlayerNo);
    // On the local player's turn the due action decides the buttons. Otherwise only sorting is
    // offered, and only until the player has laid down.
    if (t.MPlayerNo > 0 && t.MPlayerNo == currentPlayer)
        activeForNextAction();
    else if (me && !me->IsHaPhom)
        t.enableButton(*c.sort_btn(), true);
}

void ReconnectHandler::activeForNextAction() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto draw = c.nhanBai_btn();
    switch (nextAction) {
        case A::EAT_OR_GET:
            if (draw) t.enableButton(*draw, true);
            t.enableButton(*c.sort_btn(), true);
            break;
        case A::HA_PHOM:
            // The melds that can be laid down go into the board first, because offerLayDown is
            // given nothing but the table and the board.
            b.updateListCardPhomToDown(listCardPhomCanDown);
            offerLayDown(t, b);
            break;
        case A::GUI_NOI:
            // The cards that can be sent come from the snapshot, as no lay-down message will bring
            // them again for this turn.
            if (auto* me = b.getUserByPlayerNo(t.MPlayerNo)) me->listCardsCanGuiNoi = listCardGuiNoi;
            if (auto* own = t.CardOwner()) own->autoSelectCardToGuiNoi();
            break;
        case A::DOWN_CARD:
            t.enableButton(*c.sort_btn(), true);
            // A discard is due, so drawing is closed while sorting stays open.
            if (draw) t.enableButton(*draw, false);
            break;
        // For an action not listed here the buttons stay as accept left them.
        default:
            break;
    }
}

}  // namespace u
