// Sign-out, the device id, the login gift notices and the asks after a login, the settings and
// the native alert.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/events/CustomEvent.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/PopupController.h"
#include "shell/screens/login/InputPassword_Popup.h"
#include "shell/screens/menu/MenuGame.h"

using shell::InfoStoredOnClientManager;
using shell::PreLoader;

namespace {

// The fixture adds one helper to ShellFlow, and the tests drive the shell through preloader and
// then read back its state, the stored login and the notice on screen. Notices come one at a time:
// closing the one shown brings up the next, so a test must close them in turn to see what was
// queued. Most tests sign in first, while the last two only start the shell up because they need
// no account.
struct LoginState : shelltest::ShellFlow {
    // The notices the queue shows, in order, each closed in turn.
    std::vector<std::string> shownNotices() {
        std::vector<std::string> out;
        // The loop normally ends when no notice is left. The cap of ten keeps a notice that will
        // not close from hanging the run; the list then comes out too long and the caller's
        // comparison fails.
        for (int i = 0; i < 10 && !notice().empty(); ++i) {
            // The text has to be read before the click, because the click takes this notice away.
            out.push_back(notice());
            clickNoticeButton(noticeFrame() == 1 ? "btnClose" : "btnNotAgree");
        }
        return out;
    }
};

TEST_F(LoginState, SignOutClearsTheLoginAndKeepsWhatTheLoginFormAndTheGamesNeed) {
    ASSERT_TRUE(signIn());
    preloader->loadGame(40);
    // Loading finishes some time after loadGame returns, so the game must be in before the test
    // can leave it again.
    ASSERT_TRUE(until([&] { return !preloader->isLoadingGame(); }));
    advance(600);
    kit::CustomEvent leave(kit::CustomEvent::REMOVE_GAME, {{"message", ""}}, true);
    preloader->gameLoading().gameLoaderView->dispatchEvent(leave);
    advance(600);
    // Both values are stored here so that the checks after the sign-out can tell them apart: the
    // nick must survive for the login form, the password must not.
    InfoStoredOnClientManager::saveNickNameAndPass("tester", "123456");
    preloader->loginState().isShowPopupCapNhatThongTin = true;
    preloader->loginState().isShowPopupCapNhatMatKhau = true;
    // Notices still waiting in the queue are dropped with the login (the one on screen stays
    // until it is closed).
    preloader->showPopupGiveGoldLogin("1", "0", "0", "0", "0", "0", R"([{"mess":"Một"}])");
    // The call above makes two notices, the gift text for the login gold of "1" and the message
    // "Một". The first is on screen and the second waits, hence a count of 1.
    ASSERT_EQ(preloader->popUpController->queued(), 1u);
    preloader->menuGame()->refeshMyCoinAndName();
    // Without a nick on the badge beforehand, the empty text expected after the sign-out would
    // prove nothing.
    ASSERT_FALSE(preloader->menuGame()->myInfoMC()->txtNickName->text().empty());

    preloader->logOut();
    EXPECT_FALSE(preloader->loginInfo);
    EXPECT_TRUE(preloader->loginToken().empty());
    EXPECT_FALSE(preloader->loginState().isShowPopupCapNhatThongTin);
    EXPECT_FALSE(preloader->loginState().isShowPopupCapNhatMatKhau);
    EXPECT_EQ(preloader->popUpController->queued(), 0u);
    EXPECT_EQ(preloader->menuGame()->myInfoMC()->txtNickName->text(), "");
    EXPECT_EQ(preloader->menuGame()->myInfoMC()->txtCoin->text(), "");
    EXPECT_FALSE(InfoStoredOnClientManager::getInfoLoginByEmailAndPass());
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "tester");
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "") << "no password stays on the device";
    // Kept: the settings, the loaded modules and caches, the screens made so far.
    EXPECT_TRUE(preloader->soundOn());
    EXPECT_TRUE(preloader->gameLoading().gameLoader);
    EXPECT_EQ(preloader->gameLoading().gameDic.count(40), 1u);
    EXPECT_EQ(preloader->gameLoading().serverPortDict.count(40), 1u);
    advance(600);
    EXPECT_EQ(screenName(), "loginScreen");
    // This closes the gift notice that was already on screen at the sign-out; only the waiting one
    // was dropped.
    clickNoticeButton("btnClose");
    // Nobody is signed in any more: nothing follows, no guest prompt after the backward slide.
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(preloader->isMaskShown());
}

