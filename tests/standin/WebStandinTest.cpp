// The web-service stand-in's account commands as a client and the game stand-in see them, what
// it serves to anybody, and its program's usage.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "GameStandinFixture.h"
#include "WebStandin.h"
#include "runtime/core/Paths.h"
#include "runtime/net/Codec.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"
#include "support/TempDir.h"

namespace {

using standintest::Json;

constexpr const char* kSecret = "web-secret";

// "abc" -> "97,98,99": the client's byte strings.
std::string bytes(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        out += (out.empty() ? "" : ",") + std::to_string(c);
    return out;
}

class WebStandinTest : public standintest::GameStandinFixture {
  protected:
    WebStandinTest() {
        standin::WebStandin::Options o;
        o.dataDir = std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
        o.signSecret = kSecret;
        o.sharedAccountsFile = dir / "shared-accounts.json";
        web = std::make_unique<standin::WebStandin>(o);
    }

    // The web stand-in reads the coins file the game stand-in of these options keeps.
    standin::GameStandin::Options sharingCoins() {
        standin::WebStandin::Options o;
        o.dataDir = std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
        o.signSecret = kSecret;
        o.sharedCoinsFile = dir / "coins.json";
        web = std::make_unique<standin::WebStandin>(o);
        auto game = options();
        game.sharedCoinsFile = dir / "coins.json";
        return game;
    }

    struct Reply {
        int status = 0;  // HTTP
        std::string body;
        Json json() const { return Json::parse(body, nullptr, false); }
    };

    Reply load(runtime::URLRequest request) {
        Reply reply;
        bool done = false;
        auto loader = std::make_shared<runtime::URLLoader>();
        loader->addEventListener<runtime::HTTPStatusEvent>(
            runtime::HTTPStatusEvent::HTTP_STATUS,
            [&](runtime::HTTPStatusEvent& e) { reply.status = e.status; });
        loader->addEventListener(runtime::Event::COMPLETE, [&](runtime::Event&) {
            reply.body = loader->data();
            done = true;
        });
        loader->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                 [&](runtime::Event&) { done = true; });
        loader->load(request);
        EXPECT_TRUE(loop.runUntil([&] { return done; })) << request.url;
        return reply;
    }

    Reply get(const std::string& name) {
        runtime::URLRequest r;
        r.url = web->baseUrl() + "/" + name;
        return load(r);
    }

    // A command from the device did, signed as the client signs one without its token.
    Json command(const std::string& apiName, runtime::FormFields fields,
                 const std::string& did = "device-1") {
        fields.insert(fields.begin(), {"apiName", apiName});
        fields.emplace_back("version", "1");
        fields.emplace_back("did", did);
        std::string input;
        for (const auto& [name, value] : fields)
            input += value;
        fields.emplace_back("sign", runtime::codec::md5Hex(input + kSecret));
        runtime::URLRequest r;
        r.url = web->baseUrl() + "/mobile/api";
        r.method = "POST";
        r.form = fields;
        return load(r).json();
    }
    int status(const Json& reply) const { return reply.value("status", -1); }

    Json login(const std::string& nick, const std::string& pass) {
        return command("login_v3", {{"nick", bytes(nick)}, {"pass", bytes(pass)}, {"code", ""}});
    }
    std::string captcha(const std::string& did) {
        command("FncGetCapcha", {}, did);
        return web->captchaAnswer();
    }
    Json registration(const std::string& nick, const std::string& answer, const std::string& did) {
        return command("register_v3", {{"email", ""},
                                       {"nick", nick},
                                       {"pass", bytes("matkhau1")},
                                       {"openid", ""},
                                       {"domainOpenId", ""},
                                       {"cpi", ""},
                                       {"channelId", ""},
                                       {"supchannelId", ""},
                                       {"strDataInput", answer}},
                       did);
    }

    support::TempDir dir;
    std::unique_ptr<standin::WebStandin> web;
};

