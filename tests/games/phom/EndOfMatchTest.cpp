// The end-of-match records, their notes and the result text: the records' reading by table,
// then whole ends of a dealt match through the game contract.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/HiddenNames.h"
#include "games/phom/rules/MoreInfo.h"
#include "games/phom/view/U9LaMovies.h"
#include "host/api/StringUtils.h"
#include "host/messages/MatchFlowHandlers.h"

namespace {

using namespace phomtest;
using u::MoreInfo;

// Wraps each key in brackets, so the expected text shows which words were looked up and which,
// like "Vòng 2", are written as they stand.
std::string label(const std::string& key) {
    return "<" + key + ">";
}

// Each note ends with its own space, so the expected texts keep a trailing one. The two methods
// read the same record but differ in what they leave out: the leaver's text keeps the móm note
// when somebody made U, and keeps UThuong beside UThong.
TEST(MoreInfoNotes, EachFieldGivesItsNoteInOrder) {
    struct Case {
        const char* record;
        int playerU;
        const char* notes;
        const char* leaverNotes;
    };
    // Fields are read by position, counted from 0: the user id is 0, the points 2 and the place
    // 16. Fields 10 and 11 are colon lists with one entry per round, so "0:1:1" in field 10 gives
    // the K notes for rounds 2 and 3.
    const Case cases[] = {
        // móm, K eaten in round 2
        {"7,0,34,0,0,0,0,0,1,0,,0:1,0,0,0,0,3", 0, "<PN_Mom> <BiAnK> Vòng 2 ", "<PN_Mom> <BiAnK> Vòng 2 "},
        // móm beside somebody's U: no móm note but for a leaver
        {"7,0,34,0,0,0,0,0,1,0,,,0,0,0,0,3", 2, "", "<PN_Mom> "},
        {"7,2,0,0,0,0,0,1,0,0,,,0,0,0,0,1", 0, "<UThong> ", "<UThuong> <UThong> "},
        {"7,1,0,0,3,0,0,1,0,0,0:1:1,,2,1,1,1,1", 0,
         "<UTron> <UK> <UThong> <AnK> Vòng 2 <AnK> Vòng 3 <PN_AnGa>: 2 <BiAnGa>: 1 <AnChot>: 1 <BiAnChot>: 1 ",
         "<UTron> <UK> <UThong> <AnK> Vòng 2 <AnK> Vòng 3 <PN_AnGa>: 2 <BiAnGa>: 1 <AnChot>: 1 <BiAnChot>: 1 "},
        {"7,3,0,0,0,0,1,0,0,1,,,0,0,0,0,2", 0, "<DongHoaTrang> <PN_Quit> ",
         "<DongHoaTrang> <DongHoaTrang> <PN_Quit> "},
        {"7,-1,20,1,5,1,0,0,0,0,,,0,0,0,0,4", 0, "<PN_UDEN> <DenAnLao> <DongHoaThuong> ",
         "<PN_UDEN> <DenAnLao> <DongHoaThuong> "},
        // a short record reads the rest as nothing
        {"7,4", 0, "<UKhan> ", "<UKhan> "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const MoreInfo info(c.record, c.playerU, "0");
        EXPECT_EQ(info.getMoreInfo(label), c.notes);
        EXPECT_EQ(info.getNoteWhenUserLeave(label), c.leaverNotes);
    }
    // A field that is no number reads as 0 and does not throw.
    EXPECT_EQ(MoreInfo("x,y,z", 0, "").diem, 0);
    // This id is 2^53 + 1, which a double cannot hold; reading it through one would give ...992
    // and match the wrong user.
    EXPECT_EQ(MoreInfo("9007199254740993,0", 0, "").userId, 9007199254740993LL);
}

TEST(MoreInfoNotes, RecordsByUserRowsByPlaceAndPointsCutInTheNotes) {
    const std::string rmi = "12,0,1|1002,0,2|1003,1,3";
    // The lookup compares the whole first field: "100" begins 1002 and 1003 but finds neither.
    EXPECT_EQ(MoreInfo::getMoreInfoByUserID(rmi, "1002"), "1002,0,2");
    EXPECT_EQ(MoreInfo::getMoreInfoByUserID(rmi, "100"), "");
    EXPECT_EQ(MoreInfo::getMoreInfoByUserID("", "1002"), "");
    // The last value is the place. Place 1 (c) leads, the two rows placed 3 (a, d) keep their
    // given order, and places 0 and 9 (b, e) go behind them, also as given.
    const std::vector<u::ResultRow> rows = {
        {"a", "1", "", 3}, {"b", "2", "", 0}, {"c", "3", "", 1}, {"d", "4", "", 3}, {"e", "5", "", 9}};
    std::string order;
    for (const auto& r : u::arrangeForOrder(rows)) order += r.nick;
    EXPECT_EQ(order, "cadbe");
    // The cut needs the mark followed by a colon; the same word without one stays in the text.
    EXPECT_EQ(u::hideMarked("<UK> Điểm: 12", "Điểm"), "<UK> ");
    EXPECT_EQ(u::hideMarked("<UK> Điểm 12", "Điểm"), "<UK> Điểm 12");
    // The nick is the sixth comma field, and a semicolon inside it does not end it.
    const auto entry = u::ResultEntry::read("1002,-500,x,y,z,u;2");
    EXPECT_EQ(entry.userId, "1002");
    EXPECT_EQ(entry.coin, "-500");
    EXPECT_EQ(entry.nick, "u;2");
    EXPECT_EQ(u::ResultEntry::read("1002").nick, "");
    // The id of a row without a record: its leading number, none past 64 bits.
    struct Id {
        const char* entry;
        int64_t id;
    };
    // Leading space and trailing letters are passed over. A number too large for 64 bits gives 0,
    // not the largest value a clamping parse would return, so it cannot pass for a real id.
    for (const auto& c : {Id{"1002,5", 1002}, Id{" 1002x,5", 1002}, Id{"-7,5", -7}, Id{"u,5", 0},
                          Id{"99999999999999999999,5", 0}, Id{"-99999999999999999999,5", 0}})
        EXPECT_EQ(u::ResultEntry::read(c.entry).userIdNumber(), c.id) << c.entry;
}

// A dealt four-player match ended by the server's result.
class EndOfMatchTest : public TableFixture {
  protected:
    // The deal is run to its end first, and only then are the sounds cleared, so heard() reports
    // just what the end of the match played.
    EndOfMatchTest() {
        pm({{"cmd", 0}, {"upi", players()}, {"lc", cards("3S 7H 4D KC 9S 9C 2H JD QS 5C")},
            {"pgf", 1}, {"aw", false}, {"st", "1"}, {"pst", false}});
        loop.advance(1600);
        game->table().soundsPlayed.clear();
    }
    // Ids count up from 1001 in the order of the nicks, so the first row is "1001,500,0,0,0,an".
    // There are four coin values, so at most four nicks may be passed.
    static json rd(const std::vector<std::string>& nicks) {
        json out = json::array();
        const char* coins[] = {"500", "-100", "-150", "-250"};
        for (size_t i = 0; i < nicks.size(); ++i)
            out.push_back(std::to_string(1001 + i) + "," + coins[i] + ",0,0,0," + nicks[i]);
        return out;
    }
    std::string end(const json& rows, const std::string& rmi) {
        return game->updateInterfaceWhenEndMatchAndGetResultString(rows, rmi);
    }
    // Reads the text back with the host's own helpers, so the checks are on the fields a reader
    // gets and do not depend on how separators inside a nick are written.
    static std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : host::StringUtils::split(text, ';'))
            out.push_back(host::StringUtils::resultRowFields(row));
        return out;
    }
    bool heard(int sound) {
        return std::find(game->table().soundsPlayed.begin(), game->table().soundsPlayed.end(),
                         sound) != game->table().soundsPlayed.end();
    }
    // A missing clip and a hidden one both give -1, so -1 means no picture is showing.
    int resultFrame(int position) {
        auto clip = seat(position)->hieuUngThangThua_mc;
        return clip && clip->visible() ? clip->curFrame : -1;
    }
};

