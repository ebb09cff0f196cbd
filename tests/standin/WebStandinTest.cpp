// The web-service stand-in's account commands as a client and the game stand-in see them, what
// it serves to anybody, and its program's usage.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FileText.h"
#include "GameStandinFixture.h"
#include "SharedCoins.h"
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
    // The loop variable is an unsigned char on purpose: a UTF-8 byte such as 0xC3, found in
    // Vietnamese letters, has to come out as 195, where a signed char would give -61. An empty
    // text gives an empty string.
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

    // The outcome of one request. The status stays 0 when no HTTP status event came, and the body
    // stays empty when the request ended in an error.
    struct Reply {
        int status = 0;  // HTTP
        std::string body;
        // With exceptions turned off, a body that is not JSON gives a discarded value here instead
        // of throwing from the parser.
        Json json() const { return Json::parse(body, nullptr, false); }
    };

    // The listeners write to this function's locals by reference, so the loop is run right here
    // until one of them sets done. They are added before load() so that no event can be missed.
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
        // An error ends the wait as well. Without this a failed request would never set done, and
        // tests that expect a refusal could not look at the status.
        loader->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                 [&](runtime::Event&) { done = true; });
        loader->load(request);
        // EXPECT, not ASSERT, because gtest's ASSERT macros can be used just in functions that
        // return void. On failure the caller still gets whatever had arrived.
        EXPECT_TRUE(loop.runUntil([&] { return done; })) << request.url;
        return reply;
    }

    // The name is relative and has no leading slash, since one is added here. Tests that hold a
    // full address cut the base and its slash off first.
    Reply get(const std::string& name) {
        runtime::URLRequest r;
        r.url = web->baseUrl() + "/" + name;
        return load(r);
    }

    // A command from the device did, signed as the client signs one: with the login token
    // when one is given.
    Json command(const std::string& apiName, runtime::FormFields fields,
                 const std::string& did = "device-1", const std::string& token = "") {
        // The order of the fields is part of the signature: the command's name goes first, the
        // caller's fields keep their order, and version and device follow. The parameter is a
        // copy, so the caller's fields stay as they were.
        fields.insert(fields.begin(), {"apiName", apiName});
        fields.emplace_back("version", "1");
        fields.emplace_back("did", did);
        std::string input;
        // Values are joined without their names or any separator. The list of friends asked by
        // account 42 gives "getListFriend" + "42" + "1" + "device-1", so the text hashed begins
        // "getListFriend421device-1". An empty value adds nothing.
        for (const auto& [name, value] : fields)
            input += value;
        fields.emplace_back("sign", runtime::codec::md5Hex(input + token + kSecret));
        runtime::URLRequest r;
        r.url = web->baseUrl() + "/mobile/api";
        r.method = "POST";
        r.form = fields;
        return load(r).json();
    }
    // The tests expect 1 for a command that was carried out and 0 for one that was refused. The -1
    // marks a JSON object without a status, so that it cannot pass for either.
    int status(const Json& reply) const { return reply.value("status", -1); }

    // Gives the raw reply, so it also serves the tests of refused logins. The code is left empty;
    // signIn() is the one that can send a code and insists on success.
    Json login(const std::string& nick, const std::string& pass) {
        return command("login_v3", {{"nick", bytes(nick)}, {"pass", bytes(pass)}, {"code", ""}});
    }
    // A signed-in account: its commands carry its user id and are signed with its token.
    struct Session {
        WebStandinTest* test;
        std::string uid, token;
        // The session's own id is put in front, and command() then puts the command's name before
        // it. A uid among the given fields does not replace it: the request then carries both, the
        // session's first, which the tests of foreign ids rely on.
        Json operator()(const std::string& apiName, runtime::FormFields fields = {}) const {
            fields.insert(fields.begin(), {"uid", uid});
            return test->command(apiName, std::move(fields), "device-1", token);
        }
        // The asker is the session's account, named by uid; the player asked about is named by
        // uidget. The two differ whenever somebody opens another player's card.
        Json profile(int64_t of) const {
            return (*this)("userinfo", {{"uidget", std::to_string(of)}});
        }
        // Asks for the account's own card. The -1 stands for a card without gold, which a balance
        // of 0 could otherwise hide.
        double gold() const {
            return (*this)("userinfo", {{"uidget", uid}})["data"][0].value("gold", -1.0);
        }
    };
    // The accounts the tests sign in share one password, so it is fixed here. The protected
    // account "baove" is signed in with a code; "tester" needs none.
    Session signIn(const std::string& nick, const std::string& code = "") {
        const Json in =
            command("login_v3", {{"nick", bytes(nick)}, {"pass", bytes("123456")}, {"code", code}});
        // A refused login is reported with its whole reply, since the id and token read below
        // would mean nothing after it.
        EXPECT_EQ(status(in), 1) << in.dump();
        return {this, std::to_string(in["data"][0].value("uid", 0)),
                in["data"][0].value("token", "")};
    }
    std::string captcha(const std::string& did) {
        command("FncGetCapcha", {}, did);
        return web->captchaAnswer();
    }
    // The nick is sent as plain text while the password goes as a byte list, unlike login(), which
    // sends both as byte lists. The empty fields are part of the form but add nothing to the
    // signed text. The password is the same for each registration, so a later login has to use
    // that one.
    Json registration(const std::string& nick, const std::string& answer, const std::string& did) {
        return command("register_v3",
                       {{"email", ""},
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
        // This is the password the tests sign in with. It may not show up in any of these bodies,
        // those of the refusals included.
        EXPECT_EQ(reply.body.find("123456"), std::string::npos);
    }
}

// Every page of the portal, at its address, is one whole document: the frame's head with the
// page's own title, styles and scripts after the frame's styles (so they win), then the body.
TEST_F(WebStandinTest, EveryPageIsTheFrameAroundItsOwnParts) {
    const auto data = std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
    // These two pages have an address of their own besides the one under pages/. Their files lie
    // in the same directory, so the loop below adds them again and each is checked at both
    // addresses.
    std::vector<std::pair<std::string, std::string>> pages = {{"livechat", "livechat.html"},
                                                              {"vi-ngan-hang", "vinganhang.html"}};
    for (const auto& file : std::filesystem::directory_iterator(data / "pages"))
        pages.push_back({"pages/" + file.path().filename().string(), file.path().filename().string()});
    // Two entries are there from the start, so more than two proves that the directory gave pages
    // as well.
    ASSERT_GT(pages.size(), 2u);
    for (const auto& [address, file] : pages) {
        SCOPED_TRACE(address);
        const std::string own = standin::readFile(data / "pages" / file);
        // The 7 is the length of "<body>\n". What follows that line in the page's file is what has
        // to come out after the frame's own body line.
        const std::string body = own.substr(own.find("<body>\n") + 7);
        const Reply reply = get(address);
        ASSERT_EQ(reply.status, 200);
        const std::string& html = reply.body;
        // rfind with position 0 can match at the start alone, so this tests a prefix.
        EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"vi\"><head><meta charset=\"utf-8\">", 0), 0u);
        const size_t headEnd = html.find("</head>\n<body>\n");
        ASSERT_NE(headEnd, std::string::npos);
        const size_t title = html.find("<title>");
        EXPECT_LT(html.find("</style>"), title) << "the frame's styles come first";
        EXPECT_LT(title, headEnd);
        // A second title would mean that the frame brings one of its own beside the page's.
        EXPECT_EQ(html.find("<title>", title + 1), std::string::npos);
        // The 15 is the length of "</head>\n<body>\n". The rest is compared byte for byte with the
        // file, so a page whose body holds ${BASE_URL}, which is filled in when served, would not
        // pass here.
        EXPECT_EQ(html.substr(headEnd + 15), body + "</body></html>\n");
        EXPECT_EQ(html.find("${PAGE_"), std::string::npos);
    }
}