TEST_F(LoginState, AnOpenIdAccountLeavesNoNickOrPasswordBehind) {
    ASSERT_TRUE(signIn());
    // Only this flag differs from an ordinary login, where the nick is kept. It is a string, not a
    // bool.
    preloader->loginInfo->isLoginWithOpenID = "1";
    preloader->logOut();
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "");
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "");
}

TEST_F(LoginState, TheGiftNoticeHoldsTheLinesThatCountAndServerTextsStayText) {
    ASSERT_TRUE(signIn());
    struct Case {
        const char* what;
        nlohmann::json record;  // the login record's fields the text is read from
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    // In shown, the gift notice comes first if any of its lines counts, then one entry for each
    // server message. An amount of "0" or "" adds no line. With 200 at index 2 and 3.000 at index
    // 4, only the 3.000 is named; with "0" at index 4, the 200 appears. A list entry without
    // "mess" is skipped.
    const Case cases[] = {
        {"nothing counts, no messages",
         {},
         {"0", "", "0", "0", "0", "0", "[]", "", "", "", "0"},
         {}},
        {"login gold and daily gold, two lines",
         {{"goldlogin", "1.000"}, {"goldkm_evt_login_daily", "500"}},
         {"1.000", "0", "0", "0", "0", "500", "", "", "", "", "0"},
         {"- Bạn được tặng vào tài khoản 1.000 Gold trong chương trình tặng gold đăng nhập đầu "
          "ngày.\n- Bạn được tặng 500 gold trong chương trình Tặng gold đăng nhập hàng ngày dành "
          "Mobile\n"}},
        {"new-player gold wins over promotion gold",
         {{"goldkm", "200"}},
         {"0", "0", "200", "0", "3.000", "0", "", "", "", "", "0"},
         {"- Bạn nhận được 3.000 trong chương trình ưu đãi dành cho user mới.\n"}},
        {"a registration names the nick, never the password",
         {{"goldkm", "200"}},
         {"0", "0", "200", "0", "0", "0", "", "<i>An</i>", "secret", "Chúc mừng!", "0"},
         {"- Bạn được tặng 200 Gold. Chúc bạn chơi game vui vẻ.\n- Bạn đăng ký thành công với "
          "tên đăng nhập là <i>An</i>. Chúc mừng!"}},
        {"each server message after the gift notice",
         {{"goldvippoint", "7"}},
         {"0", "7", "0", "0", "0", "0", R"([{"mess":"Một"},{"mess":"Hai & <Ba>"},{"x":1}])", "", "",
          "", "0"},
         {"- Bạn được 7 gold tích lũy VipPoint tuần trước.\n", "Một", "Hai & <Ba>"}},
        {"messages that are no list queue nothing", {}, {"0", "0", "0", "0", "0", "0", "oops"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = c.record;
        // A case with no fields holds a null JSON value, which this assignment turns into an
        // object.
        record["uid"] = 42;
        preloader->loginInfo = shell::LoginInfo::parse(record);
        const auto& a = c.args;
        // Cases may leave out trailing arguments: the last one gives seven, so indexes 7 to 10
        // read as empty, and the final argument then becomes "0".
        const auto arg = [&](size_t i) { return i < a.size() ? a[i] : std::string(); };
        preloader->showPopupGiveGoldLogin(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6),
                                          arg(7), arg(8), arg(9), arg(10).empty() ? "0" : arg(10));
        // Reading the notices also closes them, so the next case starts with an empty queue.
        EXPECT_EQ(shownNotices(), c.shown);
        EXPECT_FALSE(preloader->isMaskShown());
        EXPECT_EQ(preloader->popUpController->queued(), 0u);
    }
    // The registration line shows the nick in bold: the markup is the shell's own.
    preloader->showPopupGiveGoldLogin("0", "0", "0", "0", "0", "0", "", "An", "", "", "0");
    auto field =
        preloader->compoNotify()->mainMovie->getChildByName<runtime::TextField>("txt_Notify");
    // Positions count characters from 0. The nick follows "- Bạn đăng ký thành công với tên đăng
    // nhập là ", which is 46 characters long, so 46 is the "A" of "An", while 40 falls inside
    // "nhập".
    EXPECT_TRUE(field->getTextFormat(46).bold.value_or(false));
    EXPECT_FALSE(field->getTextFormat(40).bold.value_or(false));
}

TEST_F(LoginState, AsksAfterALoginAreQueuedOncePerLoginAndTheForcedPasswordComesFirst) {
    ASSERT_TRUE(signIn());
    preloader->loginInfo->isShowForcePassword = true;
    preloader->loginInfo->isShowProtectAccount = true;
    preloader->checkShowPopupAskUpdate();
    // The repeated call must add nothing, which shows further down when the queue is empty after a
    // single answer.
    preloader->checkShowPopupAskUpdate();
    EXPECT_EQ(notice(), PreLoader::ASK_PASSWORD);
    EXPECT_EQ(noticeFrame(), kit::CompoNotify::Notify_AcceptButton);
    clickNoticeButton("btnAgree");
    EXPECT_EQ(notice(), "");
    ASSERT_TRUE(preloader->screens()._popUpInputPass);
    EXPECT_TRUE(preloader->screens()._popUpInputPass->visible());
    EXPECT_EQ(preloader->screens()
                  ._popUpInputPass->panel()
                  ->getChildByName<runtime::TextField>("lblTitle")
                  ->text(),
              "Cập nhật mật khẩu của tester");
    EXPECT_EQ(preloader->popUpController->queued(), 0u);
    // Open-id accounts are never asked.
    preloader->loginState().isShowPopupCapNhatMatKhau = false;
    // With the flag above reset, the earlier ask no longer explains the silence, so it is the
    // open-id login that holds the password ask back.
    preloader->loginInfo->isLoginWithOpenID = "1";
    preloader->checkShowPopupAskUpdate();
    EXPECT_EQ(notice(), "");
}

TEST_F(LoginState, SoundAndVibrationAreStoredAtOnceAndSoundSetsTheVolume) {
    ASSERT_TRUE(startUp());
    // Drops whatever was played during start-up, so the lists below hold only this test's sounds.
    sounds.clear();
    preloader->setSoundOn(false);
    EXPECT_DOUBLE_EQ(runtime::sound::masterVolume(), 0);
    preloader->setShakeOn(false);
    // The settings are read from the store itself, not from preloader, to show that the setters
    // have already written them.
    auto store = runtime::SharedObject::getLocal("SoundAndShake");
    EXPECT_EQ(store.get("soundOn"), nlohmann::json(false));
    EXPECT_EQ(store.get("shakeOn"), nlohmann::json(false));
    EXPECT_TRUE(sounds.empty());
    preloader->setSoundOn(true);
    EXPECT_DOUBLE_EQ(runtime::sound::masterVolume(), 0.5);
    // Switching the sound on plays one confirming sound; switching it off played none.
    EXPECT_EQ(sounds, (std::vector<std::string>{"SoundOn"}));
    // The click does not look at the setting; the volume does.
    preloader->playSoundClick();
    preloader->playSoundClick();
    EXPECT_EQ(sounds, (std::vector<std::string>{"SoundOn", "click", "click"}));
}

TEST_F(LoginState, TheDesktopsDeviceIdAndItsAlertDrawnInTheWindow) {
    ASSERT_TRUE(startUp());
    EXPECT_EQ(preloader->getUniqueId(), "55555555555555555555555555555555555889");
    EXPECT_EQ(preloader->getUniqueId().size(), 38u);
    preloader->showNativeAlert("");
    EXPECT_FALSE(preloader->screens().nativeAlert);
    preloader->showNativeAlert("Mã bảo vệ tài khoản mới là: 7755");
    // This shared pointer keeps the alert alive after OK removes it from the stage, so its parent
    // can still be checked at the end.
    auto alert = preloader->screens().nativeAlert;
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Pelnix");
    EXPECT_EQ(alert->message(), "Mã bảo vệ tài khoản mới là: 7755");
    // Over the whole shell.
    EXPECT_EQ(stage->getChildIndex(alert.get()), stage->numChildren() - 1);
    stage->render();
    snapshot("native-alert");
    click(alert->getChildByName<runtime::DisplayObjectContainer>("dialog")->getChildByName("OK"));
    EXPECT_FALSE(alert->parent());
}

}  // namespace
