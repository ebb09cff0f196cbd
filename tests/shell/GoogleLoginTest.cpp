/*
 * Drives the Google sign-in controller with a web view and a local server that plays the
 * authorisation page, the token exchange, the profile and the portal. A login opens the page, a
 * script answers it as the player would, and the redirect brings a code that leads to the token,
 * the email and the portal login. The host callbacks write to one shared list, calls, and the
 * tests compare it whole, so the order of the callbacks is checked too. Page loads are counted
 * apart, because a script may run only once its page is there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "WebPageFixture.h"
#include "runtime/platform/WebView.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/services/StringUtils.h"
#include "support/HttpServer.h"

using shell::GoogleController;

namespace {

struct GoogleLogin : shelltest::WebPageEnv {
    std::shared_ptr<runtime::Sprite> loginScreen = std::make_shared<runtime::Sprite>();
    std::shared_ptr<GoogleController> google;
    std::vector<std::string> pagesLoaded;

    GoogleLogin() {
        auto settings = runtime::Settings::current();
        for (const char* key : {"google.authUrl", "google.tokenUrl", "google.profileUrl"})
            settings.set(key, server->baseUrl());
        // Names under .invalid are reserved and never resolve, so the controller has to catch the
        // redirect itself; no page can load from there.
        settings.set("google.redirectOrigin", "http://oauth.invalid");
        settings.set("google.scopeUrl", "https://scope.test");
        // The settings above were changed on a copy and take effect only when it is set as
        // current.
        runtime::Settings::setCurrent(settings);
        shellRoot->addChild(loginScreen);
        GoogleController::Host h;
        h.showNotify = host.showNotify;
        h.startLoad = host.startLoad;
        h.endLoad = host.endLoad;
        h.playSoundClick = host.playSoundClick;
        h.loginOK = [this] { calls.push_back("loginOK"); };
        h.showNickNamePopup = [this](int platform, const std::string& token,
                                     const std::string& phone) {
            // The brackets around the phone make an empty one visible in the list.
            calls.push_back("nick " + std::to_string(platform) + " " + token + " [" + phone + "]");
        };
        google = std::make_shared<GoogleController>(h);
        loginScreen->addChild(google);
        // The view can be missing. The constructor then passes over it, and SetUp reports it with
        // a fatal failure, which keeps gtest from running the test body.
        if (auto* view = google->webView())
            view->addEventListener(runtime::Event::COMPLETE,
                                   [this](runtime::Event&) { pagesLoaded.push_back("page"); });
    }

    void SetUp() override { ASSERT_TRUE(google->webView()) << "the web view did not start"; }

    std::string pageScript(const std::string& code) { return script(code, google->webView()); }

    // Opens the authorisation page and waits for it.
    void openAuthorisation() {
        // The count is taken before the login starts, so a page loaded by an earlier attempt in
        // the same test does not end the wait.
        const size_t before = pagesLoaded.size();
        google->handleLogin();
        ASSERT_TRUE(waitFor([&] { return pagesLoaded.size() > before; }));
        EXPECT_TRUE(google->visible());
    }

    // Tells whether the latest call is one that can close an attempt. A plain endLoad counts as
    // well, since some attempts end without any further call.
    bool ended() const {
        return !calls.empty() &&
               (calls.back() == "loginOK" || calls.back().rfind("notify", 0) == 0 ||
                calls.back().rfind("nick", 0) == 0 || calls.back() == "endLoad");
    }
};

}  // namespace

TEST_F(GoogleLogin, FromTheAuthorisationPageToTheMenu) {
    openAuthorisation();
    std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
    ASSERT_TRUE(drawn(*google->webView(), 10, 10, 0x4263EB));  // the blue header
    ASSERT_TRUE(stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/google-login.png"));
    EXPECT_EQ(google->webView()->viewPort().y, 91);

    // Every value of the query percent-encoded, in the fixed order.
    const auto asked = server->oauth().authorizations();
    ASSERT_EQ(asked.size(), 1u);
    // The pattern has to match the whole query. Only the state varies, 32 hexadecimal digits; the
    // rest is literal, including the plus that joins the two scopes.
    EXPECT_TRUE(std::regex_match(
        asked[0], std::regex("scope=https%3A%2F%2Fscope\\.test%2Fauth%2Fplus\\.login\\+email"
                             "&state=[0-9a-f]{32}&redirect_uri=http%3A%2F%2Foauth\\.invalid%2F"
                             "oauth2callback&response_type=code&client_id=client-1\\.apps\\.test"
                             "&access_type=offline")))
        << asked[0];

    pageScript("document.getElementById('allow').click()");
    ASSERT_TRUE(waitFor([&] { return called("loginOK"); }));
    // The wait overlay has to be gone before the menu is told of the login.
    EXPECT_EQ(calls, (std::vector<std::string>{"startLoad", "endLoad", "loginOK"}));
    EXPECT_FALSE(google->visible());
    // Hiding the controller is not enough: the web view itself must have left the stage.
    EXPECT_EQ(google->webView()->stage(), nullptr);
    EXPECT_EQ(google->email, "nguoichoi@gmail.test");

    ASSERT_TRUE(preloader->loginInfo);
    EXPECT_EQ(preloader->loginInfo->email, "nguoichoi@gmail.test");
    EXPECT_EQ(preloader->loginInfo->birth, "");
    EXPECT_FALSE(preloader->loginInfo->isShowForcePassword);
    EXPECT_FALSE(preloader->loginToken().empty());
    const auto stored = shell::InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->email, "nguoichoi@gmail.test");

    // The portal login must be the last request. It sends the email as nick and the Google token
    // as password, both in the byte-string form.
    const auto login = server->requests().back();
    EXPECT_EQ(login.apiName, "login_v2");
    EXPECT_EQ(login.field("nick"), shell::StringUtils::encodeToByteString("nguoichoi@gmail.test"));
    EXPECT_EQ(login.field("pass"), shell::StringUtils::encodeToByteString(google->token()));
    EXPECT_EQ(login.field("openid"), "1");
    EXPECT_EQ(login.field("domain"), "google");
    EXPECT_EQ(google->token().rfind("ya29.", 0), 0u);
}

TEST_F(GoogleLogin, EveryFailureEndsTheWaitAndTellsThePlayer) {
    const std::string failed = std::string("notify ") + GoogleController::LOGIN_FAILED;
    struct Case {
        const char* name;
        std::function<void()> before;  // before the page is answered
        std::string answer;            // the script that answers the page
        std::vector<std::string> calls;
    };
    const std::string allow = "document.getElementById('allow').click()";
    // The expected lists differ in their ends. A failed exchange, a failed profile and a refusal
    // by the player add a notice, while a foreign state and portal status 2 add nothing after
    // endLoad.
    const std::vector<Case> cases = {
        {"the token exchange fails",
         [&] { server->oauth().failNextToken(500); },
         allow,
         {"startLoad", "endLoad", failed}},
        {"the profile request fails",
         [&] { server->oauth().failNextProfile(401); },
         allow,
         {"startLoad", "endLoad", failed}},
        {"the player refuses",
         [] {},
         "document.getElementById('deny').click()",
         {"startLoad", "endLoad", failed}},
        {"another attempt's answer",
         [] {},
         "location.href = 'http://oauth.invalid/oauth2callback?state=other&code=4/x'",
         {"startLoad", "endLoad"}},
        {"no portal nick yet",
         [&] { server->queueStatus("login_v2", 0); },
         allow,
         {"startLoad", "endLoad", "nick 2 TOKEN []"}},
        {"the portal refuses",
         [&] { server->queueStatus("login_v2", 2); },
         allow,
         {"startLoad", "endLoad"}},
    };
    // All cases run on one controller and one server, so each also shows that the attempt before
    // it left the controller ready for a new login.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        const size_t requests = server->requestCount();
        openAuthorisation();
        c.before();
        pageScript(c.answer);
        // The length is needed beside ended(), which is already true at endLoad: a case that
        // expects a notice would otherwise be compared with two calls instead of three.
        ASSERT_TRUE(waitFor([&] { return calls.size() >= c.calls.size() && ended(); }));
        auto expected = c.calls;
        // The token is known only after the exchange, so the table holds a placeholder that is
        // filled in here.
        for (auto& e : expected)
            if (e == "nick 2 TOKEN []") e = "nick 2 " + google->token() + " []";
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(google->visible());
        EXPECT_FALSE(called("loginOK"));
        if (std::string(c.name) == "another attempt's answer") {
            // An answer with the wrong state must be dropped before its code is used, so the count
            // taken before the page opened has not moved.
            EXPECT_EQ(server->requestCount(), requests) << "a code of another attempt was used";
        }
    }
    EXPECT_FALSE(preloader->loginInfo);
}

TEST_F(GoogleLogin, PageThatDoesNotLoadIsReportedAndClosingEndsQuietly) {
    support::HttpServer closed;
    auto settings = runtime::Settings::current();
    // The server is started just to obtain an address, which is read before the stop; after that
    // nothing answers there.
    settings.set("google.authUrl", closed.url("").substr(0, closed.url("").size() - 1));
    closed.stop();
    runtime::Settings::setCurrent(settings);
    google->handleLogin();
    ASSERT_TRUE(waitFor([&] { return !calls.empty(); }));
    // There is no startLoad here, as the page never came to an answer. The wait ends at the first
    // call, so endLoad and the notice have to come together.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "endLoad", std::string("notify ") + GoogleController::PAGE_FAILED}));
    EXPECT_FALSE(google->visible());

    // The controller built at the start follows this change, so the address is read at each login
    // and not kept from construction.
    settings.set("google.authUrl", server->baseUrl());
    runtime::Settings::setCurrent(settings);
    calls.clear();
    openAuthorisation();
    const auto b = google->closeButton()->getBounds(stage.get());
    stage->pointerPress(b.x + b.width / 2, b.y + b.height / 2);
    stage->pointerRelease(b.x + b.width / 2, b.y + b.height / 2);
    // Opening the page adds no call, and closing it adds just the click sound: no endLoad, because
    // no wait had begun, and no notice.
    EXPECT_EQ(calls, std::vector<std::string>{"click"});
    EXPECT_FALSE(google->visible());
    EXPECT_EQ(google->webView()->stage(), nullptr);
}
