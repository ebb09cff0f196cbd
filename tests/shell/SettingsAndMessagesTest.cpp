// The settings panel (switches kept across a restart, the password change) and the offline
// message popup against the stand-in.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/widgets/OnOffController.h"
#include "shell/screens/menu/CompoCauHinh.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/services/StringUtils.h"

using shell::CompoCauHinh;
using shell::CompoSendMessageByWebService;
using shell::URLGamePath;

namespace {

struct Settings : shelltest::ShellFlow {
    Settings() {
        EXPECT_TRUE(signIn());
        advance(1100);
    }
    std::shared_ptr<CompoCauHinh> panel() {
        preloader->menuGame()->showMenuFunction(URLGamePath::CAI_DAT);
        return preloader->menuGame()->compoCauHinh();
    }
    void type(const std::shared_ptr<runtime::TextField>& field, const std::string& text) {
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(field);
        stage->textInput(text);
    }
};

}  // namespace

TEST_F(Settings, SoundAndVibrationRowsSwitchAndTheSettingsSurviveARestart) {
    auto p = panel();
    EXPECT_EQ(preloader->menuGame()->title_txt->text(), "CẤU HÌNH");
    EXPECT_TRUE(p->soundSwitch->isON());
    EXPECT_TRUE(p->shakeSwitch->isON());
    sounds.clear();
    click(p->btnSound);
    EXPECT_FALSE(p->soundSwitch->isON());
    EXPECT_FALSE(preloader->soundOn());
    click(p->btnShake);
    EXPECT_FALSE(preloader->shakeOn());
    // The switch lies in its row: a tap on it flips it as well.
    click(p->soundSwitch);
    EXPECT_TRUE(p->soundSwitch->isON());
    EXPECT_TRUE(preloader->soundOn());
    click(p->soundSwitch);
    EXPECT_FALSE(p->soundSwitch->isON());
    for (const std::shared_ptr<runtime::DisplayObject>& o :
         std::initializer_list<std::shared_ptr<runtime::DisplayObject>>{
             p->btnSound, p->btnShake, p->txtOldPass, p->txtNewPass, p->txRetNewPass,
             p->btnChangePass, preloader->menuGame()->btnClose})
        expectReachable(o);
    stage->render();
    snapshot("settings");

    auto stored = runtime::SharedObject::getLocal("SoundAndShake");
    EXPECT_EQ(stored.get("soundOn"), nlohmann::json(false));
    EXPECT_EQ(stored.get("shakeOn"), nlohmann::json(false));

    // The next run reads them back.
    stage->removeChild(preloader);
    preloader.reset();
    ASSERT_TRUE(startUp());
    EXPECT_FALSE(preloader->soundOn());
    EXPECT_FALSE(preloader->shakeOn());
    ASSERT_TRUE(until([&] { return !preloader->loginToken().empty(); }));
    closeNotices();
    auto again = panel();
    EXPECT_FALSE(again->soundSwitch->isON());
    click(again->btnSound);
    EXPECT_TRUE(preloader->soundOn());
    EXPECT_EQ(runtime::SharedObject::getLocal("SoundAndShake").get("soundOn"),
              nlohmann::json(true));
}

TEST_F(Settings, ThePasswordChangeChecksItsFieldsInOrder) {
    auto p = panel();
    struct Case {
        const char *oldPass, *newPass, *repeat;
        int code;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, -1}, {nullptr, "abc", "abc", -1}, {"old", nullptr, "x", -1},
        {"old", "mătkhau", "mătkhau", -2}, {"old", "abc\xC2\xBF", "abc\xC2\xBF", 1},
        {"old", "abc", nullptr, -3},     {"old", "abc", "abd", -3},   {"old", "abc", "abc", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code));
        p->show();
        if (c.oldPass) type(p->txtOldPass, c.oldPass);
        if (c.newPass) type(p->txtNewPass, c.newPass);
        if (c.repeat) type(p->txRetNewPass, c.repeat);
        stage->setFocus(nullptr);
        EXPECT_EQ(p->checkValidateChangePass(), c.code);
    }
    p->show();
    EXPECT_EQ(p->txtOldPass->text(), CompoCauHinh::OLD_PLACEHOLDER);
    EXPECT_FALSE(p->txtOldPass->displayAsPassword());
    click(p->btnChangePass);
    EXPECT_EQ(notice(), CompoCauHinh::EMPTY);
    type(p->txtOldPass, "123456");
    EXPECT_TRUE(p->txtOldPass->displayAsPassword());
    type(p->txtNewPass, "mătkhau");
    type(p->txRetNewPass, "mătkhau");
    click(p->btnChangePass);
    EXPECT_EQ(notice(), CompoCauHinh::ACCENTS);
    // Enter in any of the fields goes as the button does.
    clickNoticeButton("btnClose");
    click(p->txtNewPass);
    stage->keyDown(runtime::Keyboard::ENTER);
    stage->keyUp(runtime::Keyboard::ENTER);
    EXPECT_EQ(notice(), CompoCauHinh::ACCENTS);
}

