// A whole match through the host, the local player second in turn: deal, eats, draws and
// discards, the lay-down round with its sends, the remaining cards and the result.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "host/api/StringUtils.h"

namespace {

using namespace phomtest;
using u::Cards;

// Plays one four-seat match from deal to result in a single test, feeding server messages through
// pm and tapping the local player's own buttons in between. A local turn has two halves: the tap
// sends a move, and the message that follows stands for the server's reply. Each step builds on
// the hand, melds and turn left by the one before, so changing a card or reordering steps means
// retracing the rest. The sent moves pile up over the match and are counted at the end.
class MatchScriptTest : public TableFixture {
  protected:
    // Valid only while a hand is on the table: CardOwner() is null after clearUI.
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    void select(const Cards& ids) {
        for (int id : ids) own().pressCard(id);
    }
    // Another player's turn: a draw (but the first player's first), then the discard.
    void other(int pn, const char* discard, json extra = json::object(), bool draws = true) {
        // Card 52 is the card back, since another player's drawn card stays hidden.
        if (draws) pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 20}});
        // The turn passes round the table, so 4 % 4 + 1 gives seat 1 after seat 4.
        json m = {{"cmd", 2}, {"c", card(discard)}, {"pn", pn}, {"np", pn % 4 + 1}, {"na", 90}};
        // Extra keys overwrite the defaults, which lets a lay-down turn keep np on the same
        // player.
        for (const auto& [k, v] : extra.items()) m[k] = v;
        pm(m);
    }
    // The local discard, by the button, and its echo.
    void discard(const char* name, json echo = json::object()) {
        // Pressing a selected card deselects it and changes SelectedCards, so the loop runs over a
        // copy.
        for (int id : Cards(own().SelectedCards)) own().pressCard(id);
        select(cards(name));
        // A failed ASSERT leaves only this helper; the test body carries on.
        ASSERT_TRUE(controls().play_btn()->visible()) << name;
        tap(*controls().play_btn());
        json m = {{"cmd", 2}, {"c", card(name)}, {"pn", 1}, {"np", 2}, {"na", 90}};
        for (const auto& [k, v] : echo.items()) m[k] = v;
        pm(m);
    }
    void draw(const char* name) {
        ASSERT_TRUE(controls().nhanBai_btn()->visible());
        tap(*controls().nhanBai_btn());
        loop.advance(200);
        pm({{"cmd", 6}, {"c", card(name)}, {"pn", 1}, {"na", 2}, {"rct", 20}});
    }
};

