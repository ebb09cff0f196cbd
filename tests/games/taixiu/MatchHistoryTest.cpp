// The end of a match into the two histories, and the recent results of the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/taixiu/rules/MatchHistory.h"
#include "games/taixiu/rules/ResultTexts.h"

namespace {

using taixiu::MatchHistory;
using taixiu::ResultTexts;

constexpr int64_t ME = 1001;

std::vector<std::string> names(const taixiu::BetHistoryRecord& r) {
    std::vector<std::string> out;
    // The cast drops the decimals that to_string would print for a double.
    for (const auto& item : r.listCuoc) out.push_back(item.cuocName + "=" + std::to_string(int64_t(item.coin)));
    return out;
}

TEST(MatchHistory, TheOwnRecordGivesTheEffectTheSoundTheWinChipsAndOneBetRecord) {
    MatchHistory h;
    // The text holds the player records split by "|", then the winning cells, the dice and the
    // match id, each after a "#".
    const auto out = h.endOfMatch(
        ResultTexts::readMatchResult("2002,binh,-5000,0,3:5000|1001,an,150000,7000,49:100000@3:50000@49:20000"
                                     "#49,3,49#3,3,5#8812"),
        ME);
    ASSERT_TRUE(out.hasRecord);
    EXPECT_EQ(out.winDisplay, 157000);  // the bonus joins a gain
    EXPECT_EQ(out.coinWin, 150000);
    // Cell 49 was bet twice. The win chips keep the later stake, 20000, while the bet record below
    // adds both up to 120000.
    EXPECT_EQ(out.winStakes, (std::map<int, double>{{3, 50000}, {49, 20000}}));
    ASSERT_EQ(h.listHistoryBet().size(), 1u);
    // The bets come out by ascending cell id, not in the order of the text, where 49 is first.
    EXPECT_EQ(names(h.listHistoryBet()[0]), (std::vector<std::string>{"Đơn 3=50000", "Tài=120000"}));
    EXPECT_EQ(h.listHistoryBet()[0].matchId, 8812);
    ASSERT_EQ(h.listHistoryResult().size(), 1u);
    // A cell named twice is listed once.
    EXPECT_EQ(h.listHistoryResult()[0].listCuoc, (std::vector<std::string>{"Tài", "Đơn 3"}));
    EXPECT_EQ(h.listHistoryResult()[0].result, "3 : 3 : 5");
}

TEST(MatchHistory, LossesBankersAndEmptyBetsOfTheOwnRecord) {
    struct Case {
        const char* rmi;
        double winDisplay;
        std::vector<std::string> bet;  // empty: no bet record
        bool winChips;
    };
    // A record that stops after the bonus has no bets field and counts as the banker's, named by
    // the sign of its amount with a coin of 0. A bets field that is there but empty leaves no
    // record. In the first case the 9000 bonus is not added to the loss, and the stake on cell 3
    // gives no win chips because only cell 1 won. The last case finds the own record behind
    // another player's.
    const Case cases[] = {
        {"1001,an,-30000,9000,3:30000#1#1,1,2#5", -30000, {"Đơn 3=30000"}, false},
        {"1001,an,0,0#1#1,1,2#5", 0, {"Cái hòa=0"}, false},
        {"1001,an,40000,0#1#1,1,2#5", 40000, {"Cái thắng=0"}, false},
        {"1001,an,-40000,0#1#1,1,2#5", -40000, {"Cái thua=0"}, false},
        {"1001,an,2000,0,#1#1,1,2#5", 2000, {}, false},  // bets field empty: no record
        {"2002,cai,-40000,0|1001,an,1000,0,1:1000#1#1,1,2#5", 1000, {"Đơn 1=1000"}, true},
    };
    for (const auto& c : cases) {
        MatchHistory h;
        const auto out = h.endOfMatch(ResultTexts::readMatchResult(c.rmi), ME);
        EXPECT_EQ(out.winDisplay, c.winDisplay) << c.rmi;
        EXPECT_EQ(!out.winStakes.empty(), c.winChips) << c.rmi;
        if (c.bet.empty()) {
            EXPECT_TRUE(h.listHistoryBet().empty()) << c.rmi;
        } else {
            ASSERT_EQ(h.listHistoryBet().size(), 1u) << c.rmi;
            EXPECT_EQ(names(h.listHistoryBet()[0]), c.bet) << c.rmi;
        }
    }
}

TEST(MatchHistory, TwoOwnRecordsEachSumOnlyTheirOwnBets) {
    MatchHistory h;
    h.endOfMatch(ResultTexts::readMatchResult("1001,an,-1000,0,1:1000|1001,an,-2000,0,1:2000#2#2,2,3#9"), ME);
    ASSERT_EQ(h.listHistoryBet().size(), 2u);
    // The newest record is at the front, so the second one in the text comes first. Its sum starts
    // afresh: 2000, not 3000.
    EXPECT_EQ(names(h.listHistoryBet()[0]), (std::vector<std::string>{"Đơn 1=2000"}));
    EXPECT_EQ(names(h.listHistoryBet()[1]), (std::vector<std::string>{"Đơn 1=1000"}));
}

TEST(MatchHistory, ResultsStayAtTwentyAndAMatchIsListedOnce) {
    MatchHistory h;
    for (int64_t id = 1; id <= 19; ++id) h.addRecent({{49}, {4, 5, 6}, id});
    h.addRecent({{49}, {4, 5, 6}, 7});  // listed already
    EXPECT_EQ(h.listHistoryResult().size(), 19u);
    h.addRecent({{}, {4, 5, 6}, 50});  // no winning cell: nothing to list
    EXPECT_EQ(h.listHistoryResult().size(), 19u);
    // These six make 25 matches in all. The list holds twenty, newest first, so 1 to 5 drop off
    // and 6 is the oldest left.
    for (int64_t id = 20; id <= 25; ++id) h.addRecent({{48}, {1, 2, 3}, id});
    ASSERT_EQ(h.listHistoryResult().size(), 20u);
    EXPECT_EQ(h.listHistoryResult().front().matchId, 25);
    EXPECT_EQ(h.listHistoryResult().back().matchId, 6);

    h.endOfMatch(ResultTexts::readMatchResult("2002,x,1,0,#48#1,1,2#26"), ME);
    // The repeated match id is ignored. Were it listed again, 26 would also stand at index 1 and 7
    // would have been pushed out.
    h.endOfMatch(ResultTexts::readMatchResult("2002,x,1,0,#48#1,1,2#26"), ME);  // "em" twice
    ASSERT_EQ(h.listHistoryResult().size(), 20u);
    EXPECT_EQ(h.listHistoryResult()[0].matchId, 26);
    EXPECT_EQ(h.listHistoryResult()[1].matchId, 25);
    EXPECT_EQ(h.listHistoryResult().back().matchId, 7);
}

TEST(MatchHistory, ATextThatIsEmptyOrMalformedChangesNothing) {
    MatchHistory h;
    // The second text is well formed up to its dice but has no match id, which is enough to reject
    // it whole, own record included.
    for (const char* rmi : {"", "1001,an,5,0,1:5#1#1,1,2", "garbage"}) {
        const auto out = h.endOfMatch(ResultTexts::readMatchResult(rmi), ME);
        EXPECT_FALSE(out.hasRecord) << rmi;
    }
    EXPECT_TRUE(h.listHistoryBet().empty());
    EXPECT_TRUE(h.listHistoryResult().empty());
}

}  // namespace
