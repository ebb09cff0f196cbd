// The Liêng match engine of the game-server stand-in alone, with three people whose every move
// the test makes, on a host that records what the engine sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "GameServerState.h"
#include "ScriptHost.h"

namespace standintest {
namespace {

// Player 1 holds a sáp of 2s, player 2 no points (2, 3, 5), player 3 J-Q-K of spades.
std::vector<int> deck() {
    std::vector<int> d = {0, 1, 2, 3, 7, 12, 36, 40, 44};
    for (int id = 0; id < 52; ++id)
        if (std::find(d.begin(), d.end(), id) == d.end()) d.push_back(id);
    return d;
}

class LiengEngineTest : public ::testing::Test {
  public:
    LiengEngineTest() {
        host.deck = deck();
        room.id = 1001;
        room.game = true;
        room.betCoin = 1000;
        room.timeOut = 20;
        room.maxUser = 6;
        host.seatPlayers(room, 3, 100000, 4);
        host.users[2].name = "p,2|#";
    }
    void topUp(int64_t id, double amount) {
        standin::boardIdleCommand(200, host, room, id, {{"cmd", 28}, {"uid", id}, {"dtc", amount}});
    }
    void startMatch(std::vector<int64_t> ids = {1, 2, 3}) {
        match = standin::makeBoardMatch(200, host, room);
        host.toOne.clear();
        host.toBoard.clear();
        match->start(ids);
        runNext();  // the deal
    }
    // The earliest timer (the engine's only pending one, or its oldest).
    void runNext() {
        ASSERT_FALSE(host.timers.empty());
        host.runTimers(1);
    }
    void act(int64_t id, int cmd, Json more = Json::object()) {
        more["cmd"] = cmd;
        const Json state = match->state();
        for (const auto& p : state["players"])
            if (p["uid"] == id) more["pn"] = p["pn"];
        match->onGameCommand(id, more);
    }
    std::vector<Json> boardOf(int cmd) const { return host.boardOf(cmd); }
    int toAct() { return match->state()["toAct"]; }

    ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
};

TEST_F(LiengEngineTest, AMatchFromTheAnteToTheResultText) {
    for (int64_t id = 1; id <= 3; ++id) topUp(id, 10000);
    ASSERT_EQ(host.toBoard.size(), 3u);
    EXPECT_EQ(host.toBoard[0], (Json{{"cmd", 28}, {"uid", 1}, {"cdt", 10000}, {"crt", 10000}}));
    startMatch();
    const Json start = boardOf(0).at(0);
    EXPECT_EQ(start["dp"], 1);
    EXPECT_EQ(start["c"], 1000);
    ASSERT_EQ(start["upi"].size(), 3u);
    EXPECT_EQ(start["upi"][1], (Json{{"uid", 2}, {"pn", 2}, {"pos", 2}, {"c", 9000}, {"cfl", 0},
                                     {"pst", 0}, {"plv", 0}}));
    // Each client sees its own three cards and backs for the others.
    ASSERT_EQ(host.toOne.size(), 3u);
    for (const auto& [id, deal] : host.toOne) {
        EXPECT_EQ(deal["cmd"], 1);
        EXPECT_EQ(deal["fprc"], 2);
        EXPECT_EQ(deal["cp"], 2);  // the player after the dealer acts first
        EXPECT_EQ(deal["nac"], 90);
        for (int pn = 1; pn <= 3; ++pn)
            if (pn == id)
                EXPECT_NE(deal["lc"][pn - 1][0], 52) << id;
            else
                EXPECT_EQ(deal["lc"][pn - 1], (Json{52, 52, 52})) << id;
    }
    EXPECT_EQ(host.toOne[2].second["ty"], 4);  // a liêng of one suit
    EXPECT_EQ(host.toOne[1].second["p"], 0);

    // Out of turn, and a raise while owing, are ignored.
    act(3, 5);
    EXPECT_TRUE(boardOf(5).empty());
    act(2, 4, {{"rac", 1000}, {"st", host.toOne[0].second["st"]}});
    EXPECT_EQ(boardOf(4).at(0),
              (Json{{"cmd", 4}, {"pn", 2}, {"rac", 1000}, {"np", 3}, {"nac", 91}, {"cfl", 1000},
                    {"rob", 3}}));
    act(3, 4, {{"rac", 1000}});
    EXPECT_EQ(boardOf(4).size(), 1u);
    act(3, 2, {{"cc", 1000}});
    EXPECT_EQ(boardOf(2).at(0), (Json{{"cmd", 2}, {"pn", 3}, {"cc", 1000}, {"np", 1}, {"nac", 91},
                                      {"ri", 0}, {"ccn", 1000}}));
    act(1, 6);
    // The fold ends the round: next action 53, then the pot of the two left.
    EXPECT_EQ(boardOf(6).at(0)["nac"], 53);
    EXPECT_EQ(boardOf(23).at(0)["gdt"],
              (Json::array({{{"gci", 0}, {"c", 5000}, {"lpn", {2, 3}}}})));
    runNext();
    const Json show = boardOf(30).at(0);
    EXPECT_EQ(show["lpn"], "1,1,1,2,2,2,3,3,3");
    EXPECT_EQ(show["lc"], "0,1,2,3,7,12,36,40,44");
    EXPECT_EQ(show["ubh"], false);
    ASSERT_FALSE(host.ended.is_null());
    EXPECT_EQ(host.ended["rd"], (Json{"1,-1000,0,0,0,p1", "2,-2000,0,0,0,p 2  ", "3,3000,0,0,0,p3"}));
    EXPECT_EQ(host.ended["rmi"],
              "1,1,9000,6,0^1^2,0|2,2,8000,1,3^7^12,0|3,3,13000,4,36^40^44,0#3#0#5000$"
              "{\"dgw\":[{\"c\":5000,\"gci\":0}],\"pn\":3}");
    EXPECT_EQ(host.users[3].coin, 103000);
    EXPECT_FALSE(match->running());
}

TEST_F(LiengEngineTest, ARunOutClockChecksWhenItMayAndFoldsOtherwise) {
    for (int64_t id = 1; id <= 3; ++id) topUp(id, 10000);
    startMatch();
    runNext();  // player 2's clock: a check
    EXPECT_EQ(boardOf(5).at(0)["pn"], 2);
    act(3, 4, {{"rac", 2000}});
    runNext();  // player 1 owes 2000: a fold
    EXPECT_EQ(boardOf(6).at(0)["pn"], 1);
    EXPECT_EQ(toAct(), 2);
}

TEST_F(LiengEngineTest, StacksTopUpsAndTheDealerBetweenMatches) {
    // Player 1 has no stack: he sits the match out, seeing backs only.
    topUp(2, 10000);
    topUp(3, 200000);  // capped by the gold
    EXPECT_EQ(host.toBoard.back()["crt"], 100000);
    startMatch();
    EXPECT_EQ(boardOf(0).at(0)["upi"].size(), 2u);
    EXPECT_EQ(host.toOne[0].first, 1);
    EXPECT_EQ(host.toOne[0].second["lc"], (Json{{52, 52, 52}, {52, 52, 52}}));
    // A top-up during the match waits for its end.
    match->onGameCommand(2, {{"cmd", 28}, {"uid", 2}, {"dtc", 5000}});
    EXPECT_TRUE(boardOf(28).empty());
    EXPECT_FALSE(match->plays(1));
    while (match->running()) {
        const int pn = toAct();
        if (!pn) {
            runNext();
            continue;
        }
        // Everyone checks when he may and folds otherwise.
        const auto id = match->state()["players"][pn - 1]["uid"].get<int64_t>();
        act(id, 5);
        if (match->running() && toAct() == pn) act(id, 6);
        ASSERT_TRUE(!match->running() || toAct() != pn);
    }
    ASSERT_EQ(boardOf(28).size(), 1u);
    EXPECT_EQ(boardOf(28)[0]["cdt"], 5000);
    // The next match's dealer is the next seat's player, the one after him acts first.
    topUp(1, 10000);
    startMatch();
    // (The first match's dealer sat at seat 2.)
    EXPECT_EQ(boardOf(0).at(0)["dp"], 3);
    EXPECT_EQ(host.toOne[0].second["cp"], 1);
}


// Seeded boards of one person who never acts (his clock runs out every turn) and four computer
// players, ten matches each on the engine's own timers: every match ends, and no match makes or
// loses chips at the table, nor coins in the accounts.
TEST(LiengMatchPlayout, EveryMatchEndsAndTheStacksAndTheCoinsKeepTheirSum) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ScriptHost host;
        std::mt19937 random(seed);
        standin::ServerRoom room;
        room.betCoin = 1000;
        room.maxUser = 6;
        host.seatPlayers(room, 5, 1000000, 2);
        standin::boardIdleCommand(200, host, room, 1, {{"cmd", 28}, {"dtc", 10000}});
        double sum = 0;
        for (int m = 0; m < 10; ++m) {
            host.deck.resize(52);
            std::iota(host.deck.begin(), host.deck.end(), 0);
            std::shuffle(host.deck.begin(), host.deck.end(), random);
            const double coins = host.coinSum();
            auto match = standin::makeBoardMatch(200, host, room);
            match->start({1, 2, 3, 4, 5});
            // (A computer player short of the ante has just brought a new stack.)
            sum = 0;
            for (const auto& [id, stack] : room.tableState["stacks"].items()) sum += stack.get<double>();
            host.runTimers(500, [&] { return match->running(); });
            ASSERT_FALSE(match->running()) << "seed " << seed << ": " << match->state().dump();
            double now = 0;
            for (const auto& [id, stack] : room.tableState["stacks"].items()) now += stack.get<double>();
            ASSERT_DOUBLE_EQ(now, sum) << "seed " << seed << " match " << m;
            ASSERT_DOUBLE_EQ(host.coinSum(), coins) << "seed " << seed << " match " << m;
        }
    }
}

}  // namespace
}  // namespace standintest
