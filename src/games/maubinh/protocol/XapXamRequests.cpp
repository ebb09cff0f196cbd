#include "games/maubinh/protocol/XapXamRequests.h"

#include <nlohmann/json.hpp>

#include "games/maubinh/protocol/BXXCommand.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"

namespace binh {

namespace {

using Json = nlohmann::json;

void send(Json content) {
    sorv::SorvClient& socket =
        sorv::SF::socket ? *sorv::SF::socket : sorv::SorvClient::getInstance();
    socket.sendRequest(sorv::RequestCommand(BXXCommand::GAME, std::move(content)));
}

}  // namespace

void XapXamRequests::sendListCardBinh(int playerNo, const std::string& arrangement) {
    send({{BXXJSONKeys::COMMAND, BXXCommand::LIST_CARD_BINH},
          {BXXJSONKeys::PLAYER_NO, playerNo},
          {BXXJSONKeys::CARDS, arrangement}});
}

void XapXamRequests::sendBinhXong(int playerNo, const Cards& cards, const std::string& startTime) {
    send({{BXXJSONKeys::COMMAND, BXXCommand::BINH_XONG},
          {BXXJSONKeys::PLAYER_NO, playerNo},
          {BXXJSONKeys::CARDS, cards},
          {BXXJSONKeys::START_TIME, startTime}});
}

void XapXamRequests::sendAutoMauBinh(const Cards& cards, int playerNo,
                                     const std::string& startTime) {
    send({{BXXJSONKeys::COMMAND, BXXCommand::MAU_BINH},
          {BXXJSONKeys::CARDS, cards},
          {BXXJSONKeys::PLAYER_NO, playerNo},
          {BXXJSONKeys::START_TIME, startTime}});
}

void XapXamRequests::sendDoiBai(int playerNo, const std::string& startTime) {
    send({{BXXJSONKeys::COMMAND, BXXCommand::DOI_BAI},
          {BXXJSONKeys::PLAYER_NO, playerNo},
          {BXXJSONKeys::START_TIME, startTime}});
}

void XapXamRequests::sendDealCardComplete() {
    send({{BXXJSONKeys::COMMAND, BXXCommand::DEAL_CARD_COMPLETE}});
}

void XapXamRequests::sendViewAll(const std::string& startTime) {
    send({{BXXJSONKeys::COMMAND, BXXCommand::VIEW_ALL}, {BXXJSONKeys::START_TIME, startTime}});
}

}  // namespace binh
