#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/text/TextField.h"
#include "shell/widgets/ScrollingMessage.h"
#include "support/StageFixture.h"

using shell::ScrollingMessage;

namespace {

class Strip : public support::StageFixture {
  protected:
    Strip() : StageFixture(1280, 720) { stage->addChild(strip); }

    double x() const { return strip->txt()->x(); }
    // Seconds one pass of this text takes.
    double pass(const std::string& text) {
        runtime::TextField probe;
        probe.setDefaultTextFormat(strip->txt()->defaultTextFormat());
        probe.setText(text);
        return std::max(
            ScrollingMessage::MIN_PASS_SECONDS,
            (ScrollingMessage::TEXT_WIDTH + probe.textWidth()) / ScrollingMessage::SPEED);
    }
    void seconds(double s) { loop.advance(s * 1000); }
    void tapClose() {
        stage->pointerPress(1250, 30);
        stage->pointerRelease(1250, 30);
    }

    std::shared_ptr<ScrollingMessage> strip = std::make_shared<ScrollingMessage>();
};

}  // namespace

TEST_F(Strip, EveryPassStartsAtTheRightEdgeAndMovesAtOneSpeed) {
    strip->repeat = 0;
    const std::string text = "Bảo trì máy chủ lúc 23 giờ, mời các bạn thoát game trước.";
    strip->showMessage(text);
    EXPECT_TRUE(strip->visible());
    EXPECT_TRUE(strip->isPlaying());
    EXPECT_DOUBLE_EQ(x(), ScrollingMessage::TEXT_WIDTH);
    seconds(2);
    EXPECT_NEAR(x(), ScrollingMessage::TEXT_WIDTH - 2 * ScrollingMessage::SPEED, 3);

    frames(1);
    std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
    ASSERT_TRUE(stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/admin-strip.png"));
    // The text is drawn in its yellow inside the band.
    auto picture = stage->snapshot();
    int yellow = 0;
    for (int px = 0; px < 1220; ++px)
        for (int py = 15; py < 50; ++py)
            if ((picture->getPixel32(px, py) & 0xFFFFFF) == 0xFFEE00) ++yellow;
    EXPECT_GT(yellow, 200);

    seconds(pass(text) - 2 + 0.1);
    EXPECT_FALSE(strip->isPlaying());
    EXPECT_FALSE(strip->visible());
    EXPECT_EQ(strip->txt()->text(), "");
}

TEST_F(Strip, TextsWithoutSpacesStayTheirTimeAndRepeatsCountPasses) {
    for (int repeat : {0, 2}) {
        SCOPED_TRACE(repeat);
        strip->repeat = repeat;
        strip->showMessage("Khuyến_mãi");  // the count of spaces plays no part
        const double one = pass("Khuyến_mãi");
        EXPECT_GE(one, ScrollingMessage::MIN_PASS_SECONDS);
        seconds(one * (repeat + 1) - 0.2);
        EXPECT_TRUE(strip->isPlaying());
        seconds(0.4);
        EXPECT_FALSE(strip->isPlaying());
        EXPECT_FALSE(strip->visible());
    }
}

TEST_F(Strip, MessagesWaitTheirTurnAndClosingDropsThem) {
    strip->repeat = 0;
    strip->showMessage("Tin thứ nhất");
    strip->showMessage("Tin thứ hai");
    strip->showMessage("Tin thứ ba");
    EXPECT_EQ(strip->queued(), 2u);
    seconds(pass("Tin thứ nhất") + 0.05);
    EXPECT_EQ(strip->txt()->text(), "Tin thứ hai");
    EXPECT_NEAR(x(), ScrollingMessage::TEXT_WIDTH, ScrollingMessage::SPEED * 0.1);

    tapClose();
    EXPECT_FALSE(strip->visible());
    EXPECT_EQ(strip->queued(), 0u);
    EXPECT_EQ(strip->lastMessage(), "Tin thứ hai");
    seconds(30);
    EXPECT_FALSE(strip->visible()) << "the dropped third message came back";

    strip->showMessage("Tin thứ hai");  // the closed text, again
    EXPECT_FALSE(strip->visible());
    strip->showMessage("Tin mới");
    EXPECT_TRUE(strip->isPlaying());
    seconds(pass("Tin mới") + 0.1);
    strip->showMessage("Tin thứ hai");  // another has been shown since
    EXPECT_TRUE(strip->isPlaying());
}

TEST_F(Strip, WithoutEndUntilClosed) {
    strip->repeat = -1;
    strip->showMessage("Chúc mừng năm mới");
    seconds(pass("Chúc mừng năm mới") * 10);
    EXPECT_TRUE(strip->isPlaying());
    tapClose();
    EXPECT_FALSE(strip->isPlaying());
    EXPECT_FALSE(strip->visible());
}

TEST_F(Strip, HiddenStripStopsScrollingSoTheNextMessageRunsWhole) {
    strip->repeat = 0;
    strip->showMessage("Tin cũ");
    seconds(1);
    strip->Hide();
    EXPECT_FALSE(strip->visible());
    EXPECT_FALSE(strip->isPlaying());
    strip->showMessage("Tin mới đến");
    // The old scroll's end would clear the new text half-way.
    seconds(pass("Tin cũ"));
    EXPECT_EQ(strip->txt()->text(), "Tin mới đến");
    EXPECT_TRUE(strip->isPlaying());
}
