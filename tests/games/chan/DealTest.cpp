// The deal and the choice of the pile as the dealer, another player and a viewer see them: the
// hidden hand, the dealer's clock and choice, the groups flying to the players, the reveal,
// the fans of backs, the pile's count and the first clock.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/BocNoc.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace chantest;

std::vector<int> twenty(int from) {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(from + i * 3 % 100);
    return out;
}

class DealTest : public TableFixture {
  protected:
    explicit DealTest(int myPosition = 1) : TableFixture(myPosition) {
        host->addEventListener(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
                               [this](runtime::Event&) { ++started; });
        play().dealRandom = [] { return 0.5; };  // group 3
    }
    // A deal of the four seats in turn order 1..4 by position; the dealer and the first player.
    void deal(int dealer, int first, int players = 4) {
        json upi = json::array();
        for (int p = 1; p <= players; ++p) upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
        send({{"cmd", 0}, {"lc", twenty(0)},
              {"upi", upi}, {"dpn", dealer}, {"pgf", first}, {"gc", 0}, {"cfp", 13}});
    }
    std::shared_ptr<runtime::DisplayObject> group(const std::string& name) {
        auto clip = table().huChiaBaiIfAny();
        return clip ? clip->getChildByName(name) : nullptr;
    }
    runtime::Point targetOf(int position) {
        static constexpr double OFFSET_X[5] = {150, 150, -100, 150, 100};
        auto clip = table().huChiaBaiIfAny();
        auto p = panel(position);
        const int index = p->IsMe() ? 1 : p->IndexStartFromMe;
        return {p->x() - clip->x() + OFFSET_X[index], p->y() - clip->y() + 50};
    }
    void expectAt(const std::string& name, runtime::Point at) {
        auto g = group(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_NEAR(g->x(), at.x, 3) << name;
        EXPECT_NEAR(g->y(), at.y, 3) << name;
    }
    int started = 0;
};

TEST_F(DealTest, ADealOfThousandsOfCardsGivesTheHandItsTwentyAndTheMatchItsFourPlayers) {
    json many = json::array(), upi = json::array();
    for (int i = 0; i < 8000; ++i) many.push_back(i % 100);
    for (int p = 1; p <= 9; ++p) upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
    send({{"cmd", 0}, {"lc", many}, {"upi", upi}, {"dpn", 1}, {"pgf", 1}, {"gc", 0}, {"cfp", 13}});
    ASSERT_NE(play().CardOwner, nullptr);
    EXPECT_EQ(play().CardOwner->TotalCard, 20);
    EXPECT_EQ(play().CardOwner->Box->numChildren(), 20);
    EXPECT_EQ(play().mainBoard.totalPlayer, 4);
    EXPECT_EQ(game->getTotalPlayer(), 4);
}

TEST_F(DealTest, TheDealerChoosesAPileAndTheGroupsGoToThePlayersInTurn) {
    deal(1, 2);
    EXPECT_TRUE(host->global->isPlaying());
    ASSERT_NE(play().CardOwner, nullptr);
    EXPECT_EQ(play().CardOwner->TotalCard, 20);
    EXPECT_FALSE(play().CardOwner->GetCard(0)->visible());
    EXPECT_FALSE(table().BocNoc_mc()->visible());
    ASSERT_NE(table().huChiaBaiIfAny(), nullptr);
    EXPECT_EQ(play().mainBoard.currentPlayer, 2);
    // The clip reaches its frame 118 after about two seconds: the dealer's clock starts and the
    // player's client tells the host the match started.
    loop.advance(1900);
    EXPECT_EQ(started, 0);
    loop.advance(100);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(panel(1)->clockRunning());
    // The dealer's choice: the drag card to group 3 (0.5 s), the group lifted (0.5 s), then
    // the request.
    loop.advance(900);
    EXPECT_TRUE(movesOf(97).empty());
    loop.advance(200);
    ASSERT_EQ(movesOf(97).size(), 1u);
    EXPECT_EQ(movesOf(97)[0], json({{"cmd", 97}, {"chg", 3}}));
    // The server's choice: group 3 to player 2, then 1, 2 and 4 to players 3, 4 and 1; group 5
    // stays.
    const auto stays = group("group5a_mc")->x();
    send({{"cmd", 97}, {"chg", 3}, {"cfp", 13}, {"pgf", 2}, {"na", 2}});
    loop.advance(780);
    expectAt("group3a_mc", targetOf(2));
    expectAt("group1a_mc", targetOf(3));
    expectAt("group2b_mc", targetOf(4));
    expectAt("group4a_mc", targetOf(1));
    EXPECT_EQ(group("group5a_mc")->x(), stays);
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 89);  // cái Ngũ
    // The end of the deal: the clip goes, the hand is revealed, the others show twenty backs,
    // the pile shows 23 and the first action is set.
    loop.advance(40);
    EXPECT_EQ(table().huChiaBaiIfAny(), nullptr);
    EXPECT_TRUE(table().BocNoc_mc()->visible());
    EXPECT_EQ(table().BocNoc_mc()->countText(), "23");
    EXPECT_EQ(play().mainBoard.currentAction(), 2);
    loop.advance(1090);
    EXPECT_FALSE(play().CardOwner->startSortManually);
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(seat(p)->boxCardXoe->backCount(), 20) << p;
    // Player 2's clock: the turn time less 2 s.
    EXPECT_TRUE(panel(2)->clockRunning());
    loop.advance(17900);
    EXPECT_TRUE(panel(2)->clockRunning());
    loop.advance(300);
    EXPECT_FALSE(panel(2)->clockRunning());
}

