// Card rows, the card pool, the seat view's layout and the buttons the own hand's selection
// places.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/phom/rules/U9LaRule.h"
#include "host/api/SSCard.h"

namespace {

using namespace phomtest;
using u::Cards;

class RowsTest : public TableFixture {
  protected:
    // A match of four with the local player as player 1 and rows built.
    void deal() {
        host->global->setIsPlaying(true);
        state().updatePlayerInfo(players());
        game->table().initBoxCards(false);
        ASSERT_EQ(game->table().MPlayerNo, 1);
    }
    std::vector<double> xs(const runtime::DisplayObjectContainer& box) {
        std::vector<double> out;
        for (int i = 0; i < box.numChildren(); ++i) out.push_back(box.getChildAt(i)->x());
        return out;
    }
};

TEST_F(RowsTest, AFaceDownHandShowsThreeBacksAndTheCount) {
    deal();
    auto& hand = *seat(2)->getBoxCards();
    auto& count = *seat(2)->NumberMovie();
    hand.AddCardsForMobile(Cards(9, 52));
    EXPECT_EQ(xs(*hand.Box), (std::vector<double>{60, 30, 0}));  // the first on top
    EXPECT_EQ(hand.TotalCard, 9);
    EXPECT_TRUE(count.visible());
    auto units = count.getChildByName<runtime::MovieClip>("hangdonvi");
    EXPECT_EQ(units->currentFrame(), 10);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(hand.RemoveLastForMobile(), 52);
    EXPECT_EQ(hand.Box->numChildren(), 3);
    EXPECT_EQ(units->currentFrame(), 2);
    EXPECT_EQ(hand.RemoveLastForMobile(), 52);
    EXPECT_EQ(hand.Box->numChildren(), 0);
    EXPECT_FALSE(count.visible());
    EXPECT_EQ(hand.RemoveLastForMobile(), -1);
    EXPECT_EQ(hand.RemoveLast(), -1);
}

TEST_F(RowsTest, DiscardsAreCentredAndTheNewestRaised) {
    deal();
    auto& row = *seat(3)->getBoxCardsDown();
    EXPECT_EQ(row.boundW, 202);
    EXPECT_EQ(row.boundH, 133);
    const Cards ids = cards("7H 8H 9H TH JH");
    const std::vector<std::vector<double>> want = {
        {51}, {34, 68}, {17, 51, 85}, {0, 34, 68, 102}, {0, 34, 68, 102, 136}};
    for (size_t n = 0; n < ids.size(); ++n) {
        if (n > 0) row.removeHighlightLastCard();
        row.AddDownCard(ids[n]);
        row.arrangeCardsInBoxCardDown();
        EXPECT_EQ(xs(*row.Box), want[n]) << n + 1 << " cards";
    }
    auto last = row.cardOf(card("JH"));
    EXPECT_NEAR(last->bg->width(), 110, 1e-9);
    EXPECT_NEAR(last->bg->height(), 147, 1e-9);
    EXPECT_EQ(last->y(), -14);
    row.arrangeCardsInBoxCardDown();
    EXPECT_EQ(last->y(), -14);  // re-centring keeps the lift
    row.removeHighlightLastCard();
    EXPECT_NEAR(last->bg->width(), 100, 1e-9);
    EXPECT_NEAR(last->bg->height(), 133, 1e-9);
    EXPECT_EQ(last->y(), 0);
    // Removing a card it does not show changes nothing; the others keep their x.
    row.RemoveCard(card("2S"));
    EXPECT_EQ(row.TotalCard, 5);
    row.RemoveCard(card("8H"));
    EXPECT_EQ(row.Cards_, cards("7H 9H TH JH"));
    EXPECT_EQ(row.getCardX(card("9H")), 68);
    EXPECT_EQ(row.getCardX(card("2S")), 0);
    EXPECT_EQ(row.GetWidthBox(), 3 * 34 + 100);
}

TEST_F(RowsTest, TheFanOfASideSeatStacksTheFirstOnTopAndCarriesTheHiddenIds) {
    deal();
    auto& hand = *seat(2)->getBoxCards();
    const Cards ids = cards("3S 4S 5S");
    hand.AddBaiXoe(ids, 2);
    EXPECT_EQ(hand.Cards_, ids);
    ASSERT_EQ(hand.Box->numChildren(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hand.Box->getChildAt(i)->name(), "card_52");
    auto top = std::dynamic_pointer_cast<u::Card_mc>(hand.Box->getChildAt(2));
    EXPECT_EQ(top->cardId, ids[0]);
    EXPECT_EQ(top->x(), 0);
}

TEST_F(RowsTest, ThePoolReusesOnlyACardThatShowsTheIdAsked) {
    auto& pool = game->table().cardPool();
    auto a = pool.createCardById(card("5H"));
    auto b = pool.createCardById(card("5H"));
    EXPECT_NE(a, b);  // the first is still in use
    a->reset();
    EXPECT_EQ(pool.createCardById(card("5H")), a);
    // A freed back that carried 5S is no face of 5S.
    deal();
    auto& hand = *seat(2)->getBoxCards();
    hand.AddBaiXoe({card("5S")}, 2);
    auto back = std::dynamic_pointer_cast<u::Card_mc>(hand.Box->getChildAt(0));
    hand.RemoveAll();
    EXPECT_FALSE(back->inUse);
    auto face = pool.createCardById(card("5S"));
    EXPECT_NE(face, back);
    EXPECT_EQ(face->realId, card("5S"));
    EXPECT_EQ(face->bg->id(), u::U9LaRule::getSSCardId(card("5S")));
    // Emptied: the pictures go back to the host's pool.
    auto picture = face->bg;
    pool.clearUI();
    EXPECT_TRUE(picture->isIdle());
    EXPECT_EQ(face->cardId, -1);
}

TEST_F(RowsTest, MarksOfACardOneAtATime) {
    auto c = game->table().cardPool().createCardById(card("KH"));
    c->showHighLightCardChoice();
    EXPECT_EQ(c->getChildAt(0)->visible(), true);  // the ring lies under the picture
    c->showArrow();
    EXPECT_EQ(c->getChildAt(c->numChildren() - 1)->visible(), true);
    int shown = 0;
    for (int i = 0; i < c->numChildren(); ++i)
        if (c->getChildAt(i) != c->bg && c->getChildAt(i)->visible()) ++shown;
    EXPECT_EQ(shown, 1);
    c->hideAllEffect();
    for (int i = 0; i < c->numChildren(); ++i) {
        if (c->getChildAt(i) != c->bg) {
            EXPECT_FALSE(c->getChildAt(i)->visible());
        }
    }
}

// The eat button goes beside the discard row of the previous discarder, by its seat index.
TEST_F(RowsTest, TheSelectionPlacesTheDiscardAndEatButtons) {
    deal();
    auto* own = game->table().CardOwner();
    ASSERT_NE(own, nullptr);
    own->AddCards(cards("7D 7C 2S 9S"));
    auto& b = state();
    b.currentPlayer = 1;
    b.nextAction = 2;
    own->pressCard(card("2S"));
    auto& play = *controls().play_btn();
    EXPECT_TRUE(play.visible());
    EXPECT_EQ(game->table().getChildAt(game->table().numChildren() - 1).get(), &play);
    b.isAlreadyDownCard = true;
    own->pressCard(card("2S"));
    own->pressCard(card("2S"));
    EXPECT_FALSE(play.visible());
    own->pressCard(card("2S"));
    ASSERT_TRUE(own->SelectedCards.empty());

    // Eat or draw, with 7H from player 4 (the left seat) and then from player 3 (the top).
    b.nextAction = 90;
    b.previousCard = card("7H");
    auto& eat = *controls().anphom_btn();
    for (int q : {4, 3, 2}) {
        b.previousPlayer = q;
        own->pressCard(card("7D"));
        own->pressCard(card("7C"));
        ASSERT_TRUE(eat.visible()) << q;
        auto p = panel(q);
        auto d = seat(q)->boxCardsDown_mc();
        const auto* row = seat(q)->getBoxCardsDown();
        if (q == 3) {
            EXPECT_DOUBLE_EQ(eat.x(), p->x() + d->x() + row->boundW + 8);
            EXPECT_DOUBLE_EQ(eat.y(), p->y() + d->y() + row->boundH - eat.height());
        } else {
            EXPECT_DOUBLE_EQ(eat.x(), p->x() + d->x()) << q;
            EXPECT_DOUBLE_EQ(eat.y(), p->y() + d->y() + row->boundH + 8) << q;
        }
        own->pressCard(card("7D"));
        own->pressCard(card("7C"));
        EXPECT_FALSE(eat.visible());
    }
    // No meld: hidden, unless the room eats without one (rule "7").
    b.previousPlayer = 4;
    own->pressCard(card("2S"));
    own->pressCard(card("9S"));
    EXPECT_FALSE(eat.visible());
    own->pressCard(card("2S"));
    own->pressCard(card("9S"));
    room->setVariables(vars({{"rules", "2,7"}}));
    host->global->rules = "2,7";
    own->pressCard(card("2S"));
    own->pressCard(card("9S"));
    EXPECT_EQ(eat.visible(), u::U9LaBoardModel::hasRuleAnLao(game->table().roomRules()));
    own->pressCard(card("2S"));
    own->pressCard(card("9S"));
    // Without a previous discard, nothing to eat.
    b.previousCard = -1;
    own->pressCard(card("7D"));
    own->pressCard(card("7C"));
    EXPECT_FALSE(eat.visible());
}

TEST_F(RowsTest, TheEatButtonBesideALeaversRow) {
    deal();
    auto* own = game->table().CardOwner();
    own->AddCards(cards("7D 7C"));
    auto& b = state();
    b.currentPlayer = 1;
    b.nextAction = 90;
    b.previousCard = card("7H");
    b.previousPlayer = 3;
    seat(3)->getBoxCardsDown()->AddDownCard(card("7H"));
    game->userLeaveGame(1003, 3);
    auto out = game->table().cardOut(3);
    ASSERT_NE(out, nullptr);
    own->pressCard(card("7D"));
    own->pressCard(card("7C"));
    auto& eat = *controls().anphom_btn();
    ASSERT_TRUE(eat.visible());
    const auto& d = out->boxCardsDown_mc();
    EXPECT_DOUBLE_EQ(eat.x(), out->x() + d->x() + 202 + 8);
    EXPECT_DOUBLE_EQ(eat.y(), out->y() + d->y() + 133 - eat.height());
}

// A discard moved by an eat: off the giver's row, onto the taker's without the lift, a
// left-behind view's row included; the lists move with it.
TEST_F(RowsTest, MovingADiscardBetweenRows) {
    deal();
    auto& b = state();
    b.getUserByPlayerNo(2)->listCardsDown = cards("9C 7H");
    seat(2)->getBoxCardsDown()->AddDownCard(card("9C"), false);
    seat(2)->getBoxCardsDown()->AddDownCard(card("7H"));
    b.MoveCardUI(2, 2);
    b.MoveCardUI(3, 2);  // no discards
    b.MoveCardUI(9, 2);  // no record
    EXPECT_EQ(seat(2)->getBoxCardsDown()->Cards_, cards("9C 7H"));
    b.MoveCardUI(2, 3);
    EXPECT_EQ(seat(2)->getBoxCardsDown()->Cards_, cards("9C"));
    EXPECT_EQ(b.getUserByPlayerNo(2)->listCardsDown, cards("9C"));
    EXPECT_EQ(b.getUserByPlayerNo(3)->listCardsDown, cards("7H"));
    auto moved = seat(3)->getBoxCardsDown()->cardOf(card("7H"));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->y(), 0);
    EXPECT_EQ(moved->x(), 51);
    // From a player who left: the row of the view left behind.
    game->userLeaveGame(1003, 3);
    b.MoveCardUI(3, 4);
    EXPECT_TRUE(game->table().cardOut(3)->getBoxCardsDown()->Cards_.empty());
    EXPECT_EQ(seat(4)->getBoxCardsDown()->Cards_, cards("7H"));
    EXPECT_EQ(b.getUserByPlayerNo(4)->listCardsDown, cards("7H"));
}

// A player list of two at a board of four, one of whom left.
TEST_F(RowsTest, APlayerListOfTwoWithALeaver) {
    host->global->setIsPlaying(true);
    state().updatePlayerInfo(json::array({{{"uid", 1001}, {"pn", 1}, {"pos", 1}, {"ul", false}},
                                          {{"uid", 1003}, {"pn", 2}, {"pos", 3}, {"ul", true}}}));
    auto& b = state();
    EXPECT_EQ(b.totalPlayer, 2);
    ASSERT_NE(b.getUserByPlayerNo(4), nullptr);
    EXPECT_EQ(b.getUserByPlayerNo(4)->playerNo, 0);
    EXPECT_EQ(b.GetAfterUserOfPlayer(2), 1);
    EXPECT_EQ(panel(1)->NoPlayer(), 1);
    EXPECT_EQ(panel(3)->NoPlayer(), 0);
    EXPECT_EQ(panel(3)->PositionSeat, 3);
    EXPECT_EQ(panel(2)->NoPlayer(), 0);
    EXPECT_FALSE(b.getUserByPlayerNo(2)->isAvailable);
    auto out = game->table().cardOut(3);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->x(), panel(3)->x());
    EXPECT_EQ(out->indexStartFromMe, 3);
    EXPECT_FALSE(game->isPlaying(1003));
    EXPECT_TRUE(game->isPlaying(1001));
    // The seat of another user than the entry's: a view left at that panel's place too.
    state().updatePlayerInfo(json::array({{{"uid", 1009}, {"pn", 1}, {"pos", 2}}}));
    ASSERT_NE(game->table().cardOut(2), nullptr);
    EXPECT_EQ(game->table().cardOut(2)->indexStartFromMe, 2);
    EXPECT_EQ(panel(2)->NoPlayer(), 0);
}

