// One Sâm lốc match against computer players on the game-server stand-in, played through the
// host and the module as a player does (the sâm question declined, the lowest single that beats
// played, else a pass), with the connection dropped after the k-th server message for a spread
// of k over the match: after each resume the table is the server's, and the match goes on to its
// result.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/samloc/rules/SamLocRule.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "host/board/CompoMatchResult.h"
#include "host/lobby/ListBoardNew.h"
#include "host/session/GlobalComponents.h"
#include "kit/popups/CompoNotify.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"
#include "standin/GameStandinFixture.h"
#include "support/StandinMatch.h"

namespace {

using namespace samloctest;
using samloc::CardList;
using standintest::kTester;
using support::Drop;

CardList sorted(CardList cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

class SamLocDropResume : public support::StandinMatch<ModuleFixture>,
                         public ::testing::WithParamInterface<Drop> {
  protected:
    SamLocDropResume() : StandinMatch({.gameId = 201, .rules = "", .seats = 4}) {}

    bool myTurn() override {
        const json s = state();
        return table().MPlayerNo > 0 && table().getBoxCardOwner() &&
               mainBoard().currentPlayer == table().MPlayerNo && !controls().dealShowing() &&
               s["samOpen"] == false && s["turn"] == table().MPlayerNo;
    }

    // The notice over the table agreed to, the sâm question declined.
    void beforeTurn() override {
        const auto& notice = host->globalComponents->_compoNotify();
        if (notice && notice->visible())
            if (auto agree = notice->mainMovie->getChildByName("btnAgree");
                agree && agree->visible())
                click(*agree);
        auto& sam = *controls().compoBaoSam();
        if (sam.visible() && sam.boQua_btn() && sam.boQua_btn()->visible()) click(*sam.boQua_btn());
    }

    // The lowest single that beats the table (any single on a free round), else a pass.
    void act() override {
        CardList hand = sorted(this->hand().cards());
        const CardList table = mainBoard().currentCards;
        int best = -1;
        for (int id : hand) {
            CardList t = table, p = {id};
            if (table.empty() || samloc::SamLocRule::checkToDown(t, p)) {
                best = id;
                break;
            }
        }
        const size_t sent = server->commandsFrom(kTester).size();
        if (best < 0) {
            ASSERT_TRUE(controls().pass_btn()->visible());
            click(*controls().pass_btn());
        } else {
            pointer.tap(on(best));
            ASSERT_EQ(this->hand().selectedCards, CardList{best});
            ASSERT_TRUE(playOffered());
            click(*controls().play_btn());
        }
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        });
    }

    // The module's table against the server's match: own hand, play in force, turn, seats and
    // coins; the other players' rows show no count.
    void expectTheServersTable() override {
        const json s = state();
        if (s["playing"] != true) return;
        ++checks;
        if (s["samOpen"] == true) return;  // no turn yet: the sâm question runs
        EXPECT_EQ(mainBoard().currentPlayer, s["turn"]);
        EXPECT_EQ(sorted(mainBoard().currentCards), sorted(s["table"].get<CardList>()));
        for (const auto& p : s["players"]) {
            const double uid = p["uid"];
            const int pos = p["pos"];
            const auto user = mainBoard().getUserByPlayerNo(p["pn"]);
            ASSERT_NE(user, nullptr) << uid;
            EXPECT_EQ(user->userId, uid);
            auto seatPanel = panel(pos);
            ASSERT_NE(seatPanel, nullptr) << pos;
            EXPECT_EQ(seatPanel->UserId.get(), uid);
            EXPECT_EQ(seatPanel->Coin(), server->coin(static_cast<int64_t>(uid))) << uid;
            if (uid == kTester) {
                EXPECT_EQ(table().MPlayerNo, p["pn"]);
                EXPECT_EQ(sorted(hand().cards()), sorted(p["hand"].get<CardList>()));
            } else if (auto s2 = seat(pos)) {
                EXPECT_FALSE(s2->numCardOnBox()->visible()) << uid;
            }
        }
    }
};

TEST_P(SamLocDropResume, AfterTheResumeTheTableIsTheServersAndTheMatchEndsWithItsResult) {
    startMatch();
    server->dropAfter(kTester, GetParam().k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_FALSE(playing());
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->ResultData.empty());
    const auto me = sorv::SorvClient::getInstance().getME();
    EXPECT_EQ(*me->getVariable("c"), server->coin(kTester));
}

INSTANTIATE_TEST_SUITE_P(Spread, SamLocDropResume,
                         ::testing::Values(Drop{1}, Drop{2}, Drop{4}, Drop{8}, Drop{15}, Drop{25},
                                           Drop{40}, Drop{60}, Drop{75}));

}  // namespace
