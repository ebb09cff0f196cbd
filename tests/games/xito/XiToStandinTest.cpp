// Xì tố matches against computer players on the game-server stand-in, played through the host
// and the module as a player does (the top-up dialog, then the raise panel on each own turn),
// with the connection dropped after the k-th server message for a spread of k: after each
// resume the table is the server's, and the match goes on to its result.
#include <gtest/gtest.h>

#include <algorithm>

#include "XiToFixture.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/LabelButton.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "kit/popups/CompoNotify.h"
#include "standin/GameStandinFixture.h"
#include "support/BettingStandin.h"
#include "support/StandinMatch.h"

namespace {

using namespace xitotest;
using standintest::kTester;
using support::Drop;

class XiToOnTheStandin : public support::StandinMatch<ModuleFixture>,
                         public ::testing::WithParamInterface<Drop> {
  protected:
    explicit XiToOnTheStandin(std::string rules = "")
        : StandinMatch({.gameId = 42,
                        .rules = std::move(rules),
                        .seats = 5,
                        .steps = 4000,
                        .settle = 1500}) {}

    // The top-up dialog that opens for the own seat is confirmed with ten bets.
    void onOwnBoard() override {
        auto* table = &game->table();
        support::topUpTenBets(loop, table, host, pointer, kTester, 10000);
    }
    void agreeToTheNotice() { support::agreeToTheNotice(host, pointer); }
    void click(const runtime::DisplayObject& target) { pointer.tap(target); }

    bool myTurn() override {
        const json s = state();
        return gui().MPlayerNo > 0 && game->table().bets.boxTo->isShow() &&
               s["toAct"] == gui().MPlayerNo && s["awaitingOpen"] != true && s["paused"] != true;
    }

    // Raise once in every third free turn, check otherwise; call what is owed, fold in every
    // fifth owing turn; show the hole card once from the third card on.
    void act() override {
        agreeToTheNotice();
        const size_t sent = server->commandsFrom(kTester).size();
        ++turns;
        auto& panel = *game->table().bets.boxTo;
        if (!shownHole && game->table().latTay_btn()->visible()) {
            click(*game->table().latTay_btn());
            shownHole = true;
        }
        if (panel.model.isShowTo) {
            if (turns % 3 == 0) {
                panel.pressChip("v2_btn10x");
                click(*panel.To_bt);
            } else {
                click(*panel.KhongTo_bt);
            }
        } else if (turns % 5 == 0) {
            click(*panel.UpBo_bt);
            ++folds;
        } else {
            click(*panel.Theo_bt);
        }
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        });
    }

    // The module's table against the server's match: records, rows and the own hand, fold
    // covers, pots, round, the turn with its clock, and the stacks.
    void expectTheServersTable() override {
        const json s = state();
        if (s["running"] != true) return;
        ++checks;
        auto& board = gui().mainBoard;
        EXPECT_EQ(board.currentRound, s["round"].get<int>());
        const int toAct =
            s["awaitingOpen"] == true || s["paused"] == true ? 0 : s["toAct"].get<int>();
        if (toAct) {
            EXPECT_EQ(board.currentPlayer, toAct);
            auto turnPanel = game->table().getCompoUserInfoPlayByPlayerNo(toAct);
            ASSERT_NE(turnPanel, nullptr);
            EXPECT_TRUE(turnPanel->clockRunning());
        }
        double inPlay = 0;
        for (const auto& p : s["players"]) {
            inPlay += p["contributed"].get<double>();
            if (p["left"] == true) continue;
            const int pn = p["pn"];
            const auto* record = board.getUserByPlayerNo(pn);
            ASSERT_NE(record, nullptr) << pn;
            EXPECT_EQ(record->userId, p["uid"].get<double>());
            EXPECT_EQ(record->isAvailable, p["folded"] != true) << pn;
            auto panel = game->table().getCompoUserInfoPlayByPlayerNo(pn);
            ASSERT_NE(panel, nullptr) << pn;
            EXPECT_EQ(panel->Coin(), p["stack"].get<double>()) << pn;
            if (pn != toAct) {
                EXPECT_FALSE(panel->clockRunning()) << pn;
            }
            const auto cards = p["lc"].get<std::vector<int>>();
            if (pn == gui().MPlayerNo) {
                ASSERT_TRUE(gui().CardOwner);
                // The own hand piles its first two cards the other way round.
                auto own = gui().CardOwner->cards();
                ASSERT_EQ(own.size(), cards.size());
                std::sort(own.begin(), own.begin() + 2);
                auto want = cards;
                std::sort(want.begin(), want.begin() + 2);
                EXPECT_EQ(own, want);
                EXPECT_EQ(game->table().bets.boxTo->isShow(), pn == toAct && p["folded"] != true);
            } else {
                auto* row = gui().getBoxCards(pn);
                ASSERT_NE(row, nullptr) << pn;
                ASSERT_EQ(row->cards().size(), cards.size()) << pn;
                for (size_t k = 0; k < cards.size(); ++k) {
                    const bool hidden =
                        k == 1 || (k == 4 && setup.rules.find('2') != std::string::npos);
                    if (!hidden) {
                        EXPECT_EQ(row->cards()[k == 0 ? 1 : k], cards[k]) << pn << " " << k;
                    }
                }
                EXPECT_EQ(row->upBo() != nullptr && row->upBo()->visible(), p["folded"] == true)
                    << pn;
            }
        }
        double shown = 0;
        for (int k = 1; k <= 4; ++k)
            shown += board.GroupCoin(k);
        EXPECT_EQ(shown, inPlay);
    }

    int turns = 0, folds = 0;
    bool shownHole = false;
};

