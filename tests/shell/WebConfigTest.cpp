#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "kit/events/CustomEvent.h"
#include "runtime/core/Loop.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/PreLoader.h"
#include "shell/services/WebserviceInfo.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/WebServiceStandin.h"

using shell::PreLoader;
using shell::WebserviceInfo;

namespace {

struct WebConfig : shelltest::ShellEnv {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::unique_ptr<standin::WebStandin> server = support::startWebStandin();
    PreLoader preloader;
    std::vector<std::string> notices;
    int applied = 0;
    int loaded = 0;
    int failed = 0;

    WebConfig() {
        preloader.onNotify = [this](const std::string& text) { notices.push_back(text); };
        preloader.onConfigApplied = [this] { ++applied; };
        preloader.webserviceInfo.addEventListener(kit::CustomEvent::LOAD_CONFIG_WS,
                                                  [this](runtime::Event& e) {
                                                      ++loaded;
                                                      EXPECT_TRUE(emptyCustomEvent(e));
                                                  });
        preloader.webserviceInfo.addEventListener(kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT,
                                                  [this](runtime::Event& e) {
                                                      ++failed;
                                                      EXPECT_TRUE(emptyCustomEvent(e));
                                                  });
        preloader.urlGamePath.apiConfig = server->baseUrl() + "/apiconfig.txt";
    }

    // Both are the kit's shared event, with an empty data object.
    static bool emptyCustomEvent(runtime::Event& e) {
        auto* custom = dynamic_cast<kit::CustomEvent*>(&e);
        return custom && custom->data() == nlohmann::json::object();
    }
    runtime::SharedObject store() const { return runtime::SharedObject::getLocal("apiConfig"); }
    size_t configCalls() const {
        size_t n = 0;
        for (const auto& r : server->requests())
            n += r.apiName == "config";
        return n;
    }
};

}  // namespace

TEST_F(WebConfig, DefaultsHoldWithoutStoredCopyOrDownload) {
    const auto& info = preloader.webserviceInfo;
    EXPECT_EQ(&WebserviceInfo::getInstance(), &info);
    EXPECT_EQ(info.wsPath(), "http://127.0.0.1:1/mobile/api");
    EXPECT_EQ(info.hotline(), (std::vector<std::string>{"19001234", "19001234", "19001234"}));
    EXPECT_EQ(info.supportLink(), "http://chat.test/live?name={0}");
    EXPECT_TRUE(info.isOpenNapGold())
        << "the default text \"false\" reads on; the reply replaces it";
    EXPECT_FALSE(info.openAllNapGoldAndroid());
    EXPECT_EQ(info.config(), "config");
    EXPECT_EQ(info.renewTokenOpenIDParams(), "renewtoken&uid={0}&token={1}");
    EXPECT_EQ(info.loginOpenIdParams(), "") << "only the downloaded file has it";
}

TEST_F(WebConfig, DownloadOnlyValuesHaveNamedGetters) {
    auto& info = preloader.webserviceInfo;
    EXPECT_EQ(info.VERSION(), "");
    EXPECT_EQ(info.mustUpgrade(), 0);
    EXPECT_FALSE(info.isCollectAndroidID());
    const std::pair<nlohmann::json, int32_t> upgrades[] = {
        {"3", 3}, {2.9, 2}, {-1, -1}, {"x", 0}, {nullptr, 0}, {4294967298.0, 2}};
    for (const auto& [value, expected] : upgrades) {
        nlohmann::json file = WebserviceInfo::defaults();
        file["VERSION"] = "2.1";
        file["MustUpgrade"] = value;
        file["AppsFlyer_CollectAndroidID"] = 1;
        file["AppsFlyer_CollectIMEI"] = "";
        file["APIServiceTemplate"]["UPAVATARCREATEASS"] = "changed&uid={0}";
        store().set("apiConfig", file.dump());
        info.init("http://127.0.0.1:1/apiconfig.txt");  // the stored copy is taken at once
        EXPECT_EQ(info.mustUpgrade(), expected) << value;
    }
    EXPECT_EQ(info.VERSION(), "2.1");
    EXPECT_TRUE(info.isCollectAndroidID());
    EXPECT_FALSE(info.isCollectIMEI());
    info.setIsCollectIMEI(true);
    info.setIsCollectAndroidID(false);
    EXPECT_TRUE(info.isCollectIMEI());
    EXPECT_FALSE(info.isCollectAndroidID());
    EXPECT_EQ(WebserviceInfo::upAavatarCreateAssParams(),
              "upavatarcreateass&uid={0}&arrbyte={1}&originalname={2}&param={3}");
}