TEST_F(WebStandinTest, ServesTheConfigurationTextsAndNothingElseOfItsData) {
    const struct {
        const char* name;
        bool served;
    } cases[] = {{"apiconfig.txt", true},
                 {"glconfig.txt", true},
                 {"accounts.json", false},
                 {"replies", false},
                 {"missing.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = get(c.name);
        EXPECT_EQ(reply.status == 200, c.served) << reply.status;
        EXPECT_EQ(reply.body.find("123456"), std::string::npos);
    }
}

TEST_F(WebStandinTest, AConfirmedPasswordChangeIsWhatTheLoginTakes) {
    ASSERT_EQ(status(login("tester", "123456")), 1);
    // A wrong old password changes nothing.
    EXPECT_EQ(status(command("changepass", {{"email", "tester"},
                                            {"oldpass", bytes("nope")},
                                            {"pass", bytes("moi12345")}})),
              0);
    const Json changed = command(
        "changepass", {{"email", "tester"}, {"oldpass", bytes("123456")}, {"pass", bytes("moi12345")}});
    ASSERT_EQ(status(changed), 1);
    // The server password it names is the one the game server takes: the account's own.
    EXPECT_EQ(changed["data"][0]["pass"], "srv-pass");
    EXPECT_EQ(status(login("tester", "123456")), 0);
    const Json again = login("tester", "moi12345");
    ASSERT_EQ(status(again), 1);
    EXPECT_EQ(again["data"][0]["uid"], 42);
    // The protected account still asks for its code.
    EXPECT_EQ(login("baove", "123456")["data"][0].value("IsAccountProtected", 0), 1);
}

TEST_F(WebStandinTest, ARegistrationNeedsTheCaptchaShownToThatDeviceAndThenLogsInEverywhere) {
    // The game server runs from before the registration, on the accounts the web one writes.
    auto game = options();
    game.accounts.clear();
    game.accountsFile = dir / "shared-accounts.json";
    start(game);

    EXPECT_EQ(status(registration("nguoimoi", "", "device-1")), 0) << "no captcha was shown";
    const std::string shown = captcha("device-1");
    EXPECT_EQ(status(registration("nguoimoi", shown, "device-2")), 0) << "another device's";
    EXPECT_EQ(status(registration("nguoimoi", "0000", "device-1")), 0);
    EXPECT_EQ(status(registration("nguoimoi", shown, "device-1")), 0) << "used up by the last try";
    const std::string next = captcha("device-1");
    captcha("device-2");  // another device's captcha does not replace this one's
    const Json made = registration("nguoimoi", next, "device-1");
    ASSERT_EQ(status(made), 1) << made.dump();
    const Json record = made["data"][0];

    const Json in = login("nguoimoi", "matkhau1");
    ASSERT_EQ(status(in), 1) << in.dump();
    EXPECT_EQ(in["data"][0]["uid"], record["uid"]);
    EXPECT_EQ(status(login("nguoimoi", "other")), 0);
    EXPECT_EQ(status(registration("nguoimoi", captcha("device-1"), "device-1")), 0)
        << "the nick is taken now";

    // The game login carries the account's id and the server password of its login reply.
    standintest::Peer peer(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return peer.connected; }));
    peer.send(0, 1,
              {{"un", std::to_string(record["uid"].get<int64_t>())},
               {"pw", in["data"][0]["pass"]},
               {"zn", "VTola"}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer.system(1).empty(); }));
    const Json answer = peer.system(1)[0];
    EXPECT_FALSE(answer.contains("ep")) << answer.dump();
    EXPECT_EQ(answer.value("un", ""), "nguoimoi");
}

