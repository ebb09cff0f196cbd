#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/shared/betting/PotLedger.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace games {

// The pot records of a betting table's pot list ("gdt": {"gci", "c", "lpn"}), read one way by
// both betting games. Anything but a list holds none; an element that is no record names no pot
// and is passed over.
inline std::vector<betting::PotLedger::Record> readPotList(const nlohmann::json& list) {
    namespace wire = runtime::wire;
    using K = BettingJSONKeys;
    std::vector<betting::PotLedger::Record> out;
    for (const auto& r : wire::arrayOrEmpty(list)) {
        if (!r.is_object()) continue;
        betting::PotLedger::Record record;
        record.gci = wire::int32Wrapped(r, K::GROUP_COIN_ID);
        record.c = wire::numberFromAny(r, K::COIN);
        for (const auto& pn : wire::arrayOrEmpty(r, K::LIST_PLAYER_NO))
            record.lpn.push_back(wire::int32Wrapped(pn));
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace games
