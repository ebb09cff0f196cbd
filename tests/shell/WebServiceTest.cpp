#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "runtime/core/Loop.h"
#include "runtime/net/WireValue.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/services/StringUtils.h"
#include "support/HttpServer.h"
#include "support/WebServiceStandin.h"

using shell::InfoStoredOnClientManager;
using shell::PreLoader;
using shell::WebServiceControler;
using shell::WsCommand;

namespace {

// The result of one call. A failure fills errorUrl if an error handler was given; without one it
// arrives as a reply that carries a client failure status.
struct Outcome {
    std::optional<std::string> reply;
    std::optional<std::string> errorUrl;
    bool done() const { return reply || errorUrl; }
    // -999 stands for a missing or unparsable reply, which keeps that case apart from the statuses
    // the tests expect.
    int status() const {
        const auto parsed = runtime::wire::parse(reply.value_or(""));
        return parsed ? static_cast<int>(runtime::wire::int64FromAny(*parsed, "status")) : -999;
    }
    std::string message() const {
        const auto parsed = runtime::wire::parse(reply.value_or(""));
        return parsed ? runtime::wire::textFromAny(*parsed, "message") : "";
    }
};

// Members are destroyed in reverse order, so the preloader goes first, then the server, and the
// loop last.
struct WebService : shelltest::ShellEnv {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::unique_ptr<standin::WebStandin> server = support::startWebStandin();
    PreLoader preloader;

    WebService() {
        // The stand-in's configuration: its endpoint and the login templates.
        preloader.urlGamePath.apiConfig = server->baseUrl() + "/apiconfig.txt";
        bool loaded = false;
        // The listener is added before init starts the load, so the event cannot pass unnoticed.
        preloader.webserviceInfo.addEventListener("LOAD_CONFIG_WS",
                                                  [&](runtime::Event&) { loaded = true; });
        preloader.webserviceInfo.init(preloader.urlGamePath.apiConfig);
        EXPECT_TRUE(loop.runUntil([&] { return loaded; }));
    }

    std::string endpoint() const { return preloader.webserviceInfo.wsPath(); }

    // An empty path means the configured endpoint. Tests pass another path to reach a closed port
    // or a redirecting server, and withErrorHandler chooses which of the two failure routes is
    // taken.
    Outcome call(const WsCommand& command, bool withErrorHandler = true, bool appendUid = true,
                 std::string path = "") {
        Outcome out;
        auto request = WebServiceControler::create(path.empty() ? endpoint() : path);
        request->isAppendUID = appendUid;
        WebServiceControler::ErrorHandler onError;
        // Otherwise onError stays an empty function, which is how a caller without an error
        // handler looks to the request.
        if (withErrorHandler)
            onError = [&](const std::string& url, const std::string&) { out.errorUrl = url; };
        request->callWebService(
            command, [&](const std::string& reply) { out.reply = reply; }, onError);
        request.reset();  // a request in flight keeps itself alive
        EXPECT_TRUE(loop.runUntil([&] { return out.done(); }));
        return out;
    }

    // Logs in as the stand-in's user 42 with a password, as the login panel would.
    void login() {
        // The credentials are stored as well as sent, because a later renewal logs in again
        // without asking; the renewal test finds this same password in the repeated login.
        InfoStoredOnClientManager::saveNickNameAndPass("tester", "secret&=1");
        // The uid is not appended, since it only becomes known from this reply. The password
        // contains & and =, the characters that separate fields, so it also tests the encoding.
        const auto out = call({preloader.webserviceInfo.loginOpenIdParams(),
                               {shell::StringUtils::encodeToByteString("tester"),
                                shell::StringUtils::encodeToByteString("secret&=1"), "0", ""}},
                              true, false);
        const auto reply = runtime::wire::parse(*out.reply);
        preloader.loginInfo = shell::LoginInfo::parse(runtime::wire::firstData(*reply));
        preloader.setLoginToken(
            runtime::wire::textFromAny(runtime::wire::firstData(*reply), "token"));
        ASSERT_FALSE(preloader.loginToken().empty());
    }

    // Needs at least one logged request, as back() on an empty list is undefined.
    standin::WebStandin::Request last() const { return server->requests().back(); }
    std::vector<std::string> apiNames() const {
        std::vector<std::string> names;
        for (const auto& r : server->requests())
            names.push_back(r.apiName);
        return names;
    }
};

// Keeps the order in which the fields were sent, so comparisons cover the order as well as the
// presence of each field.
std::vector<std::string> names(const standin::WebStandin::Request& r) {
    std::vector<std::string> out;
    for (const auto& f : r.fields)
        out.push_back(f.first);
    return out;
}

}  // namespace

