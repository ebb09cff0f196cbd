/*
 * Turns a command number into the object that carries one server message into the match.
 * SamLocHandler is the shared form: it writes an optional trace line, lets its reading base parse
 * the content and hands the result to one controller method. The deal and the sâm declaration add
 * a step of their own in checkValid, and cóng heo stands outside the template because it has no
 * message to parse. The handlers hold the controller by pointer or reference and do not own it, so
 * it has to outlive them.
 */
#include "games/samloc/match/SamLocHandlers.h"

#include <string>

#include "games/samloc/match/SamLocController.h"
#include "games/samloc/protocol/SamLocCommand.h"
#include "games/samloc/protocol/SamLocMessages.h"
#include "games/shared/match/ReadingHandler.h"

namespace samloc {

namespace {

// Compact one-line JSON for the log. The replace handler matters: by default dump throws on
// invalid UTF-8, so one badly encoded name in a message would stop its handling at the trace.
std::string text(const nlohmann::json& content) {
    return content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A reading handler that first traces the message under its name (none: no trace).
template <class M, M (*Read)(const nlohmann::json&)>
class SamLocHandler : public games::ReadingHandler<SamLocController, M, Read> {
    using Base = games::ReadingHandler<SamLocController, M, Read>;

  public:
    SamLocHandler(SamLocController& controller, const char* logName, typename Base::Receive receive)
        : Base(&controller, receive), logName_(logName) {}
    void parsePackage(const nlohmann::json& content) override {
        // The null test comes first because building a std::string from a null pointer is
        // undefined. The trace precedes the parsing, so the raw content is logged even if reading
        // it fails.
        if (logName_) this->controller_->trace(std::string(logName_) + text(content));
        Base::parsePackage(content);
    }

  private:
    // Only the pointer is kept, so the name must live as long as the handler; the names passed in
    // this file are string literals or null.
    const char* logName_;
};

// The deal: the match starts to hear the deal animation before it applies the first one.
class DealingHandler : public SamLocHandler<DealMessage, readDeal> {
  public:
    explicit DealingHandler(SamLocController& c)
        : SamLocHandler(c, nullptr, &SamLocController::ReceiveDeal) {}
    bool checkValid() override {
        controller_->listenToTheDeal();
        return true;
    }
};

// A sâm declaration: one the server refused shows its text and goes no further.
class UserBaoSamHandler : public SamLocHandler<SamMessage, readSam> {
  public:
    explicit UserBaoSamHandler(SamLocController& c)
        : SamLocHandler(c, "UserBaoSam: ", &SamLocController::ReceiveSam) {}
    // Looks at the parsed message, so it gives a meaningful answer only after parsePackage.
    bool checkValid() override { return controller_->checkSam(message); }
};

// Cóng heo reads nothing.
class CongHeoHandler : public games::MessageHandler {
  public:
    explicit CongHeoHandler(SamLocController& controller) : controller_(controller) {}
    void parsePackage(const nlohmann::json& content) override {
        controller_.trace("CongHeoHandler:" + text(content));
    }
    void accept() override { controller_.ReceiveCongHeo(); }

  private:
    SamLocController& controller_;
};

// M and Read are named by the caller, and the compiler then checks that the controller method
// takes that same message type.
template <class M, M (*Read)(const nlohmann::json&)>
std::unique_ptr<games::MessageHandler> handler(SamLocController& c, const char* logName,
                                               void (SamLocController::*receive)(const M&)) {
    return std::make_unique<SamLocHandler<M, Read>>(c, logName, receive);
}

}  // namespace

std::unique_ptr<games::MessageHandler> makeHandler(int command, SamLocController& c) {
    using C = SamLocCommand;
    using S = SamLocController;
    switch (command) {
        // RAND_CARD is 0, so zero is a real command here and cannot serve as a mark for no
        // command.
        case C::RAND_CARD:
            return std::make_unique<DealingHandler>(c);
        case C::DOWN_CARD:
            return handler<DownCardMessage, readDownCard>(c,
                                                          "DownCardHandler:", &S::ReceiveDownCard);
        case C::PASS_PLAY:
            return handler<PassPlayMessage, readPassPlay>(c,
                                                          "PassPlayHandler:", &S::ReceivePassPlay);
        case C::USER_LEAVE:
            return handler<UserLeaveMessage, readUserLeave>(
                c, "UserLeaveHandler:", &S::ReceiveUserLeave);
        case C::REMAIN_CARD:
            return handler<RemainCardMessage, readRemainCard>(
                c, "RemainCardHandler:", &S::ReceiveRemainCard);
        case C::END_ROUND:
            return handler<EndRoundMessage, readEndRound>(c,
                                                          "EndRoundHandler:", &S::ReceiveEndRound);
        case C::NEXT_PLAYER:
            return handler<NextPlayerMessage, readNextPlayer>(c, nullptr, &S::ReceiveNextPlayer);
        case C::SAM:
            return std::make_unique<UserBaoSamHandler>(c);
        case C::CONG_HEO:
            return std::make_unique<CongHeoHandler>(c);
        // Commands that have a number but no case end here too: AUTOWIN, 1, gives null just as an
        // undefined number does.
        default:
            return nullptr;
    }
}

}  // namespace samloc
