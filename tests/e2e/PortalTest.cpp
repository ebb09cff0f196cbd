#include <gtest/gtest.h>

#include "e2e/Desktop.h"
#include "e2e/Player.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Where the menu's function column and the panels stand in the window, and their colours.
constexpr std::pair<int, int> NOTICES_ROW{92, 147}, FRIENDS_ROW{92, 469};
constexpr std::pair<int, int> COLUMN_DOWN{182, 698}, CLOSE{1237, 40};
constexpr uint32_t TRANSFER_GREEN = 0x2E7D32;  // a friend row's "Chuyển gold"
constexpr uint32_t ROW_NAVY = 0x1E3A5F;        // an article row
constexpr uint32_t RANK_ROW = 0x1B2F4B;        // a leaderboard row
constexpr uint32_t RANKING_ICON = 0xCA6F1E;    // the column's "Xếp hạng"
constexpr Area TRANSFER_BUTTONS{960, 200, 270, 320};
constexpr Area ARTICLE_ROWS{20, 195, 1240, 200};
constexpr Area RANK_ROWS{50, 190, 1180, 480};
constexpr Area GUILD_ROWS{10, 190, 1260, 500};

// A person on the portal's screens in `make run`: the friends panel, the notice board and the
// leaderboard each open on the stand-in's rows, and close back to the menu.
TEST(Portal, TheFriendsTheNoticeBoardAndTheLeaderboardShowTheirRows) {
    LoggedInProgram program("portal-", "tester", "123456");
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.closeNotices()) << install.clientLog();
    const auto tap = [&](std::pair<int, int> at) {
        program.display.click(program.window, at.first, at.second);
    };
    const auto backToMenu = [&] {
        tap(CLOSE);
        return person.waitScreen(Player::menu, 60s);
    };

    tap(FRIENDS_ROW);
    EXPECT_TRUE(person.waitScreen(
        [](const Screen& s) { return s.count(TRANSFER_BUTTONS, TRANSFER_GREEN) >= 30000; }, 60s,
        "friends"))
        << "three friends, each with his transfer button\n"
        << install.clientLog();
    ASSERT_TRUE(backToMenu()) << install.clientLog();

    tap(NOTICES_ROW);
    EXPECT_TRUE(person.waitScreen(
        [](const Screen& s) { return s.count(ARTICLE_ROWS, ROW_NAVY) >= 150000; }, 60s, "notices"))
        << "the events\n"
        << install.clientLog();
    ASSERT_TRUE(backToMenu()) << install.clientLog();

    // The leaderboard's row lies a page of the column below: one click on the arrow.
    tap(COLUMN_DOWN);
    const Area rankingIcon{62, 278, 60, 60};
    ASSERT_TRUE(person.waitScreen(
        [&](const Screen& s) { return s.count(rankingIcon, RANKING_ICON, 8) >= 1500; }, 60s,
        "column-page"))
        << install.clientLog();
    tap({92, 308});
    EXPECT_TRUE(person.waitScreen(
        [](const Screen& s) { return s.count(RANK_ROWS, RANK_ROW) >= 200000; }, 60s, "leaderboard"))
        << "the richest players\n"
        << install.clientLog();
    ASSERT_TRUE(backToMenu()) << install.clientLog();

    // The guilds' "Bang mạnh": black rows on white.
    tap({92, 630 - 483});
    EXPECT_TRUE(person.waitScreen(
        [](const Screen& s) { return s.count(GUILD_ROWS, 0xFFFFFF) >= 300000; }, 60s, "guilds"))
        << install.clientLog();
    ASSERT_TRUE(backToMenu()) << install.clientLog();

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

}  // namespace
}  // namespace e2e
