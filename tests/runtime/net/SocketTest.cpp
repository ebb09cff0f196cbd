/*
 * Drives a client socket over real loopback connections to a small test server, with the loop's
 * clock advanced by hand. A probe attached to each socket keeps connects, closes and errors in
 * order and gathers the received bytes separately. Tests connect, run the loop until the expected
 * event or bytes have arrived, and then compare both ends. Time-outs are tested by moving the
 * clock and not by waiting, using listeners that never answer.
 */
#include "runtime/net/Socket.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Loop.h"
#include "support/TcpServer.h"

using runtime::Event;
using runtime::IOErrorEvent;
using runtime::Loop;
using runtime::NetError;
using runtime::Socket;
using runtime::SocketDataEvent;

namespace {

// Records what a Socket raised, in order.
struct Probe {
    // The listeners hold this object's address, so a probe must stay where it was built. It is
    // attached before connect() so that no event is missed.
    explicit Probe(Socket& s) {
        s.addEventListener(Event::CONNECT, [this](Event&) { events.push_back("connect"); });
        s.addEventListener(Event::CLOSE, [this](Event&) { events.push_back("close"); });
        s.addEventListener<SocketDataEvent>(SocketDataEvent::SOCKET_DATA,
                                            [this](SocketDataEvent& e) {
                                                // Kept out of the event list, since TCP may deliver
                                                // the same bytes in any number of pieces. Tests can
                                                // then wait for an exact number of events.
                                                ++dataEvents;
                                                data += e.bytes;
                                            });
        s.addEventListener<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this](IOErrorEvent& e) {
            events.push_back(std::string("error:") + runtime::toString(e.kind));
        });
    }
    std::vector<std::string> events;
    std::string data;
    int dataEvents = 0;
};

struct SocketTest : ::testing::Test {
    Loop loop{Loop::ClockMode::Manual};
    support::TcpServer server;

    void connectAndWait(Socket& socket, Probe& probe) {
        socket.connect("127.0.0.1", server.port());
        // Waits for any event, so a failed connect shows up in the next check as its error.
        ASSERT_TRUE(loop.runUntil([&] { return !probe.events.empty(); }));
        ASSERT_EQ(probe.events, std::vector<std::string>{"connect"});
        ASSERT_TRUE(socket.connected());
        // The client's side can be connected before the server has accepted. Waiting here makes
        // connection 0 usable for the caller, which must not have connected before.
        ASSERT_TRUE(loop.runUntil([&] { return server.connectionCount() == 1; }));
    }
};

}  // namespace

TEST_F(SocketTest, EchoRoundTripKeepsEveryByteInOrder) {
    server.onData([&](size_t conn, const std::string& bytes) { server.send(conn, bytes); });
    Socket socket;
    Probe probe(socket);
    connectAndWait(socket, probe);

    // Sent with the high byte first: 01 02 03 04.
    socket.writeUnsignedInt(0x01020304);
    socket.writeByte(0x1C8);  // low 8 bits only
    // The length keeps the leading zero byte, which would otherwise end the string at once.
    socket.writeBytes(std::string("\0\xff", 2));
    socket.writeUTFBytes("Xin chào");
    EXPECT_EQ(server.received(0), "") << "nothing leaves before flush";
    socket.flush();
    socket.writeBytes("second");
    socket.flush();

    // Seven bytes of numbers and raw data, then the texts. The UTF-8 text follows directly, with
    // no length in front of it.
    const std::string expected = std::string("\x01\x02\x03\x04\xc8\0\xff", 7) + "Xin chàosecond";
    // Waits for at least the expected size, so that surplus bytes fail the comparison and do not
    // hang the wait.
    ASSERT_TRUE(loop.runUntil([&] { return probe.data.size() >= expected.size(); }));
    EXPECT_EQ(server.received(0), expected);
    EXPECT_EQ(probe.data, expected);
}

TEST_F(SocketTest, DataSplitAcrossWritesArrivesWhole) {
    Socket socket;
    Probe probe(socket);
    connectAndWait(socket, probe);
    std::string frame;
    for (int i = 0; i < 300000; ++i)
        frame.push_back(static_cast<char>(i * 7));
    // The list makes the server send the frame in several writes, the first ones only a few bytes
    // long.
    server.send(0, frame, {1, 3, 5, 6, 70000});
    ASSERT_TRUE(loop.runUntil([&] { return probe.data.size() >= frame.size(); }));
    EXPECT_EQ(probe.data, frame);
    // No exact count can be expected: TCP may join small writes or split large ones.
    EXPECT_GE(probe.dataEvents, 1);
}

TEST_F(SocketTest, PeerCloseRaisesCloseAndProgramCloseRaisesNothing) {
    Socket socket;
    Probe probe(socket);
    connectAndWait(socket, probe);
    server.send(0, "bye");
    server.close(0);
    ASSERT_TRUE(loop.runUntil([&] { return probe.events.size() == 2; }));
    EXPECT_EQ(probe.data, "bye") << "bytes before the close are delivered first";
    EXPECT_EQ(probe.events.back(), "close");
    EXPECT_FALSE(socket.connected());
    // The peer's close has already ended the connection, so closing or writing now is a misuse by
    // the caller and throws.
    EXPECT_THROW(socket.close(), std::logic_error);
    EXPECT_THROW(socket.writeByte(1), std::logic_error);

    // Reconnect the same object, then close from the program's side.
    probe.events.clear();
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([&] { return probe.events.size() == 1; }));
    EXPECT_EQ(probe.events.back(), "connect");
    ASSERT_TRUE(loop.runUntil([&] { return server.connectionCount() == 2; }));
    socket.writeBytes("last words");
    socket.flush();
    socket.close();
    EXPECT_FALSE(socket.connected());
    // The server numbers its connections from 0, so the second one is 1.
    ASSERT_TRUE(loop.runUntil([&] { return server.peerClosed(1); }));
    EXPECT_EQ(server.received(1), "last words") << "flushed bytes leave before the close";
    // Gives a late close event ample time to appear; a close made by the program itself must raise
    // none.
    loop.advance(30000);
    EXPECT_EQ(probe.events, std::vector<std::string>{"connect"});
}

