// What one client can make the game-server stand-in do: locks it cannot pass, texts it cannot
// blow up, buffers it cannot fill, descriptors and seats it cannot use up, matches it cannot
// leave running.
#include "GameStandinFixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace standintest {
namespace {

// A client socket of its own that never reads what the server sends.
class DeafClient {
  public:
    explicit DeafClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int small = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~DeafClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    void send(int controller, int request, const Json& content) {
        const std::string bytes = standin::encodeFrame(kKey, controller, request, content);
        for (size_t at = 0; at < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
    bool connected = false;

  private:
    int fd_;
};

class LimitsTest : public GameStandinFixture {
  protected:
    // A board of the tester's own in "Phòng B1", the tester in seat 1.
    int64_t ownBoard() {
        sendExt("cr", {{"bc", 1000}, {"to", 20}});
        EXPECT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
        return joinedRoom() ? static_cast<int64_t>(joinedRoom()->getId()) : 0;
    }
    std::vector<std::string> lines;
    standin::GameStandin::Options logged() {
        auto o = options();
        o.log = [this](const std::string& line) { lines.push_back(line); };
        return o;
    }
    size_t linesWith(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos;
        return n;
    }
};

// Locked by the owner with no password, a board takes nobody new, by either join.
TEST_F(LimitsTest, ABoardLockedWithoutAPasswordTakesNobodyNew) {
    connectAndLogin();
    enterGroup();
    const int64_t board = ownBoard();
    sendExt("lb", {{"lb", 1}});
    ASSERT_TRUE(loop.runUntil([&] { return server->board(board)->locked; }));
    auto peer = peerInLobby();
    const Json joins[] = {
        {{"c", "jr"}, {"p", {{"rid", board}, {"pos", -1}}}},
        {{"c", "pwb"}, {"p", {{"scm", "jrwp"}, {"rid", board}, {"pos", -1}, {"pass", "0000"}}}},
        {{"c", "pwb"}, {"p", {{"scm", "jrwp"}, {"rid", board}, {"pos", 2}, {"pass", ""}}}},
    };
    for (const auto& join : joins) {
        const size_t refusals = peer->ext("err").size();
        peer->send(1, 0, join);
        ASSERT_TRUE(loop.runUntil([&] { return peer->ext("err").size() > refusals; }))
            << join.dump();
        EXPECT_NE(server->roomOf(kBaove), board) << join.dump();
    }
    // Unlocked, it takes a plain join again.
    sendExt("lb", {{"lb", 0}});
    ASSERT_TRUE(loop.runUntil([&] { return !server->board(board)->locked; }));
    peer->ext("jr", {{"rid", board}, {"pos", -1}});
    EXPECT_TRUE(loop.runUntil([&] { return server->roomOf(kBaove) == board; }));
}

// A player's texts are cut where they enter, on a character's boundary, so nothing it sends
// makes frames anywhere near the socket client's limit for the others.
TEST_F(LimitsTest, AClientsTextsAreCutWhereTheyEnter) {
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    std::string longText;
    while (longText.size() < 300000)
        longText += "Tiến lên ";
    const int64_t board = ownBoard();
    sendExt("asfnm", {{"bc", 1000}, {"to", 20}, {"rules", longText}});
    sendExt("csb", {{"bst", longText}});
    peer->ext("jr", {{"rid", board}, {"pos", -1}});
    ASSERT_TRUE(loop.runUntil([&] { return server->roomOf(kBaove) == board; }));
    sendExt("ch", {{"cc", longText}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("sc").empty(); }));
    const std::string said = peer->ext("sc")[0]["cc"];
    EXPECT_LE(said.size(), 1000u);
    EXPECT_GT(said.size(), 900u);
    EXPECT_EQ(longText.compare(0, said.size(), said), 0);
    // Cut before a character, not inside one.
    EXPECT_NE(static_cast<unsigned char>(longText[said.size()]) & 0xC0, 0x80);
    EXPECT_LE(server->board(board)->rules.size(), 1000u);
    // Nothing the peer heard (board variables, the lobby's list, the chat) grew with them.
    for (const auto& f : peer->frames)
        EXPECT_LT(f.content.dump().size(), 20000u) << f.controller << "/" << f.request;
    // A game command longer than any move is not taken.
    sendExt("g", {{"cmd", 2}, {"c", longText}});
    sendExt("glb", Json::object());
    ASSERT_TRUE(waitFor("lb"));
    EXPECT_FALSE(server->board(board)->playing);
}

// A client that never reads is dropped once a bound of unread bytes is reached; its session
// waits for a resume as after any drop.
TEST_F(LimitsTest, AClientThatNeverReadsIsDroppedPastABoundOfUnreadBytes) {
    auto o = logged();
    o.maxUnreadBytes = 64 * 1024;
    start(o);
    DeafClient deaf(server->port());
    ASSERT_TRUE(deaf.connected);
    deaf.send(0, 1, {{"un", std::to_string(kBaove)}, {"pw", "srv-pass-2"}, {"zn", "VTola"}});
    ASSERT_TRUE(loop.runUntil([&] { return server->online(kBaove); }));
    // Each lobby join brings the lobby and its boards: far more than it costs to ask.
    for (int batch = 0; batch < 60 && server->online(kBaove); ++batch) {
        for (int i = 0; i < 100; ++i) deaf.send(0, 50, {{"gr", "Phòng B1"}});
        loop.runUntil([&] { return !server->online(kBaove); }, 20);
    }
    EXPECT_FALSE(server->online(kBaove));
    EXPECT_EQ(linesWith("does not read"), 1u);
}

// A failed accept (no descriptor left, say) waits before it tries again: the loop runs its
// timers meanwhile, and the connection waiting is taken once accepting works again. The
// listening socket is swapped for a file that is no socket while the client waits.
TEST_F(LimitsTest, AFailedAcceptIsTriedAgainAfterAPause) {
    auto o = options();
    o.acceptRetryMs = 100;
    size_t failures = 0;
    o.log = [&](const std::string& line) { failures += line.find("accept failed") == 0; };
    start(o);
    int listening = -1;
    std::atomic<int> saved = -1;
    const std::function<void()> restore = [&] {
        if (const int fd = saved.exchange(-1); fd >= 0) {
            ::dup2(fd, listening);
            ::close(fd);
        }
    };
    for (int fd = 0; fd < 1024 && listening < 0; ++fd) {
        sockaddr_in at{};
        socklen_t size = sizeof at;
        int accepting = 0;
        socklen_t flagSize = sizeof accepting;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) == 0 &&
            at.sin_family == AF_INET && ntohs(at.sin_port) == server->port() &&
            ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &flagSize) == 0 && accepting)
            listening = fd;
    }
    ASSERT_GE(listening, 0);
    saved = ::dup(listening);
    const int notASocket = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(notASocket, 0);
    ::dup2(notASocket, listening);
    ::close(notASocket);
    DeafClient waiting(server->port());
    ASSERT_TRUE(waiting.connected);  // in the backlog, not accepted
    bool timerRan = false;
    loop.setTimeout([&] { timerRan = true; }, 200);
    // Should the server try again at once, the loop never comes back: a watchdog puts the
    // socket back after a while, so the test ends, and fails, instead of spinning for ever.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) restore();
    });
    loop.advance(1000);
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();
    EXPECT_TRUE(timerRan);
    const size_t failed = failures;
    restore();
    EXPECT_GE(failed, 1u);
    EXPECT_LE(failed, 11u);
    EXPECT_EQ(server->connectionCount(), 0u);
    loop.advance(100);
    EXPECT_TRUE(loop.runUntil([&] { return server->connectionCount() == 1; }));
}

