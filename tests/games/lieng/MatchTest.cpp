// A Liêng match through the host: the antes and the deal, turns and bets with their notices,
// labels, stacks and sounds, the raise panel, pots and chips, the end of the match with its
// result text and showdown, and the reconnect.
#include "LiengFixture.h"
#include "games/HiddenNames.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/view/ActionToolTip.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "host/board/CompoMatchResult.h"
#include "host/session/GlobalComponents.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace liengtest;
using Button = betting::RaisePanel::Button;

class LiengMatchTest : public TableFixture {
  protected:
    LiengMatchTest() : TableFixture(1, 4) { closeTopUp(); }

    // The sound clip plays frame id + 3.
    int soundCount(int id) {
        int n = 0;
        for (int f : sounds())
            n += f == id + 3;
        return n;
    }
    std::string label(int position) {
        auto p = panel(position);
        auto tip = p ? p->getChildByName("actionToolTip") : nullptr;
        if (!tip || !tip->visible()) return "";
        auto* text = dynamic_cast<lieng::ActionToolTip*>(tip.get());
        return text ? text->actionText() : "";
    }
    double pot(int n) { return game->match().mainBoard.getCoinOfGroupCoin(n); }
    int chips(const char* name) {
        return static_cast<int>(game->table().bets.huPhinh->chips(name).size());
    }
    lieng::OpenCardFakeHandler* showdown() {
        return dynamic_cast<lieng::OpenCardFakeHandler*>(
            game->match().listHandler.handler(lieng::LiengCommand::OPEN_CARD_FAKE));
    }
    // An end of match: player 2 wins pot 1 with 3000 from the three others.
    static json fourRows() {
        return {"1001,-1000,0,0,0,an", "1002,3000,0,0,0,u1002", "1003,-1000,0,0,0,u1003",
                "1004,-1000,0,0,0,u1004"};
    }
    std::string endMatch(bool withShowdown = true, const json& rd = fourRows()) {
        if (withShowdown)
            pm({{"cmd", 30},
                {"lpn", "1,1,1,2,2,2,3,3,3,4,4,4"},
                {"lc", "48,44,40,0,1,2,3,4,5,6,7,8"},
                {"ubh", false},
                {"lt", false}});
        const std::string rmi =
            "1001,1,19000,1,48^44^40,7|1002,2,23000,5,0^1^2,0|1003,3,19000,2,3^4^5,0|"
            "1004,4,19000,6,6^7^8,0#1002#0#4000${\"pn\":2,\"dgw\":[{\"gci\":0,\"c\":4000}]}";
        return host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    }
};

