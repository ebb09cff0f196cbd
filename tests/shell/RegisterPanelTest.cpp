// The registration panel against the stand-in's captcha and registration: what the player
// types, what is sent, the captcha picture, and each reply's branch.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "ShellFlow.h"
#include "runtime/display/Bitmap.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/screens/login/Register_mc.h"
#include "shell/services/StringUtils.h"

using shell::InfoStoredOnClientManager;
using shell::Register_mc;

namespace {

struct RegisterPanel : shelltest::ShellFlow {
    std::shared_ptr<Register_mc> panel;

    void open() {
        ASSERT_TRUE(startUp());
        ASSERT_EQ(screenName(), "loginScreen");
        click(preloader->loginScreen()->getChildByName("register_btn"));
        panel = preloader->loginScreen()->registerPanel();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(until([&] { return count("FncGetCapcha") == captchasSeen + 1; }));
        ASSERT_TRUE(until([&] { return panel->captchaPicture() != nullptr; }));
        ++captchasSeen;
    }
    size_t captchasSeen = 0;
    std::shared_ptr<runtime::TextField> field(const char* name) { return panel->field(name); }
    void type(const char* name, const std::string& text) { typeInto(field(name), text); }
    void pressRegister() { click(panel->panel()->getChildByName("register_btn")); }
    std::vector<standin::WebStandin::Request> registrations() const {
        return requestsOf("register_v3");
    }
};

TEST_F(RegisterPanel, AnsweredCaptchaRegistersTheNickAndLogsIn) {
    shelltest::LogLines log;
    runtime::SharedObject::getLocal("CampaignID").set("id", "utm_source=quangcao");
    open();
    // The captcha: its field, background and the picture stretched over the box.
    EXPECT_TRUE(panel->isCaptchaRequired());
    EXPECT_TRUE(field("captcha_txt")->visible());
    EXPECT_TRUE(panel->panel()->getChildByName("bgInputCaptcha")->visible());
    ASSERT_TRUE(panel->captchaPicture()->bitmapData());
    EXPECT_FALSE(panel->captchaPicture()->bitmapData()->transparent());
    EXPECT_TRUE(panel->captchaPicture()->smoothing());
    EXPECT_DOUBLE_EQ(panel->captchaPicture()->width(), Register_mc::CAPTCHA_WIDTH);
    EXPECT_DOUBLE_EQ(panel->captchaPicture()->height(), Register_mc::CAPTCHA_HEIGHT);
    EXPECT_EQ(field("nickName_txt")->text(), Register_mc::NICK_PLACEHOLDER);
    EXPECT_EQ(field("password_txt")->text(), Register_mc::PASS_PLACEHOLDER);
    EXPECT_EQ(field("captcha_txt")->text(), Register_mc::CAPTCHA_PLACEHOLDER);
    for (const char* name :
         {"nickName_txt", "password_txt", "captcha_txt", "register_btn", "close_btn"})
        expectReachable(panel->panel()->getChildByName(name));
    stage->render();
    snapshot("register-panel");

    // A nick with a blank shows the hint when the field loses the focus; it still registers.
    auto hint = panel->panel()->getChildByName("info_txt");
    EXPECT_FALSE(hint->visible());
    type("nickName_txt", "Tân thủ+1%");
    type("password_txt", "pa+ss%1");
    EXPECT_TRUE(hint->visible());
    EXPECT_TRUE(field("password_txt")->displayAsPassword());
    // "&" and "=" cannot be typed into the answer.
    const std::string answer = server->captchaAnswer();
    type("captcha_txt", answer + "&=");
    EXPECT_EQ(field("captcha_txt")->text(), answer);
    pressRegister();
    EXPECT_TRUE(preloader->isLoading());
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    // The nick escaped, the password and the campaign as byte strings, the answer as typed:
    // "%" and "+" arrive as the player typed them.
    EXPECT_EQ(sent[0].field("email"), "");
    EXPECT_EQ(sent[0].field("nick"), "T%E2n%20th%u1EE7+1%25");
    EXPECT_EQ(sent[0].field("pass"), "112,97,43,115,115,37,49");
    EXPECT_EQ(sent[0].field("openid"), "0");
    EXPECT_EQ(sent[0].field("domainOpenId"), "");
    EXPECT_EQ(sent[0].field("cpi"), shell::StringUtils::encodeToByteString("utm_source=quangcao"));
    EXPECT_EQ(sent[0].field("channelId"), std::to_string(shell::ChannelHelper::channel()));
    EXPECT_EQ(sent[0].field("supchannelId"), std::to_string(shell::ChannelHelper::subChannel()));
    EXPECT_EQ(sent[0].field("strDataInput"), answer);
    EXPECT_FALSE(sent[0].has("uid"));
    // The login success path, with the password as typed.
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(preloader->loginInfo->nickName, "Tân thủ+1%");
    EXPECT_EQ(preloader->loginInfo->rawPass, "pa+ss%1");
    EXPECT_FALSE(preloader->loginToken().empty());
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "Tân thủ+1%");
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "pa+ss%1");
    advance(520);
    EXPECT_EQ(screenName(), "menuGame");
    advance(100);
    EXPECT_NE(notice().find("- Bạn đăng ký thành công với tên đăng nhập là Tân thủ+1%."),
              std::string::npos)
        << notice();
    EXPECT_FALSE(preloader->loginInfo->isRegister);
    // Nothing of the password or the token in a log line.
    EXPECT_FALSE(log.mention("pa+ss%1"));
    EXPECT_FALSE(log.mention("112,97,43,115,115,37,49"));
    EXPECT_FALSE(log.mention(preloader->loginToken()));
}

