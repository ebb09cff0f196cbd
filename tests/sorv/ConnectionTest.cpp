#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "SorvFixture.h"
#include "runtime/core/Log.h"
#include "runtime/net/Socket.h"
#include "sorv/SF.h"
#include "sorv/SorvServerSocket.h"
#include "sorv/entities/Room.h"
#include "sorv/managers/RoomManager.h"
#include "support/GameServer.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
using namespace sorv;
using support::GameServer;

const json kEmpty = json::object();

class ConnectionTest : public sorvtest::SorvFixture {
  protected:
    // Making key the default socket lets login, joinGroup and the other calls that name no key
    // reach this server.
    ConnectionTest() : key(server.socketKey()) { client->defaultSocket = key; }

    // The limit of 5000 turns a condition that never comes true into a failed assertion in the
    // caller instead of a hang.
    bool waitFor(const std::function<bool()>& pred) { return loop.runUntil(pred, 5000); }
    bool waitFrames(size_t conn, size_t n) {
        return waitFor([&] { return server.frameCount(conn) >= n; });
    }
    // n is a total over everything recorded since the last events.clear(), not an increment. To
    // wait for one more event, take the count first and pass that count plus one, as handshake and
    // dropByServer do.
    bool waitEvent(const char* type, size_t n = 1) {
        return waitFor([&] { return count(type) >= n; });
    }
    // Wait for the frame first: at() throws for an index the server has not received yet.
    support::GameFrame frame(size_t conn, size_t i) { return server.frames(conn).at(i); }

    // Connects as the game host does, logging in from inside CONNECTED on a first connection.
    void connectAsHost() {
        listeners += client->addEventListener<SorvServerEvent>(
            SorvServerEvent::CONNECTED, [this](SorvServerEvent& e) {
                // The listener stays registered for later connections, so without this test a
                // reconnect would send a second login ahead of the token.
                if (!e.data.isReconnected)
                    client->login("7", "s3cret-pw", "VTola", {{"device", "secret-ld"}});
            });
        // Reconnects come every 3000 ms, at most 100 of them, and 30000 ms is the connect
        // time-out. The tests advance the clock by these figures, so changing one here changes
        // their expectations.
        client->connectSocket(key, 3000, 100, 30000);
        ASSERT_TRUE(waitFrames(0, 2));
    }
    // Server hands out a token and the client has read it.
    void handshake(size_t conn, const std::string& token, std::optional<bool> rs = {}) {
        // Counted before sending, so that an event from an earlier handshake cannot satisfy the
        // wait.
        const size_t before = count(SorvServerEvent::RECEIVE_SERVER_DATA);
        // rs is left out on a first handshake. After a reconnect, true means the session was
        // resumed and false that it was refused; the client passes it on as the result of its
        // RECONNECT event.
        server.sendHandshake(conn, token, key, rs);
        ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_SERVER_DATA, before + 1));
    }
    void dropByServer(size_t conn) {
        const size_t before = count(SorvServerEvent::CONNECTION_CLOSE);
        server.close(conn);
        ASSERT_TRUE(waitEvent(SorvServerEvent::CONNECTION_CLOSE, before + 1));
    }

    // Must stay declared before key: members are initialised in declaration order, and key is read
    // from the server.
    GameServer server;
    std::string key;
};

TEST_F(ConnectionTest, FirstConnectionSendsTheLoginBeforeTheHandshake) {
    std::vector<std::string> logged;
    // The sink writes into a local vector, so it is taken off again before the first ASSERT in
    // this body that could leave the test early.
    runtime::log::setSink([&](runtime::log::Level, std::string_view t) { logged.emplace_back(t); });
    SF::isShowLog = true;
    connectAsHost();
    handshake(0, "tok-secret");
    SF::isShowLog = false;
    runtime::log::setSink({});

    const auto* connected = last(SorvServerEvent::CONNECTED);
    ASSERT_NE(connected, nullptr);
    EXPECT_FALSE(connected->data.isReconnected);
    EXPECT_EQ(connected->data.hostName, "127.0.0.1");
    EXPECT_EQ(connected->data.port, server.port());

    auto login = frame(0, 0);
    EXPECT_EQ(login.controllerId, 0);
    EXPECT_EQ(login.requestId, 1);
    EXPECT_EQ(
        login.content,
        (json{
            {"un", "7"}, {"pw", "s3cret-pw"}, {"zn", "VTola"}, {"ld", {{"device", "secret-ld"}}}}));
    auto hs = frame(0, 1);
    EXPECT_EQ(hs.requestId, 49);
    EXPECT_EQ(hs.content, kEmpty);
    // The content {} is two bytes, which become 4 Base64 characters. With the 4-byte length and
    // the two ids that makes 4 + 2 + 4 = 10 bytes, and the length field itself holds 6.
    EXPECT_EQ(hs.payload.size() + 6, 10u);  // length 6, two ids, 4 Base64 characters
    EXPECT_TRUE(client->isConnected(key));

    // Neither the password, the token nor the login data reach a trace or the log.
    for (const auto& t : traces()) {
        EXPECT_EQ(t.find("s3cret"), std::string::npos) << t;
        EXPECT_EQ(t.find("tok-secret"), std::string::npos) << t;
        EXPECT_EQ(t.find("secret-ld"), std::string::npos) << t;
    }
    // Without this check the loop below would pass on an empty log and prove nothing.
    EXPECT_FALSE(logged.empty());
    for (const auto& t : logged)
        EXPECT_EQ(t.find("secret"), std::string::npos) << t;
}