TEST_F(EndOfMatchTest, NobodyMadeUTheRowsGoByPlaceWithTheirPoints) {
    // The records place the players 1, 3, 2 and 4, so u1003 comes before u1002 although the rows
    // arrive by id.
    const auto text = end(rd({"an", "u1002", "u1003", "u1004"}),
                          "1001,0,5,0,0,0,0,0,0,0,,,0,0,0,0,1|1002,0,40,0,0,0,0,0,0,0,,,0,0,0,0,3|"
                          "1003,0,20,0,0,0,0,0,0,0,,,0,0,0,0,2|1004,0,60,0,0,0,0,0,1,0,,,0,0,0,0,4");
    const auto rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"an", "500", "Điểm: 5"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"u1003", "-150", "Điểm: 20"}));
    EXPECT_EQ(rows[2][0], "u1002");
    EXPECT_EQ(rows[3], (std::vector<std::string>{"u1004", "-250", "PN_Mom Điểm: 60"}));
    EXPECT_TRUE(state().isEndGame);
    EXPECT_EQ(state().nextAction, 199);
    EXPECT_TRUE(controls().ketQua_btn()->visible());
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_TRUE(panel(1)->clockRunning());  // the next deal's clock
    // The number in the name is the place, not the seat: the player at seat 3 came second.
    EXPECT_TRUE(seat(3)->getChildByName("affectWinner_2")->visible());
    EXPECT_TRUE(seat(2)->diem_mc()->visible());
    EXPECT_EQ(resultFrame(4), 7);  // móm
    EXPECT_FALSE(heard(5));       // the local player is not móm
}

