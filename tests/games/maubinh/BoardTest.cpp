#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "BinhCards.h"
#include "games/maubinh/rules/Board.h"

namespace {

using binh::Board;
using binh::Cards;
using binh::PlayerInfo;
using binh::XapXamRule;
using binhtest::cards;
using binhtest::mixed;
using binhtest::show;

// Remembers what the board writes. The starting values 0 and -1 are never sent for a seated player
// here, so finding them later shows that the panel was not touched.
struct Panel : binh::ISeatPanel {
    double userId = 0;
    int noPlayer = 0;
    int positionSeat = -1;
    double getUserId() const override { return userId; }
    void setNoPlayer(int n) override { noPlayer = n; }
    void setPositionSeat(int p) override { positionSeat = p; }
};

struct Table : binh::IPlayerTable {
    int maxPlayer = 4;
    std::map<int, Panel> panels;
    int getMaxPlayer() const override { return maxPlayer; }
    // A seat without a panel gives null, which the board must accept: the tests fill in only a few
    // seats, or none. Pointers into a std::map stay good when other entries are added.
    binh::ISeatPanel* getSeatPanel(int position) override {
        auto it = panels.find(position);
        return it == panels.end() ? nullptr : &it->second;
    }
};

TEST(BinhBoard, PlayerListMakesFreshRecordsAndNumbersThePanels) {
    Board board;
    Table table;
    table.panels[2].userId = 700;  // shows the user of that seat
    table.panels[3].userId = 999;  // shows someone else
    // Each entry is user id, player number and seat, so user 700 is player 1 at seat 2. Panel 2
    // shows that user and gets both values; panel 3 shows 999 where the list has 800, so it is
    // left alone.
    board.updatePlayerInfo(std::vector<PlayerInfo>{{700, 1, 2}, {800, 2, 3}, {900, 4, 1}}, table);
    ASSERT_NE(board.getUserByPlayerNo(1), nullptr);
    // These marks make the state visibly used, so that the second list has something to wipe out.
    board.getUserByPlayerNo(1)->mauBinhType = 12;
    board.getUserByPlayerNo(2)->isAvailable = false;
    board.hasSapHam = board.hasUserAch = board.hasUserMauBinh = true;
    board.currentChi = 3;
    board.StartMatchTime = "12:00";
    EXPECT_EQ(table.panels[2].noPlayer, 1);
    EXPECT_EQ(table.panels[2].positionSeat, 2);
    EXPECT_EQ(table.panels[3].noPlayer, 0);
    EXPECT_EQ(table.panels[3].positionSeat, -1);

    // The next list: two players; every record is made afresh, the board is reset.
    board.updatePlayerInfo(std::vector<PlayerInfo>{{800, 1, 3}, {700, 2, 2}}, table);
    EXPECT_EQ(board.totalPlayer, 2);
    EXPECT_EQ(board.StartMatchTime, "");
    EXPECT_FALSE(board.hasSapHam || board.hasUserAch || board.hasUserMauBinh);
    EXPECT_EQ(board.currentChi, 1);
    const auto* first = board.getUserByPlayerNo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->userId, 800);
    EXPECT_EQ(first->position, 3);
    EXPECT_EQ(first->mauBinhType, 0);
    EXPECT_TRUE(board.getUserByPlayerNo(2)->isAvailable);
    // Numbers without a player still get a record. It has user 0 and the single NO_CARD entry
    // instead of an empty card list, so code that reads it must not take the list's size as a
    // count of cards.
    for (int n : {3, 4}) {
        const auto* fresh = board.getUserByPlayerNo(n);
        ASSERT_NE(fresh, nullptr) << n;
        EXPECT_EQ(fresh->userId, 0);
        EXPECT_EQ(fresh->playerNo, 0);
        EXPECT_EQ(fresh->cardList, Cards{binh::XapXamUser::NO_CARD});
        EXPECT_TRUE(fresh->demChi_Arr.empty());
    }
    EXPECT_EQ(table.panels[2].noPlayer, 2);

    // An absent list changes nothing.
    board.getUserByPlayerNo(1)->mauBinhType = 13;
    // An absent list is not an empty one: no reset takes place, and the mark set just above
    // survives.
    board.updatePlayerInfo(std::nullopt, table);
    EXPECT_EQ(board.getUserByPlayerNo(1)->mauBinhType, 13);
    EXPECT_EQ(board.totalPlayer, 2);
}

