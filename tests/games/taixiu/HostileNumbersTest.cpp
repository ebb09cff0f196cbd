// Numbers from the server beyond what an integer holds, where the game keeps or shows them as
// integers: each goes through the checked conversion (clamped, or no user), never a cast.
#include <cstdint>
#include <limits>

#include "TaiXiuFixture.h"
#include "host/social/CompoShortChat.h"
#include "kit/format/Format.h"

namespace {

using namespace taixiutest;

class TaiXiuHostileNumbers : public TableFixture {
  protected:
    const std::string most = kit::Format::Coin(std::numeric_limits<int64_t>::max());
    const std::string least = kit::Format::Coin(std::numeric_limits<int64_t>::min());
};

// Bets of 1e308 in the list reply: the popup shows the clamped total and row amounts.
TEST_F(TaiXiuHostileNumbers, HugeBetsInTheListShowClampedInThePopup) {
    pm(start(25));
    tapCell(21);
    waitMoves(1);
    pm(listReply({{{"nn", "binh"}, {"cif", {{{"cid", 21}, {"bco", 1e308}}, {{"cid", 21}, {"bco", 1e308}}}}},
                  {{"nn", "an"}, {"cif", {{{"cid", 21}, {"bco", -1e308}}}}}}));
    auto& popup = table().popupCuoc();
    ASSERT_TRUE(popup.visible());
    // 1e308 + 1e308 is infinite, then -1e308 leaves it so.
    EXPECT_EQ(popup.betInfo->txbTotalBetCoin->text(), "G " + most);
    auto& rows = popup.LisUserCuoc().rows;
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getChildByName<runtime::TextField>("txbGold")->text(), most);
    EXPECT_EQ(rows[2]->getChildByName<runtime::TextField>("txbGold")->text(), least);
}

// A snapshot whose betting time is the largest int: the countdown runs without overflowing.
TEST_F(TaiXiuHostileNumbers, ASnapshotOfTheLargestBettingTimeCountsDown) {
    game->processGameDataForViewer({{"wbt", 2147483647}, {"oid", BANKER}, {"uid", ME}, {"ab", 0}});
    EXPECT_TRUE(flow().countdownRunning());
    EXPECT_EQ(flow().mainBoard.timerWaitingBetConfig, 2147483647);
    EXPECT_EQ(digits(), "47");
    loop.advance(1000);
    EXPECT_EQ(digits(), "45");
}

// Own results beyond 64 bits show the clamped amount in the win or loss effect.
TEST_F(TaiXiuHostileNumbers, AnOwnResultBeyondSixtyFourBitsShowsClamped) {
    const std::pair<const char*, std::string> cases[] = {
        {"1001,an,1e308,0,4:1000#4#4,4,6#1", "+" + most},
        {"1001,an,-1e308,0,4:1000#5#4,4,6#2", least},
    };
    for (const auto& [rmi, shown] : cases) {
        pm(start(1));
        pm(closeBets("4,4,6"));
        loop.advance(1);
        em(rmi);
        loop.advance(7400);
        EXPECT_EQ(game->table->hieuUngThangThua->shownText(), shown) << rmi;
    }
}

// User ids beyond 64 bits name nobody: not the banker leaving, not the local user, not a
// chat line's sender.
TEST_F(TaiXiuHostileNumbers, UserIdsBeyondSixtyFourBitsNameNobody) {
    pm(start(25, 9.2e18));
    for (double id : {1e300, -1e300, 9.3e18, std::numeric_limits<double>::quiet_NaN()}) {
        game->userLeaveGame(id, -1);
        EXPECT_FALSE(flow().mainBoard.isNhaCaiLeave) << id;
    }
    game->userLeaveGame(9.2e18, -1);
    EXPECT_TRUE(flow().mainBoard.isNhaCaiLeave);

    // The line shows; the chat box does not keep its sender.
    game->updateChatInGame("binh", "Tài đi", 1e300, "2026-12-29 01:00");
    auto chat = std::dynamic_pointer_cast<host::CompoShortChat>(game->getChildObjectbyName("compoShortChat"));
    ASSERT_TRUE(chat);
    ASSERT_EQ(chat->messages().size(), 1u);
    EXPECT_EQ(chat->messages()[0].text, "Tài đi");

    host->global->myUserId = 1e300;
    pm(bet(4, 1003, 100000));
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 0);
    EXPECT_FALSE(marked(4));
}

}  // namespace
