#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/xito/protocol/XiToWire.h"
#include "games/xito/rules/MoreInfo.h"
#include "games/xito/rules/XiToBoard.h"

using xito::XiToBoard;
using Entries = std::vector<XiToBoard::Entry>;

namespace {

// Seat panels by seat: the user each shows, and what the list wrote into them.
struct Panels : xito::XiToSeatPanels {
    std::map<int, double> users;
    std::map<int, std::pair<int, double>> filled;  // seat -> player number, coin
    std::optional<double> panelUserId(int seat) const override {
        auto it = users.find(seat);
        return it == users.end() ? std::nullopt : std::optional<double>(it->second);
    }
    void fillPanel(int seat, double, int playerNo, double coin) override {
        filled[seat] = {playerNo, coin};
    }
};

}  // namespace

TEST(XiToBoard, TheNextPlayerWrapsAndStaysWhenNobodyIsIn) {
    XiToBoard b;
    b.updatePlayerInfo(Entries{{11, 1, 1, 100}, {12, 2, 3, 100}, {13, 3, 5, 100}});
    EXPECT_EQ(b.getNextUser(3), 1);
    b.getUserByPlayerNo(3)->isAvailable = false;
    EXPECT_EQ(b.getNextUser(2), 3);  // the callers pass over who is out
    for (int pn = 1; pn <= 3; ++pn)
        b.getUserByPlayerNo(pn)->isAvailable = false;
    EXPECT_EQ(b.getNextUser(2), 2);
    EXPECT_EQ(b.getPositionByPlayerNo(2), 3);
    EXPECT_EQ(b.getPositionByPlayerNo(0), -1);
    EXPECT_EQ(b.getUserByPlayerNo(6), nullptr);
}

TEST(XiToBoard, APlayerListFillsTheSlotsOfItsOwnPlayerNumbers) {
    XiToBoard b;
    Panels panels;
    panels.users = {{2, 31}, {4, 99}};  // seat 4 shows another user
    b.updatePlayerInfo(Entries{{31, 1, 2, 5000}, {33, 3, 4, 7000}}, &panels);
    EXPECT_EQ(b.totalPlayer, 3);
    EXPECT_EQ(b.getUserByPlayerNo(1)->userId, 31);
    EXPECT_EQ(b.getUserByPlayerNo(3)->userId, 33);
    EXPECT_EQ(b.getUserByPlayerNo(3)->coin, 7000);
    EXPECT_EQ(b.getUserByPlayerNo(2), nullptr);  // no empty record in the gap
    EXPECT_FALSE(b.isPlaying(0));
    EXPECT_EQ(b.getNextUser(1), 2);  // a seat walk still counts the gap; callers skip it
    EXPECT_EQ(panels.filled, (std::map<int, std::pair<int, double>>{{2, {1, 5000}}}));

    // Player 1 folds: only player 3 is left in, and nobody counts the gap as playing.
    b.getUserByPlayerNo(1)->isAvailable = false;
    int in = 0;
    for (int pn = 1; pn <= b.totalPlayer; ++pn)
        if (const auto* u = b.getUserByPlayerNo(pn); u && u->isAvailable) ++in;
    EXPECT_EQ(in, 1);

    b.userExit(33);
    EXPECT_TRUE(b.getUserByPlayerNo(3)->isExit);
    EXPECT_FALSE(b.isPlaying(33));
}

TEST(XiToBoard, NoListKeepsTheMatchAndPotsStayWithinFour) {
    XiToBoard b;
    b.updatePlayerInfo(Entries{{1, 1, 1, 0}, {2, 2, 2, 0}});
    b.currentRound = 3;
    b.plusCoinForCurrentGroupCoin(900);
    b.updatePlayerInfo(std::nullopt);
    EXPECT_EQ(b.totalPlayer, 2);
    EXPECT_EQ(b.currentRound, 3);
    EXPECT_EQ(b.GroupCoin(1), 900);

    // A fifth pot does not exist: its record is left out and the current pot stays at 4.
    const auto r = b.pots().applyPotList({{3, 400, {1, 2}}, {4, 50, {1}}});
    EXPECT_EQ(r.ignored, (std::vector<int>{4}));
    EXPECT_EQ(b.currentCoinGroup(), 4);
    b.plusCoinForCurrentGroupCoin(10);
    EXPECT_EQ(b.GroupCoin(4), 410);
    EXPECT_EQ(b.GroupCoin(5), 0);
    b.resetBoard();
    EXPECT_EQ(b.currentCoinGroup(), 1);
    EXPECT_EQ(b.GroupCoin(4), 0);

    // The wire's lists: an array, or none.
    EXPECT_FALSE(xito::playerListFrom(nullptr));
    EXPECT_FALSE(xito::playerListFrom(nlohmann::json::object()));
    const auto list = xito::playerListFrom(
        nlohmann::json::parse(R"([{"uid":9000000000,"pn":2,"pos":5,"c":1500.5}])"));
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0].uid, 9000000000.0);
    EXPECT_EQ((*list)[0].pos, 5);
    EXPECT_EQ((*list)[0].c, 1500.5);
}

TEST(XiToBoard, EndOfMatchRecords) {
    const xito::MoreInfo full({"77", "2", "900", "7"}, 350);
    EXPECT_EQ(full.userId, 77);
    EXPECT_EQ(full.playerNo, 2);
    EXPECT_EQ(full.userCoin, 900);
    EXPECT_EQ(full.result, 7);
    EXPECT_EQ(full.winCoin, 350);
    const xito::MoreInfo one({"77"}, 0);
    EXPECT_EQ(one.userId, 77);
    EXPECT_EQ(one.playerNo, 0);
    EXPECT_EQ(one.result, 0);
    EXPECT_TRUE(std::isnan(one.userCoin));
    const xito::MoreInfo odd({"9000000000", "x", "", "1e300"}, 0);
    EXPECT_EQ(odd.userId, 9000000000.0);
    EXPECT_EQ(odd.playerNo, 0);
    EXPECT_TRUE(std::isnan(odd.userCoin));
    EXPECT_EQ(odd.result, 0);
}
