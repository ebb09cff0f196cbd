/*
 * Reads command numbers out of JSON messages without throwing on a wrong type, and logs commands
 * nobody handled. A value that does not fit comes back as nullopt, so callers need only one test.
 */
#include "games/shared/match/MatchSkeleton.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

namespace games {

std::optional<int32_t> readCommand(const nlohmann::json& content, const char* key) {
    const auto* raw = runtime::wire::at(content, key);
    if (!raw || !raw->is_number()) return std::nullopt;
    // Checked as a double before the cast, because casting a value outside the 32-bit range would
    // be undefined.
    const auto whole = runtime::wire::wholeWithin(raw->get<double>(), INT32_MIN, INT32_MAX);
    if (!whole) return std::nullopt;
    return static_cast<int32_t>(*whole);
}

std::optional<int32_t> readCommandOrDigits(const nlohmann::json& content, const char* key) {
    const auto* raw = runtime::wire::at(content, key);
    // Whatever is not a string, a missing key included, follows the number rules.
    if (!raw || !raw->is_string()) return readCommand(content, key);
    const auto& text = raw->get_ref<const std::string&>();
    // Nine digits at the most: every such text is a 32-bit whole number.
    const bool digits = !text.empty() && text.size() <= 9 &&
                        std::all_of(text.begin(), text.end(),
                                    [](unsigned char ch) { return std::isdigit(ch) != 0; });
    // Signs, spaces and empty text are refused: "0042" gives 42, "-5" gives nothing.
    if (!digits) return std::nullopt;
    return std::stoi(text);
}

void traceUnhandled(std::optional<int32_t> cmd, const nlohmann::json& content) {
    // Without a number the raw value is logged, cut to 40 bytes; the replace handler keeps invalid
    // UTF-8 from making dump throw.
    const std::string id = cmd ? std::to_string(*cmd)
                               : runtime::wire::member(content, "cmd")
                                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                     .substr(0, 40);
    runtime::log::debug("There is no command name = " + id);
}

}  // namespace games
