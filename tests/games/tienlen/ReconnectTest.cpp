// A running match drawn again after a reconnect, and for a user who watches.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "host/board/CompoMatchResult.h"

namespace {

using namespace tlmntest;
using tlmn::Cards;

json matchSnapshot() {
    return fixture("reconnect.json");
}

class ReconnectTest : public TableFixture {
  protected:
    // The requests for pending commands that reached the server.
    size_t asked() {
        size_t n = 0;
        for (const auto& f : server.frames(0))
            if (f.content.is_object() && f.content.value("c", "") == "gecr") ++n;
        return n;
    }
};

TEST_F(ReconnectTest, InTheMiddleOfARound) {
    pm(matchSnapshot(), "recodt");
    EXPECT_EQ(gui().MPlayerNo, 1);
    EXPECT_EQ(hand().cards(), cards("4C 5D 9S JH KS 2C"));
    EXPECT_TRUE(hand().getCardMC(card("2C"))->visible());
    // The set to beat lies on the table as integers.
    EXPECT_EQ(gui().mainBoard.currentCards, cards("7H 7S"));
    EXPECT_EQ(gui().previousCardsDown, cards("7H 7S"));
    EXPECT_TRUE(onTable(card("7S")));
    EXPECT_TRUE(onTable(card("7H")));
    // The clock of the player on turn with what is left of it, in whole seconds.
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_EQ(panel(1)->clockTimeCount(), 9);
    EXPECT_TRUE(table().pass_btn()->visible());
    EXPECT_EQ(seat(3)->getBoxCards()->cards(), Cards(5, 53));
    // The finished player: out of the match, its place drawn again.
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(4)->isAvailable);
    EXPECT_TRUE(seat(4)->badgeShown(1));
    EXPECT_TRUE(seat(4)->getBoxCards()->cards().empty());
    // The match goes on from here: a single does not beat the pair.
    tapCard(card("9S"));
    ASSERT_TRUE(table().play_btn()->visible());
    click(*table().play_btn());
    EXPECT_TRUE(moves().empty());
    EXPECT_EQ(hand().cards().size(), 6u);
}

TEST_F(ReconnectTest, AfterTheRoundEndedWithTheLastResult) {
    auto s = matchSnapshot();
    s["mt"]["ier"] = true;
    s["mt"]["lc"] = "";
    s["DataResult"] = {{"rd", {{1002, 3000, 0, 0, 0, "u1002"}}}, {"rmi", "1002,0,0,0,0,0,0,0,0,0,2,1,0,0"}};
    pm(s, "recodt");
    auto popup = host->globalComponents->compoMatchResult();
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup->ResultData, "u1002,3000,");
    EXPECT_TRUE(table().ketQua_btn()->visible());
    EXPECT_TRUE(gui().mainBoard.currentCards.empty());
    EXPECT_FALSE(table().pass_btn()->visible());  // leading a new round
    EXPECT_EQ(hand().cards().size(), 6u);
}

// A damaged snapshot still draws a table of the game: a clock within a turn, cards of the
// deck, a hand of thirteen at most, and a result read within range.
TEST_F(ReconnectTest, DamagedNumbersAndListsAreReadWithinTheGame) {
    struct Case {
        json tor;
        int32_t seconds;
    } clocks[] = {{1e13, 3600}, {"9999", 0}, {-5000, 0}, {1e308, 3600}, {9999, 9}};
    for (const auto& c : clocks) {
        auto s = matchSnapshot();
        s["mt"]["tor"] = c.tor;
        pm(s, "recodt");
        EXPECT_EQ(panel(1)->clockTimeCount(), c.seconds) << c.tor;
    }
    auto s = matchSnapshot();
    json own = {5, "x", 2.5, 99, -1, 10};
    for (int i = 0; i < 6000; ++i) own.push_back(24);
    s["mt"]["upi"][0]["c"] = own;
    std::string table = "19,16";
    for (int i = 0; i < 6000; ++i) table += ",20";
    s["mt"]["lc"] = table;
    s["DataResult"] = {{"rd", {{1002, 3000, 0, 0, 0, "u1002"}}},
                       {"rmi", "1002,0,0,1e300,-1e300,0,0,0,0,0,2,1e20,0,0"}};
    pm(s, "recodt");
    EXPECT_EQ(hand().cards().size(), 13u);
    EXPECT_EQ(Cards(hand().cards().begin(), hand().cards().begin() + 2), (Cards{5, 10}));
    EXPECT_EQ(gui().mainBoard.currentCards.size(), 13u);
}

