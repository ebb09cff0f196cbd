#include "games/maubinh/protocol/XapXamRequests.h"

#include <nlohmann/json.hpp>

#include "games/maubinh/protocol/BXXCommand.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "host/api/IOutbox.h"
#include "runtime/core/Log.h"

namespace binh {

void XapXamRequests::sendListCardBinh(int playerNo, const std::string& arrangement) {
    outbox_.send(BXXCommand::GAME, {{BXXJSONKeys::COMMAND, BXXCommand::LIST_CARD_BINH},
                                    {BXXJSONKeys::PLAYER_NO, playerNo},
                                    {BXXJSONKeys::CARDS, arrangement}});
}

void XapXamRequests::sendBinhXong(int playerNo, const Cards& cards, const std::string& startTime) {
    outbox_.send(BXXCommand::GAME, {{BXXJSONKeys::COMMAND, BXXCommand::BINH_XONG},
                                    {BXXJSONKeys::PLAYER_NO, playerNo},
                                    {BXXJSONKeys::CARDS, cards},
                                    {BXXJSONKeys::START_TIME, startTime}});
}

void XapXamRequests::sendAutoMauBinh(const Cards& cards, int playerNo,
                                     const std::string& startTime) {
    outbox_.send(BXXCommand::GAME, {{BXXJSONKeys::COMMAND, BXXCommand::MAU_BINH},
                                    {BXXJSONKeys::CARDS, cards},
                                    {BXXJSONKeys::PLAYER_NO, playerNo},
                                    {BXXJSONKeys::START_TIME, startTime}});
}

void XapXamRequests::sendDoiBai(int playerNo, const std::string& startTime) {
    outbox_.send(BXXCommand::GAME, {{BXXJSONKeys::COMMAND, BXXCommand::DOI_BAI},
                                    {BXXJSONKeys::PLAYER_NO, playerNo},
                                    {BXXJSONKeys::START_TIME, startTime}});
}

void XapXamRequests::sendDealCardComplete() {
    outbox_.send(BXXCommand::GAME, {{BXXJSONKeys::COMMAND, BXXCommand::DEAL_CARD_COMPLETE}});
}

void XapXamRequests::sendViewAll(const std::string& startTime) {
    outbox_.send(BXXCommand::GAME, {{BXXJSONKeys::COMMAND, BXXCommand::VIEW_ALL},
                                    {BXXJSONKeys::START_TIME, startTime}});
}

void trace(host::IOutbox& outbox, const std::string& line) {
    outbox.trace(line);
    runtime::log::debug(line);
}

}  // namespace binh
