#include <gtest/gtest.h>

#include "e2e/Desktop.h"
#include "e2e/Player.h"

namespace e2e {
namespace {

// A person at the dice table: log in to the stand-in, open Tài xỉu, enter a board, bet on
// "Tài" through the popup's buttons, watch the shake and the result, then a second round, and
// open and close the history and the board's users, all through the window.
TEST(Playing, TwoRoundsOfTaiXiuFromTheLoginScreen) {
    LoggedInProgram program("dice-", "tester", "123456", GameScreens::taiXiu());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinDiceBoard()) << install.clientLog();
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(person.betOnTai()) << "round " << round << "\n" << install.clientLog();
        ASSERT_TRUE(person.watchShakeAndResult()) << "round " << round << "\n" << install.clientLog();
    }
    EXPECT_TRUE(person.openAndCloseHistoryAndUsers()) << install.clientLog();

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

}  // namespace
}  // namespace e2e
