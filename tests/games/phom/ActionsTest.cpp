// The local player's presses of the table's action buttons on a dealt table, through the host
// against the loopback server.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/view/BoxCardsPhom.h"

namespace {

using namespace phomtest;
using u::Cards;

const Cards MINE = cards("3S 7H 4D KC 9S 9C 2H JD QS 5C");

// Four players dealt, the local player (1) first to discard.
class ActionsTest : public TableFixture {
  protected:
    ActionsTest() {
        pm({{"cmd", 0}, {"upi", players()}, {"lc", MINE}, {"pgf", 1}, {"aw", false},
            {"st", "20261229120000"}, {"pst", false}});
        loop.advance(1600);
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    u::ButtonActionHandler& actions() { return game->match().buttonActionHandler(); }
    void select(const Cards& ids) {
        for (int id : ids) own().pressCard(id);
    }
    void rules(const std::string& codes) { room->setVariables(vars({{"rules", codes}})); }
    // The local discard of KC, then players 2 to 4 draw and discard; 4 discards `last`, and
    // the local player may eat it or draw.
    void roundTo(int last) {
        select(cards("KC"));
        tap(*controls().play_btn());
        const char* down[] = {"", "", "8H", "TD"};
        for (int pn = 2; pn <= 4; ++pn) {
            pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 16 - pn}});
            pm({{"cmd", 2}, {"c", pn == 4 ? last : card(down[pn])}, {"pn", pn}, {"np", pn % 4 + 1},
                {"na", 90}});
        }
    }
};

TEST_F(ActionsTest, TheDiscardTakesExactlyOneSelectedCardAndShowsItAtOnce) {
    for (const auto& picked : {Cards{}, cards("3S 7H")}) {
        select(picked);
        actions().Play_btn_Click();
        EXPECT_TRUE(movesOf(2).empty());
        EXPECT_EQ(own().Cards_.size(), 10u);
        select(picked);  // put down again
    }
    select(cards("JD"));
    ASSERT_TRUE(controls().play_btn()->visible());
    tap(*controls().play_btn());
    auto sent = movesOf(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["c"], card("JD"));
    EXPECT_FALSE(own().haveCard(card("JD")));
    EXPECT_TRUE(own().SelectedCards.empty());
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("JD"));
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardsDown, cards("JD"));
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardPlay.size(), 9u);
    EXPECT_TRUE(state().isAlreadyDownCard);
    EXPECT_FALSE(controls().play_btn()->visible());
    EXPECT_FALSE(panel(1)->clockRunning());
    // The echo adds nothing twice.
    pm({{"cmd", 2}, {"c", card("JD")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("JD"));
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardsDown, cards("JD"));
}

TEST_F(ActionsTest, TheDrawAsksForACardWithTheTestCard) {
    roundTo(card("QH"));
    ASSERT_TRUE(controls().nhanBai_btn()->visible());
    tap(*controls().nhanBai_btn());
    auto sent = movesOf(6);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["crt"], 0);
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
    EXPECT_FALSE(controls().anphom_btn()->visible());
}

// An eat needs two selected cards that meld with the discard, unless the room eats anything
// (rule 7); each case on a table of its own.
class EatCaseTest : public ActionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EatCaseTest, EatenOrNot) {
    struct Case {
        const char* rules;
        const char* picked;
        bool eaten;
    };
    const Case cases[] = {{"1", "9S", false}, {"1", "3S 7H", false}, {"7", "3S 7H", true},
                          {"1", "9S 9C", true}};
    const auto& c = cases[GetParam()];
    rules(c.rules);
    roundTo(card("9H"));
    select(Cards(own().SelectedCards));  // the table's own pick of the eat put down
    select(cards(c.picked));
    actions().anphom_btn_Click();
    const auto sent = movesOf(3);
    ASSERT_EQ(sent.size(), c.eaten ? 1u : 0u);
    EXPECT_EQ(own().haveCard(cards(c.picked)[0]), !c.eaten);
    EXPECT_EQ(seat(4)->getBoxCardsDown()->Cards_.empty(), c.eaten);
}