// The portal answers an account's balance and profile from the store the game server plays
// on: the web stand-in reads the coins the game stand-in keeps.
TEST_F(WebStandinTest, AnAccountsGoldAndProfileAreItsOwnWithTheGameServersCoin) {
    start(sharingCoins());
    const auto gold = [&](int64_t uid) {
        const Json r = command("chuyengold_getmaxgold",
                               {{"uidsend", std::to_string(uid)}, {"uidreceive", "tester"}});
        return r["data"][0].value("currentgold", -1.0);
    };
    const auto profile = [&](int64_t uid) {
        return command("userinfo",
                       {{"uid", std::to_string(uid)}, {"uidget", std::to_string(uid)}})["data"][0];
    };
    EXPECT_EQ(gold(standintest::kTester), 2500000);
    EXPECT_EQ(gold(standintest::kBaove), 120000) << "each account its own, not the file's";

    // A win at the game server is the portal's balance and profile gold too.
    connectAndLogin();
    server->winJackpot(standintest::kTester, 30000);
    EXPECT_EQ(gold(standintest::kTester), 2530000);
    const Json me = profile(standintest::kTester);
    EXPECT_EQ(me["puid"], standintest::kTester);
    EXPECT_EQ(me["nick"], "tester");
    EXPECT_EQ(me["gold"], 2530000);
    EXPECT_EQ(me["birth"], "12-5-1995");
    EXPECT_EQ(me["fullname"], "Nguyễn Văn Thử");
    EXPECT_EQ(me["isInfoUpdated"], "1");

    // Somebody the stand-in has no account for: the reply files answer.
    EXPECT_EQ(profile(5)["nick"], "ban");
    EXPECT_EQ(command("achievement", {{"uid", "42"}})["data"].size(), 3u);
}

// The servers of two games (one program) keep one coin per account: what is won at one is
// the balance and the coin at the other, and a session that stayed behind at the first never
// puts its old coin back.
TEST_F(WebStandinTest, TheServersOfTwoGamesKeepOneCoinPerAccount) {
    const auto tienLen = sharingCoins();
    auto lieng = tienLen;
    lieng.gameId = 200;
    start(tienLen);
    standin::GameStandin liengServer(lieng);
    const auto gold = [&] {
        const Json r =
            command("chuyengold_getmaxgold",
                    {{"uidsend", std::to_string(standintest::kTester)}, {"uidreceive", "tester"}});
        return r["data"][0].value("currentgold", -1.0);
    };
    const auto logInAt = [&](const standin::GameStandin& at) {
        auto peer = std::make_unique<standintest::Peer>(at.port());
        EXPECT_TRUE(loop.runUntil([&] { return peer->connected; }));
        peer->send(
            0, 1,
            {{"un", std::to_string(standintest::kTester)}, {"pw", "srv-pass"}, {"zn", "VTola"}});
        EXPECT_TRUE(loop.runUntil([&] { return !peer->system(1).empty(); }));
        return peer;
    };

    connectAndLogin();  // at Tiến lên's server
    server->winJackpot(standintest::kTester, 30000);
    auto atLieng = logInAt(liengServer);
    EXPECT_EQ(liengServer.coin(standintest::kTester), 2530000) << "the coin won at the other game";
    liengServer.winJackpot(standintest::kTester, 1000);
    EXPECT_EQ(gold(), 2531000);

    // Back at the first server: the session still held there ends with its old coin.
    auto again = logInAt(*server);
    EXPECT_EQ(server->coin(standintest::kTester), 2531000);
    EXPECT_EQ(gold(), 2531000);
}

TEST_F(WebStandinTest, TheRoomReplyNamesTheServerOfTheGamesBoards) {
    standin::WebStandin::Options o;
    o.dataDir = std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
    o.signSecret = kSecret;
    o.gameServer = "127.0.0.1:18090";
    o.gameServers = {{"200", "127.0.0.1:18091"}};
    web = std::make_unique<standin::WebStandin>(o);
    const auto server = [&](const char* gid) {
        return command("roomgame", {{"uid", "42"}, {"gid", gid}})["data"][0].value("serverid", "");
    };
    EXPECT_EQ(server("200"), "127.0.0.1:18091");
    EXPECT_EQ(server("40"), "127.0.0.1:18090");
}

TEST(WebStandinProgram, HelpPrintsTheUsageAndStartsNothing) {
    const auto program = runtime::paths::programDir() / "vtola-standin-web";
    // A server that started anyway is stopped by the time-out, which fails the test.
    FILE* out = ::popen(("timeout 20 " + program.string() + " --help 2>&1").c_str(), "r");
    ASSERT_TRUE(out);
    std::string text;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, out))
        text.append(buffer, n);
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("Usage: vtola-standin-web"), std::string::npos) << text;
    EXPECT_EQ(text.find("serving"), std::string::npos) << text;
}

}  // namespace
