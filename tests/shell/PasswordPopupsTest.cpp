// The forced password change and the password recovery screen, against the stand-in's
// password commands, on the manual clock.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "ShellFlow.h"
#include "runtime/display/MovieClip.h"
#include "runtime/platform/Device.h"
#include "shell/screens/login/InputPassword_Popup.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/support/PopUpHotLineFeedBack.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/services/StringUtils.h"

using shell::InfoStoredOnClientManager;
using shell::InputPassword_Popup;
using shell::PasswordRecoveryScreen;

namespace {

struct ForcedPassword : shelltest::ShellFlow {
    std::shared_ptr<InputPassword_Popup> popup;

    // Signed in as "tester" (password 123456) with the mark set, the popup opened by its ask.
    void open() {
        ASSERT_TRUE(signIn());
        preloader->loginInfo->isShowForcePassword = true;
        preloader->checkShowPopupAskUpdate();
        ASSERT_EQ(notice(), shell::PreLoader::ASK_PASSWORD);
        clickNoticeButton("btnAgree");
        popup = preloader->screens()._popUpInputPass;
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->visible());
    }
    std::shared_ptr<runtime::TextField> input(const char* part) {
        return popup->panel()
            ->getChildByName<runtime::DisplayObjectContainer>(part)
            ->getChildByName<runtime::TextField>("txbInput");
    }
    void fill(const std::string& pass, const std::string& repeat) {
        input("mobileMC")->setText(pass);
        input("reInputMC")->setText(repeat);
    }
    void pressDone() {
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(popup->panel()->getChildByName("btnDone"));
    }
};

TEST_F(ForcedPassword, ThePopupShowsTheNickAndPromptsAndChecksTheNewPassword) {
    open();
    EXPECT_EQ(popup->panel()->getChildByName<runtime::TextField>("lblTitle")->text(),
              "Cập nhật mật khẩu của tester");
    auto field = input("mobileMC");
    auto prompt = popup->promptOf(field.get());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), InputPassword_Popup::NEW_PASSWORD_PROMPT);
    EXPECT_TRUE(prompt->visible());
    EXPECT_EQ(popup->promptOf(input("reInputMC").get())->text(),
              InputPassword_Popup::REPEAT_PROMPT);
    // The prompt goes while the field has the focus or holds text.
    typeInto(field, "abc");
    EXPECT_FALSE(prompt->visible());
    EXPECT_TRUE(field->displayAsPassword());
    field->setText("");
    click(input("reInputMC"));
    EXPECT_TRUE(prompt->visible());
    // The desktop build can close the popup.
    EXPECT_TRUE(popup->closeButton()->visible());
    stage->render();
    snapshot("forced-password");

    struct Case {
        const char* what;
        std::string pass, repeat;
        int code;
        const char* notice;
    };
    const Case cases[] = {
        {"empty", "", "", -1, InputPassword_Popup::EMPTY},
        {"the prompt typed in", "Mật khẩu mới", "Mật khẩu mới", -1, InputPassword_Popup::EMPTY},
        {"accents win over a differing repeat", "mậtkhẩu", "khác", -2,
         InputPassword_Popup::ACCENTS},
        {"code 192", "ab\u00c0", "ab\u00c0", -2, InputPassword_Popup::ACCENTS},
        {"a differing repeat", "abc123", "abc124", -3, InputPassword_Popup::MISMATCH},
        {"only the new one is tested for accents", "abc", "ábc", -3, InputPassword_Popup::MISMATCH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.pass, c.repeat);
        EXPECT_EQ(popup->checkValidateChangePass(), c.code);
        pressDone();
        EXPECT_EQ(notice(), c.notice);
        EXPECT_FALSE(popup->isRunningCallServer);
    }
    fill("ab\u00bf", "ab\u00bf");  // code 191 passes
    EXPECT_EQ(popup->checkValidateChangePass(), 1);
    EXPECT_EQ(count("changepass"), 0u);

    // An open-id account cannot change a password here.
    preloader->loginInfo->isLoginWithOpenID = "1";
    pressDone();
    EXPECT_EQ(notice(), InputPassword_Popup::OPEN_ID);
    EXPECT_EQ(count("changepass"), 0u);
}

// A silent server: the client's time-out ends the wait with a notice and frees the button; the
// next press succeeds, stores the new credentials and lifts the blocks.
TEST_F(ForcedPassword, ASilentServerEndsTheWaitAndTheNextPressChangesThePassword) {
    shelltest::LogLines log;
    open();
    // The mark blocks the back key and the games.
    const int before = backActions;
    backKey();
    EXPECT_EQ(backActions, before);
    preloader->loadGame(40);
    EXPECT_FALSE(preloader->isLoadingGame());

    server->holdReplies("changepass");
    fill("moi+%12", "moi+%12");
    pressDone();
    EXPECT_TRUE(popup->isRunningCallServer);
    ASSERT_TRUE(until([&] { return count("changepass") == 1; }));
    pressDone();  // ignored while the change is under way
    advance(runtime::Settings::current().integer("webService.timeoutMs"));
    ASSERT_TRUE(until([&] { return !popup->isRunningCallServer; }));
    EXPECT_EQ(notice(), shell::PreLoader::CANNOT_LOAD_WS);
    EXPECT_TRUE(popup->visible());
    EXPECT_TRUE(preloader->loginInfo->isShowForcePassword);

    pressDone();
    ASSERT_TRUE(until([&] { return !popup->visible(); }));
    const auto sent = requestsOf("changepass");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].field("email"), "tester");
    EXPECT_EQ(sent[1].field("oldpass"), "49,50,51,52,53,54");
    EXPECT_EQ(sent[1].field("pass"), shell::StringUtils::encodeToByteString("moi+%12"));
    EXPECT_FALSE(preloader->loginInfo->isShowForcePassword);
    EXPECT_EQ(preloader->loginInfo->pass, "srv-pass") << "the server password the reply names";
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "moi+%12");
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "tester");
    auto stored = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->pass, preloader->loginInfo->pass);
    EXPECT_EQ(notice(), "Đã cập nhật mật khẩu thành công.");
    // The blocks are lifted: the back key reaches the menu again.
    clickNoticeButton("btnClose");
    backKey();
    EXPECT_EQ(notice(), shell::TextContentConstants::EXIT_APP);
    // Nothing of the passwords or the token went to a log line.
    for (const std::string& secret : {std::string("moi+%12"), std::string("123456"),
                                      preloader->loginToken(), preloader->loginInfo->pass})
        EXPECT_FALSE(log.mention(secret)) << secret;
}

