// The slides between the three screens, leaving a game, the loading time-out and the back key.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/events/CustomEvent.h"
#include "shell/widgets/PopupController.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "support/LogCapture.h"

using shell::PreLoader;

namespace {

struct ScreenFlow : shelltest::ShellFlow {
    void enterGame() {
        preloader->loadGame(40);
        ASSERT_TRUE(until([&] { return !preloader->isLoadingGame(); }));
        advance(600);
        ASSERT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    }
    void leaveGame(const std::string& message) {
        kit::CustomEvent leave(kit::CustomEvent::REMOVE_GAME, {{"message", message}}, true);
        preloader->gameLoading().gameLoaderView->dispatchEvent(leave);
    }
    // A login flow's end: the record and the token set, then loginOK.
    void logIn(nlohmann::json reply) {
        reply["uid"] = 42;
        reply["nick"] = reply.value("nick", "tester");
        preloader->loginInfo = shell::LoginInfo::parse(reply);
        preloader->setLoginToken("tk");
        preloader->loginOK();
    }
};

TEST_F(ScreenFlow, ALoginSlidesTheMenuInFromTheRightThenQueuesItsPopups) {
    ASSERT_TRUE(startUp());
    auto login = preloader->loginScreen();
    sounds.clear();
    logIn({{"goldlogin", "1.000"},
           {"goldkm_evt_login_daily", "500"},
           {"message", R"([{"mess":"Tin một"},{"mess":"<b>Tin</b> hai"}])"},
           {"isShowProtectAccount", 1}});
    EXPECT_EQ(sounds, (std::vector<std::string>{"SlideSoundEffect"}));
    auto menu = preloader->menuGame();
    EXPECT_DOUBLE_EQ(menu->x(), 1280);
    advance(250);
    EXPECT_GT(menu->x(), 0);
    EXPECT_LT(login->x(), 0);
    EXPECT_FALSE(menu->mouseChildren());
    advance(270);
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_DOUBLE_EQ(menu->x(), 0);
    EXPECT_FALSE(login->parent());
    EXPECT_TRUE(menu->mouseChildren());
    EXPECT_EQ(notice(), "");
    // 600 ms after the slide began: the gift text, then each server message once the one before
    // is closed, then the profile ask the reply asked for (queued 1000 ms after the start).
    advance(100);
    EXPECT_EQ(notice(),
              "- Bạn được tặng vào tài khoản 1.000 Gold trong chương trình tặng gold đăng nhập "
              "đầu ngày.\n- Bạn được tặng 500 gold trong chương trình Tặng gold đăng nhập hàng "
              "ngày dành Mobile\n");
    EXPECT_TRUE(preloader->isMaskShown());
    advance(500);
    clickNoticeButton("btnClose");
    EXPECT_EQ(notice(), "Tin một");
    clickNoticeButton("btnClose");
    // A server's markup is shown as text.
    EXPECT_EQ(notice(), "<b>Tin</b> hai");
    clickNoticeButton("btnClose");
    EXPECT_EQ(notice(), PreLoader::ASK_PROFILE);
    EXPECT_EQ(noticeFrame(), kit::CompoNotify::Notify_Accept_NotAcceptButton);
    clickNoticeButton("btnNotAgree");
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(preloader->isMaskShown());
}

TEST_F(ScreenFlow, LeavingAGameDropsTheHostAtOnceAndSlidesTheMenuInFromTheLeft) {
    ASSERT_TRUE(signIn());
    enterGame();
    preloader->loginInfo->nickName = "Guest_Tivon_7";
    preloader->setSoundOn(false);
    sounds.clear();
    leaveGame("Bạn đã rời bàn.");
    EXPECT_FALSE(preloader->gameLoading().gameLoaderView->parent());
    EXPECT_FALSE(preloader->gameLoading().gameLoaderView->visible());
    EXPECT_EQ(notice(), "Bạn đã rời bàn.");
    auto menu = preloader->menuGame();
    // Sound off: the slide is silent but runs.
    EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "SlideSoundEffect") == sounds.end());
    advance(250);
    EXPECT_LT(menu->x(), 0);
    EXPECT_GT(menu->x(), -1280);
    advance(270);
    EXPECT_EQ(screenName(), "menuGame");
    // A guest is asked to complete the profile on every return.
    EXPECT_EQ(notice(), PreLoader::ASK_PROFILE);
}

