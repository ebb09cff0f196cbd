#include "games/samloc/match/SamLocHandlers.h"

#include "games/samloc/match/SamLocController.h"
#include "games/samloc/protocol/SamLocCommand.h"
#include "sorv/SF.h"
#include "sorv/SorvJson.h"

namespace samloc {

template <class M, M (*Read)(const nlohmann::json&)>
void SamLocHandler<M, Read>::parsePackage(const nlohmann::json& content) {
    if (logName_) sorv::SF::showLog(std::string(logName_) + sorv::SorvJson::stringify(content));
    message = Read(content);
}

bool DealingHandler::checkValid() {
    controller_.listenToTheDeal();
    return true;
}
void DealingHandler::accept() {
    controller_.ReceiveDeal(message);
}
bool DownCardHandler::checkValid() {
    return true;
}
void DownCardHandler::accept() {
    controller_.ReceiveDownCard(message);
}
bool PassPlayHandler::checkValid() {
    return true;
}
void PassPlayHandler::accept() {
    controller_.ReceivePassPlay(message);
}
bool UserLeaveHandler::checkValid() {
    return true;
}
void UserLeaveHandler::accept() {
    controller_.ReceiveUserLeave(message);
}
bool RemainCardHandler::checkValid() {
    return true;
}
void RemainCardHandler::accept() {
    controller_.ReceiveRemainCard(message);
}
bool EndRoundHandler::checkValid() {
    return true;
}
void EndRoundHandler::accept() {
    controller_.ReceiveEndRound(message);
}
bool NextPlayerHandler::checkValid() {
    return true;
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
    sorv::SF::showLog("CongHeoHandler:" + sorv::SorvJson::stringify(content));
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
