// The eat, lay-down, send and change-meld messages and the set-or-run choice, scripted through
// the host on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/match/TurnHandlers.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/DialogSelect.h"
#include "games/shared/table/TurnPrompt.h"

namespace {

using namespace phomtest;
using u::Cards;

// Passing nullptr for `eaten` writes eac -1, the mark of a meld without an eaten card. `from` goes
// into "pn": an eaten meld names the player whose discard it took, a plain one its owner. So
// meld(7, "9H", "9H 9S 9C", 4) gives id 7, eac 35, pn 4 and lc [35, 32, 33].
json meld(int id, const char* eaten, const char* names, int from) {
    return {{"id", id}, {"eac", eaten ? card(eaten) : -1}, {"pn", from}, {"lc", cards(names)}};
}

// Works on its own copy, so the caller's list keeps its order. Comparing two sorted lists ignores
// order but still tells a doubled card from a single one.
Cards sorted(Cards c) {
    std::sort(c.begin(), c.end());
    return c;
}

// Holds the steps that the tests chain. They build on one another: deal() comes first, and the eat
// of 9H needs a hand with KC, 9S and 9C such as MINE.
class MeldsTest : public TableFixture {
  protected:
    // The clock is manual, so the 1600 ms must be advanced here before a test presses cards. The
    // "st" text given here is the one that the tests expect back in the outgoing moves 14 and 5.
    void deal(const Cards& hand) {
        pm({{"cmd", 0},
            {"upi", players()},
            {"lc", hand},
            {"pgf", 1},
            {"aw", false},
            {"st", "20261229120000"},
            {"pst", false}});
        loop.advance(1600);
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    void select(const Cards& ids) {
        for (int id : ids)
            own().pressCard(id);
    }
    // The local player discards `mine`; players 2 to 4 draw and discard, 4 discarding `last`.
    void roundTo(const char* mine, int last) {
        // The local discard goes through the real controls, and the server's echo follows it.
        // `mine` has to be in the dealt hand, or there is no card to press.
        select(cards(mine));
        tap(*controls().play_btn());
        pm({{"cmd", 2}, {"c", card(mine)}, {"pn", 1}, {"np", 2}, {"na", 90}});
        // Indexed by player number, so the first two entries are fillers. There is no entry 4:
        // player 4 takes `last` in the loop, and down[4] is not read.
        const char* down[] = {"", "", "8H", "TD"};
        for (int pn = 2; pn <= 4; ++pn) {
            // 52 is one past the highest id that card() gives (KH is 51); it fills the place of a
            // card the local player does not see. In the discard that follows, pn % 4 + 1 passes
            // the turn 2 to 3, 3 to 4 and 4 back to 1.
            pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 16 - pn}});
            pm({{"cmd", 2},
                {"c", pn == 4 ? last : card(down[pn])},
                {"pn", pn},
                {"np", pn % 4 + 1},
                {"na", 90}});
        }
    }
    // After a round to 4's discard of 9H, the local player presses to eat it with 9S 9C.
    void pressToEatNineOfHearts() {
        // Player 4's discard brings the turn to player 1 with 9H on the table. No card is selected
        // before the press: the pair 9S 9C is left to the client to find.
        roundTo("KC", card("9H"));
        tap(*controls().anphom_btn());
    }
    // The server's confirmation of that eat: meld 7, for one chicken.
    void confirmNineOfHearts() { eat({.pn = 1, .ph = meld(7, "9H", "9H 9S 9C", 4), .psk = 1}); }
    // Press and confirmation together leave the meld under the server's id 7. After the press
    // alone it still has the id -1, so a later message about meld 7 needs both steps.
    void eatNineOfHearts() {
        pressToEatNineOfHearts();
        confirmNineOfHearts();
    }
    // Keeps the order of the area, so that a test can check the order in which melds are laid out
    // as well as which ones are there.
    static std::vector<int> ids(const u::BoxCardsPhom& area) {
        std::vector<int> out;
        for (const auto& m : area.listPhoms)
            out.push_back(m->id());
        return out;
    }
    // listPhomMC runs parallel to listPhoms, so `i` is the meld's position in both. at() throws
    // for a position past the end, which fails the test instead of reading outside the list.
    static bool marked(const u::BoxCardsPhom& area, size_t i) {
        return area.listPhomMC.at(i)->getChildByName("ga")->visible();
    }
};

