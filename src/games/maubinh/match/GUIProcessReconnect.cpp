// The match rebuilt from the server's snapshot after a reconnect.
#include <algorithm>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/Room.h"

namespace binh {

// Four statuses rebuild a running match and "ENDED" a finished one. Any other status, or data that
// is not an object, leaves the table as it is.
void GUIProcess::processGameDataForReconnect(const nlohmann::json& data) {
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
    // Cards are laid out only when ready is present and 0; otherwise just the seats are updated.
    // The flag and remainder must be set before the deal, so that a snapshot with 25 seconds left
    // counts from 25 and not from the full bet time.
    if (snapshot.ready && *snapshot.ready == 0) {
        isReconnectAgain = true;
        remainTimeoutGame = snapshot.remainSeconds;
        receiveDealCardReconnect(snapshot, finished);
    }
}

// The table is rebuilt first because the result and the comparison are applied on top of it.
void GUIProcess::reconnectAfterEndGame(const ResumeSnapshot& snapshot) {
    trace("------------>reconnectAfterEndGame");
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
    if (!snapshot.hasPlayers) {
        trace("binh: a snapshot without its players; only the seats are laid out");
        return;
    }
    // Both checks come before newMatchOnHost, so an incomplete snapshot does not wipe the current
    // state. A watcher legitimately has no cards and goes on with an empty hand.
    const double me = gameMovie.myId();
    const bool plays = std::any_of(snapshot.players.begin(), snapshot.players.end(),
                                   [me](const PlayerInfo& p) { return p.userId == me; });
    if (plays && !snapshot.myCards) {
        trace("binh: a snapshot without the own cards; only the seats are laid out");
        return;
    }
    newMatchOnHost();
    clearUI();
    services_.match.setIsPlaying(true);
    mainBoard.updatePlayerInfo(snapshot.players, gameMovie);
    kindMauBinh = snapshot.kind;
    initBoxCards(false);
    setUpHand(dealtHand(snapshot.myCards.value_or(Cards{})));
    // The flag covers only what runs inside startDeal. While it is set, ProcessAfterDealCard sends
    // no completion and starts no countdown or buttons, as the match is already over.
    finishedRedeal_ = finished;
    startDeal(false);
    finishedRedeal_ = false;
    dealStarted();
    if (auto label = gameMovie.mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
        label->setText("");
    gameMovie.hideMaskOnArrange();
}

// The dealer is stored and the play timer stopped whether or not the result succeeded. A failed
// result ends the playing state and shows a notice instead of updating the table.
void GUIProcess::processDataEndMatchReconnect(const nlohmann::json& result) {
    if (!services_.session.hasSession() || services_.screen.isLobby() || !result.is_object()) return;
    const bool success = runtime::wire::truthy(result, "suc");
    const double dealer = runtime::wire::numberOrNaN(result, "du");
    services_.match.setDealerId(dealer);
    services_.session.stopTimerToUpdateTimePlay();
    if (success) {
        updateInterfaceWhenEndMatchAndGetResultString(runtime::wire::member(result, "rd"),
                                                      runtime::wire::textOnly(result, "rmi"));
        return;
    }
    services_.match.setIsPlaying(false);
    services_.match.updateDealerUser(dealer);
    services_.dialogs.showNotify(services_.match.endMatchErrorMessage());
}

// The comparison has to be applied first, since the steps that follow play it through.
void GUIProcess::receiveViewAllReconnect(const nlohmann::json& comparison) {
    applyViewAll(readComparison(comparison), true);
    processGuiReconnectEndGame();
    tidyOwnSeatAfterViewAll();
}

// Runs the steps back to back until one is not a Chi step. The limit of 7 ends the loop even if
// that never happens.
void GUIProcess::processGuiReconnectEndGame() {
    for (int i = 0; i < 7; ++i)
        if (runStep() != Step::Chi) break;
}

}  // namespace binh
