// Dice rounds on the game-server stand-in, played through the host and the module as a player
// does: on a system board, a bet through the popup's buttons each round, the shake and the
// result, and the gold the server moved.
#include <gtest/gtest.h>

#include "TaiXiuFixture.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/LobbyScreen.h"
#include "host/connection/GameLoaderController.h"
#include "GameStandin.h"
#include "standin/GameStandinFixture.h"

namespace {

using namespace taixiutest;
using standintest::kTester;

class TaiXiuOnTheStandin : public ModuleFixture {
  protected:
    TaiXiuOnTheStandin() {
        runtime::Settings::current().set("socket.payloadKey", standintest::kKey);
        auto o = standintest::GameStandinFixture::options();
        o.gameId = 45;
        o.decks = {{1, 2, 4}, {5, 5, 6}};  // Xỉu, then Tài
        server = std::make_unique<standin::GameStandin>(o);
    }
    ~TaiXiuOnTheStandin() override { server.reset(); }

    sorv::RoomPtr joined() const { return host->global->joinedRoom(); }
    taixiu::GUIProcess& flow() { return *game->guiProcess; }
    taixiu::TaiXiuTable& table() { return *game->table; }
    void press(const std::string& name) {
        auto control = table().popupCuoc().popupCuoc_mc->getChildByName(name);
        ASSERT_NE(control, nullptr) << name;
        pointer.tap(*control);
    }
    // Runs the manual clock in display frames until the condition holds (or a minute passed).
    bool within(const std::function<bool()>& done, double ms = 60000) {
        for (double t = 0; t < ms; t += 50) {
            if (done()) return true;
            loop.advance(50);
            loop.runUntil([] { return false; }, 1);
        }
        return done();
    }
    // Logged in as the shell hands over, then at the first open system board until a round runs.
    void enterSystemBoard() {
        host->setWebConfig({{"userId", kTester},
                            {"email", "tester@example.com"},
                            {"pass", "srv-pass"},
                            {"gameId", 45},
                            {"serverAndPort", server->socketKey()}});
        ASSERT_TRUE(within([&] { return joined() && !joined()->IsGame() && !host->lobbyScreen->listBoard->isLoading(); }));
        for (const auto& b : server->boards())
            if (!boardId && b.name.find("default") != std::string::npos && !b.locked) boardId = b.roomId;
        ASSERT_NE(boardId, 0);
        host->controller->joinRoom(static_cast<double>(boardId), -1);
        ASSERT_TRUE(within([&] { return joined() && joined()->IsGame() && host->isGame(); }))
            << ::testing::PrintToString(server->commandsFrom(kTester));
        ASSERT_TRUE(within([&] { return flow().countdownRunning(); })) << state().dump();
    }
    json state() const { return server->matchState(boardId); }

    // A bet of 100,000 on the cell, built with the popup's buttons.
    void bet(int cell) {
        auto* group = game->table->betGroup->getBetCompoByCuocId(cell);
        pointer.tap(*group->cell(cell));
        ASSERT_TRUE(within([&] { return table().hasPopupCuoc() && table().popupCuoc().visible(); }, 5000));
        press("ckbThousand");
        press("betCoin_100x");
        ASSERT_EQ(table().popupCuoc().betInput_txt->text(), "100.000");
        press("betBtn_mc");
        ASSERT_TRUE(within([&] { return flow().mainBoard.tienDaDat == 100000; }, 5000));
    }

