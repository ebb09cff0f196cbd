// The review of the last match: a row per player, each with its cards in the lines of the three
// chi at the face of the row's card style, and the status mark of a hand not submitted.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "runtime/text/TextField.h"

namespace {

using namespace binhtest;
using binh::ReviewRow;

class ReviewTest : public ModuleFixture {
  protected:
    ReviewTest() {
        review = runtime::UIComponent::create<binh::CompoReviewMatch>();
        stage->addChild(review);
    }
    std::string text(int row, const char* field) {
        return review->row(row)->getChildByName<runtime::TextField>(field)->text();
    }
    std::shared_ptr<runtime::DisplayObjectContainer> cards(int row) {
        return review->row(row)->getChildByName<runtime::DisplayObjectContainer>("BoxCard_mc");
    }
    std::shared_ptr<runtime::MovieClip> status(int row) {
        return review->row(row)->getChildByName<runtime::MovieClip>("status_mc");
    }
    std::shared_ptr<binh::CompoReviewMatch> review;
};

TEST_F(ReviewTest, ShowFillsARowPerPlayer) {
    const binh::Cards up(13, 53);
    review->ResultData = {ReviewRow{"an", 1200, 7, handOf(0), 2, "B"}, ReviewRow{"u2", -1e308, -3, up, 1, "T"},
                          ReviewRow{"u3", 0, 0, up, 1, ""}, ReviewRow{"u4", 5, 1, {60, 1, -1}, 2, "X"},
                          ReviewRow{"u5", 9, 9, up, 1, "B"}};
    review->Show();
    EXPECT_TRUE(review->visible());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(review->row(i)->visible()) << i;
    EXPECT_EQ(review->getChildByName("User_5"), nullptr);
    EXPECT_EQ(text(1, "Nickname_txt"), "an");
    EXPECT_EQ(text(1, "Coin_txt"), "1.200");
    EXPECT_EQ(text(1, "SoChi_txt"), "7");
    EXPECT_EQ(text(2, "Coin_txt"), "-9.223.372.036.854.775.808");
    EXPECT_EQ(text(2, "SoChi_txt"), "-3");
    // Submitted: no mark; "T": frame 1; any other status: frame 2.
    EXPECT_FALSE(status(1)->visible());
    EXPECT_TRUE(status(2)->visible());
    EXPECT_EQ(status(2)->currentFrame(), 1);
    EXPECT_TRUE(status(3)->visible());
    EXPECT_EQ(status(3)->currentFrame(), 2);
    EXPECT_EQ(status(4)->currentFrame(), 2);
    // Thirteen cards in lines of 3, 5 and 5, 15 across and 25 down, each 47 x 60, stopped at the
    // face of the row's style.
    const auto& hand = handOf(0);
    ASSERT_EQ(cards(1)->numChildren(), 13);
    for (int k = 0; k < 13; ++k) {
        auto card = std::dynamic_pointer_cast<runtime::MovieClip>(cards(1)->getChildAt(k));
        ASSERT_NE(card, nullptr) << k;
        const int line = k < 3 ? 0 : k < 8 ? 1 : 2;
        const int place = k < 3 ? k : k < 8 ? k - 3 : k - 8;
        EXPECT_EQ(card->name(), "card_" + std::to_string(hand[static_cast<size_t>(k)])) << k;
        EXPECT_DOUBLE_EQ(card->x(), 15.0 * place) << k;
        EXPECT_DOUBLE_EQ(card->y(), 25.0 * line) << k;
        EXPECT_DOUBLE_EQ(card->scaleX() * 98, 47) << k;
        EXPECT_DOUBLE_EQ(card->scaleY() * 129, 60) << k;
        EXPECT_EQ(card->currentFrame(), 2) << k;
    }
    EXPECT_EQ(review->BoBaiID, 2);
    auto classic = std::dynamic_pointer_cast<runtime::MovieClip>(cards(2)->getChildAt(0));
    EXPECT_EQ(classic->name(), "card_53");
    EXPECT_EQ(classic->currentFrame(), 1);
    // The two faces look apart.
    EXPECT_NE(classic->getChildByName("face")->width(),
              std::dynamic_pointer_cast<runtime::MovieClip>(cards(1)->getChildAt(0))->getChildByName("face")->width());
    // An id of no card has no clip: skipped.
    ASSERT_EQ(cards(4)->numChildren(), 1);
    EXPECT_EQ(cards(4)->getChildAt(0)->name(), "card_1");
}

TEST_F(ReviewTest, FewerPlayersHideTheRestAndEveryRowIsDrawnAfresh) {
    review->ResultData = {ReviewRow{"an", 1, 1, handOf(0), 1, "B"}, ReviewRow{"u2", 1, 1, handOf(1), 1, "B"},
                          ReviewRow{"u3", 1, 1, handOf(2), 1, "B"}};
    review->Show();
    review->ResultData = {ReviewRow{"bo", 2, 2, handOf(3), 1, "T"}};
    review->LoadData();
    EXPECT_TRUE(review->row(1)->visible());
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(review->row(i)->visible()) << i;
    EXPECT_EQ(text(1, "Nickname_txt"), "bo");
    ASSERT_EQ(cards(1)->numChildren(), 13);
    EXPECT_EQ(cards(1)->getChildAt(0)->name(), "card_" + std::to_string(handOf(3)[0]));
}

TEST_F(ReviewTest, BothCloseButtonsHideIt) {
    for (const char* name : {"btnClose", "btnClose2"}) {
        review->Show();
        pointer.tap(*review->getChildByName(name));
        EXPECT_FALSE(review->visible()) << name;
    }
}

}  // namespace
