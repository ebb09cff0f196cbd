/*
 * Checks how match results are read from and written to delimited text, without a table or a
 * server. An end-of-match text has four parts split by "#": the records, the cells, the dice faces
 * and the match id; a recent result has three split by "|" and no records. The tests go from the
 * faces alone to whole texts, then to damaged ones, where the point is what refuses the whole text
 * and what costs only one item. The last test sends values through the writers and back through
 * the readers, so a change of format must be made on both sides.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/taixiu/rules/ResultTexts.h"

namespace {

using taixiu::DiceFaces;
using taixiu::MatchResult;
using taixiu::RecentResult;
using taixiu::ResultTexts;
using taixiu::TextStatus;
using taixiu::UserRecord;

// Keeps the order of the records, so a comparison with its result checks which records survived
// the reading and in what order.
std::vector<int64_t> ids(const MatchResult& r) {
    std::vector<int64_t> out;
    for (const auto& rec : r.records)
        out.push_back(rec.userId);
    return out;
}

// A face may be written as a decimal if its value is whole: "2.0" reads as 2 while "1.5" refuses
// the text. One bad face, a missing one or an extra one, even an empty one after a last comma,
// leaves no faces at all.
TEST(ResultTexts, FacesAreThreeWholeFacesFromOneToSix) {
    const std::pair<const char*, std::optional<DiceFaces>> cases[] = {
        {"1,2,3", DiceFaces{1, 2, 3}},
        {"6,6,6", DiceFaces{6, 6, 6}},
        {"2.0,4,1", DiceFaces{2, 4, 1}},
        {"0,1,2", std::nullopt},
        {"1,2,7", std::nullopt},
        {"1,2", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"1,2,3,", std::nullopt},
        {"1,,3", std::nullopt},
        {"a,b,c", std::nullopt},
        {"1.5,2,3", std::nullopt},
        {" 1,2,3", std::nullopt},
        {"1e300,2,3", std::nullopt},
        {"nan,2,3", std::nullopt},
        {"", std::nullopt},
    };
    // The quotes in the message make an empty text or a leading space visible when a case fails.
    for (const auto& [text, faces] : cases)
        EXPECT_EQ(ResultTexts::readFaces(text), faces) << '"' << text << '"';
}

TEST(ResultTexts, AnEndOfMatchTextGivesItsRecordsCellsFacesAndMatchId) {
    // Records are split by "|", their fields by ",", the bets by "@" and a bet's cell from its
    // amount by ":". The last user id is 2^53 + 1, which a double cannot hold: read through one it
    // would become 9007199254740992, so ids must be read as integers.
    const auto r = ResultTexts::readMatchResult(
        "1001,an,150000,5000,49:100000@3:50000|0,,0,0,|2002,binh,-20000,0,"
        "|3003,cai,-130000,0|9007199254740993,lan,0.5,0,12@5:x@7:300:9"
        "#49,3,49#3,3,5#8812");
    ASSERT_EQ(r.status, TextStatus::OK);
    // User id 0 is an empty record.
    ASSERT_EQ(ids(r), (std::vector<int64_t>{1001, 2002, 3003, 9007199254740993}));

    const UserRecord& bettor = r.records[0];
    EXPECT_EQ(bettor.result, 150000);
    EXPECT_EQ(bettor.bonus, 5000);
    EXPECT_FALSE(bettor.isBanker);
    ASSERT_EQ(bettor.bets.size(), 2u);
    EXPECT_EQ(bettor.bets[0].cuocId, 49);
    EXPECT_EQ(bettor.bets[0].coin, 100000);
    EXPECT_EQ(bettor.bets[1].cuocId, 3);
    EXPECT_EQ(bettor.bets[1].coin, 50000);
    EXPECT_TRUE(bettor.nickName.empty());  // never read

    // An empty bets field is a bettor without bets; four fields are the banker's.
    EXPECT_FALSE(r.records[1].isBanker);
    EXPECT_TRUE(r.records[1].bets.empty());
    EXPECT_EQ(r.records[1].result, -20000);
    EXPECT_TRUE(r.records[2].isBanker);
    EXPECT_EQ(r.records[2].result, -130000);

    // A pair without ":" and one whose amount is no number are skipped; a third part is extra.
    const auto& damaged = r.records[3];
    EXPECT_EQ(damaged.result, 0.5);
    ASSERT_EQ(damaged.bets.size(), 1u);
    EXPECT_EQ(damaged.bets[0].cuocId, 7);
    EXPECT_EQ(damaged.bets[0].coin, 300);

    // A cell named twice stays twice; naming each once is the history's.
    EXPECT_EQ(r.cuocIds, (std::vector<int>{49, 3, 49}));
    EXPECT_EQ(r.faces, (DiceFaces{3, 3, 5}));
    EXPECT_EQ(r.matchId, 8812);
}

TEST(ResultTexts, DamagedEndOfMatchTextsAreRefusedWholeOrLoseOnlyTheirBadRecords) {
    struct Case {
        const char* text;
        TextStatus status;
        std::vector<int64_t> users;
    };
    // The number of "#" parts alone decides between OK and MALFORMED here, so "###", four empty
    // parts, is OK with no records. Inside a well-formed text a bad record is dropped and its
    // neighbours stay: "x7" loses its record and user 8 is still read.
    const Case cases[] = {
        {"", TextStatus::EMPTY, {}},
        {"7,ab,100,0,#49,3#1,2,3", TextStatus::MALFORMED, {}},    // three parts
        {"7,ab,100,0,#49#1,2,3#5#6", TextStatus::MALFORMED, {}},  // five parts
        {"###", TextStatus::OK, {}},
        {"7,ab#49#1,2,3#5", TextStatus::OK, {}},                       // two fields
        {"7,ab,100#49#1,2,3#5", TextStatus::OK, {7}},                  // three: banker, no bonus
        {"x7,ab,100,0,|8,cd,5,0,#49#1,2,3#5", TextStatus::OK, {8}},    // unreadable id
        {"7,ab,abc,0,|8,cd,,0,#49#1,2,3#5", TextStatus::OK, {}},       // result no number
        {"7,ab,100,zz|8,cd,5,0,1:2#49#1,2,3#5", TextStatus::OK, {8}},  // bonus no number
        {"0,,0,0|||#49#1,2,3#5", TextStatus::OK, {}},
    };
    for (const auto& c : cases) {
        const auto r = ResultTexts::readMatchResult(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(ids(r), c.users) << c.text;
        // A refused text must leave nothing half read: cells, faces and match id keep their empty
        // values, even where the text held readable ones.
        if (c.status != TextStatus::OK) {
            EXPECT_TRUE(r.cuocIds.empty() && !r.faces && r.matchId == 0) << c.text;
        }
    }
    // A missing bonus counts as 0 and keeps the record, unlike the unreadable "zz" above, which
    // drops it. With three fields there is no bets field either, so the record is the banker's.
    const auto banker = ResultTexts::readMatchResult("7,ab,100#49#1,2,3#5");
    EXPECT_TRUE(banker.records[0].isBanker);
    EXPECT_EQ(banker.records[0].bonus, 0);

    // Damage in the other parts leaves the records: no faces, unreadable ids dropped.
    const auto parts = ResultTexts::readMatchResult("7,ab,100,0,1:50#x,49,,3.7#1,2#m");
    ASSERT_EQ(parts.status, TextStatus::OK);
    EXPECT_EQ(ids(parts), std::vector<int64_t>{7});
    // Of "x,49,,3.7" the "x" and the empty entry are dropped, and 3.7 is cut to 3. Cells are read
    // more loosely than faces, where a fraction refuses the text.
    EXPECT_EQ(parts.cuocIds, (std::vector<int>{49, 3}));
    EXPECT_FALSE(parts.faces);
    EXPECT_EQ(parts.matchId, 0);
}

TEST(ResultTexts, RecentResultTexts) {
    struct Case {
        const char* text;
        std::optional<RecentResult> read;
    };
    // Faces are required here: "1,2" or a 9 among them refuses the whole text, while an
    // end-of-match text with bad faces is still OK. An unreadable cell is only dropped, and an
    // unreadable match id reads as 0.
    const Case cases[] = {
        {"49,3,52|3,3,5|8812", RecentResult{{49, 3, 52}, {3, 3, 5}, 8812}},
        {"|1,2,3|5", RecentResult{{}, {1, 2, 3}, 5}},
        {"x,49|6,6,6|abc", RecentResult{{49}, {6, 6, 6}, 0}},
        {"49|1,2,3", std::nullopt},
        {"49|1,2,3|5|6", std::nullopt},
        {"49|1,2|5", std::nullopt},
        {"49|1,2,9|5", std::nullopt},
        {"49,3,52", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto r = ResultTexts::readRecentResult(c.text);
        // This must stop the test on a mismatch, because the lines below dereference both
        // optionals. Cases refused as expected have nothing more to compare.
        ASSERT_EQ(r.has_value(), c.read.has_value()) << c.text;
        if (!r) continue;
        EXPECT_EQ(r->cuocIds, c.read->cuocIds) << c.text;
        EXPECT_EQ(r->faces, c.read->faces) << c.text;
        EXPECT_EQ(r->matchId, c.read->matchId) << c.text;
    }
}

TEST(ResultTexts, WritersGiveTheFormatTheReadersTake) {
    // The second nick holds all five separators of the format, and the writer drops them, so
    // "b,i|n#h@x:y" goes out as "binhxy". The second record also has no bets: its text keeps a
    // comma after the bonus, as that empty fifth field is what tells a bettor from the banker with
    // four.
    MatchResult m;
    m.records = {
        {1001, "an", 150000, 5000, false, {{49, 100000}, {3, 50000}}},
        {2002, "b,i|n#h@x:y", -20000, 0, false, {}},
        {3003, "cái", -129999.5, 0, true, {}},
    };
    m.cuocIds = {49, 3, 49};
    m.faces = DiceFaces{3, 3, 5};
    m.matchId = 8812;
    const std::string text = ResultTexts::writeMatchResult(m);
    // A nick cannot break the fields or the records.
    EXPECT_EQ(text,
              "1001,an,150000,5000,49:100000@3:50000|2002,binhxy,-20000,0,"
              "|3003,cái,-129999.5,0#49,3,49#3,3,5#8812");
    const auto back = ResultTexts::readMatchResult(text);
    ASSERT_EQ(back.status, TextStatus::OK);
    // Checked with an assert, since the loop indexes three records. The loop leaves out the nick,
    // which the reader does not fill, and compares the bets by their number only.
    ASSERT_EQ(back.records.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.records[i].userId, m.records[i].userId);
        EXPECT_EQ(back.records[i].result, m.records[i].result);
        EXPECT_EQ(back.records[i].bonus, m.records[i].bonus);
        EXPECT_EQ(back.records[i].isBanker, m.records[i].isBanker);
        EXPECT_EQ(back.records[i].bets.size(), m.records[i].bets.size());
    }
    EXPECT_EQ(back.cuocIds, m.cuocIds);
    EXPECT_EQ(back.faces, m.faces);
    EXPECT_EQ(back.matchId, m.matchId);

    // The match id is past the 32-bit range, so it comes back unchanged only if both directions
    // keep it in 64 bits.
    const RecentResult recent{{49, 3}, {1, 2, 6}, 9000000000123};
    EXPECT_EQ(ResultTexts::writeRecentResult(recent), "49,3|1,2,6|9000000000123");
    EXPECT_EQ(ResultTexts::readRecentResult(ResultTexts::writeRecentResult(recent))->matchId,
              9000000000123);
}

}  // namespace
