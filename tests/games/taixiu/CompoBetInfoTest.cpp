/*
 * Checks the panel that shows a bet cell's rate, dice picture and total stake, on a headless stage
 * with the clips of the source tree. Each test calls show() with an id and an already formatted
 * total, then reads the panel's text fields and the frame of its picture. The panel is reused
 * between calls, so the tests also cover what one call leaves behind for the next. The last test
 * writes an image and checks only that it was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/taixiu/view/CompoBetInfo.h"
#include "runtime/core/Paths.h"
#include "runtime/display/ClipLibrary.h"
#include "support/StageFixture.h"

namespace {

using taixiu::CompoBetInfo;

struct PayoutPanel : support::StageFixture {
    PayoutPanel() : StageFixture(1280, 720) {
        runtime::ClipLibrary::setDirectory(std::filesystem::path(VTOLA_SOURCE_DIR) / "assets" /
                                           "clips");
        stage->addChild(panel);
        panel->setX(12);
        panel->setY(128);
    }
    // The clip directory is set through a static call and would outlast the fixture, so it is put
    // back to the default for tests that run later in the same process.
    ~PayoutPanel() override {
        runtime::ClipLibrary::setDirectory(runtime::paths::assetsDir() / "clips");
    }

    std::shared_ptr<CompoBetInfo> panel = std::make_shared<CompoBetInfo>();
};

TEST_F(PayoutPanel, ShowsTheCellsRatePictureAndTotal) {
    struct Case {
        int id;
        const char* total;
        const char* rate;
        const char* shownTotal;
    };
    const Case cases[] = {
        {22, "0", "1:50", "G 0"},  // nobody bet on it
        {26, "1.500.000", "1:8", "G 1.500.000"},
        {31, "5.000", "1:8", "G 5.000"},
        {50, "0", "1:24", "G 0"},
        {49, "2.000.000.000", "1:1", "G 2.000.000.000"},  // "Tài"
        {1, "0", "1:1", "G 0"},
        {21, "0", "1:5", "G 0"},
        {36, "0", "1:8", "G 0"},
        {42, "0", "1:150", "G 0"},
        {47, "0", "1:150", "G 0"},
    };
    for (const auto& c : cases) {
        // Hidden first, so that each case proves show() itself brings the panel back.
        panel->hide();
        panel->show(c.id, c.total);
        EXPECT_TRUE(panel->visible()) << c.id;
        EXPECT_EQ(panel->txbRateInfo->text(), c.rate) << c.id;
        EXPECT_EQ(panel->txbTotalBetCoin->text(), c.shownTotal) << c.id;
        EXPECT_EQ(panel->mcDiceInfo->currentFrame(), c.id) << c.id;
    }
    for (int id = 43; id <= 46; ++id) {
        panel->show(id, "0");
        EXPECT_EQ(panel->txbRateInfo->text(), "1:150") << id;
    }
    // The picture has a frame of its own for every cell.
    ASSERT_GE(panel->mcDiceInfo->totalFrames(), 52);
    for (int id = 1; id <= 52; ++id) {
        panel->show(id, "0");
        EXPECT_EQ(panel->mcDiceInfo->currentFrame(), id);
        EXPECT_TRUE(panel->mcDiceInfo->visible());
    }
    panel->hide();
    EXPECT_FALSE(panel->visible());
}

// The total is still shown for an unknown id; the rate is blank and the picture hidden, so a frame
// left from an earlier cell cannot be seen.
TEST_F(PayoutPanel, AnIdThatNamesNoCellShowsNoRateAndNoOtherCellsDice) {
    for (int id : {0, 53, -1}) {
        panel->show(id, "7.000");
        EXPECT_EQ(panel->txbRateInfo->text(), "") << id;
        EXPECT_FALSE(panel->mcDiceInfo->visible()) << id;
        EXPECT_EQ(panel->txbTotalBetCoin->text(), "G 7.000") << id;
    }
    // A valid id after an unknown one must make the picture visible again.
    panel->show(5, "0");
    EXPECT_TRUE(panel->mcDiceInfo->visible());
    EXPECT_EQ(panel->mcDiceInfo->currentFrame(), 5);
}

// For a person to look at: a dozen cells of every kind side by side.
TEST_F(PayoutPanel, Picture) {
    // The fixture's own panel would otherwise lie under the grid.
    panel->hide();
    const int ids[] = {3, 12, 26, 38, 44, 49, 50, 48, 51, 52, 36, 15};
    // Paired with ids by index, so both lists must keep the same length.
    const char* totals[] = {"1.500.000", "0",      "250.000", "5.000",  "0", "2.000.000.000",
                            "0",         "10.000", "0",       "75.000", "0", "999.999"};
    std::vector<std::shared_ptr<CompoBetInfo>> more;
    for (size_t i = 0; i < std::size(ids); ++i) {
        auto p = std::make_shared<CompoBetInfo>();
        // Four to a row: i / 4 is an integer division giving the row. Panel 5 lands at x = 12 +
        // 316 = 328, y = 10 + 236 = 246.
        p->setX(12 + 316 * static_cast<double>(i % 4));
        p->setY(10 + 236 * static_cast<double>(i / 4));
        p->show(ids[i], totals[i]);
        stage->addChild(p);
        more.push_back(p);
    }
    std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
    ASSERT_TRUE(
        stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/taixiu_payout_panel.png"));
}

}  // namespace
