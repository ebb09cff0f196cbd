// The deal and the arranging countdown, for a player and for a watcher; a reset in mid-deal;
// the automatic start on a system board.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/TimeOverEvent.h"

namespace {

using namespace binhtest;
using R = binh::XapXamRule;

class MatchDealTest : public MatchFixture {
  protected:
    MatchDealTest() : MatchFixture(2) {
        myPosition_ = 2;
    }
};

TEST_F(MatchDealTest, TheLayoutTextGoesBottomLeftTopRight) {
    pm(deal(handOf(0)));
    EXPECT_EQ(gui().dealLayout(),
              "337,205,0,1,1,1,126,169|61,147,0,0,1,1,10,0|245,21,0,3,1,1,10,0|1070,82,0,2,1,1,10,0");
    EXPECT_EQ(gui().MPlayerNo, 2);
}

// The classic box is dealt chi that are in order, though high to low the hand is binh lủng;
// that arrangement is the first one reported.
TEST_F(MatchDealTest, TheFirstArrangementIsInOrder) {
    const auto hand = mixed("A A 2 3 4 5 6 7 8 9 10 J Q");
    pm(deal(hand));
    const auto& dealt = gui().CardOwner->Cards;
    binh::XapXamUser check;
    EXPECT_EQ(check.CheckCHI(dealt), 0);
    auto desc = hand;
    R::XepGiam(desc);
    EXPECT_NE(check.CheckCHI(desc), 0);
    auto same = dealt;
    std::sort(same.begin(), same.end());
    std::sort(desc.begin(), desc.end());
    EXPECT_EQ(same, desc);
    const auto sent = movesOf(8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("c"), binh::GUIProcess::arrangementText(dealt));
    EXPECT_EQ(sent[0].at("pn"), 2);
    EXPECT_FALSE(gui().IsSorted);
    // A hand dealt with an instant-win kind keeps the server's order.
    binh::Cards ordered;
    for (int id = 3; id <= 51; id += 4) ordered.push_back(id);
    pm(deal(ordered, 13));
    const auto second = movesOf(8);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].at("c"), "3,7,11-15,19,23,27,31-35,39,43,47,51");
    loop.advance(2000);
    EXPECT_TRUE(game->mauBinh_btn()->visible());
}

TEST_F(MatchDealTest, TheDealShowsTheOwnCardsAndTheOthersBacksThenReportsItsEnd) {
    pm(deal(handOf(0)));
    EXPECT_TRUE(movesOf(5).empty());
    loop.advance(2000);
    ASSERT_EQ(movesOf(5).size(), 1u);
    EXPECT_EQ(movesOf(5)[0], json({{"cmd", 5}}));
    for (int id : handOf(0)) EXPECT_TRUE(gui().CardOwner->cardMc(id)->visible()) << id;
    for (int p : {1, 3, 4}) EXPECT_EQ(seat(p)->getBoxCards()->TotalCard, 13) << p;
    EXPECT_FALSE(game->compoChiaBai()->visible());
    EXPECT_TRUE(game->binhXong_btn()->visible());
    EXPECT_TRUE(game->doiChi_btn()->visible());
    EXPECT_TRUE(game->sapXep_btn()->visible());
    EXPECT_FALSE(game->mauBinh_btn()->visible());
}

TEST_F(MatchDealTest, TheCountdownCountsWarnsAndEndsOnTheOwnClock) {
    std::vector<json> timeOuts;
    game->addEventListener<kit::TimeOverEvent>(kit::TimeOverEvent::TIME_OUT,
                                               [&](kit::TimeOverEvent& e) { timeOuts.push_back(e.data()); });
    dealt(handOf(0));
    // 2 s after the deal's start the countdown began 0.5 s ago or so; pin it to its start.
    EXPECT_TRUE(game->mcTimerCountDown()->visible());
    EXPECT_FALSE(game->ketQua_btn()->visible());
    const double start = loop.now() - 2000 + 1540;  // the deal's last card lands after 1.54 s
    auto at = [&](double seconds) { loop.advance(start + seconds * 1000 - loop.now()); };
    at(0.99);
    EXPECT_EQ(label(), "29");
    at(18.5);
    EXPECT_EQ(label(), "11");
    EXPECT_EQ(labelColour(), 0x00FF00u);
    EXPECT_EQ(soundCount(R::HET_GIO), 0);
    at(19.5);
    EXPECT_EQ(label(), "10");
    EXPECT_EQ(labelColour(), 0xFF0000u);
    EXPECT_EQ(soundCount(R::HET_GIO), 1);
    at(24.5);
    EXPECT_EQ(label(), "5");
    EXPECT_EQ(soundCount(R::HET_GIO), 2);
    EXPECT_TRUE(timeOuts.empty());
    // Left high to low (front strongest): binh lủng.
    auto desc = handOf(0);
    R::XepGiam(desc);
    gui().CardOwner->Cards = desc;
    gui().CardOwner->Defragment();
    at(29.2);
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(soundCount(R::SO_CHI), 1);
    ASSERT_EQ(timeOuts.size(), 1u);
    EXPECT_EQ(timeOuts[0].at("playerNo"), 2);
    // The time-out closes the arranging and refuses the hand as it stands.
    EXPECT_TRUE(game->isTimeOut);
    EXPECT_TRUE(gui().comparingCardUser);
    EXPECT_FALSE(game->binhXong_btn()->visible());
    EXPECT_TRUE(movesOf(1).empty());
    EXPECT_EQ(soundCount(R::BINH_LUNG_SOUND), 1);
}

