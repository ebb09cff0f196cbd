// The shell's start-up: splash, downloads, shared atlases, the host preloaded, the login screen
// or the automatic re-login; and every way the start-up can fail ending in one notice with a
// retry.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ShellFlow.h"
#include "runtime/core/NativeApplication.h"
#include "runtime/display/Bitmap.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/ui/PushButton.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/ProgressBarControl.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

using shell::PreLoader;
using shell::ProgressBarControl;

namespace {

struct StartUp : shelltest::ShellFlow {};

TEST_F(StartUp, SplashThenDownloadsThenAtlasesThenTheLoginScreen) {
    make();
    // At once: the splash over the drawn background, the design scale, the first-launch
    // settings (both stored as on, the sound-on confirmation played once).
    ASSERT_TRUE(preloader->startUp().splashScreen_mc);
    EXPECT_EQ(preloader->startUp().splashScreen_mc->parent(), preloader.get());
    EXPECT_DOUBLE_EQ(preloader->startUp().splashScreen_mc->width(), 1280);
    EXPECT_GE(preloader->startUp().splashScreen_mc->height(), 720);
    EXPECT_DOUBLE_EQ(preloader->appScaleSize, 1);
    EXPECT_DOUBLE_EQ(preloader->headerHeight, 80);
    EXPECT_EQ(PreLoader::VERSION, "2.0");
    EXPECT_EQ(sounds, (std::vector<std::string>{"SoundOn"}));
    auto store = runtime::SharedObject::getLocal("SoundAndShake");
    EXPECT_EQ(store.get("soundOn"), nlohmann::json(true));
    EXPECT_EQ(store.get("shakeOn"), nlohmann::json(true));
    EXPECT_EQ(preloader->screens().currentScreen, nullptr);
    snapshot("startup-splash");

    ASSERT_TRUE(until([&] { return preloader->screens().currentScreen != nullptr; }));
    // The shared atlases are in, the splash is gone, nothing was downloaded so no bar was made,
    // and once the login screen has had its first frame the host module is preloaded (added to
    // the shell once, then taken off again).
    EXPECT_EQ(screenName(), "loginScreen");
    EXPECT_EQ(preloader->startUp().splashScreen_mc, nullptr);
    EXPECT_EQ(preloader->startUp().progressBar, nullptr);
    EXPECT_NE(shell::DynamicAssetsManager::atlasesOf("0"), nullptr);
    EXPECT_FALSE(preloader->gameLoading().gameLoader) << "the login screen comes first";
    advance(1000.0 / 60 + 1);
    ASSERT_TRUE(preloader->gameLoading().gameLoader);
    EXPECT_EQ(preloader->gameLoading().gameLoaderView->parent(), nullptr);
    EXPECT_EQ(hostCalls(), nlohmann::json::parse(R"([{"call":"added","parent":"preLoader"}])"));
    EXPECT_FALSE(preloader->startUpAlert());
    // The web-service configuration came and the live settings were asked for.
    ASSERT_TRUE(until([&] { return count("config") == 1; }));
    stage->render();
    snapshot("startup-login");
}

TEST_F(StartUp, LaterLaunchesTakeTheStoredSettingsQuietlyAndFollowTheWindowFocus) {
    {
        auto store = runtime::SharedObject::getLocal("SoundAndShake");
        store.set("soundOn", false);
        store.set("shakeOn", true);
    }
    make();
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(preloader->soundOn());
    EXPECT_TRUE(preloader->shakeOn());
    runtime::sound::setMasterVolume(1);
    stage->setActive(false);
    stage->setActive(true);
    EXPECT_DOUBLE_EQ(runtime::sound::masterVolume(), 0);
    preloader->setSoundOn(true);
    EXPECT_DOUBLE_EQ(runtime::sound::masterVolume(), 0.5);
    stage->setActive(false);
    EXPECT_DOUBLE_EQ(runtime::sound::masterVolume(), 0);
    stage->setActive(true);
    EXPECT_DOUBLE_EQ(runtime::sound::masterVolume(), 0.5);
}

// Each way the host settings can fail ends in the one notice with a retry, with the splash
// still up; the retry downloads again and, with a good file, reaches the login screen.
TEST_F(StartUp, EveryStallEndsInANoticeWhoseRetryWorks) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        const char* notice;
    };
    std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                     "tools/standin/data/web/glconfig.txt");
    std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = good.find("${BASE_URL}");
    good.replace(at, 11, server->baseUrl());
    const Case cases[] = {
        {"not JSON", 200, "<html>upstream error</html>", PreLoader::CANNOT_LOAD_WS},
        {"no config object", 200, "", PreLoader::CANNOT_LOAD_WS},
        {"no resource list", 200, R"({"config": {"DynamicResourcePath": "x"}})",
         PreLoader::CANNOT_LOAD_WS},
        {"a resource list without the shared set", 200,
         R"({"config": {"DynamicListResource": [{"ID": "40", "data": []}]}})",
         PreLoader::CANNOT_LOAD_WS},
        {"download failed", 503, "", PreLoader::LOAD_DATA_PROBLEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::LogCapture log;
        support::HttpServer settings;
        settings.reply("/glconfig.txt", c.status, c.body);
        shell::DynamicAssetsManager::reset();
        adjust = [&] {
            preloader->urlGamePath.gameLoaderConfigPathOnline = settings.url("/glconfig.txt");
        };
        make();
        ASSERT_TRUE(until([&] { return preloader->startUpAlert() != nullptr; }));
        auto alert = preloader->startUpAlert();
        EXPECT_EQ(alert->message(), c.notice);
        EXPECT_EQ(alert->title(), "Pelnix");
        EXPECT_TRUE(preloader->startUp().splashScreen_mc);
        EXPECT_EQ(preloader->screens().currentScreen, nullptr);
        // The detail is for the log only.
        EXPECT_TRUE(log.contains("start-up:")) << log.text();

        settings.reply("/glconfig.txt", 200, good);
        click(alert->getChildByName<runtime::DisplayObjectContainer>("dialog")->getChildByName(
            PreLoader::RETRY));
        EXPECT_FALSE(alert->parent());
        ASSERT_TRUE(until([&] { return preloader->screens().currentScreen != nullptr; }));
        EXPECT_EQ(screenName(), "loginScreen");
        EXPECT_FALSE(preloader->startUpAlert());
        stage->removeChild(preloader);
        preloader.reset();
    }
}