// The page's parts are spliced into the frame once, whatever their text says; a page without
// its "<body>" line, or a frame without its marks, is no page.
TEST_F(WebStandinTest, APageIsSplicedIntoTheFrameOnce) {
    const auto data = dir / "web";
    std::filesystem::create_directories(data / "pages");
    const auto write = [&](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    // The body of this page contains the frame's own head mark as text. A second replacing pass
    // over the result would fill it in, while ${BASE_URL} is meant to be filled.
    write(data / "pages" / "one.html", "<title>T</title>\n<body>\n<p>${PAGE_HEAD} at ${BASE_URL}</p>\n");
    write(data / "pages" / "bare.html", "<body>\n<p>B</p>\n");
    write(data / "pages" / "headless.html", "<title>T</title>\n<p>B</p>\n");
    // For "one" the text before the body line, "<title>T</title>\n", goes to the head mark and the
    // text after it to the body mark. For "bare" nothing stands before that line, so the head part
    // is empty and the page is still served. A frame with a mark missing, or with the marks in the
    // wrong order, gives no page.
    const struct {
        const char* frame;
        const char* page;
        std::string served;  // "": not found
    } cases[] = {
        {"<head>${PAGE_HEAD}</head><body>${PAGE_BODY}</body>", "one",
         "<head><title>T</title>\n</head><body><p>${PAGE_HEAD} at BASE</p>\n</body>"},
        {"<head>${PAGE_HEAD}</head><body>${PAGE_BODY}</body>", "bare", "<head></head><body><p>B</p>\n</body>"},
        {"<head>${PAGE_HEAD}</head><body>${PAGE_BODY}</body>", "headless", ""},
        {"<head>${PAGE_HEAD}</head><body></body>", "one", ""},
        {"<body>${PAGE_BODY}</body><head>${PAGE_HEAD}</head>", "one", ""},
        {"<head>${PAGE_HEAD}</head><body>${PAGE_BODY}</body>", "missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + " " + c.page);
        write(data / "page-frame.html", c.frame);
        standin::WebStandin::Options o;
        o.dataDir = data;
        web = std::make_unique<standin::WebStandin>(o);
        const Reply reply = get(std::string("pages/") + c.page + ".html");
        std::string expected = c.served;
        if (const size_t at = expected.find("BASE"); at != std::string::npos)
            expected.replace(at, 4, web->baseUrl());
        EXPECT_EQ(reply.status, c.served.empty() ? 404 : 200);
        if (!c.served.empty()) {
            EXPECT_EQ(reply.body, expected);
        }
    }
}

TEST_F(WebStandinTest, AConfirmedPasswordChangeIsWhatTheLoginTakes) {
    // Makes sure that the data still starts with the old password; without it the refusals further
    // down would prove nothing.
    ASSERT_EQ(status(login("tester", "123456")), 1);
    // A wrong old password changes nothing.
    EXPECT_EQ(status(command(
                  "changepass",
                  {{"email", "tester"}, {"oldpass", bytes("nope")}, {"pass", bytes("moi12345")}})),
              0);
    // The email field carries the account's nick here. Old and new password both go as byte lists,
    // as at the login.
    const Json changed =
        command("changepass",
                {{"email", "tester"}, {"oldpass", bytes("123456")}, {"pass", bytes("moi12345")}});
    ASSERT_EQ(status(changed), 1);
    // The server password it names is the one the game server takes: the account's own.
    EXPECT_EQ(changed["data"][0]["pass"], "srv-pass");
    // The old password has to stop working: a change that merely added the new one would pass the
    // login below.
    EXPECT_EQ(status(login("tester", "123456")), 0);
    const Json again = login("tester", "moi12345");
    ASSERT_EQ(status(again), 1);
    // The same id as before, so the change kept the account and did not make a new one.
    EXPECT_EQ(again["data"][0]["uid"], 42);
    // The protected account still asks for its code.
    EXPECT_EQ(login("baove", "123456")["data"][0].value("IsAccountProtected", 0), 1);
}

TEST_F(WebStandinTest, ARegistrationNeedsTheCaptchaShownToThatDeviceAndThenLogsInEverywhere) {
    // The game server runs from before the registration, on the accounts the web one writes.
    auto game = options();
    // Without accounts in its options, the game server can know the new player from the shared
    // file alone. It is started first, so it has to notice an account written while it runs.
    game.accounts.clear();
    game.accountsFile = dir / "shared-accounts.json";
    start(game);

    // Each refusal has a cause of its own. The try from device-2 leaves device-1's captcha alone;
    // the wrong answer from device-1 then uses it up, which is why the right answer fails straight
    // after it.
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
    // A fresh captcha is fetched for this try, so the taken nick is the reason left for the
    // refusal.
    EXPECT_EQ(status(registration("nguoimoi", captcha("device-1"), "device-1")), 0)
        << "the nick is taken now";

    // The game login carries the account's id and the server password of its login reply.
    standintest::Peer peer(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return peer.connected; }));
    peer.send(0, 1,
              {{"un", std::to_string(record["uid"].get<int64_t>())},
               {"pw", in["data"][0]["pass"]},
               {"zn", "VTola"}});
    // The login's answer arrives as a system message of the same number, 1, and the peer collects
    // it while the loop runs.
    ASSERT_TRUE(loop.runUntil([&] { return !peer.system(1).empty(); }));
    const Json answer = peer.system(1)[0];
    EXPECT_FALSE(answer.contains("ep")) << answer.dump();
    EXPECT_EQ(answer.value("un", ""), "nguoimoi");
}

