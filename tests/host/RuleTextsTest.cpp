// The three forms of the rule texts, and the largest bet, by game: pure tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/session/Global.h"
#include "host/session/BetLimits.h"

using host::BetLimits;
using host::Global;

namespace {

// One row of a table: a game id, its rule codes as a comma-separated list, and the exact text
// expected, with its spaces and line breaks.
struct RuleCase {
    int game;
    const char* rules;
    const char* text;
};

TEST(RuleTexts, LongFormOfConfirmationsAndInvitations) {
    // For most games a code stands for a phrase, but game 202 reads its list by position. In
    // "2,1,0,1" the first value gives one horse more than itself, 3, and the rest are switches:
    // the second and fourth are on, the third is off. Game 43 repeats the phrase of a repeated
    // code, while game 250 writes it once and puts the phrase of code 1 first wherever it stands
    // in the list.
    const RuleCase cases[] = {
        {40, "", ""},
        {40, "1,9", "với luật Miền Nam\n- Cược Jackpot "},
        {251, "3", "với luật Miền Bắc"},
        {40, "2,5", "với luật Đếm lá"},
        {40, "9", "- Cược Jackpot "},
        {40, "7", ""},
        {41, "1,4,10", "với luật\nChốt hạ, Ù thông, Tự Hạ Bài Ù"},
        {41, "2,3,5,7,8,9", "với luật\nCá K, Đồng hoa, Ù K, Ăn láo, Không Gửi, Cược Jackpot"},
        {41, "6", "với luật\n"},
        {42, "1,2,3,9",
         "với luật\n- Tự Động Theo lá Thứ 2 - Tẩy Lá Bài Thứ 5 - Tẩy Max - Cược Jackpot "},
        {43, "1,1", "với luật\n- Max Tẩy \n- Max Tẩy \n"},
        {44, "1,2,3", "với luật\nLuật báo\n</b>Cước gà: <b>Thập thành, Cá lội sân đình"},
        {44, "4,5",
         "với luật\nKhông áp dụng luật báo\n</b>Cước gà: <b>Hoa rơi cửa phật, Nhà lầu xe hơi "
         "hoa rơi cửa phật"},
        {44, "1,", "với luật\nLuật báo"},
        {250, "1", "với luật\nLuật báo"},
        {250, "1,", "với luật\nLuật báo"},
        {250, "2,3", "với luật\nKhông áp dụng luật báo, Bỏ ù, Chơi ù xuông"},
        {250, "4,5,6,1",
         "với luật\nLuật báo, Không chơi ù xuông, Không chơi ù dưới 4 điểm, Chơi nuôi gà"},
        {250, "1,1,2", "với luật\nLuật báo, Bỏ ù"},
        {201, "1", "với luật\n- Sâm Giàu - Sâm Nghèo \n"},
        {202, "2,1,0,1", "với luật\n- Chơi 3 ngựa \n- Bắt buộc ra quân\n- Bắt buộc đá"},
        {202, "3,0,1", "với luật\n- Chơi 4 ngựa \n- Sập hầm\n"},
        {45, "1", ""},
        {34, "1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Global::getRuleString(c.rules, c.game), c.text) << c.game << " " << c.rules;
}

TEST(RuleTexts, NewPlayersPopup) {
    // A game without rule texts, such as 45, or a code without one, such as 2 for game 207, gets
    // the sentence saying that no rules apply. A trailing comma adds nothing: "1," for game 250
    // gives a single phrase.
    const RuleCase cases[] = {
        {42, "", "Không áp dụng luật"},
        {40, "1,9", "Miền Nam"},
        {251, "3", "Miền Bắc"},
        {40, "2", "Đếm Lá"},
        // Any other first code reads the list as Phỏm's.
        {40, "9", "Cược Jackpot"},
        {40, "9,1", "Cược Jackpot, Chốt hạ"},
        {41, "1,4,10", "Chốt hạ, Ù thông, Tự Hạ Bài Ù"},
        {42, "1,3", "Tự Động Theo lá Thứ 2, Tẩy Max"},
        {43, "1,1", "Max Tẩy, Max Tẩy"},
        {44, "1,2,3", "Luật báo\n</b>Cước gà: <b>Thập thành, Cá lội sân đình"},
        {250, "2,3", "Không áp dụng luật báo, Bỏ ù, Chơi ù xuông"},
        {250, "1,", "Luật báo"},
        {201, "1,1", "Sâm Giàu - Sâm Nghèo \nSâm Giàu - Sâm Nghèo"},
        {202, "1,1,1,1", "- Chơi 2 ngựa \n- Bắt buộc ra quân\n- Sập hầm\n- Bắt buộc đá"},
        {207, "1", "Ăn quân"},
        {207, "2", "Không áp dụng luật"},
        {45, "1", "Không áp dụng luật"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Global::getRuleForNewUser(c.rules, c.game), c.text) << c.game << " " << c.rules;
}

TEST(RuleTexts, BoardListRowsAndTheirCut) {
    // For game 41, a text of up to 24 units stays whole, and a longer one keeps 21 and gains three
    // dots, which makes 24 again. An accented letter counts as one unit although it takes several
    // bytes in UTF-8. Games 42, 207 and 251 join their phrases with no separator.
    const RuleCase cases[] = {
        {40, "", ""},
        {40, "1,9", "Miền Nam"},
        {251, "3,2", "Miền BắcĐếm lá"},
        {41, "1,4,10", "Chốt hạ, Ù thông, Tự Hạ"},  // 23 units: whole
        {41, "2,4,8", "Cá K, Ù thông, Không Gửi"},  // 24: whole
        {41, "3,4,7", "Đồng hoa, Ù thông, Ăn..."},  // 25: 21 units and "..."
        {41, "9", ""},
        {42, "1,3", "Theo 2 LáTẩy Max"},
        {42, "2,9", "- Tẩy Lá Bài Thứ 5 "},
        {43, "1", "- Max Tẩy \n"},
        {201, "1", "Sâm Giàu - Nghèo"},
        {207, "1,1", "Ăn quânĂn quân"},
        {44, "1,2", ""},
        {250, "1", ""},
        {202, "1,1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Global::getRuleForListBoard(c.rules, c.game), c.text) << c.game << " " << c.rules;
}

TEST(BetLimits, GuildFactorsByLevel) {
    const double owner[] = {1, 2, 3, 5, 6, 8, 10, 15};
    const double sub[] = {1, 1, 2, 3, 4, 5, 8, 12};
    // Both arrays are indexed by the level itself, so the loop must stay within their eight
    // entries, 0 to 7.
    for (int level = 0; level <= 7; ++level) {
        EXPECT_EQ(BetLimits::ownerFactor(level), owner[level]) << level;
        EXPECT_EQ(BetLimits::subOwnerFactor(level), sub[level]) << level;
    }
    // Levels outside 0 to 7, below as well as above, share one factor per rank: 20 for the owner
    // and 15 for the sub-owner.
    for (int level : {8, 30, -1}) {
        EXPECT_EQ(BetLimits::ownerFactor(level), 20) << level;
        EXPECT_EQ(BetLimits::subOwnerFactor(level), 15) << level;
    }
}

TEST(BetLimits, LargestBetByGame) {
    // A maxBet of 0 does not cap these results, while game 209 with a coin of 1e9 stops at its
    // 50000. Game 45 allows the whole coin in thousands up to 150000000, so 123456789 gives
    // 123456000. In game 201 the result for 123456 fits a tenth, 12345.6, cut to 12000, and 5000
    // ends at the lowest bet.
    struct Case {
        int game;
        double coin, minBet, maxBet;
        double expected;
    } cases[] = {
        {40, 100000, 1000, 0, 12000},  // an eighth, 12500, in whole thousands
        {251, 100004, 1000, 0, 12000},
        {40, 4000, 1000, 0, 1000},   // an eighth below the lowest bet
        {200, 1500, 1000, 0, 1000},  // half below the lowest bet: the whole coin
        {200, 10001, 1000, 0, 5000},
        {43, 9999, 1000, 0, 5000},  // 4999.5 goes up
        {45, 123456789, 1000, 0, 123456000},
        {45, 150000000, 1000, 0, 150000000},
        {45, 2000000000, 1000, 0, 150000000},
        {202, 12345, 1000, 0, 2000},
        {201, 5000, 1000, 0, 1000},
        {201, 123456, 1000, 0, 12000},
        {207, 1234.5, 1000, 0, 1235},  // the coin, not in thousands
        {206, 999, 1000, 0, 999},
        {209, 1e9, 1000, 50000, 50000},
        {41, 10000, 2000, 0, 2000},
        {34, 1000000, 1000, 0, 50000},
        {34, 30000, 1500, 0, 1000},  // the lowest bet, too, in whole thousands
        {250, 200000, 1000, 0, 10000},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so the guild, level and item fields keep their defaults here.
        BetLimits::Inputs in;
        in.gameId = c.game;
        in.coin = c.coin;
        in.minBet = c.minBet;
        in.maxBet = c.maxBet;
        EXPECT_EQ(BetLimits::maxBet(in), c.expected) << c.game << " " << c.coin;
    }
}

TEST(BetLimits, LevelRuleWithGuildRankGrantsAndWealth) {
    // The plain row fits maxBet times level times maxItem: 10000 x 3 x 2 = 60000. A guild factor
    // takes the place of maxItem only when it is larger. An owner at guild level 3 has factor 5
    // and gets 150000, while at level 0 the factor is 1 and the result stays 60000.
    struct Case {
        const char* name;
        double coin;
        bool owner, sub;
        int guildLevel;
        // NAN means that no million grant takes part. A value of 1 lifts the limit to 1000000,
        // where the level rule alone would give 60000.
        double millions;
        int level;
        // The coin still limits the result, in whole thousands: 45678 gives 45000. With 500 the
        // result is 0, below the lowest bet of 1000, whereas level 0 with enough coin is raised to
        // that bet.
        double expected;
    } cases[] = {
        {"plain", 1e6, false, false, 0, NAN, 3, 60000},
        {"owner factor larger", 1e6, true, false, 3, NAN, 3, 150000},
        {"owner factor smaller", 1e6, true, false, 0, NAN, 3, 60000},
        {"sub-owner", 1e6, false, true, 7, NAN, 3, 360000},
        {"owner rank wins over sub-owner", 1e6, true, true, 1, NAN, 3, 60000},
        {"owner above level 7", 1e7, true, false, 9, NAN, 3, 600000},
        {"million grant", 2e6, false, false, 0, 1, 3, 1000000},
        {"rich player", 2e9, true, false, 3, NAN, 3, 100000000},
        {"lowest bet floor", 1e6, false, false, 0, NAN, 0, 1000},
        {"coin below the limit", 45678, false, false, 0, NAN, 3, 45000},
        {"coin below the lowest bet", 500, false, false, 0, NAN, 0, 0},
    };
    for (const auto& c : cases) {
        BetLimits::Inputs in;
        in.gameId = 42;
        in.coin = c.coin;
        in.level = c.level;
        in.isGuildOwner = c.owner;
        in.isGuildSubOwner = c.sub;
        in.guildLevel = c.guildLevel;
        in.minBet = 1000;
        in.maxBet = 10000;
        in.maxItem = 2;
        in.maxMillionItem = c.millions;
        EXPECT_EQ(BetLimits::maxBet(in), c.expected) << c.name;
        // The same inputs are used again with just this flag changed. A tournament room gives the
        // plain maxBet of 10000 in each row, even where the coin is 500.
        in.isTourRoom = true;
        EXPECT_EQ(BetLimits::maxBet(in), 10000) << c.name << " in a tournament";
    }
}

}  // namespace
