// Drawing a running match for a player who reconnects or a user who watches.
#include <algorithm>
#include <sstream>

#include "games/shared/protocol/CardIds.h"
#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "kit/events/KickUserEvent.h"
#include "runtime/core/Log.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace tlmn {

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
    // Pieces that do not fit are dropped one by one and the rest is kept: "12,x,60,14" gives 12
    // and 14. The x makes stoi throw, 60 is outside 0 to 51, and "12a" would fail because not all
    // of it was read.
    Cards out;
    std::istringstream in(text);
    std::string piece;
    while (out.size() < TLMNConstants::HAND_CARDS && std::getline(in, piece, ',')) {
        try {
            size_t used = 0;
            const int id = std::stoi(piece, &used);
            if (used == piece.size() && id >= 0 && id < 52) out.push_back(id);
        } catch (...) {
        }
    }
    return out;
}

// What the rebuild needs of a running match; the reason when it is missing.
std::string missingPart(const Json& content, double myId) {
    // An empty string means that nothing needed is missing. That includes a snapshot with no "mt"
    // object: no match has to be rebuilt, so its parts are not asked for.
    const Json* mt = wire::at(content, "mt");
    if (!mt || !mt->is_object()) return "";
    if (const Json* rs = wire::at(*mt, "rs"); !rs || !rs->is_array()) return "rs";
    if (const Json* lc = wire::at(*mt, "lc"); !lc || !lc->is_string()) return "lc";
    // A watcher needs no row of its own. For a player the own row must be in "upi"; an unknown id
    // is NaN, matches no row and is reported as missing.
    if (!wire::truthy(content, "isp")) return "";
    for (const Json& row : wire::arrayOrEmpty(*mt, "upi"))
        if (wire::numberOrNaN(row, "uid") == myId) return "";
    return "the own player";
}
}  // namespace

