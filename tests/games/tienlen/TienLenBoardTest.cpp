/*
 * Tests the board's record of a match: who plays under which number and at which position, whose
 * turn it is, and whether a selection may be put down. A player list rebuilds the users and writes
 * numbers back to the seat panels, for which a map-backed fake stands in here. The later tests set
 * the turn, the table cards and the user's flags directly and then ask checkCardsToDown for a
 * verdict. That check needs a current player, which a new player list resets to 0, so the tests
 * set the turn after dealing.
 */
#include "games/tienlen/rules/TienLenBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "CardNames.h"

namespace {

using tlmn::Cards;
using tlmn::PlayerEntry;
using tlmn::TienLenBoard;
using tlmn::TienLenUser;
using tlmntest::cards;

// Seat panels by position, as the main object would show them.
struct Seats : tlmn::ISeatPanels {
    struct Panel {
        // NaN equals nothing, not even itself, so a panel without an id matches no player entry.
        double userId = NAN;
        int noPlayer = 1;
        int positionSeat = 0;
    };
    int seatCount = 4;
    std::map<int, Panel> panels;

    int maxPlayer() const override { return seatCount; }
    bool hasPanel(int pos) const override { return panels.count(pos) > 0; }
    // at() throws for a position without a panel, so the board has to ask hasPanel first. deal()
    // runs with no panels at all and would fail otherwise.
    double panelUserId(int pos) const override { return panels.at(pos).userId; }
    void setNoPlayer(int pos, int n) override { panels.at(pos).noPlayer = n; }
    void setPositionSeat(int pos, int seat) override { panels.at(pos).positionSeat = seat; }
};

class TienLenBoardTest : public ::testing::Test {
  protected:
    // Four players 101..104 at positions 2, 3, 4, 1 as player numbers 1..4.
    void deal() {
        // Each entry is user id, player number, position. Number and position differ for every
        // player, so code that mixes them up fails: player 4 sits at position 1.
        board.updatePlayerInfo(
            std::vector<PlayerEntry>{{101, 1, 2}, {102, 2, 3}, {103, 3, 4}, {104, 4, 1}}, seats);
    }
    Seats seats;
    TienLenBoard board;
};

TEST_F(TienLenBoardTest, LooksUpUsersByPlayerNumberAndId) {
    EXPECT_EQ(board.getUserByPlayerNo(1), nullptr);  // before any player list
    deal();
    for (int pn : {0, 5, -1})
        EXPECT_EQ(board.getUserByPlayerNo(pn), nullptr) << pn;
    EXPECT_EQ(board.getUserByPlayerNo(3)->userId, 103);
    EXPECT_EQ(board.getPositionByPlayerNo(4), 1);
    EXPECT_EQ(board.getPositionByPlayerNo(5), -1);
    EXPECT_EQ(board.getUserById(102), board.user2);
    EXPECT_EQ(board.getUserById(999), nullptr);
    // Users without an entry have NaN as their id, and a lookup by NaN must not find one of them.
    EXPECT_EQ(board.getUserById(NAN), nullptr);

    EXPECT_TRUE(board.isPlaying(103));
    board.userExit(103);
    // An id nobody has is ignored; the other players stay in the game.
    board.userExit(999);
    EXPECT_FALSE(board.isPlaying(103));
    EXPECT_FALSE(board.isPlaying(999));
    EXPECT_TRUE(board.isPlaying(104));
}

TEST_F(TienLenBoardTest, APlayerListRebuildsThePlayersAndMarksTheirSeats) {
    // Three seats against four entries: users 1 to 3 are created anew, while user 4 lies above the
    // seat count. The panels start at number 7, so both a cleared and a freshly written value
    // show.
    seats.seatCount = 3;
    seats.panels[1] = {101, 7, 0};  // shows the player of the entry
    seats.panels[2] = {555, 7, 0};  // shows somebody else
    seats.panels[3] = {103, 7, 0};
    auto keptUser4 = std::make_shared<TienLenUser>();
    board.user4 = keptUser4;
    board.currentPlayer = 2;
    board.previousPlayer = 3;
    board.currentCards = cards("5S 5C");
    board.isLayLuot = board.isAutoWin = true;
    board.startMatchTime = "st";
    board.sttMatch = 4;
    // Holding the old user keeps its memory in use, so the new user cannot land at the same
    // address and the pointer comparison below is reliable.
    auto oldUser1 = board.user1 = std::make_shared<TienLenUser>();

    board.updatePlayerInfo(
        std::vector<PlayerEntry>{{101, 1, 1}, {102, 2, 2}, {105, 5, 3}, {103, 4, 3}}, seats);

    // Reset, but the previous player, the stamp and the match number stay.
    EXPECT_EQ(board.currentPlayer, 0);
    EXPECT_TRUE(board.currentCards.empty());
    EXPECT_FALSE(board.isLayLuot);
    EXPECT_FALSE(board.isAutoWin);
    EXPECT_EQ(board.previousPlayer, 3);
    EXPECT_EQ(board.startMatchTime, "st");
    EXPECT_EQ(board.sttMatch, 4);
    EXPECT_EQ(board.totalPlayer, 4);  // every entry counts, skipped or not

    // New users up to the seat count; player 4 is above it: kept, yet written by its entry.
    EXPECT_NE(board.user1, oldUser1);
    EXPECT_EQ(board.user1->position, 1);
    EXPECT_EQ(board.user2->userId, 102);
    EXPECT_EQ(board.user2->playerNo, 2);
    ASSERT_NE(board.user3, nullptr);
    EXPECT_TRUE(std::isnan(board.user3->userId));  // no entry (player 5 has no user)
    EXPECT_EQ(board.user4, keptUser4);
    EXPECT_EQ(board.user4->userId, 103);

    // Seats: cleared, then marked where the panel already shows that user.
    EXPECT_EQ(seats.panels[1].noPlayer, 1);
    EXPECT_EQ(seats.panels[1].positionSeat, 1);
    // The entry for position 2 is user 102 but the panel shows 555, so the 7 is cleared to 0 and
    // no number is written.
    EXPECT_EQ(seats.panels[2].noPlayer, 0);
    EXPECT_EQ(seats.panels[2].positionSeat, 0);
    // Two entries name position 3. The panel shows 103, so the entry of 105 leaves it alone and
    // the one of 103 writes player number 4.
    EXPECT_EQ(seats.panels[3].noPlayer, 4);
    EXPECT_EQ(seats.panels[3].positionSeat, 3);
}

TEST_F(TienLenBoardTest, AMissingPlayerListChangesNothing) {
    deal();
    board.currentPlayer = 2;
    board.currentCards = cards("5S");
    const auto user1 = board.user1;
    // An absent list differs from an empty one: even the reset of turn and table cards is left
    // out, and the user objects stay the same.
    board.updatePlayerInfo(std::nullopt, seats);
    EXPECT_EQ(board.currentPlayer, 2);
    EXPECT_EQ(board.currentCards, cards("5S"));
    EXPECT_EQ(board.user1, user1);
}

TEST_F(TienLenBoardTest, NextUserWrapsAndDoesNotSkipAbsentPlayers) {
    deal();
    EXPECT_EQ(board.getNextUser(4), 1);
    EXPECT_EQ(board.getNextUser(1), 2);
    board.userExit(103);
    EXPECT_EQ(board.getNextUser(2), 3);  // not skipped
    for (double id : {101, 102, 104})
        board.userExit(id);
    // With every player gone the search ends and returns the number it was given.
    EXPECT_EQ(board.getNextUser(2), 2);  // nobody available

    board.updatePlayerInfo(std::vector<PlayerEntry>{{101, 1, 1}, {102, 2, 2}}, seats);
    EXPECT_EQ(board.getNextUser(1), 2);
    // The board still has four seats, but only two players are listed, so the turn wraps after
    // player 2 and does not move on to 3.
    EXPECT_EQ(board.getNextUser(2), 1);
}

TEST_F(TienLenBoardTest, CheckCardsToDownJudgesTurnRoundOpeningAndTable) {
    deal();
    board.currentPlayer = 1;
    // The check judges the user it is handed, so a local one outside the board's own users will
    // do, and each row can set its flags freely.
    TienLenUser me;
    struct Row {
        const char* what;
        const char* table;
        const char* selection;
        // Being out of the round does not lift the need to beat the table: four pairs go over a 2
        // but fail against five pairs, even though their cards are higher.
        bool inRound;
        int cardFirstPlay;  // −1: no opening constraint
        bool ok;
    };
    const Row rows[] = {
        {"empty selection", "", "", true, -1, false},
        {"a lead", "", "9S", true, -1, true},
        {"no play type", "", "3S 4S 5S 7S", true, -1, false},
        {"beats the table", "8S 8C", "9S 9C", true, -1, true},
        {"below the table", "9S 9C", "8S 8H", true, -1, false},
        {"out of round: a single on an empty table", "", "9S", false, -1, false},
        {"out of round: four pairs lead", "", "3S 3C 4S 4C 5S 5C 6S 6C", false, -1, true},
        {"out of round: four pairs chop a 2", "2H", "3S 3C 4S 4C 5S 5C 6S 6C", false, -1, true},
        {"out of round: four pairs under five", "3S 3C 4S 4C 5S 5C 6S 6C 7S 7C",
         "8S 8C 9S 9C 10S 10C JS JC", false, -1, false},
        {"out of round: three pairs on a 2", "2H", "3S 3C 4S 4C 5S 5C", false, -1, false},
        {"opening without the named card", "", "4S 4C", true, 0, false},
        {"opening with the named card", "", "5D 3S 4H", true, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        board.currentCards = cards(r.table);
        me.isInRound = r.inRound;
        // Only a row that names a card turns the opening rule on. Card 0 is the 3 of spades, so 4S
        // 4C is refused, while 5D 3S 4H contains it and passes.
        me.isFirstPlay = r.cardFirstPlay >= 0;
        me.cardFirstPlay = r.cardFirstPlay;
        // A named copy, because the check takes the selection by reference and may reorder it.
        Cards selection = cards(r.selection);
        EXPECT_EQ(board.checkCardsToDown(selection, &me), r.ok);
    }
}

TEST_F(TienLenBoardTest, CheckCardsToDownNeedsAUserAndATurnAndSortsTheSelection) {
    deal();
    TienLenUser me;
    Cards selection = cards("5S 7S 6S");
    EXPECT_FALSE(board.checkCardsToDown(selection, &me));  // nobody's turn yet
    board.currentPlayer = 2;
    EXPECT_FALSE(board.checkCardsToDown(selection, nullptr));
    EXPECT_TRUE(board.checkCardsToDown(selection, &me));
    // An accepted selection is left sorted from the highest card down, so callers must not count
    // on the order in which the cards were tapped.
    EXPECT_EQ(selection, cards("7S 6S 5S"));

    // Refused as out of the round before the sort: the order stays.
    me.isInRound = false;
    selection = cards("5S 7S 6S");
    EXPECT_FALSE(board.checkCardsToDown(selection, &me));
    EXPECT_EQ(selection, cards("5S 7S 6S"));

    // The first match's opening constraint ends with the opening play; later matches have none.
    me.isInRound = true;
    me.isFirstPlay = false;
    me.cardFirstPlay = -1;
    selection = cards("4S 4C");
    EXPECT_TRUE(board.checkCardsToDown(selection, &me));
    // An opener whose card is −1 ("none") is not refused every play.
    me.isFirstPlay = true;
    EXPECT_TRUE(board.checkCardsToDown(selection, &me));
    me.cardFirstPlay = tlmntest::card("3S");
    // The same pair passed with -1 just above. With a real card named, the opening rule applies
    // again, and 4S 4C lacks the 3 of spades.
    EXPECT_FALSE(board.checkCardsToDown(selection, &me));
}

}  // namespace