// A connection that never logs in, and a session that says nothing for long, are closed.
TEST_F(LimitsTest, IdleConnectionsTimeOut) {
    auto o = options();
    o.loginTimeoutMs = 30000;
    o.idleTimeoutMs = 600000;
    start(o);
    Peer silent(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return silent.connected; }));
    auto talking = peerInLobby();
    loop.advance(29000);
    EXPECT_FALSE(silent.closed);
    loop.advance(1000);
    ASSERT_TRUE(loop.runUntil([&] { return silent.closed; }));
    // Logged in, only silence ends the connection.
    talking->ext("ping", Json::object());
    loop.runUntil([&] { return false; }, 20);
    for (int i = 0; i < 3; ++i) {
        loop.advance(590000);
        talking->ext("ping", Json::object());
        loop.runUntil([&] { return false; }, 20);
    }
    EXPECT_FALSE(talking->closed);
    loop.advance(600000);
    EXPECT_TRUE(loop.runUntil([&] { return talking->closed; }));
    EXPECT_FALSE(server->online(kBaove));
}

// A stake no computer player can afford: the seats stay free and the start is refused.
TEST_F(LimitsTest, FillingSeatsStopsWhenNoComputerPlayerCanSit) {
    auto o = options();
    o.accounts[0].coin = 100000000;
    o.betCondition = 60000;  // 1000 x 60000: more than a computer player's coins
    start(o);
    connectAndLogin();
    enterGroup();
    const int64_t board = ownBoard();
    sendExt("rsg", Json::object());
    ASSERT_TRUE(waitFor("resg"));
    sendExt("resg", {{"casm", true}});
    ASSERT_TRUE(waitFor("err"));
    EXPECT_EQ(received("err").back()["msg"], "Không đủ người chơi để bắt đầu ván.");
    const auto b = server->board(board);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->users.size(), 1u);
    EXPECT_FALSE(b->playing);
}

// A match the stand-in only relays ends when no person plays in it any more: its computer
// players leave and the lobby sees the board free.
TEST_F(LimitsTest, ARelayedMatchWithNoPersonLeftEnds) {
    auto o = options();
    o.gameId = 999;  // a game with no engine here
    o.boards = {{"Phòng B1", 1000, 20, 1, ""}};
    o.autoStartMs = 1000;
    start(o);
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    const int64_t board = server->boards().at(0).roomId;
    sendExt("jr", {{"rid", board}, {"pos", 2}});
    ASSERT_TRUE(loop.runUntil([&] { return server->board(board)->users.size() == 2; }));
    loop.advance(1000);  // the computer owner starts
    ASSERT_TRUE(waitFor("resg"));
    sendExt("resg", {{"casm", true}});
    ASSERT_TRUE(loop.runUntil([&] { return server->board(board)->playing; }));
    EXPECT_EQ(server->board(board)->users.size(), 4u);
    // The moves go round while a person plays.
    sendExt("g", {{"cmd", 2}, {"c", {1}}});
    ASSERT_TRUE(waitFor("pm"));
    client->playerToSpectator(kTester);
    ASSERT_TRUE(loop.runUntil([&] { return !server->board(board)->playing; }));
    ASSERT_TRUE(waitFor("em"));
    loop.advance(0);
    const auto b = server->board(board);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->matchesPlayed, 1);
    size_t computers = 0;
    for (const auto& s : b->users) computers += s.computer;
    EXPECT_EQ(computers, 1u);  // the board's own computer owner stays
    // The lobby's last word on the board: not playing.
    Json bos;
    for (const auto& f : peer->system(11))
        if (f.value("r", Json()) == board)
            for (const auto& v : f.value("vl", Json::array()))
                if (v.at(0) == "bos") bos = v.at(2);
    EXPECT_EQ(bos, 0);
}

}  // namespace
}  // namespace standintest