TEST_F(WebService, SignedRequestsCarryTheUserIdAfterTheApiName) {
    login();
    struct Case {
        WsCommand command;
        bool appendUid;
        std::vector<std::string> fields;
        bool signedWithToken;
    };
    // Expected order: apiName, the appended uid, the template's own fields, then version, did and
    // sign. So message&messid={0} with "9" is sent as apiName, uid, messid, version, did, sign. In
    // the transfergold case uidsend= and uidreceive= do not contain the text "uid=", so the uid is
    // still added there.
    const std::vector<Case> cases = {
        {{"message&messid={0}", {"9"}},
         true,
         {"apiName", "uid", "messid", "version", "did", "sign"},
         true},
        {"listevent", true, {"apiName", "uid", "version", "did", "sign"}, true},
        // Already holds "uid=": sent as it is, even for another user.
        {{"userinfo&uid={0}&uidget={1}", {"5", "7"}},
         true,
         {"apiName", "uid", "uidget", "version", "did", "sign"},
         true},
        {{"transfergold&uidsend={0}&uidreceive={1}&transgold={2}&imei={3}",
          {"42", "7", "100", "x"}},
         true,
         {"apiName", "uid", "uidsend", "uidreceive", "transgold", "imei", "version", "did", "sign"},
         true},
        // Exempt: no uid, and the token stays out of the signature.
        {"config", true, {"apiName", "version", "did", "sign"}, false},
        {{"guidegame&gid={0}", {""}}, true, {"apiName", "gid", "version", "did", "sign"}, false},
        // "register&" does not match register_v3.
        {{"register_v3&email={0}", {"a"}},
         true,
         {"apiName", "uid", "email", "version", "did", "sign"},
         true},
        {"listevent", false, {"apiName", "version", "did", "sign"}, true},
        // A template piece without "=" is neither sent nor signed; an empty value is sent empty.
        {{"listnews&junk&email={0}", {""}},
         true,
         {"apiName", "uid", "email", "version", "did", "sign"},
         true},
    };
    for (const auto& c : cases) {
        call(c.command, true, c.appendUid);
        const auto r = last();
        EXPECT_TRUE(r.signValid) << c.command.templ;
        EXPECT_EQ(names(r), c.fields) << c.command.templ;
        // An empty token in the log means that the signature was made without one, as for config
        // and guidegame.
        EXPECT_EQ(!r.token.empty(), c.signedWithToken) << c.command.templ;
    }
    // Index 0 is the login, so index 1 is the first case, where 42 was appended, and index 3 is
    // the third, whose template supplied 5 itself.
    EXPECT_EQ(server->requests()[1].field("uid"), "42");
    EXPECT_EQ(server->requests()[3].field("uid"), "5");
    EXPECT_EQ(last().field("version"), "2.0");
    EXPECT_EQ(last().field("did"), "55555555555555555555555555555555555889");
    const auto& device = runtime::DeviceInfo::current();
    // The manufacturer stands at both ends of the device text.
    EXPECT_EQ(last().deviceInfo, device.manufacturer + "|" + device.runtimeVersion + "|" +
                                     device.os + "|" + device.manufacturer);
}

TEST_F(WebService, AFilledValueIsOneWholeFieldWhateverItHolds) {
    login();
    // If the value were put into the template before it is split at &, this text would add fields
    // named b, uid and sign. The checks below find it whole in content, with uid still 42.
    const std::string text = "a&b=c&uid=99&sign=0";
    const auto out = call({preloader.webserviceInfo.feedBackParams(), {"42", "QQ==", text}});
    EXPECT_EQ(out.status(), 1);
    const auto r = last();
    EXPECT_TRUE(r.signValid);
    EXPECT_EQ(names(r), (std::vector<std::string>{"apiName", "uid", "title", "content", "version",
                                                  "did", "sign"}));
    EXPECT_EQ(r.field("uid"), "42");
    EXPECT_EQ(r.field("title"), "QQ==");
    EXPECT_EQ(r.field("content"), text);
}

