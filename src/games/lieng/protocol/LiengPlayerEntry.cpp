/*
 * Turns a JSON player list into entries, one per element and in the same order, which matters
 * because the position in the list stands for the player number. Input that is not a list gives an
 * empty vector.
 */
#include "games/lieng/protocol/LiengPlayerEntry.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

std::vector<LiengPlayerEntry> LiengPlayerEntry::listFrom(const nlohmann::json& list) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    std::vector<LiengPlayerEntry> out;
    for (const auto& e : wire::arrayOrEmpty(list)) {
        LiengPlayerEntry entry;
        entry.uid = wire::numberOrNaN(e, K::USER_ID);
        entry.c = wire::numberOrNaN(e, K::COIN);
        entry.pn = wire::int32Wrapped(e, K::PLAYER_NO);
        entry.pos = wire::int32Wrapped(e, K::POSITION);
        // Only the value 1 sets these flags.
        entry.folded = wire::int32Wrapped(e, K::PLAYER_STATUS) == 1;
        entry.left = wire::int32Wrapped(e, K::PLAYER_LEAVE) == 1;
        entry.cfl = wire::numberOrNaN(e, K::COIN_FOLLOW);
        out.push_back(entry);
    }
    return out;
}

}  // namespace lieng