TEST_F(ConnectionTest, AServerDropReconnectsOnScheduleAndPresentsTheToken) {
    connectAsHost();
    handshake(0, "tok1");
    dropByServer(0);

    // 2999 ms must bring no connection and one more must bring it, which pins the delay to exactly
    // 3000 ms after the drop.
    loop.advance(2999);
    EXPECT_EQ(server.connectionCount(), 1u);
    loop.advance(1);
    ASSERT_TRUE(waitFrames(1, 1));
    const auto* connected = last(SorvServerEvent::CONNECTED);
    EXPECT_TRUE(connected->data.isReconnected);
    // No login goes out on a reconnect, so the handshake is frame 0 here and not frame 1.
    EXPECT_EQ(frame(1, 0).requestId, 49);
    EXPECT_EQ(frame(1, 0).content, (json{{"rt", "tok1"}}));
    EXPECT_EQ(server.frameCount(1), 1u);  // no second login

    // The server resumes the session and hands out a new token, which the next reconnect shows.
    handshake(1, "tok2", true);
    ASSERT_NE(last(SorvServerEvent::RECONNECT), nullptr);
    EXPECT_TRUE(last(SorvServerEvent::RECONNECT)->data.result);
    loop.advance(9000);
    EXPECT_EQ(server.connectionCount(), 2u);  // the timer stopped once connected
    dropByServer(1);
    loop.advance(3000);
    ASSERT_TRUE(waitFrames(2, 1));
    EXPECT_EQ(frame(2, 0).content, (json{{"rt", "tok2"}}));
}

TEST_F(ConnectionTest, AReconnectRefusedByTheServerEndsLaterReconnects) {
    connectAsHost();
    handshake(0, "tok1");
    dropByServer(0);
    loop.advance(3000);
    ASSERT_TRUE(waitFrames(1, 1));
    handshake(1, "tok1", false);
    EXPECT_FALSE(last(SorvServerEvent::RECONNECT)->data.result);
    EXPECT_TRUE(client->isConnected(key));  // the connection stays open

    // Removes the onReconnect trace of the first, legitimate reconnect; otherwise the check below
    // would find that one.
    events.clear();
    dropByServer(1);
    // Ten reconnect delays, far beyond the single one that would be enough to show an unwanted
    // attempt.
    loop.advance(30000);
    EXPECT_FALSE(traced("onReconnect"));
}

TEST_F(ConnectionTest, ReconnectsThatRunOutAreReportedOnce) {
    connectAsHost();
    // Refusing has to start before the drop, or the first reconnect could still get through.
    server.refuseConnections();
    dropByServer(0);
    for (size_t tick = 1; tick <= 100; ++tick) {
        loop.advance(3000);
        // The refusal arrives through a real socket, so each attempt must be seen to fail before
        // the clock moves on to the next one.
        ASSERT_TRUE(waitEvent(SorvServerEvent::CONNECTION_ERROR, tick)) << tick;
        // On tick 100 the final report may already have arrived along with the last error, so its
        // absence is checked for ticks 1 to 99.
        if (tick < 100) {
            EXPECT_EQ(count(SorvServerEvent::RECONNECT_FAILED), 0u) << tick;
        }
    }
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECONNECT_FAILED));
    const auto* failed = last(SorvServerEvent::RECONNECT_FAILED);
    EXPECT_EQ(failed->data.hostName, "127.0.0.1");
    EXPECT_EQ(failed->data.port, server.port());
    EXPECT_TRUE(traced("onReconnect: 100"));

    // Twenty more delays must add neither an attempt nor a second report.
    loop.advance(60000);
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_ERROR), 100u);
    EXPECT_EQ(count(SorvServerEvent::RECONNECT_FAILED), 1u);
}

