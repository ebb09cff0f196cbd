// The seat widget: its parts' places by display index, the bet box, fold marks, the result
// badge with its points, the showdown's opening and the release for a new match.
#include "LiengFixture.h"
#include "games/lieng/view/ActionToolTip.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/LiengMovie.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using namespace liengtest;
using lieng::UserSeat_mc;
// X is added to the expected x of parts right of the panel, S to the expected marker y of each row
// but the own seat's, so the tables follow the widget's constants instead of repeating the sums.
constexpr double X = UserSeat_mc::PANEL_EXTRA, S = UserSeat_mc::STRIP_TOP;

// Builds one seat widget next to a seat panel from the game services, without dealing or starting
// a match. The tests set the widget's parts directly and read positions, frames and texts back.
class LiengSeatWidget : public ModuleFixture {
  protected:
    LiengSeatWidget() {
        panel = host->gameServices().seats.createSeatPanel();
        auto tip = std::make_shared<lieng::ActionToolTip>();
        // The label is a child of the panel, not of the widget; the tests find it there under the
        // name actionToolTip after the widget has changed it.
        panel->addChild(tip);
        widget = std::make_shared<UserSeat_mc>(*panel, *game->table().bets.cardPool,
                                               game->table().pictures());
        stage->addChild(widget);
    }
    // Sets the panel's fields as well as calling alignUI, since showResult later goes by the
    // panel's isMe to choose the badge's look. Setting one without the other would leave the two
    // disagreeing.
    void at(int index, bool own) {
        panel->IndexStartFromMe = index;
        panel->isMe = own;
        widget->alignUI(index, own);
    }
    static runtime::Point where(const runtime::DisplayObject& o) { return {o.x(), o.y()}; }
    std::string boxText() const { return widget->coinText->text(); }
    // Replaces an earlier box with a new one over ownerCards_mc. The 34 is the step between
    // neighbouring cards: once opened, three of them stand at x 0, 34 and 68.
    void addCards(std::vector<int> ids) {
        widget->boxCard = std::make_unique<lieng::BoxCards>(*widget->ownerCards_mc, 34,
                                                            *game->table().bets.cardPool);
        widget->boxCard->AddCards(ids);
    }

    std::shared_ptr<host::SeatPanel> panel;
    std::shared_ptr<UserSeat_mc> widget;
};