TEST_F(StartUp, StoredLoginDataGoesStraightToTheMaskedMenuAndTheReplyReleasesIt) {
    storeLogin();
    make();
    ASSERT_TRUE(until([&] { return preloader->screens().currentScreen != nullptr; }));
    // The login screen is never seen: the menu is shown at once, under the mask, with the
    // stored record, while the re-login is under way.
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_FALSE(preloader->loginScreen()->parent());
    EXPECT_TRUE(preloader->isMaskShown());
    ASSERT_TRUE(preloader->loginInfo);
    EXPECT_EQ(preloader->loginInfo->nickName, "tester");
    EXPECT_TRUE(preloader->loginToken().empty());

    ASSERT_TRUE(until([&] { return !preloader->loginToken().empty(); }));
    const auto login = server->requests();
    auto it = std::find_if(login.begin(), login.end(),
                           [](const auto& r) { return r.apiName == "login_v3"; });
    ASSERT_NE(it, login.end());
    EXPECT_FALSE(it->has("uid"));
    EXPECT_EQ(it->field("nick"), "116,101,115,116,101,114");
    EXPECT_EQ(it->field("pass"), "49,50,51,52,53,54");
    EXPECT_EQ(it->field("openid"), "0");
    // The fresh gift amounts queue their notice; the gold is refreshed once a token is held.
    EXPECT_EQ(notice(),
              "- Bạn được tặng vào tài khoản 1.000 Gold trong chương trình tặng gold đăng nhập "
              "đầu ngày.\n- Bạn được tặng 500 gold trong chương trình Tặng gold đăng nhập hàng "
              "ngày dành Mobile\n");
    ASSERT_TRUE(until([&] { return count("chuyengold_getmaxgold") > 0; }));
    EXPECT_EQ(screenName(), "menuGame");
    // The mask over the menu is now the popup queue's: it goes with the last notice.
    closeNotices();
    EXPECT_FALSE(preloader->isMaskShown());
}

// A refused re-login, one of a protected account, and one that gets no answer: the mask goes,
// the player is told and lands on the login screen; with no answer the notice retries.
TEST_F(StartUp, AReLoginThatFailsEndsOnTheLoginScreenWithANotice) {
    storeLogin();
    server->queueStatus("login_v3", 0);
    make();
    ASSERT_TRUE(until([&] { return screenName() == "loginScreen"; }));
    EXPECT_FALSE(preloader->isMaskShown());
    EXPECT_FALSE(preloader->loginInfo);
    EXPECT_EQ(notice(), "Yêu cầu bị từ chối.");
    // The stored nick and password stay for the login form.
    EXPECT_EQ(shell::InfoStoredOnClientManager::getNick(), "tester");
    stage->removeChild(preloader);
    preloader.reset();

    server->queueReply("login_v3",
                       R"({"status":0,"message":"x","data":[{"IsAccountProtected":1}]})");
    shell::DynamicAssetsManager::reset();
    make();
    ASSERT_TRUE(until([&] { return screenName() == "loginScreen" && !notice().empty(); }));
    EXPECT_EQ(notice(), shell::LoginScreen::PROTECTED_ACCOUNT);
    EXPECT_TRUE(preloader->loginScreen()->isShowSecret());
}

