// The login screen and its account login panel, against the stand-in's accounts: what the
// player types, what is sent, and each reply's branch.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "ShellFlow.h"
#include "runtime/display/MovieClip.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/screens/login/Login_mc.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/login/Register_mc.h"
#include "shell/screens/login/GoogleController.h"

using shell::InfoStoredOnClientManager;
using shell::Login_mc;
using shell::LoginScreen;

namespace {

struct LoginPanel : shelltest::ShellFlow {
    std::shared_ptr<Login_mc> panel;

    void open() {
        ASSERT_TRUE(startUp());
        ASSERT_EQ(screenName(), "loginScreen");
        click(preloader->loginScreen()->getChildByName("login_btn"));
        panel = preloader->loginScreen()->loginPanel();
        ASSERT_TRUE(panel);
    }
    std::shared_ptr<runtime::TextField> field(const char* name) { return panel->field(name); }
    void type(const char* name, const std::string& text) { typeInto(field(name), text); }
    void pressLogin() { click(panel->panel()->getChildByName("login_btn")); }
    std::vector<standin::WebStandin::Request> logins() const { return requestsOf("login_v3"); }
};

TEST_F(LoginPanel, TheScreenOffersTheWaysInAndItsButtonsWork) {
    ASSERT_TRUE(startUp());
    auto screen = preloader->loginScreen();
    for (const char* name : {"register_btn", "login_btn", "loginFacebook_btn", "loginGoogle_btn",
                             "btnQuenMatKhau", "hotlineAndFeedbackIcon"})
        EXPECT_TRUE(screen->getChildByName(name)) << name;
    auto version = screen->getChildByName<runtime::TextField>("versionTxt");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), "Phiên bản 2.0");
    stage->render();
    snapshot("login-screen");

    sounds.clear();
    click(screen->getChildByName("register_btn"));
    ASSERT_TRUE(screen->registerPanel());
    EXPECT_TRUE(screen->registerPanel()->visible());
    EXPECT_EQ(sounds, (std::vector<std::string>{"click", "ShowPopupSound"}));
    click(screen->registerPanel()->panel()->getChildByName("close_btn"));
    EXPECT_FALSE(screen->registerPanel()->visible());
    // The desktop has no Facebook login: the button does nothing.
    click(screen->getChildByName("loginFacebook_btn"));
    EXPECT_EQ(notice(), "");
    click(screen->getChildByName("btnQuenMatKhau"));
    ASSERT_TRUE(preloader->screens().quenMatKhauScreen);
    EXPECT_TRUE(preloader->screens().quenMatKhauScreen->visible());
    click(preloader->screens().quenMatKhauScreen->closeButton());
    // The desktop's Google login: the web-view controller, made on this screen.
    click(screen->getChildByName("loginGoogle_btn"));
    ASSERT_TRUE(preloader->services().google);
    EXPECT_EQ(preloader->services().google->parent(), screen.get());
}

TEST_F(LoginPanel, ALoginWithTheAccountLandsOnTheMenuAndStoresTheLogin) {
    open();
    // No stored data: the fields show their placeholders; the password's reads as text.
    EXPECT_EQ(field("nickName_txt")->text(), Login_mc::NICK_PLACEHOLDER);
    EXPECT_EQ(field("password_txt")->text(), Login_mc::PASS_PLACEHOLDER);
    EXPECT_FALSE(field("password_txt")->displayAsPassword());
    EXPECT_FALSE(field("secret_txt")->visible());
    for (const char* name : {"nickName_txt", "password_txt", "login_btn", "close_btn"})
        expectReachable(panel->panel()->getChildByName(name));
    stage->render();
    snapshot("login-panel");
    // A field showing its placeholder is emptied by the focus; what is typed is masked.
    type("nickName_txt", "tester");
    type("password_txt", "123456");
    EXPECT_EQ(field("password_txt")->text(), "123456");
    EXPECT_TRUE(field("password_txt")->displayAsPassword());
    // Enter released in the password field logs in.
    stage->keyDown(runtime::Keyboard::ENTER);
    stage->keyUp(runtime::Keyboard::ENTER);
    EXPECT_TRUE(preloader->isLoading());
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    const auto sent = logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("nick"), "116,101,115,116,101,114");
    EXPECT_EQ(sent[0].field("pass"), "49,50,51,52,53,54");
    EXPECT_EQ(sent[0].field("openid"), "0");
    EXPECT_EQ(sent[0].field("domain"), "");
    EXPECT_FALSE(sent[0].has("uid"));
    // The success path: record, token, stored data, the slide to the menu.
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(preloader->loginInfo->nickName, "tester");
    EXPECT_EQ(preloader->loginInfo->rawPass, "123456");
    EXPECT_FALSE(preloader->loginToken().empty());
    auto stored = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userId, 42);
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "tester");
    advance(520);
    EXPECT_EQ(screenName(), "menuGame");
    advance(100);
    EXPECT_EQ(notice().find("- Bạn được tặng vào tài khoản 1.000 Gold"), 0u);
}

