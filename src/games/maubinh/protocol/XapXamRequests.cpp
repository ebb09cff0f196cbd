/*
 * Builds the client's move messages and hands each to the outbox under the one GAME command, with
 * the move itself named in the COMMAND field. Nothing is kept between calls and no argument is
 * checked, so the order of moves and the content of the cards are up to the caller. The start time
 * goes out exactly as given, empty or not.
 */
#include "games/maubinh/protocol/XapXamRequests.h"

#include <nlohmann/json.hpp>

#include "games/maubinh/protocol/BXXCommand.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "host/api/IOutbox.h"
#include "runtime/core/Log.h"

namespace binh {

using G = games::GameJSONKeys;

// The arrangement travels as text, under the same key that holds a list of ids in sendBinhXong and
// sendAutoMauBinh. No start time goes with it.
void XapXamRequests::sendListCardBinh(int playerNo, const std::string& arrangement) {
    outbox_.send(BXXCommand::GAME, {{G::COMMAND, BXXCommand::LIST_CARD_BINH},
                                    {G::PLAYER_NO, playerNo},
                                    {G::CARDS, arrangement}});
}

void XapXamRequests::sendBinhXong(int playerNo, const Cards& cards, const std::string& startTime) {
    outbox_.send(BXXCommand::GAME, {{G::COMMAND, BXXCommand::BINH_XONG},
                                    {G::PLAYER_NO, playerNo},
                                    {G::CARDS, cards},
                                    {G::START_TIME, startTime}});
}

// Takes the cards before the player number, the reverse of sendBinhXong.
void XapXamRequests::sendAutoMauBinh(const Cards& cards, int playerNo,
                                     const std::string& startTime) {
    outbox_.send(BXXCommand::GAME, {{G::COMMAND, BXXCommand::MAU_BINH},
                                    {G::CARDS, cards},
                                    {G::PLAYER_NO, playerNo},
                                    {G::START_TIME, startTime}});
}

void XapXamRequests::sendDoiBai(int playerNo, const std::string& startTime) {
    outbox_.send(
        BXXCommand::GAME,
        {{G::COMMAND, BXXCommand::DOI_BAI}, {G::PLAYER_NO, playerNo}, {G::START_TIME, startTime}});
}

// Carries the command alone, without player number or start time.
void XapXamRequests::sendDealCardComplete() {
    outbox_.send(BXXCommand::GAME, {{G::COMMAND, BXXCommand::DEAL_CARD_COMPLETE}});
}

void XapXamRequests::sendViewAll(const std::string& startTime) {
    outbox_.send(BXXCommand::GAME,
                 {{G::COMMAND, BXXCommand::VIEW_ALL}, {G::START_TIME, startTime}});
}

void trace(host::IOutbox& outbox, const std::string& line) {
    outbox.trace(line);
    runtime::log::debug(line);
}

}  // namespace binh
