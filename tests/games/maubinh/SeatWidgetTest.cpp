// The seat widget in each slot, its chi rows and marks, and the atlas clips it shows.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/TableLayout.h"
#include "runtime/text/TextField.h"

namespace {

using namespace binhtest;
using binh::UserSeat_mc;

// The widget under test stands alone on the stage, without a table around it. The card pool
// belongs to the fixture and is lent to the widget by address when the chi rows are filled.
class SeatWidgetTest : public ModuleFixture {
  protected:
    SeatWidgetTest() {
        shell::DynamicAssetsManager::loadResourceByGameID("34");
        // Loading goes on in the loop, so it is run until nothing is pending; the widget built
        // next takes its clips from the loaded atlas.
        loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); });
        widget = std::make_shared<UserSeat_mc>(art());
        widget->init();
        stage->addChild(widget);
    }
    binh::BinhArt art() { return {host->gameServices().screen, host->gameServices().session}; }
    std::shared_ptr<UserSeat_mc> widget;
    binh::CardPool pool;
};

class SeatWidgetSlotTest : public SeatWidgetTest, public ::testing::WithParamInterface<int> {};

// Wherever the slot puts the chi rows, the face-up rows take the face-down ones' place, each
// hand-type label stands over its row, the marks over the rows, and the rows of the face-down
// holder stand 50 apart; the top seat's notice reads from the right.
TEST_P(SeatWidgetSlotTest, PartsStandWithTheChiRowsOfTheSlot) {
    const int slot = GetParam();
    widget->initBoxCardsForChi(30, 1, 1, 1, slot, &pool);
    widget->alignUI(slot);
    loop.advance(600);
    const auto& down = *widget->boBaiSapXep;
    const auto& up = *widget->boBaiXoChi;
    EXPECT_DOUBLE_EQ(up.x(), down.x());
    EXPECT_DOUBLE_EQ(up.y(), down.y());
    // The bounds are taken at the layout's scale and in the widget's own coordinates, the same
    // space in which the labels and marks are compared below.
    widget->boBaiSapXep->setScaleX(binh::layout::CHI_SCALE);
    widget->boBaiSapXep->setScaleY(binh::layout::CHI_SCALE);
    const auto rows = down.getBounds(widget.get());
    const std::shared_ptr<binh::TypeCard_mc> labels[3] = {
        widget->TypeCard1_mc, widget->TypeCard2_mc, widget->TypeCard3_mc};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(labels[i]->x(), rows.x) << i;
        EXPECT_LT(labels[i]->x(), rows.x + rows.width) << i;
        EXPECT_GE(labels[i]->y(), rows.y) << i;
        EXPECT_LT(labels[i]->y(), rows.y + rows.height) << i;
        // Lying within the bounds of all three rows would also hold for labels piled on one row;
        // the growing y keeps them in the order of the rows.
        if (i > 0) {
            EXPECT_GT(labels[i]->y(), labels[i - 1]->y()) << i;
        }
    }
    // For the marks only the left and the bottom edge are limits; they may reach above the rows or
    // past the right edge.
    for (const auto* mark : {static_cast<runtime::DisplayObject*>(widget->sapHam_mc.get()),
                             static_cast<runtime::DisplayObject*>(widget->mauBinh_mc.get())}) {
        EXPECT_GE(mark->x(), rows.x);
        EXPECT_LT(mark->y(), rows.y + rows.height);
    }
    EXPECT_EQ(widget->noticeText()->defaultTextFormat().align,
              slot == 3 ? runtime::TextFormatAlign::Right : runtime::TextFormatAlign::Left);
    widget->alignUI(slot);
    // Both values are local to the holder, so the scale set above does not alter the 50.
    EXPECT_DOUBLE_EQ(widget->boBaiSapXep->chi2->y() - widget->boBaiSapXep->chi1->y(), 50);
}

