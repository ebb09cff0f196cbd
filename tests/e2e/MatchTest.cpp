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

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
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

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

// Liêng at a board of computer players: its tile on the menu's second page, a free seat, the
// start agreed, the stack topped up in the dialog that opens; a match with a raise built from a
// chip, its showdown and its result dialog, then the next matches, which start by themselves,
// until the person has also checked, called and folded (the computers' bets decide which turns
// come, so a few matches at most).
TEST(Playing, AMatchOfLiengFromTheLoginScreenToItsShowdownAndTheNextMatches) {
    LoggedInProgram program("lieng-", "tester", "123456", GameScreens::lieng());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.sitAndTopUpLieng()) << install.clientLog();
    std::string all;
    const auto made = [&](char act) { return all.find(act) != std::string::npos; };
    for (int match = 1; match <= 6 && !(made('t') && made('c') && made('k') && made('u')); ++match) {
        const char plan = !made('t') ? 't' : !made('c') || !made('k') ? 'c' : 'u';
        std::string acts;
        ASSERT_TRUE(person.playLiengMatch(match == 1 ? 180s : 90s, plan, &acts))
            << "match " << match << "\n" << install.clientLog();
        EXPECT_FALSE(acts.empty()) << "the person had no turn in match " << match;
        all += acts;
        if (match == 1) {
            ASSERT_TRUE(person.openLiengResult()) << install.clientLog();
            ASSERT_TRUE(person.closeResult()) << install.clientLog();
        }
    }
    std::cout << "the person's actions: " << all << "\n";
    EXPECT_TRUE(made('t')) << "no raise was built: " << all;

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

// Chắn, its tile on the menu's second page: sit at a board of computer players, and on the own
// turns let the card pass or draw, or eat it once the table lets a hand card pair with it,
// through the window, to the end of the match with the winner's declaration and the result
// popup, and into the next deal, with a turn there too. The person looks for its eat card by
// card, a look at the screen each: its turns last a minute, which a busy machine needs.
TEST(Playing, AMatchOfChanFromTheLoginScreenToTheNextDeal) {
    LoggedInProgram program("chan-", "tester", "123456", GameScreens::chan(),
                            [](nlohmann::json& settings) { settings["standins"]["turnSeconds"] = 60; });
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit()) << install.clientLog();
    int moves = 0;
    ASSERT_TRUE(person.playChanTurns(180s, &moves, 1)) << install.clientLog();
    EXPECT_EQ(moves, 1);
    ChanSeen seen;
    ASSERT_TRUE(person.playChanTurns(600s, &moves, 0, &seen)) << install.clientLog();
    std::cout << "Chắn: eats " << seen.eats << ", discards " << seen.discards << "\n";
    EXPECT_GT(seen.eats, 0) << "the person never ate";
    EXPECT_TRUE(seen.declaration) << "no declaration seen";
    EXPECT_TRUE(seen.result) << "no result popup seen";
    ASSERT_TRUE(person.playChanTurns(120s, &moves, 1)) << install.clientLog();
    EXPECT_EQ(moves, 1) << "the person had no turn in the next match";

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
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

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

}  // namespace
}  // namespace e2e