// The portal answers an account's balance and profile from the store the game server plays
// on: the web stand-in reads the coins the game stand-in keeps.
TEST_F(WebStandinTest, AnAccountsGoldAndProfileAreItsOwnWithTheGameServersCoin) {
    start(sharingCoins());
    const Session tester = signIn("tester");
    const Session baove = signIn("baove", "8899");
    // Asks for the balance by the transfer command instead of the card, so the two ways can be
    // compared. It bypasses the session's call operator: the account is named by uidsend, and the
    // token still signs.
    const auto gold = [&](const Session& who) {
        const Json r =
            command("chuyengold_getmaxgold", {{"uidsend", who.uid}, {"uidreceive", "tester"}},
                    "device-1", who.token);
        return r["data"][0].value("currentgold", -1.0);
    };
    const auto profile = [&](int64_t uid) { return tester.profile(uid)["data"][0]; };
    EXPECT_EQ(gold(tester), 2500000);
    EXPECT_EQ(gold(baove), 120000) << "each account its own, not the file's";

    // A win at the game server is the portal's balance and profile gold too.
    connectAndLogin();
    server->winJackpot(standintest::kTester, 30000);
    EXPECT_EQ(gold(tester), 2530000);
    const Json me = profile(standintest::kTester);
    EXPECT_EQ(me["puid"], standintest::kTester);
    EXPECT_EQ(me["nick"], "tester");
    EXPECT_EQ(me["gold"], 2530000);
    EXPECT_EQ(me["birth"], "12-5-1995");
    EXPECT_EQ(me["fullname"], "Nguyễn Văn Thử");
    EXPECT_EQ(me["isInfoUpdated"], "1");

    // Somebody the portal does not know is nobody's card.
    EXPECT_EQ(status(tester.profile(5)), 0);
    // The achievements are asked for without a token and are answered all the same.
    EXPECT_EQ(command("achievement", {{"uid", "42"}})["data"].size(), 3u);
}