// A wrong answer: the server's message, a new captcha in place of the old, the typed texts kept.
TEST_F(RegisterPanel, ARefusedRegistrationFetchesANewCaptcha) {
    open();
    const auto first = panel->captchaPicture();
    const std::string answer = server->captchaAnswer();
    type("nickName_txt", "nguoimoi");
    type("password_txt", "123456");
    type("captcha_txt", answer == "1000" ? "1001" : "1000");
    pressRegister();
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), "Mã captcha không đúng.");
    EXPECT_FALSE(preloader->isLoading());
    ASSERT_TRUE(
        until([&] { return count("FncGetCapcha") == 2 && panel->captchaPicture() != first; }));
    ASSERT_TRUE(panel->captchaPicture());
    EXPECT_NE(server->captchaAnswer(), answer);
    EXPECT_EQ(field("nickName_txt")->text(), "nguoimoi");
    EXPECT_EQ(field("password_txt")->text(), "123456");
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(preloader->loginInfo);

    // A taken nick is refused likewise.
    field("captcha_txt")->setText(server->captchaAnswer());
    field("nickName_txt")->setText("tester");
    if (!notice().empty()) clickNoticeButton("btnClose");
    pressRegister();
    ASSERT_TRUE(until([&] { return count("FncGetCapcha") == 3; }));
    EXPECT_EQ(notice(), "Tên nick đã có người dùng.");

    // The new captcha answered: registered.
    ASSERT_TRUE(until([&] { return !server->captchaAnswer().empty(); }));
    field("captcha_txt")->setText(server->captchaAnswer());
    field("nickName_txt")->setText("nguoimoi");
    pressRegister();
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    EXPECT_EQ(preloader->loginInfo->nickName, "nguoimoi");
}

// Nothing is sent with a placeholder for data, one empty field, accents or no captcha answer.
TEST_F(RegisterPanel, FieldChecksStopTheRegistrationBeforeAnyCall) {
    open();
    struct Case {
        const char* what;
        std::string nick, pass, captcha;  // typed; "" leaves the placeholder
        std::string notice;
    };
    const Case cases[] = {
        {"all placeholders", "", "", "", ""},
        {"nick placeholder", "", "123456", "1234", Register_mc::FIELD_MISSING},
        {"password placeholder", "moi", "", "1234", Register_mc::FIELD_MISSING},
        {"an accented password", "moi", "mậtkhẩu", "1234", Register_mc::PASSWORD_HAS_ACCENTS},
        {"captcha placeholder", "moi", "123456", "", Register_mc::ENTER_CAPTCHA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->show();
        if (!notice().empty()) clickNoticeButton("btnClose");
        // show() hides the captcha until its reply: it is still required.
        field("captcha_txt")->setVisible(true);
        if (!c.nick.empty()) type("nickName_txt", c.nick);
        if (!c.pass.empty()) type("password_txt", c.pass);
        if (!c.captcha.empty()) type("captcha_txt", c.captcha);
        pressRegister();
        EXPECT_EQ(notice(), c.notice);
        EXPECT_FALSE(preloader->isLoading());
    }
    EXPECT_TRUE(registrations().empty());
}

// The captcha replies: none needed, a picture that is no picture, a refusal.
TEST_F(RegisterPanel, CaptchaRepliesShowOrHideTheCaptcha) {
    open();
    server->queueReply("FncGetCapcha",
                       R"({"status":1,"message":"","data":[{"base64ImageCapcha":[]}]})");
    panel->getURLCaptcha();
    ASSERT_TRUE(until([&] { return !panel->isCaptchaRequired(); }));
    EXPECT_FALSE(field("captcha_txt")->visible());
    EXPECT_FALSE(panel->captchaBox()->visible());
    EXPECT_FALSE(panel->captchaPicture());
    // Without a captcha the registration goes with an empty answer.
    server->queueReply("register_v3", R"({"status":0,"message":"Đã đóng đăng ký.","data":[]})");
    type("nickName_txt", "moi");
    type("password_txt", "123456");
    pressRegister();
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    ASSERT_EQ(registrations().size(), 1u);
    EXPECT_EQ(registrations()[0].field("strDataInput"), "");
    EXPECT_EQ(notice(), "Đã đóng đăng ký.");
    ASSERT_TRUE(until([&] { return panel->captchaPicture() != nullptr; }));

    // Bytes that are no picture (-1 and 255 are one byte): the field shows, the box stays empty.
    server->queueReply(
        "FncGetCapcha",
        R"({"status":1,"message":"","data":[{"base64ImageCapcha":[-1,255,1,"x"]}]})");
    panel->getURLCaptcha();
    ASSERT_TRUE(until([&] { return panel->captchaPicture() == nullptr; }));
    EXPECT_TRUE(panel->isCaptchaRequired());
    EXPECT_TRUE(field("captcha_txt")->visible());
    EXPECT_TRUE(panel->captchaBox()->visible());

    // A refused captcha shows the server's message.
    clickNoticeButton("btnClose");
    server->queueStatus("FncGetCapcha", 3);
    panel->getURLCaptcha();
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), "Yêu cầu bị từ chối.");
    EXPECT_TRUE(panel->isCaptchaRequired());
}

}  // namespace