TEST_F(DealTest, AnotherPlayersClientSendsNoChoice) {
    deal(3, 1);
    loop.advance(4000);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(panel(3)->clockRunning());
    EXPECT_TRUE(movesOf(97).empty());
}

TEST_F(DealTest, WithTwoPlayersOneGroupGoesToEachAndThreeStay) {
    room->removeUser(*room->getUserById(1003));
    room->removeUser(*room->getUserById(1004));
    host->gameScreen->updatePosition(room, false);
    deal(2, 1, 2);
    loop.advance(2000);
    const double x5 = group("group5a_mc")->x(), x4 = group("group4a_mc")->x();
    send({{"cmd", 97}, {"chg", 3}, {"cfp", 32}, {"pgf", 1}, {"na", 2}});
    loop.advance(780);
    expectAt("group3a_mc", targetOf(1));
    expectAt("group1a_mc", targetOf(2));
    EXPECT_EQ(group("group4a_mc")->x(), x4);
    EXPECT_EQ(group("group5a_mc")->x(), x5);
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 85);  // cái Chi Chi
    loop.advance(40);
    // 100 − 20 − 19 with two players.
    EXPECT_EQ(table().BocNoc_mc()->countText(), "61");
}

TEST_F(DealTest, ThePileCountIsTheServersWhenItTellsIt) {
    deal(2, 1);
    loop.advance(2000);
    send({{"cmd", 97}, {"chg", 9}, {"cfp", 32}, {"pgf", 1}, {"na", 2}, {"rct", 21}});
    loop.advance(900);
    EXPECT_EQ(table().BocNoc_mc()->countText(), "21");
    EXPECT_EQ(danhchan::DanhChanPlay::pileAfterChoice(std::nullopt, 4), 23);
    EXPECT_EQ(danhchan::DanhChanPlay::pileAfterChoice(std::nullopt, 3), 42);
}

class ViewerDealTest : public DealTest {
  protected:
    ViewerDealTest() : DealTest(-1) {}
};

TEST_F(ViewerDealTest, AViewerNeitherChoosesNorStartsAndSeesFourFans) {
    json upi = json::array();
    for (int p = 1; p <= 4; ++p) upi.push_back({{"uid", 1001 + p}, {"pn", p}, {"pos", p}});
    send({{"cmd", 0}, {"lc", json::array()}, {"upi", upi}, {"dpn", 1}, {"pgf", 1}, {"gc", 0},
          {"cfp", 13}});
    EXPECT_EQ(play().MPlayerNo, 0);
    play().dealRandom = [] { return 0.0; };
    loop.advance(4000);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(movesOf(97).empty());
    send({{"cmd", 97}, {"chg", 1}, {"cfp", 13}, {"pgf", 1}, {"na", 2}});
    loop.advance(2000);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(seat(p)->boxCardXoe->backCount(), 20) << p;
}

TEST_F(DealTest, APileChoiceWithoutADealEndsTheDealAtOnce) {
    send({{"cmd", 97}, {"chg", 2}, {"cfp", 13}, {"pgf", 1}, {"na", 2}});
    EXPECT_EQ(table().huChiaBaiIfAny(), nullptr);
    EXPECT_EQ(play().mainBoard.currentPlayer, -1);
}

}  // namespace
