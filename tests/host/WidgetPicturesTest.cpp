// The small widgets drawn together for a person to look at (test-output/host-widgets.png).
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/social/ItemUserPUB.h"
#include "host/social/CompoShortChat.h"
#include "host/shop/MarketMC.h"
#include "host/star/Star_mc.h"
#include "runtime/display/BitmapData.h"

namespace {

// Adds nothing to HostFixture; both tests use its stage and its snapshot.
class WidgetPicturesTest : public hosttest::HostFixture {};

TEST_F(WidgetPicturesTest, DrawsStarChatRowsAndShop) {
    // The two stars differ in setActive and in the coin number, and stand at the same x, 100
    // pixels apart in y. The check at the end compares the same spot in both, so these positions
    // and its pixel coordinates have to change together.
    auto star = std::make_shared<host::Star_mc>();
    star->setVisible(true);
    star->setCoinForToolTip(1250000);
    star->setX(20);
    star->setY(20);
    stage->addChild(star);
    auto on = std::make_shared<host::Star_mc>();
    on->setVisible(true);
    on->setActive(true);
    on->setCoinForToolTip(12);
    on->setX(20);
    on->setY(120);
    stage->addChild(on);

    auto chat = std::make_shared<host::CompoShortChat>();
    chat->setX(20);
    chat->setY(520);
    chat->Show();
    chat->appendChat("An", "xin chào (:cuoi) cả bàn", 1, "An", "");
    chat->appendChat("", "HeThongMessVán mới bắt đầu", 0, "", "");
    chat->appendChat("Bình", "một câu rất dài để xem dòng được ngắt ở đúng bề rộng", 2, "Bình", "");
    stage->addChild(chat);

    auto row = std::make_shared<host::ItemUserPUB>(nullptr, nullptr, nullptr);
    row->Init(7, "Người chơi 7", "G 1.250.000", false);
    row->setX(400);
    row->setY(20);
    stage->addChild(row);

    auto shop = std::make_shared<host::MarketMC>();
    // Records are parted by semicolons and fields by bars. The three literals join into one
    // string, so the first two must keep their closing semicolon or two records would run
    // together. The whole holds six records of nine fields.
    shop->applyDataSource("1|Bia|x.png|1500|1|1|True|0|0;2|Thuốc|y.png|25000|1|1|False|0|12;"
                          "3|Nước|z.png|500|1|1|False|0|0;4|a|a.png|1|1|1|False|0|0;"
                          "5|b|b.png|2|1|1|False|0|0;6|c|c.png|3|1|1|False|0|3");
    shop->setX(400);
    shop->setY(130);
    stage->addChild(shop);
    snapshot("host-widgets");
    const auto picture = runtime::BitmapData::load(std::string(VTOLA_TEST_OUTPUT_DIR) + "/host-widgets.png");
    ASSERT_NE(picture, nullptr);
    // Both points lie 40 pixels right and down of their star's position: 20 + 40 = 60 across, and
    // 20 + 40 = 60 and 120 + 40 = 160 down.
    EXPECT_NE(picture->getPixel32(60, 60), picture->getPixel32(60, 160)) << "two star looks";
}

// Two players' cards side by side (test-output/host-player-menu.png): category 7 of a male
// player with the guild-owner mark, and of a female one without it.
TEST_F(WidgetPicturesTest, ThePlayerMenuDrawsTheCategoryPictureAndTheGuildOwnerMark) {
    struct Card {
        const char* gender;
        int owner;
        int state;
    };
    // The last value is the state expected for category "7": 7 for "Nam" but 8 for "Nữ", so the
    // state is not the category number alone.
    const Card cards[] = {{"Nam", 1, 7}, {"Nữ", 0, 8}};
    std::vector<std::shared_ptr<host::CompoMenuMyInfo>> menus;
    for (size_t i = 0; i < std::size(cards); ++i) {
        auto menu = std::make_shared<host::CompoMenuMyInfo>();
        menu->setScaleX(0.7);
        menu->setScaleY(0.7);
        menu->setX(10 + 640.0 * static_cast<double>(i));
        menu->setY(40);
        stage->addChild(menu);
        menu->Show();
        menu->NickName = "Người chơi";
        menu->Bang = "Rồng Vàng";
        menu->CoinUser = 1234567;
        menu->Level = 12;
        menu->Gender = cards[i].gender;
        menu->CategoryUser = "7";
        menu->IsBangChuME = cards[i].owner;
        // The fields are filled after Show, so this call has to come last, before the checks read
        // the card.
        menu->showMyInfo();
        EXPECT_EQ(menu->shownCategoryState(), cards[i].state) << cards[i].gender;
        EXPECT_TRUE(menu->KindUserEffect->visible());
        EXPECT_EQ(menu->coBangChu->visible(), cards[i].owner != 0);
        menus.push_back(menu);
    }
    snapshot("host-player-menu");
    const auto picture =
        runtime::BitmapData::load(std::string(VTOLA_TEST_OUTPUT_DIR) + "/host-player-menu.png");
    ASSERT_NE(picture, nullptr);
    // Samples the saved picture near the lower left corner of a part, 8 pixels in and 6 up: bounds
    // of x 100, y 200 and height 50 give the pixel (108, 244).
    const auto at = [&](const runtime::DisplayObject& part) {
        const auto b = part.getBounds(nullptr);
        return picture->getPixel32(static_cast<int>(b.x + 8), static_cast<int>(b.y + b.height - 6));
    };
    EXPECT_NE(at(*menus[0]->KindUserEffect), at(*menus[1]->KindUserEffect))
        << "category 7 looks other for a player who is not male";

    // A category outside the pictures shows none; a new one draws again.
    menus[0]->CategoryUser = "0";
    menus[0]->refreshCard();
    EXPECT_FALSE(menus[0]->KindUserEffect->visible());
    menus[0]->CategoryUser = "3";
    menus[0]->refreshCard();
    EXPECT_EQ(menus[0]->shownCategoryState(), 3);
    EXPECT_TRUE(menus[0]->KindUserEffect->visible());
}

}  // namespace
