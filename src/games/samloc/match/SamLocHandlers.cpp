#include "games/samloc/match/SamLocHandlers.h"

#include "games/samloc/match/SamLocController.h"
#include "games/samloc/protocol/SamLocCommand.h"

namespace samloc {

namespace {
std::string text(const nlohmann::json& content) {
    return content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

template <class M, M (*Read)(const nlohmann::json&)>
void SamLocHandler<M, Read>::parsePackage(const nlohmann::json& content) {
    if (logName_) controller_.trace(std::string(logName_) + text(content));
    message = Read(content);
}

bool DealingHandler::checkValid() {
    controller_.listenToTheDeal();
    return true;
}
void DealingHandler::accept() {
    controller_.ReceiveDeal(message);
}
void DownCardHandler::accept() {
    controller_.ReceiveDownCard(message);
}
void PassPlayHandler::accept() {
    controller_.ReceivePassPlay(message);
}
void UserLeaveHandler::accept() {
    controller_.ReceiveUserLeave(message);
}
void RemainCardHandler::accept() {
    controller_.ReceiveRemainCard(message);
}
void EndRoundHandler::accept() {
    controller_.ReceiveEndRound(message);
}
void NextPlayerHandler::accept() {
    controller_.ReceiveNextPlayer(message);
}
bool UserBaoSamHandler::checkValid() {
    return controller_.checkSam(message);
}
void UserBaoSamHandler::accept() {
    controller_.ReceiveSam(message);
}

void CongHeoHandler::parsePackage(const nlohmann::json& content) {
    controller_.trace("CongHeoHandler:" + text(content));
}
void CongHeoHandler::accept() {
    controller_.ReceiveCongHeo();
}

std::unique_ptr<games::MessageHandler> makeHandler(int command, SamLocController& c) {
    using C = SamLocCommand;
    switch (command) {
        case C::RAND_CARD:
            return std::make_unique<DealingHandler>(c, nullptr);
        case C::DOWN_CARD:
            return std::make_unique<DownCardHandler>(c, "DownCardHandler:");
        case C::PASS_PLAY:
            return std::make_unique<PassPlayHandler>(c, "PassPlayHandler:");
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>(c, "UserLeaveHandler:");
        case C::REMAIN_CARD:
            return std::make_unique<RemainCardHandler>(c, "RemainCardHandler:");
        case C::END_ROUND:
            return std::make_unique<EndRoundHandler>(c, "EndRoundHandler:");
        case C::NEXT_PLAYER:
            return std::make_unique<NextPlayerHandler>(c, nullptr);
        case C::SAM:
            return std::make_unique<UserBaoSamHandler>(c, "UserBaoSam: ");
        case C::CONG_HEO:
            return std::make_unique<CongHeoHandler>(c);
        default:
            return nullptr;
    }
}

}  // namespace samloc
