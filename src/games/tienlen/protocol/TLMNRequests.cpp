#include "games/tienlen/protocol/TLMNRequests.h"

#include "games/tienlen/protocol/TLMNCommand.h"
#include "games/tienlen/protocol/TLMNJSONKeys.h"
#include "host/api/IOutbox.h"

namespace tlmn {

namespace {
using K = TLMNJSONKeys;
}  // namespace

bool TLMNRequests::sendDownCard(host::IOutbox& outbox, const Cards& cards, int playerNo,
                                const std::string& startTime) {
    if (playerNo <= 0) return false;
    return outbox.send(TLMNCommand::GAME, {{K::COMMAND, TLMNCommand::DOWN_CARD},
                                           {K::CARDS, cards},
                                           {K::PLAYER_NO, playerNo},
                                           {K::START_TIME, startTime}});
}

bool TLMNRequests::sendPassPlay(host::IOutbox& outbox, int playerNo, const std::string& startTime) {
    if (playerNo <= 0) return false;
    return outbox.send(TLMNCommand::GAME, {{K::COMMAND, TLMNCommand::PASS_PLAY},
                                           {K::PLAYER_NO, playerNo},
                                           {K::START_TIME, startTime}});
}

bool TLMNRequests::sendAutoWin(host::IOutbox& outbox) {
    return outbox.send(TLMNCommand::GAME, {{K::COMMAND, TLMNCommand::AUTO_WIN}});
}

bool TLMNRequests::sendLayLuot(host::IOutbox& outbox) {
    return outbox.send(TLMNCommand::GAME, {{K::COMMAND, TLMNCommand::LAY_LUOT}});
}

nlohmann::json TLMNRequests::startOptions(const Cards& testDeal, bool debugBuild) {
    nlohmann::json options = nlohmann::json::object();
    if (debugBuild) options[K::LIST_CARD] = testDeal;
    return options;
}

}  // namespace tlmn