// Ten cards, so the local player starts with a discard. The tests lean on its contents: KC, 9S, JD
// and QS serve as discards, 9S 9C as the pair for 9H, and 3S as the card given up in the change of
// meld. 9D is left out on purpose of those tests.
const Cards MINE = cards("3S 7H 4D KC 9S 9C 2H JD QS 5C");

TEST_F(MeldsTest, AnotherPlayersEatShowsItsMeldWithItsChatMarkAndSound) {
    deal(MINE);
    // The rows fix which text wins: akv 1 gives the K's text even with ich set, ich gives the
    // chốt's text and no mark even with ag 1, and ag 1 alone gives the chicken text and the mark.
    // The sound goes with a card eaten from player 1, not with the chat: the last row has a chat
    // and a mark but no sound.
    struct Case {
        int eater, from;
        const char* eaten;
        const char* meldCards;
        int ag, akv;
        bool ich;
        const char* chat;  // "" none
        bool mark, sound;
    };
    // Player 1 (local) discards each case's card to 2, or 2 discards to 3.
    const Case cases[] = {
        {2, 1, "KC", "KC KD KH", 1, 0, false, "Ăn gà", true, true},
        {2, 1, "9S", "9S 9D 9H", 1, 0, true, "Ăn chốt", false, true},
        {2, 1, "JD", "JD JS JH", 0, 1, true, "Ăn cây K", false, true},
        {3, 2, "6C", "6C 7C 8C", 0, 0, false, "", false, false},
        {3, 2, "5D", "5D 6D 7D", 1, 0, false, "Ăn gà", true, false},
    };
    // The rows run on one table without a new deal, so melds and hidden hands carry over. Counts
    // are therefore read before each eat and compared as differences.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eaten);
        loop.advance(2000);  // the last chat gone
        game->table().soundsPlayed.clear();
        pm({{"cmd", 2}, {"c", card(c.eaten)}, {"pn", c.from}, {"np", c.eater}, {"na", 90}});
        auto* area = seat(c.eater)->getBoxCardsPhom();
        const size_t melds = area->listPhoms.size();
        const int backs = seat(c.eater)->getBoxCards()->TotalCard;
        const std::string before = chat(c.eater);
        // Cleared a second time after the discard message, so that the count of sound 2 covers the
        // eat alone.
        game->table().soundsPlayed.clear();
        eat({.pn = c.eater,
             .ph = meld(10 + c.eater, c.eaten, c.meldCards, c.from),
             .psk = c.from,
             .ag = c.ag,
             .akv = c.akv,
             .ich = c.ich});
        // Must stop the test on failure, since marked() below uses `melds` as the position of the
        // new meld. The eater's hidden hand shrinks by two, not three, because the third card of
        // the meld is the eaten one, which leaves the discards of `from`.
        ASSERT_EQ(area->listPhoms.size(), melds + 1);
        EXPECT_EQ(seat(c.eater)->getBoxCards()->TotalCard, backs - 2);
        EXPECT_FALSE(seat(c.from)->getBoxCardsDown()->haveCard(card(c.eaten)));
        EXPECT_EQ(state().getUserByPlayerNo(c.eater)->listPhoms.back().id(), 10 + c.eater);
        EXPECT_EQ(state().currentPlayer, c.eater);
        EXPECT_TRUE(panel(c.eater)->clockRunning());
        // A row without a text expects the chat to be unchanged, whatever it was before the eat.
        EXPECT_EQ(chat(c.eater), *c.chat ? std::string(c.chat) : before);
        EXPECT_EQ(marked(*area, melds), c.mark);
        EXPECT_EQ(
            std::count(game->table().soundsPlayed.begin(), game->table().soundsPlayed.end(), 2),
            c.sound ? 1 : 0);
    }
}

