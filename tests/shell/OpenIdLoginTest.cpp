// The Facebook controller (the desktop's "not supported" branch, and the others with a test
// extension that answers as the Facebook extension does) and the nickname popup of open-id
// accounts, against the web-service stand-in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LogLines.h"
#include "ShellFlow.h"
#include "shell/platform/FacebookExtension.h"
#include "shell/screens/login/InputNickName_Popup.h"
#include "shell/screens/login/FaceBookController.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/services/StringUtils.h"

using shell::FaceBookController;
using shell::FacebookExtension;
using shell::InfoStoredOnClientManager;
using shell::InputNickName_Popup;

namespace {

// Answers at once, as scripted, and notes every call.
struct TestFacebook : FacebookExtension {
    // Reported as the state of the session and also the condition for a token. A login sets it to
    // sessionResult and a close clears it; a re-authorisation leaves it alone.
    bool sessionOpen = false;
    // Decides how both the next login and the next re-authorisation end.
    bool sessionResult = true;
    nlohmann::json profile = {{"id", "10"}, {"name", "An"}, {"email", "fb@x.vn"}};
    // The extra pair of braces makes data an array holding one object, the form in which a list of
    // friends arrives.
    nlohmann::json friends = {{"data", {{{"id", "7"}, {"installed", true}}}}};
    bool throwOnGraph = false;
    // One line per call in the order made, so a test can compare the whole sequence. Tests clear
    // it before the step they want to look at.
    std::vector<std::string> calls;
    // Overwritten by each graph request and each dialog, so it holds the parameters of the latest
    // one only.
    nlohmann::json lastParams;

    // Takes the controller off the desktop branch, where Facebook isn't supported.
    bool isSupported() const override { return true; }
    void init(const std::string& appId) override { calls.push_back("init " + appId); }
    bool isSessionOpen() const override { return sessionOpen; }
    void closeSessionAndClearTokenInformation() override {
        calls.push_back("close");
        sessionOpen = false;
    }
    void openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                        SessionDone done, bool allowLoginUI) override {
        calls.push_back("open " + permissions.at(0) + (allowLoginUI ? " ui" : ""));
        // Set before the callback runs, because the callback may ask for the token at once and
        // accessToken gives one only while the session is open.
        sessionOpen = sessionResult;
        done(sessionResult, !sessionResult, sessionResult ? "" : "user cancelled");
    }
    void reauthorizeSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                               SessionDone done) override {
        calls.push_back("reauthorize " + permissions.at(0));
        // A refusal here passes no error text and leaves the session open, unlike a refused login.
        done(sessionResult, false, "");
    }
    void requestWithGraphPath(const std::string& path, const nlohmann::json& params,
                              const std::string& method, ReplyDone done) override {
        calls.push_back("graph " + path + " " + method);
        lastParams = params;
        // Thrown after the call has been noted and in place of the callback, so the controller
        // gets an exception and no reply.
        if (throwOnGraph) throw std::runtime_error("graph failed");
        // The path me gets the profile and any other path the friends, which suffices for the two
        // paths these tests use.
        done(path == "me" ? profile : friends);
    }
    void dialog(const std::string& name, const nlohmann::json& params, ReplyDone done,
                bool allowNativeUI) override {
        calls.push_back("dialog " + name + (allowNativeUI ? " native" : ""));
        lastParams = params;
        done(nlohmann::json::object());
    }
    std::string accessToken() const override { return sessionOpen ? "fb-token-123" : ""; }
};

// Fixture for the open-id tests. Without installFacebook a test runs on the desktop branch; with
// it, the controller talks to the scripted extension, which the fixture keeps hold of to script
// answers and read calls.
struct OpenId : shelltest::ShellFlow {
    std::shared_ptr<TestFacebook> extension;