TEST_F(WebConfig, ADownloadReplacesStoresAndLeadsToTheConfigCall) {
    preloader.loadWebserviceConfig();
    ASSERT_TRUE(loop.runUntil([&] { return applied == 1; }));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(notices.empty());
    const auto& info = preloader.webserviceInfo;
    EXPECT_EQ(info.wsPath(), server->baseUrl() + "/mobile/api");
    EXPECT_FALSE(info.loginOpenIdParams().empty());
    const auto stored = store().get("apiConfig");
    ASSERT_TRUE(stored && stored->is_string());
    EXPECT_NE(stored->get<std::string>().find(server->baseUrl() + "/mobile/api"), std::string::npos)
        << "stored as downloaded";

    // The "config" reply of the stand-in.
    EXPECT_EQ(preloader.messageRepeat, 3);
    EXPECT_EQ(info.hotline(), (std::vector<std::string>{"19001234", "19005678"}));
    EXPECT_TRUE(preloader.isShowTournament) << "the text \"false\" is on";
    EXPECT_TRUE(preloader.isOnOrOffGameKhac);
    EXPECT_FALSE(preloader.isOnOrOffTask);
    EXPECT_FALSE(preloader.isOpenNapGoldInWeb);
    EXPECT_TRUE(preloader.IsEnableNapGold());
    EXPECT_TRUE(preloader.isActiveDoiSao);
    EXPECT_FALSE(preloader.IsCloseNapGoldForIOs());
    EXPECT_FALSE(preloader.isShowPopUpEvent);
    EXPECT_EQ(preloader.urlGamePath.imagePath, server->baseUrl() + "/images/");
    EXPECT_EQ(preloader.urlGamePath.MessagePopupBanBe, "Mời bạn");
    EXPECT_EQ(preloader.urlGamePath.supportText, "Hỗ trợ: 19001234");
    EXPECT_TRUE(server->requests().back().signValid);

    // Loading again registers nothing twice: one "config" call per arrival.
    preloader.loadWebserviceConfig();
    ASSERT_TRUE(loop.runUntil([&] { return applied == 2; }));
    EXPECT_EQ(configCalls(), 2u);
}

TEST_F(WebConfig, OnlyAUsableDownloadReplacesTheStoredCopy) {
    preloader.loadWebserviceConfig();
    ASSERT_TRUE(loop.runUntil([&] { return applied == 1; }));
    const auto good = store().get("apiConfig");

    support::HttpServer bad;
    bad.reply("/not-json.txt", 200, "<html>");
    bad.reply("/list.txt", 200, "[1,2]");
    bad.reply("/no-templates.txt", 200, R"({"APIWebServicePath":"http://x/api"})");
    bad.reply("/empty.txt", 200, "");
    for (const std::string file :
         {"/not-json.txt", "/list.txt", "/no-templates.txt", "/empty.txt"}) {
        support::LogCapture log;
        preloader.webserviceInfo.init(bad.url(file));
        ASSERT_TRUE(loop.runUntil([&] { return log.contains("stays as it was"); })) << file;
        EXPECT_EQ(preloader.webserviceInfo.wsPath(), server->baseUrl() + "/mobile/api") << file;
        EXPECT_EQ(store().get("apiConfig"), good) << file;
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 4) << "a broken download is a failed one: the player is told";
    EXPECT_EQ(configCalls(), 1u);

    // The next start takes the stored copy before its download.
    preloader.webserviceInfo.setWsPath("changed in memory");
    preloader.webserviceInfo.init(bad.url("/missing.txt"));
    EXPECT_EQ(preloader.webserviceInfo.wsPath(), server->baseUrl() + "/mobile/api");
    ASSERT_TRUE(loop.runUntil([&] { return failed == 5; }));
}

TEST_F(WebConfig, AFailedDownloadKeepsTheConfigurationAndTellsThePlayer) {
    preloader.urlGamePath.apiConfig = server->baseUrl() + "/missing.txt";
    preloader.loadWebserviceConfig();
    ASSERT_TRUE(loop.runUntil([&] { return failed == 1; }));
    EXPECT_EQ(notices, (std::vector<std::string>{PreLoader::LOAD_DATA_PROBLEM}));
    EXPECT_EQ(preloader.webserviceInfo.wsPath(), "http://127.0.0.1:1/mobile/api");
    EXPECT_EQ(configCalls(), 0u);
}

TEST_F(WebConfig, ARefusedConfigReplyChangesNoSwitch) {
    preloader.isShowTournament = true;
    preloader.messageRepeat = 7;
    for (const std::string reply :
         {"", R"({"status":0,"message":"x"})", R"({"status":1,"data":[]})", "<html>"}) {
        preloader.onCompleteLoadWebConfig(reply);
    }
    EXPECT_EQ(notices, std::vector<std::string>(4, PreLoader::CANNOT_LOAD_WS));
    EXPECT_TRUE(preloader.isShowTournament);
    EXPECT_EQ(preloader.messageRepeat, 7);
    EXPECT_EQ(applied, 0);

    notices.clear();
    preloader.onCompleteLoadWebConfig(
        R"({"status":"1","data":[{"MessageRepeat":4.9,"HotLine":"","IsShowTournament":false,"IsOpenNapGold":0}]})");
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(preloader.messageRepeat, 4);
    EXPECT_EQ(preloader.webserviceInfo.hotline(), std::vector<std::string>{""});
    EXPECT_FALSE(preloader.isShowTournament);
    EXPECT_FALSE(preloader.IsEnableNapGold());
    EXPECT_EQ(applied, 1);
}