TEST_F(MatchScriptTest, FromTheDealToTheLastSendAndTheResult) {
    pm({{"cmd", 0}, {"upi", players()}, {"lc", cards("3S 7H 4D KC 9S 9C 2H JD QS")}, {"pgf", 4},
        {"aw", false}, {"st", "42"}, {"pst", false}});
    loop.advance(1600);
    // Player 4 goes first (pgf) and so holds ten cards against the local nine, which is why the
    // first discard comes without a draw.
    ASSERT_EQ(seat(4)->getBoxCards()->TotalCard, 10);
    EXPECT_FALSE(controls().nhanBai_btn()->visible());

    // Round 1: the local player eats the 9 of hearts.
    other(4, "9H", {}, false);
    ASSERT_TRUE(controls().anphom_btn()->visible());
    tap(*controls().anphom_btn());
    // The eaten card takes the place of a draw, so the local player discards next.
    eat({.pn = 1,
         .ph = {{"id", 7}, {"eac", card("9H")}, {"pn", 4}, {"lc", cards("9H 9S 9C")}},
         .psk = 4});
    discard("KC");
    other(2, "8H");
    other(3, "TD");
    // Rounds 2 and 3: draws.
    other(4, "2C");
    draw("4S");
    discard("QS");
    other(2, "3H");
    other(3, "6C");
    other(4, "7S");
    draw("5S");
    discard("2H");
    other(2, "8C");
    other(3, "KD");
    // Round 4: 4 lays down first; the local player lays down and sends onto 4's meld.
    other(4, "3C", {{"vhp", true}, {"na", 4}, {"np", 4}});
    EXPECT_TRUE(game->table().isShowEffectVongHaBai);  // the lay-down hint, once
    pm({{"cmd", 4}, {"pn", 4}, {"np", 1}, {"na", 90},
        {"ph", {{{"id", 11}, {"eac", -1}, {"pn", 4}, {"lc", cards("5D 6D 7D")}}}}});
    draw("AH");
    // The hand is now 3S 4S 5S 7H 4D JD AH beside the eaten meld; this message names the run that
    // the lay-down must include.
    pm({{"cmd", 55}, {"lc", {cards("3S 4S 5S")}}});
    discard("7H", {{"np", 1}, {"na", 4}, {"vhp", true}});
    ASSERT_TRUE(controls().haphom_btn()->visible());
    tap(*controls().haphom_btn());
    const auto layDown = movesOf(4);
    ASSERT_EQ(layDown.size(), 1u);
    Cards down = layDown[0]["lc"].get<Cards>();
    // Vector equality depends on order, so both sides are sorted to compare just the cards.
    std::sort(down.begin(), down.end());
    Cards want = cards("3S 4S 5S 9H 9S 9C");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(down, want);
    // The reply's pl offers 4D for meld 11 (5D 6D 7D), which shows the send button and selects the
    // card in advance.
    pm({{"cmd", 4}, {"pn", 1}, {"np", 1}, {"na", 7},
        {"ph", {{{"id", 7}, {"eac", card("9H")}, {"pn", 4}, {"lc", cards("9H 9S 9C")}},
                {{"id", 12}, {"eac", -1}, {"pn", 1}, {"lc", cards("3S 4S 5S")}}}},
        {"pl", {{{"ph", 11}, {"lc", cards("4D")}}}}});
    EXPECT_EQ(seat(1)->getBoxCardsPhom()->listPhoms.front()->id(), 7);
    ASSERT_TRUE(controls().guiNoi_btn()->visible());
    EXPECT_EQ(own().SelectedCards, cards("4D"));
    tap(*controls().guiNoi_btn());
    const auto send = movesOf(7);
    ASSERT_EQ(send.size(), 1u);
    EXPECT_EQ(send[0]["pl"][0]["ph"], 11);
    pm({{"cmd", 7}, {"pn", 1}, {"np", 2}, {"na", 90}, {"pl", {{{"ph", 11}, {"lc", cards("4D")}}}}});
    Cards meld4 = seat(4)->getBoxCardsPhom()->listPhoms.at(0)->listCards();
    std::sort(meld4.begin(), meld4.end());
    EXPECT_EQ(meld4, (Cards{card("4D"), card("5D"), card("6D"), card("7D")}));
    // Of 4D JD AH, left after the lay-down, the send takes 4D.
    EXPECT_EQ(own().Cards_, cards("JD AH"));
    // The others' last turns: 2 has no meld, 3 ends the match.
    other(2, "TS", {{"vhp", true}, {"na", 4}, {"np", 2}});
    pm({{"cmd", 4}, {"pn", 2}, {"np", 3}, {"na", 90}, {"ph", json::array()}});
    // An empty meld list takes nothing from the hand: nine dealt, and each later draw was matched
    // by a discard.
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 9);
    other(3, "JS", {{"vhp", true}, {"na", 4}, {"np", 3}});
    pm({{"cmd", 4}, {"pn", 3}, {"np", 4}, {"na", 90}, {"end", true},
        {"ph", {{{"id", 13}, {"eac", -1}, {"pn", 3}, {"lc", cards("QH QD QC")}}}}});
    // One entry per player in seat order; only player 2 has cards left to reveal.
    json remain = json::array();
    for (int pn = 1; pn <= 4; ++pn)
        remain.push_back({{"cr", pn == 2 ? cards("2D 3D 5H 6H 9D TH JH QS KS") : Cards{}},
                          {"pl", json::array()}});
    pm({{"cmd", 12}, {"lc", remain}});
    EXPECT_EQ(shown(*seat(2)->getBoxCards()->Box), cards("2D 3D 5H 6H 9D TH JH QS KS"));
    const std::string text = game->updateInterfaceWhenEndMatchAndGetResultString(
        {"1001,900,0,0,0,an", "1002,-600,0,0,0,u1002", "1003,-100,0,0,0,u1003", "1004,-200,0,0,0,u1004"},
        "1001,0,2,0,0,0,0,0,0,0,,,1,0,0,0,1|1002,0,70,0,0,0,0,0,1,0,,,0,0,0,0,4|"
        "1003,0,10,0,0,0,0,0,0,0,,,0,0,0,0,2|1004,0,25,0,0,0,0,0,0,0,,,0,1,0,0,3");
    const auto rows = host::StringUtils::split(text, ';');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "an,900,PN_AnGa: 1 Điểm: 2");
    // Player 1002 is second in the input but last in the rows, matching the 4 that ends its
    // record; the 70 there becomes the points.
    EXPECT_EQ(rows[3], "u1002,-600,PN_Mom Điểm: 70");
    EXPECT_EQ(state().nextAction, 199);
    // Every move reached the server, the start stamp on each that carries it.
    EXPECT_EQ(movesOf(2).size(), 4u);
    // Four discards but three draws, because round 1 began with the eat.
    EXPECT_EQ(movesOf(6).size(), 3u);
    ASSERT_EQ(movesOf(3).size(), 1u);
    EXPECT_EQ(movesOf(3)[0]["st"], "42");
}

}  // namespace
