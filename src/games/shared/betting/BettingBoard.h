#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "games/shared/betting/PotLedger.h"

namespace betting {

// What the client boards of the betting games keep alike: the players' records by player number
// 1 to Players and the pot totals of pots 1 to Pots. A number holds a record only once the game
// has put one there; User has userId and isAvailable (still in play this match).
template <class User, int Players, int Pots>
class BettingBoard {
  public:
    static constexpr int PLAYERS = Players;
    static constexpr int POTS = Pots;

    User* getUserByPlayerNo(int playerNo) {
        if (playerNo < 1 || playerNo > Players) return nullptr;
        auto& slot = users_[static_cast<size_t>(playerNo - 1)];
        return slot ? &*slot : nullptr;
    }
    const User* getUserByPlayerNo(int playerNo) const {
        return const_cast<BettingBoard*>(this)->getUserByPlayerNo(playerNo);
    }
    // The first of player numbers 1 to maxPlayerNo whose record has that user id.
    User* getUserById(double userId, int maxPlayerNo = Players) {
        for (int pn = 1; pn <= std::min(maxPlayerNo, Players); ++pn)
            if (auto* u = getUserByPlayerNo(pn); u && u->userId == userId) return u;
        return nullptr;
    }
    const User* getUserById(double userId, int maxPlayerNo = Players) const {
        return const_cast<BettingBoard*>(this)->getUserById(userId, maxPlayerNo);
    }
    bool isPlaying(double userId) const {
        const auto* u = getUserById(userId);
        return u && u->isAvailable;
    }
    // The user's record is out of play; the record, or null for a user in none.
    User* userExit(double userId) {
        auto* u = getUserById(userId);
        if (u) u->isAvailable = false;
        return u;
    }

    void plusCoinForCurrentGroupCoin(double coin) { pots_.plusCoinForCurrentGroupCoin(coin); }
    void setCoinForCurrentGroupCoin(double coin) { pots_.setCoinForCurrentGroupCoin(coin); }
    double getCoinOfCurrentGroupCoin() const { return pots_.getCoinOfCurrentGroupCoin(); }
    double getCoinOfGroupCoin(int pot) const { return pots_.getCoinOfGroupCoin(pot); }
    int currentCoinGroup() const { return pots_.currentCoinGroup(); }
    PotLedger& pots() { return pots_; }
    const PotLedger& pots() const { return pots_; }

  protected:
    std::array<std::optional<User>, Players> users_;
    PotLedger pots_{Pots};
};

}  // namespace betting