// The servers of two games (one program) keep one coin per account: what is won at one is
// the balance and the coin at the other, and a session that stayed behind at the first never
// puts its old coin back.
TEST_F(WebStandinTest, TheServersOfTwoGamesKeepOneCoinPerAccount) {
    const auto tienLen = sharingCoins();
    // A copy that differs in the game's id alone, so both servers work on the same coins file.
    auto lieng = tienLen;
    lieng.gameId = 200;
    start(tienLen);
    standin::GameStandin liengServer(lieng);
    const Session tester = signIn("tester");
    const auto gold = [&] { return tester.gold(); };
    // Returns the peer because the connection lasts as long as that object does: the caller has to
    // keep it to stay logged in. The lambda returns a value, so the checks in it are EXPECT.
    const auto logInAt = [&](const standin::GameStandin& at) {
        auto peer = std::make_unique<standintest::Peer>(at.port());
        EXPECT_TRUE(loop.runUntil([&] { return peer->connected; }));
        peer->send(
            0, 1,
            {{"un", std::to_string(standintest::kTester)}, {"pw", "srv-pass"}, {"zn", "VTola"}});
        EXPECT_TRUE(loop.runUntil([&] { return !peer->system(1).empty(); }));
        return peer;
    };

    // This session stays open while the account plays at the other server. It is the one that
    // still holds 2530000 when the coin has moved on.
    connectAndLogin();  // at Tiến lên's server
    server->winJackpot(standintest::kTester, 30000);
    auto atLieng = logInAt(liengServer);
    EXPECT_EQ(liengServer.coin(standintest::kTester), 2530000) << "the coin won at the other game";
    liengServer.winJackpot(standintest::kTester, 1000);
    // 2530000 and 1000 won at the second server make 2531000. Had that server started from the
    // 2500000 of the data, the portal would show 2501000.
    EXPECT_EQ(gold(), 2531000);

    // Back at the first server: the session still held there ends with its old coin.
    auto again = logInAt(*server);
    // If the ending session wrote back its own 2530000, the 1000 won elsewhere would be lost, here
    // and in the portal's balance below.
    EXPECT_EQ(server->coin(standintest::kTester), 2531000);
    EXPECT_EQ(gold(), 2531000);
}

TEST_F(WebStandinTest, TheRoomReplyNamesTheServerOfTheGamesBoards) {
    standin::WebStandin::Options o;
    o.dataDir = std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
    o.signSecret = kSecret;
    o.gameServer = "127.0.0.1:18090";
    // A server for one game by its id. Game "40" has no entry and so falls back to gameServer.
    o.gameServers = {{"200", "127.0.0.1:18091"}};
    web = std::make_unique<standin::WebStandin>(o);
    const auto server = [&](const char* gid) {
        return command("roomgame", {{"uid", "42"}, {"gid", gid}})["data"][0].value("serverid", "");
    };
    EXPECT_EQ(server("200"), "127.0.0.1:18091");
    EXPECT_EQ(server("40"), "127.0.0.1:18090");
}

// ---- The portal's players, friends, messages, articles and gold ----

Json replyFile(const std::string& name) {
    // Reads a reply as it lies in the data, with marks such as ${BASE_URL} still unfilled. Broken
    // JSON throws here and fails the test.
    return Json::parse(standin::readFile(std::filesystem::path(VTOLA_SOURCE_DIR) /
                                         "tools/standin/data/web/replies" / (name + ".json")));
}

