// The shared mask, headers and the screens and popups the shell makes on demand.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "runtime/text/TextField.h"
#include "shell/widgets/ShellButton.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/CompoTransferGoldFlexible.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/screens/support/FeedBackScreen.h"
#include "shell/screens/support/HotLineScreen.h"
#include "shell/screens/support/PopUpHotLineFeedBack.h"
#include "support/HttpServer.h"

using shell::PreLoader;

namespace {

struct ShellScreens : shelltest::ShellFlow {};

TEST_F(ShellScreens, OneMaskForEveryoneTakesThePressesAndFreezesTheColumn) {
    ASSERT_TRUE(signIn());
    preloader->showMask();
    preloader->showMask();
    EXPECT_TRUE(preloader->isMaskShown());
    // The mask also stops the menu column's scrolling, which covering it with an object alone
    // would not show.
    EXPECT_FALSE(preloader->menuGame()->compoFuntionInMenu()->scrollActive());
    const auto r = preloader->getChildByName("mask_mc")->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(r.width, 1280);
    EXPECT_DOUBLE_EQ(r.height, 720);
    // The middle of the 1280 x 720 stage lies over the menu, so getting the mask here means a
    // press no longer reaches the menu.
    EXPECT_EQ(stage->pointerTargetAt({640, 360})->name(), "mask_mc");
    // Nothing counts the users: the first hide uncovers the screen.
    preloader->hideMask();
    EXPECT_FALSE(preloader->isMaskShown());
    EXPECT_TRUE(preloader->menuGame()->compoFuntionInMenu()->scrollActive());
}

TEST_F(ShellScreens, TheSupportPopupTogglesAndATapElsewhereClosesItWithTheHotlineList) {
    ASSERT_TRUE(signIn());
    preloader->showPopUpHotLineAndFeedBack();
    auto popup = preloader->screens().popUpHotLineFeedBack;
    ASSERT_TRUE(popup && popup->visible());
    // On the menu: at the right edge, under the header.
    EXPECT_DOUBLE_EQ(popup->x(), 1280 - popup->width());
    EXPECT_DOUBLE_EQ(popup->y(), 80);
    // The press goes through the stage's pointer handling, so this also checks that tapping the
    // popup's own icon does not count as a tap elsewhere: the popup is still visible below.
    click(popup->hotlineIcon());
    ASSERT_TRUE(preloader->screens().hotLineScreen);
    EXPECT_TRUE(preloader->screens().hotLineScreen->visible());
    EXPECT_TRUE(popup->visible());
    EXPECT_DOUBLE_EQ(preloader->screens().hotLineScreen->y(), 80);
    // Children are drawn in index order, so the last index means the list lies over everything
    // else in the shell.
    EXPECT_EQ(preloader->getChildIndex(preloader->screens().hotLineScreen.get()),
              preloader->numChildren() - 1);
    stage->render();
    snapshot("support-popup-menu");
    // A tap anywhere else on the shell closes both.
    click(preloader->menuGame());
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(preloader->screens().hotLineScreen->visible());
    // Twice in a row: shown, then hidden with the list.
    preloader->showPopUpHotLineAndFeedBack();
    preloader->showHotline();
    // The same call that opened the popup now closes it, and the hotline list opened in between
    // has to go with it.
    preloader->showPopUpHotLineAndFeedBack();
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(preloader->screens().hotLineScreen->visible());
}

TEST_F(ShellScreens, OnTheLoginScreenTheSupportPopupStandsOverItsButton) {
    ASSERT_TRUE(startUp());
    const auto& icon = preloader->loginScreen()->hotlineAndFeedbackIcon();
    click(icon);
    auto popup = preloader->screens().popUpHotLineFeedBack;
    ASSERT_TRUE(popup && popup->visible());
    EXPECT_DOUBLE_EQ(popup->x(), icon->x());
    // The popup's bottom edge overlaps the icon's top by 10 pixels: with the icon at y 600 and a
    // popup 150 high, y is 600 - 150 + 10 = 460 and the bottom is at 610.
    EXPECT_DOUBLE_EQ(popup->y(), icon->y() - popup->height() + 10);
    click(popup->feedbackIcon());
    EXPECT_FALSE(popup->visible()) << "the menu makes way for the screen its item opens";
    ASSERT_TRUE(preloader->screens().feedBackScreen);
    EXPECT_TRUE(preloader->screens().feedBackScreen->visible());
}

TEST_F(ShellScreens, ScreensOnDemandAreMadeOnceScaledAndRaised) {
    ASSERT_TRUE(signIn());
    preloader->showNapGold();
    auto napGold = preloader->screens().napGoldScreen;
    ASSERT_TRUE(napGold);
    EXPECT_TRUE(napGold->visible());
    EXPECT_EQ(preloader->getChildIndex(napGold.get()), preloader->numChildren() - 1);
    napGold->hide();
    // Another screen is opened in between, so that the next showNapGold has to raise its screen
    // again and the index check means something.
    preloader->showFeedBack();
    preloader->showNapGold();
    // This compares the pointers, so it fails if the second opening builds a new screen, even an
    // identical one.
    EXPECT_EQ(preloader->screens().napGoldScreen, napGold);
    EXPECT_EQ(preloader->getChildIndex(napGold.get()), preloader->numChildren() - 1);
    // The transfer and message popups are made once and raised at every opening.
    preloader->showPopUpSendMessageByWS(5, "ban");
    auto message = preloader->screens().popUpSendMessageByWS;
    EXPECT_EQ(preloader->getChildIndex(message.get()), preloader->numChildren() - 1);
    // Puts the top-up screen above the message popup; without this the popup could still be last
    // from its first opening and the check after the second would prove nothing.
    preloader->showNapGold();
    preloader->showPopUpSendMessageByWS(6, "khac");
    EXPECT_EQ(preloader->screens().popUpSendMessageByWS, message);
    EXPECT_EQ(preloader->getChildIndex(message.get()), preloader->numChildren() - 1);
    EXPECT_DOUBLE_EQ(message->scaleX(), preloader->appScaleSize);
    // Its close button hides it.
    click(message->btnClose);
    EXPECT_FALSE(message->visible());
}

TEST_F(ShellScreens, OnIOSWithTopUpClosedTheTransferPopupsRefuseToOpen) {
    support::HttpServer web;
    std::string text = standinApiConfig();
    // Swaps the final closing brace for one more member and a new brace, so {"a":1} becomes
    // {"a":1, "IsCloseNapGoldPassIOs_2.0": true}. The search runs from the end because braces of
    // nested objects may come earlier.
    text.replace(text.rfind('}'), 1, R"(, "IsCloseNapGoldPassIOs_2.0": true})");
    web.reply("/apiconfig.txt", 200, text);
    // make() calls adjust after the PreLoader exists and before it joins the stage, so the
    // start-up already downloads the changed configuration. It has to be set before signIn().
    adjust = [&] { preloader->urlGamePath.apiConfig = web.url("/apiconfig.txt"); };
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(until([&] { return count("config") >= 1; }));
    // The sign-in itself runs as the desktop device; the switch comes afterwards and the fixture's
    // destructor undoes it.
    runtime::DeviceInfo::setCurrent(device("iOS", "iPhone OS 16"));
    // The condition has a side effect: each pass hands the shell a configuration reply with one
    // empty record, then asks whether top-up is closed. It repeats until the answer is yes or the
    // wait runs out.
    ASSERT_TRUE(until([&] {
        preloader->onCompleteLoadWebConfig(R"({"status":1,"data":[{}]})");
        return preloader->IsCloseNapGoldForIOs();
    }));
    preloader->showPoupTransfer("ban|5");
    EXPECT_EQ(notice(), "This feature is not supported on IOS");
    // A null pointer shows that the refusal comes before the popup is built, not that a built
    // popup was hidden.
    EXPECT_FALSE(preloader->screens().popUpTransferGold);
    preloader->showFlexiblePopUpTransferGold();
    // The first notice is not closed before the second call, so this also checks that the new text
    // is the one shown without a click in between.
    EXPECT_EQ(notice(), "This function is not supported on IOs");
    EXPECT_FALSE(preloader->screens().compoFlexibleTransferGold);
}

TEST_F(ShellScreens, HeadersCentreTheirTitleAndObjectsAreCentredOnTheScreen) {
    ASSERT_TRUE(startUp());
    auto header = preloader->createHeader("GAME Pelnix", 80, 0);
    auto title = header->getChildByName<runtime::TextField>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "GAME Pelnix");
    // The title field is 500 wide, which puts its left edge at (1280 - 500) * 0.5 = 390.
    EXPECT_DOUBLE_EQ(title->x(), (1280 - 500) * 0.5);
    EXPECT_DOUBLE_EQ(title->y(), 12);
    EXPECT_FALSE(header->mouseEnabled());
    EXPECT_DOUBLE_EQ(header->width(), 1280);
    auto box = preloader->createMask(0xFF0000, 0.5);
    box->setScaleX(0.5);
    preloader->setToCenterPoint(*box);
    // The centring has to use the scaled size: the 1280 wide box at scale 0.5 covers 640, leaving
    // (1280 - 640) / 2 = 320 on the left. Its height is unscaled and fills the 720, so y is 0.
    EXPECT_DOUBLE_EQ(box->x(), 320);
    EXPECT_DOUBLE_EQ(box->y(), 0);
}

TEST_F(ShellScreens, TheHostsLobbyTakesTheMenuOffTheListWithoutHidingIt) {
    ASSERT_TRUE(signIn());
    preloader->removeLoading();
    // The menu leaves the display list but stays visible() and stays the current screen, so
    // parent() is what tells whether it is really on the stage.
    EXPECT_FALSE(preloader->menuGame()->parent());
    EXPECT_TRUE(preloader->menuGame()->visible());
    EXPECT_EQ(preloader->screens().currentScreen, preloader->menuGame());
}

}  // namespace