// Rebuilds the table in stages: check the snapshot, clear, set the deal state, show a finished
// result, then the running match. Each stage can be the last, so a snapshot without a match ends
// after the result, and a watcher is handed to processGameDataForViewer.
void GUIProcess::processGameDataForReconnect(const nlohmann::json& content) {
    if (!content.is_object()) return;
    const auto me = services.session.Me();
    const double myId = me ? me->getId() : wire::NaN;
    // The check comes before clearTable, so a refused snapshot leaves the present table as it is
    // until the next answer.
    if (const std::string missing = missingPart(content, myId); !missing.empty()) {
        // A table half built from it would mislead; the server is asked again instead.
        services.outbox.trace("recodt refused: no " + missing);
        runtime::log::warn("tlmn: reconnect snapshot without " + missing + ", asking again");
        services.outbox.sendExtCommandRequest();
        return;
    }
    clearTable();
    if (auto room = services.board.joinedRoom()) services.seats.updatePosition(room, false);
    // A truthy "dl" means that the cards are still to be dealt: the match is set as not playing
    // and the deal button is offered. The hands are not rebuilt in that case.
    const bool dealer = wire::truthy(content, "dl");
    services.match.setIsPlaying(!dealer);
    gameMovie.dealCards_btn()->setVisible(dealer);
    gameMovie.dealCards_btn()->setEnabled(dealer);
    if (const Json* result = wire::at(content, "DataResult"); result && result->is_object())
        processDataEndMatchReconnect(*result);
    const Json* mtp = wire::at(content, "mt");
    if (!mtp || !mtp->is_object()) return;
    const Json& mt = *mtp;
    const Cards table = tableCards(wire::textOnly(mt, "lc"));
    const Json* upi = wire::at(mt, "upi");
    updatePlayerInfo(upi ? readPlayerList(*upi) : std::nullopt);
    if (!wire::truthy(content, "isp")) {
        // The viewer method expects the player list itself under "mt", whereas here "mt" is an
        // object with the list in "upi". The braces build that smaller object, with an empty array
        // when there is no list.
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
    // A value of 15000 in "tor" starts the clock at 15. One of 7200000 would be 7200 seconds and
    // is held to 3600.
    if (auto panel = getCompoUserInfoPlayByPlayerNo(cp)) {
        // Milliseconds left, as seconds of the clock: never more than a turn may last.
        panel->StartClock(wire::clampedInt32(wire::numberOrNaN(mt, "tor") / 1000, 0, kMaxTurnSeconds),
                          true);
    }
    if (auto user = mainBoard.getUserByPlayerNo(MPlayerNo))
        user->isInRound = wire::truthy(mt, "iir");
    // The test for MPlayerNo above 0 keeps a current player of 0 from matching a user who has no
    // number. The pass button stays hidden while "ier" is set.
    if (MPlayerNo > 0 && cp == MPlayerNo) {
        hideAllButtons();
        gameMovie.play_btn()->setVisible(CardOwner && !CardOwner->selectedCards.empty());
        gameMovie.pass_btn()->setVisible(!wire::truthy(mt, "ier"));
    }
    addCardsToBoxCard(*upi);
    // The cards are drawn in ascending order, moving from the panel of the previous player to that
    // seat's own spot. The stored copies keep the order of the snapshot and are set even if that
    // player has no panel.
    if (!table.empty()) {
        if (auto panel = getCompoUserInfoPlayByPlayerNo(pn))
            if (auto seat = TienLenTable::seatOf(*panel)) {
                Cards sorted = table;
                std::sort(sorted.begin(), sorted.end());
                const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY;
                addDownCards(sorted, {(panel->x() + 80) * sx, panel->y() * sy},
                             {(panel->x() + seat->cardDownPoint.x) * sx, 215 * sy});
            }
        previousCardsDown = table;
        mainBoard.currentCards = table;
    }
    const bool demLa = isDemLa();
    // Repeats the finish effect for players who are already out. Shaking is off and no sound is
    // played, since these finishes happened earlier.
    for (const Json& row : wire::arrayOrEmpty(mt, "rs")) {
        const int n = wholeOf(row, "pn");
        const int rank = wholeOf(row, "fr");
        auto panel = getCompoUserInfoPlayByPlayerNo(n);
        auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
        if (!seat) continue;
        seat->playEffectUserFinish(rank, wholeOf(row, "ty"), panel->IndexStartFromMe,
                                   n == MPlayerNo, !demLa || rank == 1, false);
    }
}

// Fills the hands of players who are still in the match. The own hand gets its real cards from
// "c"; for others only the number in "nuc" is used, drawn as card backs. Availability is updated
// even for a finished user or one without a panel.
void GUIProcess::addCardsToBoxCard(const nlohmann::json& upi) {
    const auto me = services.session.Me();
    for (const Json& row : wire::arrayOrEmpty(upi)) {
        const double uid = wire::numberOrNaN(row, "uid");
        const bool finished = wire::numberFromAny(row, "pst") > 0;
        if (auto user = mainBoard.getUserById(uid)) user->isAvailable = !finished;
        if (finished || !gameMovie.getCompoUserInfoPlayByUserId(uid)) continue;
        const int pn = wholeOf(row, "pn");
        if (me && uid == me->getId() && MPlayerNo > 0) {
            if (CardOwner) {
                CardOwner->AddCards(games::readCardIds(wire::member(row, "c"),
                                                       TLMNConstants::LAST_CARD_ID,
                                                       TLMNConstants::HAND_CARDS, "tlmn recodt c"));
                CardOwner->showAll();
            }
        } else if (pn > 0) {
            if (auto* box = getBoxCards(pn)) {
                // The count is limited before the cast, because a negative number would turn into
                // a huge size. A count of -1 becomes 0, and 20 becomes 13.
                const int count = std::clamp(wholeOf(row, "nuc"), 0, 13);
                box->AddCards(Cards(static_cast<size_t>(count), BoxCards::BACK));
            }
        }
    }
}

// Shows the result of a match that ended while the user was away. The text is built with
// isReconnect true, so no coin effects play. With no text or no session it stops before the
// dialogs and the kick events.
void GUIProcess::processDataEndMatchReconnect(const nlohmann::json& dataResult) {
    services.session.stopTimerToUpdateTimePlay();
    gameMovie.compoChiaBai()->stopDealCards();
    hideAllClock();
    gameMovie.ketQua_btn()->setVisible(true);
    const std::string text =
        getEndMatchInfo(wire::member(dataResult, "rd"), wire::textOnly(dataResult, "rmi"), true);
    if (text.empty() || !services.session.hasSession()) return;
    services.dialogs.showSettingsAskedDuringMatch();
    services.dialogs.showMatchResult(text);
    services.session.refreshMyInfo();
    // The event exists only during the dispatch call, so a handler must copy what it wants to
    // keep.
    auto kick = [this](const char* type) {
        kit::KickUserEvent event(type);
        services.events.dispatchEvent(event);
    };
    // The two stand-up events depend on what was asked for during the match, and both may be sent.
    // The BLACK_LIST event follows in every case.
    if (services.match.hasUsersWillBeStandUp()) kick(kit::KickUserEvent::STAND_UP_BY_OWNER);
    if (services.match.isStandUpAfterPlaying()) kick(kit::KickUserEvent::STAND_UP);
    kick(kit::KickUserEvent::BLACK_LIST);
    services.outbox.sendExtCommandRequest();
}

// Sets up the table for a watcher, who sees only how many cards each player has. Here "mt" is the
// array of player rows; if it is anything else, the boxes are prepared but stay without counts.
void GUIProcess::processGameDataForViewer(const nlohmann::json& gd) {
    services.match.setIsPlaying(true);
    const Json* mt = wire::at(gd, "mt");
    updatePlayerInfo(mt ? readPlayerList(*mt) : std::nullopt);
    if (const Json* st = wire::at(gd, "st")) mainBoard.startMatchTime = wire::textFromAny(*st);
    initBoxCards(true);
    if (!mt || !mt->is_array()) return;
    for (int pn = 1; pn <= totalPlayer(); ++pn) {
        auto user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        for (const Json& row : *mt) {
            // Rows are matched by user id, not by their place in the array, and the first match
            // ends the search.
            if (wire::numberOrNaN(row, "uid") != user->userId) continue;
            const int status = wholeOf(row, "pst");
            // Status 0 is a player still holding cards, whose count is shown. Status 1 hides the
            // count and the card box, and other values leave the seat as it is.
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
