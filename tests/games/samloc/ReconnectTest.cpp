// A running match drawn again after a reconnect ("recodt"), and for a user who watches ("gd").
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/view/SoundController.h"
#include "host/board/CompoMatchResult.h"
#include "host/session/GlobalComponents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"

namespace {

using namespace samloctest;
using samloc::CardList;

// The ten cards hold no Jc, while the hand in snapshot() does, so a hand equal to the snapshot's
// shows that the dealt one was replaced.
const CardList HAND = cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c");

class ReconnectTest : public TableFixture {
  protected:
    // Notes the loop time of each countdown sound so a test can measure when it came; the null
    // channel returned means nothing is played.
    ReconnectTest() {
        runtime::sound::setNamedSoundHook([this](const std::string& name) {
            if (name == samloc::SoundController::COUNTDOWN) countdownAt.push_back(loop.now());
            return std::shared_ptr<runtime::SoundChannel>();
        });
    }
    // The hook captures this, so it is replaced by an empty one before the fixture goes; a later
    // sound would otherwise call into a destroyed object.
    ~ReconnectTest() override { runtime::sound::setNamedSoundHook({}); }

    // Lists four players with status 0, except that player 3 gets pst3.
    json mt(int pst3 = 0) {
        json list = json::array();
        for (const auto& e : players(4))
            list.push_back(
                {{"uid", e.uid}, {"pn", e.pn}, {"pos", e.pos}, {"pst", e.pn == 3 ? pst3 : 0}});
        return list;
    }
    // The local player (1) on turn, with 2's pair of fives on the table.
    json snapshot() {
        // "to" is the time left of the turn in milliseconds, and "c" holds six cards where the
        // deal gave ten.
        return {{"iem", false}, {"ldc", cards("5s 5h")}, {"ppn", 2},
                {"cpn", 1},     {"to", 15000},           {"c", cards("3s 7d 9h Js Jc 2d")},
                {"mt", mt()},   {"st", "1700000000999"}};
    }
    void recodt(const json& s) { pm(s, "recodt"); }

    std::vector<double> countdownAt;
};

TEST_F(ReconnectTest, MidRoundThePlayOnTheTableIsThePlayInForce) {
    dealt(HAND, 2);
    recodt(snapshot());
    auto& b = mainBoard();
    EXPECT_EQ(match().startMatchTime, "1700000000999");
    EXPECT_EQ(b.currentPlayer, 1);
    EXPECT_EQ(b.currentCards, cards("5s 5h"));
    // The play is stored both as the cards to beat and as the last cards put down, with player 2
    // as the one who played them.
    EXPECT_EQ(b.previousCardsDown, cards("5s 5h"));
    EXPECT_EQ(b.prePlayerNoDownCard, 2);
    EXPECT_TRUE(onTable(card("5s")) && onTable(card("5h")));
    // The hand keeps the order of the snapshot, whereas a deal sorts it strongest first.
    EXPECT_EQ(hand().cards(), cards("3s 7d 9h Js Jc 2d"));
    for (int id : hand().cards())
        EXPECT_TRUE(hand().getCardMC(id)->visible());
    // Others show ten face-down cards and no count: the snapshot carries none.
    for (int p : {2, 3, 4}) {
        EXPECT_EQ(seat(p)->getBoxCards()->cards(), CardList(10, 53)) << p;
        EXPECT_FALSE(seat(p)->numCardOnBox()->visible()) << p;
    }
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_TRUE(controls().pass_btn()->visible());
    // The play check judges against the pair: a single is refused, a higher pair goes.
    pointer.tap(on(card("9h")));
    EXPECT_FALSE(playOffered());
    // The second tap puts the 9h back; left picked, it would make the two jacks a set of three
    // cards that is no pair.
    pointer.tap(on(card("9h")));
    pointer.tap(on(card("Js")));
    pointer.tap(on(card("Jc")));
    ASSERT_TRUE(playOffered());
    click(*controls().play_btn());
    const auto sent = waitMoves(1);
    EXPECT_EQ(sent.back()["cmd"], 2);
    // The move carries the start time taken from the snapshot, so the redraw must store it before
    // a play is sent.
    EXPECT_EQ(sent.back()["st"], "1700000000999");
}

// The snapshot still names player 2 as the last to play, yet the empty card list alone makes this
// a free lead, so even the lowest card is accepted.
TEST_F(ReconnectTest, AnEmptyPlayIsAFreeRound) {
    dealt(HAND, 2);
    auto s = snapshot();
    s["ldc"] = json::array();
    recodt(s);
    EXPECT_TRUE(mainBoard().currentCards.empty());
    EXPECT_FALSE(controls().pass_btn()->visible());  // leading: nothing to pass
    pointer.tap(on(card("3s")));
    EXPECT_TRUE(playOffered());
}

TEST_F(ReconnectTest, AnEndedMatchOnlyShowsTheResultAgain) {
    dealt(HAND, 2);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("4s")}});
    // A copy, not a reference, so that the comparison after the message can fail if the hand
    // changes.
    const auto before = hand().cards();
    // The message brings another play and another turn, and neither may reach the table: the 4s
    // stays in force and player 3 does not come on turn.
    recodt({{"iem", true}, {"ldc", cards("Ks")}, {"cpn", 3}});
    EXPECT_EQ(hand().cards(), before);
    EXPECT_EQ(mainBoard().currentCards, cards("4s"));
    EXPECT_NE(mainBoard().currentPlayer, 3);
}