// Whoever a list shows opens his own card: a player of a leaderboard or a guild's members is
// that player with that gold, a guild of any guild list that guild.
TEST_F(WebStandinTest, EveryPlayerAndGuildOfTheListsOpensItsOwnCard) {
    const Session tester = signIn("tester");
    // Rows from the rich list, the tops by game and the two guild lists are gathered here and then
    // checked by one loop, since each has to open a card by its uid.
    std::vector<Json> players;
    const Json rich = replyFile("getTopDaiGia"), tops = replyFile("topuserbygame");
    for (const auto& row : rich["data"])
        players.push_back(row);
    std::set<std::string> games;
    for (const auto& game : tops["data"]) {
        EXPECT_FALSE(game["list"].empty()) << game.dump();
        games.insert(game.value("gameid", ""));
        for (const auto& row : game["list"])
            players.push_back(row);
    }
    EXPECT_EQ(games, (std::set<std::string>{"40", "201", "34", "200", "42", "250", "41"}))
        << "a top of every game played at a table";
    for (const char* list : {"topcontributeonmonth", "searchuserinass"}) {
        const Json members = replyFile(list);
        for (const auto& row : members["data"])
            players.push_back(row);
    }
    // The card has to agree with the row in nick and gold. A changed figure in one reply file
    // therefore has to be changed wherever the same player is listed.
    for (const auto& row : players) {
        const Json card = tester.profile(row.value("uid", 0));
        ASSERT_EQ(status(card), 1) << row.dump();
        // The lists do not agree on the name of this field: some rows have nick, others nickname.
        const std::string nick =
            row.contains("nick") ? row.value("nick", "") : row.value("nickname", "");
        EXPECT_EQ(card["data"][0].value("nick", ""), nick);
        // coinOf() turns the row's gold into a number that can be compared with the card's.
        EXPECT_EQ(card["data"][0].value("gold", 0.0), standin::coinOf(row["gold"])) << nick;
    }
    for (const char* list : {"getTopAssociation", "strongass", "strongassonday", "topgreatass",
                             "toprichass", "searchass"}) {
        const Json guilds = replyFile(list);
        for (const auto& row : guilds["data"]) {
            const Json card =
                command("association",
                        {{"uid", tester.uid}, {"assid", std::to_string(row.value("assid", 0))}},
                        "device-1", tester.token);
            ASSERT_EQ(status(card), 1) << list << row.dump();
            EXPECT_EQ(card["data"][0].value("Name", ""), row.value("assname", "")) << list;
            // Not each guild list names the owner, so he is compared just where the row has him.
            if (row.contains("ownernick")) {
                EXPECT_EQ(card["data"][0].value("OwnerNickName", ""), row.value("ownernick", ""));
            }
        }
    }
    // Unknown ids are refused, which shows that the cards above were looked up and not made up for
    // any id.
    EXPECT_EQ(status(tester("association", {{"assid", "999"}})), 0);
    EXPECT_EQ(status(tester.profile(999999)), 0);
}

// A command acts for the account whose login signed it, and for no other.
TEST_F(WebStandinTest, APortalCommandActsOnlyForTheAccountThatSignedIt) {
    const Session tester = signIn("tester");
    ASSERT_EQ(status(tester("getListFriend")), 1);
    // The same command for the same account as above, but signed without a token: naming an id is
    // not enough.
    EXPECT_EQ(status(command("getListFriend", {{"uid", "42"}})), 0) << "no login";
    // The request is signed with the right token for 42 but carries a second uid, 43, behind the
    // session's own. It has to be refused rather than answered for either account.
    const Json other = tester("getListFriend", {{"uid", "43"}});
    EXPECT_EQ(status(other), 0) << other.dump();
    EXPECT_EQ(status(tester("useCard", {{"uid", "43"},
                                        {"serial", "123456789"},
                                        {"cardnumber", "987654321"},
                                        {"cardtype", "0"}})),
              0);
    // The articles are anybody's.
    EXPECT_EQ(status(command("listevent", {})), 1);
    // A renewed token is the account's whose token it renewed, and nobody's for another one.
    const auto renew = [&](const std::string& uid) {
        // The renewal is itself signed without a token and carries the token as a field. The
        // session returned pairs the new token with the id that was asked for, so the checks below
        // show whether that pair can act.
        const Json r = command("renewtoken", {{"uid", uid}, {"token", tester.token}});
        return Session{this, uid, r["data"][0].value("token", "")};
    };
    EXPECT_EQ(status(renew("42")("getListFriend")), 1);
    EXPECT_EQ(status(renew("43")("getListFriend")), 0);
}

