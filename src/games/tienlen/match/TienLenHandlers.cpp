/*
 * Turns a command number into a handler that decodes the message and calls the matching GUIProcess
 * receiver. Each case ties together a message type, its reader and a member function, and the
 * three must agree on that type.
 */
#include "games/tienlen/match/TienLenHandlers.h"

#include "games/shared/match/ReadingHandler.h"
#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNCommand.h"
#include "games/tienlen/protocol/TLMNMessages.h"

namespace tlmn {

std::unique_ptr<games::MessageHandler> makeHandler(int command, GUIProcess* c) {
    using C = TLMNCommand;
    using games::readingHandler;
    using P = GUIProcess;
    // To support a new command, add a case here with its reader and receiver; without one the
    // command falls to the default and gets no handler. The reader is a template argument, fixed
    // at compile time, while the receiver is passed as a member pointer along with the controller.
    switch (command) {
        case C::RAND_CARD:
            return readingHandler<RandCardMessage, readRandCard>(c, &P::ReceiveRandCard);
        case C::AUTO_WIN:
            return readingHandler<AutoWinMessage, readAutoWin>(c, &P::ReceiveAutoWin);
        case C::DOWN_CARD:
            return readingHandler<DownCardMessage, readDownCard>(c, &P::ReceiveDownCard);
        case C::PASS_PLAY:
            return readingHandler<PassPlayMessage, readPassPlay>(c, &P::ReceivePassPlay);
        case C::USER_LEAVE:
            return readingHandler<UserLeaveMessage, readUserLeave>(c, &P::ReceiveUserLeave);
        case C::USER_FINISH:
            return readingHandler<UserFinishMessage, readUserFinish>(c, &P::ReceiveUserFinish);
        case C::LIST_USER_FINISH:
            return readingHandler<ListUserFinishMessage, readListUserFinish>(
                c, &P::ReceiveListUserFinish);
        case C::REMAIN_CARD:
            return readingHandler<RemainCardMessage, readRemainCard>(c, &P::ReceiveRemainCard);
        case C::END_ROUND:
            return readingHandler<EndRoundMessage, readEndRound>(c, &P::ReceiveEndRound);
        case C::NEXT_PLAYER:
            return readingHandler<NextPlayerMessage, readNextPlayer>(c, &P::ReceiveNextPlayer);
        case C::ACTIVE_LAY_LUOT:
            return readingHandler<ActiveLayLuotMessage, readActiveLayLuot>(
                c, &P::ReceiveActiveLayLuot);
        case C::LAY_LUOT:
            return readingHandler<LayLuotMessage, readLayLuot>(c, &P::ReceiveLayLuot);
        case C::SUB_COIN_START_MATCH:
            return readingHandler<SubCoinStartMatchMessage, readSubCoinStartMatch>(
                c, &P::ReceiveSubCoinStartMatch);
        // Null tells the caller that the command is not one of this game's.
        default:
            return nullptr;
    }
}

}  // namespace tlmn
