/*
 * Turns a command id into a fresh handler bound to the match's listener. makeHandler picks the
 * class, and table wraps it in a callable that needs the id alone. From there a message runs
 * through the handler's parse, check and accept steps and ends in the listener overload for its
 * message type.
 */
#include "games/chan/match/ProtocolFactory.h"

#include "games/chan/rules/DanhChanCommand.h"

namespace danhchan {

using C = DanhChanCommand;

// The caller owns the handler, which keeps a pointer to the listener, so the listener must outlive
// it. A new command needs a case here, a CHAN_HANDLER line and an accept overload in
// PlayMoveListener.
std::unique_ptr<IProtocol> ProtocolFactory::makeHandler(int32_t cmd, PlayMoveListener& listener) {
    switch (cmd) {
        case C::RAND_CARD:
            return std::make_unique<RandCardHandler>(listener);
        case C::DANH:
            return std::make_unique<DanhBaiHandler>(listener);
        case C::AN:
            return std::make_unique<AnHandler>(listener);
        case C::BOC_NOC:
            return std::make_unique<BocNocHandler>(listener);
        case C::DUOI:
            return std::make_unique<DuoiHandler>(listener);
        case C::TRACUA:
            return std::make_unique<TraCuaHandler>(listener);
        case C::CHIU:
            return std::make_unique<ChiuHandler>(listener);
        case C::GA_NHAI:
            return std::make_unique<GaNhaiHandler>(listener);
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>(listener);
        case C::USER_U:
            return std::make_unique<UserUHandler>(listener);
        case C::XEM_NOC:
            return std::make_unique<GetListCardInNocHandler>(listener);
        case C::BOCHIU:
            return std::make_unique<BoChiuHandler>(listener);
        case C::CHON_NOC:
            return std::make_unique<ChonCaiHandler>(listener);
        case C::HAVE_USER_U:
            return std::make_unique<HaveUserUHandler>(listener);
        case C::TOTAL_COIN_CHICKEN:
            return std::make_unique<GetTotalCoinChickenHandle>(listener);
        case C::CHUA_TRON_BAI:
            return std::make_unique<ChuaTronBaiHandler>(listener);
        default:
            return nullptr;
    }
}

games::HandlerFactory<IProtocol>::Table ProtocolFactory::table(PlayMoveListener& listener) {
    // The listener is captured by reference, so it must also outlive the table itself.
    return [&listener](int32_t cmd) { return makeHandler(cmd, listener); };
}

}  // namespace danhchan