TEST_F(ConnectionTest, CloseByTheClientRaisesOneCloseAndNeverReconnects) {
    connectAsHost();
    client->closeSocket(key);
    // Checked without a wait: closeSocket raises the event before it returns. The server notices
    // the close later, so that side has to be waited for.
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 1u);
    ASSERT_TRUE(waitFor([&] { return server.peerClosed(0); }));
    loop.advance(30000);
    EXPECT_FALSE(traced("onReconnect"));
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 1u);

    // Closing while a reconnect is under way stops it too.
    client->disconnectToReconnect(key, 0);  // not open: only the reconnect is started
    // Lets the wait of 0 ms run out, so that closeSocket meets a reconnect whose 3000 ms delay is
    // already running.
    loop.advance(1);
    client->closeSocket(key);
    loop.advance(30000);
    EXPECT_FALSE(traced("onReconnect"));
}

TEST_F(ConnectionTest, CloseDuringAFirstConnectGivesItUp) {
    client->connectSocket(key, 3000, 100, 30000);
    // Called before the loop has run at all, so the connection attempt cannot have reported a
    // result yet.
    client->closeSocket(key);
    // The condition is never true, so the loop runs for the full limit and a late result from the
    // socket has time to show.
    loop.runUntil([] { return false; }, 200);
    loop.advance(30000);
    EXPECT_EQ(count(SorvServerEvent::CONNECTED), 0u);
    EXPECT_FALSE(client->isConnected(key));
    EXPECT_EQ(server.frameCount(0), 0u);
}

TEST_F(ConnectionTest, DisconnectToReconnectWaitsThenReconnectsWithTheToken) {
    connectAsHost();
    handshake(0, "tok1");
    client->disconnectToReconnect(key, 3000);
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 1u);
    // The wait of 3000 ms and the reconnect delay of 3000 ms follow each other, so the new
    // connection is due at 6000 ms and not a millisecond earlier.
    loop.advance(5999);
    EXPECT_EQ(server.connectionCount(), 1u);
    loop.advance(1);
    ASSERT_TRUE(waitFrames(1, 1));
    EXPECT_EQ(frame(1, 0).content, (json{{"rt", "tok1"}}));
}

TEST_F(ConnectionTest, AWaitEndingOnAConnectionMadeMeanwhileKeepsItsFraming) {
    connectAsHost();
    handshake(0, "tok1");
    dropByServer(0);
    client->disconnectToReconnect(key, 5000);  // not open: only waits, then reconnects
    loop.advance(3000);                        // the running reconnect timer gets there first
    ASSERT_TRUE(waitFrames(1, 1));

    const std::string split = server.frame(1, 0, {{"c", "split"}, {"p", 1}});
    // The whole frame in front gives an event to wait for, which shows that the arrival was read.
    // The 10 bytes behind it are the length, both ids and the first 4 payload characters of the
    // split frame.
    server.sendBytes(1, server.frame(1, 0, {{"c", "whole"}, {"p", 1}}) + split.substr(0, 10));
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_EXTENSION_DATA));
    // 3000 + 2000 reaches the 5000 ms of the wait. If its end cleared the buffer of the live
    // connection, the rest of the split frame would be taken for the start of a new one and
    // "split" would never arrive.
    loop.advance(2000);  // the wait ends while half a frame is buffered
    server.sendBytes(1, split.substr(10));
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_EXTENSION_DATA, 2));
    EXPECT_EQ(last(SorvServerEvent::RECEIVE_EXTENSION_DATA)->data.command.command, "split");
    EXPECT_TRUE(client->isConnected(key));
}

TEST_F(ConnectionTest, ASecondConnectSocketClosesTheOldConnectionFirst) {
    // With its handshakes answered, the connection does not run into the handshake time-out when
    // the clock is advanced by 30000 ms at the end.
    server.answerHandshakes("tok");
    connectAsHost();
    client->connectSocket(key, 3000);
    // The old connection is closed inside connectSocket, so the event is there without waiting.
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 1u);
    // The new connection logs in and shakes hands; the old one is gone.
    ASSERT_TRUE(waitFor([&] { return server.peerClosed(0) && server.frameCount(1) >= 2; }));
    // No key is passed, so the request goes to the default socket, which must now mean the new
    // connection.
    client->sendRequest(RequestCommand("g", {{"cmd", 2}}));
    ASSERT_TRUE(waitFrames(1, 3));
    EXPECT_EQ(frame(1, 2).controllerId, 1);
    EXPECT_EQ(frame(1, 2).requestId, 0);
    EXPECT_EQ(frame(1, 2).content, (json{{"c", "g"}, {"p", {{"cmd", 2}}}}));
    loop.advance(30000);
    EXPECT_FALSE(traced("onReconnect"));
}