TEST_F(WebStandinTest, FriendsRequestsAndSearchesAreEachAccountsOwn) {
    const Session tester = signIn("tester");
    const Session baove = signIn("baove", "8899");
    // Collects names in a set, so neither the order of the rows nor a repeated row matters to the
    // comparisons.
    const auto nicks = [](const Json& reply, const char* key = "nickname") {
        std::set<std::string> out;
        for (const auto& row : reply["data"])
            out.insert(row.value(key, ""));
        return out;
    };
    const Json friends = tester("getListFriend");
    EXPECT_EQ(nicks(friends), (std::set<std::string>{"an", "PhuOng", "ChiChi"}));
    for (const auto& row : friends["data"])
        for (const char* key : {"uid", "puid", "gold", "status", "gamename", "roomname", "avatar"})
            EXPECT_TRUE(row.contains(key)) << key;
    EXPECT_EQ(nicks(baove("getListFriend")), std::set<std::string>{});

    // By first letter (in any case) and by a part of the nick, the searcher left out.
    EXPECT_EQ(nicks(tester("searchFriend", {{"key", bytes("B")}, {"type", "1"}})),
              (std::set<std::string>{"baove", "boss", "bình", "BachThu", "BachThu11", "BachThu21",
                                     "BacTy", "BacTy17", "BaoSam", "BachDinh"}));
    // The part is found whatever the case: "tieuphu1" matches "TieuPhu12". Type 2 searches by a
    // part, type 1 by the first letter.
    EXPECT_EQ(nicks(tester("searchFriend", {{"key", bytes("tieuphu1")}, {"type", "2"}})),
              (std::set<std::string>{"TieuPhu12"}));
    // The key holds a letter of more than one byte, so this also covers the way from byte list
    // back to text.
    EXPECT_EQ(nicks(tester("searchFriend", {{"key", bytes("bình")}, {"type", "2"}})),
              (std::set<std::string>{"bình"}));
    // The searcher's own nick is left out, which leaves nobody, and an empty result is answered as
    // a refusal.
    EXPECT_EQ(status(tester("searchFriend", {{"key", bytes("tester")}, {"type", "2"}})), 0);

    // A request to a player of the portal is taken at once; to an account it waits for him.
    const auto add = [&](const Session& from, const std::string& to) {
        return from("sendaddfriend", {{"uidreceive", to}, {"messsend", "Kết bạn nhé"}});
    };
    EXPECT_EQ(status(add(tester, "2001")), 1);
    EXPECT_TRUE(nicks(tester("getListFriend")).count("VuaBai"));
    EXPECT_FALSE(nicks(tester("getlistaddfriendmessage")).count("VuaBai"))
        << "his own request is answered by it";
    EXPECT_EQ(status(add(tester, "2001")), 0) << "a friend already";
    // Neither oneself nor an unknown id can be asked.
    EXPECT_EQ(status(add(tester, "42")), 0);
    EXPECT_EQ(status(add(tester, "777777")), 0);
    // 43 is an account that can sign in, so the request waits for its answer and no friendship
    // shows yet.
    EXPECT_EQ(status(add(tester, "43")), 1);
    EXPECT_FALSE(nicks(tester("getListFriend")).count("baove"));
    const Json waiting = baove("getlistaddfriendmessage");
    ASSERT_EQ(waiting["data"].size(), 1u);
    EXPECT_EQ(waiting["data"][0]["uid"], 42);
    EXPECT_EQ(waiting["data"][0]["messagecontent"], "Kết bạn nhé");
    const auto answer = [&](const Session& who, const std::string& from, const char* yes) {
        return who("answeraddfriendmessage", {{"uidreceive", from}, {"status", yes}});
    };
    // One answer makes the friendship on both sides, as the two lists below show, and it uses the
    // request up.
    EXPECT_EQ(status(answer(baove, "42", "1")), 1);
    EXPECT_TRUE(nicks(tester("getListFriend")).count("baove"));
    EXPECT_TRUE(nicks(baove("getListFriend")).count("tester"));
    EXPECT_EQ(status(answer(baove, "42", "1")), 0) << "answered already";
    // A refusal makes no friend.
    EXPECT_EQ(status(answer(tester, "52", "0")), 1);
    EXPECT_FALSE(nicks(tester("getListFriend")).count("bình"));
    // Accepting one request and refusing the other has emptied the list, so a refusal removes its
    // request too.
    EXPECT_EQ(nicks(tester("getlistaddfriendmessage")), std::set<std::string>{});
    EXPECT_EQ(status(tester("getuserfromfacebook", {{"listfb", "f1,f2"}})), 1);
}

