#include "games/shared/match/MatchSkeleton.h"

#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

namespace games {

std::optional<int32_t> readCommand(const nlohmann::json& content, const char* key) {
    const auto* raw = runtime::wire::at(content, key);
    if (!raw || !raw->is_number()) return std::nullopt;
    const auto whole = runtime::wire::wholeWithin(raw->get<double>(), INT32_MIN, INT32_MAX);
    if (!whole) return std::nullopt;
    return static_cast<int32_t>(*whole);
}

void traceUnhandled(std::optional<int32_t> cmd, const nlohmann::json& content) {
    const std::string id = cmd ? std::to_string(*cmd)
                               : runtime::wire::member(content, "cmd")
                                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                     .substr(0, 40);
    runtime::log::debug("There is no command name = " + id);
}

}  // namespace games
