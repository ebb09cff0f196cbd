#include "games/tienlen/protocol/TLMNRequests.h"

#include "games/tienlen/protocol/TLMNCommand.h"
#include "games/tienlen/protocol/TLMNJSONKeys.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"

namespace tlmn {

namespace {
using K = TLMNJSONKeys;

// Moves go out only on an open connection; the answer says whether this one did.
bool send(nlohmann::json content) {
    return sorv::SF::socket && sorv::SF::socket->sendRequestIfConnected(
                                   sorv::RequestCommand(TLMNCommand::GAME, std::move(content)));
}
}  // namespace

bool TLMNRequests::sendDownCard(const Cards& cards, int playerNo, const std::string& startTime) {
    if (playerNo <= 0) return false;
    return send({{K::COMMAND, TLMNCommand::DOWN_CARD},
          {K::CARDS, cards},
          {K::PLAYER_NO, playerNo},
          {K::START_TIME, startTime}});
}

bool TLMNRequests::sendPassPlay(int playerNo, const std::string& startTime) {
    if (playerNo <= 0) return false;
    return send({{K::COMMAND, TLMNCommand::PASS_PLAY},
          {K::PLAYER_NO, playerNo},
          {K::START_TIME, startTime}});
}

bool TLMNRequests::sendAutoWin() {
    return send({{K::COMMAND, TLMNCommand::AUTO_WIN}});
}

bool TLMNRequests::sendLayLuot() {
    return send({{K::COMMAND, TLMNCommand::LAY_LUOT}});
}

nlohmann::json TLMNRequests::startOptions(const Cards& testDeal, bool debugBuild) {
    nlohmann::json options = nlohmann::json::object();
    if (debugBuild) options[K::LIST_CARD] = testDeal;
    return options;
}

}  // namespace tlmn
