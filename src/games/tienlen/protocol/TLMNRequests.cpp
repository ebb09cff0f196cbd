/*
 * Builds the outgoing moves and hands each to the outbox as one game command, the kind of move in
 * its command field. A play and a pass also carry the player number and start time, while the
 * other two moves carry the command alone and so need no number check. startOptions sends nothing;
 * it only prepares data for the start request.
 */
#include "games/tienlen/protocol/TLMNRequests.h"

#include "games/shared/protocol/GameJSONKeys.h"
#include "games/tienlen/protocol/TLMNCommand.h"
#include "host/api/IOutbox.h"

namespace tlmn {

namespace {
using G = games::GameJSONKeys;
}  // namespace

bool TLMNRequests::sendDownCard(host::IOutbox& outbox, const Cards& cards, int playerNo,
                                const std::string& startTime) {
    // False from here means the outbox was never asked; past this check the answer is the outbox's
    // own.
    if (playerNo <= 0) return false;
    return outbox.send(TLMNCommand::GAME, {{G::COMMAND, TLMNCommand::DOWN_CARD},
                                           {G::CARDS, cards},
                                           {G::PLAYER_NO, playerNo},
                                           {G::START_TIME, startTime}});
}

bool TLMNRequests::sendPassPlay(host::IOutbox& outbox, int playerNo, const std::string& startTime) {
    if (playerNo <= 0) return false;
    return outbox.send(TLMNCommand::GAME, {{G::COMMAND, TLMNCommand::PASS_PLAY},
                                           {G::PLAYER_NO, playerNo},
                                           {G::START_TIME, startTime}});
}

bool TLMNRequests::sendAutoWin(host::IOutbox& outbox) {
    return outbox.send(TLMNCommand::GAME, {{G::COMMAND, TLMNCommand::AUTO_WIN}});
}

bool TLMNRequests::sendLayLuot(host::IOutbox& outbox) {
    return outbox.send(TLMNCommand::GAME, {{G::COMMAND, TLMNCommand::LAY_LUOT}});
}

nlohmann::json TLMNRequests::startOptions(const Cards& testDeal, bool debugBuild) {
    // A default json value is null, so the explicit object makes the answer {} when no deal is
    // added.
    nlohmann::json options = nlohmann::json::object();
    if (debugBuild) options[G::LIST_CARD] = testDeal;
    return options;
}

}  // namespace tlmn
