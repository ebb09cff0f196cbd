// A seat's rows and effects: card sprites from the card art, the eaten row's groups, the
// discard lane and its delayed reveal, the countdown ring carried onto an eaten card, the fan of
// backs, the bao scroll and its timer, and the placement by seat index.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace chantest;
using danhchan::BoxCard;
using danhchan::CardHaveTimer;

class SeatRowsTest : public TableFixture {
  protected:
    SeatRowsTest() {
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
    }
    danhchan::UserSeat_mc& own() { return *seat(1); }
    void boU(bool on) { room->setVariables(vars({{"rules", on ? "1,2,3," : "1,3,"}})); }
};

TEST_F(SeatRowsTest, ACardSpriteShowsItsArtUprightWithTheHighlightHidden) {
    struct Case {
        int id;
        const char* art;
    };
    // Group = id / 4; the art is Card_ and 10 x kind + number; 101 is the back.
    for (const auto& c : {Case{0, "Card_12"}, Case{31, "Card_19"}, Case{32, "Card_20"},
                          Case{99, "Card_39"}, Case{101, "Card_101"}, Case{100, ""},
                          Case{-1, ""}})
        EXPECT_EQ(CardHaveTimer::artName(c.id), c.art) << c.id;
    auto card = CardHaveTimer::make(5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->card->currentFrame(), 1);
    EXPECT_EQ(card->card->totalFrames(), 2);
    ASSERT_NE(card->highlight_mc, nullptr);
    EXPECT_FALSE(card->highlight_mc->visible());
    EXPECT_TRUE(card->CardID.empty());
    card->showFrame(2);
    EXPECT_EQ(card->card->currentFrame(), 2);
    EXPECT_EQ(CardHaveTimer::make(100), nullptr);
}

