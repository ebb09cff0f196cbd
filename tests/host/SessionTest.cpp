/*
 * Drives a host with a game installed against a scripted loopback server and checks a session from
 * connect and login through feature messages, drops and retries to leaving. Two kinds of waiting
 * alternate: loop.advance moves the host's timers to a deadline, and waitFor then runs the loop
 * until the effect has crossed the socket. Connections are numbered from 0 in the order they are
 * made, so a resume or a second login is looked up on connection 1. Timer tests often stop 1 ms
 * short of a deadline first, to pin the delay from both sides.
 */
#include <gtest/gtest.h>

#include <set>

#include "SessionFixture.h"
#include "host/connection/IHandlerMessage.h"
#include "host/session/RequestKeys.h"
#include "kit/events/CustomEvent.h"
#include "host/util/DebugLogArea.h"
#include "sorv/SF.h"
#include "runtime/core/Timer.h"
#include "support/LogCapture.h"

namespace {

using hosttest::SessionFixture;
using nlohmann::json;

class Session : public SessionFixture {};

TEST_F(Session, LogsInOnConnectWithTheShellsValues) {
    server.answerHandshakes("tok");
    host->setWebConfig(hosttest::webConfig(40, key()));
    // One millisecond short of the 500 ms delay, so a host that connects early fails here.
    loop.advance(499);
    EXPECT_EQ(server.connectionCount(), 0u);
    loop.advance(1);
    ASSERT_TRUE(waitFrames(0, 2));
    const auto login = server.frames(0).at(0);
    ASSERT_EQ(login.controllerId, 0);
    ASSERT_EQ(login.requestId, 1);
    EXPECT_EQ(login.content.at("un"), "1001");
    EXPECT_EQ(login.content.at("pw"), "hash-of-pass");
    EXPECT_EQ(login.content.at("zn"), "VTola");
    const auto& ld = login.content.at("ld");
    EXPECT_EQ(ld.at("uid"), 1001);
    // The JSON library compares 1001 and 1001.0 as equal, so the check above would also pass for a
    // floating-point uid.
    EXPECT_TRUE(ld.at("uid").is_number_integer());
    EXPECT_EQ(ld.at("gid"), 40);
    EXPECT_EQ(ld.at("em"), "an@test.vn");
    EXPECT_EQ(ld.at("pass"), "hash-of-pass");
    EXPECT_EQ(ld.at("ri"), json::object());
    EXPECT_EQ(ld.at("icmb"), true);
    EXPECT_EQ(ld.at("mdif"), "");
    EXPECT_TRUE(ld.at("uvdt").is_string());
}

TEST_F(Session, FeatureMessagesWaitForTheFirstLoginAndReachOneHandlerPerCommand) {
    server.answerHandshakes("tok");
    host->setWebConfig(hosttest::webConfig(40, key()));
    loop.advance(500);
    ASSERT_TRUE(waitFrames(0, 2));
    // feature returns only after the client has raised the event, so a count of 0 means the
    // message was ignored, not that it is still on its way.
    feature(0, "pm", {{"cmd", 2}});
    EXPECT_EQ(game->count("playMove"), 0u);
    EXPECT_FALSE(controller().hasCommandTable());

    loginOk(0);
    EXPECT_TRUE(controller().hasCommandTable());
    // The count of 1 below also proves that the message sent before the login was dropped, not
    // queued: a replay of cmd 2 would make it 2.
    feature(0, "pm", {{"cmd", 3}});
    ASSERT_EQ(game->count("playMove"), 1u);
    EXPECT_EQ(game->last("playMove")->args, (json{{"cmd", 3}}));
    feature(0, "pm", nullptr);  // whatever "p" holds reaches the game
    EXPECT_EQ(game->count("playMove"), 2u);

    // A handler is made once per command and kept, so a second lookup gives the same pointer.
    auto* first = controller().getClass("pm");
    EXPECT_EQ(controller().getClass("pm"), first);
    // Commands only the host sends, "cws" and unknown ones reach nothing.
    for (const char* command : {"cws", "rsg", "ping", "gecr", "zzz", ""}) {
        feature(0, command, {{"x", 1}});
        EXPECT_EQ(controller().getClass(command), nullptr) << command;
    }
    // Only "pm" has an instance; the failed lookups above left no entry behind.
    EXPECT_EQ(controller().listInstancedClasses().size(), 1u);
    EXPECT_EQ(game->count("playMove"), 2u);
}

TEST_F(Session, TheCommandTableHoldsEveryHandledCommandOnce) {
    const auto& table = host::GameLoaderController::commandTable();
    ASSERT_EQ(table.size(), 70u);
    EXPECT_EQ(table.front().first, "ib");
    EXPECT_EQ(table.back().first, "ggi");
    std::set<std::string_view> seen;
    // insert reports false for a command already in the set, so together with the size check this
    // proves 70 distinct commands.
    for (const auto& [command, factory] : table)
        EXPECT_TRUE(seen.insert(command).second) << command;
}

TEST_F(Session, ADropShowsTheOverlayAfterASecondAndAResumeRestartsThePing) {
    connectAndLogin();
    dropByServer(0);
    // The overlay is due exactly 1000 ms after the drop: hidden at 999, shown at 1000.
    loop.advance(999);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    loop.advance(1);
    EXPECT_TRUE(host->globalComponents->waitingShown());

    loop.advance(3000);  // the socket client's first retry, with the session token
    ASSERT_TRUE(waitFor([&] { return sorv::SorvClient::getInstance().isConnected(key()); }));
    EXPECT_FALSE(host->globalComponents->waitingShown());
    ASSERT_TRUE(waitFrames(1, 1));
    EXPECT_EQ(server.frames(1).at(0).content, (json{{"rt", "tok"}}));
    // "rs" true: the session goes on, with the ping, even in the lobby.
    ASSERT_TRUE(waitFor([&] { return controller().pingTimer && controller().pingTimer->running(); }));
    flush(1);  // a ping of the retry's own span may still be on its way
    // The flush before this puts every earlier ping into the baseline, and the one after the
    // advance makes sure the new ones have arrived. 2000 ms must add exactly two, one per 1000 ms.
    const size_t before = countCommand(1, "ping");
    loop.advance(2000);
    flush(1);
    EXPECT_EQ(countCommand(1, "ping"), before + 2);
}

TEST_F(Session, AConnectionBackWithinASecondShowsNothing) {
    connectAndLogin();
    // Installed after the login, so connection 0 is not affected. The final false refuses the
    // resume, and the host must then send request 1, a login, on connection 1.
    server.onFrame([this](size_t conn, const support::GameFrame& f) {
        if (f.controllerId == 0 && f.requestId == 49) server.sendHandshake(conn, "tok", key(), false);
    });
    dropByServer(0);
    // A refused resume logs in anew on the new connection.
    loop.advance(3000);
    // Looks through all the frames because the login is not the first one here: the resume attempt
    // comes before it.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& f : server.frames(1))
            if (f.controllerId == 0 && f.requestId == 1) return true;
        return false;
    }));
    loop.advance(1000);
    EXPECT_FALSE(host->globalComponents->waitingShown());
}

