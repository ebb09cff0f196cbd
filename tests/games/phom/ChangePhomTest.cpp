// The change-meld dialog: its exchange rule and suggestion by table, then the dialog itself.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/phom/rules/ChangePhomRules.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "runtime/display/SimpleButton.h"

namespace {

using namespace phomtest;
using u::Cards;
using R = u::ChangePhomRules;

// Sets the selection directly after Box::of, so a case can pair any selection with any meld
// without clicks or a suggestion.
R::Box boxOf(const char* eaten, const char* meld, const char* selected) {
    auto b = R::Box::of(card(eaten), cards(meld));
    b.selectedCards = cards(selected);
    return b;
}

// The cards the box keeps and the cards the hand gives must form one meld together. Taking 7H out
// of 5H 6H 7H 8H and putting 4H in leaves 4 5 6 8 and is refused, while taking 8H out leaves the
// run 4 5 6 7.
TEST(ChangePhomRules, AnExchangeIsAllowedOnlyWhenTheWholeNewMeldStands) {
    struct Case {
        const char* eaten;
        const char* meld;
        const char* boxSelected;
        const char* handSelected;
        bool allowed;
    };
    const Case cases[] = {
        {"5S", "5S 5C 5D", "5C 5D", "4S 6S", true},   // two for two: a run through the 5
        {"5S", "5S 5C 5D", "5C 5D", "5H", false},     // two against one
        {"5S", "5S 5C 5D", "5C", "5H", true},         // one for one
        {"5S", "5S 5C 5D", "5C", "4S", false},        // 4S 5S 5D is no meld
        {"5H", "5H 6H 7H", "7H", "4H", true},         // the run turned the other way
        {"5H", "5H 6H 7H 8H", "7H", "4H", false},     // 4 5 6 8 of hearts is no meld
        {"5H", "5H 6H 7H 8H", "8H", "4H", true},
        {"5S", "5S 5C 5D", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.meld) + " / " + c.boxSelected + " / " + c.handSelected);
        EXPECT_EQ(R::canChangePhom(boxOf(c.eaten, c.meld, c.boxSelected), cards(c.handSelected)),
                  c.allowed);
    }
    // The second argument is the whole hand, the third the cards picked from it. The picks come in
    // another order than the hand holds them, which shows whose order the results follow.
    const auto e = R::processChange(boxOf("5S", "5S 5C 5D", "5C 5D"), cards("4S 9H 6S"),
                                    cards("6S 4S"));
    // The picks come first, in the order picked, then the card the meld kept.
    EXPECT_EQ(e.newPhom, cards("6S 4S 5S"));
    // The hand 4S 9H 6S loses 4S and 6S, and the meld's cards go on its end.
    EXPECT_EQ(e.myNewCards, cards("9H 5C 5D"));
    EXPECT_EQ(e.oldPhom, cards("5S 5C 5D"));
    EXPECT_EQ(e.oldCardsToChange, cards("5C 5D"));
    EXPECT_EQ(e.newCardsToChange, cards("6S 4S"));
}

// The picks are a union of what could be exchanged, not always one legal move. With 5H eaten, 5S
// 5C make a set and 4H 3H make a run, so all four are picked, though together with 5H they are no
// meld and the player has to unselect some.
TEST(ChangePhomRules, TheSuggestionPicksTheCardsOfAPossibleExchange) {
    struct Case {
        const char* hand;
        const char* eaten;
        const char* meld;
        const char* handPicked;
        const char* boxPicked;
    };
    const Case cases[] = {
        {"4S 6S KH", "5S", "5S 5C 5D", "6S 4S", "5C 5D"},
        {"5H KH", "5S", "5S 5C 5D", "5H", "5C 5D"},
        // the run past the eaten end, and the meld card at the far end
        {"4H KC", "5H", "5H 6H 7H", "4H", "7H"},
        {"5S 5C 4H 3H", "5H", "5H 6H 7H", "5S 5C 4H 3H", "6H 7H"},
        {"KC QD", "5S", "5S 5C 5D", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        Cards hand = cards(c.hand);
        const auto s = R::selectCardsCanChange(hand, {R::Box::of(card(c.eaten), cards(c.meld))});
        Cards want = cards(c.handPicked);
        // Sorting through reverse iterators gives descending ids, the order the hand's picks come
        // in. The box's picks are compared in the order listed.
        std::sort(want.rbegin(), want.rend());
        EXPECT_EQ(s.hand, want);
        EXPECT_EQ(s.boxes.at(0), cards(c.boxPicked));
    }
}

class ChangePhomDialogTest : public ModuleFixture {
  protected:
    ChangePhomDialogTest() : dialog(std::make_shared<u::BoxChangePhom_mc>(1)) {
        stage->addChild(dialog);
        // Keeps every reported exchange, so a test can check that none was made as well as what
        // one held.
        dialog->onChangePhom = [this](const R::Exchange& e) { exchanges.push_back(e); };
    }
    // A card at its strip that shows (the next card lies over the rest); anything else at its
    // middle.
    void click(const runtime::DisplayObject& o) {
        if (dynamic_cast<const u::BCPCard_mc*>(&o))
            pointer.tap(o.localToGlobal({8, 60}));
        else
            pointer.tap(o);
    }
    std::shared_ptr<u::BoxChangePhom_mc> dialog;
    std::vector<R::Exchange> exchanges;
};

// No card is clicked here: show() alone selects the suggestion on both sides and brings up the
// button.
TEST_F(ChangePhomDialogTest, TheSuggestedExchangeIsMadeWithItsBox) {
    dialog->show({{cards("5S 5C 5D"), card("5S")}}, cards("4S KH 6S"));
    ASSERT_EQ(dialog->listBoxPhom.size(), 1u);
    auto& box = *dialog->listBoxPhom[0];
    EXPECT_DOUBLE_EQ(box.x(), 400);
    EXPECT_EQ(box.box.selectedCards, cards("5C 5D"));
    EXPECT_EQ(dialog->myCards->selectedCards, cards("6S 4S"));
    // A selected card stands 15 above its row.
    EXPECT_DOUBLE_EQ(dialog->myCards->getCardMCById(card("6S"))->y(), -15);
    EXPECT_FALSE(dialog->getChildByName("arrowPlaying_mc"));
    ASSERT_TRUE(box.changePhom_btn->visible());
    click(*box.changePhom_btn);
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].newPhom, cards("6S 4S 5S"));
    // Only the end of the hand is compared, where the box's cards are appended; what is left of
    // the hand before them is KH.
    EXPECT_EQ(Cards(exchanges[0].myNewCards.end() - 2, exchanges[0].myNewCards.end()), cards("5C 5D"));
    EXPECT_FALSE(dialog->visible());
    // The box takes over the new meld as well, so its state agrees with the exchange it reported.
    EXPECT_EQ(box.box.listCards, cards("6S 4S 5S"));
}