INSTANTIATE_TEST_SUITE_P(Cases, EatCaseTest, ::testing::Range(0, 4));

TEST_F(ActionsTest, NothingIsEatenWithoutAPreviousDiscard) {
    rules("7");  // where any two cards may eat
    select(cards("9S 9C"));
    state().nextAction = 90;
    state().previousCard = -1;
    actions().anphom_btn_Click();
    EXPECT_TRUE(movesOf(3).empty());
    EXPECT_TRUE(own().haveCard(card("9S")));
}

TEST_F(ActionsTest, TheLayDownSendsTheListedCardsAndTheEatenMelds) {
    roundTo(card("9H"));
    // The table picks the two that eat the discard, and offers the eat.
    Cards picked = own().SelectedCards;
    std::sort(picked.begin(), picked.end());
    Cards nines = cards("9S 9C");
    std::sort(nines.begin(), nines.end());
    EXPECT_EQ(picked, nines);
    EXPECT_TRUE(controls().anphom_btn()->visible());
    tap(*controls().anphom_btn());
    ASSERT_EQ(movesOf(3).size(), 1u);
    state().currentPlayer = 1;
    state().listCardPhomToDown = cards("3S 4D 5C");
    select(cards("4D 7H 3S 5C"));
    actions().haphom_btn_Click();
    const auto sent = movesOf(4);
    ASSERT_EQ(sent.size(), 1u);
    Cards expected = cards("4D 3S 5C");
    for (const auto& meld : seat(1)->getBoxCardsPhom()->listPhoms)
        expected.insert(expected.end(), meld->listCards().begin(), meld->listCards().end());
    EXPECT_EQ(sent[0]["lc"], expected);
    EXPECT_EQ(expected.size(), 6u);
    EXPECT_FALSE(controls().haphom_btn()->visible());
    EXPECT_FALSE(state().getUserByPlayerNo(1)->IsHaPhom);  // the server's message marks it
}

TEST_F(ActionsTest, TheSendGoesToTheFirstFittingMeldOrPassesTheTurn) {
    auto* me = state().getUserByPlayerNo(1);
    const auto prepare = [&] {
        state().nextAction = 7;
        me->listCardsCanGuiNoi = {u::PhomGuiNoi(11, cards("3S 6S")), u::PhomGuiNoi(12, cards("3S"))};
        me->listCardSend.clear();
    };
    prepare();
    select(cards("3S 7H"));
    actions().guiNoi_btn_Click();
    auto sent = movesOf(7);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pl"], json::array({{{"ph", 11}, {"lc", cards("3S")}}}));
    EXPECT_EQ(own().SelectedCards, cards("3S"));  // 7H fits nothing: put down
    ASSERT_EQ(me->listCardSend.size(), 1u);
    EXPECT_EQ(game->table().soundsPlayed.back(), 4);
    // Nothing selected, and a room without sending: the turn is passed on.
    for (const char* codes : {"1", "8"}) {
        rules(codes);
        prepare();
        select(Cards(own().SelectedCards));
        if (std::string(codes) == "8") select(cards("3S"));
        const size_t before = movesOf(94).size();
        actions().guiNoi_btn_Click();
        EXPECT_EQ(movesOf(94).size(), before + 1) << codes;
        EXPECT_EQ(movesOf(7).size(), 1u) << codes;
    }
}

TEST_F(ActionsTest, TheUIsAskedOnlyOnTheOwnTurn) {
    state().currentPlayer = 2;
    actions().U_btn_Click();
    EXPECT_TRUE(movesOf(15).empty());
    state().currentPlayer = 1;
    actions().U_btn_Click();
    EXPECT_EQ(movesOf(15).size(), 1u);
}

}  // namespace