TEST_F(ConnectionTest, AHandshakeNamingAnotherKeyStoresTheTokenOnItsOwnSocket) {
    connectAsHost();
    // Sent directly and not through handshake(), which would name the socket's own key. The token
    // has to be filed under the socket it came in on, or the reconnect would not find it.
    server.sendHandshake(0, "tok-by-address", "10.0.0.1:" + std::to_string(server.port()));
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_SERVER_DATA));
    dropByServer(0);
    loop.advance(3000);
    ASSERT_TRUE(waitFrames(1, 1));
    EXPECT_EQ(frame(1, 0).content, (json{{"rt", "tok-by-address"}}));
}

TEST_F(ConnectionTest, ABadFrameLengthClosesTheConnectionAndReconnects) {
    connectAsHost();
    handshake(0, "tok1");
    // The explicit size of 6 is needed because the last byte is zero, where a plain C string would
    // end. A bad length leaves no way to find the next frame, so the client treats the connection
    // as lost and reconnects with its token.
    server.sendBytes(0, std::string("\x7f\xff\xff\xff\x01\x00", 6));  // ~2 GiB announced
    ASSERT_TRUE(waitEvent(SorvServerEvent::CONNECTION_CLOSE));
    EXPECT_TRUE(traced("bad frame length"));
    ASSERT_TRUE(waitFor([&] { return server.peerClosed(0); }));
    loop.advance(3000);
    ASSERT_TRUE(waitFrames(1, 1));
    EXPECT_EQ(frame(1, 0).content, (json{{"rt", "tok1"}}));
}

TEST_F(ConnectionTest, FramesSplitAcrossWritesOrJoinedInOneArriveWhole) {
    connectAsHost();
    const std::string one = server.frame(1, 0, {{"c", "pm"}, {"p", {{"cmd", 1}}}});
    // The cuts fall inside the 4-byte length, right after it, between the two ids, after the ids
    // and before the last byte.
    server.sendBytes(0, one, {1, 4, 5, 6, one.size() - 1});
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_EXTENSION_DATA));
    server.sendBytes(
        0, server.frame(1, 0, {{"c", "a"}, {"p", 1}}) + server.frame(1, 0, {{"c", "b"}, {"p", 2}}));
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_EXTENSION_DATA, 3));
    std::vector<std::string> commands;
    for (const auto& e : events)
        if (e.type() == SorvServerEvent::RECEIVE_EXTENSION_DATA)
            commands.push_back(e.data.command.command);
    EXPECT_EQ(commands, (std::vector<std::string>{"pm", "a", "b"}));
}

TEST_F(ConnectionTest, SendsWithoutAUsableSocketAreTracedOrRefused) {
    client->defaultSocket = "";
    try {
        // Having neither a key nor a default is a caller's error and throws, while a known key
        // without a connection, as in the login below, is merely traced.
        client->sendRequest(RequestCommand("g", kEmpty));
        FAIL() << "no key, no default";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), SorvClient::EMPTY_KEY_ERROR);
    }
    client->login("7", "pw", "VTola", kEmpty, key);  // not connected yet
    EXPECT_TRUE(traced(key + " don't connect yet."));

    // Has to be restored before connectAsHost, whose login names no key.
    client->defaultSocket = key;
    connectAsHost();
    client->sendMessage(Message(0, 14, nullptr));  // absent content: nothing at all
    // Follows the message without content so that frame 2 carrying id 50 shows that id 14 was
    // dropped and not just late.
    client->sendMessage(Message(0, 50, kEmpty));
    ASSERT_TRUE(waitFrames(0, 3));
    EXPECT_EQ(frame(0, 2).requestId, 50);

    dropByServer(0);
    const size_t before = traces().size();
    client->joinGroup("g1");
    EXPECT_TRUE(traced(key + " don't connect."));
    EXPECT_TRUE(traced("messageID: 50"));
    // A send on a lost connection leaves exactly two traces. The count matters because the message
    // 50 sent above may have left a matching trace of its own.
    EXPECT_EQ(traces().size(), before + 2);
}

