// The game-server stand-in's boards over the socket: what a running match holds of a player's
// gold, the accounts' coins kept for the web stand-in as they change, the boards a player
// creates, and the turn times of the game's boards.
#include <set>

#include "GameServerState.h"
#include "GameStandinFixture.h"
#include "SharedCoins.h"
#include "sorv/entities/Room.h"
#include "support/TempDir.h"

namespace standintest {
namespace {

class BoardCoinsTest : public GameStandinFixture {
  protected:
    standin::GameStandin::Options optionsFor(int gameId) {
        auto o = options();
        o.gameId = gameId;
        o.sharedCoinsFile = dir / "coins.json";
        o.computerDelayMs = 100;
        return o;
    }
    int64_t ownBoard(int timeOut = 20) {
        sendExt("cr", {{"bc", 1000}, {"to", timeOut}});
        EXPECT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
        return joinedRoom() ? static_cast<int64_t>(joinedRoom()->getId()) : 0;
    }
    // The owner asks to start and agrees.
    void startOwnMatch(int64_t board) {
        sendExt("rsg", Json::object());
        ASSERT_TRUE(waitFor("resg"));
        sendExt("resg", {{"casm", true}});
        ASSERT_TRUE(loop.runUntil([&] { return server->board(board)->playing; }));
    }
    // The game's moves with that command id received so far.
    std::vector<Json> moves(int cmd) const {
        std::vector<Json> out;
        for (const auto& m : received("pm"))
            if (m.value("cmd", -1) == cmd) out.push_back(m);
        return out;
    }
    double keptCoin(int64_t userId) const {
        return standin::sharedCoin(dir / "coins.json", userId).value_or(-1);
    }

    support::TempDir dir;
};

// The whole gold on a Liêng stack: while the match plays it, none of it buys an item.
TEST_F(BoardCoinsTest, AnItemIsNotBoughtWithTheGoldARunningMatchHolds) {
    start(optionsFor(200));
    connectAndLogin();
    enterGroup();
    const int64_t board = ownBoard();
    sendExt("g", {{"cmd", 28}, {"dtc", 2500000}});
    ASSERT_TRUE(loop.runUntil([&] { return !moves(28).empty(); }));
    EXPECT_EQ(moves(28)[0]["crt"], 2500000);
    ASSERT_NO_FATAL_FAILURE(startOwnMatch(board));
    sendExt("ib", {{"ki", "bi"}, {"iid", 501}});
    ASSERT_TRUE(
        loop.runUntil([&] { return !received("err").empty() || !received("uua").empty(); }));
    ASSERT_FALSE(received("err").empty());
    EXPECT_EQ(received("err").back()["msg"], "Bạn không đủ tiền để mua vật phẩm này.");
    EXPECT_EQ(server->coin(kTester), 2500000);
}

// A stake at the dice goes to the kept coins at once, and so does the settlement: a balance
// asked for right after the game is left is the game's, not the one of the session's start.
TEST_F(BoardCoinsTest, TheAccountsCoinIsKeptAsItChangesNotOnlyWhenTheSessionEnds) {
    auto o = optionsFor(45);
    o.decks = {{1, 2, 4}};
    start(o);
    connectAndLogin();
    enterGroup();
    EXPECT_EQ(keptCoin(kTester), 2500000);
    const int64_t board = server->boards().at(0).roomId;
    sendExt("jr", {{"rid", board}});
    ASSERT_TRUE(loop.runUntil([&] { return !moves(2).empty(); }));  // betting opens
    sendExt("g", {{"cmd", 0}, {"cid", 48}, {"bco", 100000}});       // Xỉu: 1 + 2 + 4
    ASSERT_TRUE(loop.runUntil([&] {
        for (const auto& m : moves(0))
            if (m["uid"] == kTester) return true;
        return false;
    }));
    EXPECT_EQ(keptCoin(kTester), 2400000);
    loop.advance(o.boards.at(0).timeOut * 1000.0 + 2000);
    ASSERT_TRUE(waitFor("em"));
    EXPECT_EQ(server->coin(kTester), 2600000);
    EXPECT_EQ(keptCoin(kTester), 2600000);
    EXPECT_TRUE(server->online(kTester));
}

// A card topped up on the web service while the player sits at the dice: the stake after it
// adds to the topped-up coin (the store is not put back to the session's), and the player's
// "088" tells the room the coin the store holds.
TEST_F(BoardCoinsTest, ATopUpWhileSeatedIsKeptAndTheRefreshTellsIt) {
    auto o = optionsFor(45);
    o.decks = {{1, 2, 4}};
    start(o);
    connectAndLogin();
    enterGroup();
    sendExt("jr", {{"rid", server->boards().at(0).roomId}});
    ASSERT_TRUE(loop.runUntil([&] { return !moves(2).empty(); }));
    standin::mergeSharedCoins(dir / "coins.json", {{kTester, 2500000 + 100000}});
    sendExt("g", {{"cmd", 0}, {"cid", 48}, {"bco", 100000}});
    ASSERT_TRUE(loop.runUntil([&] { return keptCoin(kTester) != 2600000; }));
    EXPECT_EQ(keptCoin(kTester), 2500000);
    sendExt("088", Json::object());
    ASSERT_TRUE(waitFor("088"));
    EXPECT_EQ(received("088").back()["uid"], kTester);
    EXPECT_EQ(server->coin(kTester), 2500000);
}

// Mậu binh's boards give a person the game's own times to arrange thirteen cards.
TEST_F(BoardCoinsTest, MauBinhBoardsHaveTheGamesTurnTimes) {
    start(optionsFor(34));
    std::set<int> times;
    for (const auto& b : server->boards())
        times.insert(b.timeOut);
    EXPECT_EQ(times, (std::set<int>{60, 90, 120}));
}

// A board a person creates, in every game, has a computer player in its last seat as the
// server's own boards have theirs, and its owner is told he deals, so that he can start it; the
// dice board runs at once.
class CreatedBoards : public BoardCoinsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CreatedBoards, HaveAComputerPlayerAndStartWhenTheOwnerAsks) {
    const int gameId = GetParam();
    start(optionsFor(gameId));
    connectAndLogin();
    enterGroup();
    const int64_t board = ownBoard(60);
    const auto b = server->board(board);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->users.size(), 2u);
    EXPECT_EQ(b->users[0].userId, kTester);
    EXPECT_TRUE(b->users[1].computer);
    EXPECT_EQ(b->users[1].seat, standin::boardSeats(gameId));
    EXPECT_TRUE(loop.runUntil([&] { return joinedRoom()->getUserList().size() == 2; }));
    EXPECT_EQ(b->ownerId, kTester);
    if (gameId == 45) {
        EXPECT_TRUE(b->playing);
        return;
    }
    // The dealer notice: the owner's start button.
    ASSERT_TRUE(waitFor("du"));
    EXPECT_EQ(received("du")[0], (Json{{"uid", kTester}}));
    ASSERT_NO_FATAL_FAILURE(startOwnMatch(board));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, CreatedBoards,
                         ::testing::Values(40, 201, 34, 200, 42, 250, 41, 45));

}  // namespace
}  // namespace standintest
