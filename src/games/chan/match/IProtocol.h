#pragma once

#include <nlohmann/json.hpp>
#include <type_traits>

#include "games/chan/match/PlayMoveListener.h"
#include "games/chan/protocol/MessageParser.h"
#include "games/shared/match/ReadingHandler.h"
#include "games/shared/protocol/HandlerFactory.h"

namespace danhchan {

// The handler contract of the game's messages (parsePackage, checkValid, accept), as every
// game's.
using IProtocol = games::MessageHandler;

// A handler of one Chắn message kind: parsePackage reads the content into the command's value,
// checkValid drops a refused move (one carrying "em"; a refused claim of ù is told to the
// listener), accept hands the value on. A step that runs later keeps its own copy of the
// value, so a later message of the same id never changes what an earlier one does.
template <class M, M (*Parse)(const nlohmann::json&)>
class ChanHandler : public games::ReadingHandler<PlayMoveListener, M, Parse> {
    using Base = games::ReadingHandler<PlayMoveListener, M, Parse>;

  public:
    explicit ChanHandler(PlayMoveListener& listener)
        : Base(&listener, static_cast<typename Base::Receive>(&PlayMoveListener::accept)) {}

    bool checkValid() override {
        if constexpr (requires { this->message.em; }) {
            if (!this->message.em) return true;
            if constexpr (std::is_same_v<M, HaveUserUMessage>)
                this->controller_->claimRefused(*this->message.em);
            else
                this->controller_->moveRefused(*this->message.em);
            return false;
        } else {
            return true;
        }
    }
};

// One class per message kind, by the game's names.
#define CHAN_HANDLER(Name, Message, parse)            \
    class Name : public ChanHandler<Message, parse> { \
      public:                                         \
        using ChanHandler::ChanHandler;               \
    };
CHAN_HANDLER(RandCardHandler, RandCardMessage, MessageParser::randCard)
CHAN_HANDLER(DanhBaiHandler, DanhBaiMessage, MessageParser::danhBai)
CHAN_HANDLER(AnHandler, AnMessage, MessageParser::an)
CHAN_HANDLER(BocNocHandler, BocNocMessage, MessageParser::bocNoc)
CHAN_HANDLER(DuoiHandler, DuoiMessage, MessageParser::duoi)
CHAN_HANDLER(TraCuaHandler, TraCuaMessage, MessageParser::traCua)
CHAN_HANDLER(ChiuHandler, ChiuMessage, MessageParser::chiu)
CHAN_HANDLER(GaNhaiHandler, GaNhaiMessage, MessageParser::gaNhai)
CHAN_HANDLER(UserLeaveHandler, UserLeaveMessage, MessageParser::userLeave)
CHAN_HANDLER(UserUHandler, UserUMessage, MessageParser::userU)
CHAN_HANDLER(GetListCardInNocHandler, XemNocMessage, MessageParser::xemNoc)
CHAN_HANDLER(BoChiuHandler, BoChiuMessage, MessageParser::boChiu)
CHAN_HANDLER(ChonCaiHandler, ChonNocMessage, MessageParser::chonNoc)
CHAN_HANDLER(HaveUserUHandler, HaveUserUMessage, MessageParser::haveUserU)
CHAN_HANDLER(GetTotalCoinChickenHandle, TotalCoinChickenMessage, MessageParser::totalCoinChicken)
CHAN_HANDLER(ChuaTronBaiHandler, ChuaTronBaiMessage, MessageParser::chuaTronBai)
#undef CHAN_HANDLER

}  // namespace danhchan
