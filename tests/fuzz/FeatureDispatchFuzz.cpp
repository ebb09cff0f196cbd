// Fuzzes the feature dispatch: the first byte picks a command of the table (or one outside it),
// the rest is the content, as JSON when it reads as JSON (wrong types, missing keys, huge
// arrays) and as a text otherwise. Whatever comes, nothing reaches a handler before the table
// is built or for "cws", each command has one handler made once, and the match-flow readers
// give their documented shapes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "host/connection/FeatureDispatcher.h"
#include "host/messages/MatchFlowMessages.h"
#include "host/session/RequestKeys.h"
#include "runtime/net/WireValue.h"

namespace {

using host::FeatureDispatcher;

void check(bool ok) {
    if (!ok) std::abort();
}

std::map<std::string, int> handled;
std::string current;

// Stands for every handler: reads what the real one reads and counts the messages.
class Probe : public host::IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override {
        ++handled[current];
        if (current == "em") {
            const auto m = host::EndMatchMessage::read(content);
            check(m.rows.is_array());
            (void)m.moreInfo.size();
        } else if (current == "resg") {
            const auto s = host::StartSettings::read(content);
            check(!s.rules || s.rules->size() < content.dump().size() + 1);
        }
    }
};

std::unique_ptr<host::IHandlerMessage> probe() {
    return std::make_unique<Probe>();
}

FeatureDispatcher::Table table() {
    FeatureDispatcher::Table t;
    for (const auto& [name, command] : host::RequestKeys::handled)
        t.emplace_back(command, &probe);
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr size_t kCommands = std::size(host::RequestKeys::handled);
    const size_t pick = data[0] % (kCommands + 3);
    current = pick < kCommands ? std::string(host::RequestKeys::handled[pick].second)
              : pick == kCommands ? std::string(host::RequestKeys::CALL_WS)
              : pick == kCommands + 1 ? std::string("rsg")
                                      : std::string(reinterpret_cast<const char*>(data + 1),
                                                    std::min<size_t>(size - 1, 8));
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto parsed = runtime::wire::parse(body);
    const nlohmann::json content = parsed ? *parsed : nlohmann::json(std::string(body));

    handled.clear();
    FeatureDispatcher dispatcher;
    check(!dispatcher.dispatch(current, content));  // before the table
    dispatcher.build(table());
    bool inTable = false;
    for (const auto& entry : host::RequestKeys::handled)
        inTable = inTable || entry.second == current;
    const bool first = dispatcher.dispatch(current, content);
    check(first == inTable);
    auto* made = dispatcher.handler(current);
    check(inTable ? made != nullptr : made == nullptr);
    dispatcher.build(table());  // a later login keeps what was made
    check(dispatcher.handler(current) == made);
    dispatcher.dispatch(current, content);
    check(handled[current] == (inTable ? 2 : 0));
    check(dispatcher.made().size() == (inTable ? 1u : 0u));
    return 0;
}
