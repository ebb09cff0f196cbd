#include "sorv/SorvJson.h"

#include "runtime/net/WireValue.h"

namespace sorv {

std::string SorvJson::stringify(const nlohmann::json& value) {
    if (value.is_null()) return {};
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json SorvJson::parse(std::string_view text) {
    if (text.empty()) return nlohmann::json::object();
    if (const size_t at = runtime::wire::tooDeepAt(text); at != std::string_view::npos)
        throw nlohmann::json::parse_error::create(113, at + 1, "nested too deeply", nullptr);
    return nlohmann::json::parse(text);
}

}  // namespace sorv