// The bottom discard row's lift follows the window's shape.
TEST(SeatViewLift, ByTheShapeOfTheWindow) {
    struct Case {
        double w, h, lift;
    };
    for (const auto& c : std::vector<Case>{{1280, 720, 0},
                                           {1920, 1080, 0},
                                           {1024, 768, -48},
                                           {2048, 1536, -48},
                                           {1000, 600, 0},
                                           {0, 720, 0}})
        EXPECT_DOUBLE_EQ(u::UserSeat_mc::lift(c.w, c.h), c.lift) << c.w << "x" << c.h;
}

struct StageSize {
    int w, h;
    double lift;
};

class SeatViewTest : public TableFixture, public ::testing::WithParamInterface<StageSize> {
  protected:
    SeatViewTest() : TableFixture(-1, 4, GetParam().w, GetParam().h) {}
};

TEST_P(SeatViewTest, EachIndexInAPanelAndLeftBehind) {
    const double lift = GetParam().lift;
    host->global->setIsPlaying(true);
    state().updatePlayerInfo(players(4, 1002));
    game->table().initBoxCards(true);
    // A viewer: discard rows by index, the bottom one lifted.
    const runtime::Point down[5] = {{}, {163, -135 + lift}, {-341, 55}, {232, 128}, {290, 55}};
    const double handRotation[5] = {0, 0, -90, 0, 90};
    for (int k = 1; k <= 4; ++k) {
        auto s = seat(k);
        ASSERT_EQ(panel(k)->IndexStartFromMe, k);
        EXPECT_DOUBLE_EQ(s->boxCardsDown_mc()->x(), down[k].x) << k;
        EXPECT_DOUBLE_EQ(s->boxCardsDown_mc()->y(), down[k].y) << k;
        EXPECT_EQ(s->boxCards_mc()->rotation(), handRotation[k]) << k;
        EXPECT_EQ(s->boxCardsPhom_mc()->rotation(), handRotation[k]) << k;
    }
    // Left behind at the bottom: the player's row place, with the same lift.
    game->userLeaveGame(1002, 1);
    auto out = game->table().cardOut(1);
    ASSERT_NE(out, nullptr);
    out->alignUIForCardOut(out->indexStartFromMe);
    EXPECT_DOUBLE_EQ(out->boxCardsDown_mc()->x(), 399);
    EXPECT_DOUBLE_EQ(out->boxCardsDown_mc()->y(), -135 + lift);
    EXPECT_DOUBLE_EQ(out->scaleX(), GetParam().w / 1280.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SeatViewTest,
                         ::testing::Values(StageSize{1280, 720, 0}, StageSize{1024, 768, -48},
                                           StageSize{1920, 1080, 0}));

}  // namespace