TEST_F(Session, WhenTheRetriesRunOutTheOverlayGivesWayToTheCannotConnectNotice) {
    connectAndLogin();
    // Must precede the drop, so that even the first retry is refused.
    server.refuseConnections();
    dropByServer(0);
    loop.advance(1000);
    EXPECT_TRUE(host->globalComponents->waitingShown());
    size_t failed = 0, errors = 0;
    auto& client = sorv::SorvClient::getInstance();
    auto onFailed = client.addEventListener(sorv::SorvServerEvent::RECONNECT_FAILED,
                                            [&](runtime::Event&) { ++failed; });
    auto onError = client.addEventListener(sorv::SorvServerEvent::CONNECTION_ERROR,
                                           [&](runtime::Event&) { ++errors; });
    // Retries come 3000 ms apart. 1000 ms have already passed since the drop, so the first needs
    // only 2000 more, and the hundredth falls at 1000 + 2000 + 99 * 3000 = 300000 ms. Waiting for
    // each error before advancing keeps ticks and attempts in step.
    for (size_t tick = 1; tick <= 100; ++tick) {
        loop.advance(tick == 1 ? 2000 : 3000);
        ASSERT_TRUE(waitFor([&] { return errors >= tick; })) << tick;
        // After the hundredth error the failure may already have taken the overlay down, so it is
        // not checked then.
        if (tick < 100) {
            EXPECT_TRUE(host->globalComponents->waitingShown()) << tick;
        }
    }
    ASSERT_TRUE(waitFor([&] { return failed > 0; }));
    // The client is a singleton that outlives this test, while the listeners hold references to
    // its local counters.
    onFailed.remove();
    onError.remove();
    loop.advance(2000);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    EXPECT_EQ(noticeText(), "Không thể kết nối");
    // Nothing more is tried, and nothing brings the overlay back.
    loop.advance(10000);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    EXPECT_EQ(noticeText(), "Không thể kết nối");
}