TEST_F(SeatRowsTest, EatenGroupsStandEatenCardFirstAndKeepTheirBudget) {
    auto& win = *own().boxCardWin;
    EXPECT_EQ(win.WCARD, 48);
    // A pair [own card, eaten card]: the eaten card on top, the own one 40 below.
    win.AddCardWin({10, 51}, 0, nullptr, 1);
    EXPECT_EQ(win.Cards, (std::vector<int>{51, 10}));
    EXPECT_EQ(win.GetCard(51)->y(), 0);
    EXPECT_EQ(win.GetCard(10)->y(), 40);
    // A chíu keeps its order 15 apart; a three is laid as a pair.
    win.AddCardWin({60, 61, 62, 63}, 0, nullptr, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(win.GetCard(60 + k)->y(), 15 * k);
    win.AddCardWin({20, 21, 22}, 0, nullptr, 1);
    EXPECT_EQ(win.GetCard(21)->y(), 0);
    EXPECT_EQ(win.GetCard(20)->y(), 40);
    EXPECT_EQ(win.GetCard(22)->y(), 80);
    // Five groups 48 apart to the left; the sixth brings them to 40.
    win.AddCardWin({1, 2}, 0, nullptr, 1);
    win.AddCardWin({5, 6}, 0, nullptr, 1);
    EXPECT_EQ(win.GetCard(5)->x(), -4 * 48);
    win.AddCardWin({8, 9}, 0, nullptr, 1);
    EXPECT_EQ(win.TotalCard, 6);
    EXPECT_EQ(win.GetCard(8)->x(), -5 * 40);
    EXPECT_EQ(win.GetCard(51)->x(), 0);
    // Hidden until shown: delay 0 waits for the caller.
    EXPECT_FALSE(win.GetCard(8)->visible());
    win.showAllCardWin();
    EXPECT_TRUE(win.GetCard(8)->visible());
    // An empty group adds nothing; an id without art still counts its group.
    win.AddCardWin({}, 0, nullptr, 1);
    EXPECT_EQ(win.TotalCard, 6);
    win.AddCardWin({200}, 0, nullptr, 1);
    EXPECT_EQ(win.TotalCard, 7);
}

TEST_F(SeatRowsTest, ADiscardShowsHighlightedAfterHalfASecondAndTheLaneKeepsItsBudget) {
    auto& lane = *own().boxCuaChi;
    EXPECT_EQ(lane.WCARD, 53);
    auto first = lane.AddCardCuaChi(3, 500, false, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->visible());
    EXPECT_TRUE(first->highlighted());
    loop.advance(499);
    EXPECT_FALSE(first->visible());
    loop.advance(2);
    EXPECT_TRUE(first->visible());
    for (int id : {4, 5, 6, 7, 8}) lane.AddCardCuaChi(id, 0, false, 1);
    EXPECT_EQ(lane.GetCard(8)->x(), 5 * 53);
    lane.AddCardCuaChi(9, 0, false, 1);
    EXPECT_NEAR(lane.GetCard(9)->x(), 6 * 323.0 / 7, 1e-9);
    // Another seat's lane grows to the left.
    auto& right = *seat(2)->boxCuaChi;
    for (int id : {40, 41}) right.AddCardCuaChi(id, 0, false, 2);
    EXPECT_EQ(right.GetCard(41)->x(), -53);
    // Taking a card out keeps the others in place; an absent one gives nothing.
    const double at6 = lane.GetCard(6)->x();
    ASSERT_NE(lane.RemoveCardLose(5), nullptr);
    EXPECT_EQ(lane.TotalCard, 6);
    EXPECT_EQ(lane.GetCard(6)->x(), at6);
    EXPECT_EQ(lane.RemoveCardLose(5), nullptr);
    lane.ResetCardHiLi();
    EXPECT_FALSE(lane.GetCard(9)->highlighted());
}

TEST_F(SeatRowsTest, ACountdownRingGoesOnOverTheEatenCopy) {
    boU(true);
    auto& lane = *seat(2)->boxCuaChi;
    // The lanes count down as the match tells them: under the room's bỏ ù.
    auto discard = lane.AddCardCuaChi(17, 500, false, 2, play().hasRuleBoU());
    ASSERT_NE(discard, nullptr);
    ASSERT_TRUE(discard->cardTimer->isRunning);
    loop.advance(4500);
    const int frameThen = discard->cardTimer->ringFrame();
    EXPECT_GT(frameThen, 40);
    EXPECT_LT(frameThen, 60);
    // The eater takes the card: its copy in the eaten row carries the ring on.
    auto source = lane.GetCard(17);
    auto& win = *seat(3)->boxCardWin;
    win.AddCardWin({19, 17}, 1200, source, 3);
    lane.RemoveCardLose(17);
    auto eaten = win.GetCard(17);
    ASSERT_NE(eaten, nullptr);
    EXPECT_EQ(eaten->cardTimer, discard->cardTimer);
    EXPECT_EQ(eaten->cardTimer->parent(), eaten.get());
    EXPECT_GE(eaten->cardTimer->ringFrame(), frameThen);
    loop.advance(4400);
    EXPECT_TRUE(eaten->cardTimer->isRunning);
    loop.advance(200);
    EXPECT_FALSE(eaten->cardTimer->isRunning);
    EXPECT_EQ(eaten->cardTimer->ringFrame(), 0);
    // Without bỏ ù no ring starts.
    boU(false);
    EXPECT_FALSE(lane.AddCardCuaChi(18, 500, false, 2, play().hasRuleBoU())->cardTimer->isRunning);
}

TEST_F(SeatRowsTest, TheShadeOfADrawnCardGoesOntoItsEatenCopy) {
    auto drawn = seat(2)->boxCuaChi->AddCardCuaChi(44, 500, true, 2);
    ASSERT_TRUE(drawn->isShowMask);
    seat(3)->boxCardWin->AddCardWin({46, 44}, 0, drawn, 3);
    EXPECT_TRUE(seat(3)->boxCardWin->GetCard(44)->isShowMask);
    EXPECT_FALSE(seat(3)->boxCardWin->GetCard(46)->isShowMask);
}

TEST_F(SeatRowsTest, TheFanOfBacksComesOneEvery50msAndThins) {
    auto& fan = *seat(3)->boxCardXoe;
    fan.nCard = 20;
    fan.startCard();
    loop.advance(520);
    EXPECT_EQ(fan.backCount(), 10);
    loop.advance(520);
    EXPECT_EQ(fan.backCount(), 20);
    EXPECT_DOUBLE_EQ(fan.fanArt->getChildByName("Card0_mc")->rotation(), -90);
    fan.removeCard(3);
    EXPECT_EQ(fan.backCount(), 17);
    EXPECT_EQ(fan.fanArt->getChildByName("Card2_mc"), nullptr);
    EXPECT_DOUBLE_EQ(fan.fanArt->getChildByName("Card3_mc")->rotation(), -75.75);
    EXPECT_DOUBLE_EQ(fan.fanArt->getChildByName("Card19_mc")->rotation(), 76.25);
    // A reset stops a reveal under way.
    fan.nCard = 20;
    fan.startCard();
    loop.advance(120);
    seat(3)->resetAll();
    loop.advance(2000);
    EXPECT_EQ(fan.backCount(), 0);
}

TEST_F(SeatRowsTest, TheBaoScrollStaysTenSecondsAfterTheLatestBao) {
    auto& s = *seat(2);
    s.showEffectBao(1);
    EXPECT_FALSE(s.baoMessageShown());
    EXPECT_EQ(danhchan::UserSeat_mc::baoText(2), "Bỏ Chắn Ăn Chắn");
    EXPECT_EQ(danhchan::UserSeat_mc::baoText(7), "Đánh Cạ Khi Đã Ăn Cạ");
    EXPECT_EQ(danhchan::UserSeat_mc::baoText(8), "");
    s.showEffectBao(3);
    EXPECT_TRUE(s.EffectBaoMc->visible());
    EXPECT_TRUE(s.baoMessageShown());
    loop.advance(6000);
    s.showEffectBao(6);
    loop.advance(5000);
    EXPECT_TRUE(s.baoMessageShown());
    loop.advance(5100);
    EXPECT_FALSE(s.baoMessageShown());
    // The effect itself stays until the seat is reset.
    EXPECT_TRUE(s.EffectBaoMc->visible());
    s.resetAll();
    EXPECT_FALSE(s.EffectBaoMc->visible());
}

TEST_F(SeatRowsTest, EachSeatPlacesItsPartsByItsIndex) {
    struct Case {
        int position;
        runtime::Point eaten, lane;
        double fanTurn;
    };
    for (const auto& c : {Case{1, {-141, -46}, {280, -34}, 180}, Case{2, {246, 196}, {276, -203}, 45},
                          Case{3, {280, 13}, {-26, 13}, 0}, Case{4, {14, 196}, {-58, -200}, -45}}) {
        auto& s = *seat(c.position);
        EXPECT_EQ(s.boxCardWin->Box->x(), c.eaten.x) << c.position;
        EXPECT_EQ(s.boxCardWin->Box->y(), c.eaten.y) << c.position;
        EXPECT_EQ(s.boxCuaChi->Box->x(), c.lane.x) << c.position;
        EXPECT_EQ(s.boxCuaChi->Box->y(), c.lane.y) << c.position;
        EXPECT_EQ(s.boxCardXoe->fanArt->rotation(), c.fanTurn) << c.position;
    }
    // Outside a panel, alignUI from the panel changes nothing.
    danhchan::UserSeat_mc loose;
    loose.init(table());
    loose.initBoxCards(2);
    EXPECT_EQ(loose.boxCuaChi->Box->x(), 0);
}

}  // namespace
