#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "games/shared/protocol/HandlerFactory.h"

namespace games {

// The handler of one message kind as most games read theirs: parsePackage keeps the message as
// the protocol's reader reads it, accept hands it to the controller's receiver of the kind (no
// controller: nothing is applied). A game derives from it where a kind checks or traces more.
template <class Controller, class M, M (*Read)(const nlohmann::json&)>
class ReadingHandler : public MessageHandler {
  public:
    using Receive = void (Controller::*)(const M&);

    ReadingHandler(Controller* controller, Receive receive)
        : controller_(controller), receive_(receive) {}
    void parsePackage(const nlohmann::json& content) override { message = Read(content); }
    void accept() override {
        if (controller_) (controller_->*receive_)(message);
    }

    M message{};

  protected:
    Controller* controller_;

  private:
    Receive receive_;
};

// A reading handler of the kind M for the controller's receiver.
template <class M, M (*Read)(const nlohmann::json&), class Controller>
std::unique_ptr<MessageHandler> readingHandler(Controller* controller,
                                               void (Controller::*receive)(const M&)) {
    return std::make_unique<ReadingHandler<Controller, M, Read>>(controller, receive);
}

}  // namespace games