TEST_F(LiengSeatWidget, EachIndexPlacesThePartsOfItsSeat) {
    struct Case {
        int index;
        bool own;
        runtime::Point fake, fold, coin, marker;
        double rotation;
        runtime::Point result, win;
        runtime::Rectangle frame;
    };
    // What stands right of the panel moves over by the width our panel has more than the art;
    // the top seat's cards stand under its strip, the side seats' a little higher, clear of
    // the own hand and panel; the hand badge beside the cards and the winner's frame round them.
    const Case cases[] = {
        {1, true, {152 + X, 44}, {209 + X, 44}, {216 + X, -31}, {4.6, -59.15}, 0,
         {161, -48}, {164 + X, -67}, {297, -2, 227, 177}},
        {1, false, {152 + X, 44}, {162 + X, 54}, {216 + X, -31}, {4.6, -59.15 + S}, 0,
         {285, 162}, {164 + X, -67}, {261, 16, 178, 145}},
        {2, false, {-113, 42}, {-103, 52}, {-320, 40}, {133, 25 + S}, 180,
         {-322, 42}, {-210, -77}, {-184, -10, 178, 145}},
        {3, false, {-113, 42}, {-103, 52}, {-202, 140}, {133, 25 + S}, 180,
         {-170, 144}, {-166, 188}, {-184, -2, 178, 145}},
        {4, false, {75, 180}, {85, 190}, {151 + X, 160}, {4.6, -59.15 + S}, 0,
         {34, 324}, {222, 185}, {42, 178, 178, 145}},
        {5, false, {152 + X, 42}, {162 + X, 52}, {230 + X, 103}, {4.6, -59.15 + S}, 0,
         {283, 139}, {120 + X, -67}, {259, -7, 178, 145}},
        {6, false, {152 + X, 42}, {162 + X, 52}, {230 + X, 103}, {4.6, -59.15 + S}, 0,
         {283, 139}, {120 + X, -67}, {259, -7, 178, 145}},
    };
    for (const auto& c : cases) {
        at(c.index, c.own);
        const std::string what = "index " + std::to_string(c.index) + (c.own ? " own" : "");
        EXPECT_EQ(where(*widget->fakeCard()), c.fake) << what;
        EXPECT_EQ(where(*widget->UpBo_mc()), c.fold) << what;
        EXPECT_EQ(where(*widget->coinBox), c.coin) << what;
        // Keeps a fixed offset from the bet box: for index 4, a box at (151 + X, 160) gives (194 +
        // X, 120).
        EXPECT_EQ(where(*widget->vitriPhinhTo), (runtime::Point{c.coin.x + 43, c.coin.y - 40}))
            << what;
        EXPECT_EQ(where(*widget->groupCoinStatus), c.marker) << what;
        // A half turn may be reported as 180 or -180, so the sign is dropped.
        EXPECT_NEAR(std::abs(widget->groupCoinStatus->rotation()), c.rotation, 1e-9) << what;
        widget->showResult(2, 5);
        EXPECT_EQ(where(*widget->Result_effect()), c.result) << what;
        // Static and given the index directly, so the effect's place is checked before
        // showEffectWin is called on the widget.
        UserSeat_mc::setPositionEffectWin(*widget->effectWin(), c.index);
        EXPECT_EQ(where(*widget->effectWin()), c.win) << what;
        widget->showEffectWin();
        EXPECT_EQ(widget->winFrame(), c.frame) << what;
    }
    // With a card box another seat's cards stand where its index puts them.
    addCards({0, 1, 2});
    at(2, false);
    EXPECT_EQ(where(*widget->ownerCards_mc), (runtime::Point{-182, -8}));
    at(4, false);
    EXPECT_EQ(where(*widget->ownerCards_mc), (runtime::Point{44, 180}));
    at(5, false);
    EXPECT_EQ(where(*widget->ownerCards_mc), (runtime::Point{151 + X, -5}));
    at(1, true);
    EXPECT_EQ(where(*widget->ownerCards_mc), (runtime::Point{189 + X, 0}));
}

TEST_F(LiengSeatWidget, TheBetBoxAddsUpUntilItIsEmptied) {
    widget->UpdateBoxCoinAndVisible(1000, true);
    widget->UpdateBoxCoinAndVisible(1000, true);
    EXPECT_TRUE(widget->coinBox->visible());
    EXPECT_EQ(boxText(), "2.000");
    // The running total picks the format, not the amount just added: 2,000 + 5,000,000 gives
    // 5,002,000, while the smaller sum above was written out in full.
    widget->UpdateBoxCoinAndVisible(5000000, true);
    EXPECT_EQ(boxText(), "5.00T");  // the short form of 5,002,000
    // Passing false empties the box as well as hiding it: the sum falls from 5,002,000 to 0, where
    // merely adding 0 would have kept it.
    widget->UpdateBoxCoinAndVisible(0, false);
    EXPECT_FALSE(widget->coinBox->visible());
    EXPECT_EQ(boxText(), "0");
    EXPECT_EQ(widget->boxCoin(), 0);
}

TEST_F(LiengSeatWidget, FoldMarks) {
    // Another seat's: small, shown once however often.
    widget->upBo();
    widget->upBo();
    const auto& mark = *widget->UpBo_mc();
    EXPECT_TRUE(mark.visible());
    EXPECT_EQ(mark.scaleX(), 0.5);
    EXPECT_NEAR(mark.scaleY(), 0.6, 1e-9);
    // The mark must be the last child, or the widget's other parts would be drawn over it.
    EXPECT_EQ(widget->getChildAt(widget->numChildren() - 1).get(), &mark);
    // The own fold without cards does nothing; with cards it darkens them.
    auto own = std::make_shared<UserSeat_mc>(*panel, *game->table().bets.cardPool,
                                             game->table().pictures());
    own->upBo(true);
    EXPECT_FALSE(own->UpBo_mc()->visible());
    // addCards works on the widget member, so the own seat's widget takes its place for the rest
    // of the test. It is not on the stage, and upBo does not need it to be.
    widget.swap(own);
    addCards({48, 44, 40});
    widget->upBo(true);
    EXPECT_TRUE(widget->UpBo_mc()->visible());
    for (int id : {48, 44, 40})
        EXPECT_TRUE(widget->boxCard->getCardMC(id)->coverShown()) << id;
}

