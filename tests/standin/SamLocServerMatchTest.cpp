// The Sâm lốc match engine of the game-server stand-in alone, with four players whose moves the
// test makes (or the engine's own timers), on a host that records what the engine sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "ScriptHost.h"
#include "games/samloc/SamLocTestCards.h"
#include "games/samloc/rules/SamLocResult.h"

namespace standintest {
namespace {

using samloc::CardList;
using samloctest::cards;
using standin::Json;

// p1 leads with the 3 of spades; p2 holds the 2 of spades, p3 four 6s; nobody an instant win.
std::vector<int> deckOf(const std::vector<std::string>& hands) {
    std::vector<int> deck;
    std::vector<bool> used(52, false);
    for (const auto& h : hands)
        for (int id : cards(h)) {
            deck.push_back(id);
            used[id] = true;
        }
    for (int id = 0; id < 52; ++id)
        if (!used[id]) deck.push_back(id);
    return deck;
}
const std::vector<std::string> kHands = {
    "3s 4c 5d 7h 8s 9c Jd Qh Kc Ad", "3c 4d 5h 7s 8c 9d Jh Qs Kd 2s",
    "6s 6c 6d 6h 10s 10c Js Qc Ah 3d", "3h 4s 4h 5s 5c 7c 7d 8d 8h 9s"};

class SamLocServerMatchTest : public ::testing::Test {
  public:
    void start(const std::vector<std::string>& hands = kHands, int64_t firstComputer = 5) {
        host.deck = deckOf(hands);
        host.fourAtTheBoard(room, firstComputer);
        match = standin::makeSamLocMatch(host, room);
        match->start({1, 2, 3, 4});
        startTime = host.toOne.at(0).second["st"];
    }
    // Every player answers the sâm question; `declarer` says yes.
    void answerSam(int64_t declarer = 0) {
        for (int64_t id = 1; id <= 4; ++id)
            match->onGameCommand(id, {{"cmd", 11}, {"is", id == declarer}});
        runTimers(1);
    }
    void play(int64_t id, const std::string& c) {
        match->onGameCommand(id, {{"cmd", 2}, {"c", cards(c)}, {"pn", id}, {"st", startTime}});
    }
    void pass(int64_t id) { match->onGameCommand(id, {{"cmd", 3}, {"pn", id}, {"st", startTime}}); }
    std::vector<Json> boardOf(int cmd) const { return host.boardOf(cmd); }
    int turn() const { return match->state()["turn"]; }
    // Fires the engine's timers in order, at most n of them.
    void runTimers(int n) { host.runTimers(n); }
    std::vector<samloc::MoreInfo> records() const {
        std::vector<samloc::MoreInfo> out;
        const std::string rmi = host.ended.at("rmi");
        const std::string part = samloc::SamLocExtraText::split(rmi).records;
        for (int pn = 1; pn <= 4; ++pn)
            if (auto m = samloc::getMoreInfoByPlayerNo(part, pn)) out.push_back(*m);
        return out;
    }

    ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
    std::string startTime;
};

TEST_F(SamLocServerMatchTest, TheDealAndTheSamPeriod) {
    start();
    ASSERT_EQ(host.toOne.size(), 4u);
    for (const auto& [id, deal] : host.toOne) {
        EXPECT_EQ(deal["cmd"], 0);
        EXPECT_EQ(deal["lc"], cards(kHands[id - 1])) << id;
        EXPECT_EQ(deal["pgf"], 1);
        EXPECT_EQ(deal["aw"], false);
        EXPECT_EQ(deal["upi"].size(), 4u);
    }
    EXPECT_TRUE(match->state()["samOpen"]);
    // A declaration goes to everybody; a second one is refused to its sender alone.
    match->onGameCommand(2, {{"cmd", 11}, {"is", true}});
    ASSERT_EQ(boardOf(11).size(), 1u);
    EXPECT_EQ(boardOf(11)[0]["pn"], 2);
    match->onGameCommand(3, {{"cmd", 11}, {"is", true}});
    EXPECT_EQ(boardOf(11).size(), 1u);
    EXPECT_EQ(host.toOne.back().first, 3);
    EXPECT_FALSE(host.toOne.back().second.value("em", "").empty());
    match->onGameCommand(1, {{"cmd", 11}, {"is", false}});
    match->onGameCommand(4, {{"cmd", 11}, {"is", false}});
    runTimers(1);
    // The declarer leads the first round.
    EXPECT_FALSE(match->state()["samOpen"]);
    ASSERT_FALSE(boardOf(10).empty());
    EXPECT_EQ(boardOf(10).back(), Json({{"cmd", 10}, {"pn", 2}, {"ier", true}, {"iir", true}}));
    // The first play that beats the declarer stops the sâm and ends the match.
    play(2, "3c");
    play(3, "6s");
    EXPECT_FALSE(match->running());
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].winRank, 1);
    EXPECT_EQ(host.users[2].coin, 100000 - 60000);
    EXPECT_EQ(host.users[3].coin, 100000 + 60000);
    ASSERT_EQ(boardOf(7).size(), 1u);
    EXPECT_EQ(boardOf(7)[0]["lc"].size(), 4u);
}

