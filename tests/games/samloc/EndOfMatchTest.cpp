// The end of a match: the result text in rank order with each player's note, the coins on the
// panels, the opened hands with their raised cards and each seat's result effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "TableFixture.h"
#include "games/HiddenNames.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "host/session/GlobalComponents.h"
#include "support/LayoutCheck.h"

namespace {

using namespace samloctest;
using samloc::CardList;

const CardList HAND = cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c");

// The braces build a JSON array, read by position: user id, coin, three zeros, nick.
json row(double uid, double coin, const std::string& nick) {
    return {uid, coin, 0, 0, 0, nick};
}

// The helpers follow the order of a real match end: dealt() starts the match, remaining() sends
// the hands left, end() delivers coins and ranks, and effects() then reads the seats. Skipping
// remaining() leaves the hands closed and the winner's seat without its effect.
class EndOfMatchTest : public TableFixture {
  protected:
    // The returned text holds one "nick,coin,note" entry per row, joined by semicolons. The order
    // comes from the ranks in rmi, not from the order of rd.
    std::string end(const json& rd, const std::string& rmi) {
        return host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    }
    // The coins are the same in each case and do not decide the notes: in "sâm won" the declarer
    // shows -2000 and still reads as the winner.
    json rows() {
        return {row(1001, 6000, "an"), row(1002, -2000, "u1002"), row(1003, -2000, "u1003"),
                row(1004, -2000, "u1004")};
    }
    // Lists go by player number, the first one being player 1's.
    void remaining(const std::vector<CardList>& lists) { pm({{"cmd", 7}, {"lc", lists}}); }
    // The effects each seat shows, by the names of their clips.
    std::string effects(int p) {
        // An empty result means the seat is there and shows nothing, which "no seat" keeps apart
        // from a missing seat. Names come out in the order of the list below, with "remain" last.
        std::string out;
        if (!seat(p)) return "no seat";
        for (const char* name :
             {"HieuUngThang_mc", "HieuUng_Den", "HieuUngResultSam", "HieuUngAutoWin", "Cong_mc"})
            if (seat(p)->effectShown(name)) out += std::string(out.empty() ? "" : " ") + name;
        if (seat(p)->numCardRemain() && seat(p)->numCardRemain()->visible())
            out += std::string(out.empty() ? "" : " ") + "remain";
        return out;
    }
};

TEST_F(EndOfMatchTest, EveryBranchOfTheNotesAndTheEffects) {
    struct Case {
        const char* what;
        int sam;  // the declarer, 0 none
        std::string rmi;
        const char* text;
        std::array<const char*, 4> effects;
    };
    // Key 7 sets the order of the entries, 8 the count before "lá", 4 the count after "Thối heo",
    // and 14 adds "Thoát". Player 3 comes before player 4 here but has rank 4 against 3, so its
    // entry is last; with ten cards left it reads "Cóng" instead of a count.
    const std::string plain =
        record(1, {{7, "1"}}) + "|" + record(2, {{7, "2"}, {8, "3"}, {4, "1"}}) + "|" +
        record(3, {{7, "4"}, {8, "10"}}) + "|" + record(4, {{7, "3"}, {8, "5"}, {14, "true"}});
    // Key 9 picks the penalty: -1 gives "Đền báo", -2 "Đền sâm" and -3 "Đền trắng". With a
    // declarer, the others' counts and "Cóng" disappear from the notes. A single first-ranked
    // opponent gets "Chặn sâm" and the win effect, but two of them get neither, and the tie keeps
    // the order of the rows. In the "đền báo" case "Cóng" stays in the text while its seat effect
    // does not show.
    const Case cases[] = {
        {"a plain match",
         0,
         plain,
         "an,6000,Thắng ;u1002,-2000,3 lá - Thối heo 1 ;u1004,-2000,Thoát - 5 lá "
         ";u1003,-2000,Cóng ",
         {"HieuUngThang_mc", "remain", "Cong_mc", "remain"}},
        {"sâm won",
         2,
         record(1, {{7, "2"}, {8, "10"}, {9, "-2"}}) + "|" + record(2, {{7, "1"}}) + "|" +
             record(3, {{7, "3"}, {8, "10"}}) + "|" + record(4, {{7, "4"}, {8, "10"}}),
         "u1002,-2000,Sâm thành công ;an,6000,Đền sâm ;u1003,-2000,;u1004,-2000,",
         {"HieuUng_Den", "HieuUngResultSam", "", ""}},
        {"sâm stopped by one",
         2,
         record(1, {{7, "1"}}) + "|" + record(2, {{7, "2"}, {8, "6"}}) + "|" +
             record(3, {{7, "3"}, {8, "10"}}) + "|" + record(4, {{7, "4"}, {8, "10"}}),
         "an,6000,Chặn sâm ;u1002,-2000,Sâm thất bại ;u1003,-2000,;u1004,-2000,",
         {"HieuUngThang_mc", "HieuUngResultSam", "", ""}},
        {"sâm lost with two first-ranked",
         2,
         record(1, {{7, "1"}}) + "|" + record(2, {{7, "2"}, {8, "6"}}) + "|" +
             record(3, {{7, "1"}}) + "|" + record(4, {{7, "4"}, {8, "10"}}),
         "an,6000,;u1003,-2000,;u1002,-2000,Sâm thất bại ;u1004,-2000,",
         {"", "HieuUngResultSam", "", ""}},
        {"đền báo",
         0,
         record(1, {{7, "1"}}) + "|" + record(2, {{7, "2"}, {8, "9"}, {9, "-1"}}) + "|" +
             record(3, {{7, "3"}, {8, "10"}}) + "|" + record(4, {{7, "4"}, {8, "10"}}),
         "an,6000,Thắng ;u1002,-2000,Đền báo - 9 lá ;u1003,-2000,Cóng ;u1004,-2000,Cóng ",
         {"HieuUngThang_mc", "HieuUng_Den", "", ""}},
        {"an instant win: nobody is cóng",
         0,
         record(1, {{3, "5"}, {7, "1"}}) + "|" + record(2, {{7, "2"}, {8, "10"}, {9, "-3"}}) + "|" +
             record(3, {{7, "3"}, {8, "10"}}) + "|" + record(4, {{7, "4"}, {8, "10"}}),
         "an,6000,Ăn trắng ;u1002,-2000,Đền trắng - 10 lá ;u1003,-2000,10 lá ;u1004,-2000,10 lá ",
         {"HieuUngAutoWin", "HieuUng_Den", "", ""}},
    };
    for (const auto& c : cases) {
        dealt(HAND, 1);
        // The rank string does not name the declarer, so this message must come before end(). The
        // later cases with 0 also check that dealt() has cleared the declarer of the case before.
        if (c.sam) pm({{"cmd", 11}, {"pn", c.sam}});
        // These lists stay the same while key 8 changes. In "đền báo" player 2 holds three cards
        // here and the note says 9, so the counts in the text come from the rank string.
        remaining({HAND, cards("3c 4c 5s"), cards("3d 3h 4s 4d 4h 5h 6c 6d 6h 7s"),
                   cards("6s 7c 8d 9d 10s")});
        EXPECT_EQ(end(rows(), c.rmi), c.text) << c.what;
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(effects(p), c.effects[p - 1]) << c.what << " seat " << p;
        EXPECT_TRUE(controls().ketQua_btn()->visible()) << c.what;
        EXPECT_FALSE(controls().play_btn()->visible() || controls().pass_btn()->visible()) << c.what;
    }
}

TEST_F(EndOfMatchTest, NobodyIsLeftOutAndNicksStayOneField) {
    dealt(HAND, 1);
    const std::string rmi = record(2, {{7, "2"}, {8, "3"}}) + "|" + record(1, {{7, "1"}}) + "|" +
                            record(3, {{7, "9"}, {8, "4"}});
    // Rows and records arrive in different orders. User 1009 has no record, so it goes last with
    // an empty note, and rank 9 shows that ranks may have gaps.
    const json rd = {row(1003, -1000, "ba"), row(1009, 0, "khach"), row(1002, -2000, "a;b,c"),
                     row(1001, 3000, "an")};
    // Semicolons and commas separate entries and fields, so those inside the nick "a;b,c" become
    // spaces; otherwise one player would read as several fields.
    EXPECT_EQ(end(rd, rmi), "an,3000,Thắng ;a b c,-2000,3 lá ;ba,-1000,4 lá ;khach,0,");
    // The coins reach the panels whatever the rank.
    EXPECT_TRUE(panel(3)->main_movie->thua_mc->visible());
    EXPECT_TRUE(panel(1)->main_movie->thang_mc->visible());
}

TEST_F(EndOfMatchTest, TheHandsOpenWithTheSpecialCardsRaised) {
    const CardList twos = cards("2s 2c 2d 2h 3s 5c 7d 9h Js Kc");
    for (bool ascendingOrder : {true, false}) {
        dealt(HAND, 1);
        // The same hand is sent in rising and then falling id order. The same four twos must rise
        // both times, so the result may not depend on the order in which the server lists the
        // hand.
        CardList mine = twos;
        std::sort(mine.begin(), mine.end());
        if (!ascendingOrder) std::reverse(mine.begin(), mine.end());
        remaining({mine, cards("3c 4c 5s"), cards("6c 7c 8d"), cards("9d 10s")});
        end(rows(), record(1, {{3, "5"}, {7, "1"}, {2, "0:1:2:3"}}) + "|" +
                        record(2, {{7, "2"}, {8, "3"}}) + "|" + record(3, {{7, "3"}, {8, "3"}}) +
                        "|" + record(4, {{7, "4"}, {8, "2"}}));
        ASSERT_EQ(hand().cards().size(), 10u);
        // The 3s is not raised and serves as the base line. Stage y grows downwards, so a raised
        // card has the smaller y.
        const double low = y(card("3s"));
        for (int id : cards("2s 2c 2d 2h"))
            EXPECT_LT(y(id), low - 10) << ascendingOrder;
        for (int id : cards("5c 7d 9h Js Kc"))
            EXPECT_EQ(y(id), low) << ascendingOrder;
        EXPECT_EQ(seat(2)->getBoxCards()->cards(), cards("3c 4c 5s"));
    }
}

TEST_F(EndOfMatchTest, WithoutTheRemainingHandsNothingOpens) {
    dealt(HAND, 1);
    const auto text = end(rows(), record(1, {{7, "1"}}) + "|" + record(2, {{7, "2"}, {8, "5"}}));
    // The text needs only the rows and the ranks, so it is complete without the hands. Players 3
    // and 4 have no record and follow in row order with empty notes.
    EXPECT_EQ(text, "an,6000,Thắng ;u1002,-2000,5 lá ;u1003,-2000,;u1004,-2000,");
    EXPECT_TRUE(effects(1).empty());
    // A later deal forgets an earlier match's hands.
    remaining({HAND, cards("3c"), cards("4c"), cards("5c")});
    // The lists were sent before this deal and must be dropped by it. If they stayed, end() would
    // open seat 2 with the 3c of the earlier match.
    dealt(HAND, 1);
    end(rows(), record(1, {{7, "1"}}));
    EXPECT_TRUE(effects(1).empty());
    EXPECT_NE(seat(2)->getBoxCards()->cards(), cards("3c"));
}

TEST_F(EndOfMatchTest, PictureOfTheEndWithTheResultOpen) {
    dealt(HAND, 1);
    pm({{"cmd", 11}, {"pn", 2}});
    remaining({HAND, cards("3c 4c 5s 6d 7h 8s"), cards("3d 3h 5d 5h 9s 9c Qs Qh Kh Ks"),
               cards("6c 7c 8d 9d 10s")});
    const std::string rmi =
        record(1, {{7, "1"}, {4, "0"}}) + "|" + record(2, {{7, "2"}, {8, "6"}}) + "|" +
        record(3, {{7, "3"}, {8, "10"}, {9, "-2"}}) + "|" + record(4, {{7, "4"}, {8, "5"}});
    // The part after "@@@" is a list of card ids joined by a colon, here two cards from player 3's
    // hand.
    const auto text =
        end(rows(), rmi + "@@@" + std::to_string(card("Qs")) + ":" + std::to_string(card("Kh")));
    loop.advance(1500);
    snapshot("samloc-reveal");
    // The test itself passes the text from end() to the result window before showing it. The waits
    // let the movements finish before each picture.
    host->globalComponents->compoMatchResult()->ResultData = text;
    host->globalComponents->compoMatchResult()->Show();
    loop.advance(1500);
    snapshot("samloc-end");
    support::LayoutCheck check(*stage);
    for (int id : hand().cards()) check.piece("hand", hand().getCardMC(id));
    check.piece("result button", controls().ketQua_btn());
    for (int p = 2; p <= 4; ++p)
        check.piece("seat " + std::to_string(p), seat(p)->getBoxCards()->Box, "row");
    hosttest::addMatchResult(check, *host);
    check.expectSound("samloc-end-layout");
}

TEST_F(EndOfMatchTest, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    dealt(HAND, 1);
    // Each row holds the nick as sent and the nick expected on screen: the local player keeps its
    // own, the others get the default. The messages are built from the same rows, so input and
    // expectation cannot drift apart.
    const std::vector<hiddennames::Row> rows = {
        {ME, 3000, "an", "an"}, {1002, -2000, "binh", "Tivon"}, {1003, -1000, "chi", "Tivon"}};
    json rd = json::array();
    for (const auto& r : rows) rd.push_back(row(r.userId, r.coin, r.sent));
    const std::string rmi = record(2, {{7, "2"}, {8, "3"}}) + "|" + record(1, {{7, "1"}}) + "|" +
                            record(3, {{7, "9"}, {8, "4"}});
    hiddennames::expectShown(rows, end(rd, rmi));
}

}  // namespace
