// The star button: who sees it, what a tap asks, and the looks the server's answers set.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "host/messages/StarHandler.h"
#include "host/star/Star_mc.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using nlohmann::json;

// The helpers look the star up through the host on each call instead of keeping a pointer, so a
// check reads the star the game screen holds at that moment. look1 is the off look and look2 the
// on look, and the tests check them as a pair.
class StarTest : public hosttest::WidgetFixture {
  protected:
    host::Star_mc& star() { return *host->gameScreen->starMC(); }
    bool look2() { return star().look2->visible(); }
    bool look1() { return star().look1->visible(); }
    // Needs a notice to exist already: _compoNotify() is null until the first one is shown, and
    // nothing here checks for that.
    std::string notifyText() {
        return host->globalComponents->_compoNotify()
            ->mainMovie->getChildByName<runtime::TextField>("txt_Notify")
            ->text();
    }
};

TEST_F(StarTest, ShownForTheEightGamesOutsideTournamentRooms) {
    seatMe(1);
    for (int game : {42, 34, 40, 251, 201, 200, 41, 250, 45}) {
        host->global->gameID = game;
        star().show();
        EXPECT_TRUE(star().visible()) << game;
    }
    for (int game : {44, 43, 0}) {
        host->global->gameID = game;
        star().show();
        EXPECT_FALSE(star().visible()) << game;
    }
    host->global->gameID = 40;
    // Game 40 was visible in the first loop, so only the room entered here can account for the
    // star being hidden.
    enter(board(7, "Giai 1", {{"rti", 5}}), 1001, 1, {}, true);
    star().show();
    EXPECT_FALSE(star().visible()) << "tournament room";
}

TEST_F(StarTest, TapsAskForTheOppositeLookWhichChangesOnlyWithTheAnswer) {
    host->global->gameID = 40;
    seatMe(1);
    host->goToGameScreen();
    star().show();
    ASSERT_TRUE(star().visible());
    EXPECT_TRUE(look1());
    EXPECT_FALSE(look2());
    // No answer arrives between the taps, so the look is still off and both requests carry iat
    // true. If a tap switched the look by itself, the second request would carry false.
    tap(star());
    tap(star());
    EXPECT_EQ(sent("shlr"),
              (std::vector<json>{{{"sm", 1}, {"iat", true}}, {{"sm", 1}, {"iat", true}}}))
        << "two quick taps both ask to turn collecting on";
    EXPECT_TRUE(look1());

    // Takes the place of the server's answer; from here the opposite look is off, so the next tap
    // sends iat false.
    star().setActive(true);
    EXPECT_TRUE(look2());
    EXPECT_FALSE(look1());
    tap(star());
    EXPECT_EQ(sent("shlr").back(), (json{{"sm", 1}, {"iat", false}}));
    EXPECT_TRUE(look2()) << "still on until the server says otherwise";

    host->gameScreen->clearUI();
    EXPECT_TRUE(look1()) << "clearing the board view resets the look";
    EXPECT_FALSE(look2());
}

TEST_F(StarTest, StarCountIsDrawnInTheShortCoinForm) {
    host->global->gameID = 40;
    star().setCoinForToolTip(1250000);
    auto first = star().starCount->bitmapData();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width(), 20);
    // Centred under the star, whatever its width (the header bar begins right of the star).
    const auto middle = [&] {
        // Reads position and width anew on each call, so the same lambda measures the second
        // picture too. A picture 40 wide at x 10 has its middle at 30.
        return star().starCount->x() + star().starCount->bitmapData()->width() / 2.0;
    };
    EXPECT_NEAR(middle(), host::Star_mc::SIZE / 2, 0.5);
    EXPECT_EQ(star().starCount->y(), host::Star_mc::COUNT_Y);
    star().setCoinForToolTip(5);
    ASSERT_NE(star().starCount->bitmapData(), first) << "a new picture replaces the old";
    EXPECT_LT(star().starCount->bitmapData()->width(), first->width());
    EXPECT_NEAR(middle(), host::Star_mc::SIZE / 2, 0.5);
}

TEST_F(StarTest, ServerAnswersSetTheLookShowTheirTextsAndTheCount) {
    host->global->gameID = 40;
    seatMe(1);
    host->goToGameScreen();
    host::StarHandler handler;
    // Without ianm the look changes silently, which can only be checked before any notice has been
    // created.
    handler.handleMessage({{"sm", 1}, {"iat", true}});
    EXPECT_TRUE(look2());
    EXPECT_FALSE(look1());
    EXPECT_EQ(host->globalComponents->_compoNotify(), nullptr) << "no notice without ianm";
    handler.handleMessage({{"sm", 1}, {"iat", false}, {"ianm", true}});
    EXPECT_TRUE(look1());
    ASSERT_NE(host->globalComponents->_compoNotify(), nullptr);
    EXPECT_EQ(notifyText(), "Tích sao đổi quà sẽ bỏ áp dụng vào lượt sau");
    handler.handleMessage({{"sm", 1}, {"iat", true}, {"ianm", true}});
    EXPECT_EQ(notifyText(), "Tích sao đổi quà sẽ áp dụng vào lượt sau");

    handler.handleMessage({{"sm", -1}, {"mes", "<b>Lỗi</b> & hết"}});
    EXPECT_EQ(notifyText(), "<b>Lỗi</b> & hết") << "the server's text is shown, not read as markup";
    handler.handleMessage({{"sm", 2}, {"ns", 2500}});
    EXPECT_NE(star().starCount->bitmapData(), nullptr);
    // Damaged messages change nothing and break nothing.
    for (const json& bad : {json(nullptr), json::array(), json{{"sm", "x"}}, json{{"sm", 2}}})
        handler.handleMessage(bad);
    // The look was last turned on by the iat true answer. It has to survive the sm -1 text, the
    // count and four damaged messages: null, an array, a text sm, and sm 2 without ns.
    EXPECT_TRUE(look2());
    EXPECT_TRUE(sent("shlr").empty()) << "the shell has the feature on: nothing asked";
}

}  // namespace