TEST_F(LoginPanel, ARefusedLoginShowsTheServersMessageAsText) {
    open();
    server->queueReply("login_v3", R"({"status":0,"message":"Sai <b>mật khẩu</b>","data":[]})");
    type("nickName_txt", "tester");
    type("password_txt", "sai");
    pressLogin();
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), "Sai <b>mật khẩu</b>");
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_FALSE(preloader->loginInfo);
    EXPECT_EQ(screenName(), "loginScreen");
    EXPECT_TRUE(panel->visible());
}

// What is never sent: placeholders, one empty field, a password with accents.
TEST_F(LoginPanel, PlaceholdersAndBadFieldsStopTheLoginBeforeAnyCall) {
    open();
    struct Case {
        const char* what;
        std::string nick, pass;  // typed; "" leaves the placeholder
        std::string notice;
    };
    const Case cases[] = {
        {"both placeholders", "", "", ""},
        {"nick placeholder", "", "123456", Login_mc::FIELD_MISSING},
        {"password placeholder", "tester", "", Login_mc::FIELD_MISSING},
        {"an accented password", "tester", "mậtkhẩu", Login_mc::PASSWORD_HAS_ACCENTS},
        {"é, code 233", "tester", "caf\u00e9", Login_mc::PASSWORD_HAS_ACCENTS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->setDefaultValue();
        if (!notice().empty()) clickNoticeButton("btnClose");
        if (!c.nick.empty()) type("nickName_txt", c.nick);
        if (!c.pass.empty()) type("password_txt", c.pass);
        pressLogin();
        EXPECT_EQ(notice(), c.notice);
        EXPECT_FALSE(preloader->isLoading());
    }
    // The highest code a password may hold is 191 ("¿").
    panel->setDefaultValue();
    type("nickName_txt", "tester");
    type("password_txt", "ab\u00bf");
    pressLogin();
    ASSERT_TRUE(until([&] { return !logins().empty(); }));
    // Only this one went out.
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(logins()[0].field("pass"), "97,98,194,191");
}

// A protected account: the refusal shows the code field; the code goes as typed; the new code
// the reply brings is told in the notice popup and stored; a later login without a new code
// stores the code it was let in with, and one with no code typed stores none.
TEST_F(LoginPanel, AProtectedAccountLogsInWithItsCodeAndKeepsTheNewOne) {
    shelltest::LogLines log;
    open();
    type("nickName_txt", "baove");
    type("password_txt", "123456");
    pressLogin();
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), "Mã bảo vệ không đúng.");
    EXPECT_TRUE(field("secret_txt")->visible());
    EXPECT_TRUE(panel->panel()->getChildByName("bgInputSecret")->visible());
    EXPECT_EQ(field("secret_txt")->text(), Login_mc::CODE_PLACEHOLDER);
    // "&" and "=" cannot be typed into the code.
    type("secret_txt", "88&9=9");
    EXPECT_EQ(field("secret_txt")->text(), "8899");
    pressLogin();
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    EXPECT_EQ(logins().back().field("code"), "8899");
    const std::string told = "Mã bảo vệ tài khoản mới là: 7755";
    EXPECT_EQ(notice(), told);
    EXPECT_FALSE(preloader->screens().nativeAlert) << "the desktop has no native alert";
    EXPECT_EQ(InfoStoredOnClientManager::getSecretCode(), "7755");
    EXPECT_EQ(field("secret_txt")->text(), Login_mc::CODE_PLACEHOLDER);
    // Neither the gift notice 600 ms later nor the notices' own 5 s take the code away. The menu
    // fetches the configuration again on the way: a jump past its time-out would fail it.
    ASSERT_TRUE(advanceServed(6000));
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_EQ(notice(), told);
    expectReachable(preloader->compoNotify()->mainMovie->getChildByName("btnClose"));
    stage->render();
    snapshot("login-new-code");
    clickNoticeButton("btnClose");
    EXPECT_EQ(notice().find("- Bạn được tặng vào tài khoản 2.000 Gold"), 0u) << notice();
    closeNotices();

    const auto loginWith = [&](const std::string& nick, const std::string& code, int64_t uid) {
        preloader->logOut();
        advance(600);
        server->queueReply("login_v3", nlohmann::json{{"status", 1},
                                                      {"message", ""},
                                                      {"data",
                                                       {{{"uid", uid},
                                                         {"nick", nick},
                                                         {"email", "b@example.com"},
                                                         {"pass", "p"},
                                                         {"token", "tk-x"}}}}}
                                           .dump());
        panel->show();
        EXPECT_TRUE(field("secret_txt")->visible()) << "the code field stays for the run";
        type("nickName_txt", nick);
        type("password_txt", "123456");  // a sign-out leaves no password in the form
        if (!code.empty()) type("secret_txt", code);
        pressLogin();
        ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
        advance(1200);
        closeNotices();
    };
    // Without a new code the code typed now is the account's: the next start's automatic
    // login needs it.
    loginWith("baove", "4242", 43);
    EXPECT_EQ(InfoStoredOnClientManager::getSecretCode(), "4242");
    // Another account, no code typed: the last account's code is not kept for it.
    loginWith("tester", "", 42);
    EXPECT_EQ(logins().back().field("code"), "");
    EXPECT_EQ(InfoStoredOnClientManager::getSecretCode(), "");
    // Nothing of the codes, the password or the token in a log line.
    for (const std::string& secret : {std::string("8899"), std::string("7755"), std::string("4242"),
                                      std::string("49,50,51,52,53,54"), preloader->loginToken()})
        EXPECT_FALSE(log.mention(secret)) << secret;
}

