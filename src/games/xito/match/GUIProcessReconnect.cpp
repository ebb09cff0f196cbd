// A match rebuilt from a snapshot: after a reconnect with the own hand and the turn, or for a
// user who takes no part in it.
#include <algorithm>

#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/protocol/CardIds.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/protocol/XiToJSONKeys.h"
#include "games/xito/protocol/XiToWire.h"
#include "games/xito/view/UserSeat_mc.h"
#include "games/xito/view/XiToTable.h"
#include "host/api/SeatPanel.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace xito {

namespace wire = runtime::wire;
using K = XiToJSONKeys;

namespace {
// An entry that is no object, or has no card key, yields an empty array for readCardIds instead of
// a throw from value().
std::vector<int> cardsOf(const nlohmann::json& entry) {
    const auto dc = entry.is_object() ? entry.value(K::DEAL_CARD, nlohmann::json::array())
                                      : nlohmann::json::array();
    return games::readCardIds(dc, 53, 5, "Xì tố snapshot");
}
}  // namespace

// Clears the table and sets up players and card rows even when the match data is no array. It then
// returns false, so receiveGameData stops before the hand and the turn.
bool GUIProcess::rebuild(const nlohmann::json& snapshot, bool viewer) {
    // A snapshot that is no object holds no table (reading one as an object would throw).
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json& table = snapshot.is_object() ? snapshot : none;
    clearUI();
    const bool s = hasSession();
    if (s) {
        if (auto room = services_.board.joinedRoom()) services_.seats.updatePosition(room, false);
        services_.match.setIsPlaying(true);
    }
    const auto mt = table.value(K::MATCH_DATA, nlohmann::json());
    mainBoard.updatePlayerInfo(playerListFrom(mt), this);
    table_.bets.huPhinh->betCoin = roomBet();
    mainBoard.startMatchTime = startTimeText(table.value(K::START_TIME, nlohmann::json()));
    table_.initBoxCards(viewer);
    if (!mt.is_array()) return false;
    // The round is the largest hand's: a player who folded early holds fewer cards.
    int most = 0;
    for (const auto& entry : mt)
        most = std::max(most, static_cast<int>(cardsOf(entry).size()));
    // Hands of 2, 3 and 3 cards give round 2. With no cards at all the result would be -1, so it
    // is held at 0.
    mainBoard.currentRound = std::max(0, most - 1);
    for (int pn = 1; pn <= mainBoard.totalPlayer; ++pn) {
        XiToUser* user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        // Entries are matched by user id, so their order in the snapshot need not follow the
        // player numbers.
        for (const auto& entry : mt) {
            if (!entry.is_object() ||
                !wire::sameId(wire::numberFromAny(entry, K::USER_ID), user->userId))
                continue;
            // Placed with moveNow false; a single moveCoinInBoard follows once all bets and the
            // pots are in.
            doEffectMovePhinh(pn, wire::numberFromAny(entry, K::COIN_FOLLOW),
                              mainBoard.currentCoinGroup(), false, pn == MPlayerNo);
            auto panel = table_.getCompoUserInfoPlayByPlayerNo(pn);
            if (panel) panel->setCoin(wire::numberFromAny(entry, K::COIN));
            if (auto* row = getBoxCards(pn)) {
                user->cardList = cardsOf(entry);
                row->AddCards(user->cardList);
                row->showAll();
                row->ChangePos2Cards(false);
                // Status 1 is a folded player: his cards are added first, then the row is folded
                // and he is marked as out of play.
                if (wire::int32Wrapped(entry, K::PLAYER_STATUS) == 1) {
                    row->UpBo();
                    user->isAvailable = false;
                }
            }
        }
    }
    applyPots(table.value(K::GROUP_COIN_DATA, nlohmann::json()));
    moveCoinInBoard();
    return true;
}

void GUIProcess::receiveGameData(const nlohmann::json& content) {
    if (!content.is_object() || !content.contains(K::IS_END_MATCH)) return;
    // For a finished match only the flag is set; updateInterfaceWhenEndMatchAndGetResultString
    // later rebuilds the seats and settles them.
    if (wire::truthy(content, K::IS_END_MATCH)) {
        isReconectedWhenEndMatch = true;
        return;
    }
    if (!rebuild(content.value(K::DATA_ALL_USER, nlohmann::json::object()), false)) return;
    const auto md = content.value(K::MY_DATA, nlohmann::json());
    // Without a seat or an own hand the rebuilt table stays as it is, and no turn is started.
    if (MPlayerNo <= 0 || !CardOwner || !md.is_object()) return;
    // Emptied first, so the snapshot's cards replace the hand instead of adding to it.
    CardOwner->RemoveAll();
    CardOwner->AddCards(cardsOf(md));
    CardOwner->showAll();
    CardOwner->ChangePos2Cards(false);
    CardOwner->defragment();
    ProcessNextAction(wire::int32Wrapped(md, K::CURRENT_PLAYER),
                      wire::int32Wrapped(md, K::NEXT_ACTION),
                      wire::numberFromAny(md, K::COIN_FOLLOW));
    // A missing key counts as still playing; the hand is folded only if the key is present and
    // false.
    if (md.contains(K::IS_VARIABLE) && !wire::truthy(md, K::IS_VARIABLE)) {
        CardOwner->UpBo();
        if (XiToUser* u = mainBoard.getUserByPlayerNo(MPlayerNo)) u->isAvailable = false;
    }
}

void GUIProcess::processGameDataForViewer(const nlohmann::json& content) {
    if (!content.is_object()) return;
    // Here the content itself is the table, whereas a reconnect carries it under DATA_ALL_USER.
    // The return value is not needed, as no hand or turn follows.
    rebuild(content, true);
}

}  // namespace xito
