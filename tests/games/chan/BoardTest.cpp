/*
 * Checks how DanhChanBoard takes over a player list, the room's rules and the nick names shown on
 * the seat panels, and what a reset or a leaving player changes. Rules and Panels stand in for the
 * joined room and the screen, so the inputs are plain values. The last test covers JoinedRoom
 * itself, which reads the same rules and type from a room's variables.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "games/chan/match/DanhChanBoard.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "sorv/entities/Room.h"

namespace {

using namespace danhchan;

struct Rules : IJoinedRoom {
    std::string text;
    explicit Rules(std::string t) : text(std::move(t)) {}
    std::string rules() const override { return text; }
    int roomType() const override { return 2; }
};

// Panels by position, each showing one user.
struct Panels : ISeatPanels {
    std::map<int, std::pair<double, std::string>> shown;  // position -> (user id, nick)
    std::map<int, std::pair<int, int>> given;             // position -> (player no, position)
    // Records the player number only when the panel shows the asked user; otherwise it returns no
    // nick name and given stays as it was.
    std::optional<std::string> seatPlayer(int position, double userId, int playerNo) override {
        auto it = shown.find(position);
        if (it == shown.end() || it->second.first != userId) return std::nullopt;
        given[position] = {playerNo, position};
        return it->second.second;
    }
};

std::vector<PlayerInfo> players(std::initializer_list<PlayerInfo> list) {
    return list;
}

TEST(ChanBoard, APlayerListFillsThePlayersByNumberAndFindsTheLocalPlayer) {
    DanhChanBoard board;
    Panels panels;
    panels.shown = {{3, {30, "Lan"}}, {1, {99, "someone else"}}};
    // A record is user id, player number, position. Numbers 5 and 0 are outside 1..4 and fill no
    // player, yet they count in totalPlayer. User 20 is the local one and has number 4, which is
    // the result.
    const auto mine = board.updatePlayerInfo(
        players({{10, 1, 1}, {30, 2, 3}, {50, 5, 4}, {70, 0, 2}, {20, 4, 2}}), Rules("1,2,6"),
        &panels, 20);
    EXPECT_EQ(mine, 4);
    EXPECT_EQ(board.totalPlayer, 5);  // the length of the list, skipped records too
    EXPECT_TRUE(board.isApplyBatBao);
    ASSERT_NE(board.getUserByPlayerNo(2), nullptr);
    EXPECT_EQ(board.getUserByPlayerNo(2)->userId, 30);
    EXPECT_EQ(board.getUserByPlayerNo(2)->nickName, "Lan");
    EXPECT_EQ(board.getUserByPlayerNo(1)->nickName, "");  // its panel shows another user
    EXPECT_EQ(panels.given, (std::map<int, std::pair<int, int>>{{3, {2, 3}}}));
    EXPECT_EQ(board.getPositionByPlayerNo(4), 2);
    EXPECT_EQ(board.getUserByPlayerNo(3)->userId, 0);  // made, not in the list
    EXPECT_EQ(board.getUserById(50), nullptr);
    EXPECT_EQ(board.getUserByPlayerNo(5), nullptr);

    // A list without the local user leaves the local number to the caller; nick names stay.
    EXPECT_FALSE(board.updatePlayerInfo(players({{30, 2, 3}}), Rules(""), nullptr, 20));
    EXPECT_EQ(board.getUserByPlayerNo(2)->nickName, "Lan");
    EXPECT_FALSE(board.isApplyBatBao);
}

TEST(ChanBoard, TheBaoRuleIsCodeOneAsAWholeEntry) {
    // "12,21" contains the digit 1 but no entry equal to it, so searching the text for a character
    // would get this row wrong.
    const std::pair<const char*, bool> cases[] = {
        {"1,2,6", true}, {"1", true}, {"2,6", false}, {"", false}, {"12,21", false}};
    for (const auto& [rules, bao] : cases) {
        DanhChanBoard board;
        board.updatePlayerInfo(players({}), Rules(rules), nullptr, 1);
        EXPECT_EQ(board.isApplyBatBao, bao) << rules;
    }
}

TEST(ChanBoard, NoListChangesNothingAndAResetKeepsTheTurn) {
    DanhChanBoard board;
    board.updatePlayerInfo(players({{10, 1, 1}}), Rules("1"), nullptr, 10);
    board.previousCard = 45;
    board.currentPlayer = 1;
    board.setCurrentAction(90);
    board.mylistCardAn = {1, 2};
    board.getUserByPlayerNo(1)->ListCardsCantEat = {3};
    // nullopt means no list and leaves the board alone: the rules text is empty here, yet
    // isApplyBatBao stays true. An empty list, as in the test before, still sets the rule.
    EXPECT_FALSE(board.updatePlayerInfo(std::nullopt, Rules(""), nullptr, 10));
    EXPECT_EQ(board.previousCard, 45);
    EXPECT_TRUE(board.isApplyBatBao);

    // The player objects survive the reset and have their lists emptied; the turn and its action
    // stay, while previousCard goes back to -1.
    board.resetBoard();
    EXPECT_EQ(board.previousCard, -1);
    EXPECT_EQ(board.currentPlayer, 1);
    EXPECT_EQ(board.currentAction(), 90);
    EXPECT_TRUE(board.mylistCardAn.empty());
    EXPECT_TRUE(board.getUserByPlayerNo(1)->ListCardsCantEat.empty());
    EXPECT_FALSE(board.isApplyBatBao);
}

TEST(ChanBoard, LeavingPlayersAndUnknownNumbers) {
    DanhChanBoard board;
    board.updatePlayerInfo(players({{10, 1, 1}, {20, 2, 2}}), Rules(""), nullptr, 10);
    EXPECT_TRUE(board.isPlaying(20));
    board.userExit(20);
    EXPECT_FALSE(board.isPlaying(20));
    EXPECT_FALSE(board.isPlaying(77));
    EXPECT_EQ(board.getPositionByPlayerNo(5), -1);

    std::vector<std::string> traced;
    board.trace = [&traced](const std::string& line) { traced.push_back(line); };
    // The two lookups answer an unknown number differently: getPositionByPlayerNo gives -1,
    // getPosByNo gives 0 and writes a trace line. A known number traces nothing.
    EXPECT_EQ(board.getPosByNo(5), 0);
    EXPECT_EQ(traced, std::vector<std::string>{">>Get Pos Error noPlayer =5"});
    EXPECT_EQ(board.getPosByNo(1), 1);
    EXPECT_EQ(traced.size(), 1u);
}

TEST(ChanJoinedRoom, RulesAndTypeOfTheRoomOrEmptyWithoutOne) {
    EXPECT_EQ(JoinedRoom().rules(), "");
    EXPECT_EQ(JoinedRoom().roomType(), 0);
    auto room = std::make_shared<sorv::Room>(5, "b", "g");
    EXPECT_EQ(JoinedRoom(room).rules(), "");
    room->setVariable("rules", "1,2,");
    room->setVariable("rti", 3);
    EXPECT_EQ(JoinedRoom(room).rules(), "1,2,");
    EXPECT_EQ(JoinedRoom(room).roomType(), 3);
    // Values of the wrong type are not converted: a number as rules reads as empty text, and the
    // text "1" as rti reads as 0.
    room->setVariable("rules", 12);
    room->setVariable("rti", "1");
    EXPECT_EQ(JoinedRoom(room).rules(), "");
    EXPECT_EQ(JoinedRoom(room).roomType(), 0);
}

}  // namespace