    // The installed extension outlives a single test, so it is taken out again; the desktop test
    // relies on finding none.
    ~OpenId() override { FacebookExtension::install(nullptr); }
    void installFacebook() {
        extension = std::make_shared<TestFacebook>();
        FacebookExtension::install(extension);
    }
    void pressFacebook() { click(preloader->loginScreen()->getChildByName("loginFacebook_btn")); }
    // Both inputs of the popup name their text field txbInput, so the part, nickNameMC or
    // mobileMC, decides which one is meant.
    std::shared_ptr<runtime::TextField> input(const std::shared_ptr<InputNickName_Popup>& popup,
                                              const char* part) {
        return popup->panel()
            ->getChildByName<runtime::DisplayObjectContainer>(part)
            ->getChildByName<runtime::TextField>("txbInput");
    }
    std::string label(const std::shared_ptr<InputNickName_Popup>& popup) {
        return popup->panel()->getChildByName<runtime::TextField>("lblTitle")->text();
    }
    // Closes a notice left from the step before, then presses the button. A notice seen afterwards
    // therefore belongs to this press.
    void pressDone(const std::shared_ptr<InputNickName_Popup>& popup) {
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(popup->panel()->getChildByName("btnDone"));
    }
    // Opens the friends panel of the menu and puts up its wait.
    std::shared_ptr<shell::CompoMFriends> friendsPanel() {
        preloader->menuGame()->showMenuFunction(shell::URLGamePath::BAN_BE);
        auto panel = preloader->menuGame()->compoMFriend();
        // The wait is started by hand so that a test can see whether the friends request ends it.
        if (panel) panel->startLoad(0, 0, 100, 100);
        return panel;
    }
};

// Without an extension the controller is still created but holds no Facebook object. The friends'
// wait must end all the same, or the panel would stay blocked.
TEST_F(OpenId, OnTheDesktopFacebookDoesNothingAndTheFriendsWaitEnds) {
    ASSERT_TRUE(signIn());
    auto panel = friendsPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->isLoading());
    preloader->getListFriendFacebookUsingAppOfUser();
    ASSERT_TRUE(preloader->services().faceBook);
    EXPECT_EQ(preloader->services().faceBook->facebook, nullptr);
    EXPECT_FALSE(panel->isLoading());
    preloader->getListFriendFacebookOfUser();
    // The invitation is dropped silently too, with no notice to the player.
    EXPECT_EQ(notice(), "");

    preloader->logOut();
    advance(600);
    // The sign-out discards the controller, so the press below starts with a new one.
    EXPECT_FALSE(preloader->services().faceBook);
    pressFacebook();
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(preloader->isLoading());
    // Zero over the whole test: the sign-in at the start doesn't use this call, so even one would
    // have come from the Facebook button.
    EXPECT_EQ(count("login_v2"), 0u);
}

TEST_F(OpenId, AFacebookLoginWithANickLandsOnTheMenu) {
    installFacebook();
    extension->sessionOpen = true;  // left open: closed first, so Facebook is asked again
    ASSERT_TRUE(startUp());
    pressFacebook();
    // The extension answers within each call, so the whole chain from the close to the profile
    // request is finished when the press returns. Only the web-service login after it is still
    // under way, which is why the loader is up.
    EXPECT_EQ(extension->calls,
              (std::vector<std::string>{"init ", "close", "open email ui", "graph me GET"}));
    EXPECT_EQ(extension->lastParams,
              (nlohmann::json{{"fields", "id,name,email,gender, birthday"}}));
    EXPECT_TRUE(preloader->isLoading());
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    const auto sent = requestsOf("login_v2");
    ASSERT_EQ(sent.size(), 1u);
    // The open-id login reuses the nick and pass fields: the e-mail goes as the nick and the
    // Facebook token as the password, both encoded.
    EXPECT_EQ(sent[0].field("nick"), shell::StringUtils::encodeToByteString("fb@x.vn"));
    EXPECT_EQ(sent[0].field("pass"), shell::StringUtils::encodeToByteString("fb-token-123"));
    EXPECT_EQ(sent[0].field("openid"), "1");
    EXPECT_EQ(sent[0].field("domain"), "facebook");
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(preloader->loginInfo->isLoginWithOpenID, "1");
    EXPECT_EQ(preloader->loginInfo->openIDDomain, "facebook");
    EXPECT_EQ(preloader->loginInfo->email, "fb@x.vn");
    EXPECT_FALSE(preloader->loginInfo->isShowForcePassword);
    // The domain must be stored with the login as well, so that the kept login is still known as a
    // Facebook one.
    auto stored = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->openIDDomain, "facebook");
    // The login info is set before the change of screen is over, so time is moved on before the
    // menu is expected.
    advance(520);
    EXPECT_EQ(screenName(), "menuGame");

    // The sign-out closes the Facebook login and forgets the controller.
    extension->calls.clear();
    preloader->logOut();
    EXPECT_EQ(extension->calls, std::vector<std::string>{"close"});
    EXPECT_FALSE(preloader->services().faceBook);
}

