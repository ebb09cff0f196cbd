// Every engine's matches played out on their own timers, seeded, with one person and computer
// players: the person's clock runs out at every turn (at the betting games he also calls and
// raises now and then, at the dice he bets), and on the way he buys at the board, tops up,
// leaves, and his session ends now and then. Whatever he does, every match comes to its end,
// and the coins of all the accounts (with a chicken pot the board keeps) are the same in sum
// after it as before, less what he bought. (At the dice the board's owner banks.)
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "GameServerState.h"
#include "ScriptHost.h"

namespace standintest {
namespace {

constexpr int kTaiXiu = 45;

class CoinPlayout : public ::testing::TestWithParam<int> {
  protected:
    int game() const { return GetParam(); }
    bool betting() const { return game() == 200 || game() == 42; }

    void seat(uint32_t seed) {
        room.id = 1001;
        room.game = true;
        room.betCoin = 1000;
        room.timeOut = 20;
        room.rules = game() == 250 ? "6" : "";  // Chắn with its chicken pot
        room.maxUser = standin::boardSeats(game());
        room.name = "9";  // a dice board its owner banks (the house banks a system board's)
        n = 2 + static_cast<int>(seed % 3);
        host.seatPlayers(room, n, 1000000, 2);
        host.users[1].coin = 200000;
        room.owner = 2;
        if (game() == kTaiXiu)
            for (auto& [id, s] : room.seats) s = -1;
    }
    // The person comes back (a new session after the last ended) and sits again.
    void back() {
        if (!host.users.count(1)) {
            auto& u = host.users[1];
            u.id = 1;
            u.name = "p1";
            u.coin = host.accounts.at(1);
            host.accounts.erase(1);
        }
        if (!room.has(1)) {
            room.users.push_back(1);
            room.seats[1] = game() == kTaiXiu ? -1 : 1;
        }
        if (betting())
            standin::boardIdleCommand(game(), host, room, 1, {{"cmd", 28}, {"dtc", 10000}});
    }
    void leave(bool sessionEnds) {
        match->onLeave(1);
        std::erase(room.users, 1);
        room.seats.erase(1);
        if (sessionEnds) host.endSession(1);
    }
    // The person's move at a betting board, at random (out of turn or not allowed: refused).
    void act(uint32_t r) {
        const int liengMoves[] = {2, 4, 5, 6}, xitoMoves[] = {1, 3, 4, 5};
        const int cmd = game() == 200 ? liengMoves[r % 4] : xitoMoves[r % 4];
        const Json players = match->state()["players"];
        for (const auto& p : players)
            if (p["uid"] == 1)
                match->onGameCommand(1, {{"cmd", cmd}, {"pn", p["pn"]}, {"rac", 1000 * (1 + r % 7)}});
    }
    // What an item at the board costs, when the gold no match holds pays it.
    double buy(double price) {
        if (!host.users.count(1) || host.spendable(1) < price) return 0;
        host.users[1].coin -= price;
        return price;
    }

    SeededHost host{0};
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
    int n = 0;
};

TEST_P(CoinPlayout, EveryMatchEndsAndTheAccountsKeepTheirSumWhoeverLeavesBuysOrTopsUp) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        match.reset();
        host = SeededHost(seed);
        room = standin::ServerRoom();
        seat(seed);
        std::mt19937 events(seed);
        std::vector<int64_t> ids(static_cast<size_t>(game() == kTaiXiu ? 0 : n));
        std::iota(ids.begin(), ids.end(), 1);
        for (int m = 0; m < 3; ++m) {
            back();
            const double before = host.coinSum() + chickenPot(room);
            double bought = 0;
            match = standin::makeBoardMatch(game(), host, room);
            host.match = match.get();
            host.ended = Json();
            match->start(ids);
            bool left = false;
            int step = 0;
            for (; step < 5000 && match->running(); ++step) {
                const uint32_t r = events() % 100;
                if (r < 3) bought += buy(5000 * (1 + events() % 20));
                if (r == 3 && betting() && !left)
                    match->onGameCommand(1, {{"cmd", 28}, {"dtc", 5000}});
                if (betting() && !left && r >= 50) act(events());
                if (game() == kTaiXiu && !left && r < 40)
                    match->onGameCommand(1, {{"cmd", 0}, {"cid", 1 + events() % 52}, {"bco", 1000 * (1 + events() % 50)}});
                // Once a match, or after some rounds of dice: he goes, for good now and then.
                if (!left && (r == 4 || (game() == kTaiXiu && step > 300))) {
                    left = true;
                    leave(events() % 2 == 0);
                }
                if (!host.runTimers(1)) break;
            }
            ASSERT_FALSE(match->running()) << "game " << game() << " seed " << seed << " match " << m
                                           << " after " << step << " steps: " << match->state().dump();
            EXPECT_DOUBLE_EQ(host.coinSum() + chickenPot(room), before - bought)
                << "game " << game() << " seed " << seed << " match " << m;
            host.timers.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEngine, CoinPlayout, ::testing::Values(40, 201, 34, 200, 42, 250, 41, kTaiXiu),
                         [](const auto& info) { return "Game" + std::to_string(info.param); });

}  // namespace
}  // namespace standintest