INSTANTIATE_TEST_SUITE_P(Widget, SeatWidgetSlotTest, ::testing::Values(1, 2, 3, 4));

TEST_F(SeatWidgetTest, AnUnknownSlotChangesNothingAndInitRunsOnce) {
    widget->alignUI(2);
    const double x = widget->boBaiSapXep->x();
    // Slots run from 1 to 4. Both 0 and 5 fall outside and are ignored, which leaves the holder
    // where slot 2 put it.
    widget->alignUI(0);
    widget->refreshBoxCardsForChi(5);
    EXPECT_EQ(widget->boBaiSapXep->x(), x);
    const int children = widget->numChildren();
    widget->init();
    EXPECT_EQ(widget->numChildren(), children);
    // A reset before any deal, with the rows still empty, must also run through.
    widget->reset();
}

TEST_F(SeatWidgetTest, TheFaceDownChiRowsAndTheirAlignment) {
    widget->initBoxCardsForChi(30, 1, 2, 1, 3, &pool);
    EXPECT_EQ(widget->boBaiSapXep->chi1->numChildren(), 3);
    EXPECT_EQ(widget->boBaiSapXep->chi3->numChildren(), 5);
    EXPECT_EQ(widget->boBaiSapXep->chi2->y(), 110);
    EXPECT_EQ(widget->boBaiSapXep->chi3->y(), 210);
    EXPECT_EQ(widget->boBaiSapXep->chi1->x(), 0);
    // The fifth card at 400 means a step of 100 per card, counted from a first card at 0.
    EXPECT_EQ(widget->boBaiSapXep->chi2->getChildAt(4)->x(), 400);
    auto right = std::make_shared<UserSeat_mc>(art());
    right->init();
    right->initBoxCardsForChi(30, 1, 2, 1, 2, &pool);
    const auto& h = *right->boBaiSapXep;
    EXPECT_GT(h.chi1->x(), 0);
    // In the right slot the rows end together: the three cards of chi1 are pushed in until their
    // right edge meets that of the five cards of chi2. In slot 3 above, chi1 starts at 0 instead.
    EXPECT_DOUBLE_EQ(h.chi1->x() + h.chi1->width(), h.chi2->width());
    // Between deals the rows stand 100 apart.
    right->refreshBoxCardsForChi(2);
    EXPECT_DOUBLE_EQ(h.chi2->y() - h.chi1->y(), 100);
    // The holder is a child of the widget, which stands at SEAT, so its own x is the distance from
    // there to CHI.
    EXPECT_DOUBLE_EQ(right->boBaiSapXep->x(), binh::layout::CHI[2].x - binh::layout::SEAT[2].x);
}

TEST_F(SeatWidgetTest, ResetEmptiesEveryRowAndMark) {
    widget->initBoxCardsForChi(30, 1, 1, 1, 1, &pool);
    // Each part is first moved away from its resting state, otherwise the checks after reset would
    // pass without it doing anything.
    widget->boBaiXoChi->chi1->setVisible(true);
    widget->mauBinh_mc->setVisible(true);
    widget->sapHam_mc->gotoFrame(2);
    widget->TypeCard2_mc->setVisible(true);
    widget->showEffectWinJackpot(1000, 1);
    widget->reset();
    // The two holders are put away differently: the face-down one is hidden as a whole and its
    // chi1 stays visible inside it, while in the face-up one chi1 itself is hidden.
    EXPECT_FALSE(widget->boBaiSapXep->visible());
    EXPECT_TRUE(widget->boBaiSapXep->chi1->visible());
    EXPECT_FALSE(widget->boBaiXoChi->chi1->visible());
    EXPECT_EQ(widget->boBaiSapXep->chi1->numChildren(), 0);
    EXPECT_FALSE(widget->mauBinh_mc->visible());
    EXPECT_EQ(widget->sapHam_mc->curFrame, 0);
    EXPECT_FALSE(widget->TypeCard2_mc->visible());
    EXPECT_EQ(widget->jackpotClip(), nullptr);
}

