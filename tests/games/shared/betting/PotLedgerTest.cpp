/*
 * Checks how PotLedger keeps a table's pots between bets and pot lists. Bets add to the current
 * pot, while a list replaces the pots it names, leaves the others alone and can move the current
 * pot up. List records number pots from 0, the ledger's own calls from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/shared/betting/PotLedger.h"

using betting::PotLedger;

namespace {

std::vector<double> totals(const PotLedger& l) {
    std::vector<double> out;
    for (int pot = 1; pot <= l.pots(); ++pot)
        out.push_back(l.getCoinOfGroupCoin(pot));
    return out;
}

}  // namespace

// The bets make 400 in pot 1, and the list then splits that into 300 and 100 without adding to it.
// The marks come in list order, one per player and pot: three for pot 1, two for pot 2.
TEST(PotLedger, BetsGoToTheCurrentPotAndAListSetsEveryPotItNames) {
    PotLedger l(5);
    l.plusCoinForCurrentGroupCoin(250);
    l.plusCoinForCurrentGroupCoin(150);
    const auto r = l.applyPotList({{0, 300, {1, 2, 3}}, {1, 100, {1, 2}}});
    EXPECT_EQ(totals(l), (std::vector<double>{300, 100, 0, 0, 0}));
    EXPECT_EQ(l.currentCoinGroup(), 2);
    ASSERT_EQ(r.marks.size(), 5u);
    EXPECT_EQ(r.marks[0].playerNo, 1);
    EXPECT_EQ(r.marks[0].pot, 1);
    EXPECT_EQ(r.marks[4].playerNo, 2);
    EXPECT_EQ(r.marks[4].pot, 2);

    // Bets now grow pot 2; the next list sets pot 1 again (a rebuild lists pots from 0) and
    // the current pot stays at 2.
    l.plusCoinForCurrentGroupCoin(40);
    EXPECT_EQ(l.getCoinOfCurrentGroupCoin(), 140);
    l.applyPotList({{0, 300, {1, 2, 3}}});
    EXPECT_EQ(l.currentCoinGroup(), 2);
    EXPECT_EQ(totals(l), (std::vector<double>{300, 140, 0, 0, 0}));
}

TEST(PotLedger, ListsSetNeverAddAndTheCurrentPotIsTheHighestListed) {
    struct Case {
        const char* what;
        std::vector<PotLedger::Record> list;
        std::vector<double> totals;
        int current;
        std::vector<int> ignored;
    };
    // Ignored records are reported by their own number, in list order, and do not move the current
    // pot.
    const Case cases[] = {
        {"a single record sets pot 1 and marks nobody", {{0, 500, {1, 2}}}, {500, 0, 0, 0}, 1, {}},
        {"a gap: pot 4 itself", {{3, 700, {2, 3}}}, {60, 0, 0, 700}, 4, {}},
        {"a snapshot listing pot 1 twice keeps the last",
         {{0, 100, {}}, {0, 900, {}}},
         {900, 0, 0, 0},
         1,
         {}},
        {"beyond the table's pots",
         {{0, 100, {}}, {4, 50, {}}, {-1, 9, {}}},
         {100, 0, 0, 0},
         1,
         {4, -1}},
        {"lower pots after higher ones", {{2, 30, {}}, {0, 10, {}}}, {10, 0, 30, 0}, 3, {}},
    };
    for (const auto& c : cases) {
        PotLedger l(4);
        // The 60 sits in pot 1 and survives only where the list leaves that pot out, as in the gap
        // case.
        l.plusCoinForCurrentGroupCoin(60);  // what the bets had added
        const auto r = l.applyPotList(c.list);
        EXPECT_EQ(totals(l), c.totals) << c.what;
        EXPECT_EQ(l.currentCoinGroup(), c.current) << c.what;
        EXPECT_EQ(r.ignored, c.ignored) << c.what;
    }
    PotLedger one(4);
    EXPECT_TRUE(one.applyPotList({{0, 500, {1, 2}}}).marks.empty());
    one.reset();
    EXPECT_EQ(one.total(), 0);
    // Numbers just outside 1 to 4 read as 0 and do not fail.
    EXPECT_EQ(one.getCoinOfGroupCoin(0), 0);
    EXPECT_EQ(one.getCoinOfGroupCoin(5), 0);
}
