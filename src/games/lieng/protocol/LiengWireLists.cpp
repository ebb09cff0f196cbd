#include "games/lieng/protocol/LiengWireLists.h"

#include "runtime/net/WireValue.h"

namespace lieng {

std::vector<std::string> splitAtComma(std::string_view text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        out.emplace_back(text.substr(from, comma - from));
        if (comma == std::string_view::npos) return out;
        from = comma + 1;
    }
}

std::vector<std::vector<int>> cardLists(const nlohmann::json& list) {
    namespace wire = runtime::wire;
    std::vector<std::vector<int>> out;
    for (const auto& cards : wire::arrayOrEmpty(list)) {
        std::vector<int> ids;
        for (const auto& id : wire::arrayOrEmpty(cards))
            ids.push_back(wire::int32Wrapped(id));
        out.push_back(std::move(ids));
    }
    return out;
}

}  // namespace lieng