// The login's other branches: no e-mail, a refused Facebook login, an extension that fails.
TEST_F(OpenId, FacebookLoginEdgesNeverReachTheNickWithoutCause) {
    // Runs three logins in a row on one controller, so each must leave it fit for the next. The
    // count of login_v2 stays at 1, the call of the first.
    installFacebook();
    ASSERT_TRUE(startUp());
    // The e-mail is the word null as text, not a JSON null. It must count as no e-mail, or the
    // word itself would be sent as the nick.
    extension->profile = {{"id", "10"}, {"email", "null"}};
    server->queueStatus("login_v2", 0);
    pressFacebook();
    ASSERT_TRUE(until([&] { return count("login_v2") == 1 && !preloader->isLoading(); }));
    EXPECT_EQ(requestsOf("login_v2")[0].field("nick"), "");
    EXPECT_EQ(preloader->services().faceBook->emailFaceBook, "");
    // Any status but 1 asks for a nick; the server's message is not shown.
    auto popup = preloader->services().faceBook->popUpInputNickName;
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(notice(), "");
    // Closing the popup gives up the login: it is hidden and no login info appears.
    click(popup->closeButton());
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(preloader->loginInfo);

    // Cancelled at Facebook: nothing is shown or sent.
    extension->sessionResult = false;
    pressFacebook();
    EXPECT_EQ(count("login_v2"), 1u);
    EXPECT_EQ(notice(), "");
    // An extension that raises: traced, the login ends.
    extension->sessionResult = true;
    extension->throwOnGraph = true;
    // The exception is raised inside the click. It may not escape from it, and the loader may not
    // stay up.
    pressFacebook();
    EXPECT_EQ(count("login_v2"), 1u);
    EXPECT_FALSE(preloader->isLoading());
}

