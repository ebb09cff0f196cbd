/*
 * Follows an emotion from its file name to the screen. The number at the front of a name picks an
 * atlas, the atlas gives the frames, and a clip plays them in turn. Further tests cover the picker
 * that reports a tapped name, the seat that plays a configured emotion, and the user menu that
 * owns a picker. The fixture installs a game and loads the shared atlases before each test, and
 * clip time moves only when a test advances the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HostFixture.h"
#include "host/seat/AssetsEmotion.h"
#include "host/seat/EmotionMC.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/seat/EmoticonMC.h"
#include "kit/events/DataEvent.h"
#include "runtime/display/BitmapData.h"

namespace {

using host::AssetsEmotion;

class Emotions : public hosttest::HostFixture {
  protected:
    void SetUp() override {
        game = install();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // atlases.
        ASSERT_TRUE(loadSharedAtlases());
    }
    std::shared_ptr<hosttest::TestGame> game;
};

TEST_F(Emotions, TheNumberChoosesTheAtlasAndTheFramesComeInNameOrder) {
    // Numbers fall in groups of five, so 7 is in 6_10 and 29 in 26_30, while 4 and 30 have atlases
    // of their own. Past 30, at 0 or without a number there is none.
    struct Case {
        const char* name;
        const char* atlas;
    } cases[] = {{"1_cuoi_", "atlasSprites_1_5"},   {"4_gian_", "atlasEmotion4"},
                 {"5_yeu_", "atlasSprites_1_5"},    {"7_hoi_", "atlasSprites_6_10"},
                 {"29_x_", "atlasSprites_26_30"},   {"30_tim_", "atlasEmotion30"},
                 {"31_x_", nullptr},                {"0_x_", nullptr},
                 {"cuoi_", nullptr},                {"_x", nullptr}};
    for (const auto& c : cases) {
        const char* atlas = AssetsEmotion::atlasOf(c.name);
        // Both pointers become strings first: std::string cannot be built from null, and comparing
        // the pointers would compare addresses.
        EXPECT_EQ(atlas ? std::string(atlas) : "", c.atlas ? c.atlas : "") << c.name;
        EXPECT_EQ(AssetsEmotion::getNames(c.name).has_value(), c.atlas != nullptr) << c.name;
    }
    EXPECT_EQ(*AssetsEmotion::getNames("7_hoi_"),
              (std::vector<std::string>{"7_hoi_000.png", "7_hoi_001.png", "7_hoi_002.png",
                                        "7_hoi_003.png"}));
    // Number 8 has an atlas but no frame with this prefix: the list is present and empty, unlike
    // the missing value for an unknown number.
    EXPECT_TRUE(AssetsEmotion::getNames("8_none_")->empty());
}

TEST_F(Emotions, NumbersFourAndThirtyAreDrawnLarger) {
    EXPECT_EQ(AssetsEmotion::getTexture("4_gian_000.png")->width(), 130);
    EXPECT_EQ(AssetsEmotion::getTexture("30_tim_002.png")->height(), 125);
    EXPECT_EQ(AssetsEmotion::getTexture("7_hoi_000.png")->width(), 80);
    EXPECT_EQ(AssetsEmotion::getTexture("7_none_000.png"), nullptr);
}

TEST_F(Emotions, TheClipNeedsTwoFramesAndKeepsCountingAcrossAPrefix) {
    host::EmotionMC clip;
    clip.start();
    EXPECT_FALSE(clip.isPlaying()) << "no frame list yet";
    clip.setPreName("9_none_");
    clip.start();
    // A list that was set but came out empty still counts as playing; it just draws nothing.
    EXPECT_TRUE(clip.isPlaying());
    loop.advance(200);
    EXPECT_EQ(clip.drawnFrame(), "");
    clip.setPreName("6_ngu_");
    clip.start();
    // At one frame per 50 ms, the steps at 50, 100 and 150 ms draw 000, 001 and 002.
    loop.advance(150);
    EXPECT_EQ(clip.drawnFrame(), "6_ngu_002.png");
    // The new prefix takes over at the running position, so 003 follows 002 instead of a restart
    // at 000; the step after that wraps to 000.
    clip.setPreName("8_soc_");
    loop.advance(50);
    EXPECT_EQ(clip.drawnFrame(), "8_soc_003.png");
    loop.advance(50);
    EXPECT_EQ(clip.drawnFrame(), "8_soc_000.png");
    // Stopping leaves the last frame drawn.
    clip.stop();
    loop.advance(100);
    EXPECT_EQ(clip.drawnFrame(), "8_soc_000.png");
}

TEST_F(Emotions, ThePickerLaysNineToARowOnceAndReportsTheTappedName) {
    auto menu = std::make_shared<runtime::Sprite>();
    stage->addChild(menu);
    auto picker = std::make_shared<host::EmoticonMC>();
    menu->addChild(picker);
    std::string list;
    for (int i = 1; i <= 20; ++i) {
        if (i > 1) list += ",";
        list += std::to_string((i - 1) % 29 + 1) + "_e.png";
    }
    // The first entry, "1_e.png", is 7 characters long; it gets a name of its own for the tap
    // below.
    list.replace(0, 7, "1_cuoi.png");
    picker->setStrListEmotions(list);
    picker->AddEmotionToScrollPane();
    const auto& icons = *picker->icons();
    ASSERT_EQ(icons.numChildren(), 21);  // and the spacer
    // Icons start at 20 and stand 150 apart across and 140 down. Index 8 ends the first row at x
    // 1220, index 9 opens the second, and index 19 is in the third at y 300.
    EXPECT_DOUBLE_EQ(icons.getChildAt(8)->x(), 20 + 150 * 8);
    EXPECT_DOUBLE_EQ(icons.getChildAt(9)->x(), 20);
    EXPECT_DOUBLE_EQ(icons.getChildAt(9)->y(), 20 + 140);
    EXPECT_DOUBLE_EQ(icons.getChildAt(19)->y(), 20 + 280);
    picker->setStrListEmotions("2_buon.png");
    picker->AddEmotionToScrollPane();
    EXPECT_EQ(icons.numChildren(), 21) << "built once";

    std::string chosen;
    // Listening on the stage shows that the event travels up from the picker through its parents.
    stage->addEventListener("UseEmotionEvent", [&](runtime::Event& e) {
        chosen = static_cast<kit::DataEvent&>(e).data().value("fileName", "");
    });
    frames(1);
    tap(*icons.getChildByName("1_cuoi.png"));
    EXPECT_EQ(chosen, "1_cuoi.png");
    // The tap hides the picker's parent, not just the picker.
    EXPECT_FALSE(menu->visible());
}

TEST_F(Emotions, OnlyConfiguredNamesAreAccepted) {
    const std::vector<std::string> configured{"1_cuoi.swf", "3_khoc.swf"};
    EXPECT_TRUE(AssetsEmotion::isConfigured("3_khoc.swf", configured));
    // The whole name must equal an entry, so a path in front of a configured name makes it a
    // different one.
    EXPECT_FALSE(AssetsEmotion::isConfigured("../3_khoc.swf", configured));
    EXPECT_FALSE(AssetsEmotion::isConfigured("2_buon.swf", configured));
}

}  // namespace

namespace {

TEST_F(Emotions, APlayersEmotionPlaysOnItsSeatOnlyWhenConfigured) {
    auto& g = *host->global;
    auto room = board(30, "Ban 30");
    enter(room, 1001, 1, {}, true);
    enter(room, 1002, 2);
    // User 1002 entered at seat 2, so an emotion addressed by user id has to turn up on that seat.
    auto seat = game->seat(2);
    g.playEmotionByUserId(1002, "2_buon.swf");
    EXPECT_EQ(seat->lastEmotion(), "") << "not in the configured list";
    g.playEmotionByUserId(1002, "khoc.anim");
    // The accepted name is kept with an underscore added, the same ending as the frame prefixes
    // above.
    EXPECT_EQ(seat->lastEmotion(), "khoc.anim_") << "the test settings list it";
    EXPECT_EQ(seat->emotionTime, 4000);
}

}  // namespace

namespace {

TEST_F(Emotions, TheUserMenuMakesThePickerOnceBeneathItsParts) {
    host::CompoMenuMyInfo menu;
    // Counted before the first emoticonMC() call, because that call is what adds the picker.
    const int parts = menu.numChildren();
    auto picker = menu.emoticonMC();
    EXPECT_EQ(menu.emoticonMC(), picker);
    // Index 0 is the bottom of the display order, so the menu's own parts are drawn over the
    // picker.
    EXPECT_EQ(menu.getChildIndex(picker.get()), 0);
    EXPECT_EQ(menu.numChildren(), parts + 1);
    EXPECT_FALSE(picker->visible());
    menu.showEmoticon();
    EXPECT_TRUE(picker->visible());
    menu.showMyInfo();
    EXPECT_FALSE(picker->visible());
}

}  // namespace