// Counts of the server's that add up past the integer's end (a chicken count at its largest and
// a K) mark the meld as any count of chickens does.
TEST_F(MeldsTest, AnEatWithCountsAtTheIntegersEndStillMarksTheMeld) {
    deal(MINE);
    pm({{"cmd", 2}, {"c", card("KC")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    // Adding 1 to 2147483647 overflows a 32-bit signed integer, and 1e308 is beyond any integer
    // type. A sum that wrapped below zero would lose the mark. The K's text shows that akv still
    // counts as above zero.
    eat({.pn = 2,
         .ph = meld(12, "KC", "KC KD KH", 1),
         .psk = 1,
         .ag = 2147483647,
         .ak = 1,
         .akv = 1e308});
    auto* area = seat(2)->getBoxCardsPhom();
    ASSERT_EQ(area->listPhoms.size(), 1u);
    EXPECT_TRUE(marked(*area, 0));
    EXPECT_EQ(chat(2), "Ăn cây K");
}

TEST_F(MeldsTest, TheLocalEatIsShownAtOnceAndItsEchoOnlyConfirmsTheMeld) {
    deal(MINE);
    pressToEatNineOfHearts();
    ASSERT_EQ(movesOf(3).size(), 1u);
    auto* area = seat(1)->getBoxCardsPhom();
    // Until the server answers, the meld stands under the placeholder id -1, in the view as well
    // as in the player's state.
    ASSERT_EQ(ids(*area), std::vector<int>{-1});
    EXPECT_EQ(state().getUserByPlayerNo(1)->listPhoms.at(0).id(), -1);
    const std::string pressChat = chat(1);
    EXPECT_EQ(pressChat, "Ăn gà");
    // Drops what the press played, so that a sound found below could come from the confirmation
    // alone.
    game->table().soundsPlayed.clear();
    confirmNineOfHearts();
    // Still one entry: the confirmation gives the waiting meld its id 7 instead of adding a second
    // meld beside it.
    EXPECT_EQ(ids(*area), std::vector<int>{7});
    EXPECT_EQ(state().getUserByPlayerNo(1)->listPhoms.size(), 1u);
    EXPECT_EQ(state().getUserByPlayerNo(1)->listPhoms.at(0).id(), 7);
    EXPECT_TRUE(marked(*area, 0));
    EXPECT_EQ(area->listPhoms[0]->numGa(), 1);
    EXPECT_TRUE(game->table().soundsPlayed.empty());
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
    EXPECT_EQ(state().currentPlayer, 1);
}

// A lay-down draws the area again: an eaten meld laid down keeps its chicken mark, the local
// player's and another's alike.
TEST_F(MeldsTest, ALaidDownEatenMeldKeepsItsChickenMark) {
    deal(MINE);
    // The local player eats 9H from 4; 2 eats KC from 1 (each for one chicken).
    eatNineOfHearts();
    eat({.pn = 2, .ph = meld(12, "KC", "KC KD KH", 1), .psk = 1});
    // The melds of a lay-down carry id, eaten card, player and cards but no chicken count. The
    // mark checked below must therefore come from what the earlier eat left on the meld.
    pm({{"cmd", 4}, {"pn", 1}, {"np", 2}, {"na", 90}, {"ph", {meld(7, "9H", "9H 9S 9C", 4)}}});
    pm({{"cmd", 4},
        {"pn", 2},
        {"np", 3},
        {"na", 4},
        {"ph", {meld(1, nullptr, "2S 3S 4S", 2), meld(12, "KC", "KC KD KH", 1)}}});
    for (int pn : {1, 2}) {
        SCOPED_TRACE(pn);
        const auto& area = *seat(pn)->getBoxCardsPhom();
        ASSERT_FALSE(area.listPhoms.empty());
        EXPECT_EQ(area.listPhoms[0]->numGa(), 1);
        EXPECT_TRUE(marked(area, 0));
        // Player 2 alone has a second meld here. His message lists the plain meld 1 before the
        // eaten meld 12, yet the mark is expected at position 0, since eaten melds are laid first.
        if (area.listPhoms.size() > 1) {
            EXPECT_FALSE(marked(area, 1));
        }
    }
}

TEST_F(MeldsTest, AnotherPlayersLayDownPutsEatenMeldsFirstAndLeavesNineLessBacks) {
    deal(MINE);
    auto* area = seat(2)->getBoxCardsPhom();
    // An empty lay-down keeps the area and shows nine backs.
    pm({{"cmd", 4}, {"pn", 2}, {"np", 3}, {"na", 4}, {"ph", json::array()}});
    EXPECT_TRUE(area->listPhoms.empty());
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 9);
    EXPECT_FALSE(state().getUserByPlayerNo(2)->IsHaPhom);
    pm({{"cmd", 4},
        {"pn", 2},
        {"np", 3},
        {"na", 4},
        {"ph",
         {meld(1, nullptr, "2S 3S 4S", 2), meld(2, nullptr, "5C 5D 5H", 2),
          meld(3, "8D", "8D 8C 8S", 1)}}});
    // Meld 3 holds the eaten 8D and moves to the front, while 1 and 2 keep the order of the
    // message. Three melds of three cards leave 9 - 9 = 0 backs; player 3's single meld below
    // leaves 9 - 3 = 6.
    EXPECT_EQ(ids(*area), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 0);
    EXPECT_TRUE(state().getUserByPlayerNo(2)->IsHaPhom);
    EXPECT_EQ(state().getUserByPlayerNo(2)->listPhoms.front().id(), 3);
    EXPECT_TRUE(panel(3)->clockRunning());
    pm({{"cmd", 4}, {"pn", 3}, {"np", 4}, {"na", 4}, {"ph", {meld(4, nullptr, "TS TC TH", 3)}}});
    EXPECT_EQ(seat(3)->getBoxCards()->TotalCard, 6);
    // The state's hand is rewritten to match the backs: six entries of 52, the id of an unseen
    // card.
    EXPECT_EQ(state().getUserByPlayerNo(3)->listCardPlay, Cards(6, 52));
}

TEST_F(MeldsTest, SentCardsJoinTheMeldsOfASeatViewLeftBehind) {
    deal(MINE);
    pm({{"cmd", 4}, {"pn", 3}, {"np", 4}, {"na", 4}, {"ph", {meld(4, nullptr, "TS TC TH", 3)}}});
    pm({{"cmd", 50}, {"pn", 3}, {"np", 0}, {"sta", 1}, {"na", 4}});
    game->userLeaveGame(1003, 3);
    // The seat is empty by now, so the view with the laid-down meld is reached through cardOut()
    // instead of seat().
    auto out = game->table().cardOut(3);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->getBoxCardsPhom()->listPhoms.size(), 1u);
    // An entry of "pl" names a meld by id and the cards sent to it, not the meld's owner. Meld 4
    // thus has to be found although player 3 has left, and both the view kept for him and his
    // state take TD.
    pm({{"cmd", 7}, {"pn", 2}, {"np", 3}, {"na", 4}, {"pl", {{{"ph", 4}, {"lc", cards("TD")}}}}});
    const auto& left = out->getBoxCardsPhom()->listPhoms.at(0)->listCards();
    EXPECT_EQ(sorted(left), sorted(cards("TS TC TH TD")));
    EXPECT_TRUE(out->getBoxCardsPhom()->listPhomMC.at(0)->cardOf(card("TD")));
    EXPECT_EQ(sorted(state().getUserByPlayerNo(3)->listPhoms.at(0).listCards()),
              sorted(cards("TS TC TH TD")));
    EXPECT_EQ(state().currentPlayer, 3);
}

// The sevens of hearts, diamonds and clubs with the 8 and 9 of hearts: a set and a run that
// share the 7 of hearts.
const Cards LONG = cards("7H 7D 7C 8H 9H 2S 4C JD QS KC");

// Brings the table to the point where the local player may lay down. Message 55 lists the two
// melds that share 7H, then KC is discarded, and the echo names player 1 himself as the next
// player. The base classes are constructed first, so the table is ready when this constructor
// deals.
class SetOrRunTest : public MeldsTest {
  protected:
    SetOrRunTest() {
        deal(LONG);
        pm({{"cmd", 55}, {"lc", {cards("7H 7D 7C"), cards("7H 8H 9H")}}});
        select(cards("KC"));
        tap(*controls().play_btn());
        pm({{"cmd", 2}, {"c", card("KC")}, {"pn", 1}, {"np", 1}, {"na", 4}, {"vhp", true}});
    }
    u::DialogSelect& dialog() { return *controls().selectPhomBox(); }
};

TEST_F(SetOrRunTest, TheLayDownAsksForTheSetOrTheRunAndSendsTheChoice) {
    ASSERT_TRUE(controls().haphom_btn()->visible());
    // Two lists of three cards give five selected cards, because the shared 7H counts once.
    EXPECT_EQ(sorted(own().SelectedCards), sorted(cards("7H 7D 7C 8H 9H")));
    tap(*controls().haphom_btn());
    // The press must not send the plain lay-down, move 4, while the choice is open; the answer
    // goes out as move 14.
    EXPECT_TRUE(movesOf(4).empty());
    ASSERT_TRUE(dialog().visible());
    EXPECT_EQ(sorted(dialog().equalCards->Cards_), sorted(cards("7H 7D 7C")));
    EXPECT_EQ(sorted(dialog().sequenceCards->Cards_), sorted(cards("7H 8H 9H")));
    tap(*dialog().LienTiep_mc);
    const auto sent = movesOf(14);
    ASSERT_EQ(sent.size(), 1u);
    // "lc" is the chosen meld and "lpns" the one passed over. Both are sent whole, so 7H appears
    // in each of them.
    EXPECT_EQ(sorted(sent[0]["lc"].get<Cards>()), sorted(cards("7H 8H 9H")));
    EXPECT_EQ(sorted(sent[0]["lpns"].get<Cards>()), sorted(cards("7H 7D 7C")));
    EXPECT_EQ(sent[0]["lpa"], json::array());
    EXPECT_EQ(sent[0]["st"], "20261229120000");
    EXPECT_FALSE(dialog().visible());
    EXPECT_FALSE(controls().haphom_btn()->visible());
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_TRUE(state().getUserByPlayerNo(1)->listPhomLongNhau.empty());
}

TEST_F(SetOrRunTest, ClosingTheChoiceSendsNothingAndOffersTheLayDownAgain) {
    tap(*controls().haphom_btn());
    ASSERT_TRUE(dialog().visible());
    tap(*dialog().close_btn);
    EXPECT_FALSE(dialog().visible());
    EXPECT_TRUE(movesOf(14).empty());
    EXPECT_TRUE(movesOf(4).empty());
    EXPECT_TRUE(controls().haphom_btn()->visible());
    // Closing also empties the list of overlapping melds, as a choice does.
    EXPECT_TRUE(state().getUserByPlayerNo(1)->listPhomLongNhau.empty());
}

TEST_F(SetOrRunTest, TheLayDownMessageLaysTheOwnMeldsAndARefusalOffersTheButtonAgain) {
    // Refused: the lay-down is offered again with the listed cards.
    tap(*controls().haphom_btn());
    tap(*dialog().DongHang_mc);
    // The error text in "em" is what makes this a refusal. The message has no melds, and the
    // player must not count as having laid down.
    pm({{"cmd", 4}, {"pn", 1}, {"np", 2}, {"na", 4}, {"em", "Không hợp lệ"}});
    EXPECT_TRUE(controls().haphom_btn()->visible());
    EXPECT_FALSE(state().getUserByPlayerNo(1)->IsHaPhom);
    pm({{"cmd", 4}, {"pn", 1}, {"np", 2}, {"na", 90}, {"ph", {meld(9, nullptr, "7H 7D 7C", 1)}}});
    EXPECT_TRUE(state().getUserByPlayerNo(1)->IsHaPhom);
    EXPECT_EQ(ids(*seat(1)->getBoxCardsPhom()), std::vector<int>{9});
    EXPECT_FALSE(own().haveCard(card("7D")));
    // LONG has ten cards; less the discarded KC and the three sevens, six remain: 8H 9H 2S 4C JD
    // QS.
    EXPECT_EQ(own().Cards_.size(), 6u);
    EXPECT_FALSE(controls().haphom_btn()->visible());
    EXPECT_FALSE(controls().U_Btn()->visible());
    EXPECT_EQ(state().currentPlayer, 2);
}

// At the chốt the turn shows what it asks: the lay-down button for listed cards, nothing more
// with only eaten melds, and to a player who is móm (no button to press) why nothing is offered;
// his clock running out says that the server moved for him.
TEST_F(MeldsTest, AtTheChotTheTurnSaysWhatItAsks) {
    struct Case {
        json listed;
        bool eatenMeld;
        bool button;
        std::string asked;
    };
    for (const Case& c :
         {Case{{cards("7H 7D 7C")}, false, true, ""}, Case{json::array(), true, false, ""},
          Case{json::array(), false, false, u::MOM_PROMPT}}) {
        // Two of the cases ask nothing, so the listed melds are added to tell their traces apart.
        SCOPED_TRACE(c.asked + c.listed.dump());
        deal(LONG);
        pm({{"cmd", 55}, {"lc", c.listed}});
        // Put straight into the state, without an eat message. It is enough to make the player not
        // móm, so an empty list brings neither a button nor the prompt.
        if (c.eatenMeld)
            state().getUserByPlayerNo(1)->listPhoms.push_back(
                u::Phom(5, card("8H"), 2, cards("7H 8H 9H"), false, {}));
        select(cards("KC"));
        tap(*controls().play_btn());
        pm({{"cmd", 2},
            {"c", card("KC")},
            {"pn", 1},
            {"np", 1},
            {"na", 4},
            {"vhp", true},
            {"nch", true}});
        auto& prompt = controls().turnPrompt();
        EXPECT_EQ(controls().haphom_btn()->visible(), c.button);
        EXPECT_EQ(prompt.shown(), c.asked);
        EXPECT_TRUE(panel(1)->clockRunning());
        // The other two cases end here; the rest follows the prompt of the móm player through the
        // end of his clock.
        if (c.asked.empty()) continue;
        loop.advance(21000);
        EXPECT_EQ(prompt.shown(), games::TurnPrompt::TIME_RAN_OUT);
        // The server lays down for him: the question goes, the notice stays its time.
        pm({{"cmd", 4}, {"pn", 1}, {"np", 2}, {"na", 90}, {"ph", json::array()}});
        EXPECT_EQ(prompt.shown(), games::TurnPrompt::TIME_RAN_OUT);
        // The notice was already up before the lay-down message, so a further full TELL_MS takes
        // it past its end.
        loop.advance(games::TurnPrompt::TELL_MS);
        EXPECT_EQ(prompt.shown(), "");
        EXPECT_FALSE(prompt.visible());
    }
}

TEST_F(MeldsTest, AChangeOfMeldSwapsTheCardsOfTheHandAndADroppedOneChangesNothing) {
    deal(MINE);
    eatNineOfHearts();
    // "phc" is the old meld, "ph" the new one and "lpa" the player's melds after the change. The
    // two new lists hold the same cards in different orders, so that the test can tell which one
    // the state takes.
    const json change = {{"cmd", 5},
                         {"pn", 1},
                         {"phc", meld(7, "9H", "9S 9C 9H", 4)},
                         {"ph", meld(7, "9H", "9D 9H 3S", 4)},
                         {"vhp", false},
                         {"lpa", {meld(7, "9H", "9D 3S 9H", 4)}}};
    // A refused change, and one for another player, are not applied.
    json refused = change, other = change;
    refused["em"] = "Không đổi được";
    other["pn"] = 2;
    for (const auto& m : {refused, other}) {
        pm(m);
        EXPECT_TRUE(own().haveCard(card("3S")));
        EXPECT_FALSE(own().haveCard(card("9S")));
    }
    const Cards before = own().Cards_;
    // The hand holds no 9D: the server's word is taken for it all the same.
    pm(change);
    EXPECT_FALSE(own().haveCard(card("3S")));
    ASSERT_GE(own().Cards_.size(), 2u);
    // The cards that come back are added at the end of the hand, in the order of "phc". The size
    // check before it keeps end() - 2 inside the list.
    EXPECT_EQ(Cards(own().Cards_.end() - 2, own().Cards_.end()), cards("9S 9C"));
    const auto& melds = state().getUserByPlayerNo(1)->listPhoms;
    ASSERT_EQ(melds.size(), 1u);
    // In "lpa" the third card is 9H, in "ph" it is 3S, so this shows that the state's meld comes
    // from "lpa". Its chicken count survives although the message has none.
    EXPECT_EQ(melds[0].listCards().at(2), card("9H"));
    EXPECT_EQ(melds[0].numGa(), 1);
    EXPECT_EQ(seat(1)->getBoxCardsPhom()->listPhoms.size(), 1u);
    // Seven cards were left after the eat. 3S goes, 9S and 9C come back, and 9D was not there to
    // remove, which makes eight.
    EXPECT_EQ(own().Cards_.size(), before.size() + 1);
}

}  // namespace

