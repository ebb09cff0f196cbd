// The end of a match: the table cleared and the result text the host's popup shows.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "games/HiddenNames.h"
#include "host/board/CompoMatchResult.h"
#include "games/tienlen/protocol/TLMNConstants.h"

namespace {

using namespace tlmntest;
using tlmn::Cards;

// A result row ("rd") and its record ("rmi"): uid, coin, nick; the record's fields by index.
json row(double uid, double coin, const std::string& nick) {
    // The three zeros hold the columns between coin and nick, so the nick sits at index 5 of the
    // row.
    return {uid, coin, 0, 0, 0, nick};
}
std::string record(double uid, std::map<int, std::string> fields) {
    std::string out = tlmn::GUIProcess::arrangeReturnStringForOrderWinRank({}, {});
    // The uid goes through long long because std::to_string on a double would write 1002.000000
    // instead of 1002.
    out = std::to_string(static_cast<long long>(uid));
    // Fields absent from the map are written as 0, so a record has fourteen values with the uid at
    // index 0. With {{11, "1"}} the uid is followed by ten zeros, then 1,0,0.
    for (int i = 1; i <= 13; ++i) out += "," + (fields.count(i) ? fields[i] : "0");
    return out;
}

class ResultTest : public TableFixture {
  protected:
    std::string end(const json& rd, const std::string& rmi) {
        return host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    }
};

// Rows read "nick,coin,notes", joined by ";" and ordered by field 11 of the record with the same
// uid: 1003 has 0 and leads, while 1002 and 1004 both have 2 and keep their rd order. A uid
// without a record still gets its row, with empty notes. A ";" or "," inside a nick becomes a
// space, since those characters separate rows and columns.
TEST_F(ResultTest, RowsInRankOrderWithTheirNotes) {
    struct Case {
        const char* name;
        json rd;
        std::string rmi;
        std::string text;
    } cases[] = {
        {"empty", json::array(), "", ""},
        {"ranks in order, ties in rd order",
         {row(1002, -3000, "binh"), row(1003, 5000, "chi"), row(1004, -2000, "dung")},
         record(1002, {{10, "2"}, {11, "2"}}) + "|" + record(1003, {{10, "3"}, {11, "0"}}) + "|" +
             record(1004, {{10, "4"}, {11, "2"}}),
         "chi,5000,;binh,-3000,;dung,-2000,"},
        {"a rank the list does not know comes last",
         {row(1002, -1, "binh"), row(1003, 1, "chi")},
         record(1002, {{11, "7"}}) + "|" + record(1003, {{11, "1"}}), "chi,1,;binh,-1,"},
        {"pieces", {row(1002, -8000, "binh")},
         record(1002, {{3, "1"}, {6, "-1"}, {8, "2"}}),
         "binh,-8000,Ăn trắng Heo -1 Tứ quý 2 "},
        {"three of spades and thirteen lost, paying for all",
         {row(1002, -9000, "binh")}, record(1002, {{4, "-2"}, {5, "-2"}}),
         "binh,-9000,Đền "},
        {"a row without its record", {row(1009, 100, "khach")}, record(1002, {}),
         "khach,100,"},
        {"a nick cannot break the rows", {row(1002, 5, "a;b,c")}, record(1002, {}), "a b c,5,"},
    };
    for (const auto& c : cases) EXPECT_EQ(end(c.rd, c.rmi), c.text) << c.name;
}

TEST_F(ResultTest, TheRebuiltTextAfterAReconnect) {
    const json rd = {row(1002, -9000, "binh")};
    const std::string rmi = record(1002, {{4, "-2"}, {5, "-2"}});
    // The live path turns this same record into "Đền " alone; with true as the third argument the
    // text also carries "Thua trắng ".
    EXPECT_EQ(gui().getEndMatchInfo(rd, rmi, true), "binh,-9000,Đền Thua trắng ");
}

TEST_F(ResultTest, TheLiveEndClearsTheTableAndAddsTheStakeBack) {
    room->setVariable("rules", "2");
    dealt(cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S"));
    pm({{"cmd", 102}});
    host->global->betCoin = 1000;
    // The flag has to be on at this point, or finding it false after the end would not show that
    // the end resets it.
    EXPECT_TRUE(gui().isLuatTLMN41);
    pm({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 1}, {"lc", json::array()}});
    // Sounds of the deal and of the moves are dropped here, because the later check compares the
    // whole list.
    table().soundsPlayed.clear();
    const json rd = {row(1001, 4000, "an"), row(1002, -4000, "u1002")};
    const std::string rmi = record(1001, {{10, "1"}, {11, "1"}, {13, "1"}}) + "|" +
                            record(1002, {{10, "2"}, {11, "2"}, {12, "5"}});
    // The winner's 4000 plus the betCoin of 1000 gives 5000, while the loser's -4000 stays as
    // sent. The 5 in field 12 of the loser's record becomes the note "5 lá ".
    EXPECT_EQ(end(rd, rmi), "an,5000,;u1002,-4000,5 lá ");
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_TRUE(table().ketQua_btn()->visible());
    EXPECT_FALSE(gui().isLuatTLMN41);
    EXPECT_EQ(gui().arrFinishRank, (std::array<int, 5>{}));
    loop.advance(1300);
    EXPECT_EQ(table().soundsPlayed, std::vector<int>{tlmn::TLMNConstants::CONGTIEN});
    // The result button opens the host's popup again.
    click(*table().ketQua_btn());
    EXPECT_TRUE(host->globalComponents->compoMatchResult()->visible());
}

// The result dialog closes when the next match is dealt: the own turn shows, with its clock.
TEST_F(ResultTest, TheNextDealClosesTheResultSoTheOwnTurnShows) {
    const tlmn::Cards hand = cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S");
    dealt(hand);
    pm({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 2}, {"lc", json::array()}});
    auto result = host->globalComponents->compoMatchResult();
    // The returned text is stored in the popup by hand, and the result button then opens it, so
    // that the second deal has an open dialog to close.
    result->ResultData =
        end({row(1002, 2000, "u1002"), row(1001, -2000, "an")},
            record(1002, {{10, "2"}, {11, "1"}}) + "|" + record(1001, {{10, "1"}, {11, "2"}}));
    click(*table().ketQua_btn());
    ASSERT_TRUE(result->visible());
    dealt(hand, 1);
    EXPECT_FALSE(result->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    // The last result is kept.
    EXPECT_FALSE(result->ResultData.empty());
}

TEST_F(ResultTest, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    const std::vector<hiddennames::Row> rows = {
        {ME, 3000, "an", "an"}, {1002, -1000, "binh", "Tivon"}, {1003, -2000, "chi", "Tivon"}};
    json rd = json::array();
    // Each row is sent with the real nick. The text must show "an" unchanged for the local user
    // and "Tivon" for the other two, although just one of the three has a record.
    for (const auto& r : rows) rd.push_back(row(r.userId, r.coin, r.sent));
    hiddennames::expectShown(rows, end(rd, record(1002, {})));
}

}  // namespace