TEST_F(SeatWidgetTest, AChiRowTakesOneMask) {
    widget->initBoxCardsForChi(30, 1, 1, 1, 1, &pool);
    auto rowOf = widget->boBaiSapXep->chi2;
    widget->boBaiXoChi->addMask(rowOf);
    widget->boBaiXoChi->addMask(rowOf);
    int masks = 0;
    for (int i = 0; i < rowOf->numChildren(); ++i)
        if (rowOf->getChildAt(i)->name() == "mc_SoChiMask") ++masks;
    EXPECT_EQ(masks, 1);
    // The mask has to be the last child, since later children are drawn over earlier ones and it
    // must cover the cards.
    EXPECT_EQ(rowOf->getChildAt(rowOf->numChildren() - 1)->name(), "mc_SoChiMask");
}

TEST_F(SeatWidgetTest, TheJackpotEffectReplaysWithTheNewCoin) {
    widget->showEffectWinJackpot(1234567, 2);
    auto clip = widget->jackpotClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getChildByName<runtime::TextField>("txt")->text(), "1.234.567");
    EXPECT_EQ(clip->getChildByName<runtime::TextField>("direct_txt")->text(), "2");
    EXPECT_EQ(clip->x(), 25);
    widget->showEffectWinJackpot(5000, 3);
    EXPECT_EQ(widget->jackpotClip(), clip);
    EXPECT_EQ(clip->getChildByName<runtime::TextField>("txt")->text(), "5.000");
    // Past any coin: shown at the largest, never cast out of range.
    widget->showEffectWinJackpot(1e308, 3);
    EXPECT_EQ(clip->getChildByName<runtime::TextField>("txt")->text(), "9.223.372.036.854.775.807");
    widget->reset();
    // The test still holds the old clip, so its address cannot be used again and the inequality
    // proves that a new clip was made.
    widget->showEffectWinJackpot(10, 1);
    EXPECT_NE(widget->jackpotClip(), clip);
}

TEST_F(SeatWidgetTest, ClipFramesFromTheAtlas) {
    binh::TypeCard_mc label(art());
    EXPECT_EQ(label.numFrames(), 9);
    label.gotoFrame(3);
    // Nine frames are numbered 0 to 8, so 9 and -1 are both out of range and leave frame 3
    // showing.
    label.gotoFrame(9);
    label.gotoFrame(-1);
    EXPECT_EQ(label.curFrame, 3);
    // The background stays beneath every frame.
    EXPECT_NE(label.getChildByName("bgTypeCard"), nullptr);
    binh::MauBinhType_mc kind(art());
    EXPECT_EQ(kind.numFrames(), 10);
    kind.showKind(1);
    kind.showKind(2);
    EXPECT_EQ(kind.curFrame, 0);
    kind.showKind(13);
    EXPECT_EQ(kind.curFrame, 4);
    // Asked again after 13 has moved the clip to frame 4: kind 2 keeps the current frame and does
    // not select frame 0, which the check above could not tell apart.
    kind.showKind(2);
    EXPECT_EQ(kind.curFrame, 4);
    binh::SapHam_mc badge(art());
    EXPECT_EQ(badge.numFrames(), 3);
    badge.gotoFrame(1);
    // Measured in the badge's own coordinates, so the difference comes from where each frame's
    // drawing is placed: the one of frame 2 lies 4 further in x and 8 further in y.
    const auto won = badge.getBounds(&badge);
    badge.gotoFrame(2);
    const auto lost = badge.getBounds(&badge);
    EXPECT_DOUBLE_EQ(lost.x - won.x, 4);
    EXPECT_DOUBLE_EQ(lost.y - won.y, 8);
    binh::BoardBG_mc bg(host->gameServices().screen);
    EXPECT_EQ(bg.numFrames(), 1);
    EXPECT_TRUE(binh::ChiaBaiTest().getText().empty());
}

}  // namespace
