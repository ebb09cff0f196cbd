// One match against computer players on the game-server stand-in, played through the host and
// the module as a player does, with the connection dropped after the k-th server message for a
// spread of k over the match: after each resume the table is the server's, and the match goes
// on to its result.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/tienlen/rules/TienLenPlays.h"
#include "host/board/CompoMatchResult.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/popups/CompoNotify.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"
#include "standin/GameStandinFixture.h"
#include "support/StandinMatch.h"

namespace {

using namespace tlmntest;
using standintest::kTester;
using support::Drop;
using tlmn::Cards;

Cards sorted(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The connection closes after the k-th server message after the deal (about 140 to the end of
// the match). Late drops miss the end: it comes with the resume, and the coins it moved.
class DropResume : public support::StandinMatch<ModuleFixture>,
                   public ::testing::WithParamInterface<Drop> {
  protected:
    DropResume() : StandinMatch({.gameId = 40, .rules = "1", .seats = 4}) {}

    bool myTurn() override {
        const auto& g = gui();
        return g.MPlayerNo > 0 && g.CardOwner && g.mainBoard.currentPlayer == g.MPlayerNo &&
               !g.hasPendingPlay() && !table().compoChiaBai()->visible() &&
               server->matchState(boardId)["turn"] == g.MPlayerNo;
    }

    // The lowest single that may go on the table, else a pass; through the hand and buttons,
    // once the notice over the table (the board's settings) is agreed to.
    void act() override {
        const auto& notice = host->globalComponents->_compoNotify();
        if (notice && notice->visible()) {
            auto agree = notice->mainMovie->getChildByName("btnAgree");
            ASSERT_TRUE(agree && agree->visible());
            click(*agree);
            ASSERT_FALSE(notice->visible());
        }
        auto& g = gui();
        const auto me = g.mainBoard.getUserByPlayerNo(g.MPlayerNo);
        const int must = me->isFirstPlay ? me->cardFirstPlay : -1;
        Cards best;
        for (const auto& play : tlmn::TienLenPlays::legalPlays(hand().cards(), g.mainBoard.currentCards,
                                                              me->isInRound, must))
            if (play.size() == 1 && (best.empty() || play[0] < best[0])) best = play;
        const size_t sent = server->commandsFrom(kTester).size();
        if (best.empty()) {
            ASSERT_TRUE(table().pass_btn()->visible());
            click(*table().pass_btn());
        } else {
            tapCard(best[0]);
            ASSERT_EQ(hand().selectedCards, best);
            ASSERT_TRUE(table().play_btn()->visible());
            click(*table().play_btn());
        }
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        });
    }

    // The module's table against the server's match: hand, pile, turn, seats and coins.
    void expectTheServersTable() override {
        const json state = server->matchState(boardId);
        if (state["playing"] != true) return;  // ended while dropped: the result is checked
        ++checks;
        auto& g = gui();
        EXPECT_EQ(g.mainBoard.currentPlayer, state["turn"]);
        const auto onTurn = g.mainBoard.getUserByPlayerNo(state["turn"]);
        ASSERT_NE(onTurn, nullptr);
        EXPECT_TRUE(panel(onTurn->position)->clockRunning());
        const Cards table = sorted(state["table"].get<Cards>());
        EXPECT_EQ(sorted(g.mainBoard.currentCards), table);
        EXPECT_EQ(sorted(tableIds()), table);
        for (const auto& p : state["players"]) {
            const double uid = p["uid"];
            const int pos = p["pos"];
            const auto user = g.mainBoard.getUserByPlayerNo(p["pn"]);
            ASSERT_NE(user, nullptr) << uid;
            EXPECT_EQ(user->userId, uid);
            EXPECT_EQ(user->position, pos);
            const bool out = p["rank"] != 0 || p["left"] == true;
            EXPECT_EQ(user->isAvailable, !out) << uid;
            auto seatPanel = panel(pos);
            ASSERT_NE(seatPanel, nullptr) << pos;
            EXPECT_EQ(seatPanel->UserId.get(), uid);
            EXPECT_EQ(seatPanel->Coin(), server->coin(static_cast<int64_t>(uid))) << uid;
            const Cards serverHand = sorted(p["hand"].get<Cards>());
            if (uid == kTester) {
                EXPECT_EQ(g.MPlayerNo, p["pn"]);
                EXPECT_EQ(sorted(hand().cards()), serverHand);
                EXPECT_EQ(user->isInRound, p["inRound"]);
            } else if (!out) {
                EXPECT_EQ(seat(pos)->getBoxCards()->cards().size(), serverHand.size()) << uid;
            }
        }
    }
};

TEST_P(DropResume, AfterTheResumeTheTableIsTheServersAndTheMatchEndsWithItsResult) {
    const Drop drop = GetParam();
    startMatch();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_FALSE(playing());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(resumes, drop.matchRunsAtResume ? 1u : 0u);
    EXPECT_EQ(checks, drop.matchRunsAtResume ? 1 : 0);
    // The result, and the coins after it on the own seat.
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->ResultData.empty());
    const auto me = sorv::SorvClient::getInstance().getME();
    EXPECT_EQ(*me->getVariable("c"), server->coin(kTester));
    EXPECT_EQ(panel(me->getPlayerId())->Coin(), server->coin(kTester));
}

INSTANTIATE_TEST_SUITE_P(Spread, DropResume,
                         ::testing::Values(Drop{1, true}, Drop{2, true}, Drop{3, true}, Drop{6, true},
                                           Drop{10, true}, Drop{15, true}, Drop{25, true},
                                           Drop{40, true}, Drop{60, true}, Drop{90, true},
                                           Drop{120, true}, Drop{135, false}, Drop{137, false}));

}  // namespace