// Player 1001 is móm with 30 points, but because 1002 made U its row carries neither note. The móm
// sound gives way to the U sound too.
TEST_F(EndOfMatchTest, AUTakesThePointsAndTheMomNotesAndTheOthersHearIt) {
    const auto text = end(rd({"an", "u1002", "u1003"}),
                          "1001,0,30,0,0,0,0,0,1,0,,,0,0,0,0,3|1002,1,0,0,0,0,0,1,0,0,,,0,0,0,0,1|"
                          "1003,0,20,0,0,0,0,0,0,0,,,0,0,0,0,2");
    const auto rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"u1002", "-100", "UTron UThong "}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"an", "500", ""}));
    // This is the winner's position at the table, not the user id: 1002 sits at 2.
    EXPECT_EQ(state().playerU, 2);
    EXPECT_EQ(resultFrame(2), 1);  // U tròn
    ASSERT_TRUE(seat(2)->hieuUngUthong_mc);
    EXPECT_EQ(seat(2)->hieuUngUthong_mc->curFrame, 8);  // U thông kép beside U tròn
    // The local player's record says place 3, but with a U on the table no picture for that place
    // is added.
    EXPECT_FALSE(seat(1)->getChildByName("affectWinner_3"));
    EXPECT_TRUE(heard(12));
    EXPECT_FALSE(heard(5));
    EXPECT_FALSE(seat(3)->diem_mc()->visible());
}

// The record holds both a 2 in the U field and the UThong flag; the note and the picture both come
// from the flag alone.
TEST_F(EndOfMatchTest, AUThuongWithUThongShowsTheUThongPictureAlone) {
    const auto rows = rowsOf(end(rd({"an", "u1002"}), "1001,2,0,0,0,0,0,1,0,0,,,0,0,0,0,1|"
                                                        "1002,0,30,0,0,0,0,0,0,0,,,0,0,0,0,2"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][2], "UThong ");
    ASSERT_TRUE(seat(1)->hieuUngUthong_mc);
    EXPECT_EQ(seat(1)->hieuUngUthong_mc->curFrame, 2);
    EXPECT_EQ(resultFrame(1), -1);  // no U picture beside it
    EXPECT_FALSE(heard(12));        // the local player made it
}

