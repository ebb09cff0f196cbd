// The match state's records and walks, without a table.
#include <gtest/gtest.h>

#include "PhomCards.h"
#include "games/phom/rules/U9LaBoardModel.h"

namespace {

using namespace phomtest;
using u::Cards;
using u::Phom;
using u::PlayerEntry;
using u::U9LaBoardModel;
using u::U9LaUser;

// Builds players 1 to n, each with the same number as position and 1000 more as user id. The
// second argument holds player numbers: entries(3, {2}) gives 1001 to 1003 with 1002 marked as
// left.
std::vector<PlayerEntry> entries(int n, std::vector<int> left = {}) {
    std::vector<PlayerEntry> out;
    for (int pn = 1; pn <= n; ++pn) {
        PlayerEntry e;
        e.userId = 1000 + pn;
        e.playerNo = pn;
        e.position = pn;
        e.left = std::find(left.begin(), left.end(), pn) != left.end();
        out.push_back(e);
    }
    return out;
}

// The walk wraps at the number of listed players, not at the four seats: with two players, the one
// after 2 is 1. With three players of whom 2 has left, 2 still comes after 1.
TEST(BoardModelTest, TurnOrderWalksTheListedPlayersLeaversIncluded) {
    struct Case {
        int players;
        std::vector<int> left;
        int of, before, after;
    };
    const std::vector<Case> cases = {
        {4, {}, 1, 4, 2}, {4, {}, 4, 3, 1}, {2, {}, 1, 2, 2}, {2, {}, 2, 1, 1},
        {3, {2}, 1, 3, 2}, {3, {2}, 3, 2, 1},  // a leaver is still returned
    };
    for (const auto& c : cases) {
        U9LaBoardModel board;
        board.applyPlayerList(entries(c.players, c.left), 4);
        EXPECT_EQ(board.GetBeforeUserOfPlayer(c.of), c.before) << c.players << " of " << c.of;
        EXPECT_EQ(board.GetAfterUserOfPlayer(c.of), c.after) << c.players << " of " << c.of;
    }
    // A lone player is their own neighbour, while a board that never got a list answers -1.
    U9LaBoardModel one;
    one.applyPlayerList(entries(1), 4);
    EXPECT_EQ(one.GetBeforeUserOfPlayer(1), 1);
    U9LaBoardModel none;
    EXPECT_EQ(none.GetAfterUserOfPlayer(1), -1);
}

TEST(BoardModelTest, APlayerListOfTwoAtFourSeats) {
    U9LaBoardModel board;
    // Values of a running match, set first to show that applying a list puts them back to 2 and
    // -1.
    board.nextAction = 7;
    board.previousCard = 12;
    board.applyPlayerList(entries(2), 4);
    EXPECT_EQ(board.totalPlayer, 2);
    EXPECT_EQ(board.nextAction, 2);
    EXPECT_EQ(board.previousCard, -1);
    // Every seat of the board has a record, taken or not. Number 3 therefore finds one whose own
    // playerNo is 0, so a non-null result does not prove that somebody plays there. Numbers
    // outside 1 to 4 give null.
    ASSERT_NE(board.getUserByPlayerNo(3), nullptr);
    EXPECT_EQ(board.getUserByPlayerNo(3)->playerNo, 0);
    EXPECT_EQ(board.getUserByPlayerNo(5), nullptr);
    EXPECT_EQ(board.getUserByPlayerNo(0), nullptr);
    EXPECT_EQ(board.getPositionByPlayerNo(2), 2);
    EXPECT_EQ(board.getPositionByPlayerNo(7), -1);
    EXPECT_TRUE(board.isPlaying(1002));
    // Leaving marks the record and keeps it: the user is still found by id, but no longer counts
    // as playing or available.
    board.userExit(1002);
    EXPECT_FALSE(board.isPlaying(1002));
    EXPECT_TRUE(board.getUserById(1002)->JustLeave);
    EXPECT_EQ(board.numUserAvailable(), 1);
    // Records only for the seats a board has.
    U9LaBoardModel small;
    small.applyPlayerList(entries(2), 2);
    EXPECT_EQ(small.getUserByPlayerNo(3), nullptr);
}

TEST(BoardModelTest, TheLastPlayerToDiscard) {
    struct Case {
        std::vector<int> discards;
        bool last;
    };
    // In these cases the answer is true only when a single player is one discard behind all the
    // others. Two players behind, or everyone level, give false, and so does a board without
    // discards.
    for (const auto& c : std::vector<Case>{{{4, 4, 4, 3}, true},
                                           {{4, 4, 3, 3}, false},
                                           {{4, 3}, true},
                                           {{4, 4}, false},
                                           {{0, 0, 0}, false}}) {
        U9LaBoardModel board;
        board.applyPlayerList(entries(static_cast<int>(c.discards.size())), 4);
        // Fills the list with the wanted number of copies of one card id, since the cases differ
        // only in how many discards each player has.
        for (size_t i = 0; i < c.discards.size(); ++i)
            board.getUserByPlayerNo(static_cast<int>(i) + 1)->listCardsDown.assign(c.discards[i], 5);
        EXPECT_EQ(board.isTheLastUser(), c.last) << ::testing::PrintToString(c.discards);
    }
}

TEST(BoardModelTest, RecordOperations) {
    U9LaUser user;
    user.listCardsDown = {1, 2, 3};
    // The argument is an index, not a card id: -1 takes the last card, 0 the first, and an index
    // past the end changes nothing. The list goes from 1, 2, 3 to 1, 2 and then to 2.
    user.removeCardFromListCardDown(-1);
    EXPECT_EQ(user.listCardsDown, (Cards{1, 2}));
    user.removeCardFromListCardDown(0);
    EXPECT_EQ(user.listCardsDown, (Cards{2}));
    user.removeCardFromListCardDown(5);
    EXPECT_EQ(user.listCardsDown, (Cards{2}));
    user.addPhomAn(Phom(4, 1, 1, {1, 2, 3}, false, {}));
    user.addPhomAn(Phom(5, 9, 1, {9, 10, 11}, false, {}));
    // As with the discards, -1 drops the last entry, so the meld with id 4 stays.
    user.removePhomAn(-1);
    ASSERT_EQ(user.listPhoms.size(), 1u);
    EXPECT_EQ(user.listPhoms[0].id(), 4);
    user.listCardPlay = {7, 8, 7, 9};
    // Each listed id removes one copy at most: the first 7 goes, the second stays, and 40, which
    // is not held, is ignored.
    user.removeCardFromListCardPlay({7, 40});
    EXPECT_EQ(user.listCardPlay, (Cards{8, 7, 9}));
    user.resetListCardPlay(3);
    EXPECT_EQ(user.listCardPlay, (Cards{52, 52, 52}));
    // Asking for five when three are held empties the list.
    user.removeCardFromListCardPlayForOtherPlayers(5);
    EXPECT_TRUE(user.listCardPlay.empty());
}

TEST(BoardModelTest, TheServersMeldReplacesOneRecordOnly) {
    // The provisional meld first, whatever its place; two records never become one.
    U9LaUser user;
    user.addPhomAn(Phom(3, card("5S"), 1, cards("5S 5C 5D"), false, {}));
    user.addPhomAn(Phom(-1, card("5H"), -1, cards("5H 6H 7H"), false, {}));
    // The record with id -1 is the provisional one. It is second in the list and is replaced in
    // place, so the meld with id 3 keeps the first place.
    user.updatePhom(Phom(9, card("5H"), 2, cards("7H 6H 5H"), false, {}));
    ASSERT_EQ(user.listPhoms.size(), 2u);
    EXPECT_EQ(user.listPhoms[0].id(), 3);
    EXPECT_EQ(user.listPhoms[1].id(), 9);
    // Without a provisional one, the first that shares a card.
    user.updatePhom(Phom(11, card("5S"), 2, cards("5S 5C 5D 5H"), false, {}));
    // The new meld shares cards with both records, 5S with the first and 5H with the second. Only
    // the first is replaced; id 9 stays although its 5H is now in both.
    EXPECT_EQ(user.listPhoms[0].id(), 11);
    EXPECT_EQ(user.listPhoms[1].id(), 9);
    // A meld without cards changes nothing.
    user.updatePhom(Phom(12, -1, 2, {}, false, {}));
    EXPECT_EQ(user.listPhoms[0].id(), 11);
}

TEST(BoardModelTest, InterlockedMelds) {
    struct Case {
        const char* hand;
        std::vector<const char*> pair;  // the set (or four) and the run, or none
    };
    // A pair needs a set and a run that share a card, here 7H. The third hand has three sevens but
    // no 7S to join 8S 9S; the fourth has a run but no set.
    const std::vector<Case> cases = {
        {"7H 7D 7C 8H 9H", {"7H 7D 7C", "9H 8H 7H"}},
        {"7H 7D 7C 7S 8H 9H", {"7H 7D 7C 7S", "9H 8H 7H"}},
        {"7H 7D 7C 8S 9S", {}},
        {"3H 4H 5H 9C", {}},
    };
    for (const auto& c : cases) {
        U9LaUser user;
        user.listCardPlay = cards(c.hand);
        // A stale pair of an earlier search is gone.
        user.listPhomLongNhau.push_back(Phom(-1, -1, -1, cards("KS KC KD"), false, {}));
        const bool found = user.hasPhomLongNhau();
        ASSERT_EQ(found, !c.pair.empty()) << c.hand;
        // The stale meld put in above must go even when the search finds nothing, as the expected
        // size is then 0. The assertion also guards the indexing below.
        ASSERT_EQ(user.listPhomLongNhau.size(), c.pair.size()) << c.hand;
        for (size_t i = 0; i < c.pair.size(); ++i) {
            auto want = cards(c.pair[i]);
            auto got = user.listPhomLongNhau[i].listCards();
            // Both sides are sorted because the order of cards within a meld is not tested. The
            // order of the melds is: the set comes first, then the run.
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, want) << c.hand;
        }
    }
}

}  // namespace