TEST_F(XiToOnTheStandin, AMatchIsPlayedToItsResultAndTheNextIsDealtByItself) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_GT(turns, 0);
    const json end = state();
    loop.advance(2000);
    for (const auto& p : end["players"])
        if (p["uid"] == kTester) {
            auto own = game->table().getCompoUserInfoPlayByUserId(kTester);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->Coin(), p["stack"].get<double>());
        }
    EXPECT_FALSE(host->global->isPlaying());
    // After the effects and the count-down the board deals again, nobody asking.
    loop.advance(3000);
    EXPECT_FALSE(playing());
    for (int i = 0; i < 200 && !playing(); ++i)
        loop.advance(100);
    EXPECT_TRUE(playing());
    EXPECT_EQ(server->board(boardId)->matchesPlayed, 1);
}

TEST_P(XiToOnTheStandin, AfterTheResumeTheTableIsTheServersAndTheMatchEnds) {
    startMatch();
    const Drop drop = GetParam();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(resumes, drop.matchRunsAtResume ? 1u : 0u);
    EXPECT_EQ(checks, drop.matchRunsAtResume ? 1 : 0);
}

// The deal, the opening, each betting round and the end.
INSTANTIATE_TEST_SUITE_P(Spread, XiToOnTheStandin,
                         ::testing::Values(Drop{1, true}, Drop{2, true}, Drop{4, true},
                                           Drop{8, true}, Drop{14, true}, Drop{20, true},
                                           Drop{26, true}, Drop{30, false}));

// Rule "1" calls round 1 for everybody, rule "2" deals the others' fifth card face down.
class XiToOnTheStandinWithRules : public XiToOnTheStandin {
  protected:
    XiToOnTheStandinWithRules() : XiToOnTheStandin("1,2") {}
};

TEST_P(XiToOnTheStandinWithRules, AfterTheResumeTheTableIsTheServersAndTheMatchEnds) {
    startMatch();
    const Drop drop = GetParam();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(checks, drop.matchRunsAtResume ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spread, XiToOnTheStandinWithRules,
                         ::testing::Values(Drop{3, true}, Drop{9, true}, Drop{18, true},
                                           Drop{24, true}));

}  // namespace
