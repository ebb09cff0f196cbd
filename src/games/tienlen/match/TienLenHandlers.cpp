#include "games/tienlen/match/TienLenHandlers.h"

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNCommand.h"

namespace tlmn {

void RandCardHandler::accept() {
    if (controller_) controller_->ReceiveRandCard(message);
}
void AutoWinHandler::accept() {
    if (controller_) controller_->ReceiveAutoWin(message);
}
void DownCardHandler::accept() {
    if (controller_) controller_->ReceiveDownCard(message);
}
void PassPlayHandler::accept() {
    if (controller_) controller_->ReceivePassPlay(message);
}
void UserLeaveHandler::accept() {
    if (controller_) controller_->ReceiveUserLeave(message);
}
void UserFinishHandler::accept() {
    if (controller_) controller_->ReceiveUserFinish(message);
}
void ListUserFinishHandler::accept() {
    if (controller_) controller_->ReceiveListUserFinish(message);
}
void RemainCardHandler::accept() {
    if (controller_) controller_->ReceiveRemainCard(message);
}
void EndRoundHandler::accept() {
    if (controller_) controller_->ReceiveEndRound(message);
}
void NextPlayerHandler::accept() {
    if (controller_) controller_->ReceiveNextPlayer(message);
}
void ActiveLayLuotHandler::accept() {
    if (controller_) controller_->ReceiveActiveLayLuot(message);
}
void LayLuotHandler::accept() {
    if (controller_) controller_->ReceiveLayLuot(message);
}
// The match takes its stakes at the start: the next deal shows them leaving every seat.
void SubCoinStartMatchHandler::accept() {
    if (!controller_) return;
    controller_->isSubCoinWhenStartMatch = true;
    controller_->isLuatTLMN41 = true;
}

std::unique_ptr<games::MessageHandler> makeHandler(int command, GUIProcess* controller) {
    using C = TLMNCommand;
    switch (command) {
        case C::RAND_CARD:
            return std::make_unique<RandCardHandler>(controller);
        case C::AUTO_WIN:
            return std::make_unique<AutoWinHandler>(controller);
        case C::DOWN_CARD:
            return std::make_unique<DownCardHandler>(controller);
        case C::PASS_PLAY:
            return std::make_unique<PassPlayHandler>(controller);
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>(controller);
        case C::USER_FINISH:
            return std::make_unique<UserFinishHandler>(controller);
        case C::LIST_USER_FINISH:
            return std::make_unique<ListUserFinishHandler>(controller);
        case C::REMAIN_CARD:
            return std::make_unique<RemainCardHandler>(controller);
        case C::END_ROUND:
            return std::make_unique<EndRoundHandler>(controller);
        case C::NEXT_PLAYER:
            return std::make_unique<NextPlayerHandler>(controller);
        case C::ACTIVE_LAY_LUOT:
            return std::make_unique<ActiveLayLuotHandler>(controller);
        case C::LAY_LUOT:
            return std::make_unique<LayLuotHandler>(controller);
        case C::SUB_COIN_START_MATCH:
            return std::make_unique<SubCoinStartMatchHandler>(controller);
        default:
            return nullptr;
    }
}

}  // namespace tlmn
