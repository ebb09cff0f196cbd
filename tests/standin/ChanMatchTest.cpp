// The Chắn match engine of the game-server stand-in alone, with people whose every move the test
// makes and computer players, on a host that records what the engine sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "GameServerState.h"
#include "ScriptHost.h"
#include "games/chan/ChanCards.h"
#include "games/chan/MatchDecks.h"

namespace standintest {
namespace {

using namespace chantest;
using Cards = std::vector<int>;
constexpr int kChan = 250;

// Player 2 holds nine chắn and Nhị Văn 2; player 1, who deals and plays first, holds Nhị Văn 1
// among twenty singles: his discard of it makes player 2's ten chắn.
std::vector<Cards> tenChanOnTheFirstDiscard() {
    Cards second;
    for (int g = 0; g < 9; ++g) {
        second.push_back(4 * g + 1);
        second.push_back(4 * g + 2);
    }
    second.push_back(VN(2, 2));
    return {{VN(2, 1)}, second};
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out(1);
    for (char ch : text)
        if (ch == sep)
            out.emplace_back();
        else
            out.back() += ch;
    return out;
}

class ChanEngineTest : public ::testing::Test {
  public:
    void seat(int people, int computers, const std::string& rules) {
        room.id = 1001;
        room.game = true;
        room.betCoin = 1000;
        room.timeOut = 20;
        room.rules = rules;
        host.seatPlayers(room, people + computers, 100000, people + 1);
        room.owner = 1;
    }
    void startMatch(const std::vector<Cards>& hands, const Cards& drawFirst = {}) {
        host.deck = deckFor(hands, drawFirst);
        match = standin::makeBoardMatch(kChan, host, room);
        std::vector<int64_t> ids(room.seats.size());
        std::iota(ids.begin(), ids.end(), 1);
        match->start(ids);
    }
    void act(int64_t id, Json c) { match->onGameCommand(id, c); }
    void choose(int group = 3) { act(1, {{"cmd", 97}, {"chg", group}}); }
    std::vector<Json> toBoard(int cmd) const { return host.boardOf(cmd); }
    // What went to one user alone.
    std::vector<Json> toUser(int64_t id) const {
        std::vector<Json> out;
        for (const auto& [to, m] : host.toOne)
            if (to == id) out.push_back(m);
        return out;
    }
    Json state() const { return match->state(); }

    ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
};

TEST_F(ChanEngineTest, TheServerDeclaresTheWinItFindsAndTheWinnersDeclarationEndsTheMatch) {
    seat(2, 0, "1");
    room.users.push_back(9);  // a viewer
    startMatch(tenChanOnTheFirstDiscard());
    // Each player's deal holds his own hand; the viewer's none.
    ASSERT_EQ(host.toOne.size(), 3u);
    const Json deal = toUser(1).at(0);
    EXPECT_EQ(deal["cmd"], 0);
    EXPECT_EQ(deal["lc"].size(), 20u);
    EXPECT_EQ(deal["dpn"], 1);
    EXPECT_EQ(deal["pgf"], 1);
    EXPECT_EQ(deal["cfp"], deal["lc"][19]);
    EXPECT_EQ(deal["upi"], (Json{{{"uid", 1}, {"pn", 1}, {"pos", 1}}, {{"uid", 2}, {"pn", 2}, {"pos", 2}}}));
    EXPECT_EQ(toUser(2).at(0)["lc"].size(), 19u);
    EXPECT_EQ(toUser(9).at(0)["lc"], Json::array());
    // Only the dealer chooses the pile; a group out of range counts as the nearest.
    act(2, {{"cmd", 97}, {"chg", 2}});
    EXPECT_TRUE(toBoard(97).empty());
    choose(0);
    EXPECT_EQ(toBoard(97).at(0), (Json{{"cmd", 97}, {"chg", 1}, {"cfp", deal["cfp"]}, {"pgf", 1},
                                       {"na", 2}, {"rct", 61}}));

    act(1, {{"cmd", 2}, {"c", VN(2, 1)}});
    EXPECT_EQ(toBoard(2).at(0),
              (Json{{"cmd", 2}, {"pn", 1}, {"c", VN(2, 1)}, {"np", 0}, {"na", 0}, {"b", 0}, {"to", 20}}));
    const Json claim = toBoard(99).at(0);
    EXPECT_EQ(claim, (Json{{"cmd", 99}, {"uid", 2}, {"c", VN(2, 1)}, {"iuct", false}}));
    const Json u = toBoard(53).at(0);
    EXPECT_EQ(u["pn"], 2);
    EXPECT_EQ(u["lc"].size(), 20u);
    EXPECT_EQ(u["cbu"], (Json{VN(2, 2), VN(2, 1)}));
    EXPECT_EQ(u["csl"], (Json{20}));  // Thập Thành
    EXPECT_EQ(toBoard(55).at(0)["lc"].size(), 61u);
    EXPECT_TRUE(match->running());

    // Only the winner declares; his list ends the match.
    act(1, {{"cmd", 96}, {"csl", {1}}, {"pn", 1}});
    EXPECT_EQ(toUser(1).back()["em"], "Bạn không xướng cước lúc này.");
    act(2, {{"cmd", 96}, {"csl", {20}}, {"pn", 2}});
    ASSERT_FALSE(match->running());
    EXPECT_EQ(host.ended["suc"], true);
    EXPECT_EQ(host.ended["du"], 1);
    EXPECT_EQ(host.ended["rd"], (Json{{1, -3000, 0, 0, 0, "p1"}, {2, 3000, 0, 0, 0, "p2"}}));
    const std::string rmi = host.ended["rmi"];
    EXPECT_EQ(rmi.substr(rmi.find('@')), "@2*;20;0;3");
    const auto records = split(rmi.substr(0, rmi.find('@')), '|');
    ASSERT_EQ(records.size(), 2u);
    const auto loser = split(records[0], ','), winner = split(records[1], ',');
    ASSERT_EQ(winner.size(), 11u);
    EXPECT_EQ(split(winner[2], '_').size(), 19u);  // his hand; the card won on lies in a lane
    EXPECT_EQ(std::vector<std::string>(winner.begin() + 3, winner.end()),
              (std::vector<std::string>{"3", "0", "0", "0", "0", "0", "1", "1"}));
    EXPECT_EQ(loser[0], "1");
    EXPECT_EQ(loser[3], "0");
    EXPECT_EQ(loser[10], "0");
    EXPECT_EQ(host.users[2].coin, 103000);
    EXPECT_EQ(host.users[1].coin, 97000);
}

TEST_F(ChanEngineTest, UnderBoUTheWinnerClaimsABadClaimIsRefusedAndAWrongDeclarationCountsOne) {
    seat(2, 0, "1,2");
    startMatch(tenChanOnTheFirstDiscard());
    choose();
    act(1, {{"cmd", 2}, {"c", VN(2, 1)}});
    // No ù is declared: player 2 is offered the card.
    EXPECT_EQ(toBoard(2).at(0)["np"], 2);
    EXPECT_EQ(toBoard(2).at(0)["na"], 90);
    EXPECT_TRUE(toBoard(99).empty());
    act(1, {{"cmd", 98}});
    EXPECT_EQ(toUser(1).back(), (Json{{"cmd", 99}, {"uid", 1}, {"em", "Bạn chưa Ù được."}}));
    EXPECT_TRUE(toBoard(99).empty());
    act(2, {{"cmd", 98}});
    EXPECT_EQ(toBoard(99).at(0)["uid"], 2);
    EXPECT_EQ(toBoard(53).at(0)["csl"], (Json{20}));
    // Declared Xuông where Thập Thành was found: one point, and the notice.
    act(2, {{"cmd", 96}, {"csl", {1}}, {"pn", 2}});
    ASSERT_FALSE(match->running());
    const std::string rmi = host.ended["rmi"];
    EXPECT_EQ(rmi.substr(rmi.find('@')), "@2*Xướng sai, cước đúng: Thập Thành;1;0;1");
    EXPECT_EQ(host.users[2].coin, 101000);
}

TEST_F(ChanEngineTest, TheBoardsRulesOnUXuongRefuseAWinWorthTooLittle) {
    // Player 2 wins on a cạ (Nhị Vạn with Nhị Văn) and nine chắn: a bare Xuông.
    Cards second = {V(2, 2), VN(3, 2), VN(3, 3)};
    for (int g = 1; g <= 8; ++g) {
        second.push_back(4 * g + 1);
        second.push_back(4 * g + 2);
    }
    const std::vector<Cards> hands = {{VN(2, 1)}, second};
    for (const char* rules : {"2,4", "2,5"}) {
        host = ScriptHost();
        room = standin::ServerRoom();
        seat(2, 0, rules);
        startMatch(hands);
        choose();
        act(1, {{"cmd", 2}, {"c", VN(2, 1)}});
        act(2, {{"cmd", 98}});
        EXPECT_TRUE(toBoard(99).empty()) << rules;
        EXPECT_EQ(toUser(2).back()["em"],
                  std::string(rules) == "2,4" ? "Bàn không chơi ù xuông." : "Bàn không chơi ù dưới 4 điểm.");
    }
}

TEST_F(ChanEngineTest, RefusedMovesGoBackToTheSenderAloneAndChangeNothing) {
    seat(2, 0, "");
    startMatch(tenChanOnTheFirstDiscard());
    act(1, {{"cmd", 2}, {"c", VN(2, 1)}});  // before the pile is chosen
    choose();
    const size_t sent = host.toBoard.size();
    act(2, {{"cmd", 2}, {"c", VN(2, 2)}});         // out of turn
    act(1, {{"cmd", 2}, {"c", VN(2, 2)}});         // a card he does not hold
    act(1, {{"cmd", 4}, {"pn", 1}, {"crt", ""}});  // the wrong kind of move
    act(1, {{"cmd", 3}, {"pn", 2}, {"c", 0}});     // another player's number
    act(1, {{"cmd", 2}, {"c", "x"}});
    EXPECT_EQ(host.toBoard.size(), sent);
    const auto mine = toUser(1);
    ASSERT_EQ(mine.size(), 6u);  // the deal and five refusals
    EXPECT_EQ(mine[1], (Json{{"cmd", 2}, {"pn", 1}, {"em", "Bây giờ không đi được nước này."}}));
    EXPECT_EQ(mine[2]["em"], "Bạn không có quân bài này.");
    EXPECT_EQ(mine[3]["em"], "Bây giờ không đi được nước này.");
    EXPECT_EQ(mine[4]["em"], "Nước đi không phải của bạn.");
    EXPECT_EQ(mine[5]["cmd"], 2);
    EXPECT_EQ(toUser(2).back(), (Json{{"cmd", 2}, {"pn", 2}, {"em", "Chưa đến lượt bạn."}}));
    EXPECT_EQ(state()["turn"], 1);
}

TEST_F(ChanEngineTest, AChiuOfferThatRunsOutIsGivenUpAndAnExpiredTurnIsPlayedForThePlayer) {
    // Player 3 holds the three other Tam Vạn; player 1 discards the fourth.
    seat(3, 0, "");
    startMatch({{V(3, 1)}, {}, {V(3, 2), V(3, 3), V(3, 4)}});
    choose();
    act(1, {{"cmd", 2}, {"c", V(3, 1)}});
    EXPECT_EQ(toBoard(2).at(0)["np"], 3);
    EXPECT_EQ(toBoard(2).at(0)["na"], 94);
    // His clock runs out: the server gives the chíu up for him, and the card goes to player 2.
    host.runTimers(1);
    EXPECT_EQ(toBoard(95).at(0), (Json{{"cmd", 95}, {"pn", 3}, {"np", 2}, {"na", 90}, {"end", false}}));
    // Player 2 lets his clock run out too: he eats it with the Tam Văn he holds, as a
    // computer player would.
    host.runTimers(1);
    ASSERT_EQ(toBoard(3).size(), 1u);
    EXPECT_EQ(toBoard(3)[0]["pn"], 2);
    EXPECT_EQ(toBoard(3)[0]["lc"], (Json{VN(3, 2), V(3, 1)}));
}

TEST_F(ChanEngineTest, ChiuKeepsTheTurnForAGiveBackIntoTheLaneItCameFrom) {
    seat(3, 0, "6");
    startMatch({{V(3, 1)}, {}, {V(3, 2), V(3, 3), V(3, 4)}});
    // The pot: everybody put a tenth of the stake in at the start.
    EXPECT_EQ(toBoard(13).at(0)["tvg"], 3);
    EXPECT_EQ(toBoard(13).at(0)["c"], 300);
    choose();
    act(1, {{"cmd", 2}, {"c", V(3, 1)}});
    act(3, {{"cmd", 8}, {"pn", 3}, {"c", V(3, 1)}, {"lc", {V(3, 4), V(3, 2), V(3, 3)}}});
    EXPECT_EQ(toBoard(8).at(0), (Json{{"cmd", 8}, {"pn", 3}, {"c", V(3, 1)},
                                      {"lc", {V(3, 2), V(3, 3), V(3, 4)}}, {"nbc", 1}, {"np", 3},
                                      {"na", 6}, {"ndtc", 1}}));
    const Json ga = toBoard(13).at(1);
    EXPECT_EQ(ga["tvg"], 1);
    EXPECT_EQ(ga["luvg"], (Json{{{"uid", 3}, {"gc", -100}}}));
    EXPECT_EQ(ga["c"], 400);
    const int back = state()["players"][2]["hand"][0];
    act(3, {{"cmd", 6}, {"c", back}});
    const Json give = toBoard(6).at(0);
    EXPECT_EQ(give["crv"], 1);
    EXPECT_EQ(give["np"], 2);
    EXPECT_EQ(state()["players"][0]["lane"], (Json{back}));
}

TEST_F(ChanEngineTest, TheSnapshotsShowTheTableAndTheResumedPlayersHandAndTurn) {
    // Player 2 eats player 1's Nhị Văn with his chắn.
    seat(2, 0, "");
    startMatch({{VN(2, 1)}, {VN(2, 2)}});
    choose();
    act(1, {{"cmd", 2}, {"c", VN(2, 1)}});
    act(2, {{"cmd", 3}, {"pn", 2}, {"prp", 1}, {"c", VN(2, 2)}, {"ca", VN(2, 1)}});
    EXPECT_EQ(toBoard(3).at(0), (Json{{"cmd", 3}, {"pn", 2}, {"lc", {VN(2, 2), VN(2, 1)}}, {"prp", 1},
                                      {"np", 2}, {"na", 2}, {"b", 0}, {"ic", true}}));
    const Json gd = match->viewerSnapshot();
    EXPECT_EQ(gd["rct"], 61);
    EXPECT_EQ(gd["gc"], 0);
    EXPECT_EQ(gd["mt"][1], (Json{{"uid", 2}, {"pn", 2}, {"pos", 2}, {"pst", 0}, {"sc", 18},
                                 {"ccl", {{VN(2, 2), VN(2, 1)}}}, {"bct", Json::array()}, {"b", 0},
                                 {"gnt", 0}}));
    EXPECT_EQ(gd["mt"][0]["sc"], 19);
    const Json recodt = match->reconnectSnapshot(2);
    EXPECT_EQ(recodt["mt"], gd["mt"]);
    EXPECT_EQ(recodt["lc"], state()["players"][1]["hand"]);
    EXPECT_EQ(recodt["c"], -1);
    EXPECT_EQ(recodt["np"], 2);
    EXPECT_EQ(recodt["na"], 2);
    EXPECT_EQ(recodt["to"], 20);
    // A stale eat (of a card no longer in play) is refused.
    act(2, {{"cmd", 3}, {"pn", 2}, {"prp", 1}, {"c", 0}, {"ca", VN(2, 1)}});
    EXPECT_EQ(toUser(2).back()["em"], "Nước đi không hợp lệ.");
}

TEST_F(ChanEngineTest, ALeaversSeatIsPlayedByTheServer) {
    seat(2, 0, "");
    startMatch(tenChanOnTheFirstDiscard());
    choose();
    match->onLeave(1);
    EXPECT_EQ(toBoard(50).at(0), (Json{{"cmd", 50}, {"pn", 1}, {"np", 1}, {"na", 2}, {"end", false}}));
    EXPECT_FALSE(match->plays(1));
    host.runTimers(1);  // his discard, at the computer's pace
    EXPECT_EQ(toBoard(2).at(0)["pn"], 1);
}

// Boards of one person who never moves (his clock runs out every turn) and computer players,
// under each rule set: every match ends, with a win or a draw, and coins only move between the
// players and the chicken pot.
TEST(ChanMatchPlayout, EveryMatchEndsAndNoCoinIsMadeOrLost) {
    int wins = 0, draws = 0, claimed = 0;
    for (const char* rules : {"", "1", "2", "1,2,3", "2,4", "2,5,6", "1,6"})
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SeededHost host(seed);
            standin::ServerRoom room;
            room.betCoin = 1000;
            room.timeOut = 5;
            room.rules = rules;
            const int n = 2 + static_cast<int>(seed % 3);
            host.seatPlayers(room, n, 1000000, 2);
            std::vector<int64_t> ids(static_cast<size_t>(n));
            std::iota(ids.begin(), ids.end(), 1);
            for (int m = 0; m < 4; ++m) {
                double before = 0;
                for (const auto& [id, u] : host.users) before += u.coin;
                const double potBefore = chickenPot(room);
                host.ended = Json();
                auto match = standin::makeBoardMatch(kChan, host, room);
                match->start(ids);
                host.runTimers(2000, [&] { return match->running(); });
                ASSERT_FALSE(match->running()) << rules << " seed " << seed << ": " << match->state().dump();
                double after = 0;
                for (const auto& [id, u] : host.users) after += u.coin;
                ASSERT_DOUBLE_EQ(after + chickenPot(room), before + potBefore)
                    << rules << " seed " << seed;
                ASSERT_EQ(host.ended["rd"].size(), static_cast<size_t>(n));
                const bool won = match->state()["winner"].get<int>() != 0;
                (won ? wins : draws) += 1;
                // Under bỏ ù every win is a claim.
                claimed += won && std::string(rules).find('2') != std::string::npos;
                host.timers.clear();
            }
        }
    EXPECT_GT(wins, 0);
    EXPECT_GT(draws, 0);
    EXPECT_GT(claimed, 0);
}

}  // namespace
}  // namespace standintest
