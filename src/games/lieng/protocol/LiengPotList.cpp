/*
 * Converts a JSON list of pots into ledger records, one per element in list order; input that is
 * not a list gives none.
 */
#include "games/lieng/protocol/LiengPotList.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

std::vector<betting::PotLedger::Record> potListFrom(const nlohmann::json& list) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    std::vector<betting::PotLedger::Record> out;
    for (const auto& r : wire::arrayOrEmpty(list)) {
        betting::PotLedger::Record record;
        record.gci = wire::int32Wrapped(r, K::GROUP_COIN_ID);
        record.c = wire::numberOrNaN(r, K::COIN);
        // A pot without a player list is still kept, with lpn left as the record starts.
        for (const auto& pn : wire::arrayOrEmpty(r, K::LIST_PLAYER_NO))
            record.lpn.push_back(wire::int32Wrapped(pn));
        out.push_back(record);
    }
    return out;
}

}  // namespace lieng