TEST_F(ConnectionTest, AFailedFirstAttemptIsNotRetried) {
    // Nothing listens on this port. The retry settings are for a connection that has been open
    // once, so a failed first attempt ends with its one error.
    client->connectSocket("127.0.0.1:" + std::to_string(support::unusedPort()), 3000, 100);
    ASSERT_TRUE(waitEvent(SorvServerEvent::CONNECTION_ERROR));
    loop.advance(30000);
    EXPECT_FALSE(traced("onReconnect"));
    EXPECT_FALSE(traced("onTimerTryConnect"));
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_ERROR), 1u);
    EXPECT_EQ(count(SorvServerEvent::RECONNECT_FAILED), 0u);
}

TEST_F(ConnectionTest, AFailingConnectedListenerDoesNotStopTheHandshake) {
    support::LogCapture log;
    // Registered before the login listener but with priority -1, so the login listener of
    // connectAsHost, at the default priority, still runs first.
    listeners += client->addEventListener<SorvServerEvent>(
        SorvServerEvent::CONNECTED,
        [](SorvServerEvent&) { throw std::runtime_error("listener broke"); }, false, -1);
    connectAsHost();  // its login listener runs before the failing one
    EXPECT_EQ(frame(0, 0).requestId, 1);
    EXPECT_EQ(frame(0, 1).requestId, 49);
    EXPECT_TRUE(log.contains("CONNECTED listener failed: listener broke"));
    EXPECT_TRUE(client->isConnected(key));
}

TEST_F(ConnectionTest, AnUnansweredHandshakeEndsAtTheConnectTimeoutAndReconnects) {
    connectAsHost();  // time-out 30000 ms; the server never answers
    // The 30000 ms cover the handshake reply as well as connecting: until they run out the client
    // counts as connected, then it closes the socket by itself.
    loop.advance(29999);
    EXPECT_TRUE(client->isConnected(key));
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 0u);
    loop.advance(1);
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 1u);
    EXPECT_TRUE(traced("handshake: no reply from " + key + " in time"));
    EXPECT_FALSE(client->isConnected(key));
    ASSERT_TRUE(waitFor([&] { return server.peerClosed(0); }));

    // The reconnect presents the token it has, none yet; this time the server answers.
    server.answerHandshakes("tok1");
    loop.advance(3000);
    ASSERT_TRUE(waitFrames(1, 1));
    // A reconnect always carries the rt field, even with no token to show, whereas a first
    // connection sends a bare {}.
    EXPECT_EQ(frame(1, 0).content, (json{{"rt", ""}}));
    ASSERT_TRUE(waitEvent(SorvServerEvent::RECEIVE_SERVER_DATA));
    // Four time-outs long: the server's reply must have stopped the timer that ended the first
    // connection.
    loop.advance(120000);
    EXPECT_TRUE(client->isConnected(key));
    EXPECT_EQ(count(SorvServerEvent::CONNECTION_CLOSE), 1u);
}

