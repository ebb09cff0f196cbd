// The U messages, returned moves, skipped sends, leavers and the chicken pot on a dealt table.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "runtime/text/TextField.h"

namespace {

using namespace phomtest;
using u::Cards;

// Ten cards, one more than the nine left after a discard, so the local player can discard at once
// without drawing.
const Cards MINE = cards("3S 7H 4D KC 9S 9C 2H JD QS 5C");

// Deals a real table through the start message, then plays server messages and button taps against
// it. Position 1 seats the local player; the viewer tests pass -1.
class RoundsTest : public TableFixture {
  protected:
    explicit RoundsTest(int myPosition = 1) : TableFixture(myPosition) {}
    void deal() {
        pm({{"cmd", 0}, {"upi", players()}, {"lc", MINE}, {"pgf", 1}, {"aw", false},
            {"st", "7"}, {"pst", false}});
        // Lets the deal finish on the loop's clock, since the tests press cards right after it.
        loop.advance(1600);
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    void select(const Cards& ids) {
        // A press toggles a card, so each id should be given once and should not be selected
        // already.
        for (int id : ids) own().pressCard(id);
    }
    bool uShown() { return controls().U_Btn()->visible(); }
};

TEST_F(RoundsTest, TheUButtonIsOfferedToTheDeclaringPlayerOnItsTurnOrWhenTheServerSays) {
    deal();
    struct Case {
        int pn, current;
        bool pst, shown;
    };
    // With pst true the button appears even for player 2's declaration. Without it, the declarer
    // must be the local player and the turn must be theirs, as in the first row only.
    for (const auto& c : {Case{1, 1, false, true}, Case{1, 2, false, false}, Case{2, 2, false, false},
                          Case{2, 2, true, true}}) {
        // Hidden before each message, so a button left by the previous row cannot pass for a new
        // offer.
        controls().U_Btn()->setVisible(false);
        state().currentPlayer = c.current;
        pm({{"cmd", 16}, {"pn", c.pn}, {"pst", c.pst}});
        EXPECT_EQ(uShown(), c.shown) << c.pn << c.current << c.pst;
    }
    controls().U_Btn()->setVisible(false);
    // An em field wins over pst: the same message without it would show the button.
    pm({{"cmd", 16}, {"pn", 1}, {"pst", true}, {"em", "x"}});
    EXPECT_FALSE(uShown());
}

TEST_F(RoundsTest, AUShowsTheWinningHandInTheMiddle) {
    deal();
    // Puts KC into a discard row, so that the later checks can tell a U that clears the rows from
    // one that leaves them.
    pm({{"cmd", 2}, {"c", card("KC")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    controls().sort_btn()->setVisible(true);
    // Ignored altogether.
    pm({{"cmd", 53}, {"pn", 2}, {"ty", -1}, {"pl", {cards("2S 3S 4S")}}});
    EXPECT_TRUE(controls().sort_btn()->visible());
    EXPECT_EQ(state().playerU, 0);
    // Two U at once: the buttons go, the U player is kept, no hand is shown.
    pm({{"cmd", 53}, {"pn", 2}, {"ty", 1}, {"nu", 2}, {"pl", {cards("2S 3S 4S")}}});
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_TRUE(controls().ketQua_btn()->visible());
    EXPECT_EQ(state().playerU, 2);
    EXPECT_FALSE(controls().boxCardsU);
    EXPECT_TRUE(seat(1)->getBoxCardsDown()->haveCard(card("KC")));
    // Kind 0 keeps the U player; kind 4 lays every card in one row from -180.
    state().playerU = 3;
    pm({{"cmd", 53}, {"pn", 2}, {"ty", 4}, {"pl", {cards("2S 5D"), cards("8C")}}});
    ASSERT_TRUE(controls().boxCardsU);
    // This reference is used again after the next deal, which works only because the box is
    // emptied and kept, not rebuilt.
    auto& box = *controls().boxCardsU->Box;
    EXPECT_EQ(box.name(), "baiU_mc");
    EXPECT_EQ(box.parent(), &game->table());
    EXPECT_EQ(shown(box), cards("2S 5D 8C"));
    EXPECT_DOUBLE_EQ(box.getChildAt(0)->x(), -180);
    // The step between cards is 40 put through the table's horizontal scale.
    EXPECT_DOUBLE_EQ(box.getChildAt(1)->x(), -180 + game->table().getStageScaleX(40));
    EXPECT_EQ(state().playerU, 2);
    EXPECT_TRUE(seat(1)->getBoxCardsDown()->Cards_.empty());
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 0);
    EXPECT_FALSE(seat(2)->NumberMovie()->visible());
    EXPECT_FALSE(controls().cardRemain_btn()->visible());
    EXPECT_FALSE(seat(2)->star_mc()->visible());
    // A new match empties the box; the next U reuses it.
    const auto* made = controls().boxCardsU.get();
    deal();
    EXPECT_EQ(box.numChildren(), 0);
    pm({{"cmd", 53}, {"pn", 1}, {"ty", 0}, {"pl", {cards("3S 4D"), cards("KC")}}});
    EXPECT_EQ(controls().boxCardsU.get(), made);
    EXPECT_EQ(shown(box), cards("3S 4D KC"));
    EXPECT_FALSE(own().haveCard(card("3S")));
    EXPECT_DOUBLE_EQ(seat(1)->ownerCards_mc()->x(), 180);
    // The 2 from the previous match is gone, and kind 0 has not written the winner, player 1, in
    // its place.
    EXPECT_EQ(state().playerU, 0);
}

TEST_F(RoundsTest, ARefusedDiscardComesBackAndCanBeDiscardedAgain) {
    deal();
    select(cards("JD"));
    tap(*controls().play_btn());
    // The card leaves the hand on the tap, before any answer from the server, so a refusal has to
    // put it back.
    ASSERT_FALSE(own().haveCard(card("JD")));
    pm({{"cmd", 54}, {"pn", 1}, {"ty", 2}, {"csd", cards("JD")}});
    EXPECT_TRUE(own().haveCard(card("JD")));
    EXPECT_FALSE(seat(1)->getBoxCardsDown()->haveCard(card("JD")));
    auto* me = state().getUserByPlayerNo(1);
    EXPECT_TRUE(me->listCardsDown.empty());
    // Counted and not merely looked up, because adding the card to a list that still held it would
    // leave it there twice.
    EXPECT_EQ(std::count(me->listCardPlay.begin(), me->listCardPlay.end(), card("JD")), 1);
    // While this flag is set the discard button stays hidden, so the card could be selected again
    // but not played.
    EXPECT_FALSE(state().isAlreadyDownCard);
    select(cards("JD"));
    EXPECT_TRUE(controls().play_btn()->visible());
    // Another player's refusal is not the local player's to undo.
    pm({{"cmd", 54}, {"pn", 2}, {"ty", 2}, {"csd", cards("QS")}});
    EXPECT_TRUE(own().haveCard(card("QS")));
    // QS never left the hand; a size of ten shows that no second copy was added.
    EXPECT_EQ(own().Cards_.size(), 10u);
}

TEST_F(RoundsTest, ARefusedEatGivesEveryCardBackAndOffersTheDrawAgain) {
    deal();
    select(cards("KC"));
    tap(*controls().play_btn());
    pm({{"cmd", 2}, {"c", card("KC")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    // Brings the turn round to player 1. Players 2, 3 and 4 each draw an unseen card and discard
    // 8H, TD and 9H, so 9H is the last discard. The next player is pn % 4 + 1, which turns 4 into
    // 1.
    for (int pn = 2; pn <= 4; ++pn) {
        pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 16 - pn}});
        pm({{"cmd", 2}, {"c", card(pn == 4 ? "9H" : pn == 2 ? "8H" : "TD")}, {"pn", pn},
            {"np", pn % 4 + 1}, {"na", 90}});
    }
    // No card is pressed beforehand, yet the tap forms a meld, so 9S and 9C do not have to be
    // chosen by hand.
    tap(*controls().anphom_btn());
    ASSERT_EQ(state().getUserByPlayerNo(1)->listPhoms.size(), 1u);
    ASSERT_FALSE(controls().nhanBai_btn()->visible());
    // Laid down or not, the two hand cards come back.
    pm({{"cmd", 54}, {"pn", 1}, {"ty", 3}, {"c", card("9H")}, {"prp", 4},
        {"csd", cards("9S 9C")}, {"idowned", true}});
    EXPECT_TRUE(own().haveCard(card("9S")));
    EXPECT_TRUE(own().haveCard(card("9C")));
    // Ten dealt less the discarded KC: the two nines are back, and the eaten 9H is not kept.
    EXPECT_EQ(own().Cards_.size(), 9u);
    EXPECT_TRUE(seat(1)->getBoxCardsPhom()->listPhoms.empty());
    EXPECT_TRUE(state().getUserByPlayerNo(1)->listPhoms.empty());
    auto* back = seat(4)->getBoxCardsDown();
    ASSERT_TRUE(back->haveCard(card("9H")));
    EXPECT_FALSE(back->cardOf(card("9H"))->downShown());
    // The record must regain the card along with the drawn row, as later moves read the discard
    // from both.
    EXPECT_EQ(state().getUserByPlayerNo(4)->listCardsDown, cards("9H"));
    EXPECT_DOUBLE_EQ(seat(1)->ownerCards_mc()->x(), panel(1)->backgroundWidth() + 10);
    EXPECT_TRUE(controls().nhanBai_btn()->visible());
}

TEST_F(RoundsTest, ASkippedSendLowersEverySelectedCard) {
    deal();
    select(cards("3S 7H 4D"));
    ASSERT_EQ(own().SelectedCards.size(), 3u);
    pm({{"cmd", 94}, {"pn", 2}, {"np", 1}, {"na", 2}});
    EXPECT_TRUE(own().SelectedCards.empty());
    // Zero is the resting height of a card in the hand; clearing the selection list alone would
    // leave the cards raised.
    for (int id : cards("3S 7H 4D")) EXPECT_DOUBLE_EQ(own().cardOf(id)->y(), 0) << id;
    EXPECT_EQ(state().currentPlayer, 1);
    EXPECT_TRUE(panel(1)->clockRunning());
    // With end set, the clock of the next player must not start, although np names player 2.
    pm({{"cmd", 94}, {"pn", 1}, {"np", 2}, {"na", 90}, {"end", true}});
    EXPECT_FALSE(panel(2)->clockRunning());
}

TEST_F(RoundsTest, ALeaverIsMarkedAndTheStarAndTurnMoveOn) {
    deal();
    // An np of 0 names no next player, so the turn stays with player 1, while sta moves the star
    // to player 3.
    pm({{"cmd", 50}, {"pn", 2}, {"np", 0}, {"sta", 3}, {"na", 90}});
    EXPECT_FALSE(state().getUserByPlayerNo(2)->isAvailable);
    EXPECT_TRUE(state().getUserByPlayerNo(2)->JustLeave);
    EXPECT_TRUE(seat(3)->star_mc()->visible());
    EXPECT_FALSE(seat(1)->star_mc()->visible());
    EXPECT_EQ(state().currentPlayer, 1);
    EXPECT_TRUE(panel(1)->clockRunning());
    pm({{"cmd", 50}, {"pn", 3}, {"np", 1}, {"sta", 1}, {"na", 90}});
    EXPECT_EQ(state().currentPlayer, 1);
    EXPECT_TRUE(controls().nhanBai_btn()->visible());
    // Shown by hand so that the next message, which asks for action 4, can be seen to hide it.
    controls().sort_btn()->setVisible(true);
    pm({{"cmd", 50}, {"pn", 4}, {"np", 1}, {"sta", 1}, {"na", 4}});
    EXPECT_FALSE(controls().sort_btn()->visible());
}

TEST_F(RoundsTest, TheLayDownListAndTheChickenPot) {
    deal();
    pm({{"cmd", 55}, {"lc", {cards("3S 4S 5S"), cards("9S 9C 9D")}}});
    // The melds arrive as nested lists and are joined into one flat list in the order sent.
    EXPECT_EQ(state().listCardPhomToDown, cards("3S 4S 5S 9S 9C 9D"));
    // An empty list replaces the earlier one; keeping the old cards would leave a stale lay-down.
    pm({{"cmd", 55}, {"lc", json::array()}});
    EXPECT_TRUE(state().listCardPhomToDown.empty());
    // The eaten player's panel is gone: only the eater's shows its coins.
    game->userLeaveGame(1003, 3);
    pm({{"cmd", 13}, {"ua", 1002}, {"uba", 1003}, {"cwi", 400}, {"clo", -400}});
    auto win = panel(2)->main_movie->thang_mc;
    ASSERT_TRUE(win->visible());
    // Only the sign is checked, which leaves the format of the amount free.
    EXPECT_EQ(win->coinText()->text().substr(0, 1), "+");
    EXPECT_FALSE(panel(2)->main_movie->thua_mc->visible());
}

}  // namespace

namespace {

class ViewerRoundsTest : public RoundsTest {
  protected:
    ViewerRoundsTest() : RoundsTest(-1) {}
};

TEST_F(ViewerRoundsTest, AViewerIsNeverOfferedTheU) {
    // The player ids start at 1002 and the message has no lc, so the local user gets neither a
    // seat nor a hand.
    pm({{"cmd", 0}, {"upi", players(4, 1002)}, {"pgf", 1}, {"aw", false}, {"st", "7"}, {"pst", true}});
    loop.advance(1600);
    ASSERT_EQ(game->table().MPlayerNo, 0);
    // With pst true a seated player would be offered the button even for another's declaration, so
    // only being a viewer keeps it hidden here.
    pm({{"cmd", 16}, {"pn", 1}, {"pst", true}});
    EXPECT_FALSE(uShown());
    // A U is shown to the viewer all the same.
    pm({{"cmd", 53}, {"pn", 1}, {"ty", 1}, {"pl", {cards("2S 3S 4S")}}});
    ASSERT_TRUE(controls().boxCardsU);
    EXPECT_EQ(shown(*controls().boxCardsU->Box), cards("4S 3S 2S"));  // a run high to low
    EXPECT_EQ(state().playerU, 1);
}

}  // namespace