TEST_F(MatchDealTest, TheTimeOutSubmitsAnArrangementInOrderAsItStands) {
    dealt(handOf(1));
    gui().CardOwner->Cards = handOf(1);
    gui().CardOwner->Defragment();
    loop.advance(31000);
    const auto submits = movesOf(1);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].at("c"), json(handOf(1)));
    EXPECT_EQ(submits[0].at("st"), "");
    // Arrangement reports stop with the time-out.
    const size_t reports = movesOf(8).size();
    pointer.tap(*game->sapXep_btn());
    gui().sortForCardOwner();
    EXPECT_EQ(movesOf(8).size(), reports);
}

TEST_F(MatchDealTest, OneSecondLessThanTheTurnRunsTheSeatClock) {
    host->global->betTime = 11;
    dealt(handOf(0));
    loop.advance(200);
    EXPECT_EQ(label(), "10");
    EXPECT_EQ(labelColour(), 0xFF0000u);
    EXPECT_EQ(soundCount(R::HET_GIO), 1);
}

class WatcherDealTest : public MatchFixture {
  protected:
    WatcherDealTest() : MatchFixture(-1) { myPosition_ = -1; }
};

TEST_F(WatcherDealTest, AWatcherSeesBacksAndNoCountdown) {
    seatBoard(-1, {1, 2, 3, 4});
    pm({{"cmd", 0}, {"upi", {{{"uid", 1002}, {"pn", 1}, {"pos", 1}}, {{"uid", 1003}, {"pn", 2}, {"pos", 2}}}},
        {"lc", json::array()}, {"mbt", 0}});
    EXPECT_EQ(gui().dealLayout(), "315,565,0,0,1,1,10,0|1070,82,0,1,1,1,10,0");
    EXPECT_EQ(game->compoChiaBai()->Style, 0);
    EXPECT_TRUE(game->compoChiaBai()->isViewer);
    loop.advance(2000);
    EXPECT_EQ(movesOf(5).size(), 1u);
    EXPECT_TRUE(movesOf(8).empty());
    EXPECT_EQ(seat(1)->getBoxCards()->TotalCard, 13);
    EXPECT_FALSE(game->binhXong_btn()->visible());
    EXPECT_FALSE(game->sapXep_btn()->visible());
    // The label stays empty instead of holding a number that never counts.
    EXPECT_EQ(label(), "");
    loop.advance(3000);
    EXPECT_EQ(label(), "");
}

TEST_F(MatchDealTest, AResetInMidDealLeavesNothingOfIt) {
    pm(deal(handOf(0)));
    loop.advance(600);
    module->clearUI();
    seatBoard(2);
    loop.advance(3000);
    EXPECT_TRUE(movesOf(5).empty());
    EXPECT_FALSE(game->mcTimerCountDown()->visible() && label() != "");
    // The next deal gets its own cards only, one end report and one countdown.
    pm(deal(handOf(1)));
    loop.advance(2000);
    EXPECT_EQ(movesOf(5).size(), 1u);
    for (int id : handOf(0)) EXPECT_EQ(gui().CardOwner->cardMc(id), nullptr);
    // The first second of a whole countdown of the turn.
    EXPECT_EQ(label(), "29");
}

TEST_F(MatchDealTest, AMatchOfOneAvailablePlayerShowsNoButtonNorCountdown) {
    pm(deal(handOf(0), 0, 2));
    gui().mainBoard.getUserByPlayerNo(1)->isAvailable = false;
    gui().isReconnectAgain = true;
    loop.advance(2000);
    EXPECT_EQ(movesOf(5).size(), 1u);
    EXPECT_FALSE(game->binhXong_btn()->visible());
    EXPECT_FALSE(gui().isReconnectAgain);
}

class AutoStartTest : public MatchFixture {};

TEST_F(AutoStartTest, ASystemBoardStartsTheNextMatchForItsOwner) {
    std::vector<json> starts;
    host->addEventListener<kit::DealCardEvent>(kit::DealCardEvent::REQUEST_START,
                                               [&](kit::DealCardEvent& e) { starts.push_back(e.data()); });
    seatBoard(1, {2}, {{"ttp", 2}});
    module->addUserSit(1002);
    loop.advance(5000);
    EXPECT_TRUE(starts.empty()) << "not a system board";
    auto sys = board(8, "ban default 8", {{"ttp", 2}}, ME);
    enter(sys, ME, 1, {{"nn", "an"}}, true);
    enter(sys, 1002, 2, {{"nn", "u2"}});
    room = sys;
    host->gameScreen->updatePosition(sys, false);
    module->addUserSit(1002);
    loop.advance(2000);
    module->addUserSit(1002);
    loop.advance(1100);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at("lc"), json::array());
    // A deal stops a running timer.
    module->addUserSit(1002);
    pm(deal(handOf(0), 0, 2));
    loop.advance(4000);
    EXPECT_EQ(starts.size(), 1u);
}

}  // namespace
