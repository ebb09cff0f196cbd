/*
 * Finds the handler of a command in two steps: made_ is searched first, and on a miss the factory
 * in classes_ makes a handler that is stored for later messages. Until build has run, lookups
 * return null and dispatch returns false.
 */
#include "host/connection/FeatureDispatcher.h"

#include <exception>

#include "host/session/RequestKeys.h"

namespace host {

IHandlerMessage::~IHandlerMessage() = default;

void FeatureDispatcher::build(const Table& table) {
    if (classes_) return;
    classes_ = std::make_unique<std::map<std::string, Factory, std::less<>>>();
    // A null factory is skipped, and emplace keeps the first entry when a command is listed twice.
    for (const auto& [command, factory] : table)
        if (factory) classes_->emplace(command, factory);
}

IHandlerMessage* FeatureDispatcher::handler(std::string_view command) {
    if (!classes_) return nullptr;
    if (auto found = made_.find(command); found != made_.end()) return found->second.get();
    const auto entry = classes_->find(command);
    if (entry == classes_->end()) return nullptr;
    auto made = entry->second();
    // Taken before the move below empties made; the handler itself stays at this address.
    auto* raw = made.get();
    made_.emplace(std::string(command), std::move(made));
    return raw;
}

bool FeatureDispatcher::dispatch(std::string_view command, const nlohmann::json& content) {
    if (!classes_ || command == RequestKeys::CALL_WS) return false;
    auto* target = handler(command);
    if (!target) return false;
    try {
        target->handleMessage(content);
    } catch (const std::exception& e) {
        if (onFailure) onFailure(command, e.what());
        return false;
    }
    return true;
}

}  // namespace host