TEST_F(LiengMatchTest, AntesTickIntoTheFirstPotAndTheDealGoesRoundFromTheFirstReceiver) {
    pm(start(4, 2, 1000));
    EXPECT_EQ(game->match().dealerPlayerNo, 2);
    EXPECT_EQ(game->match().MPlayerNo, 1);
    for (int tick = 1; tick <= 4; ++tick) {
        loop.advance(100);
        EXPECT_EQ(soundCount(12), tick) << tick;
        EXPECT_DOUBLE_EQ(seat(tick)->boxCoin(), 1000) << tick;
    }
    EXPECT_DOUBLE_EQ(pot(1), 4000);
    loop.advance(100);  // (4 + 1) x 100 ms: the pot set and the bets swept in
    EXPECT_DOUBLE_EQ(pot(1), 4000);
    EXPECT_FALSE(seat(1)->coinBox->visible());
    loop.advance(1000);
    EXPECT_EQ(chips(bettingview::HUPhinh::LOCAL), 0);

    // N 4 from "fprc" 3: 3, 4, 1, 2, and every seat's first card before anyone's second.
    std::vector<std::pair<int, int>> landed;
    auto listener = game->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::FINISH, [&](kit::DealCardEvent& e) {
            landed.push_back({e.data()["UserIndex"], e.data()["CurrentNumCard"]});
        });
    pm(deal(4, {48, 44, 40}, 3, 1, 90));
    EXPECT_TRUE(game->match().isDealling);
    loop.advance(130 * 4 - 5);
    ASSERT_EQ(landed.size(), 3u);  // 0.13 s a card with four players
    loop.advance(130 * 8 + 50);
    const std::vector<std::pair<int, int>> order = {{3, 0}, {4, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1},
                                                    {1, 1}, {2, 1}, {3, 2}, {4, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(landed, order);
    EXPECT_FALSE(game->match().isDealling);
    EXPECT_TRUE(game->match().finishDealCard);
    // The first turn is the local player's: the panel in raise mode and the turn sound.
    EXPECT_TRUE(boxTo().isShow());
    EXPECT_TRUE(boxTo().To_bt->enabled());
    EXPECT_FALSE(boxTo().Theo_bt->enabled());
    EXPECT_GE(soundCount(10), 1);
    EXPECT_TRUE(widgets().btnShowHand()->visible());

    // A raise in this match does not keep the next match's deal from handing the turn over.
    pm({{"cmd", 4}, {"pn", 1}, {"rac", 1000}, {"np", 2}, {"nac", 91}, {"cfl", 1000}, {"rob", 3}});
    pm(start(4));
    loop.advance(1000);
    pm(deal(4, {0, 4, 8}, 1, 1, 90));
    loop.advance(3000);
    EXPECT_FALSE(game->match().raiseSeen());
    EXPECT_TRUE(boxTo().isShow());
}

TEST_F(LiengMatchTest, BetsShowTheirNoticesLabelsBoxesStacksAndSoundsAndHandTheTurnOver) {
    startAndDeal(4);
    const auto soundsBefore = sounds().size();
    // A raise by player 2 of 100 (the bet / 10: the small sound), then a call of 101 (large).
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 100}, {"np", 3}, {"nac", 91}, {"cfl", 100}, {"rob", 3}});
    EXPECT_EQ(chat(2), "Tố 100");
    EXPECT_EQ(label(2), "Tố");
    EXPECT_DOUBLE_EQ(seat(2)->boxCoin(), 100);
    EXPECT_DOUBLE_EQ(panel(2)->Coin(), 20000 - 100);
    EXPECT_TRUE(game->match().raiseSeen());
    EXPECT_EQ(game->match().mainBoard.currentPlayer, 3);
    pm({{"cmd", 2}, {"pn", 3}, {"cc", 101}, {"np", 4}, {"nac", 91}, {"ccn", 101}, {"ri", 0}});
    EXPECT_EQ(chat(3), "Theo 101");
    EXPECT_EQ(label(3), "Theo");
    EXPECT_DOUBLE_EQ(panel(3)->Coin(), 20000 - 101);
    const auto all = sounds();
    const std::vector<int> played(all.begin() + static_cast<long>(soundsBefore), all.end());
    EXPECT_EQ(played, (std::vector<int>{12 + 3, 13 + 3}));
    EXPECT_DOUBLE_EQ(pot(1), 4000 + 100 + 101);
    // A fold: out of play, the small mark, the panel dimmed, the fold sound; the turn to us.
    pm({{"cmd", 6}, {"pn", 4}, {"cc", 101}, {"np", 1}, {"nac", 91}});
    EXPECT_FALSE(game->match().mainBoard.isPlaying(1004));
    EXPECT_TRUE(seat(4)->hasUpBo() && seat(4)->UpBo_mc()->visible());
    EXPECT_DOUBLE_EQ(panel(4)->alpha(), 0.5);
    EXPECT_EQ(label(4), "Bỏ bài");
    EXPECT_EQ(soundCount(0), 1);
    // The local player calls through the panel; no label at the own seat.
    ASSERT_TRUE(boxTo().isShow());
    EXPECT_EQ(boxTo().Theo_bt->caption(), "Theo 101");
    click(*boxTo().Theo_bt);
    auto sent = waitMoves(1);
    EXPECT_EQ(sent.back(), (json{{"cmd", 2}, {"pn", 1}, {"cc", 101}}));
    pm({{"cmd", 2}, {"pn", 1}, {"cc", 101}, {"np", 2}, {"nac", 91}, {"ccn", 1}, {"ri", 0}});
    EXPECT_EQ(label(1), "");
    // A check hands the turn over even for a player without a panel.
    pm({{"cmd", 5}, {"pn", 6}, {"np", 3}, {"nac", 90}, {"cfl", 0}});
    EXPECT_EQ(game->match().mainBoard.currentPlayer, 3);
}

