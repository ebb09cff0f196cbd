/*
 * Runs the on-stage debug log from its first line to its fallback on standard error. The tests
 * write through the static calls of SF, which reach the stage through SF::logView and are gated by
 * SF::isShowLog. Both are shared by the whole process, so the fixture sets them for each test and
 * puts them back afterwards. The area is looked up on the stage by name, so a null result means
 * that none was made.
 */
#include <gtest/gtest.h>

#include "host/util/DebugLogArea.h"
#include "runtime/display/Sprite.h"
#include "runtime/ui/Label.h"
#include "sorv/SF.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using host::DebugLogArea;
using sorv::SF;

namespace {

// The game host's debug mode on a 1280 x 720 stage that already shows two screens.
class DebugLog : public support::StageFixture {
  protected:
    // Two children are the least that tell "just below the topmost" (index 1) from "on top" (index
    // 2 once the area is added).
    DebugLog() : StageFixture(1280, 720) {
        stage->addChild(std::make_shared<runtime::Sprite>());
        stage->addChild(std::make_shared<runtime::Sprite>());
        SF::logView = std::make_shared<host::StageLog>(stage);
        SF::isShowLog = true;
    }
    ~DebugLog() override {
        SF::isShowLog = false;
        SF::logView.reset();
    }
    std::shared_ptr<DebugLogArea> area() const {
        return stage->getChildByName<DebugLogArea>(DebugLogArea::NAME);
    }
    void click(double x, double y) {
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }
};

}  // namespace

TEST_F(DebugLog, OutsideDebugModeNothingIsMadeOrWritten) {
    // The view stays set here, so the flag alone must keep the line from both the stage and the
    // captured log.
    SF::isShowLog = false;
    support::LogCapture log;
    SF::showLog("quiet");
    EXPECT_EQ(area(), nullptr);
    EXPECT_EQ(stage->numChildren(), 2);
    EXPECT_FALSE(log.contains("quiet"));
}

TEST_F(DebugLog, LinesAppendUnderTheTimeAndTheAreaComesToTheTop) {
    auto top = stage->getChildAt(1);
    SF::setShowLogSize(0, 400, 250, 150);  // as the game host does
    auto log = area();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(stage->getChildIndex(log.get()), 1) << "made just below the topmost child";
    EXPECT_EQ(log->x(), 0);
    EXPECT_EQ(log->y(), 400);
    EXPECT_EQ(log->componentWidth(), 250);
    EXPECT_EQ(log->alpha(), 0.75);

    SF::showLog("connectHandler");
    SF::showLog("onReconnect: 1");
    // Writing a line raises the area from index 1 to 2, and the former top child drops back from 2
    // to 1.
    EXPECT_EQ(stage->getChildIndex(log.get()), stage->numChildren() - 1);
    EXPECT_EQ(stage->getChildIndex(top.get()), 1);
    const std::string text = log->text();
    EXPECT_NE(text.find(": connectHandler\n"), std::string::npos) << text;
    EXPECT_NE(text.find(": onReconnect: 1\n"), std::string::npos) << text;
    // A time of n characters at the very start puts the first ": connectHandler" at position n.
    EXPECT_EQ(text.find(": connectHandler"), SF::getCurrentTime().size()) << "the time first";
    // With true as second argument the earlier lines are dropped, so this line is the whole text.
    SF::showLog("fresh", true);
    EXPECT_EQ(log->text(), SF::getCurrentTime() + ": fresh\n");
    EXPECT_EQ(area(), log) << "one area for the run";

    // The last argument docks the area at the bottom left: the given 5 and 5 are ignored, and y is
    // 720 - 100 = 620.
    SF::setShowLogSize(5, 5, 300, 100, true);
    EXPECT_EQ(log->x(), 0);
    EXPECT_EQ(log->y(), 720 - 100);
    EXPECT_EQ(log->componentHeight(), 100);
}

TEST_F(DebugLog, HideShowsOnlyTheLabelsAndShowBringsTheAreaBack) {
    SF::showLog("x");
    auto log = area();
    auto toggle = log->getChildByName<runtime::Label>(DebugLogArea::TOGGLE_NAME);
    auto drag = log->getChildByName<runtime::Label>(DebugLogArea::DRAG_NAME);
    ASSERT_TRUE(toggle && drag);
    EXPECT_EQ(toggle->text(), "Hide");
    EXPECT_EQ(drag->text(), "Drag");
    EXPECT_EQ(toggle->y(), -15);
    EXPECT_EQ(drag->x(), 32);
    EXPECT_TRUE(toggle->buttonMode() && toggle->useHandCursor());
    EXPECT_EQ(log->y(), 720 - 150);

    // The area's top is at 570 and its labels start 15 higher, so y 563 meets them; x 15 is left
    // of the drag label at 32.
    click(15, 720 - 150 - 7);
    EXPECT_EQ(log->y(), 720);
    EXPECT_EQ(toggle->text(), "Show");
    click(15, 720 - 7);  // the label still stands above the bottom edge
    EXPECT_EQ(log->y(), 720 - 150);
    EXPECT_EQ(toggle->text(), "Hide");
}

TEST_F(DebugLog, TheDragLabelMovesTheAreaUntilTheRelease) {
    SF::showLog("x");
    auto log = area();
    stage->pointerMove(40, 720 - 150 - 5);
    stage->pointerPress(40, 720 - 150 - 5);
    // The press at (40, 565) fixed the grip 40 right of and 5 above the area's corner (0, 570), so
    // (340, 300) gives (300, 305).
    stage->pointerMove(340, 300);
    EXPECT_EQ(log->x(), 300);
    EXPECT_EQ(log->y(), 300 + 5);
    stage->pointerRelease(900, 100);
    stage->pointerMove(900, 100);
    EXPECT_EQ(log->x(), 300) << "released: the area stays";
}

TEST_F(DebugLog, WithoutAStageTheLogGoesToStandardError) {
    // The two ways to have no stage: no view at all, and a view whose weak pointer is empty.
    for (auto view : {std::shared_ptr<host::StageLog>(),
                      std::make_shared<host::StageLog>(std::weak_ptr<runtime::Stage>())}) {
        SF::logView = view;
        support::LogCapture log;
        SF::showLog("no stage yet");
        SF::setShowLogSize(0, 400, 250, 150);
        EXPECT_TRUE(log.contains(": no stage yet"));
        EXPECT_EQ(area(), nullptr);
    }
}