TEST_F(WebService, SignInputRunsTheValuesTogetherThenTokenAndSecret) {
    // The values are joined in field order without names or separators: userinfo, 5, 7, 2.0, D,
    // then the token TK and the secret. The empty email adds nothing.
    const runtime::FormFields fields = {{"apiName", "userinfo"}, {"uid", "5"}, {"uidget", "7"},
                                        {"version", "2.0"},      {"did", "D"}, {"email", ""}};
    EXPECT_EQ(WebServiceControler::signInput(fields, "TK"), "userinfo572.0DTKtest-secret");
    EXPECT_EQ(WebServiceControler::signInput(fields, ""), "userinfo572.0Dtest-secret");
}

TEST_F(WebService, FailureStatusReachesTheCallerWithItsMessage) {
    login();
    server->queueStatus("listevent", 5);
    const auto out = call("listevent");
    // A refusal by the service is still a reply, so it comes through the reply callback even
    // though an error handler was given.
    EXPECT_EQ(out.status(), 5);
    EXPECT_EQ(out.message(), "Yêu cầu bị từ chối.");
}

TEST_F(WebService, TransferFailuresAndBadRepliesEndEveryRequest) {
    login();
    const std::string closed = "http://127.0.0.1:1/mobile/api";
    // The handler receives the address that was tried, not the configured endpoint.
    EXPECT_EQ(call("listevent", true, true, closed).errorUrl, closed);
    const auto withoutHandler = call("listevent", false, true, closed);
    EXPECT_EQ(withoutHandler.status(), WebServiceControler::STATUS_CLIENT_FAILURE);
    EXPECT_EQ(withoutHandler.message(), "Không thể tải thông tin.");

    // The same two endings apply at the regular endpoint: the handler gets its address, or the
    // caller gets a client failure status.
    EXPECT_EQ(call("notjson").errorUrl, endpoint());
    EXPECT_EQ(call("notjson", false).status(), WebServiceControler::STATUS_CLIENT_FAILURE);

    // A wrong signature is refused by the service.
    runtime::Settings settings = runtime::Settings::current();
    // Only the signing secret changes. The signature then no longer matches the one the service
    // computes, and the refusal reaches the caller as an error.
    settings.set("webService.signSecret", "other");
    runtime::Settings::setCurrent(settings);
    EXPECT_TRUE(call("listevent").errorUrl);
    EXPECT_FALSE(last().signValid);
}

TEST_F(WebService, ASignedRequestFollowsNoRedirectToAnotherHost) {
    login();
    support::HttpServer elsewhere;
    // The target would answer with a valid success, so a redirect that was followed would show up
    // as a reply instead of an error.
    elsewhere.reply("/steal", 200, R"({"status":1,"message":"","data":[]})");
    support::HttpServer moved;
    moved.on("/mobile/api", [&](const support::HttpRequest&) {
        support::HttpReply r;
        // A 307 asks the client to repeat the same method and body at the new address, so
        // following it would resend every signed field.
        r.status = 307;
        r.headers = {{"Location", elsewhere.url("/steal")}};
        return r;
    });
    const auto out = call("listevent", true, true, moved.url("/mobile/api"));
    EXPECT_EQ(out.errorUrl, moved.url("/mobile/api"));
    EXPECT_EQ(elsewhere.requestCount(), 0u) << "no nick, sign or device header left the origin";
}

TEST_F(WebService, RefusedTokenIsRenewedOnceAndTheRequestRepeated) {
    login();
    const std::string first = preloader.loginToken();
    server->expireTokens();  // the next request is answered 1002
    auto out = call({"achievement&uid={0}", {"42"}});
    EXPECT_EQ(out.status(), 1);
    EXPECT_EQ(apiNames(),
              (std::vector<std::string>{"login_v2", "achievement", "login_v2", "achievement"}));
    const auto renewal = server->requests()[2];
    // A renewal repeats the login with the stored credentials and, like the login, carries no uid.
    EXPECT_FALSE(renewal.has("uid"));
    EXPECT_TRUE(renewal.token.empty()) << "no token signs a renewal";
    EXPECT_EQ(shell::StringUtils::decodeByteToString(renewal.field("pass")), "secret&=1");
    EXPECT_NE(preloader.loginToken(), first);
    EXPECT_EQ(last().token, preloader.loginToken()) << "the new token signs the repeated request";
    // The renewed token is also written to client storage, so the stored copy and the one in
    // memory stay equal.
    EXPECT_EQ(InfoStoredOnClientManager::getTokenOpenID(), preloader.loginToken());

    server->queueStatus("listevent", 1004);
    EXPECT_EQ(call("listevent").status(), 1);
    // Four requests came before; status 1004 adds the refused listevent, a login and the repeat,
    // which makes seven.
    EXPECT_EQ(server->requestCount(), 7u);
}