TEST(BinhBoard, PlayerNumbersBeyondTheFourRecordsAreCountedButNotKept) {
    Board board;
    Table table;
    table.maxPlayer = 9;  // the host's count before the server's limit notice
    board.updatePlayerInfo(std::vector<PlayerInfo>{{1, 1, 1}, {5, 5, 2}, {0, 0, 3}}, table);
    // All three entries count towards the total, though numbers 5 and 0 have no record.
    // totalPlayer must therefore not be used as a bound on the records that exist.
    EXPECT_EQ(board.totalPlayer, 3);
    EXPECT_EQ(board.getUserByPlayerNo(5), nullptr);
    EXPECT_EQ(board.getUserByPlayerNo(0), nullptr);
    EXPECT_NE(board.getUserByPlayerNo(4), nullptr);
    EXPECT_EQ(board.getUserById(5), nullptr);
}

TEST(BinhBoard, Queries) {
    Board board;
    Table table;
    EXPECT_EQ(board.getUserByPlayerNo(1), nullptr) << "no record before the first list";
    EXPECT_FALSE(board.isPlaying(700));
    board.updatePlayerInfo(std::vector<PlayerInfo>{{700, 1, 2}, {800, 2, 4}}, table);
    EXPECT_EQ(board.getPositionByPlayerNo(2), 4);
    EXPECT_EQ(board.getPositionByPlayerNo(5), -1);
    EXPECT_EQ(board.getUserById(800), board.getUserByPlayerNo(2));
    // NaN is unequal to every number, itself included, so a lookup by comparison finds no one.
    EXPECT_EQ(board.getUserById(std::nan("")), nullptr);
    EXPECT_TRUE(board.isPlaying(800));
    board.userExit(800);
    board.userExit(12345);  // no record: nothing
    EXPECT_FALSE(board.isPlaying(800));
    EXPECT_TRUE(board.isPlaying(700));
    EXPECT_FALSE(board.isPlaying(12345));
}

// isAllMB holds once at most one player is without an automatic win: 2 of 3, 1 of 2 and 3 of 4 are
// enough, 1 of 3 is not.
TEST(BinhBoard, AllButOneHaveAnAutomaticWin) {
    struct Case {
        int players;
        std::vector<int> kinds;
        int count;
        bool all;
    };
    const Case cases[] = {
        {3, {12, 0, 10}, 2, true}, {3, {0, 11, 0}, 1, false},     {2, {0, 14}, 1, true},
        {2, {0, 0}, 0, false},     {4, {10, 11, 12, 0}, 3, true},
    };
    for (const auto& c : cases) {
        Board board;
        Table table;
        std::vector<PlayerInfo> list;
        for (int n = 1; n <= c.players; ++n)
            list.push_back({100.0 + n, n, n});
        board.updatePlayerInfo(list, table);
        // Player numbers start at 1 and the kinds at index 0, hence the step down by one.
        for (int n = 1; n <= c.players; ++n)
            board.getUserByPlayerNo(n)->mauBinhType = c.kinds[n - 1];
        EXPECT_EQ(board.countMB(), c.count) << c.players;
        EXPECT_EQ(board.isAllMB(), c.all) << c.players;
    }
}

struct KindCase {
    const char* what;
    Cards hand;
    int kind;
};

