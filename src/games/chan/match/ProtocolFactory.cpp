#include "games/chan/match/ProtocolFactory.h"

#include <string>

#include "games/chan/rules/DanhChanCommand.h"
#include "runtime/net/WireValue.h"
#include "sorv/SF.h"

namespace danhchan {

namespace {

using C = DanhChanCommand;
using P = MessageParser;

template <class M, M (*Parse)(const nlohmann::json&)>
std::unique_ptr<IProtocol> handler(PlayMoveListener& listener) {
    return std::make_unique<MessageHandler<M, Parse>>(listener);
}

}  // namespace

std::unique_ptr<IProtocol> ProtocolFactory::makeHandler(int cmd) {
    switch (cmd) {
        case C::RAND_CARD:
            return handler<RandCardMessage, P::randCard>(listener_);
        case C::DANH:
            return handler<DanhBaiMessage, P::danhBai>(listener_);
        case C::AN:
            return handler<AnMessage, P::an>(listener_);
        case C::BOC_NOC:
            return handler<BocNocMessage, P::bocNoc>(listener_);
        case C::DUOI:
            return handler<DuoiMessage, P::duoi>(listener_);
        case C::TRACUA:
            return handler<TraCuaMessage, P::traCua>(listener_);
        case C::CHIU:
            return handler<ChiuMessage, P::chiu>(listener_);
        case C::GA_NHAI:
            return handler<GaNhaiMessage, P::gaNhai>(listener_);
        case C::USER_LEAVE:
            return handler<UserLeaveMessage, P::userLeave>(listener_);
        case C::USER_U:
            return handler<UserUMessage, P::userU>(listener_);
        case C::XEM_NOC:
            return handler<XemNocMessage, P::xemNoc>(listener_);
        case C::BOCHIU:
            return handler<BoChiuMessage, P::boChiu>(listener_);
        case C::CHON_NOC:
            return handler<ChonNocMessage, P::chonNoc>(listener_);
        case C::HAVE_USER_U:
            return handler<HaveUserUMessage, P::haveUserU>(listener_);
        case C::TOTAL_COIN_CHICKEN:
            return handler<TotalCoinChickenMessage, P::totalCoinChicken>(listener_);
        case C::CHUA_TRON_BAI:
            return handler<ChuaTronBaiMessage, P::chuaTronBai>(listener_);
        default:
            return nullptr;
    }
}

IProtocol* ProtocolFactory::getHandler(int cmd) {
    auto it = listHandler_.find(cmd);
    if (it != listHandler_.end()) return it->second.get();
    auto made = makeHandler(cmd);
    if (!made) return nullptr;
    return listHandler_.emplace(cmd, std::move(made)).first->second.get();
}

void ProtocolFactory::playMove(const nlohmann::json& content) {
    const auto cmd = MessageParser::command(content);
    IProtocol* h = cmd ? getHandler(*cmd) : nullptr;
    if (!h) {
        // Without a number, "cmd" would read as 0 and a broken message would deal a new match.
        const std::string id =
            cmd ? std::to_string(*cmd)
                : runtime::wire::member(content, "cmd")
                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        sorv::SF::showLog("There is no command name = " + id);
        return;
    }
    h->handle(content);
}

}  // namespace danhchan