TEST_F(WebService, Status1003RenewsOnlyWhileNoTokenIsHeld) {
    login();
    server->queueStatus("listevent", 1003);
    EXPECT_EQ(call("listevent").status(), 1003) << "a token is held: the caller gets the reply";

    // Called without an argument, this clears the token, which is the condition under which 1003
    // leads to a renewal.
    preloader.setLoginToken();
    server->queueStatus("listevent", 1003);
    EXPECT_EQ(call("listevent").status(), 1);
    EXPECT_FALSE(preloader.loginToken().empty());
    EXPECT_EQ(apiNames().back(), "listevent");
    EXPECT_EQ(apiNames()[apiNames().size() - 2], "login_v2");
}

TEST_F(WebService, ARenewalThatFailsOrCannotBeMadeEndsTheRequest) {
    // Nobody logged in: no renewal can be made.
    server->queueStatus("listevent", 1002, 2);
    // The queued status covers two requests: this call uses the first and the one without a
    // handler uses the second.
    EXPECT_EQ(call("listevent").errorUrl, endpoint());
    const auto silent = call("listevent", false);
    EXPECT_EQ(silent.status(), WebServiceControler::STATUS_CLIENT_FAILURE);
    EXPECT_EQ(silent.message(), "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");

    login();
    const std::string token = preloader.loginToken();
    for (const int renewal : {0, 1}) {  // refused, or a success that holds no token
        server->queueStatus("listevent", 1002);
        server->queueStatus("login_v2", renewal);
        EXPECT_EQ(call("listevent").errorUrl, endpoint()) << renewal;
        // A failed renewal leaves the earlier token in place instead of clearing it.
        EXPECT_EQ(preloader.loginToken(), token) << renewal;
    }

    // Refused again after its renewal: that reply is delivered, and no second renewal is made.
    const size_t before = server->requestCount();
    server->queueStatus("listevent", 1002, 2);
    EXPECT_EQ(call("listevent").status(), 1002);
    // The refused request, the login and the refused repeat make three; a second renewal would
    // raise the count.
    EXPECT_EQ(server->requestCount() - before, 3u);
}

TEST_F(WebService, OpenIdAccountsRenewWithTheStoredToken) {
    login();
    // These two fields switch the renewal from a password login to one based on the token.
    preloader.loginInfo->isLoginWithOpenID = "1";
    preloader.loginInfo->openIDDomain = "google";
    const std::string stored = preloader.loginToken();
    server->expireTokens();
    EXPECT_EQ(call("listevent").status(), 1);
    // Index 0 is the login and index 1 the refused listevent, so the renewal is at index 2.
    const auto renewal = server->requests()[2];
    EXPECT_EQ(renewal.apiName, "renewtoken");
    EXPECT_EQ(renewal.field("uid"), "42");
    EXPECT_EQ(renewal.field("token"), stored);
    EXPECT_FALSE(renewal.has("pass"));
}

TEST_F(WebService, OperationsWaitingForATokenRunOnceItArrives) {
    std::vector<std::string> ran;
    for (const std::string name : {"refeshGoldInLobby", "requestMessageUnread"}) {
        preloader.defineOperation(name, [&ran, name, this] {
            ran.push_back(name);
            // By the time an operation runs the token is already held, so the check that postponed
            // it now passes.
            EXPECT_TRUE(preloader.checkValidCallWS(name));
        });
    }
    EXPECT_FALSE(preloader.checkValidCallWS("refeshGoldInLobby"));
    EXPECT_FALSE(preloader.checkValidCallWS("requestMessageUnread"));
    // Asking again for a waiting operation does not queue it twice: three refused checks leave two
    // entries.
    EXPECT_FALSE(preloader.checkValidCallWS("refeshGoldInLobby"));
    EXPECT_EQ(preloader.listWSCallAfterLogin().size(), 2u);
    // An empty token does not count as an arrival, so the waiting operations stay queued.
    preloader.setLoginToken("");
    EXPECT_TRUE(ran.empty());
    preloader.setLoginToken("T");
    // They run in the order in which they were first asked for.
    EXPECT_EQ(ran, (std::vector<std::string>{"refeshGoldInLobby", "requestMessageUnread"}));
    EXPECT_TRUE(preloader.listWSCallAfterLogin().empty());
}
