// The request behind a panel's list, against the stand-in: each screen's success test, the
// overlay, the replies that no longer belong (a newer request, a drop, a sign-out) and the
// failures that are no success.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "shell/widgets/WsList.h"

using shell::PreLoader;
using shell::WsList;

namespace {

// Counts how often the list opens and ends its overlay and collects what it delivers, so a test
// can tell a reply that was ignored from one that was bound.
struct WsListFlow : shelltest::ShellFlow {
    int overlays = 0, overlayEnds = 0;
    std::vector<nlohmann::json> successes;
    std::vector<std::string> failures;

    // NotZero is the default rule. The two callbacks only count, which lets tests compare overlays
    // opened with overlays ended.
    std::unique_ptr<WsList> list(WsList::Success rule = WsList::Success::NotZero) {
        return std::make_unique<WsList>(
            *preloader, rule, [this] { ++overlays; }, [this] { ++overlayEnds; });
    }
    WsList::Handlers handlers() {
        WsList::Handlers h;
        h.onSuccess = [this](const nlohmann::json& reply) { successes.push_back(reply); };
        h.onFailure = [this](const std::string& message) { failures.push_back(message); };
        return h;
    }
    // Every request still in flight has had its answer.
    bool drained() {
        return until([] { return shell::WebServiceControler::pendingCount() == 0; });
    }
    // Waits for this list only. A superseded or dropped request may still be pending afterwards,
    // so tests about late replies also wait for drained().
    bool settled(const WsList& l) {
        return until([&] { return !l.inFlight(); });
    }
};

}  // namespace

TEST(WsListRule, EachScreensSuccessTest) {
    using S = WsList::Success;
    struct Case {
        const char* reply;
        bool notZero, one;
    };
    // NotZero accepts a status that is present and neither 0 nor "0", so even null and "ok" pass.
    // One accepts just 1 and "1". A missing status fails both rules.
    for (const Case& c : {Case{R"({"status":0})", false, false},
                          Case{R"({"status":"0"})", false, false},
                          Case{R"({"status":1})", true, true},
                          Case{R"({"status":"1"})", true, true},
                          Case{R"({"status":2})", true, false},
                          Case{R"({"status":"ok"})", true, false},
                          Case{R"({"status":null})", true, false},
                          Case{R"({"message":"x"})", false, false}}) {
        const auto reply = nlohmann::json::parse(c.reply);
        EXPECT_EQ(WsList::succeeded(reply, S::NotZero), c.notZero) << c.reply;
        EXPECT_EQ(WsList::succeeded(reply, S::One), c.one) << c.reply;
    }
    // Data that is not an array yields no rows instead of an error.
    EXPECT_TRUE(WsList::rows(nlohmann::json::parse(R"({"data":{"a":1}})")).empty());
    EXPECT_EQ(WsList::rows(nlohmann::json::parse(R"({"data":[1,2]})")).size(), 2u);
}

