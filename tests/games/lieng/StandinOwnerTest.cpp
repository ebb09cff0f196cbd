// A board of the game-server stand-in that a computer player owns, spoken to as a client does:
// the owner deals a person in once his table stack covers the bet, and a hand asked to be shown
// during the match is noted whoever is still in it.
#include <gtest/gtest.h>

#include "standin/GameStandinFixture.h"

namespace {

using standintest::Json;
using standintest::kTester;

class LiengComputerOwner : public standintest::GameStandinFixture {
  protected:
    LiengComputerOwner() {
        auto o = options();
        o.gameId = 200;
        o.boards = {{"Phòng B1", 1000, 20, 1, ""}};
        o.autoStartMs = 1000;
        start(o);
        connectAndLogin();
        enterGroup();
        board = server->boards().at(0).roomId;
        sendExt("jr", {{"rid", board}, {"pos", 2}});
        EXPECT_TRUE(loop.runUntil([&] { return server->board(board)->users.size() == 2; }));
    }
    Json me() {
        const Json state = server->matchState(board);
        for (const auto& p : state["players"])
            if (p["uid"] == kTester) return p;
        return nullptr;
    }
    int64_t board = 0;
};

TEST_F(LiengComputerOwner, StartsOnlyOnceTheSeatedPersonHasAStackAndDealsHimIn) {
    loop.advance(3000);
    EXPECT_TRUE(received("resg").empty()) << "asked to start without a stack";
    EXPECT_FALSE(server->board(board)->playing);
    sendExt("g", {{"cmd", 28}, {"uid", kTester}, {"dtc", 10000}});
    loop.advance(1000);
    ASSERT_TRUE(waitFor("resg"));
    sendExt("resg", {{"casm", true}});
    ASSERT_TRUE(loop.runUntil([&] { return server->board(board)->playing; }));
    ASSERT_FALSE(me().is_null()) << server->matchState(board).dump();

    // "Lật tay" while the others are still in the hand is kept for the showdown.
    loop.advance(1000);  // the antes, then the deal
    ASSERT_EQ(server->matchState(board)["dealt"], true);
    ASSERT_GT(server->matchState(board)["players"].size(), 2u);
    sendExt("g", {{"cmd", 8}, {"pn", me()["pn"]}});
    ASSERT_TRUE(loop.runUntil([&] { return me()["showsCards"] == true; }, 2000));
}

}  // namespace
