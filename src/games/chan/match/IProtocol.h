#pragma once

#include <nlohmann/json.hpp>
#include <type_traits>

#include "games/chan/protocol/MessageParser.h"
#include "games/chan/match/PlayMoveListener.h"

namespace danhchan {

// The handler of one server message id: read the message, check it, apply it when valid.
class IProtocol {
  public:
    virtual ~IProtocol() = default;
    virtual void handle(const nlohmann::json& content) = 0;
};

// The handler of one command: parsePackage reads the content into the command's value,
// checkValid drops a refused move, accept hands the value on. Nothing of a message is kept in
// the handler, so a later message of the same id never changes what an earlier one does.
template <class M, M (*Parse)(const nlohmann::json&)>
class MessageHandler : public IProtocol {
  public:
    explicit MessageHandler(PlayMoveListener& listener) : listener_(listener) {}

    void handle(const nlohmann::json& content) final {
        const M message = parsePackage(content);
        if (checkValid(message)) accept(message);
    }

    M parsePackage(const nlohmann::json& content) const { return Parse(content); }

    bool checkValid(const M& message) const {
        if constexpr (requires { message.em; }) {
            if (!message.em) return true;
            if constexpr (std::is_same_v<M, HaveUserUMessage>) listener_.claimRefused(*message.em);
            return false;
        } else {
            return true;
        }
    }

    void accept(const M& message) const { listener_.accept(message); }

  private:
    PlayMoveListener& listener_;
};

}  // namespace danhchan