TEST_F(StartUp, AReLoginWithNoAnswerOffersARetry) {
    storeLogin();
    support::HttpServer web;
    web.silent("/api");
    const std::string endpoint = web.url("/api");
    web.on("/apiconfig.txt", [&](const support::HttpRequest&) {
        std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                         "tools/standin/data/web/apiconfig.txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string base = "${BASE_URL}/mobile/api";
        text.replace(text.find(base), base.size(), endpoint);
        support::HttpReply reply;
        reply.body = text;
        return reply;
    });
    // Both the built-in and the downloaded configuration name the silent endpoint.
    auto settings = runtime::Settings::current();
    settings.set("webService.apiUrl", web.url("/api"));
    runtime::Settings::setCurrent(settings);
    adjust = [&] { preloader->urlGamePath.apiConfig = web.url("/apiconfig.txt"); };
    make();
    ASSERT_TRUE(until([&] { return screenName() == "menuGame" && web.requestCount() >= 2; }));
    EXPECT_TRUE(preloader->isMaskShown());
    // Nothing waits for ever: the request's time-out ends the wait.
    advance(2100);
    ASSERT_TRUE(until([&] { return preloader->startUpAlert() != nullptr; }));
    EXPECT_EQ(screenName(), "loginScreen");
    EXPECT_FALSE(preloader->isMaskShown());
    EXPECT_EQ(preloader->startUpAlert()->message(), PreLoader::CANNOT_LOAD_WS);

    // The retry logs in again: the masked menu and a second request, which ends the same way.
    const auto logins = [&] {
        size_t n = 0;
        for (const auto& r : web.requests())
            n += r.param("apiName") == "login_v3";
        return n;
    };
    EXPECT_EQ(logins(), 1u);
    click(preloader->startUpAlert()
              ->getChildByName<runtime::DisplayObjectContainer>("dialog")
              ->getChildByName(PreLoader::RETRY));
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_TRUE(preloader->isMaskShown());
    ASSERT_TRUE(until([&] { return logins() == 2; }));
    advance(2100);
    ASSERT_TRUE(until([&] { return preloader->startUpAlert() != nullptr; }));
    EXPECT_EQ(screenName(), "loginScreen");
}

TEST_F(StartUp, AnOpenIdAccountRenewsItsStoredTokenAndSendsNoPassword) {
    storeLogin("gamer", "", "1");
    shell::InfoStoredOnClientManager::setTokenOpenID("stored-token");
    make();
    ASSERT_TRUE(until([&] { return !preloader->loginToken().empty(); }));
    EXPECT_FALSE(preloader->isMaskShown());
    const auto requests = server->requests();
    const auto renewal = *std::find_if(requests.begin(), requests.end(),
                                       [](const auto& r) { return r.apiName == "renewtoken"; });
    EXPECT_EQ(renewal.field("uid"), "42");
    EXPECT_EQ(renewal.field("token"), "stored-token");
    EXPECT_FALSE(renewal.has("pass"));
    EXPECT_EQ(count("login_v3"), 0u);
    EXPECT_EQ(screenName(), "menuGame");
}

TEST(ProgressBar, FillsByRatioThenBySteps) {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    ProgressBarControl bar;
    struct Step {
        const char* op;
        double value;
        double percent;
        const char* label;
    };
    const Step steps[] = {
        {"ratio", 0.5, 49, "Loading 49%"},
        {"ratio", 1, 99, "Loading 99%"},
        {"stop", 0, 99, "Loading 99%"},
        {"ratio", 0.2, 99, "Loading 99%"},
        {"step", 0.5, 99.5, "Loading 100%"},
        {"step", 1, 100, "Loading 100%"},
        {"reset", 0, 0, ""},
        {"ratio", 0.2, 19, "Loading 19%"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.value));
        if (std::string(s.op) == "ratio") bar.updatePercent(s.value);
        if (std::string(s.op) == "step") bar.updatePercentWithStep(s.value);
        if (std::string(s.op) == "stop") bar.stop();
        if (std::string(s.op) == "reset") bar.reset();
        EXPECT_DOUBLE_EQ(bar.percent(), s.percent);
        EXPECT_EQ(bar.label()->text(), s.label);
        EXPECT_DOUBLE_EQ(bar.barWidth(), std::floor(s.percent * 330 / 100));
    }
}

// The shell passes the reports on to its bar while one exists, and places it at the bottom
// centre of the screen.
TEST_F(StartUp, TheShellsBarTakesTheReportsWhileItExists) {
    make();
    preloader->updateStepProgressBar(5);
    EXPECT_EQ(preloader->startUp().progressBar, nullptr);
    preloader->initProgressBar();
    ASSERT_TRUE(preloader->startUp().progressBar);
    preloader->updateRatioProgressBar(0.5);
    preloader->stopUpdateRatioProgressBar();
    preloader->updateRatioProgressBar(0.9);
    preloader->updateStepProgressBar(1);
    EXPECT_DOUBLE_EQ(preloader->startUp().progressBar->percent(), 50);
    const auto r = preloader->startUp().progressBar->getBounds(nullptr);
    EXPECT_NEAR(r.x + r.width / 2, 640, 1);
    EXPECT_DOUBLE_EQ(preloader->startUp().progressBar->y(), 620);
}

}  // namespace
