// Phỏm matches against computer players on the game-server stand-in, played through the host
// and the module as a player does (the draw button, a selected card and the discard button, the
// lay-down button), to the end of the match; and the connection dropped after the k-th server
// message for a spread of k, the table compared with the server's after each resume.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/match/U9LaPlay.h"
#include "standin/GameStandinFixture.h"
#include "support/StandinMatch.h"

namespace {

using namespace phomtest;
using standintest::kTester;
using support::Drop;

u::Cards sorted(u::Cards c) {
    std::sort(c.begin(), c.end());
    return c;
}

class PhomOnTheStandin : public support::StandinMatch<ModuleFixture>,
                         public ::testing::WithParamInterface<Drop> {
  protected:
    PhomOnTheStandin()
        : StandinMatch({.gameId = 41, .rules = "", .seats = 4, .steps = 8000, .settle = 500}) {}

    json mine() {
        const json s = state();
        for (const auto& p : s["players"])
            if (p["uid"] == kTester) return p;
        return json();
    }

    // The server's turn is the own one, with a move the table offers today; the send turn
    // is left to the clock.
    bool myTurn() override {
        const json s = state();
        if (s["running"] != true || game->table().MPlayerNo <= 0 ||
            s["turn"] != game->table().MPlayerNo)
            return false;
        const int na = s["na"];
        return na == 90 || na == 2 || na == 4;
    }

    // Draws, discards the server's last card of the own hand, or lays down what is selected
    // (nothing); until the server has the move, the clock runs on.
    void act() override {
        const json s = state();
        const json me = mine();
        auto& actions = game->match().buttonActionHandler();
        const size_t sent = server->commandsFrom(kTester).size();
        ++turns;
        auto* own = game->table().CardOwner();
        ASSERT_NE(own, nullptr);
        if (me["laidDown"] != true) {
            // The own hand is the server's: the deal, the draws and the own discards.
            EXPECT_EQ(sorted(own->Cards_), sorted(me["hand"].get<u::Cards>())) << s.dump();
        }
        const int na = s["na"];
        if (na == 90) {
            actions.nhanbai_btn_Click();
        } else if (na == 2) {
            for (int id : u::Cards(own->SelectedCards)) own->pressCard(id);
            own->pressCard(me["hand"].back());
            actions.Play_btn_Click();
        } else {
            for (int id : u::Cards(own->SelectedCards)) own->pressCard(id);
            actions.haphom_btn_Click();
        }
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        }, 200);
        if (server->commandsFrom(kTester).size() == sent) loop.advance(100);
    }

    // The records, the turn and the last discard of the module against the server's match.
    void expectTheServersTable() override {
        const json s = state();
        if (s["running"] != true) return;
        ++checks;
        auto& board = game->match().mainBoard;
        EXPECT_EQ(board.currentPlayer, s["turn"].get<int>());
        EXPECT_EQ(board.nextAction, s["na"].get<int>());
        EXPECT_EQ(board.previousCard, s["lastCard"].get<int>());
        EXPECT_EQ(board.previousPlayer, s["previous"].get<int>());
        for (const auto& p : s["players"]) {
            const int pn = p["pn"];
            const auto* record = board.getUserByPlayerNo(pn);
            ASSERT_NE(record, nullptr) << pn;
            const auto hand = p["hand"].get<u::Cards>();
            EXPECT_EQ(record->listCardPlay,
                      pn == game->table().MPlayerNo ? hand : u::Cards(hand.size(), 52))
                << pn;
            EXPECT_EQ(record->listCardsDown, p["discards"].get<u::Cards>()) << pn;
            EXPECT_EQ(cardsOf(record->listPhoms), p["melds"].get<std::vector<u::Cards>>()) << pn;
            EXPECT_EQ(record->IsHaPhom, p["laidDown"] == true) << pn;
            EXPECT_EQ(record->isAvailable, p["left"] != true) << pn;
        }
        if (s["turn"] == game->table().MPlayerNo && s["na"] == 90) {
            EXPECT_TRUE(game->table().displayController().nhanBai_btn()->visible());
        }
    }

    // The module takes the reconnect snapshot.
    static bool moduleResumes() { return u::U9LaPlay::routeOf(17) != nullptr; }

    int turns = 0;
};

TEST_F(PhomOnTheStandin, AMatchIsPlayedThroughTheTableToItsEnd) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(playing());
}

// The own lay-down comes after about the 25th message; later drops reach the others' lay-down
// round, and the latest miss the end of the match (the computer players play on meanwhile),
// which comes with the resume.
TEST_P(PhomOnTheStandin, AfterTheResumeTheTableIsTheServersAndTheMatchEnds) {
    startMatch();
    if (!moduleResumes()) GTEST_SKIP() << "the module takes no reconnect snapshot yet";
    const Drop drop = GetParam();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(resumes, drop.matchRunsAtResume ? 1u : 0u);
    EXPECT_EQ(checks, drop.matchRunsAtResume ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spread, PhomOnTheStandin,
                         ::testing::Values(Drop{1, true}, Drop{3, true}, Drop{10, true},
                                           Drop{25, true}, Drop{30, true}, Drop{38, false},
                                           Drop{44, false}));

}  // namespace
