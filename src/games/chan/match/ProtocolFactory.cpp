#include "games/chan/match/ProtocolFactory.h"

#include <string>

#include "games/chan/rules/DanhChanCommand.h"
#include "runtime/net/WireValue.h"
#include "sorv/SF.h"

namespace danhchan {

using C = DanhChanCommand;

ProtocolFactory::ProtocolFactory(PlayMoveListener& listener)
    : listener_(listener), handlers_([this](int32_t cmd) { return makeHandler(cmd); }) {}

std::unique_ptr<IProtocol> ProtocolFactory::makeHandler(int cmd) {
    switch (cmd) {
        case C::RAND_CARD:
            return std::make_unique<RandCardHandler>(listener_);
        case C::DANH:
            return std::make_unique<DanhBaiHandler>(listener_);
        case C::AN:
            return std::make_unique<AnHandler>(listener_);
        case C::BOC_NOC:
            return std::make_unique<BocNocHandler>(listener_);
        case C::DUOI:
            return std::make_unique<DuoiHandler>(listener_);
        case C::TRACUA:
            return std::make_unique<TraCuaHandler>(listener_);
        case C::CHIU:
            return std::make_unique<ChiuHandler>(listener_);
        case C::GA_NHAI:
            return std::make_unique<GaNhaiHandler>(listener_);
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>(listener_);
        case C::USER_U:
            return std::make_unique<UserUHandler>(listener_);
        case C::XEM_NOC:
            return std::make_unique<GetListCardInNocHandler>(listener_);
        case C::BOCHIU:
            return std::make_unique<BoChiuHandler>(listener_);
        case C::CHON_NOC:
            return std::make_unique<ChonCaiHandler>(listener_);
        case C::HAVE_USER_U:
            return std::make_unique<HaveUserUHandler>(listener_);
        case C::TOTAL_COIN_CHICKEN:
            return std::make_unique<GetTotalCoinChickenHandle>(listener_);
        case C::CHUA_TRON_BAI:
            return std::make_unique<ChuaTronBaiHandler>(listener_);
        default:
            return nullptr;
    }
}

IProtocol* ProtocolFactory::getPacket(const nlohmann::json& content) {
    const auto cmd = MessageParser::command(content);
    return cmd ? handlers_.getPacket(*cmd, content) : nullptr;
}

void ProtocolFactory::playMove(const nlohmann::json& content) {
    IProtocol* h = getPacket(content);
    if (!h) {
        const auto cmd = MessageParser::command(content);
        // Without a number, "cmd" would read as 0 and a broken message would deal a new match.
        const std::string id =
            cmd ? std::to_string(*cmd)
                : runtime::wire::member(content, "cmd")
                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        sorv::SF::showLog("There is no command name = " + id);
        return;
    }
    handlers_.apply(*h);
}

}  // namespace danhchan