TEST_F(ForcedPassword, ARefusalKeepsThePopupAndTheCloseButtonKeepsTheBlock) {
    open();
    server->queueStatus("changepass", 0);
    fill("abc123", "abc123");
    pressDone();
    ASSERT_TRUE(until([&] { return !popup->isRunningCallServer; }));
    EXPECT_EQ(notice(), "Yêu cầu bị từ chối.");
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "123456");
    // Shown again: idle, what was typed stays.
    preloader->showPopupInputPassword();
    EXPECT_EQ(input("mobileMC")->text(), "abc123");
    click(popup->closeButton());
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(preloader->loginInfo->isShowForcePassword);
    preloader->loadGame(40);
    EXPECT_FALSE(preloader->isLoadingGame());
}

struct Recovery : shelltest::ShellFlow {
    std::shared_ptr<PasswordRecoveryScreen> screen;
    std::vector<std::string> opened;

    ~Recovery() override {
        runtime::setURLOpener({});
        shell::OutsideOpener::setLauncher({});
    }
    void open(const std::string& phone = "19001234") {
        ASSERT_TRUE(startUp());
        preloader->urlGamePath.supportText = phone;
        click(preloader->loginScreen()->getChildByName("btnQuenMatKhau"));
        screen = preloader->screens().quenMatKhauScreen;
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->visible());
    }
    std::shared_ptr<runtime::TextField> email() {
        return screen->panel()->getChildByName<runtime::TextField>("txtEmail");
    }
    void request() {
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(screen->panel()->getChildByName("btn_nhanmatkhau"));
    }
};

TEST_F(Recovery, ATypedAddressIsSentAndTheUntouchedFieldIsNot) {
    open();
    EXPECT_EQ(email()->text(), PasswordRecoveryScreen::EMAIL_PLACEHOLDER);
    stage->render();
    snapshot("password-recovery");
    // The untouched field holds no address: nothing is sent, nothing shown.
    request();
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(count("forgetpass"), 0u);

    typeInto(email(), "tester@example.com");
    request();
    EXPECT_TRUE(preloader->isLoading());
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), PasswordRecoveryScreen::CHECK_MAIL);
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_TRUE(screen->visible());
    EXPECT_EQ(email()->text(), "tester@example.com");
    EXPECT_EQ(requestsOf("forgetpass").back().field("email"), "tester@example.com");

    // Focusing a field with an address keeps it; the address goes escaped, "+" and "%" as typed.
    email()->setText("ai đó+%@x.vn");
    click(email());
    EXPECT_EQ(email()->text(), "ai đó+%@x.vn");
    request();
    ASSERT_TRUE(until([&] { return count("forgetpass") == 2 && !notice().empty(); }));
    EXPECT_EQ(requestsOf("forgetpass").back().field("email"), "ai%20%u0111%F3+%25@x.vn");
    EXPECT_EQ(notice(), "Email không tồn tại trong hệ thống.");

    // Each showing puts the placeholder back; the back key hides the screen.
    clickNoticeButton("btnClose");
    preloader->showQuenMatKhau();
    EXPECT_EQ(email()->text(), PasswordRecoveryScreen::EMAIL_PLACEHOLDER);
    backKey();
    EXPECT_FALSE(screen->visible());
}

TEST_F(Recovery, TheHotlineFallsBackToANoticeWhereNoCallCanBeMade) {
    open();
    ASSERT_TRUE(screen->supportLines());
    EXPECT_NE(screen->supportLines()->text().find("Bạn vui lòng gọi về số 19001234"),
              std::string::npos);
    runtime::setURLOpener([this](const std::string& url) { opened.push_back(url); });
    shell::OutsideOpener::setLauncher([this](const std::vector<std::string>& argv) {
        opened.insert(opened.end(), argv.begin(), argv.end());
        return true;
    });
    // The support menu, opened from the login screen, stays under the recovery screen.
    preloader->showPopUpHotLineAndFeedBack();
    preloader->showQuenMatKhau();
    ASSERT_TRUE(preloader->screens().popUpHotLineFeedBack->visible());
    click(screen->hotlineArea());
    // The desktop cannot dial: the number in a notice; the support menu goes.
    EXPECT_EQ(notice(), "Xin vui lòng gọi tới số: 19001234");
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(preloader->screens().popUpHotLineFeedBack->visible());
}

TEST_F(Recovery, WithoutASupportNumberAtTheFirstShowingThereAreNoSupportLines) {
    open("");
    EXPECT_FALSE(screen->supportLines());
    EXPECT_FALSE(screen->hotlineArea());
    preloader->urlGamePath.supportText = "19001234";
    preloader->showQuenMatKhau();
    EXPECT_FALSE(screen->supportLines());
}

}  // namespace
