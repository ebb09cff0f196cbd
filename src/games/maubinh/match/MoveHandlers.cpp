#include "games/maubinh/match/MoveHandlers.h"

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/protocol/BXXCommand.h"

namespace binh {

std::unique_ptr<games::MessageHandler> makeMoveHandler(GUIProcess& match, int32_t command) {
    switch (command) {
        case BXXCommand::RAND_CARD:
            return std::make_unique<DealHandler>(match, &GUIProcess::ReceiveDealCard);
        case BXXCommand::BINH_XONG:
            return std::make_unique<MoveAnswerHandler>(match, &GUIProcess::ReceiveBinhXong);
        case BXXCommand::DOI_BAI:
            return std::make_unique<MoveAnswerHandler>(match, &GUIProcess::ReceiveDoiBai);
        case BXXCommand::MAU_BINH:
            return std::make_unique<MoveAnswerHandler>(match, &GUIProcess::ReceiveMauBinh);
        case BXXCommand::VIEW_ALL:
            return std::make_unique<ViewAllHandler>(match, &GUIProcess::ReceiveViewAll);
    }
    return nullptr;
}

}  // namespace binh