TEST_F(Settings, AChangedPasswordIsStoredOnceAndAnOpenIdAccountIsRefused) {
    auto p = panel();
    type(p->txtOldPass, "123456");
    type(p->txtNewPass, "newpass");
    type(p->txRetNewPass, "newpass");
    server->queueReply("changepass", R"({"status":1,"message":"","data":[{"pass":"srv-new"}]})");
    click(p->btnChangePass);
    EXPECT_TRUE(preloader->isLoading());
    click(p->btnChangePass);  // a second press while the first is under way
    ASSERT_TRUE(until([&] { return notice() == CompoCauHinh::CHANGED; }));
    EXPECT_EQ(count("changepass"), 1u);
    const auto sent = lastRequest("changepass");
    EXPECT_EQ(sent.field("email"), "tester");
    EXPECT_EQ(sent.field("oldpass"), shell::StringUtils::encodeToByteString("123456"));
    EXPECT_EQ(sent.field("pass"), shell::StringUtils::encodeToByteString("newpass"));
    EXPECT_EQ(preloader->loginInfo->pass, "srv-new");
    EXPECT_EQ(shell::InfoStoredOnClientManager::getPass(), "newpass");
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_FALSE(p->isChanging());

    server->queueReply("changepass", R"({"status":0,"message":"Sai mật khẩu cũ","data":[]})");
    click(p->btnChangePass);
    ASSERT_TRUE(until([&] { return notice() == "Sai mật khẩu cũ"; }));
    EXPECT_EQ(shell::InfoStoredOnClientManager::getPass(), "newpass");

    preloader->loginInfo->isLoginWithOpenID = "1";
    click(p->btnChangePass);
    EXPECT_EQ(notice(), CompoCauHinh::OPEN_ID);
    EXPECT_EQ(count("changepass"), 2u);
}

TEST_F(Settings, AnOfflineMessageNeedsTwentyCharactersAndHidesOnTheReply) {
    preloader->showPopUpSendMessageByWS(77, "ban");
    auto popup = preloader->screens().popUpSendMessageByWS;
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup->lblUserReceive->text(), "ban");
    EXPECT_EQ(popup->lblMessage->text(), CompoSendMessageByWebService::PLACEHOLDER);
    click(popup->sendBtn);
    EXPECT_EQ(notice(), CompoSendMessageByWebService::EMPTY);

    type(popup->lblMessage, "Tiếng Việt có dấu ạ");  // 19 characters, more bytes
    EXPECT_EQ(popup->lblMessage->text(), "Tiếng Việt có dấu ạ");
    click(popup->sendBtn);
    EXPECT_EQ(notice(), CompoSendMessageByWebService::TOO_SHORT);
    clickNoticeButton("btnClose");
    click(popup->lblMessage);
    stage->textInput("!");  // 20
    server->queueReply("sendofflinemessagetouser",
                       R"({"status":0,"message":"Người nhận đã chặn bạn","data":[]})");
    click(popup->sendBtn);
    EXPECT_TRUE(popup->visible()) << "open until the reply";
    ASSERT_TRUE(until([&] { return !popup->visible(); }));
    EXPECT_EQ(notice(), "Người nhận đã chặn bạn");
    const auto sent = lastRequest("sendofflinemessagetouser");
    EXPECT_EQ(sent.field("uidreceive"), "77");
    EXPECT_EQ(sent.field("messsend"), "Tiếng Việt có dấu ạ!");

    // Opened again for someone else: the new nick and the placeholder, emptied by a tap.
    preloader->showPopUpSendMessageByWS(88, "khac");
    EXPECT_EQ(popup->lblUserReceive->text(), "khac");
    EXPECT_EQ(popup->lblMessage->text(), CompoSendMessageByWebService::PLACEHOLDER);
    clickNoticeButton("btnClose");
    click(popup->lblMessage);
    EXPECT_EQ(popup->lblMessage->text(), "");
}