TEST_F(LiengSeatWidget, TheResultBadgeShowsItsFrameAndThePointsDigits) {
    at(1, true);
    auto& badge = *widget->Result_effect();
    struct Case {
        int points;
        bool tens;
        int tensFrame, unitsFrame;
    };
    // A digit's frame is the digit plus one, because frames count from 1: 45 gives frames 5 and 6,
    // and 0 gives units frame 1. Below ten the tens clip is hidden. Hundreds are dropped, so 245
    // shows the same as 45.
    const Case cases[] = {{0, false, 0, 1}, {9, false, 0, 10}, {45, true, 5, 6}, {245, true, 5, 6}};
    for (const auto& c : cases) {
        widget->showResult(2, c.points);
        ASSERT_TRUE(badge.visible());
        EXPECT_EQ(badge.currentFrame(), 2);
        auto effect = badge.getChildByName<runtime::MovieClip>("effect");
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->currentFrame(), 1);  // the own seat's
        auto digits = effect->getChildByName<runtime::DisplayObjectContainer>("number_mc")
                          ->getChildByName<runtime::DisplayObjectContainer>("numberMovie");
        auto tens = digits->getChildByName<runtime::MovieClip>("hangchuc");
        auto units = digits->getChildByName<runtime::MovieClip>("hangdonvi");
        EXPECT_EQ(tens->visible(), c.tens) << c.points;
        if (c.tens) {
            EXPECT_EQ(tens->currentFrame(), c.tensFrame) << c.points;
        }
        EXPECT_EQ(units->currentFrame(), c.unitsFrame) << c.points;
    }
    // The flag changes without a call to alignUI, so the inner clip's frame 2 comes from the
    // panel's isMe at the moment of showing.
    panel->isMe = false;
    widget->showResult(2, 3);
    EXPECT_EQ(badge.getChildByName<runtime::MovieClip>("effect")->currentFrame(), 2);
    // Called without points. The badge's own frame is the result code itself, 6 here as it was 2
    // above.
    widget->showResult(6);  // sáp
    EXPECT_EQ(badge.currentFrame(), 6);
    widget->showResult(7);  // a folded hand hides the badge
    EXPECT_FALSE(badge.visible());
}

TEST_F(LiengSeatWidget, TheOpeningFansTheCardsOutInThirteenTicks) {
    at(5, false);
    auto& trio = *widget->fakeCard();
    // Shown first, so that the table can catch it disappearing.
    trio.setVisible(true);
    addCards({4, 8, 12});
    auto card = [&](int i) { return widget->boxCard->getCardMC(widget->boxCard->Cards[i]); };
    widget->effectOpenCard();
    EXPECT_TRUE(widget->isOpenCardsAlready);
    // The cards start stacked at 68, the third card's final place (2 x 34), and the first two
    // slide left from there.
    EXPECT_EQ(card(0)->x(), 68);
    EXPECT_EQ(card(1)->x(), 68);
    struct Tick {
        int tick;
        bool trioShown;
        bool shown[3];
        double x[3];
    };
    // A card is shown before it slides: the first appears at tick 4 and has reached 0 by 13, the
    // second is out by 7 and at 34 by 9, the third appears at 10 and stays put. The trio is gone
    // by tick 3, so it and the real cards are not seen together.
    const Tick ticks[] = {{1, true, {false, false, false}, {68, 68, 68}},
                          {3, false, {false, false, false}, {68, 68, 68}},
                          {4, false, {true, false, false}, {68, 68, 68}},
                          {7, false, {true, true, false}, {68, 68, 68}},
                          {9, false, {true, true, false}, {68, 34, 68}},
                          {10, false, {true, true, true}, {68, 34, 68}},
                          {13, false, {true, true, true}, {0, 34, 68}}};
    int done = 0;
    for (const auto& t : ticks) {
        // Ticks in the table count from the start of the opening, so the loop moves on by the
        // difference: from 4 to 7 is three ticks.
        loop.advance((t.tick - done) * UserSeat_mc::OPEN_TICK_MS);
        done = t.tick;
        EXPECT_EQ(trio.visible(), t.trioShown) << t.tick;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(card(i)->visible(), t.shown[i]) << t.tick << " card " << i;
            EXPECT_EQ(card(i)->x(), t.x[i]) << t.tick << " card " << i;
        }
    }
    // The opening must leave the scale at 1, since release shows this same object again for the
    // next match.
    EXPECT_EQ(trio.scaleX(), 1);
    EXPECT_FALSE(widget->openTimer().running());
    // Fewer than three cards open nothing.
    auto other = std::make_shared<UserSeat_mc>(*panel, *game->table().bets.cardPool,
                                               game->table().pictures());
    // This widget was never given cards, so the call must return without marking the hand as open.
    other->effectOpenCard();
    EXPECT_FALSE(other->isOpenCardsAlready);
}