// Phones and tablets tell the new code in the device's own alert.
TEST_F(LoginPanel, OnAPhoneTheNewCodeIsTheNativeAlert) {
    open();
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    panel->showSecretCode();
    type("nickName_txt", "baove");
    type("password_txt", "123456");
    type("secret_txt", "8899");
    pressLogin();
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    ASSERT_TRUE(preloader->screens().nativeAlert);
    EXPECT_EQ(preloader->screens().nativeAlert->message(), "Mã bảo vệ tài khoản mới là: 7755");
    EXPECT_EQ(notice(), "");
    // The gift notice 600 ms later does not cover it: the alert stays on top.
    advance(700);
    EXPECT_FALSE(notice().empty());
    EXPECT_EQ(stage->getChildIndex(preloader->screens().nativeAlert.get()),
              stage->numChildren() - 1);
}

TEST_F(LoginPanel, TheStoredNickAndPasswordFillTheFormAsTyped) {
    InfoStoredOnClientManager::saveNickNameAndPass("Tiến Lên", "123456");
    open();
    EXPECT_EQ(field("nickName_txt")->text(), "Tiến Lên");
    EXPECT_EQ(field("password_txt")->text(), "123456");
    EXPECT_TRUE(field("password_txt")->displayAsPassword());
    // A refused re-login of a protected account opens the panel with the code field next time.
    preloader->loginScreen()->updateUserData();
    EXPECT_EQ(field("nickName_txt")->text(), "Tiến Lên");
    click(panel->panel()->getChildByName("close_btn"));
    EXPECT_FALSE(panel->visible());
}

// Tab and Shift+Tab walk the fields shown; Enter released in any of them logs in.
TEST_F(LoginPanel, TabWalksTheFieldsAndEnterInAnyOfThemLogsIn) {
    open();
    const auto tab = [&](uint32_t modifiers = 0) {
        stage->keyDown(runtime::Keyboard::TAB, 9, modifiers);
        stage->keyUp(runtime::Keyboard::TAB, 9, modifiers);
        return stage->focus();
    };
    EXPECT_EQ(tab(), field("nickName_txt"));
    EXPECT_EQ(field("nickName_txt")->text(), "") << "the placeholder goes with the focus";
    stage->textInput("tester");
    EXPECT_EQ(tab(), field("password_txt"));
    stage->textInput("123456");
    EXPECT_TRUE(field("password_txt")->displayAsPassword());
    EXPECT_EQ(tab(), field("nickName_txt")) << "the hidden code field is passed over";
    EXPECT_EQ(tab(runtime::Keyboard::MOD_SHIFT), field("password_txt"));
    EXPECT_EQ(tab(runtime::Keyboard::MOD_SHIFT), field("nickName_txt"));
    stage->keyDown(runtime::Keyboard::ENTER);
    stage->keyUp(runtime::Keyboard::ENTER);
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(logins()[0].field("nick"), "116,101,115,116,101,114");
    advance(600);
}

