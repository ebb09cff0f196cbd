// The match rebuilt from the reconnect snapshot at each stage.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "support/LogCapture.h"

namespace {

using namespace binhtest;
using R = binh::XapXamRule;

// The own user sits at position 1 of four, and each test feeds one snapshot or more through pm
// under the "recodt" name instead of playing a deal.
class MatchReconnectTest : public MatchFixture {
  protected:
    // RemainTime is in milliseconds. IsReady 0 asks for the match to be rebuilt; the tests that
    // send another value with a running match expect the seats alone. The own hand is handOf(0),
    // whatever the kind.
    json snapshot(const std::string& status, int ready, double remainMs, int kind = 0) {
        return {{"Status", status},
                {"IsReady", ready},
                {"RemainTime", remainMs},
                {"RoomID", 7},
                {"MauBinhType", kind},
                {"PlayerList", {{"md", players()}}},
                {"MyCards", handOf(0)}};
    }
    // A finished match needs two parts: DataResult with the money and the records, and ResultMatch
    // with the comparison that the reveal reads. The money adds up to zero: 300 against three
    // times -100.
    json ended(int ready) {
        auto s = snapshot("ENDED", ready, 0);
        s["DataResult"] = {{"suc", true},
                           {"rd", {{ME, 300, 0, 0, 0, "an"}, {1002, -100, 0, 0, 0, "u2"},
                                   {1003, -100, 0, 0, 0, "u3"}, {1004, -100, 0, 0, 0, "u4"}}},
                           {"rmi", "x1001_1_3_0_0_0_0_0_0_0_B@1002_1_-1_0_0_0_0_0_0_0_B@1003_1_-1_0_0_0_0_0_0_0_B@1004_1_-1_0_0_0_0_0_0_0_B"},
                           {"du", 1002}};
        // Each chi also adds up to zero. The own user wins all three, losing players 2, 3 and 4
        // one chi each in turn, hence "Ăn 1 chi" in the rows.
        s["ResultMatch"] = viewAll({{handOf(0), true, 0, 0, 0, 0, 1, 1, 1},
                                    {handOf(1), true, 0, 0, 0, 0, -1, 0, 0},
                                    {handOf(2), true, 0, 0, 0, 0, 0, -1, 0},
                                    {handOf(3), true, 0, 0, 0, 0, 0, 0, -1}});
        return s;
    }
};

TEST_F(MatchReconnectTest, WhileArrangingTheHandComesBackWithTheTimeLeft) {
    // 25999 ms counts as 25 whole seconds, not 26, and the label starts one lower, as a turn of 11
    // starts at 10 in a deal: 24.
    pm(snapshot("WAITTING_BINH", 0, 25999), "recodt");
    // Laid out as a deal lays it out: chi that are in order.
    const auto dealt = binh::dealtOrder(handOf(0));
    EXPECT_EQ(gui().CardOwner->Cards, dealt);
    for (int id : dealt) EXPECT_TRUE(gui().CardOwner->cardMc(id)->visible());
    for (int p : {2, 3, 4}) EXPECT_EQ(seat(p)->getBoxCards()->TotalCard, 13);
    // The end of the deal is reported at once, with no clock advanced, since no cards fly. Unlike
    // a deal, the rebuild sends no arrangement report.
    EXPECT_EQ(movesOf(5).size(), 1u);
    EXPECT_TRUE(movesOf(8).empty());
    EXPECT_TRUE(game->binhXong_btn()->visible());
    auto mask = game->getChildByName("maskOnArrange_mc");
    EXPECT_TRUE(!mask || !mask->visible());
    EXPECT_EQ(label(), "");
    loop.advance(150);
    EXPECT_EQ(label(), "24");
    // 150 + 23900 ms is 24.05 s, just past the 24 one-second steps from 24 down to 0.
    loop.advance(23900);
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(soundCount(R::SO_CHI), 1);
}

TEST_F(MatchReconnectTest, AnInstantWinKeepsTheServersOrder) {
    pm(snapshot("WAITTING_BINH", 0, 20000, R::_6DOI), "recodt");
    EXPECT_EQ(gui().CardOwner->Cards, handOf(0));
    EXPECT_TRUE(game->mauBinh_btn()->visible());
}

TEST_F(MatchReconnectTest, NotReadyOnlyLaysTheSeatsOut) {
    pm(snapshot("DEALING", 1, 20000), "recodt");
    EXPECT_TRUE(movesOf(5).empty());
    EXPECT_EQ(gui().CardOwner, nullptr);
    for (int p = 1; p <= 4; ++p) EXPECT_NE(panel(p), nullptr);
    // An unknown status and a message with no status at all only have to be survived; nothing is
    // checked after them.
    pm({{"Status", "SOMETHING"}}, "recodt");
    pm({{"x", 1}}, "recodt");
}

TEST_F(MatchReconnectTest, AnEndedMatchRevealsAtOnceWithoutADealsEnd) {
    pm(ended(0), "recodt");
    // No end-of-deal report, button or countdown for a finished match.
    EXPECT_TRUE(movesOf(5).empty());
    EXPECT_FALSE(game->binhXong_btn()->visible());
    EXPECT_EQ(label(), "");
    // Chi 1 to 3 and the end, all at once.
    EXPECT_EQ(ownRow(1), "Ăn 1 chi");
    EXPECT_EQ(ownRow(3), "Ăn 1 chi");
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(game->ketQua_btn()->visible());
    EXPECT_EQ(host->global->dealerId, 1002);
    EXPECT_FALSE(gui().revealClockRunning());
    // Time runs on to prove that no timer was left behind that would report the end of a deal
    // later.
    loop.advance(5000);
    EXPECT_TRUE(movesOf(5).empty());
}

TEST_F(MatchReconnectTest, AnEndedMatchWithAnInstantWinGoesOnOnTheClock) {
    auto s = ended(0);
    // Player 2 holds the instant win and takes 6 from each of the others, 18 in all. It is shown
    // first, so the own chi rows stay empty until the clock reaches them.
    s["ResultMatch"] = viewAll({{handOf(0), true, 0, -6, 0, 0, 1, 1, 1},
                                {handOf(1), true, R::_6DOI, 18, 0, 0, 0, 0, 0},
                                {handOf(2), true, 0, -6, 0, 0, 0, -1, 0},
                                {handOf(3), true, 0, -6, 0, 0, 0, 0, -1}});
    pm(s, "recodt");
    EXPECT_TRUE(seat(2)->mauBinh_mc->visible());
    EXPECT_EQ(ownRow(1), "");
    loop.advance(3100);
    EXPECT_EQ(ownRow(1), "Ăn 1 chi");
    EXPECT_TRUE(host->global->isPlaying());
}

TEST_F(MatchReconnectTest, MissingPartsOfASnapshot) {
    support::LogCapture log;
    auto noPlayers = snapshot("WAITTING_BINH", 0, 20000);
    noPlayers.erase("PlayerList");
    pm(noPlayers, "recodt");
    EXPECT_TRUE(log.contains("only the seats are laid out"));
    EXPECT_TRUE(movesOf(5).empty());
    auto noCards = snapshot("WAITTING_BINH", 0, 20000);
    noCards.erase("MyCards");
    noCards["RoomID"] = 999;
    pm(noCards, "recodt");
    EXPECT_TRUE(movesOf(5).empty());
    for (int p = 1; p <= 4; ++p) EXPECT_NE(panel(p), nullptr) << "the joined room's seats";
    auto noComparison = ended(1);
    noComparison.erase("ResultMatch");
    pm(noComparison, "recodt");
    EXPECT_FALSE(host->global->isPlaying());
}

TEST_F(MatchReconnectTest, AnOrdinaryDealForgetsTheReconnectsSeconds) {
    pm(snapshot("DEALING", 0, 5000), "recodt");
    gui().isReconnectAgain = true;
    // Had the 5 seconds of the snapshot survived, the label would stand below 5 here.
    dealt(handOf(1));
    // The first second of a whole countdown of the turn.
    EXPECT_EQ(label(), "29");
}

// A time, a kind or a room no integer holds: held or refused by the checked conversion, never
// cast. A time beyond any clock leaves the countdown off, as an infinite one does.
TEST_F(MatchReconnectTest, NumbersBeyondAnyIntegerInASnapshot) {
    struct Case {
        const char* key;
        json value;
    };
    // Casting a double outside the target integer's range is undefined behaviour in C++. The text
    // form of the number has to end the same way as the number.
    const Case cases[] = {{"RemainTime", 1e308}, {"RemainTime", -1e308}, {"RemainTime", "1e308"},
                          {"MauBinhType", 1e300}, {"RoomID", 1e308}, {"RoomID", -1e308}};
    for (const Case& c : cases) {
        auto s = snapshot("WAITTING_BINH", 0, 20000);
        s[c.key] = c.value;
        pm(s, "recodt");
        ASSERT_NE(gui().CardOwner, nullptr) << c.key;
        EXPECT_EQ(gui().CardOwner->Cards.size(), 13u) << c.key;
        for (int p = 1; p <= 4; ++p) EXPECT_NE(panel(p), nullptr) << c.key;
        loop.advance(1500);
        // Only these cases lose the countdown; the others keep a valid 20000 ms. After 1.5 s a
        // running countdown would already show a number.
        if (std::string(c.key) == "RemainTime") {
            EXPECT_EQ(label(), "") << c.value.dump();
        }
    }
    // Not ready at all: only the seats.
    auto notReady = snapshot("WAITTING_BINH", 0, 20000);
    notReady["IsReady"] = -1e300;
    // The cases above leave a hand on the table, so it is cleared first; otherwise the null check
    // would see the old one.
    module->clearUI();
    pm(notReady, "recodt");
    EXPECT_EQ(gui().CardOwner, nullptr);
}

class ViewerReconnectTest : public MatchFixture {
  protected:
    // The base constructor passes its argument on to TableFixture only, so myPosition_ would keep
    // its default of 1 and players() would put the own user at seat 1.
    ViewerReconnectTest() : MatchFixture(-1) { myPosition_ = -1; }
};

TEST_F(ViewerReconnectTest, AViewerGetsBacksAtEverySeatAndNoHand) {
    seatBoard(-1, {1, 2, 3});
    // There is no MyCards and no entry for the own user, so the own player number stays 0.
    pm({{"Status", "WAITTING_BINH"}, {"IsReady", 0}, {"RemainTime", 20000}, {"RoomID", 7},
        {"PlayerList", {{"md", {{{"uid", 1002}, {"pn", 1}, {"pos", 1}}, {{"uid", 1003}, {"pn", 2}, {"pos", 2}}}}}}},
       "recodt");
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_EQ(gui().CardOwner, nullptr);
    EXPECT_EQ(seat(1)->getBoxCards()->TotalCard, 13);
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 13);
    EXPECT_EQ(label(), "");
}

}  // namespace