// A DenAnLao record takes the points out of every row, as a U does, but leaves the móm note in.
// The local player is móm here, and still neither the móm sound nor the U sound is played.
TEST_F(EndOfMatchTest, ADenAnLaoCutsThePointsWithoutTheMomSound) {
    const auto text = end(rd({"an", "u1002"}),
                          "1001,0,30,0,0,0,0,0,1,0,,,0,0,0,0,2|1002,0,10,1,0,0,0,0,0,0,,,0,0,0,0,1");
    const auto rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][2], "DenAnLao ");
    EXPECT_EQ(rows[1][2], "PN_Mom ");
    EXPECT_EQ(resultFrame(2), 4);
    EXPECT_TRUE(state().haveUserDenLao);
    EXPECT_FALSE(heard(5));
    EXPECT_FALSE(heard(12));
}

TEST_F(EndOfMatchTest, RowsStayWholeAndNoneIsLost) {
    // A nick holding the separators, a row placed 0, a user without a record.
    const json rows = {"1001,500,0,0,0,a;n,b", "1002,-100,0,0,0,u2", "1003,-400,0,0,0,u3"};
    // There is no record for 1003, yet its row is kept, last and with 0 points. The row placed 0
    // goes behind the one placed 1.
    const auto text = end(rows, "1001,0,5,0,0,0,0,0,0,0,,,0,0,0,0,1|1002,0,9,0,0,0,0,0,0,0,,,0,0,0,0,0");
    const auto out = rowsOf(text);
    ASSERT_EQ(out.size(), 3u);
    // The nick ends at its comma, since it is one comma field, while its semicolon comes through
    // without splitting the row.
    EXPECT_EQ(out[0], (std::vector<std::string>{"a;n", "500", "Điểm: 5"}));
    EXPECT_EQ(out[1], (std::vector<std::string>{"u2", "-100", "Điểm: 9"}));
    EXPECT_EQ(out[2], (std::vector<std::string>{"u3", "-400", "Điểm: 0"}));
    EXPECT_EQ(end(json::array(), ""), "");
}

TEST_F(EndOfMatchTest, AViewersNextDealClockRunsOnItsOwnPanel) {
    game->table().MPlayerNo = 0;
    // The deal may have left a clock running, so all are stopped first; one that runs afterwards
    // was started by the end of the match.
    for (int p = 1; p <= 4; ++p) panel(p)->StopClock();
    end(rd({"an", "u1002"}), "1001,0,5,0,0,0,0,0,0,0,,,0,0,0,0,1|1002,0,9,0,0,0,0,0,0,0,,,0,0,0,0,2");
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_FALSE(panel(2)->clockRunning());
}

// Phỏm writes every nick as it came: the host's dialog hides the others.
TEST_F(EndOfMatchTest, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    // Goes through the host's message handler instead of end(), because the names are hidden in
    // the dialog that handler fills, not in the game's text.
    host::EndMatchHandler().handleMessage(
        {{"suc", true},
         {"rd", rd({"an", "u1002", "u1003", "u1004"})},
         {"rmi", "1001,0,5,0,0,0,0,0,0,0,,,0,0,0,0,1|1002,0,40,0,0,0,0,0,0,0,,,0,0,0,0,3|"
                 "1003,0,20,0,0,0,0,0,0,0,,,0,0,0,0,2|1004,0,60,0,0,0,0,0,1,0,,,0,0,0,0,4"},
         {"du", 0}});
    // Each entry gives the id, the coins, the nick as sent and the nick shown; only the local
    // player's two nicks are the same.
    hiddennames::expectShownInDialog({{ME, 500, "an", "an"},
                                      {1002, -100, "u1002", "Tivon"},
                                      {1003, -150, "u1003", "Tivon"},
                                      {1004, -250, "u1004", "Tivon"}},
                                     *host->globalComponents->compoMatchResult());
}

}  // namespace