TEST_F(OpenId, TheNickPopupRegistersAFacebookAccountAndLandsOnTheMenu) {
    // Listens from before the login to the end of the test, so that the checks for tokens at the
    // end cover every step.
    shelltest::LogLines log;
    installFacebook();
    ASSERT_TRUE(startUp());
    server->queueStatus("login_v2", 3);
    pressFacebook();
    // The popup is created only when the reply asks for a nick, so the pointer is tested before
    // its visibility.
    ASSERT_TRUE(until([&] {
        return preloader->services().faceBook->popUpInputNickName &&
               preloader->services().faceBook->popUpInputNickName->visible();
    }));
    auto popup = preloader->services().faceBook->popUpInputNickName;
    // Platform 1 is Facebook and 2 is Google, while 0 gives a label without a provider's name. The
    // number chooses the label and the domain sent.
    EXPECT_EQ(popup->platformID, 1);
    EXPECT_EQ(label(popup), "Bạn cần tạo tên nick cho tài khoản Facebook này");
    // The prompt is a text field of its own, found through its input, so it never mixes with the
    // text a player enters.
    EXPECT_EQ(popup->promptOf(input(popup, "nickNameMC").get())->text(),
              InputNickName_Popup::NICK_PROMPT);
    EXPECT_EQ(popup->promptOf(input(popup, "mobileMC").get())->text(),
              InputNickName_Popup::PHONE_PROMPT);
    stage->render();
    snapshot("nickname-popup");

    // Refused before any call, each with its reason.
    const std::pair<std::string, std::string> refusals[] = {
        {"", InputNickName_Popup::NICK_EMPTY},
        {"an moi", InputNickName_Popup::NICK_HAS_BLANK},
        {"Ân", InputNickName_Popup::NICK_HAS_ACCENTS},
        {"ab\u00c0", InputNickName_Popup::NICK_HAS_ACCENTS},
    };
    // The four cases are an empty nick, one with a blank and two with accented letters. The last
    // letter, code 192, is the lowest refused here; code 191 passes further down.
    for (const auto& [nick, why] : refusals) {
        input(popup, "nickNameMC")->setText(nick);
        pressDone(popup);
        EXPECT_EQ(notice(), why) << nick;
    }
    // No refused nick may have reached the server.
    EXPECT_EQ(count("checknick_v2"), 0u);

    // A taken nick: the server's message, the popup stays.
    input(popup, "nickNameMC")->setText("tester");
    pressDone(popup);
    // pressDone has closed the last refusal's notice, so a notice that appears now can only come
    // from the server's reply.
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), "Tên nick đã có người dùng.");
    EXPECT_TRUE(popup->visible());

    input(popup, "nickNameMC")->setText("Fb+Moi%\u00bf");  // code 191 is no accent
    typeInto(input(popup, "mobileMC"), "0901");
    pressDone(popup);
    EXPECT_TRUE(preloader->isLoading());
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    // The last request is taken, since the taken nick was sent before it.
    const auto sent = requestsOf("checknick_v2").back();
    // The nick is escaped by character code: the percent sign becomes %25 and code 191 the single
    // %BF, where UTF-8 would give %C2%BF. The plus sign stays as it is.
    EXPECT_EQ(sent.field("nick"), "Fb+Moi%25%BF");
    EXPECT_EQ(sent.field("email"), "fb@x.vn");
    EXPECT_EQ(sent.field("auth"), "fb-token-123");
    EXPECT_EQ(sent.field("phone"), "0901");
    EXPECT_EQ(sent.field("domainOpenId"), "facebook");
    EXPECT_EQ(sent.field("cpi"), "");
    EXPECT_EQ(sent.field("channelId"), std::to_string(shell::ChannelHelper::channel()));
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(preloader->isLoading());
    auto& info = *preloader->loginInfo;
    // The player's info keeps the nick as entered; the escaped form is for the request alone.
    EXPECT_EQ(info.nickName, "Fb+Moi%\u00bf");
    EXPECT_EQ(info.isLoginWithOpenID, "1");
    EXPECT_EQ(info.openIDDomain, "facebook");
    EXPECT_EQ(info.email, "fb@x.vn");
    // The provider's token is never kept as the player's password.
    EXPECT_EQ(info.rawPass, "");
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "");
    // What is stored in place of a password is the token of the login just made, not the one from
    // Facebook.
    EXPECT_EQ(InfoStoredOnClientManager::getTokenOpenID(), preloader->loginToken());
    advance(520);
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_FALSE(log.mention("fb-token-123"));
    EXPECT_FALSE(log.mention(preloader->loginToken()));
}