TEST_F(LiengSeatWidget, ReleaseEmptiesTheSeatForANewMatch) {
    at(4, false);
    addCards({4, 8, 12});
    // Hidden on purpose: release has to bring it back, and the check below would prove nothing if
    // it had stayed visible. The calls that follow likewise move the other parts away from their
    // resting state.
    widget->fakeCard()->setVisible(false);
    widget->upBo();
    widget->showResult(4);
    widget->showEffectWin();
    widget->groupCoinStatus->gotoAndStop(3);
    widget->callRaiseCount = 3;
    widget->UpdateBoxCoinAndVisible(4000, true);
    widget->setActionStatus(4);
    auto tip = panel->getChildByName<lieng::ActionToolTip>("actionToolTip");
    EXPECT_EQ(tip->actionText(), "Tố");
    widget->release();
    auto& trio = *widget->fakeCard();
    EXPECT_TRUE(trio.visible());
    // The trio itself is visible again but its three cards are not, so the seat looks empty until
    // a new deal.
    for (auto& c : {trio.card1, trio.card2, trio.card3})
        EXPECT_FALSE(c->visible());
    // The box object outlives release and is merely emptied; its card clips leave ownerCards_mc
    // too.
    EXPECT_EQ(widget->boxCard->count(), 0u);
    EXPECT_EQ(widget->ownerCards_mc->numChildren(), 0);
    EXPECT_FALSE(widget->Result_effect()->visible());
    EXPECT_EQ(widget->Result_effect()->currentFrame(), 1);
    EXPECT_FALSE(widget->effectWin()->visible());
    EXPECT_FALSE(widget->UpBo_mc()->visible());
    EXPECT_EQ(widget->groupCoinStatus->currentFrame(), 1);
    EXPECT_EQ(widget->callRaiseCount, 0);
    EXPECT_FALSE(widget->coinBox->visible());
    EXPECT_EQ(boxText(), "0");
    EXPECT_FALSE(widget->isOpenCardsAlready);
    EXPECT_FALSE(tip->visible());
    // An empty rectangle stands for no winner's frame, so hiding the effect alone is not enough.
    EXPECT_EQ(widget->winFrame(), runtime::Rectangle{});
}

TEST_F(LiengSeatWidget, TheActionLabelNamesCallRaiseCheckAndFold) {
    auto tip = panel->getChildByName<lieng::ActionToolTip>("actionToolTip");
    // The commands with no label come last, so they meet a label that is already showing and must
    // hide it, not just leave it hidden.
    const std::pair<int, const char*> cases[] = {{2, "Theo"},     {6, "Bỏ bài"}, {4, "Tố"},
                                                 {5, "Không tố"}, {8, ""},       {0, ""}};
    for (const auto& [command, text] : cases) {
        widget->setActionStatus(command);
        EXPECT_EQ(tip->actionText(), text) << command;
        // Visibility follows the text: an empty string starts with the terminating zero, so the
        // label is expected hidden.
        EXPECT_EQ(tip->visible(), text[0] != 0) << command;
    }
}

}  // namespace
