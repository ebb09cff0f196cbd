/*
 * Pairs a command with the function that reads its content and the GUIProcess step that takes the
 * result. The three move answers share readMoveAnswer, so only the chosen step tells them apart.
 * The handlers are given the match's address, so the match has to outlive them.
 */
#include "games/maubinh/match/MoveHandlers.h"

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/protocol/BXXCommand.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/shared/match/ReadingHandler.h"

namespace binh {

std::unique_ptr<games::MessageHandler> makeMoveHandler(GUIProcess& match, int32_t command) {
    using games::readingHandler;
    using G = GUIProcess;
    switch (command) {
        case BXXCommand::RAND_CARD:
            return readingHandler<DealMessage, readDeal>(&match, &G::ReceiveDealCard);
        case BXXCommand::BINH_XONG:
            return readingHandler<MoveAnswer, readMoveAnswer>(&match, &G::ReceiveBinhXong);
        case BXXCommand::DOI_BAI:
            return readingHandler<MoveAnswer, readMoveAnswer>(&match, &G::ReceiveDoiBai);
        case BXXCommand::MAU_BINH:
            return readingHandler<MoveAnswer, readMoveAnswer>(&match, &G::ReceiveMauBinh);
        case BXXCommand::VIEW_ALL:
            return readingHandler<std::vector<PlayerComparison>, readComparison>(
                &match, &G::ReceiveViewAll);
    }
    // DEAL_CARD_COMPLETE and LIST_CARD_BINH, for example, have no case and end here.
    return nullptr;
}

}  // namespace binh
