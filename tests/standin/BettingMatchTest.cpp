// What the two betting engines of the game-server stand-in (Liêng, Xì tố) must hold alike, with
// people whose every move the test makes: a raise judged before it is taken as a number, stacks
// in whole coins and never more than the gold, and the coins of every account the same in sum
// after a match, whoever leaves, whose session ends or who spends at the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "GameServerState.h"
#include "ScriptHost.h"

namespace standintest {
namespace {

struct BettingGame {
    const char* name;
    int id;
    int call, raise, check, fold, showHand;
    // The deck's front for three players: player 1 the weakest hand, player 2 the strongest.
    std::vector<int> front;
};

// Card ids: 4 × (value − 2) + suit − 1, the aces 48 to 51.
const BettingGame kLieng{"Lieng", 200, 2, 4, 5, 6, 8, {3, 7, 12, 0, 1, 2, 36, 40, 44}};
// Dealt a card a player at a time: player 1 2-3-4-6-7, player 2 four aces, player 3 K high.
const BettingGame kXiTo{"XiTo", 42, 1, 3, 4, 5, 29, {0, 48, 20, 5, 49, 25, 10, 50, 34, 17, 51, 39, 22, 44, 45}};

void PrintTo(const BettingGame& g, std::ostream* out) {
    *out << g.name;
}

std::vector<int> deckFrom(const std::vector<int>& front) {
    std::vector<int> d = front;
    for (int id = 0; id < 52; ++id)
        if (std::find(d.begin(), d.end(), id) == d.end()) d.push_back(id);
    return d;
}

class BettingEngines : public ::testing::TestWithParam<BettingGame> {
  protected:
    const BettingGame& game() const { return GetParam(); }

    // n people at the board with `gold` each, none with a stack yet.
    void seat(int n, double gold, double bet = 1000) {
        host.deck = deckFrom(game().front);
        room.id = 1001;
        room.game = true;
        room.betCoin = bet;
        room.timeOut = 20;
        room.maxUser = 6;
        host.seatPlayers(room, n, gold, n + 1);
    }
    void topUp(int64_t id, double amount) {
        standin::boardIdleCommand(game().id, host, room, id, {{"cmd", 28}, {"dtc", amount}});
    }
    void start(int n) {
        std::vector<int64_t> ids(static_cast<size_t>(n));
        std::iota(ids.begin(), ids.end(), 1);
        match = standin::makeBoardMatch(game().id, host, room);
        host.match = match.get();
        match->start(ids);
    }
    Json players() const { return match->state()["players"]; }
    Json player(int64_t id) const {
        for (const auto& p : players())
            if (p["uid"] == id) return p;
        return Json();
    }
    // The player to act; 0 while nobody may (Xì tố: the opening raise or a card to come).
    int toAct() const {
        const Json s = match->state();
        return s.value("awaitingOpen", false) || s.value("paused", false) ? 0 : s["toAct"].get<int>();
    }
    int64_t idOf(int pn) const {
        for (const auto& p : players())
            if (p["pn"] == pn) return p["uid"];
        return 0;
    }
    bool owes(int pn) const {
        int64_t most = 0;
        for (const auto& p : players()) most = std::max(most, p["roundBet"].get<int64_t>());
        return player(idOf(pn))["roundBet"].get<int64_t>() < most;
    }
    void move(int64_t id, int cmd, Json more = Json::object()) {
        more["cmd"] = cmd;
        more["pn"] = player(id)["pn"];
        match->onGameCommand(id, more);
    }
    // The timers run until a player is to act.
    void toTheFirstTurn() {
        for (int i = 0; i < 10 && match->running() && !toAct(); ++i) host.runTimers(1);
        ASSERT_NE(toAct(), 0) << match->state().dump();
    }
    // The person leaves the board, and his session ends.
    void leaveForGood(int64_t id) {
        match->onLeave(id);
        std::erase(room.users, id);
        room.seats.erase(id);
        host.endSession(id);
    }
    size_t raises() const { return host.boardOf(game().raise).size(); }