    std::unique_ptr<standin::GameStandin> server;
    int64_t boardId = 0;
};

TEST_F(TaiXiuOnTheStandin, TwoRoundsOnASystemBoardMoveTheServersGold) {
    enterSystemBoard();
    // The count of the board's users is the count of the list the server gives.
    pointer.tap(table().txtOnline());
    ASSERT_TRUE(within([&] { return table().hasUserList() && table().compoListUserInBoard().visible(); }, 5000));
    int listed = 0;
    for (const auto& row : table().compoListUserInBoard().rows) listed += row->visible();
    EXPECT_GT(listed, 1);
    EXPECT_EQ(table().txtOnline().getChildByName<runtime::TextField>("lblTotalUserOnline")->text(),
              std::to_string(listed) + " người chơi");
    pointer.tap(*table().compoListUserInBoard().closeBtn);
    const double gold = server->coin(kTester);
    bet(48);
    EXPECT_DOUBLE_EQ(server->coin(kTester), gold - 100000);
    ASSERT_TRUE(within([&] { return table().hasResultDice() && table().resultDicesMc().visible(); }));
    EXPECT_EQ(table().resultDicesMc().dice[2]->currentFrame(), 4);
    EXPECT_EQ(game->table->betGroup->getBetCompoByCuocId(48)->cell(48)->currentFrame(), 2);
    EXPECT_EQ(game->table->hieuUngThangThua->shownText(), "+200.000");  // the win and the stake back
    EXPECT_DOUBLE_EQ(server->coin(kTester), gold + 100000);
    EXPECT_DOUBLE_EQ(host->global->MyInfo().coin(), gold + 100000);
    ASSERT_EQ(flow().mainBoard.history.listHistoryBet().size(), 1u);
    EXPECT_DOUBLE_EQ(flow().mainBoard.history.listHistoryBet()[0].coinWin, 100000);
    frames(2);
    snapshot("taixiu-standin-result");

    // The next round: a clean board, then Tài on 5, 5, 6.
    ASSERT_TRUE(within([&] { return flow().countdownRunning() && !table().resultDicesMc().visible(); }));
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 0);
    bet(49);
    ASSERT_TRUE(within([&] { return table().resultDicesMc().visible(); }));
    EXPECT_DOUBLE_EQ(server->coin(kTester), gold + 200000);
    EXPECT_EQ(flow().mainBoard.history.listHistoryResult().size(), 2u);
}

}  // namespace

namespace {

using namespace taixiutest;
using standintest::kTester;

// Where in a round the connection drops.
enum class DropAt { BEFORE_OWN_BET, AFTER_OWN_BET, DURING_SHAKE, AFTER_END };

class TaiXiuDropAndResume : public TaiXiuOnTheStandin, public ::testing::WithParamInterface<DropAt> {};

TEST_P(TaiXiuDropAndResume, TheNextRoundPlaysWithTheServersGoldOnACleanBoard) {
    enterSystemBoard();
    const DropAt at = GetParam();
    if (at != DropAt::BEFORE_OWN_BET) bet(48);
    if (at == DropAt::DURING_SHAKE) {
        ASSERT_TRUE(within([&] { return flow().shakeTick() >= 2; }));
    }
    if (at == DropAt::AFTER_END) {
        ASSERT_TRUE(within([&] { return table().hasResultDice() && table().resultDicesMc().visible(); }));
    }
    const int64_t round = state().value("round", 0);
    server->dropConnection(kTester);
    // The session resumes by itself; the next round starts on the board.
    ASSERT_TRUE(within([&] { return server->online(kTester) && state().value("round", 0) > round && flow().countdownRunning(); }, 90000))
        << state().dump();
    ASSERT_TRUE(within([&] { return host->global->MyInfo().coin() == server->coin(kTester); }, 5000));
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 0);
    EXPECT_FALSE(flow().mainBoard.isSendGetListCuoc);
    EXPECT_FALSE(table().hasPopupCuoc() && table().popupCuoc().visible());
    EXPECT_FALSE(table().hasResultDice() && table().resultDicesMc().visible());
    EXPECT_FALSE(table().hasBox() && table().boxShakeDice().rolling());
    EXPECT_EQ(game->table->betGroup->getBetCompoByCuocId(48)->cell(48)->currentFrame(), 1);
    const double gold = server->coin(kTester);
    bet(49);
    EXPECT_DOUBLE_EQ(server->coin(kTester), gold - 100000);
}

INSTANTIATE_TEST_SUITE_P(Moments, TaiXiuDropAndResume,
                         ::testing::Values(DropAt::BEFORE_OWN_BET, DropAt::AFTER_OWN_BET,
                                           DropAt::DURING_SHAKE, DropAt::AFTER_END));

}  // namespace