// A shell overlay that gives up over a table leaves the player at the table; one on the menu
// changes nothing but the notice. The host's own wait is in the game-loading tests.
TEST_F(ScreenFlow, AShellOverlayTimingOutShowsThePlainNoticeAndKeepsTheScreen) {
    ASSERT_TRUE(signIn());
    support::LogCapture log;
    preloader->startLoad(0, 0, 1280, 720, -1, 1000);
    advance(1000);
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    EXPECT_EQ(screenName(), "menuGame");

    enterGame();
    preloader->compoNotify()->Hide();
    preloader->startLoad(0, 0, 1280, 720, -1, 3000);
    advance(3000);
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    advance(600);
    EXPECT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    EXPECT_TRUE(preloader->gameLoading().gameLoaderView->parent());
    EXPECT_TRUE(log.contains("timed out (preLoader)")) << log.text();
}

TEST_F(ScreenFlow, TheBackKeyOnTheLoginScreenIsTheDevicesUnlessAPasswordChangeIsPending) {
    ASSERT_TRUE(startUp());
    backKey();
    EXPECT_EQ(backActions, 1);
    EXPECT_EQ(screenName(), "loginScreen");
    preloader->loginInfo = shell::LoginInfo{};
    preloader->loginInfo->isShowForcePassword = true;
    backKey();
    EXPECT_EQ(backActions, 1);
}

TEST_F(ScreenFlow, TheBackKeyOnTheMenuAsksBeforeTheProgramEnds) {
    ASSERT_TRUE(signIn());
    backKey();
    EXPECT_EQ(backActions, 0);
    EXPECT_EQ(notice(), shell::TextContentConstants::EXIT_APP);
    EXPECT_EQ(noticeFrame(), kit::CompoNotify::Notify_Accept_NotAcceptButton);
    EXPECT_TRUE(preloader->isMaskShown());
    // Again while it shows: the question and the mask go, the program stays.
    backKey();
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(preloader->isMaskShown());
    EXPECT_EQ(exits, 0);
    backKey();
    clickNoticeButton("btnAgree");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(preloader->isMaskShown());
}

TEST_F(ScreenFlow, TheBackKeyClosesAScreenOpenedOnDemandFirst) {
    ASSERT_TRUE(signIn());
    preloader->showNapGold();
    preloader->showQuenMatKhau();
    ASSERT_TRUE(preloader->screens().napGoldScreen->visible());
    backKey();
    EXPECT_FALSE(preloader->screens().quenMatKhauScreen->visible());
    EXPECT_TRUE(preloader->screens().napGoldScreen->visible());
    backKey();
    EXPECT_FALSE(preloader->screens().napGoldScreen->visible());
    EXPECT_EQ(notice(), "");
    backKey();
    EXPECT_EQ(notice(), shell::TextContentConstants::EXIT_APP);
}

TEST_F(ScreenFlow, TheBackKeyInAGameIsTheHosts) {
    ASSERT_TRUE(signIn());
    enterGame();
    backKey();
    EXPECT_EQ(hostCallNames().back(), "onBack");
    EXPECT_EQ(backActions, 0);
    EXPECT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
}

TEST_F(ScreenFlow, AFailureInsideAnEventIsLoggedAndTheProgramGoesOn) {
    ASSERT_TRUE(signIn());
    support::LogCapture log;
    // Window input, frames, delayed calls and network completions all come from the loop.
    preloader->menuGame()->addEventListener(
        runtime::DisplayEvent::ENTER_FRAME,
        [](runtime::Event&) { throw std::runtime_error("a listener broke"); });
    loop.setTimeout([] { throw std::runtime_error("a delayed call broke"); }, 10);
    advance(50);
    EXPECT_TRUE(log.contains("a listener broke"));
    EXPECT_TRUE(log.contains("a delayed call broke"));
    backKey();
    EXPECT_EQ(notice(), shell::TextContentConstants::EXIT_APP);
}

}  // namespace
