// The end-of-match text read into rows, records, notes and the cước part, and the ticks of the
// declaration board: pure, checked by tables.
#include <gtest/gtest.h>

#include "games/chan/protocol/MatchEnd.h"
#include "games/chan/rules/CuocBoard.h"
#include "games/chan/rules/XuongCuocConstant.h"

namespace {

using danhchan::CuocBoard;
using danhchan::CuocEntry;
using danhchan::MatchEnd;
using danhchan::MoreInfo;
using nlohmann::json;
using X = danhchan::XuongCuocConstant;

// Each table row fills fields 4, 5, 8 and 9 of a record. The number in the Gà Nhái note is field 4
// minus field 5 (3 and 1 give 2, 0 and 2 give -2), and two zeros add nothing. Field 8 at 1 adds
// Báo, field 9 at 0 adds Thoát, and semicolons join the parts with Gà Nhái in the middle.
TEST(MatchEnd, NotesTellBaoChickenAndLeaving) {
    struct Case {
        const char *f4, *f5, *f8, *f9, *note;
    };
    for (const Case& c : {Case{"0", "0", "1", "1", "Báo"}, Case{"3", "1", "1", "1", "Báo;Gà Nhái:2"},
                          Case{"3", "1", "1", "0", "Báo;Gà Nhái:2;Thoát"},
                          Case{"0", "2", "1", "1", "Báo;Gà Nhái:-2"}, Case{"0", "0", "0", "0", "Thoát"},
                          Case{"0", "0", "0", "1", ""}}) {
        const MoreInfo info({"7", "2", "", "0", c.f4, c.f5, "0", "0", c.f8, c.f9, "0"});
        EXPECT_EQ(info.note, c.note) << c.f4 << c.f5 << c.f8 << c.f9;
    }
    const MoreInfo chicken({"7", "2", "", "0", "3", "1", "0", "0", "0", "1", "1"});
    EXPECT_EQ(chicken.gaNhaiAn, 3);
    EXPECT_EQ(chicken.gaNhaiThua, 1);
    EXPECT_TRUE(chicken.isUserU);
    // A short record reads what it has.
    const MoreInfo shortOne({"9", "3"});
    EXPECT_EQ(shortOne.playerNo, 3);
    // Missing fields do not count as 0 here: without field 9 the note has no Thoát.
    EXPECT_EQ(shortOne.note, "");
}

TEST(MatchEnd, TheHighestCoinComesFirstTheOthersKeepTheirOrder) {
    using Order = std::vector<size_t>;
    // Only the first of the highest coins moves to the front. The rest is not sorted, so the
    // second 300 stays behind -100.
    EXPECT_EQ(MatchEnd::winRankOrder({300, -100, 300, -500}), (Order{0, 1, 2, 3}));
    EXPECT_EQ(MatchEnd::winRankOrder({-100, 300, -200}), (Order{1, 0, 2}));
    EXPECT_EQ(MatchEnd::winRankOrder({}), Order{});
}

TEST(MatchEnd, TheCuocPartAndTheRowsWithTheirRecords) {
    const json rd = {{1001, 600, 0, 0, 0, "a,b|c"}, {1002, -600, 0, 0, 0, "u2"}, {1003, 0, 0, 0, 0, "u3"}};
    // Records stand before the "@", split by "|", and the cước part after it. There the type 5 and
    // its notice are split by "*", then semicolons part off the codes joined by "_", the cước gà
    // count and the points.
    const auto end =
        MatchEnd::read(rd, "1001,1,,0,0,0,0,0,1,1,1|1002,2,,0,3,1,0,0,0,0,0@5*Chì sai;1_2_x;1;6");
    ASSERT_EQ(end.rows.size(), 3u);
    EXPECT_EQ(end.rows[0].nick, "a,b|c");
    EXPECT_EQ(end.rows[0].note, "Báo");
    EXPECT_EQ(end.rows[0].playerNo, 1);
    EXPECT_EQ(end.rows[1].note, "Gà Nhái:2;Thoát");
    // A row without a record has an empty note.
    EXPECT_EQ(end.rows[2].note, "");
    // 1003 has a row but no record, so its player number stays 0.
    EXPECT_EQ(end.rows[2].playerNo, 0);
    EXPECT_EQ(end.cuoc.typeU, 5);
    EXPECT_EQ(end.cuoc.notice, "Chì sai");
    EXPECT_TRUE(end.cuoc.hasCodes);
    // "x" is no number, so it is missing from the codes but kept among the texts. The two lists
    // can differ in length and cannot be paired by index.
    EXPECT_EQ(end.cuoc.codes, (std::vector<int>{1, 2}));
    EXPECT_EQ(end.cuoc.codeTexts, (std::vector<std::string>{"1", "2", "x"}));
    EXPECT_EQ(end.cuoc.numCuocGa, 1);
    EXPECT_EQ(end.cuoc.points, 6);

    // Heads alone, no "@", a part cut short, rows that are no lists.
    EXPECT_EQ(MatchEnd::readCuocPart("0*").typeU, 0);
    EXPECT_FALSE(MatchEnd::readCuocPart("5").hasCodes);
    const auto cut = MatchEnd::readCuocPart("7;4_5");
    EXPECT_EQ(cut.codes, (std::vector<int>{4, 5}));
    EXPECT_EQ(cut.points, 0);
    // Numbers no integer holds are no code and no count; their texts still go to the voice.
    const auto huge = MatchEnd::readCuocPart("5;1e300_4_-1e300_2147483648_7;1e12;-1e308");
    // 2147483648 is one more than a 32-bit int holds, so of the five texts only 4 and 7 become
    // codes.
    EXPECT_EQ(huge.codes, (std::vector<int>{4, 7}));
    EXPECT_EQ(huge.codeTexts.size(), 5u);
    EXPECT_EQ(huge.numCuocGa, 0);
    EXPECT_EQ(huge.points, 0);
    // Without an "@" the whole text is records: one is read and the cước part keeps its defaults.
    // Both malformed rows still count as rows.
    const auto broken = MatchEnd::read(json{"x", json::array()}, "1001,1");
    EXPECT_EQ(broken.rows.size(), 2u);
    EXPECT_FALSE(broken.cuoc.hasCodes);
    EXPECT_EQ(broken.cuoc.typeU, 0);
    EXPECT_EQ(broken.records.size(), 1u);
}

// tap() returns the new count, so the fifth tap on Tôm, whose maximum is 4, gives 0.
TEST(CuocBoard, TapsCountUpToTheMaximumThenTakeTheItemOut) {
    CuocBoard board;
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i) counts.push_back(board.tap(X::TOM_ID));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0}));
    counts.clear();
    for (int i = 0; i < 6; ++i) counts.push_back(board.tap(X::THIEN_KHAI_ID));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(board.tap(X::XUONG_ID), 1);
    EXPECT_EQ(board.tap(X::XUONG_ID), 0);
    // No item for cước gà and Địa Chíu Ù.
    EXPECT_EQ(board.tap(X::CUOC_GA_ID), 0);
    EXPECT_EQ(board.tap(X::CHIU_DIA_U_ID), 0);
    EXPECT_EQ(CuocBoard::order().size(), 23u);
    EXPECT_EQ(CuocBoard::artName(X::TOM_ID), "cuoc_tom_15");
    EXPECT_EQ(CuocBoard::countField(X::TOM_ID), "tomCount_txt");
    // The id comes from the number at the end of the name; a name without one gives 0.
    EXPECT_EQ(CuocBoard::idOfName("cuoc_phaThienmc_25"), 25);
    EXPECT_EQ(CuocBoard::idOfName("remove"), 0);
}