TEST_F(Session, AFirstConnectionThatFailsEndsInTheNoticeAndCanBeTriedAgain) {
    // A separate server plays the unreachable one, so the fixture's own server has seen nothing
    // yet and the later login arrives there as connection 0.
    support::GameServer dead;
    const std::string deadKey = dead.socketKey();
    dead.refuseConnections();
    size_t errors = 0;
    auto handle = sorv::SorvClient::getInstance().addEventListener(
        sorv::SorvServerEvent::CONNECTION_ERROR, [&](runtime::Event&) { ++errors; });
    host->setWebConfig(hosttest::webConfig(40, deadKey));
    loop.advance(500);
    ASSERT_TRUE(waitFor([&] { return errors > 0; }));
    handle.remove();
    // The notice follows the error by 1000 ms, and on a first connection no overlay is left
    // showing beside it.
    loop.advance(999);
    EXPECT_EQ(noticeText(), "");
    loop.advance(1);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    EXPECT_EQ(noticeText(), "Không thể kết nối");
    // Agree tries again: the new server answers and the host logs in.
    host->global->socketKey = key();
    server.answerHandshakes("tok");
    // The new key and the scripted answer must both be in place before the click, since the click
    // starts the next attempt.
    pressNotice("btnAgree");
    ASSERT_TRUE(waitFrames(0, 2));
    EXPECT_EQ(server.frames(0).at(0).requestId, 1);
}

TEST_F(Session, LeavingStopsTheReconnectsAndShowsNothing) {
    connectAndLogin();
    dropByServer(0);
    host->lobbyScreen->onBack();
    // Long enough for ten retries at 3000 ms each, had leaving not cancelled them.
    loop.advance(30000);
    // A condition that never holds keeps the loop running up to its limit, so that a stray
    // connection would have time to reach the server.
    loop.runUntil([] { return false; }, 100);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    EXPECT_EQ(noticeText(), "");
}

TEST_F(Session, LeavingDuringAFirstConnectionGivesItUp) {
    host->global->isJoinAnotherGameInLobby = true;  // connects at once
    host->setWebConfig(hosttest::webConfig(40, key()));
    host->lobbyScreen->onBack();
    loop.runUntil([] { return false; }, 200);
    loop.advance(5000);
    // The connection the server may have accepted sends no login.
    EXPECT_EQ(server.frameCount(0), 0u);
}

TEST_F(Session, ARefusedLoginLeavesWithTheConfiguredText) {
    server.answerHandshakes("tok");
    std::string message;
    bool left = false;
    // The cast is to a reference, so an event of another type throws instead of leaving the
    // message empty unnoticed.
    auto handle = host->addEventListener(kit::CustomEvent::REMOVE_GAME, [&](runtime::Event& e) {
        left = true;
        message = dynamic_cast<kit::DataEvent&>(e).data().value("message", "");
    });
    host->setWebConfig(hosttest::webConfig(40, key()));
    loop.advance(500);
    ASSERT_TRUE(waitFrames(0, 2));
    // The reply carries no text, so the message checked below comes from the host's side.
    server.send(0, 0, 1, {{"ep", true}});
    ASSERT_TRUE(waitFor([&] { return left; }));
    EXPECT_EQ(message, "Đăng nhập thất bại");
    ASSERT_TRUE(waitFor([&] { return server.peerClosed(0); }));
    // Unlike a drop by the server, a refused login is not retried: the count stays at 1.
    loop.advance(10000);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(host->globalComponents->waitingShown());
}

