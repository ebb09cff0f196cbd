// Players going out: instant wins, finishes with their banners, sounds and raised cards, the
// remaining cards, chops and leavers.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "games/tienlen/protocol/TLMNConstants.h"

namespace {

using namespace tlmntest;
using tlmn::Cards;
using C = tlmn::TLMNConstants;
using Seat = tlmn::UserSeat_mc;

// One card of every rank with the suits in rotation, so it holds no pair. The ids are 4 * rank +
// suit: 3S is 0, 4C is 5, 5D is 10 and 2S is 48.
const Cards HAND = cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S");

class FinishTest : public TableFixture {
  protected:
    // The raised cards of a remaining-cards row, by name.
    std::string raised(int position) {
        // Raised cards are those moved above the row's base line, to a negative y. A child's name
        // is five characters followed by the card id, which substr(5) cuts out. "no row" keeps a
        // missing row apart from a row with nothing raised, which gives an empty text. The names
        // come in child order, so a test also checks how the row is sorted.
        auto box = table().getChildByName<runtime::DisplayObjectContainer>(
            "boxCardToShowAfterFinish_" + std::to_string(position));
        if (!box) return "no row";
        Cards up;
        for (int i = 0; i < box->numChildren(); ++i)
            if (box->getChildAt(i)->y() < 0) up.push_back(std::stoi(box->getChildAt(i)->name().substr(5)));
        return names(up);
    }
};

// Several kinds share a banner, such as 1 and 5, and their hands are listed in different orders.
// The raised cards must come out sorted either way, with cards outside the combination left down:
// for kind 3 the 9D stays down between the two pairs. Kinds 13 and 14 raise nothing.
TEST_F(FinishTest, EveryFinishKindWithItsBannerSoundAndRaisedCards) {
    struct Case {
        int kind;
        int banner;
        const char* hand;    // player 2's remaining cards, in the order the server lists them
        const char* raised;  // what the row shows raised
    } cases[] = {
        {1, Seat::TU_QUY_2, "2S 3C 2H 2D 2C", "2S 2C 2D 2H"},
        {5, Seat::TU_QUY_2, "2H 2D 2C 2S 4S", "2S 2C 2D 2H"},
        {2, Seat::SANH_RONG, "3S 4S 5S", "3S 4S 5S"},
        {7, Seat::SANH_RONG, "5S 3S 4S", "3S 4S 5S"},
        {3, Seat::SAU_DOI, "3S 3C 9D 5S 5C", "3S 3C 5S 5C"},
        {8, Seat::SAU_DOI, "5C 3S 5S 3C", "3S 3C 5S 5C"},
        {4, Seat::NAM_DOI_THONG, "3S 3C 4S 4C 5S 5C 6S 6C 7S 7C 9H", "3S 3C 4S 4C 5S 5C 6S 6C 7S 7C"},
        {9, Seat::NAM_DOI_THONG, "7C 7S 6C 6S 5C 5S 4C 4S 3C 3S", "3S 3C 4S 4C 5S 5C 6S 6C 7S 7C"},
        {6, Seat::TU_QUY_3, "3S 3C 3D 3H 9S", "3S 3C 3D 3H"},
        {11, Seat::THANG_3DOITHONG_3BICH, "3S 3C 4S 4C 5S 5C QH", "3S 3C 4S 4C 5S 5C"},
        {12, Seat::THANG_4DOITHONG_3BICH, "6C 6S 5C 5S 4C 4S 3C 3S", "3S 3C 4S 4C 5S 5C 6S 6C"},
        {13, Seat::THANG_TRANG_13_LA, "3S 4S", ""},
        {14, Seat::THANG_TRANG_3_BICH, "3S 4S", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        dealt(HAND);
        table().soundsPlayed.clear();
        pm({{"cmd", 1}, {"li", {{{"awk", c.kind}, {"pn", 2}}}}});
        EXPECT_EQ(seat(2)->bannerCode(), c.banner);
        EXPECT_FALSE(seat(2)->badgeShown(1));  // no place at the deal
        EXPECT_EQ(table().soundsPlayed, std::vector<int>{Seat::THUA_TRANG});
        // The array is indexed by player number, so slot 2 holds the winner's first place. An
        // instant win ends the match for everyone, and all other slots, the unused slot 0
        // included, get 4.
        EXPECT_EQ(gui().arrFinishRank, (std::array<int, 5>{4, 4, 1, 4, 4}));
        // "lc" holds one list per player, starting with player 1, so player 2's cards go second.
        pm({{"cmd", 7}, {"lc", {json::array(), cards(c.hand), json::array(), json::array()}}});
        EXPECT_EQ(raised(2), c.raised);
        // Cleared by hand so that the places of this kind cannot satisfy the check for the next
        // one.
        gui().arrFinishRank = {};
    }
}

// Player 1 is the local one. Kinds 13 and 14 have sounds of their own and kind 4 gets the general
// one, whereas another player's instant win plays the losing sound whatever its kind.
TEST_F(FinishTest, TheLocalInstantWinSounds) {
    for (auto [kind, sound] : std::vector<std::pair<int, int>>{
             {13, Seat::THANG_TRANG_13_LA}, {14, Seat::THANG_TRANG_3_BICH}, {4, C::CHIA_BAI_TOI_TRANG}}) {
        dealt(HAND);
        table().soundsPlayed.clear();
        pm({{"cmd", 1}, {"li", {{{"awk", kind}, {"pn", 1}}}}});
        EXPECT_EQ(table().soundsPlayed, std::vector<int>{sound}) << kind;
    }
}

TEST_F(FinishTest, AFinishRecordsItsRankAlsoWithoutItsPanel) {
    dealt(HAND);
    // With the panel gone there is nowhere to show a banner or badge, but the bookkeeping must
    // still happen, since it decides the match and not just the picture.
    table().removeChild(panel(3));
    pm({{"cmd", 5}, {"ty", 10}, {"fr", 2}, {"pn", 3}, {"lc", json::array()}});
    pm({{"cmd", 1}, {"li", {{{"awk", 13}, {"pn", 3}}}}});
    // The instant win replaces the second place recorded by the message before it, and the player
    // is listed as a winner only once although two messages named him.
    EXPECT_EQ(gui().arrFinishRank[3], 1);
    EXPECT_EQ(gui().listUserWin, std::vector<int>{3});
    EXPECT_EQ(gui().listUserAutoWin[3], 13);
}

TEST_F(FinishTest, OrdinaryFinishesPayForAllAndTheirPlaces) {
    dealt(HAND);
    table().soundsPlayed.clear();
    // Type 10 is an ordinary finish: it shows the badge of its place and no banner.
    pm({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 2}, {"lc", json::array()}});
    EXPECT_TRUE(seat(2)->badgeShown(1));
    EXPECT_EQ(seat(2)->bannerCode(), 0);
    EXPECT_EQ(table().soundsPlayed, std::vector<int>{C::TOI});
    // A local pay-for-all: its banner, its sound, one vibration asked for, and its cards raised.
    host->setShakeOn(true);
    pm({{"cmd", 5}, {"ty", -4}, {"fr", 4}, {"pn", 1}, {"lc", cards("2S AH")}});
    EXPECT_EQ(seat(1)->bannerCode(), Seat::DEN);
    EXPECT_EQ(seat(1)->vibrations(), 1);
    EXPECT_EQ(table().soundsPlayed[1], C::DEN);
    // A banner stays until the next reset.
    seat(1)->playWinOrLoseEffect(Seat::SAU_DOI, 1, true);
    EXPECT_EQ(seat(1)->bannerCode(), Seat::DEN);
    pm({{"cmd", 7}, {"lc", {cards("4C 2S AH"), json::array(), cards("9S"), json::array()}}});
    // Only the two cards named in the finish message are raised; 4C stays down. The row is sorted,
    // so AH comes before 2S although the server sent them the other way round.
    EXPECT_EQ(raised(1), "AH 2S");
    EXPECT_TRUE(hand().cards().empty());
    // The set last played leaves the table 2 s after the rows show.
    gui().previousCardsDown = cards("9H");
    pm({{"cmd", 2}, {"pn", 3}, {"lc", cards("9H")}});
    EXPECT_TRUE(onTable(card("9H")));
    loop.advance(2100);
    EXPECT_FALSE(onTable(card("9H")));
}

TEST_F(FinishTest, FourThreesKeepTheLocalHand) {
    dealt(HAND);
    pm({{"cmd", 5}, {"ty", 6}, {"fr", 1}, {"pn", 1}, {"lc", json::array()}});
    EXPECT_TRUE(hand().isGiet3Bich);
    // The server lists all 13 cards of player 1, yet they stay in the hand and no row is built for
    // that seat.
    pm({{"cmd", 7}, {"lc", {HAND, cards("3C"), json::array(), json::array()}}});
    EXPECT_EQ(hand().cards().size(), 13u);
    EXPECT_EQ(raised(1), "no row");
}

TEST_F(FinishTest, CountCardsRuleShowsOnlyTheFirstPlace) {
    room->setVariable("rules", "2");
    dealt(HAND);
    // One message reports several finishes through parallel lists: player 2 takes place 1 and
    // player 3 place 2, each with type 10.
    pm({{"cmd", 6}, {"pn", {2, 3}}, {"ty", {10, 10}}, {"fr", {1, 2}}});
    EXPECT_TRUE(seat(2)->badgeShown(1));
    EXPECT_FALSE(seat(3)->badgeShown(2));
    // The second place is still recorded as finished; only its badge is held back.
    EXPECT_TRUE(seat(3)->isFinish);
    EXPECT_EQ(chat(2), "Về nhất");
}

TEST_F(FinishTest, ChopsLeaversAndTheTakeTurnOffer) {
    dealt(HAND, 2);
    // Chop coins go by seat position.
    pm({{"cmd", 8}, {"cuter", 4}, {"cutee", 2}, {"cwi", 5000}, {"clo", -5000}});
    // Chops: a single 2 beaten by four of a kind.
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("2H")}});
    // Cleared after the single 2 is played, so the list below holds the sounds of the chop alone.
    table().soundsPlayed.clear();
    pm({{"cmd", 2}, {"pn", 3}, {"lc", cards("9S 9C 9D 9H")}});
    EXPECT_EQ(table().soundsPlayed, (std::vector<int>{C::DOWN_CARD_2, C::CHAT_NE}));
    EXPECT_EQ(chat(3), "Tứ quý");
    // A leaver off turn leaves the running clock alone.
    pm({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    // Player 4 leaves while player 1 is on turn, and the next player sent is still 1. The clock
    // and the pass button must therefore stay as they were.
    pm({{"cmd", 4}, {"pn", 4}, {"np", 1}, {"ier", false}, {"iir", true}});
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_TRUE(table().pass_btn()->visible());
    // Offer to take the turn while another player is on turn, then the taking.
    pm({{"cmd", 10}, {"pn", 2}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3}}});
    pm({{"cmd", 100}, {"pn", 1}, {"iab", true}});
    EXPECT_TRUE(table().layLuot_btn()->visible());
    EXPECT_TRUE(table().hieuUngLayLuot_mc()->visible());
    click(*table().layLuot_btn());
    // The click only sends the request. The turn moves when the server's own 101 arrives, which
    // the test sends next.
    EXPECT_EQ(waitMoves(1)[0].dump(), R"({"cmd":101})");
    pm({{"cmd", 101}, {"pn", 1}});
    EXPECT_EQ(gui().mainBoard.currentPlayer, 1);
    // Taking the turn does not bring the player back into the round, so he is on turn with
    // isInRound false. Code that looks at isInRound alone would misjudge this state; isLayLuot
    // marks it.
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(1)->isInRound);
    EXPECT_TRUE(gui().mainBoard.isLayLuot);
    EXPECT_TRUE(panel(1)->clockRunning());
}

}  // namespace