TEST_F(WebStandinTest, AMessageIsReadOnceOpenedAndASentOneReachesItsPlayer) {
    const Session tester = signIn("tester");
    const Session baove = signIn("baove", "8899");
    // The count comes as text, not as a number, hence the comparisons with "2" and "0".
    const auto unread = [](const Session& who) { return who("notreadmess").value("message", ""); };
    EXPECT_EQ(unread(tester), "2");
    const Json inbox = tester("messages", {{"date", "01012026"}});
    ASSERT_EQ(inbox["data"].size(), 3u);
    EXPECT_EQ(inbox["data"][1]["n"], "an");
    EXPECT_EQ(inbox["data"][1]["isread"], 0);
    EXPECT_EQ(inbox["data"][1]["cdate"].get<std::string>().size(), 14u);
    // dump() writes the numeric id as the digits the form field needs.
    const std::string id = inbox["data"][1]["id"].dump();
    const Json opened = tester("message", {{"messid", id}});
    ASSERT_EQ(status(opened), 1);
    EXPECT_EQ(opened["data"][0]["t"], "Tối nay 8 giờ vào Phòng B1 chơi Tiến lên nhé.");
    // Opening the message is what marked it as read: the count falls from 2 to 1, and the inbox
    // shows the flag changed. Listing the inbox before had not done so.
    EXPECT_EQ(unread(tester), "1");
    EXPECT_EQ(tester("messages")["data"][1]["isread"], 1);
    // The id is a real one, but it belongs to the other account's inbox.
    EXPECT_EQ(status(baove("message", {{"messid", id}})), 0) << "another's message";

    EXPECT_EQ(status(baove("messages")), 0) << "an empty inbox says so";
    EXPECT_EQ(unread(baove), "0");
    ASSERT_EQ(status(tester("sendofflinemessagetouser",
                            {{"uidreceive", "43"}, {"messsend", "Chào bạn"}})),
              1);
    EXPECT_EQ(unread(baove), "1");
    const Json got = baove("messages");
    ASSERT_EQ(got["data"].size(), 1u);
    EXPECT_EQ(got["data"][0]["n"], "tester");
    EXPECT_EQ(baove("message", {{"messid", got["data"][0]["id"].dump()}})["data"][0]["t"],
              "Chào bạn");
    // A guild invitation needs a guild of one's own.
    EXPECT_EQ(status(tester("sendmessageinvitejoinassociation",
                            {{"uidreceive", "43"}, {"messsend", "Vào bang nhé"}})),
              0);
}

TEST_F(WebStandinTest, TheArticlesOfEachTabArePagesOfThePortal) {
    for (const char* list : {"listevent", "listnews"}) {
        const Json rows = command(list, {})["data"];
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(rows.empty()) << list;
        for (const auto& row : rows) {
            const std::string url = row.value("url", "");
            ASSERT_EQ(url.rfind(web->baseUrl() + "/pages/", 0), 0u) << url;
            // The base address and its slash are cut off because get() puts them in front again.
            EXPECT_EQ(get(url.substr(web->baseUrl().size() + 1)).status, 200) << url;
            EXPECT_EQ(row.value("cdate", "").size(), 14u);
            // The id of a row has to lead to the article with the same title, so list and detail
            // cannot drift apart.
            EXPECT_EQ(
                command("getEventDetail", {{"articleid", row["id"].dump()}})["data"][0]["title"],
                row["title"]);
        }
    }
    EXPECT_NE(command("listevent", {})["data"][0]["title"],
              command("listnews", {})["data"][0]["title"]);
    // A guide for each of the eight games, each a page of the portal.
    const Json guides = replyFile("guidegame");
    std::set<std::string> titles;
    for (const auto& g : guides["data"]) {
        titles.insert(g.value("gtitle", ""));
        std::string link = g.value("glink", "");
        // The file still has the mark in front of each address. Its 12 characters, slash included,
        // are removed to leave the relative name that get() takes.
        link.replace(0, std::string("${BASE_URL}/").size(), "");
        EXPECT_EQ(get(link).status, 200) << link;
    }
    // A set counts different titles, so two guides with the same title would fail here.
    EXPECT_EQ(titles.size(), 8u);
    EXPECT_TRUE(titles.count("Hướng dẫn chơi Chắn"));
}

