#include <gtest/gtest.h>

#include <iostream>

#include "e2e/Desktop.h"
#include "e2e/Player.h"

namespace e2e {
namespace {

// A person's evening: log in to the stand-in, open the game, sit at a board of computer
// players and play a whole match to its result, then the next one, all through the window.
void playAnEvening(const GameScreens& game, const std::string& prefix) {
    LoggedInProgram program(prefix, "tester", "123456", game);
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit()) << install.clientLog();
    int moves = 0;
    ASSERT_TRUE(person.playMatch(180s, &moves)) << install.clientLog();
    EXPECT_GT(moves, 0) << "the person never had a turn";
    ASSERT_TRUE(person.openResult()) << install.clientLog();

    ASSERT_TRUE(person.closeResult()) << install.clientLog();

    // The next match deals to the seat again, and the person has a turn in it.
    ASSERT_TRUE(person.waitNextDeal(60s)) << install.clientLog();
    EXPECT_TRUE(person.playMatch(60s, &moves, 1)) << install.clientLog();
    EXPECT_EQ(moves, 1) << "the person had no turn in the next match";

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

TEST(Playing, AMatchOfTienLenFromTheLoginScreenToItsResultAndTheNextDeal) {
    playAnEvening(GameScreens::tienLen(), "match-");
}

// The same on Sâm lốc's own game server, declining the sâm question at each deal.
TEST(Playing, AMatchOfSamLocFromTheLoginScreenToItsResultAndTheNextDeal) {
    playAnEvening(GameScreens::samLoc(), "samloc-");
}

// Mậu binh the same way: sit at a board of computer players, arrange the dealt hand (a drag that
// swaps two cards, the sort, the chi swap, the submit), watch the reveal to the match's result
// button, then arrange the next match's hand.
TEST(Playing, AMatchOfMauBinhFromTheLoginScreenToItsResultAndTheNextDeal) {
    LoggedInProgram program("binh-", "tester", "123456", GameScreens::mauBinh());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit()) << install.clientLog();
    ASSERT_TRUE(person.arrangeMauBinh(120s)) << install.clientLog();
    ASSERT_TRUE(person.watchMauBinhReveal(120s)) << install.clientLog();
    ASSERT_TRUE(person.openMauBinhResult()) << install.clientLog();
    ASSERT_TRUE(person.closeResult()) << install.clientLog();

    // The next match deals to the seat again and is arranged and submitted as well.
    ASSERT_TRUE(person.arrangeMauBinh(90s)) << install.clientLog();

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

// Phỏm on its own game server: sit at a board of computer players and play whole matches
// through the table's buttons (the pile's draw, eats when offered, discards, the lay-down and
// the sends), see the first one's result, then the next deal and a discard in it.
TEST(Playing, AMatchOfPhomFromTheLoginScreenToItsResultAndTheNextDeal) {
    LoggedInProgram program("phom-", "tester", "123456", GameScreens::phom());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit()) << install.clientLog();
    PhomMoves first;
    ASSERT_TRUE(person.playPhomMatch(240s, &first)) << install.clientLog();
    EXPECT_GT(first.draws + first.eats, 0) << "the person never took a card";
    EXPECT_GT(first.discards, 0) << "the person never discarded";
    ASSERT_TRUE(person.openResult()) << install.clientLog();
    ASSERT_TRUE(person.closeResult()) << install.clientLog();

    // The next match is played to its end as well, and a third one dealt.
    ASSERT_TRUE(person.waitNextDeal(60s)) << install.clientLog();
    PhomMoves second;
    ASSERT_TRUE(person.playPhomMatch(240s, &second)) << install.clientLog();
    EXPECT_GT(second.discards, 0) << "the person had no turn in the next match";
    ASSERT_TRUE(person.waitNextDeal(60s)) << install.clientLog();
    std::cout << "Phỏm moves (draws, eats, discards, lay-downs, sends, U): " << first.draws + second.draws
              << ", " << first.eats + second.eats << ", " << first.discards + second.discards << ", "
              << first.layDowns + second.layDowns << ", " << first.sends + second.sends << ", "
              << first.declaredU + second.declaredU << "\n";

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

}  // namespace
}  // namespace e2e