TEST_F(Session, LoggedInElsewhereSilencesTheSessionUntilAFreshLogin) {
    connectAndLogin();
    feature(0, "los", json::object());
    EXPECT_TRUE(host->global->isLoginOtherSession);
    EXPECT_TRUE(host->globalComponents->loginOtherSessionShown());
    dropByServer(0);
    // An ordinary drop would show the overlay at this point; the notice about the other session
    // suppresses it.
    loop.advance(1000);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    EXPECT_TRUE(host->globalComponents->loginOtherSessionShown());

    // The player comes back later: a fresh login clears it, and drops count again.
    host->lobbyScreen->onBack();
    server.answerHandshakes("tok2");
    host->setWebConfig(hosttest::webConfig(40, key()));
    EXPECT_FALSE(host->global->isLoginOtherSession);
    loop.advance(500);
    // The connection count is tested first, so connection 1 is not queried before it exists.
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() >= 2 && server.frameCount(1) >= 2; }));
    // setWebConfig has already cleared the flag, so it is set again to show that a successful
    // login clears it too.
    host->global->isLoginOtherSession = true;  // as if set again by a stale notice
    server.sendLoginOk(1, 1001, "an");
    ASSERT_TRUE(waitFor([&] { return !host->global->isLoginOtherSession; }));
    EXPECT_FALSE(host->globalComponents->loginOtherSessionShown());
    dropByServer(1);
    loop.advance(1000);
    EXPECT_TRUE(host->globalComponents->waitingShown());
}

// The player leaves the lobby before the host has connected: no connection is made.
TEST_F(Session, ALeaveBeforeTheConnectMakesNone) {
    server.answerHandshakes("tok");
    host->setWebConfig(hosttest::webConfig(40, key()));
    // Leaves 200 ms into the 500 ms delay; the advance after it runs to 1200 ms, well past the
    // moment the connection was due.
    loop.advance(200);
    host->lobbyScreen->onBack();
    loop.advance(1000);
    EXPECT_FALSE(loop.runUntil([&] { return server.connectionCount() > 0; }, 300));
    EXPECT_FALSE(sorv::SorvClient::getInstance().isConnected(key()));
}

TEST_F(Session, ThePasswordIsNeverTraced) {
    support::LogCapture capture;
    // Must be on before the login, as that request carries the password hash.
    sorv::SF::isShowLog = true;
    connectAndLogin();
    dropByServer(0);
    loop.advance(4000);
    // The result is not asserted, so a timeout still reaches the line that resets the static flag
    // for later tests.
    waitFrames(1, 1);
    sorv::SF::isShowLog = false;
    EXPECT_EQ(capture.text().find("hash-of-pass"), std::string::npos);
    // The traces went to the log on the stage.
    auto log = stage->getChildByName<host::DebugLogArea>(host::DebugLogArea::NAME);
    ASSERT_NE(log, nullptr);
    // An empty log would pass the search below without proving anything.
    EXPECT_FALSE(log->text().empty());
    EXPECT_EQ(log->text().find("hash-of-pass"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Session, ABoardListThatNeverLoadsLetsGoOfTheServer) {
    server.answerHandshakes("tok");
    host->setWebConfig(hosttest::webConfig(40, key()));
    loop.advance(500);
    ASSERT_TRUE(waitFrames(0, 2));
    loginOk(0);
    // connectAndLogin is not used here because it ends the board list's loading. Left loading, the
    // list makes the host close the connection after 15000 ms, and no retry follows.
    loop.advance(15000);
    ASSERT_TRUE(waitFor([&] { return server.peerClosed(0); }));
    loop.advance(30000);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(host->globalComponents->waitingShown());
}

}  // namespace