TEST_F(ReconnectTest, WithoutPlayersOnlyThePlayAndTheTurnComeBack) {
    dealt(HAND, 2);
    // Clears any clock left from the deal, so a clock found running at the end could only have
    // been started by the redraw.
    table().hideAllClock();
    auto s = snapshot();
    s.erase("mt");
    recodt(s);
    EXPECT_EQ(mainBoard().currentCards, cards("5s 5h"));
    EXPECT_EQ(mainBoard().currentPlayer, 1);
    EXPECT_FALSE(panel(1)->clockRunning());
}

// The clock counts whole seconds: 7500 ms become 7, and the sound is due at 7 - 5 = 2 s, not at
// 2.5 s.
TEST_F(ReconnectTest, ARemainingTimeOfSevenAndAHalfSeconds) {
    dealt(HAND, 2);
    auto s = snapshot();
    s["to"] = 7500;
    const double at = loop.now();
    recodt(s);
    EXPECT_TRUE(panel(1)->clockRunning());
    // The clock ends with the turn, and the countdown sound comes 5 s before it.
    EXPECT_EQ(panel(1)->clockTimeCount(), 7);
    // Stops at 1900 ms, just short of the sound, and the next step to 2100 ms passes it, which
    // brackets the expected 2000 ms.
    loop.advance(1900);
    EXPECT_TRUE(countdownAt.empty());
    loop.advance(200);
    ASSERT_EQ(countdownAt.size(), 1u);
    EXPECT_NEAR(countdownAt[0] - at, 2000, 50);
}

TEST_F(ReconnectTest, ARunningSamCountdownStops) {
    dealt(HAND, 2);
    table().StartTimerSamOutside(6);
    loop.advance(1000);
    // Without a countdown that is really running, the checks after the redraw would pass for
    // nothing.
    ASSERT_TRUE(controls().TimerSam()->visible());
    recodt(snapshot());
    EXPECT_FALSE(controls().TimerSam()->visible());
    // A hidden timer could still be ticking, so the counter is watched for three more seconds and
    // must stand still.
    const int counter = table().samCounter();
    loop.advance(3000);
    EXPECT_EQ(table().samCounter(), counter);
}

TEST_F(ReconnectTest, OnlyAPlayerHoldingCardsShowsARow) {
    dealt(HAND, 2);
    // Both rows are cut to six cards first, so ten cards at seat 2 prove a refill and none at seat
    // 3 prove a clearing.
    seat(3)->getBoxCards()->removeNumCard(4);
    seat(2)->getBoxCards()->removeNumCard(4);
    auto s = snapshot();
    s["mt"] = mt(1);
    recodt(s);
    // The table is cleared first: status 1 shows no row, status 0 ten face-down cards.
    EXPECT_TRUE(seat(3)->getBoxCards()->cards().empty());
    EXPECT_EQ(seat(2)->getBoxCards()->cards(), CardList(10, 53));
}

TEST_F(ReconnectTest, AViewerSeesThreeRowsAndNoButtons) {
    // Puts the table in the state of a watcher: no match running for the host and player number 0,
    // which the message must leave at 0 while it turns the playing flag on.
    host->global->setIsPlaying(false);
    table().MPlayerNo = 0;
    json list = json::array();
    for (const auto& e : players(3))
        list.push_back({{"uid", e.uid}, {"pn", e.pn}, {"pos", e.pos}, {"pst", 0}});
    pm({{"mt", list}, {"st", "1700000000555"}}, "gd");
    EXPECT_EQ(table().MPlayerNo, 0);
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(match().startMatchTime, "1700000000555");
    int rows = 0;
    for (int p = 1; p <= 4; ++p) {
        auto s = seat(p);
        // A number without a seat or a row of cards is passed over here; the count after the loop
        // makes sure that three rows were really met.
        if (!s || !s->getBoxCards()) continue;
        EXPECT_FALSE(s->getBoxCardsOwner()) << p;
        if (s->getBoxCards()->cards() == CardList(10, 53)) ++rows;
        EXPECT_FALSE(s->numCardOnBox()->visible()) << p;
    }
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(controls().play_btn()->visible());
    EXPECT_FALSE(controls().pass_btn()->visible());
}

}  // namespace