TEST_F(ConnectionTest, ASecurityErrorBeforeAnyConnectionTriesAgainOnATimer) {
    // Points into a socket the client owns and holds the last one made, so it may be used only
    // while the client keeps that socket.
    runtime::Socket* tcp = nullptr;
    SorvServerSocket::makeTcpSocketForTests = [&] {
        auto made = std::make_unique<runtime::Socket>();
        tcp = made.get();
        return made;
    };
    // The factory is static and refers to a local of this test, so it has to be removed on every
    // way out, including a failed ASSERT.
    struct Reset {
        ~Reset() { SorvServerSocket::makeTcpSocketForTests = nullptr; }
    } reset;
    // Raises the error on the TCP socket itself, so it takes the same path through the client's
    // handlers as a real one.
    const auto refuse = [&](const char* why) {
        runtime::SecurityErrorEvent e(runtime::SecurityErrorEvent::SECURITY_ERROR, why);
        tcp->dispatchEvent(e);
    };

    server.refuseConnections();
    client->connectSocket(key, 3000, 5, 30000);
    ASSERT_NE(tcp, nullptr);
    EXPECT_THROW(tcp->close(), std::logic_error);  // drops the attempt: the platform refused it
    refuse("policy refused");
    EXPECT_EQ(types(), std::vector<std::string>{"ERROR_SECURITY"});
    EXPECT_TRUE(traced("securityErrorHandler: policy refused"));
    // If each error started its own timer, there would be two attempts per period from here on.
    refuse("again");  // only traced and raised: one timer per socket life
    EXPECT_EQ(count(SorvServerEvent::SECURITY_ERROR), 2u);

    server.tcp().listenAgain();
    loop.advance(2999);
    EXPECT_EQ(server.connectionCount(), 0u);
    loop.advance(1);
    // The trace tells whether the socket was connected at the tick: false makes the tick connect,
    // true on the next one makes the timer stop.
    EXPECT_TRUE(traced("onTimerTryConnect: false"));
    ASSERT_TRUE(waitFrames(0, 1));
    EXPECT_EQ(frame(0, 0).content, kEmpty);  // not a reconnect: no token
    EXPECT_FALSE(last(SorvServerEvent::CONNECTED)->data.isReconnected);

    loop.advance(3000);
    EXPECT_TRUE(traced("onTimerTryConnect: true"));
    // Besides handing over the token, this ends the handshake time-out, which the 30000 ms below
    // would otherwise reach.
    handshake(0, "tok");
    events.clear();
    loop.advance(30000);  // the timer stopped once connected
    EXPECT_FALSE(traced("onTimerTryConnect"));
    EXPECT_EQ(server.connectionCount(), 1u);

    // Once connected, a security error starts no timer.
    refuse("late");
    loop.advance(30000);
    EXPECT_FALSE(traced("onTimerTryConnect"));
}

TEST_F(ConnectionTest, SystemRequestsGoOnTheWireInTheServersFormat) {
    connectAsHost();
    auto rooms = client->getRoomManager();
    // Called for its effect on the room manager, which then holds a room for joinLobby to remove;
    // the second call does the same for joinGroup.
    Room::fromJSON(json::array({1, "lobby", "g1", false, false, false, 0, 10, json::array()}));

    // 4294967297 is 2^32 + 1, so an id cut to 32 bits would go out as 1.
    client->joinRoom(4294967297.0, "pw", true);  // beyond 32 bits
    client->joinRoom(12, "");
    client->createRoom("Bàn 1", 4, "p", 2);
    client->leaveRoom(12);
    client->spectatorToPlayer(7, 3);
    client->playerToSpectator(7);
    client->currentGroup = "g2";
    client->joinLobby();
    EXPECT_EQ(rooms->getRoomCount(), 0);  // emptied before anything arrives
    Room::fromJSON(json::array({1, "lobby", "g1", false, false, false, 0, 10, json::array()}));
    client->joinGroup("");
    EXPECT_EQ(rooms->getRoomCount(), 0);
    // Login and handshake come first, then one frame for each of the eight requests; hence the
    // offset of 2 in the loop below.
    ASSERT_TRUE(waitFrames(0, 2 + 8));

    const std::pair<int, json> expected[] = {
        {4, {{"i", 4294967297}, {"p", "pw"}, {"sp", true}}},
        {4, {{"i", 12}, {"p", ""}, {"sp", false}}},
        {6, {{"mu", 4}, {"ms", 2}, {"p", "p"}, {"n", "Bàn 1"}}},
        {14, {{"r", 12}}},
        {17, {{"id", 7}, {"p", 3}}},
        {18, {{"id", 7}}},
        {50, {{"gr", "g2"}}},
        {50, kEmpty},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto f = frame(0, 2 + i);
        EXPECT_EQ(f.controllerId, 0) << i;
        EXPECT_EQ(f.requestId, expected[i].first) << i;
        EXPECT_EQ(f.content, expected[i].second) << i;
    }
    // Comparing json values treats 4294967297 and 4294967297.0 as equal, so the text is checked
    // too: the double must be written as a whole number.
    EXPECT_EQ(frame(0, 2).content.dump(), R"({"i":4294967297,"p":"pw","sp":true})");
}

TEST(SorvClientSingleton, ASecondConstructionFails) {
    runtime::Loop loop(runtime::Loop::ClockMode::Manual);
    // Begins without an instance, whatever ran before, so that getInstance has to make one.
    SorvClient::destroyInstanceForTests();
    auto& first = SorvClient::getInstance();
    EXPECT_EQ(&first, &SorvClient::getInstance());
    try {
        // The constructor can be called directly but throws while an instance exists.
        SorvClient again;
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SorvClient is a singleton class. Just can be instantiated once.");
    }
    // Must come before the test ends, because the loop is a local and would otherwise die before
    // the client.
    SorvClient::destroyInstanceForTests();
}

}  // namespace
