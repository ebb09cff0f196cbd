// Liêng matches against computer players on the game-server stand-in, played through the host
// and the module as a player does (the top-up dialog, then the raise panel on each own turn),
// with the connection dropped after the k-th server message for a spread of k: after each
// resume the table is the server's, and the match goes on to its result.
#include <gtest/gtest.h>

#include "LiengFixture.h"
#include "games/lieng/view/BoxCards.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/popups/CompoNotify.h"
#include "sorv/entities/Room.h"
#include "standin/GameStandinFixture.h"
#include "support/BettingStandin.h"
#include "support/StandinMatch.h"

namespace {

using namespace liengtest;
using standintest::kTester;
using support::Drop;

// The connection closes after the k-th server message after the start. Later drops miss the
// end of the match (the computer players play on meanwhile): it comes with the resume.
class LiengOnTheStandin : public support::StandinMatch<ModuleFixture>,
                          public ::testing::WithParamInterface<Drop> {
  protected:
    // Six seats; after a resume the chips of the rebuild land before the table is looked at.
    LiengOnTheStandin()
        : StandinMatch({.gameId = 200, .rules = "", .seats = 6, .steps = 3000, .settle = 1500}) {}

    // On the own board the top-up dialog that opens for the own seat is confirmed with ten
    // bets, then the owner starts.
    void onOwnBoard() override {
        auto* table = &game->table();
        support::topUpTenBets(loop, table, host, pointer, kTester, 10000);
    }
    void agreeToTheNotice() { support::agreeToTheNotice(host, pointer); }

    bool myTurn() override {
        return game->match().MPlayerNo > 0 && boxTo().isShow() && !game->match().isDealling &&
               state()["toAct"] == game->match().MPlayerNo;
    }

    // A check when nothing is owed (a raise of one bet in every third such turn), else a call.
    void act() override {
        agreeToTheNotice();
        const size_t sent = server->commandsFrom(kTester).size();
        ++turns;
        if (boxTo().model.isShowTo) {
            if (turns % 3 == 0) {
                boxTo().pressChip("Mc10x");
                click(*boxTo().To_bt);
            } else {
                click(*boxTo().KhongTo_bt);
            }
        } else {
            click(*boxTo().Theo_bt);
        }
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        });
    }

    // The module's table against the server's match: records, own cards, folds, round bets,
    // pots, the turn and the stacks.
    void expectTheServersTable() override {
        const json s = state();
        if (s["running"] != true) return;
        ++checks;
        const int toAct = s["toAct"];
        if (toAct) {
            EXPECT_EQ(game->match().mainBoard.currentPlayer, toAct);
        }
        double potSum = 0;
        for (const auto& p : s["players"]) {
            const int pn = p["pn"];
            const auto* record = game->match().mainBoard.getUserByPlayerNo(pn);
            ASSERT_NE(record, nullptr) << pn;
            EXPECT_EQ(record->userId, p["uid"].get<double>());
            EXPECT_EQ(record->isAvailable, p["folded"] != true) << pn;
            auto panel = game->table().getCompoUserInfoPlayByPlayerNo(pn);
            ASSERT_NE(panel, nullptr) << pn;
            EXPECT_EQ(panel->Coin(), p["stack"].get<double>()) << pn;
            auto seat = game->table().getUserSeatByPlayerNo(pn);
            ASSERT_NE(seat, nullptr);
            if (s["dealt"] == true) {
                EXPECT_EQ(seat->boxCoin(), p["roundBet"].get<double>()) << pn;
                if (pn == game->match().MPlayerNo) {
                    ASSERT_TRUE(seat->boxCard);
                    EXPECT_EQ(seat->boxCard->Cards, p["lc"].get<std::vector<int>>());
                } else if (p["folded"] == true) {
                    EXPECT_TRUE(seat->hasUpBo());
                }
            }
        }
        for (const auto& pot : s["pots"])
            potSum += pot.get<double>();
        double shown = 0;
        for (int k = 1; k <= 5; ++k)
            shown += game->match().mainBoard.getCoinOfGroupCoin(k);
        for (const auto& p : s["players"])
            shown += p["roundBet"].get<double>();
        EXPECT_EQ(shown, potSum);
    }

    int turns = 0;
};

TEST_F(LiengOnTheStandin, AMatchIsPlayedToItsResultAndTheStacksAreTheServers) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    // The showdown sets the own stack to the server's (the computer players who filled the
    // seats have left by then).
    loop.advance(8000);
    const json end = state();
    for (const auto& p : end["players"])
        if (p["uid"] == kTester) {
            auto own = game->table().getCompoUserInfoPlayByUserId(kTester);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->Coin(), p["stack"].get<double>());
        }
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(host->global->isPlaying());
}

// The computer players who filled seats for the match keep them while the hands are turned
// over and the pots fly, then leave.
TEST_F(LiengOnTheStandin, TheShowdownShowsAtEverySeatBeforeTheComputerPlayersLeave) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    const json players = state()["players"];
    ASSERT_GT(players.size(), 1u);
    loop.advance(3000);
    for (const auto& p : players) {
        auto panel = game->table().getCompoUserInfoPlayByUserId(p["uid"].get<double>());
        EXPECT_NE(panel, nullptr) << p.dump();
        auto seat = game->table().getUserSeatByPlayerNo(p["pn"]);
        ASSERT_NE(seat, nullptr);
        if (p["folded"] != true) {
            ASSERT_TRUE(seat->boxCard) << p.dump();
            EXPECT_EQ(seat->boxCard->Cards, p["lc"].get<std::vector<int>>()) << p.dump();
        }
    }
    loop.advance(13000);  // a reveal a second, two seconds a winner's pots
    // The computer player the board came with, in its last seat, stays.
    const auto board = server->board(boardId);
    int64_t own = 0;
    for (const auto& s : board->users)
        if (s.seat == 6) own = s.userId;
    for (const auto& p : players)
        if (p["uid"] != kTester && p["uid"] != own) {
            EXPECT_EQ(game->table().getCompoUserInfoPlayByUserId(p["uid"].get<double>()), nullptr)
                << p.dump();
        }
}

TEST_P(LiengOnTheStandin, AfterTheResumeTheTableIsTheServersAndTheMatchEnds) {
    startMatch();
    const Drop drop = GetParam();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(resumes, drop.matchRunsAtResume ? 1u : 0u);
    EXPECT_EQ(checks, drop.matchRunsAtResume ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spread, LiengOnTheStandin,
                         ::testing::Values(Drop{1, true}, Drop{2, true}, Drop{4, true},
                                           Drop{8, false}, Drop{12, false}));

}  // namespace