TEST_F(ChangePhomDialogTest, TwoBoxesEachExchangeWithTheirOwnButton) {
    dialog->show({{cards("5S 5C 5D"), card("5S")}, {cards("5H 6H 7H"), card("5H")}},
                 cards("KC QD 4H"));
    ASSERT_EQ(dialog->listBoxPhom.size(), 2u);
    auto& first = *dialog->listBoxPhom[0];
    auto& second = *dialog->listBoxPhom[1];
    EXPECT_DOUBLE_EQ(first.x(), 275);
    EXPECT_DOUBLE_EQ(second.x(), 515);
    // Nothing selected in a box: its button does nothing.
    for (int id : Cards(dialog->myCards->selectedCards)) click(*dialog->myCards->getCardMCById(id));
    // The selection is copied before the loop because each click unselects a card and so changes
    // the list being walked. The loop over the hand above does the same.
    for (auto* b : {&first, &second})
        for (int id : Cards(b->box.selectedCards)) click(*b->getCardMCById(id));
    // Calls the handler directly, so the empty selection itself has to stop the exchange, not just
    // a hidden button.
    dialog->onChangePhomOf(1);
    EXPECT_TRUE(exchanges.empty());
    EXPECT_FALSE(first.changePhom_btn->visible());
    // The hand's 4H for the run's 7H: only the second box may take it.
    click(*dialog->myCards->getCardMCById(card("4H")));
    // One card against one, so the count fits, but 5S 5C with 4H is no meld and the first box
    // stays refused.
    click(*first.getCardMCById(card("5D")));
    click(*second.getCardMCById(card("7H")));
    // The pair holds the answers in box order. The second is true because 5H 6H with 4H is a run.
    EXPECT_EQ(dialog->canChangePhom(), std::make_pair(false, true));
    EXPECT_FALSE(first.changePhom_btn->visible());
    EXPECT_TRUE(second.changePhom_btn->visible());
    click(*second.changePhom_btn);
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].oldCardsToChange, cards("7H"));
    EXPECT_EQ(exchanges[0].newPhom, cards("4H 5H 6H"));
    // The exchange leaves the other box's meld as it was, even though a card was selected in it.
    EXPECT_EQ(first.box.listCards, cards("5S 5C 5D"));
}

// canChangePhom answers with a pair, one value for each of the first two boxes; the third box is
// laid out and takes clicks, but its button stays hidden.
TEST_F(ChangePhomDialogTest, AThirdMeldGetsABoxOfItsOwnAndNoButton) {
    dialog->show({{cards("5S 5C 5D"), card("5S")}, {cards("5H 6H 7H"), card("5H")},
                  {cards("9S 9C 9D"), card("9S")}},
                 cards("9H KC"));
    ASSERT_EQ(dialog->listBoxPhom.size(), 3u);
    auto& third = *dialog->listBoxPhom[2];
    EXPECT_GT(third.x(), dialog->listBoxPhom[1]->x());
    click(*third.getCardMCById(card("9C")));
    EXPECT_FALSE(third.changePhom_btn->visible());
}

}  // namespace
