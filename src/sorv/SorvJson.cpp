/*
 * Converts JSON values to single-line text and back; null becomes empty text, yet empty text comes
 * back as an empty object.
 */
#include "sorv/SorvJson.h"

#include "runtime/core/Json.h"

namespace sorv {

std::string SorvJson::stringify(const nlohmann::json& value) {
    if (value.is_null()) return {};
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json SorvJson::parse(std::string_view text) {
    if (text.empty()) return nlohmann::json::object();
    return runtime::parseJson(text);
}

}  // namespace sorv