// After a sign-out the form offers the nick and no password: none is left on the device.
TEST_F(LoginPanel, AfterASignOutTheNickIsOfferedAndThePasswordIsGone) {
    open();
    type("nickName_txt", "tester");
    type("password_txt", "123456");
    pressLogin();
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    advance(1200);
    closeNotices();
    preloader->logOut();
    advance(600);
    ASSERT_EQ(screenName(), "loginScreen");
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "tester");
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "");
    click(preloader->loginScreen()->getChildByName("login_btn"));
    EXPECT_EQ(field("nickName_txt")->text(), "tester");
    EXPECT_EQ(field("password_txt")->text(), Login_mc::PASS_PLACEHOLDER);
    EXPECT_FALSE(field("password_txt")->displayAsPassword());
    stage->render();
    snapshot("login-panel-after-sign-out");
    type("password_txt", "123456");
    stage->render();
    snapshot("login-panel-typed");
}

// A field reached by a press or by Tab has its caret at the end of its text, so typing adds to
// what is there; a press in the field that has the focus puts the caret where it is pressed.
TEST_F(LoginPanel, AFieldReachedByAPressOrTabHasItsCaretAtTheEnd) {
    InfoStoredOnClientManager::saveNickNameAndPass("tester", "1234");
    open();
    panel->showSecretCode();
    const auto caretAtEnd = [&](const char* name) {
        auto f = field(name);
        EXPECT_EQ(stage->focus(), f) << name;
        EXPECT_EQ(f->selectionBeginIndex(), int(f->length())) << name << ": nothing selected";
        EXPECT_EQ(f->caretIndex(), int(f->length())) << name;
    };
    const auto tab = [&](uint32_t modifiers = 0) {
        stage->keyDown(runtime::Keyboard::TAB, 9, modifiers);
        stage->keyUp(runtime::Keyboard::TAB, 9, modifiers);
    };
    // A press on the middle of the stored nick.
    click(field("nickName_txt"));
    caretAtEnd("nickName_txt");
    stage->textInput("x");
    EXPECT_EQ(field("nickName_txt")->text(), "testerx");
    // Pressed again at its left edge while it has the focus: the caret goes there.
    const auto r = field("nickName_txt")->getBounds(nullptr);
    stage->pointerPress(r.x + 6, r.y + r.height / 2);
    stage->pointerRelease(r.x + 6, r.y + r.height / 2);
    EXPECT_EQ(field("nickName_txt")->caretIndex(), 0);
    stage->textInput("y");
    EXPECT_EQ(field("nickName_txt")->text(), "ytesterx");
    // Tab on to the stored password, to the code, and Shift+Tab back.
    tab();
    caretAtEnd("password_txt");
    stage->textInput("5");
    EXPECT_EQ(field("password_txt")->text(), "12345");
    tab();
    caretAtEnd("secret_txt");
    stage->textInput("88");
    tab(runtime::Keyboard::MOD_SHIFT);
    caretAtEnd("password_txt");
    tab(runtime::Keyboard::MOD_SHIFT);
    caretAtEnd("nickName_txt");
    click(field("secret_txt"));
    caretAtEnd("secret_txt");
    stage->textInput("99");
    EXPECT_EQ(field("secret_txt")->text(), "8899");
}

// Enter released in the nick field while the password is empty goes on to the password, in
// both account panels, and sends nothing; with a password it logs in.
TEST_F(LoginPanel, EnterInTheNickGoesOnToAnEmptyPassword) {
    ASSERT_TRUE(startUp());
    const auto enter = [&] {
        stage->keyDown(runtime::Keyboard::ENTER);
        stage->keyUp(runtime::Keyboard::ENTER);
    };
    auto screen = preloader->loginScreen();
    click(screen->getChildByName("register_btn"));
    auto registration = screen->registerPanel();
    ASSERT_TRUE(registration);
    ASSERT_TRUE(until([&] { return count("FncGetCapcha") == 1; }));
    typeInto(registration->field("nickName_txt"), "moi");
    enter();
    EXPECT_EQ(stage->focus(), registration->field("password_txt"));
    EXPECT_EQ(registration->field("password_txt")->text(), "") << "its placeholder went";
    click(registration->panel()->getChildByName("close_btn"));

    click(screen->getChildByName("login_btn"));
    panel = screen->loginPanel();
    type("nickName_txt", "tester");
    enter();
    EXPECT_EQ(stage->focus(), field("password_txt"));
    EXPECT_EQ(field("password_txt")->text(), "");
    EXPECT_TRUE(field("password_txt")->displayAsPassword());
    // Emptied by the player, the password counts as empty too.
    stage->textInput("1");
    field("password_txt")->setText("");
    click(field("nickName_txt"));
    enter();
    EXPECT_EQ(stage->focus(), field("password_txt"));
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(count("register_v3") + logins().size(), 0u) << "nothing is sent";
    stage->textInput("123456");
    click(field("nickName_txt"));
    enter();
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(logins()[0].field("pass"), "49,50,51,52,53,54");
    advance(600);
}

}  // namespace