    // Plays to the end: `allIn` puts his whole stack in at his first free turn, everybody calls
    // what he owes and checks otherwise.
    void playOut(int64_t allIn) {
        bool raised = false;
        for (int step = 0; step < 200 && match->running(); ++step) {
            const int pn = toAct();
            if (!pn) {
                host.runTimers(1);
                continue;
            }
            const int64_t id = idOf(pn);
            if (id == allIn && !raised && !owes(pn)) {
                raised = true;
                move(id, game().raise, {{"rac", player(id)["stack"]}});
            } else {
                move(id, owes(pn) ? game().call : game().check);
            }
        }
        ASSERT_FALSE(match->running()) << match->state().dump();
    }

    ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
};

TEST_P(BettingEngines, ARaiseIsJudgedBeforeItIsTakenAsAWholeNumber) {
    seat(2, 100000);
    for (int64_t id : {1, 2}) topUp(id, 10000);
    start(2);
    ASSERT_NO_FATAL_FAILURE(toTheFirstTurn());
    const int pn = toAct();
    ASSERT_FALSE(owes(pn));
    const size_t before = raises();
    for (const Json& rac : {Json(1e308), Json(-1e308), Json(1e19), Json(9.3e18), Json(1000.5),
                            Json("1e308"), Json(-1000), Json(20000)}) {
        move(idOf(pn), game().raise, {{"rac", rac}});
        EXPECT_EQ(raises(), before) << rac;
        EXPECT_EQ(toAct(), pn) << rac;
    }
    move(idOf(pn), game().raise, {{"rac", 2000}});
    ASSERT_EQ(raises(), before + 1);
    EXPECT_EQ(host.boardOf(game().raise).back()["rac"], 2000);
}

TEST_P(BettingEngines, ATopUpIsInWholeCoinsAndAMatchMakesOrLosesNoCoin) {
    seat(2, 100000);
    topUp(1, 10000.5);
    topUp(2, 10000);
    EXPECT_EQ(host.toBoard.at(0)["crt"], 10000);
    const double sum = host.coinSum();
    start(2);
    ASSERT_NO_FATAL_FAILURE(playOut(1));
    EXPECT_DOUBLE_EQ(host.coinSum(), sum);
    EXPECT_EQ(host.ended["rd"].size(), 2u);
}

TEST_P(BettingEngines, APlayerWhoRaisedAndWhoseSessionEndedPaysWhatHePutIn) {
    seat(3, 100000);
    for (int64_t id : {1, 2, 3}) topUp(id, 10000);
    const double sum = host.coinSum();
    start(3);
    ASSERT_NO_FATAL_FAILURE(toTheFirstTurn());
    const int64_t raiser = idOf(toAct());
    move(raiser, game().raise, {{"rac", 5000}});
    ASSERT_EQ(host.boardOf(game().raise).back()["rac"], 5000);
    const double putIn = 10000 - player(raiser)["stack"].get<double>();
    leaveForGood(raiser);
    host.runTimers(100, [&] { return match->running(); });
    ASSERT_FALSE(match->running());
    EXPECT_DOUBLE_EQ(host.accounts.at(raiser), 100000 - putIn);
    EXPECT_DOUBLE_EQ(host.coinSum(), sum);
}

// Gold spent at the board after the whole of it went onto the stack: the next match plays with
// what the gold still holds, and while it runs the stack it brought cannot be spent.
TEST_P(BettingEngines, AStackNeverHoldsMoreThanTheGoldAndAMatchHoldsTheStackItPlays) {
    // Xì tố holds a stack to ten bets.
    const double gold = game().id == 42 ? 10000 : 120000, spent = gold - 3000;
    seat(2, gold);
    host.users[2].coin = 1000000;
    topUp(1, gold);
    topUp(2, 10000);
    ASSERT_EQ(host.toBoard.at(0)["crt"], gold);
    host.users[1].coin -= spent;  // what the items bought cost
    const double sum = host.coinSum();
    start(2);
    ASSERT_TRUE(match->running());
    EXPECT_DOUBLE_EQ(host.spendable(1), 0);
    EXPECT_DOUBLE_EQ(host.spendable(2), 1000000 - 10000);
    ASSERT_NO_FATAL_FAILURE(playOut(1));
    EXPECT_DOUBLE_EQ(host.users[1].coin, 0);
    EXPECT_DOUBLE_EQ(host.coinSum(), sum);
    EXPECT_DOUBLE_EQ(host.spendable(2), host.users[2].coin);
}

// A player asks to show his hand any time in it; one who folded has none to show.
TEST_P(BettingEngines, AHandIsShownAtTheAskOfAPlayerStillInIt) {
    seat(3, 100000);
    for (int64_t id : {1, 2, 3}) topUp(id, 10000);
    start(3);
    ASSERT_NO_FATAL_FAILURE(toTheFirstTurn());
    move(idOf(toAct()), game().raise, {{"rac", 1000}});  // the next one owes, and may fold
    const int64_t folder = idOf(toAct());
    move(folder, game().fold);
    ASSERT_NE(toAct(), 0);
    ASSERT_NE(idOf(toAct()), folder);
    const int64_t waiting = 6 - folder - idOf(toAct());  // still in, not on turn
    move(folder, game().showHand);
    move(waiting, game().showHand);
    EXPECT_FALSE(player(folder)["showsCards"].get<bool>());
    EXPECT_TRUE(player(waiting)["showsCards"].get<bool>());
    EXPECT_TRUE(host.boardOf(game().showHand).empty()) << "kept until the end";
}

INSTANTIATE_TEST_SUITE_P(LiengAndXiTo, BettingEngines, ::testing::Values(kLieng, kXiTo),
                         [](const auto& info) { return std::string(info.param.name); });

// Liêng antes before the deal: a hand left with one player at the deal, or with nobody who has
// chips to bet, has no turn to wait for; it goes to its showdown after the deal.
TEST(LiengEngine, AHandWithNobodyToActAtTheDealStillEnds) {
    struct Case {
        const char* what;
        double stack;
        std::vector<int64_t> leaveBeforeTheDeal;
    };
    for (const Case& c : {Case{"all but one left", 10000, {2, 3}},
                          Case{"the antes took every stack", 1000, {}}}) {
        ScriptHost host;
        host.deck = deckFrom(kLieng.front);
        standin::ServerRoom room;
        room.id = 1001;
        room.game = true;
        room.betCoin = 1000;
        room.maxUser = 6;
        host.seatPlayers(room, 3, 100000, 4);
        for (int64_t id : {1, 2, 3})
            standin::boardIdleCommand(200, host, room, id, {{"cmd", 28}, {"dtc", c.stack}});
        const double sum = host.coinSum();
        auto match = standin::makeBoardMatch(200, host, room);
        match->start({1, 2, 3});
        for (int64_t id : c.leaveBeforeTheDeal) match->onLeave(id);
        host.runTimers(20, [&] { return match->running(); });
        EXPECT_FALSE(match->running()) << c.what << ": " << match->state().dump();
        EXPECT_FALSE(host.ended.is_null()) << c.what;
        EXPECT_DOUBLE_EQ(host.coinSum(), sum) << c.what;
    }
}

}  // namespace
}  // namespace standintest