// A hand can fit several kinds, and the first in the order of the checks wins: one suit, then ace
// to two, six pairs, three flushes and three straights. So six pairs that could also be laid as
// three flushes count as six pairs, and four of a kind counts as two pairs. For three flushes each
// suit must divide into chi of 3, 5 and 5: 10 + 3 and 8 + 5 do, while in 8 + 3 + 2 the two spades
// fill no chi.
TEST(BinhBoard, ClassifierKindsInTheirOrder) {
    const KindCase cases[] = {
        {"thirteen of one suit (also a run and three flushes)",
         cards("Ah Kh Qh Jh 10h 9h 8h 7h 6h 5h 4h 3h 2h"), XapXamRule::_SANHRONG},
        {"ace to two (also three straights)", mixed("A K Q J 10 9 8 7 6 5 4 3 2"),
         XapXamRule::_SANH13},
        {"six pairs", mixed("2 2 4 4 6 6 8 8 10 10 Q Q K"), XapXamRule::_6DOI},
        {"five pairs and a triple", mixed("2 2 2 4 4 6 6 8 8 10 10 Q Q"), XapXamRule::_6DOI},
        {"four pairs and four of a kind", mixed("2 2 2 2 4 4 6 6 8 8 10 10 K"), XapXamRule::_6DOI},
        {"six pairs on three flushes", cards("Ah Kh Qh Jh 10h Ac Kc Qc Jc 9c 10s 9s 2s"),
         XapXamRule::_6DOI},
        {"ten hearts, three spades, a spade on top",
         cards("As Ks Qs Kh Qh Jh 10h 9h 8h 7h 5h 3h 2h"), XapXamRule::_3CHITHUNG},
        {"ten hearts, three spades", cards("Ah Kh Qh Jh 10h 9h 8h 7h 6h 5h As 3s 2s"),
         XapXamRule::_3CHITHUNG},
        {"eight and five", cards("Ac Kc Qc Jc 9c 8c 7c 6c Ad Kd 4d 3d 2d"), XapXamRule::_3CHITHUNG},
        {"five hearts, five clubs, three spades", cards("Ah Kh 9h 5h 2h Qc Jc 8c 7c 3c Js 10s 4s"),
         XapXamRule::_3CHITHUNG},
        {"three straights", mixed("A 2 3 4 5 6 7 8 4 5 6 7 8"), XapXamRule::_3CHISANH},
        {"three straight flushes are three flushes first",
         cards("Ah Kh Qh Jh 10h 9c 8c 7c 6c 5c Qs Js 10s"), XapXamRule::_3CHITHUNG},
        {"5-4-3-2-A, A-K-Q-J-10, Q-J-10", mixed("A A K Q Q J J 10 10 5 4 3 2"),
         XapXamRule::_3CHISANH},
        {"eight hearts, three clubs, two spades", cards("Ah Kh Qh Jh 10h 9h 8h 7h Ac Kc Qc As Ks"),
         0},
        {"nothing", mixed("A A K Q 9 9 7 6 5 4 3 3 2"), 0},
    };
    for (const auto& c : cases) {
        // The size is checked first, because a hand mistyped with twelve cards could give 0 and
        // look like a correct answer.
        ASSERT_EQ(c.hand.size(), 13u) << c.what;
        EXPECT_EQ(Board::classify(c.hand), c.kind) << c.what << ": " << show(c.hand);
    }
}

TEST(BinhBoard, IsAutoWinReadsThePlayersCards) {
    Board board;
    Table table;
    board.updatePlayerInfo(std::vector<PlayerInfo>{{1, 1, 1}, {2, 2, 2}}, table);
    EXPECT_EQ(board.isAutoWin(1), 0) << "the one entry 111";
    board.getUserByPlayerNo(1)->cardList = mixed("2 2 4 4 6 6 8 8 10 10 Q Q K");
    EXPECT_EQ(board.isAutoWin(1), XapXamRule::_6DOI);
    board.getUserByPlayerNo(2)->cardList = mixed("2 2 4 4 6 6 8 8 10 10 Q Q");
    EXPECT_EQ(board.isAutoWin(2), 0) << "twelve cards";
    // Player 3 has a record but no dealt cards, and player 7 has no record at all; both answer 0.
    EXPECT_EQ(board.isAutoWin(3), 0);
    EXPECT_EQ(board.isAutoWin(7), 0);
}

TEST(BinhBoard, SpecialHandTestsOnTheirOwn) {
    // The odd card stands first here and last in the other hands, so its place doesn't matter. The
    // next hand has five pairs and three single cards, one pair too few.
    EXPECT_TRUE(Board::KiemTraSauDoi(mixed("K 2 2 4 4 6 6 8 8 10 10 Q Q")));
    EXPECT_FALSE(Board::KiemTraSauDoi(mixed("A 2 2 4 4 6 6 8 8 10 10 Q K")));
    // The list given is left in the order of the pass that found the split.
    Cards firstPass = mixed("A 2 3 4 5 6 7 8 4 5 6 7 8");
    EXPECT_TRUE(Board::KiemTraBaChiSanh(firstPass));
    // Sorting by id from high to low puts the aces first, as their ids 48 to 51 are the highest.
    // In this order 8-7-6-5-4 can be taken twice and leaves 3-2-A.
    EXPECT_TRUE(std::is_sorted(firstPass.begin(), firstPass.end(), std::greater<int>()));
    Cards secondPass = mixed("A A K K Q Q J J 10 5 4 3 2");  // 5-4-3-2-A needs the ace last
    EXPECT_TRUE(Board::KiemTraBaChiSanh(secondPass));
    Cards swapped = secondPass;
    XapXamRule::SwapA(swapped);
    // SwapA changes nothing in the list, so it was already in the order that SwapA makes. A caller
    // who needs the cards in their old order has to pass a copy.
    EXPECT_EQ(secondPass, swapped) << show(secondPass);
    Cards run = mixed("A 2 3 4 5 6 7 8 9 10 J Q K");  // A-2-3 / 4..8 / 9..K
    EXPECT_TRUE(Board::KiemTraBaChiSanh(run));
    Cards none = mixed("A A K Q 9 9 7 6 5 4 3 3 2");
    EXPECT_FALSE(Board::KiemTraBaChiSanh(none));
}

}  // namespace