namespace {

TEST_F(MeldsTest, TheChangeMeldButtonOpensTheDialogAndItsExchangeIsAsked) {
    deal(MINE);
    eatNineOfHearts();
    // Shown by hand, so that the check below can see that opening the dialog hides it.
    controls().anphom_btn()->setVisible(true);
    game->match().buttonActionHandler().doiphom_btn_Click();
    auto& dialog = *controls().changePhomBox();
    ASSERT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.parent(), &game->table());
    EXPECT_FALSE(controls().anphom_btn()->visible());
    ASSERT_EQ(dialog.listBoxPhom.size(), 1u);
    EXPECT_EQ(sorted(dialog.listBoxPhom[0]->box.listCards), sorted(cards("9H 9S 9C")));
    EXPECT_EQ(sorted(dialog.myCards->listCards), sorted(own().Cards_));
    // Handed straight to the dialog's callback, without picking cards in it. Taking 9C out of 9H
    // 9S 9C and putting 9D in gives the 9H 9S 9D expected in the request. The request goes out
    // although 9D is not in the hand.
    u::ChangePhomRules::Exchange e;
    e.oldCardsToChange = cards("9C");
    e.newCardsToChange = cards("9D");
    dialog.onChangePhom(e);
    const auto sent = movesOf(5);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], 7);
    EXPECT_EQ(sorted(sent[0]["lc"].get<Cards>()), sorted(cards("9H 9S 9D")));
    EXPECT_EQ(sent[0]["st"], "20261229120000");
    // The own discard closes it.
    select(cards("QS"));
    tap(*controls().play_btn());
    pm({{"cmd", 2}, {"c", card("QS")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    EXPECT_FALSE(dialog.visible());
}

}  // namespace
