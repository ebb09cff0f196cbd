#include "games/tienlen/match/TienLenHandlers.h"

#include "games/tienlen/protocol/TLMNCommand.h"

namespace tlmn {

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
