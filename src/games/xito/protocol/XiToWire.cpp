/*
 * Turns loosely typed JSON values into the start time text and player entries that the board uses.
 */
#include "games/xito/protocol/XiToWire.h"

#include "games/xito/protocol/XiToJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace xito {

std::optional<std::string> startTimeText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return runtime::wire::numberText(runtime::wire::numberOrNaN(value));
    return std::nullopt;
}

std::optional<std::vector<XiToBoard::Entry>> playerListFrom(const nlohmann::json& value) {
    namespace wire = runtime::wire;
    using K = XiToJSONKeys;
    // An empty array gives an empty list, not none.
    if (!value.is_array()) return std::nullopt;
    std::vector<XiToBoard::Entry> out;
    for (const auto& e : value) {
        XiToBoard::Entry entry;
        // An id or coin that is not a number becomes NaN, which cannot be mistaken for a real 0,
        // and the entry is still added.
        entry.uid = wire::numberOrNaN(e, K::USER_ID);
        entry.pn = wire::int32Wrapped(e, K::PLAYER_NO);
        entry.pos = wire::int32Wrapped(e, K::POSITION);
        entry.c = wire::numberOrNaN(e, K::COIN);
        out.push_back(entry);
    }
    return out;
}

}  // namespace xito