// Player numbers past the range of an int name nobody (read as ints they would wrap onto 2 and 4).
TEST_F(ReconnectTest, PlayerNumbersPastTheIntRangeNameNobody) {
    auto s = matchSnapshot();
    s["mt"]["cp"] = 4294967298;
    s["mt"]["rs"] = {{{"pn", 4294967300}, {"ty", 10}, {"fr", 1}}};
    pm(s, "recodt");
    EXPECT_NE(gui().mainBoard.currentPlayer, 2);
    EXPECT_FALSE(panel(2)->clockRunning());
    EXPECT_FALSE(seat(4)->badgeShown(1));
    EXPECT_EQ(hand().cards().size(), 6u);
}

TEST_F(ReconnectTest, ASnapshotMissingWhatTheTableNeedsIsRefused) {
    dealt(cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S"));
    for (const char* drop : {"rs", "lc", "me"}) {
        auto s = matchSnapshot();
        if (std::string(drop) == "me")
            s["mt"]["upi"].erase(0);
        else
            s["mt"].erase(drop);
        const size_t before = asked();
        pm(s, "recodt");
        // The table stays as it was and the server is asked for what is pending.
        EXPECT_EQ(hand().cards().size(), 13u) << drop;
        EXPECT_TRUE(loop.runUntil([&] { return asked() == before + 1; }, 5000)) << drop;
    }
}

TEST_F(ReconnectTest, TheDealerWithoutAMatch) {
    pm({{"dl", true}, {"isp", true}}, "recodt");
    EXPECT_TRUE(table().dealCards_btn()->visible());
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(tableIds().empty());
}

class ViewerTest : public TableFixture {
  protected:
    ViewerTest() : TableFixture(-1) {}
};

TEST_F(ViewerTest, AViewerSeesTheMatchAndItsBoxesComeBack) {
    // Position 1 at the bottom, at the slot's x.
    EXPECT_DOUBLE_EQ(panel(1)->x(), 520);
    EXPECT_EQ(panel(1)->IndexStartFromMe, 1);
    host->gameScreen->processGameDataForViewer(
        {{"st", "1700000000999"},
         {"mt",
          {{{"uid", 1002}, {"pn", 1}, {"pos", 1}, {"pst", 0}, {"nuc", 9}},
           {{"uid", 1003}, {"pn", 2}, {"pos", 2}, {"pst", 1}, {"nuc", 0}},
           {{"uid", 1004}, {"pn", 3}, {"pos", 3}, {"pst", 0}, {"nuc", 4}}}}});
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_EQ(gui().CardOwner, nullptr);
    EXPECT_EQ(gui().mainBoard.startMatchTime, "1700000000999");
    EXPECT_EQ(seat(1)->getBoxCards()->cards(), Cards(3, 53));
    EXPECT_FALSE(seat(2)->boxCards_mc->visible());
    // Play and pass buttons never answer a viewer; the next deal shows the box again.
    json upi = {{{"uid", 1002}, {"pn", 1}, {"pos", 1}}, {{"uid", 1003}, {"pn", 2}, {"pos", 2}},
                {{"uid", 1004}, {"pn", 3}, {"pos", 3}}};
    pm({{"cmd", 0}, {"upi", upi}, {"lc", json::array()}, {"pgf", 2}, {"stm", 2}, {"st", "x"}});
    EXPECT_TRUE(seat(2)->boxCards_mc->visible());
    EXPECT_EQ(gui().mainBoard.startMatchTime, "1700000000999");
    loop.advance(2500);
    EXPECT_FALSE(table().compoChiaBai()->visible());
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(seat(p)->getBoxCards()->cards(), Cards(3, 53)) << p;
    EXPECT_FALSE(panel(2)->clockRunning());
    pm({{"cmd", 10}, {"pn", 2}, {"ier", true}, {"iir", true}, {"li", {1, 2, 3}}});
    EXPECT_FALSE(table().pass_btn()->visible());
    EXPECT_TRUE(panel(2)->clockRunning());
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("3S 4S 5S")}});
    EXPECT_TRUE(onTable(card("4S")));
    EXPECT_EQ(host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
                  {{1002, 100, 0, 0, 0, "u1002"}}, "1002,0,0,0,0,0,0,0,0,0,1,1,0,0"),
              "u1002,100,");
    EXPECT_TRUE(moves().empty());
}

}  // namespace