TEST(CuocBoard, TheChosenLineAndTheListSent) {
    CuocBoard board;
    EXPECT_EQ(board.chosenText(), "");
    board.tap(X::XUONG_ID);
    board.tap(X::TOM_ID);
    board.tap(X::TOM_ID);
    // A count is written only when it is above 1.
    EXPECT_EQ(board.chosenText(), "Xuông - 2 Tôm");
    board.tap(X::CHIU_U_ID);
    // Chíu Ù was tapped last but stands before Tôm, so the line does not follow the order of the
    // taps.
    EXPECT_EQ(board.chosenText(), "Xuông - Chíu Ù - 2 Tôm");
    board.tap(X::DIA_U_ID);
    // Địa Ù and Chíu Ù together read as one name in the line, while choices() still lists them as
    // two entries.
    EXPECT_EQ(board.chosenText(), "Xuông - Địa Chíu Ù - 2 Tôm");
    EXPECT_EQ(board.choices(), (std::vector<CuocEntry>{{X::XUONG_ID, 1}, {X::DIA_U_ID, 1},
                                                       {X::CHIU_U_ID, 1}, {X::TOM_ID, 2}}));
    // The server's Địa Chíu Ù ticks both.
    EXPECT_EQ(CuocBoard::ticksOf({{X::CHIU_DIA_U_ID, 1}, {X::CUOC_GA_ID, 1}}),
              (std::vector<CuocEntry>{{X::DIA_U_ID, 1}, {X::CHIU_U_ID, 1}, {X::CUOC_GA_ID, 1}}));
}

}  // namespace