// A Google account without a nick: the Google controller's own popup, platform 2.
TEST_F(OpenId, TheNickPopupOfAGoogleAccountSendsTheGoogleDomainAndEmail) {
    ASSERT_TRUE(startUp());
    auto& google = preloader->googleController();
    server->queueStatus("login_v2", 0);
    // No Google sign-in runs here. The e-mail is set by hand and the web-service step is called
    // directly, which is enough to bring up the popup.
    google.email = "g@x.vn";
    preloader->startLoad(0, 0, 10, 10);
    google.callWSToLogin("g@x.vn");
    ASSERT_TRUE(until([&] { return google.popUpInputNickName != nullptr; }));
    auto popup = google.popUpInputNickName;
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup->platformID, 2);
    EXPECT_EQ(label(popup), "Bạn cần tạo tên nick cho tài khoản Google+ này");
    EXPECT_EQ(popup->getEmail(), "g@x.vn");

    // A second showing keeps the nick, empties the phone and takes the new platform's label.
    input(popup, "nickNameMC")->setText("GMoi");
    input(popup, "mobileMC")->setText("0901");
    popup->show(0, "g-token");
    EXPECT_EQ(input(popup, "nickNameMC")->text(), "GMoi");
    EXPECT_EQ(input(popup, "mobileMC")->text(), "");
    EXPECT_EQ(label(popup), "Bạn cần tạo tên nick cho tài khoản này");
    // Back to Google before sending, because the domain follows the latest showing; platform 0
    // would not give the google domain expected below. The token sent is likewise the one passed
    // here.
    popup->show(2, "g-token");
    pressDone(popup);
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    const auto sent = requestsOf("checknick_v2").back();
    EXPECT_EQ(sent.field("domainOpenId"), "google");
    EXPECT_EQ(sent.field("email"), "g@x.vn");
    EXPECT_EQ(sent.field("auth"), "g-token");
    // Empty because a new showing clears the phone, so the 0901 entered earlier must not be sent.
    EXPECT_EQ(sent.field("phone"), "");
    EXPECT_EQ(preloader->loginInfo->openIDDomain, "google");
    EXPECT_EQ(preloader->loginInfo->email, "g@x.vn");
}

TEST_F(OpenId, FacebookFriendsAndInvitationGoThroughTheExtension) {
    installFacebook();
    ASSERT_TRUE(signIn());
    auto panel = friendsPanel();
    ASSERT_TRUE(panel);
    // No Facebook login open: no list kept.
    panel->facebookFriendIdArr = nlohmann::json::array();
    preloader->getListFriendFacebookUsingAppOfUser();
    // The list was set to an empty array beforehand, so this shows that it is really removed. No
    // list and an empty list are different states: the first means no Facebook login, the second a
    // refused one.
    EXPECT_FALSE(panel->facebookFriendIdArr);
    // Open and re-authorised: the friends with their installed field.
    extension->sessionOpen = true;
    extension->calls.clear();
    preloader->getListFriendFacebookUsingAppOfUser();
    EXPECT_EQ(extension->calls,
              (std::vector<std::string>{"reauthorize email", "graph me/friends GET"}));
    EXPECT_EQ(extension->lastParams, (nlohmann::json{{"fields", "installed"}}));
    ASSERT_TRUE(panel->facebookFriendIdArr);
    // The data array is taken over whole, without the object around it.
    EXPECT_EQ(*panel->facebookFriendIdArr, extension->friends["data"]);
    // A refused re-authorisation: an empty list, kept.
    extension->sessionResult = false;
    preloader->getListFriendFacebookUsingAppOfUser();
    // The friends of the call before must not survive the refusal, yet the list itself is still
    // there.
    ASSERT_TRUE(panel->facebookFriendIdArr);
    EXPECT_TRUE(panel->facebookFriendIdArr->empty());

    // The invitation: re-authorised while open, else a login; then the request dialog.
    extension->sessionResult = true;
    extension->calls.clear();
    preloader->getListFriendFacebookOfUser();
    EXPECT_EQ(extension->calls,
              (std::vector<std::string>{"reauthorize email", "dialog apprequests"}));
    // The dialog's parameters are compared as a whole, so an added, missing or renamed key fails
    // the test. The message ends with the portal's address from the current settings.
    EXPECT_EQ(extension->lastParams,
              (nlohmann::json{{"title", "APP REQUEST"},
                              {"message", "Chơi ngay tại " +
                                              runtime::Settings::current().text("portal.webUrl")},
                              {"filters", {{"app_non_users", true}}},
                              {"data", "Invite Friend Facebook by phone"}}));
    extension->sessionOpen = false;
    extension->calls.clear();
    preloader->getListFriendFacebookOfUser();
    // With the session closed a full login with its window takes the place of the
    // re-authorisation; the dialog after it is the same.
    EXPECT_EQ(extension->calls, (std::vector<std::string>{"open email ui", "dialog apprequests"}));
}

}  // namespace
