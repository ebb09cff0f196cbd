#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace games {

// The handler of one kind of incoming game message. For each message of its command the game
// calls these in this order.
class MessageHandler {
  public:
    virtual ~MessageHandler() = default;
    // Copies the message's fields into the handler (they stay until the next message of the
    // command); touches nothing else.
    virtual void parsePackage(const nlohmann::json& content) = 0;
    // Whether the message is to be applied.
    virtual bool checkValid() { return true; }
    // Applies the message.
    virtual void accept() {}
};

// How every game reads its messages: one handler object per command id, made on the first
// message of that command (by the command's maker, or else by the game's table of handler
// classes) and kept as long as the factory, so one handler serves every later message of its
// command. The game reads the command id its own way and decides what a message without a
// handler leaves behind.
template <class Handler = MessageHandler>
class HandlerFactory {
  public:
    using Maker = std::function<std::unique_ptr<Handler>()>;
    // The game's handler class of a command; null for a command it does not read.
    using Table = std::function<std::unique_ptr<Handler>(int32_t command)>;

    HandlerFactory() = default;
    explicit HandlerFactory(Table table) : table_(std::move(table)) {}

    void setMaker(int32_t command, Maker maker) { makers_[command] = std::move(maker); }
    // A new handler of the command, outside the cache; null for a command without one.
    std::unique_ptr<Handler> make(int32_t command) const {
        if (const auto it = makers_.find(command); it != makers_.end()) return it->second();
        return table_ ? table_(command) : nullptr;
    }
    // The command's handler, made on first use; null for a command without one.
    Handler* handler(int32_t command) {
        if (auto it = listHandler.find(command); it != listHandler.end()) return it->second.get();
        auto made = make(command);
        if (!made) return nullptr;
        return listHandler.emplace(command, std::move(made)).first->second.get();
    }
    // The command's handler after it parsed the content; null for a command without one.
    Handler* getPacket(int32_t command, const nlohmann::json& content) {
        Handler* h = handler(command);
        if (h) h->parsePackage(content);
        return h;
    }
    // The handler made for a command, or null before its first message.
    Handler* cached(int32_t command) const {
        const auto it = listHandler.find(command);
        return it == listHandler.end() ? nullptr : it->second.get();
    }
    // checkValid, and accept when it holds; whether the message was applied.
    static bool apply(Handler& handler) {
        if (!handler.checkValid()) return false;
        handler.accept();
        return true;
    }
    // Forgets the handlers and the makers.
    void clear() {
        listHandler.clear();
        makers_.clear();
    }

    std::map<int32_t, std::unique_ptr<Handler>> listHandler;

  private:
    Table table_;
    std::map<int32_t, Maker> makers_;
};

}  // namespace games