TEST_F(SocketTest, AConnectionAbortedOnThisHostIsAClose) {
    Socket socket;
    Probe probe(socket);
    connectAndWait(socket, probe);
    // The kernel destroys our end of the connection, as a dropped network does: the read fails
    // with "connection aborted", which must end the connection like a reset does.
    const std::string kill =
        "ss -K dst 127.0.0.1 dport = :" + std::to_string(server.port()) + " >/dev/null 2>&1";
    if (std::system(kill.c_str()) != 0) GTEST_SKIP() << "this host cannot destroy sockets (ss -K)";
    // A kernel without socket destruction leaves the connection as it was.
    if (!loop.runUntil([&] { return probe.events.size() == 2; }, 5000))
        GTEST_SKIP() << "the kernel did not destroy the socket";
    EXPECT_EQ(probe.events.back(), "close");
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, ConnectToClosedPortIsRefusedAndTheSameSocketConnectsAfterwards) {
    Socket socket;
    Probe probe(socket);
    // Reconnecting from inside the error listener is what a retrying client does.
    bool retried = false;
    socket.addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) {
        // Lets the listener act once only, so a second refusal cannot start an endless chain of
        // retries.
        if (retried) return;
        retried = true;
        server.listenAgain();
        socket.connect("localhost", server.port());
    });
    // Closes the port before the first attempt, so that the attempt is refused.
    server.stopListening();
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([&] { return probe.events.size() == 2; }));
    // The probe's listener was added before the retrying one, and the error is on record before
    // the new connect.
    EXPECT_EQ(probe.events, (std::vector<std::string>{"error:refused", "connect"}));
    EXPECT_TRUE(socket.connected());
}

TEST_F(SocketTest, UnansweredConnectEndsAtItsTimeOutOnTheLoopClock) {
    support::SilentListener silent;
    Socket socket;
    socket.setTimeout(3000);
    Probe probe(socket);
    socket.connect("127.0.0.1", silent.port());
    // One millisecond short of the limit nothing may happen; the next step ends at 3001 and passes
    // it.
    loop.advance(2999);
    EXPECT_TRUE(probe.events.empty());
    loop.advance(2);
    EXPECT_EQ(probe.events, std::vector<std::string>{"error:time-out"});
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, NewAttemptDropsThePendingOneSilently) {
    support::SilentListener silent;
    Socket socket;
    socket.setTimeout(1000);
    Probe probe(socket);
    socket.connect("127.0.0.1", silent.port());
    // Halfway through the first attempt's 1000 ms, so its time-out is still pending when the
    // second connect replaces it.
    loop.advance(500);
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([&] { return !probe.events.empty(); }));
    // Goes far beyond the first attempt's limit. A timer left over from it would add a time-out
    // error to the list.
    loop.advance(5000);
    EXPECT_EQ(probe.events, std::vector<std::string>{"connect"});
    EXPECT_TRUE(socket.connected());

    // close() during an attempt drops it, and still says nothing was connected.
    probe.events.clear();
    socket.connect("127.0.0.1", silent.port());
    // Throws because nothing was connected, yet the attempt is dropped all the same: no time-out
    // follows below.
    EXPECT_THROW(socket.close(), std::logic_error);
    loop.advance(5000);
    EXPECT_TRUE(probe.events.empty());
}

TEST_F(SocketTest, BadAddressesAreIOErrors) {
    // An empty host, and ports outside 1 to 65535. Cut to 16 bits, 70000 would turn into the valid
    // port 4464, so the range has to be checked before any narrowing.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 80}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}, {"127.0.0.1", -1}};
    for (const auto& [host, port] : cases) {
        Socket socket;
        Probe probe(socket);
        socket.connect(host, port);
        // The error comes later, from the loop, so a caller never has its listener run in the
        // middle of its own connect() call.
        EXPECT_TRUE(probe.events.empty()) << "never raised from inside connect()";
        ASSERT_TRUE(loop.runUntil([&] { return !probe.events.empty(); }));
        EXPECT_EQ(probe.events, std::vector<std::string>{"error:bad address"})
            << host << ":" << port;
    }
}

TEST_F(SocketTest, ListenerMayDestroyTheSocket) {
    auto socket = std::make_unique<Socket>();
    bool connected = false;
    socket->addEventListener(Event::CONNECT, [&](Event&) {
        // Set before the socket goes, and held by the test, not by the socket.
        connected = true;
        socket->writeBytes("x");
        socket->flush();
        // Destroys the socket inside its own event, together with this listener, so nothing may
        // follow this line. The flushed byte still has to reach the server.
        socket.reset();
    });
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([&] { return connected; }));
    ASSERT_TRUE(loop.runUntil([&] { return server.peerClosed(0); }));
    EXPECT_EQ(server.received(0), "x");

    // Destroyed with an attempt pending: its time-out never fires into freed memory.
    support::SilentListener silent;
    socket = std::make_unique<Socket>();
    socket->setTimeout(100);
    socket->connect("127.0.0.1", silent.port());
    socket.reset();
    // Runs well past the 100 ms limit of the destroyed socket's attempt.
    loop.advance(1000);
}
