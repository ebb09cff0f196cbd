#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/maubinh/protocol/BinhWire.h"
#include "games/shared/protocol/HandlerFactory.h"

namespace binh {

class GUIProcess;

// The handler of one kind of the server's match messages: it keeps the message as the
// protocol's reader reads it, and hands it to the controller's step for that kind.
template <class Message, Message (*read)(const nlohmann::json&)>
class StepHandler : public games::MessageHandler {
  public:
    using Step = void (GUIProcess::*)(const Message&);
    StepHandler(GUIProcess& match, Step step) : match_(match), step_(step) {}
    void parsePackage(const nlohmann::json& content) override { message_ = read(content); }
    void accept() override { (match_.*step_)(message_); }

  private:
    GUIProcess& match_;
    Step step_;
    Message message_{};
};

// The deal (RAND_CARD).
using DealHandler = StepHandler<DealMessage, readDeal>;
// The answer to a submit (BINH_XONG), a take-back (DOI_BAI) or a declaration (MAU_BINH).
using MoveAnswerHandler = StepHandler<MoveAnswer, readMoveAnswer>;
// The comparison of every hand (VIEW_ALL), which starts the reveal.
using ViewAllHandler = StepHandler<std::vector<PlayerComparison>, readComparison>;

// The handler of each command the game reads; null for another.
std::unique_ptr<games::MessageHandler> makeMoveHandler(GUIProcess& match, int32_t command);

}  // namespace binh
