// The item shop: the five tabs and their categories, the item text read into tiles in rows of
// five, prices and hours of use, and a tapped tile handed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/shop/MarketItem.h"
#include "host/shop/MarketMC.h"
#include "kit/images/ImageLoader.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using host::MarketItem;
using host::MarketMC;

// Puts one shop on the stage with both handlers recording, so a test reads the categories
// requested from asked and the ids of tapped items from bought.
class MarketTest : public hosttest::HostFixture {
  protected:
    MarketTest() {
        stage->addChild(market);
        market->MenuHandler = [this](int id) { asked.push_back(id); };
        market->MarketItemHandle = [this](MarketItem& tile) { bought.push_back(tile.ItemID); };
        // The icons are looked for on the local machine, so no test depends on an outside server.
        // The same path is the prefix expected in ImagePath.
        market->AssetsIconPath = "http://127.0.0.1:1/items/";
    }
    // The image loader is shared by the whole process and outlives the fixture, so its cache is
    // emptied to keep one test's images out of the next.
    ~MarketTest() override { kit::ImageLoader::getInstance().clearCache(); }
    // Builds n records joined by semicolons, with nine fields each, split by bars. Record 3 reads
    // 3|Bia 3|bia.png|4500|2|30|True|1|12: odd records carry True, and only the third has hours of
    // use.
    static std::string items(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) {
            if (!text.empty()) text += ";";
            text += std::to_string(i) + "|Bia " + std::to_string(i) + "|bia.png|" +
                    std::to_string(i * 1500) + "|2|30|" + (i % 2 ? "True" : "False") + "|1|" +
                    std::to_string(i == 3 ? 12 : 0);
        }
        return text;
    }
    double arrowY() { return market->tabLeft->getChildByName("arrow")->y(); }

    std::shared_ptr<MarketMC> market = std::make_shared<MarketMC>();
    std::vector<int> asked;
    std::vector<int64_t> bought;
};

TEST_F(MarketTest, EachTabAsksForItsCategoryOnceAndMovesThePointer) {
    const double arrow0 = arrowY();
    struct Case {
        const char* button;
        int category;
        double arrowStep;
    };
    // Each step is measured from the arrow's starting height, not from the previous tab, so the 0
    // of btnGame means the arrow is back where it began.
    const Case cases[] = {{"btnFood", 1, 96}, {"btnWater", 2, 193}, {"btnCigaret", 3, 289},
                          {"btnWaiter", 4, 384}, {"btnGame", 5, 0}};
    for (const auto& c : cases) {
        tap(*market->tabLeft->getChildByName(c.button));
        ASSERT_FALSE(asked.empty()) << c.button;
        EXPECT_EQ(asked.back(), c.category) << c.button;
        EXPECT_DOUBLE_EQ(arrowY() - arrow0, c.arrowStep) << c.button;
    }
    EXPECT_EQ(asked.size(), 5u);
    tap(*market->tabLeft->getChildByName("btnGame"));
    EXPECT_EQ(asked.size(), 5u) << "a second tap on the chosen tab asks nothing";
}

TEST_F(MarketTest, ItemTextBecomesTilesInRowsOfFive) {
    market->applyDataSource(items(11));
    const auto& tiles = market->tiles();
    ASSERT_EQ(tiles.size(), 11u);
    // Columns are 122 apart from a left edge of 15, and rows 135 apart. Index 4 closes the first
    // row at x 503, index 5 opens the second and index 10 the third.
    EXPECT_EQ(tiles[4]->x(), 15 + 4 * 122);
    EXPECT_EQ(tiles[5]->y(), 135);
    EXPECT_EQ(tiles[10]->x(), 15);
    EXPECT_EQ(tiles[10]->y(), 270);

    const auto& third = *tiles[2];
    EXPECT_EQ(third.ItemID, 3);
    EXPECT_EQ(third.ItemName, "Bia 3");
    EXPECT_EQ(third.ImagePath, "http://127.0.0.1:1/items/bia.png");
    EXPECT_EQ(third.Price, 4500);
    EXPECT_EQ(third.Phase, 2);
    EXPECT_EQ(third.TimeEachPhase, "30");
    EXPECT_EQ(third.IsSubMovie, 1);
    EXPECT_EQ(tiles[1]->IsSubMovie, 0);
    EXPECT_EQ(third.Direction, 1);
    // The label txtName shows the price, with a dot between thousands; the name itself is kept in
    // ItemName.
    EXPECT_EQ(third.txtName->text(), "G 4.500");
    EXPECT_EQ(third.txtExpiredDate->text(), "Sử dụng 12 giờ");
    EXPECT_EQ(tiles[0]->txtExpiredDate->text(), "") << "0 hours: no expiry text";

    tap(*tiles[6]);
    EXPECT_EQ(bought, std::vector<int64_t>{7});
}

TEST_F(MarketTest, EmptyOrShortTextsKeepTheGridSafe) {
    market->applyDataSource(items(3));
    market->applyDataSource("");
    EXPECT_EQ(market->tiles().size(), 3u) << "a category without items keeps the tiles shown";
    EXPECT_EQ(market->grid().numChildren(), 3);

    // Two fields out of nine: the id is still read and the missing price counts as 0. The single
    // new tile takes the place of the three, in the list and in the grid alike.
    market->applyDataSource("77|Chỉ tên");
    ASSERT_EQ(market->tiles().size(), 1u);
    EXPECT_EQ(market->grid().numChildren(), 1);
    EXPECT_EQ(market->tiles()[0]->ItemID, 77);
    EXPECT_EQ(market->tiles()[0]->Price, 0);
    EXPECT_EQ(market->tiles()[0]->txtName->text(), "G 0");
}

}  // namespace