TEST_F(SamLocServerMatchTest, RefusalsChopsAndTheSnapshot) {
    start();
    answerSam();
    ASSERT_EQ(turn(), 1);
    play(2, "3c");  // not the turn
    EXPECT_EQ(host.toOne.back().first, 2);
    EXPECT_EQ(host.toOne.back().second["em"], "Bài đánh không hợp lệ.");
    EXPECT_EQ(host.toOne.back().second["ec"], "1");
    play(1, "3s 4c");  // no play type
    EXPECT_EQ(host.toOne.back().second["ec"], "1");
    EXPECT_TRUE(boardOf(2).empty());
    play(1, "Ad");
    ASSERT_EQ(boardOf(2).size(), 1u);
    EXPECT_EQ(boardOf(2)[0]["lc"], cards("Ad"));
    // The play in force for a player who resumes.
    Json snap = match->reconnectSnapshot(2);
    EXPECT_EQ(snap["iem"], false);
    EXPECT_EQ(snap["ldc"], cards("Ad"));
    EXPECT_EQ(snap["ppn"], 1);
    EXPECT_EQ(snap["cpn"], 2);
    EXPECT_EQ(snap["c"].size(), 10u);
    EXPECT_EQ(snap["mt"].size(), 4u);
    play(2, "2s");
    play(3, "6s 6c 6d 6h");  // four 6s chop the single 2
    const auto chops = boardOf(8);
    ASSERT_EQ(chops.size(), 1u);
    EXPECT_EQ(chops[0]["cuter"], 3);
    EXPECT_EQ(chops[0]["cutee"], 2);
    EXPECT_EQ(chops[0]["cwi"], 10000);
    EXPECT_EQ(chops[0]["clo"], -10000);
    EXPECT_EQ(host.users[2].coin, 90000);
    // Everyone else passes: player 3 leads a free round, and a snapshot shows no play.
    pass(4);
    pass(1);
    pass(2);
    EXPECT_EQ(boardOf(3).back()["ier"], true);
    EXPECT_EQ(turn(), 3);
    EXPECT_TRUE(match->reconnectSnapshot(1)["ldc"].empty());
    EXPECT_EQ(match->viewerSnapshot()["mt"].size(), 4u);
}

TEST_F(SamLocServerMatchTest, ATimedOutTurnAndALeaver) {
    start();
    answerSam();
    // The leader's clock runs out: the lowest single goes; the next player's: a pass.
    runTimers(1);
    ASSERT_EQ(boardOf(2).size(), 1u);
    EXPECT_EQ(boardOf(2)[0]["lc"], cards("3s"));
    runTimers(1);
    ASSERT_EQ(boardOf(3).size(), 1u);
    EXPECT_EQ(boardOf(3)[0]["pn"], 2);
    // Player 3 leaves on turn: the server passes for it and the turn moves on.
    ASSERT_EQ(turn(), 3);
    match->onLeave(3);
    ASSERT_EQ(boardOf(4).size(), 1u);
    EXPECT_EQ(boardOf(4)[0]["pn"], 3);
    EXPECT_EQ(boardOf(4)[0]["np"], 4);
    EXPECT_EQ(turn(), 4);
    EXPECT_FALSE(match->plays(3));
    // Two more leave: the last one wins, the leavers rank last.
    match->onLeave(1);
    match->onLeave(2);
    EXPECT_FALSE(match->running());
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3].winRank, 1);
    EXPECT_TRUE(r[0].isLeave && r[1].isLeave && r[2].isLeave);
    EXPECT_FALSE(r[3].isLeave);
}

TEST_F(SamLocServerMatchTest, AnInstantWinEndsTheMatchAfterTheDeal) {
    start({"3s 4c 5d 7h 8s 9c 2s 2c 2d 2h", "3c 4d 5h 7s 8c 9d Jh Qs Kd Ad", kHands[2], kHands[3]});
    EXPECT_EQ(host.toOne.at(0).second["aw"], true);
    EXPECT_FALSE(match->state()["samOpen"]);
    runTimers(1);
    EXPECT_FALSE(match->running());
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].autoWin, samloc::instantWinOf(cards("3s 4c 5d 7h 8s 9c 2s 2c 2d 2h")));
    EXPECT_EQ(r[0].winRank, 1);
    EXPECT_EQ(host.users[1].coin, 100000 + 3 * 20000);
}

// Whole matches of computer players on the engine's timers: each ends with one winner, one
// record per player that reads back, and no coin made or lost.
TEST_F(SamLocServerMatchTest, ComputerPlayersFinishTheirMatches) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        host = ScriptHost();
        room = standin::ServerRoom();
        host.deck.resize(52);
        std::iota(host.deck.begin(), host.deck.end(), 0);
        std::shuffle(host.deck.begin(), host.deck.end(), std::mt19937(seed));
        host.fourAtTheBoard(room, 1);
        match = standin::makeSamLocMatch(host, room);
        match->start({1, 2, 3, 4});
        runTimers(3000);
        ASSERT_FALSE(match->running()) << seed;
        const auto r = records();
        ASSERT_EQ(r.size(), 4u) << seed;
        std::vector<int> ranks;
        for (const auto& m : r)
            ranks.push_back(m.winRank);
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4})) << seed;
        double total = 0;
        for (int64_t id = 1; id <= 4; ++id)
            total += host.users[id].coin;
        EXPECT_EQ(total, 400000) << seed;
    }
}

}  // namespace
}  // namespace standintest