// "Lật tay" is offered on the own turn while the own hand plays, and once asked for it is gone
// for the match; it does not come with the deal to a player whose turn it is not.
TEST_F(LiengMatchTest, ShowHandIsOfferedOnlyOnTheOwnTurnWhileInTheHand) {
    auto& button = *widgets().btnShowHand();
    pm(start(4));
    loop.advance(100 * 5 + 800);
    pm(deal(4, {48, 44, 40}, 2, 2, 90));
    loop.advance(3000);
    EXPECT_FALSE(button.visible()) << "dealt, player 2 on turn";
    pm({{"cmd", 5}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    EXPECT_TRUE(button.visible()) << "own turn";
    pm({{"cmd", 5}, {"pn", 1}, {"np", 3}, {"nac", 90}, {"cfl", 0}});
    EXPECT_FALSE(button.visible()) << "the turn passed on";
    pm({{"cmd", 5}, {"pn", 3}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    ASSERT_TRUE(button.visible());
    click(button);
    EXPECT_EQ(waitMoves(1).back(), (json{{"cmd", 8}, {"pn", 1}}));
    pm({{"cmd", 5}, {"pn", 1}, {"np", 4}, {"nac", 90}, {"cfl", 0}});
    pm({{"cmd", 5}, {"pn", 4}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    EXPECT_FALSE(button.visible()) << "asked already";

    // The next match: offered again; a fold takes it away, and the turn never brings it back.
    pm(start(4));
    loop.advance(100 * 5 + 800);
    pm(deal(4, {0, 4, 8}, 1, 1, 90));
    loop.advance(3000);
    EXPECT_TRUE(button.visible()) << "dealt on the own turn";
    pm({{"cmd", 6}, {"pn", 1}, {"cc", 0}, {"np", 2}, {"nac", 90}});
    EXPECT_FALSE(button.visible()) << "folded";
    pm({{"cmd", 5}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    EXPECT_FALSE(button.visible()) << "folded, on turn";
}

class LiengWatcher : public TableFixture {
  protected:
    LiengWatcher() : TableFixture(-1, 4) {}
};

TEST_F(LiengWatcher, IsNeverOfferedShowHand) {
    pm(start(4));
    loop.advance(100 * 5 + 800);
    pm(deal(4, {52, 52, 52}, 1, 1, 90));
    loop.advance(3000);
    EXPECT_EQ(game->match().MPlayerNo, 0);
    EXPECT_FALSE(widgets().btnShowHand()->visible());
}

TEST_F(LiengMatchTest, TheRaisePanelBuildsTheRaiseFromChipsAndSendsIt) {
    startAndDeal(4);
    pm({{"cmd", 5}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    ASSERT_TRUE(boxTo().isShow());
    click(*boxTo().KhongTo_bt);  // nothing sent: a check goes out, the panel closes
    auto sent = waitMoves(1);
    EXPECT_EQ(sent.back(), (json{{"cmd", 5}, {"pn", 1}}));
    // Next turn: chips of 1 and 0.1 bets make 1.000 (the raise goes by thousands), a 0.5 more
    // 2.000; sent with the deal's start time.
    pm({{"cmd", 5}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    boxTo().pressChip("Mc10x");
    boxTo().pressChip("Mc1x");
    EXPECT_EQ(boxTo().To_bt->caption(), "Tố 1.000");
    boxTo().pressChip("Mc5x");
    EXPECT_EQ(boxTo().To_bt->caption(), "Tố 2.000");
    click(*boxTo().To_bt);
    sent = waitMoves(2);
    EXPECT_EQ(sent.back(), (json{{"cmd", 4}, {"pn", 1}, {"rac", 2000}, {"st", "1700000000123"}}));
    // A call larger than the stack is lowered to it.
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 50000}, {"np", 1}, {"nac", 91}, {"cfl", 50000}, {"rob", 4}});
    EXPECT_EQ(boxTo().Theo_bt->caption(), "Theo 20.000");
}

TEST_F(LiengMatchTest, PotListsMarkTheirPlayersAndReturnedCoinsGoBackToTheStack) {
    startAndDeal(4);
    pm({{"cmd", 23},
        {"gdt", json::array({{{"gci", 0}, {"c", 300}, {"lpn", {1, 2, 3}}},
                             {{"gci", 1}, {"c", 100}, {"lpn", {1, 2}}}})}});
    EXPECT_DOUBLE_EQ(pot(1), 300);
    EXPECT_DOUBLE_EQ(pot(2), 100);
    EXPECT_EQ(seat(1)->groupCoinStatus->currentFrame(), 3);
    EXPECT_EQ(seat(2)->groupCoinStatus->currentFrame(), 3);
    EXPECT_EQ(seat(3)->groupCoinStatus->currentFrame(), 2);
    loop.advance(1000);
    EXPECT_TRUE(widgets().getGroupPhinh(2).visible());
    pm({{"cmd", 24}, {"pn", 2}, {"c", 500}});
    EXPECT_DOUBLE_EQ(panel(2)->Coin(), 20500);
    EXPECT_DOUBLE_EQ(pot(2), 100);  // the board's totals stay
    loop.advance(3000);
    EXPECT_EQ(chips(bettingview::HUPhinh::DELETE), 0);
}

TEST_F(LiengMatchTest, AnEndOfMatchGivesTheResultRowsAndPlaysTheShowdownFromAfterTheDealer) {
    startAndDeal(4);
    const auto text = endMatch();
    EXPECT_EQ(text,
              "u1002,3000,Sáp,0^1^2;an,-1000,7 Điểm,48^44^40;u1003,-1000,Ảnh,3^4^5;"
              "u1004,-1000,Úp Bài,6^7^8");
    EXPECT_TRUE(widgets().ketQuanVanTruoc_btn()->visible());
    EXPECT_FALSE(boxTo().isShow());
    // Dealer 1: the reveals go 2, 3, 4 (4 folded? no: all in), one second apart.
    loop.advance(20);
    EXPECT_TRUE(seat(2)->isOpenCardsAlready);
    EXPECT_FALSE(seat(3)->isOpenCardsAlready);
    loop.advance(1000);
    EXPECT_TRUE(seat(3)->isOpenCardsAlready);
    loop.advance(1000);
    EXPECT_TRUE(seat(4)->isOpenCardsAlready);
    // The pots step: the loser's cards darkened, the pot flies to player 2; coins after 2 s.
    loop.advance(1000);
    EXPECT_TRUE(seat(3)->boxCard->getCardMC(3)->coverShown());
    EXPECT_FALSE(seat(2)->boxCard->getCardMC(0)->coverShown());
    loop.advance(2000 + 20);
    EXPECT_DOUBLE_EQ(panel(2)->Coin(), 23000);
    EXPECT_DOUBLE_EQ(panel(1)->Coin(), 19000);
    // The owner's automatic start 5 s after the result step.
    std::vector<std::string> asked;
    host->addEventListener(kit::DealCardEvent::REQUEST_START,
                           [&](runtime::Event& e) { asked.push_back(e.type()); });
    loop.advance(4900);
    EXPECT_TRUE(asked.empty());
    loop.advance(200);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(LiengMatchTest, AMatchWithoutAShowdownMessageStillEndsWithTheResultSteps) {
    // The previous match's showdown lists must not be revealed in this one.
    startAndDeal(4);
    endMatch();
    loop.advance(12000);
    pm(start(4));
    loop.advance(600);
    EXPECT_TRUE(showdown()->listCards.empty());
    pm(deal(4));
    loop.advance(3000);
    ASSERT_FALSE(seat(2)->isOpenCardsAlready);
    endMatch(false);
    loop.advance(100);
    EXPECT_FALSE(seat(2)->isOpenCardsAlready);
    loop.advance(3000);
    EXPECT_DOUBLE_EQ(panel(2)->Coin(), 23000);  // the coins step ran
    EXPECT_FALSE(host->global->isPlaying());    // and the result was handed over
}

TEST_F(LiengMatchTest, AnEndDuringARunningShowdownStopsItAndTopUpsWaitForTheStacks) {
    startAndDeal(4);
    endMatch();
    loop.advance(1500);
    ASSERT_TRUE(game->match().isShowingEffectEndMatch);
    // Two top-ups of player 3 during the showdown: the last stack, the sum shown.
    pm({{"cmd", 28}, {"uid", 1003}, {"cdt", 1000}, {"crt", 20000}});
    pm({{"cmd", 28}, {"uid", 1003}, {"cdt", 2000}, {"crt", 22000}});
    EXPECT_DOUBLE_EQ(panel(3)->Coin(), 20000 - 0);
    // A second end comes: the first sequence stops and starts again, one result only.
    endMatch();
    loop.advance(20000);
    EXPECT_DOUBLE_EQ(panel(3)->Coin(), 22000);
    EXPECT_DOUBLE_EQ(panel(1)->Coin(), 19000);  // nothing more added to the own stack
    EXPECT_FALSE(showdown()->running());
}

// The result open when the next match starts gives way to the table, and what is left of the
// last showdown does not bring it back over the deal.
TEST_F(LiengMatchTest, AResultOpenAtTheNextStartClosesAndStaysClosed) {
    startAndDeal(4);
    const std::string text = endMatch();
    auto result = host->globalComponents->compoMatchResult();
    result->setIsNotDisplayAgain(false);
    result->ResultData = text;
    result->Show();
    loop.advance(1000);
    ASSERT_TRUE(result->visible());
    pm(start(4));
    EXPECT_FALSE(result->visible());
    loop.advance(900);
    pm(deal(4, {0, 4, 8}, 1, 1, 90));
    loop.advance(15000);
    EXPECT_FALSE(result->visible());
    EXPECT_TRUE(boxTo().isShow()) << "the own turn is open on the table";
}

class LiengReconnect : public LiengMatchTest {
  protected:
    json snapshot(double tr, bool dp = false) {
        json upi = players(4);
        upi[2]["pst"] = 1;                     // player 3 folded and stayed
        upi[3]["pst"] = 1, upi[3]["plv"] = 1;  // player 4 folded and left
        upi[1]["cfl"] = 500;
        return {{"isp", true},
                {"dp", dp},
                {"mt",
                 {{"upi", upi},
                  {"gdt", json::array({{{"gci", 0}, {"c", 4000}, {"lpn", {1, 2, 3, 4}}}})},
                  {"dc", true},
                  {"dp", 1002},
                  {"nac", 91},
                  {"cp", 1},
                  {"ty", 1},
                  {"p", 7},
                  {"lc", {48, 44, 40}},
                  {"cfl", 500},
                  {"tr", tr},
                  {"lt", false}}}};
    }
    void resume(const json& content) {
        host->gameScreen->handleUnknownObject("recodt", content);
        loop.advance(1500);
    }
};

TEST_F(LiengReconnect, APlayerGetsHisHandTheMarksTheChipsThePotsAndTheTurnBack) {
    resume(snapshot(7500));
    EXPECT_EQ(game->match().MPlayerNo, 1);
    EXPECT_EQ(game->match().dealerPlayerNo, 2);
    ASSERT_TRUE(seat(1)->boxCard);
    EXPECT_EQ(seat(1)->boxCard->Cards, (std::vector<int>{48, 44, 40}));
    EXPECT_TRUE(seat(2)->fakeCard()->visible());
    EXPECT_TRUE(seat(3)->fakeCard()->visible());
    EXPECT_TRUE(seat(3)->hasUpBo());
    EXPECT_FALSE(seat(4)->fakeCard()->visible());
    EXPECT_DOUBLE_EQ(pot(1), 4000);
    EXPECT_TRUE(widgets().btnShowHand()->visible());
    // The turn: the panel in call mode with the room's bet, the clock from 7 s.
    EXPECT_TRUE(boxTo().isShow());
    EXPECT_DOUBLE_EQ(boxTo().betCoin(), 1000);
    EXPECT_DOUBLE_EQ(game->table().bets.huPhinh->betCoin, 1000);
    EXPECT_EQ(panel(1)->clockTimeCount(), 7);
}

TEST_F(LiengReconnect, ShowHandComesBackOnlyToAnUnfoldedPlayerOnTurnWhoHasNotAsked) {
    struct Case {
        const char* what;
        bool folded, asked;
        int onTurn;
        bool offered;
    } cases[] = {{"in the hand, on turn", false, false, 1, true},
                 {"asked before the drop", false, true, 1, false},
                 {"folded", true, false, 1, false},
                 {"another's turn", false, false, 2, false}};
    for (const auto& c : cases) {
        auto s = snapshot(7500);
        s["mt"]["upi"][0]["pst"] = c.folded ? 1 : 0;
        s["mt"]["lt"] = c.asked;
        s["mt"]["cp"] = c.onTurn;
        resume(s);
        EXPECT_EQ(widgets().btnShowHand()->visible(), c.offered) << c.what;
    }
}

TEST_F(LiengReconnect, UnderASecondLeftTheClockRestartsWithOneSecond) {
    resume(snapshot(800));
    EXPECT_EQ(panel(1)->clockTimeCount(), 1);
}

TEST_F(LiengReconnect, StartAllowedOrAPendingResultRestoresNoHand) {
    auto s = snapshot(7500, true);
    s["DataResult"] = {{"rd", {"1001,500,0,0,0,an"}},
                       {"rmi", "1001,1,20500,1,48^44^40,7#1001#0#4000$"}};
    resume(s);
    EXPECT_TRUE(widgets().dealCards_btn()->visible());
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_FALSE(seat(1) && seat(1)->boxCard && !seat(1)->boxCard->Cards.empty());
    EXPECT_TRUE(widgets().ketQuanVanTruoc_btn()->visible());
    // A snapshot missing its keys never crashes the rebuild.
    resume({{"isp", true}, {"mt", {{"upi", json::array({json::object()})}}}});
    resume({{"isp", true}, {"mt", {{"upi", players(2)}, {"gdt", "x"}, {"lc", 5}}}});
}

TEST_F(LiengMatchTest, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    startAndDeal(4);
    const std::vector<hiddennames::Row> rows = {{ME, -1000, "an", "an"},
                                                {1002, 3000, "u1002", "Tivon"},
                                                {1003, -500, "u1003", "Tivon"},
                                                {1004, -1500, "u1004", "Tivon"}};
    json rd = json::array();
    for (const auto& r : rows)
        rd.push_back(std::to_string(static_cast<long long>(r.userId)) + "," +
                     std::to_string(static_cast<long long>(r.coin)) + ",0,0,0," + r.sent);
    hiddennames::expectShown(rows, endMatch(true, rd));
}

}  // namespace
