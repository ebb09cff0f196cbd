#pragma once

#include <cstdint>

#include "runtime/net/WireValue.h"

namespace host {

// The largest bet a player may set on a board, by game, from the player's coin, level and
// guild rank and the room group's bet range.
struct BetLimits {
    struct Inputs {
        int32_t gameId = 0;
        double coin = 0;
        int32_t level = 0;
        bool isGuildOwner = false;
        bool isGuildSubOwner = false;
        int32_t guildLevel = 0;
        double minBet = 0;
        double maxBet = 0;
        double maxItem = 0;
        // NaN until the server grants one.
        double maxMillionItem = runtime::wire::NaN;
        bool isTourRoom = false;
    };

    static double maxBet(const Inputs& in);
    // Free-bet factors of a guild's owner and sub-owner, by the guild's level.
    static double ownerFactor(int32_t guildLevel);
    static double subOwnerFactor(int32_t guildLevel);
    // Halves go up.
    static double nearestUnit(double amount);
    // Less its remainder modulo 1000.
    static double floorTo1000(double amount);
};

}  // namespace host