// A scratch card credits the account once (the balance, the profile and the game server's
// coin), a transfer moves gold to the other player, a profile change is what the card shows.
TEST_F(WebStandinTest, CardsTransfersAndTheProfileChangeTheAccount) {
    start(sharingCoins());  // the game server shares its coins from its start
    const Session tester = signIn("tester");
    // The same card can be handed in by two commands that name its fields differently: naptien
    // takes code and type, useCard takes cardnumber and cardtype.
    const auto card = [&](const char* api, const std::string& serial, const std::string& code) {
        const bool host = std::string(api) == "naptien";
        return tester(api, {{"serial", serial},
                            {host ? "code" : "cardnumber", code},
                            {host ? "type" : "cardtype", "0"}});
    };
    const Json topUp = card("useCard", "100000000001", "555566667777");
    ASSERT_EQ(status(topUp), 1) << topUp.dump();
    EXPECT_EQ(topUp.value("message", ""),
              "Nạp thẻ thành công. Tài khoản của bạn được cộng 100.000 Gold.");
    // 2500000 at the start and 100000 for the card.
    EXPECT_EQ(tester.gold(), 2600000);
    EXPECT_EQ(status(card("useCard", "100000000001", "555566667777")), 0) << "a card once";
    EXPECT_EQ(status(card("naptien", "100000000002", "555566667778")), 1) << "the lobby's card";
    // A serial that is too short, a missing code and a serial with a character that is no digit.
    // None of them may credit anything.
    for (auto [serial, code] : {std::pair{"12345", "555566667777"}, std::pair{"100000000003", ""},
                                std::pair{"1000000000<3", "555566667777"}})
        EXPECT_EQ(status(card("useCard", serial, code)), 0) << serial << " " << code;
    // Two cards were taken, 2500000 + 2 * 100000. The repeated one and the three malformed ones
    // left no trace.
    EXPECT_EQ(tester.gold(), 2700000);
    connectAndLogin();
    EXPECT_EQ(server->coin(standintest::kTester), 2700000) << "the game server plays with it";

    // The receiver may be given by id or by nick; the sender is the session's own account.
    const auto send = [&](const std::string& to, const std::string& amount) {
        return tester(
            "transfergold",
            {{"uidsend", tester.uid}, {"uidreceive", to}, {"transgold", amount}, {"imei", "d"}});
    };
    const Json sent = send("51", "50000");
    ASSERT_EQ(status(sent), 1) << sent.dump();
    // 2700000 less 50000. The reply already carries the new balance.
    EXPECT_EQ(sent["data"][0]["currentgold"], 2650000);
    EXPECT_EQ(tester.profile(51)["data"][0]["gold"], 1250000);
    EXPECT_EQ(status(send("an", "1000")), 1) << "named by nick";
    // Refused are a transfer to oneself, amounts of zero and below, an unknown receiver, and
    // 2000000, although the balance of 2649000 would cover it.
    for (auto [to, amount] : {std::pair{"42", "1000"}, std::pair{"51", "0"}, std::pair{"51", "-5"},
                              std::pair{"51", "2000000"}, std::pair{"nobody", "1000"}})
        EXPECT_EQ(status(send(to, amount)), 0) << to << " " << amount;
    // 2650000 less the 1000 sent by nick: the refused transfers took nothing.
    EXPECT_EQ(tester.gold(), 2649000);

    // The full name goes as a byte list, the birth date and the phone number as plain text.
    ASSERT_EQ(status(tester("updateprofile", {{"fullname", bytes("Trần Thử")},
                                              {"gender", ""},
                                              {"birth", "1-2-1990"},
                                              {"email", ""},
                                              {"phone", "0900000001"},
                                              {"address", ""},
                                              {"identity", ""}})),
              1);
    const Json me = tester.profile(42)["data"][0];
    EXPECT_EQ(me["fullname"], "Trần Thử");
    EXPECT_EQ(me["birth"], "1-2-1990");
    EXPECT_EQ(me["phone"], "0900000001");
}

// Both stand-in programs: the help option prints the usage and the help line and starts
// nothing; any other argument is refused with the usage.
TEST(StandinPrograms, HelpPrintsTheUsageAndAStrayArgumentIsRefused) {
    // The arguments go through the shell, so "--help x" arrives as two of them. It shows that a
    // stray argument is refused even behind a valid option.
    const struct {
        const char* program;
        const char* args;
        int status;
    } cases[] = {{"vtola-standin-web", "--help", 0},  {"vtola-standin-web", "serve", 2},
                 {"vtola-standin-game", "-h", 0},     {"vtola-standin-game", "--help x", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args);
        // The programs are looked for in the directory programDir() gives, so they have to be
        // built there before this test runs.
        const auto program = runtime::paths::programDir() / c.program;
        // A server that started anyway is stopped by the time-out, which fails the test.
        FILE* out = ::popen(("timeout 20 " + program.string() + " " + c.args + " 2>&1").c_str(), "r");
        ASSERT_TRUE(out);
        std::string text;
        char buffer[512];
        // Reads until the program closes its output, so it is never stopped by a full pipe and the
        // text is whole before the checks.
        while (size_t n = std::fread(buffer, 1, sizeof buffer, out))
            text.append(buffer, n);
        // pclose() gives a wait status, not the exit code. The code may be read from it just when
        // the program ended by itself, which the next line makes sure of.
        const int status = ::pclose(out);
        ASSERT_TRUE(WIFEXITED(status));
        // A program cut off by the time-out shows up here as 124, which matches none of the cases.
        EXPECT_EQ(WEXITSTATUS(status), c.status) << text;
        EXPECT_EQ(text.rfind(std::string("Usage: ") + c.program + "\n", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with("  -h, --help  print this and end\n")) << text;
        // The usage alone is not enough: a program that printed it and then began to serve as well
        // would be caught here.
        EXPECT_EQ(text.find("serving"), std::string::npos) << text;
    }
}

}  // namespace