TEST_F(WsListFlow, OnlyTheLatestRequestIsBoundAndItsOverlayEndsOnce) {
    ASSERT_TRUE(signIn());
    auto l = list();
    server->holdReplies("getListFriend");
    l->send("FRIEND", {"42"}, handlers());
    // The first request must have reached the server, where its reply is held, before the second
    // is sent; otherwise the queued reply could go to the wrong one.
    ASSERT_TRUE(until([&] { return count("getListFriend") == 1; }));
    server->queueReply("getListFriend", R"({"status":1,"message":"","data":[{"uid":2}]})");
    l->send("FRIEND", {"42"}, handlers());
    ASSERT_TRUE(settled(*l));
    // The older reply is let go only after the newer one was bound, so it arrives late and has to
    // be ignored.
    server->releaseHeld("getListFriend");
    ASSERT_TRUE(drained());
    ASSERT_EQ(successes.size(), 1u);
    // uid 2 marks the queued reply, which shows that the newer request's data was bound.
    EXPECT_EQ(successes[0]["data"][0]["uid"], 2);
    EXPECT_EQ(overlays, 2);
    EXPECT_EQ(overlayEnds, 1) << "a superseded request's overlay is the newer one's";

    // A drop ends the overlay and binds nothing.
    server->holdReplies("getListFriend");
    l->send("FRIEND", {"42"}, handlers());
    l->drop();
    // Checked while the reply is still held: the overlay ends with the drop itself and does not
    // wait for the server.
    EXPECT_EQ(overlayEnds, 2);
    server->releaseHeld("getListFriend");
    ASSERT_TRUE(drained());
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(WsListFlow, AReplyAskedForBeforeASignOutIsNeverBound) {
    ASSERT_TRUE(signIn());
    auto l = list();
    server->holdReplies("getListFriend");
    l->send("FRIEND", {"42"}, handlers());
    // Makes sure the request really was under way before the sign-out.
    ASSERT_TRUE(until([&] { return count("getListFriend") == 1; }));
    preloader->logOut();
    server->releaseHeld("getListFriend");
    ASSERT_TRUE(drained());
    // The late reply counts neither as a success nor as a failure, so the signed-out user sees no
    // notice from it.
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(WsListFlow, RefusalsMalformedRepliesAndLostRequestsAreFailures) {
    ASSERT_TRUE(signIn());
    auto l = list();
    struct Case {
        const char* reply;
        const char* message;
    };
    // Only the first case is a refusal with a usable status, so its message is passed on
    // unchanged, markup included. An array at the top level, a missing status and an empty body
    // all give the standard text, even where the reply has a message of its own.
    for (const Case& c : {Case{R"({"status":0,"message":"Lỗi <b>","data":[]})", "Lỗi <b>"},
                          Case{R"([{"status":1}])", PreLoader::CANNOT_LOAD_WS},
                          Case{R"({"message":"không trạng thái","data":[]})",
                               PreLoader::CANNOT_LOAD_WS},
                          Case{"", PreLoader::CANNOT_LOAD_WS}}) {
        failures.clear();
        server->queueReply("getListFriend", c.reply);
        l->send("FRIEND", {"42"}, handlers());
        ASSERT_TRUE(settled(*l));
        ASSERT_EQ(failures.size(), 1u) << c.reply;
        EXPECT_EQ(failures[0], c.message);
        EXPECT_EQ(notice(), c.message) << c.reply;
        // Closed after each case, so that the next notice() reads the new notice and not this one.
        closeNotices();
    }
    EXPECT_TRUE(successes.empty());

    // Lost on the way: the plain notice at once.
    failures.clear();
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    l->send("FRIEND", {"42"}, handlers());
    ASSERT_TRUE(settled(*l));
    EXPECT_EQ(failures, std::vector<std::string>{PreLoader::CANNOT_LOAD_WS});
    // Every failure ended the overlay it had opened; an imbalance would leave one on the screen.
    EXPECT_EQ(overlays, overlayEnds);
}

TEST_F(WsListFlow, ARowActsOnlyOnATapThatIsNoScrollAndByTheTimeRuleOnlyOnAQuickOne) {
    auto content = std::make_shared<runtime::Sprite>();
    auto row = std::make_shared<runtime::Sprite>();
    // The filled rectangle gives the row an area to hit, and the presses at (100, 25) fall inside
    // its 200 by 50.
    row->graphics().beginFill(0xFFFFFF);
    row->graphics().drawRect(0, 0, 200, 50);
    row->graphics().endFill();
    content->addChild(row);
    stage->addChild(content);
    int taps = 0, quick = 0;
    // This rule reads the list's position through the callback, so a tap counts only if the
    // content has not moved between press and release.
    shell::ListTap::positionRule(*row, [&] { return content->y(); }, [&] { ++taps; });
    shell::ListTap::timeRule(*row, [&] { ++quick; });
    // Moves the content and lets time pass between press and release. The shift stays for later
    // taps: after a move of 5 the row covers y 5 to 55, so a press at 25 still hits it.
    const auto tap = [&](double moveBy, double holdMs) {
        stage->pointerMove(100, 25);
        stage->pointerPress(100, 25);
        content->setY(content->y() + moveBy);
        advance(holdMs);
        stage->pointerRelease(100, 25 + moveBy);
    };
    tap(0, 0);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(quick, 1);
    tap(5, 0);  // the release that ends a drag of the list
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(quick, 2) << "the time rule looks at the time only";
    tap(0, 150);
    EXPECT_EQ(quick, 3);
    // 150 ms still counts as quick and 151 does not, so the limit itself is included.
    tap(0, 151);
    EXPECT_EQ(quick, 3);
    // The position rule ignores time, so the taps held for 150 and 151 ms both count, and only the
    // drag is left out.
    EXPECT_EQ(taps, 3);
    // The row's handlers refer to local variables of this test, so the content leaves the stage
    // before they go out of scope.
    stage->removeChild(content);
}
