// The deal, draws and discards through the host on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/phom/match/TurnHandlers.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/board/GameScreen.h"
#include "host/jackpot/Jackpot.h"
#include "kit/events/DealCardEvent.h"

namespace {

using namespace phomtest;
using u::Cards;

// Ten cards, the hand of whoever goes first; the case where player 3 goes first cuts it to the
// first nine.
const Cards MINE = cards("3S 7H 4D KC 9S 9C 2H JD QS 5C");

// Counts the deal's events in three counters: started comes from the host, landed and ended from
// the table. The tests feed messages with pm and then move the manual clock, so a count checked
// between two advances pins down when an event came.
class TurnsTest : public TableFixture {
  protected:
    // The deal message: four players, pn at seat pn, `first` goes first.
    static json deal(const Cards& hand, int first = 1, json extra = json::object()) {
        json m = {{"cmd", 0}, {"upi", players()}, {"lc", hand}, {"pgf", first},
                  {"aw", false}, {"st", "20261229120000"}, {"pst", false}};
        // Written after the defaults, so a key given in extra replaces the one above: an empty
        // hand with extra {"lc", many} sends many.
        for (const auto& [k, v] : extra.items()) m[k] = v;
        return m;
    }
    TurnsTest() {
        host->addEventListener<kit::DealCardEvent>(
            kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
            [this](kit::DealCardEvent&) { ++started; });
        game->table().addEventListener<kit::DealCardEvent>(
            kit::DealCardEvent::FINISH, [this](kit::DealCardEvent&) { ++landed; });
        game->table().addEventListener<kit::DealCardEvent>(
            kit::DealCardEvent::FINISH_ALL, [this](kit::DealCardEvent&) { ++ended; });
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    // Counts the pictures that show, not the ids held. The two differ during the deal, when the
    // hand is already complete and its pictures are still hidden.
    int visibleOwn() {
        int n = 0;
        for (int id : own().Cards_)
            if (own().cardOf(id)->visible()) ++n;
        return n;
    }
    int started = 0, landed = 0, ended = 0;
};

TEST_F(TurnsTest, TheLocalPlayerFirstGetsTenCardsAndTheTurn) {
    pm(deal(MINE));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(game->table().MPlayerNo, 1);
    EXPECT_EQ(state().startMatchTime, "20261229120000");
    EXPECT_EQ(state().currentPlayer, 1);
    EXPECT_TRUE(seat(1)->star_mc()->visible());
    EXPECT_EQ(own().Cards_.size(), 10u);
    EXPECT_EQ(visibleOwn(), 0);  // shown as they land
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_TRUE(controls().compoChiaBai()->visible());
    // Nine per seat; the last of four seats lands about 1.53 s after the deal.
    loop.advance(1500);
    // The clock stands at 1500 ms here, just short of the last landing at about 1530; the 60 ms
    // below take it to 1560, just past it.
    EXPECT_EQ(ended, 0);
    EXPECT_GT(visibleOwn(), 5);
    loop.advance(60);
    // 4 seats times 9 cards. The first player's tenth card makes no landing of its own, yet ten
    // own cards show once the deal has ended.
    EXPECT_EQ(landed, 36);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(controls().compoChiaBai()->visible());
    EXPECT_EQ(visibleOwn(), 10);
    // Both sides are sorted copies, so the check is on which cards are held and not on their order
    // in the hand.
    Cards sorted = own().Cards_, dealt = MINE;
    std::sort(sorted.begin(), sorted.end());
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(sorted, dealt);
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(seat(p)->getBoxCards()->TotalCard, 9) << p;
    EXPECT_TRUE(controls().sort_btn()->visible());
    EXPECT_TRUE(controls().cardRemain_btn()->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    // Calling back() on an empty list is undefined, so this assertion ends the test before the
    // next line could do it.
    ASSERT_FALSE(game->table().soundsPlayed.empty());
    EXPECT_EQ(game->table().soundsPlayed.back(), 6);
    // The record of another player's hand holds ten entries of 52 even where the seat shows nine
    // cards. PlayTest relies on this: one draw makes the record eleven while the seat shows ten.
    for (int p = 2; p <= 4; ++p)
        EXPECT_EQ(state().getUserByPlayerNo(p)->listCardPlay, Cards(10, 52)) << p;
}

// A deal naming 8,000 cards (and ids that are no card) is a hand of ten: the ten first cards.
TEST_F(TurnsTest, AHugeOrDamagedDealIsAHandOfTen) {
    // The five leading entries mix a string, a null, numbers outside the deck and a fraction into
    // the list. After them, 7 and 52 share no factor, so the ids run 0, 7, 14, 21, 28, 35, 42, 49,
    // 4, 11 and on through all 52 before one repeats.
    json many = json::array({"7H", nullptr, 60, -3, 2.5});
    for (int i = 0; i < 8000; ++i)
        many.push_back((i * 7) % 52);
    pm(deal({}, 1, {{"lc", many}}));
    loop.advance(1600);
    EXPECT_EQ(own().Cards_.size(), 10u);
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardPlay.size(), 10u);
    // The pictures are counted apart from the ids, because a cut id list alone would not show that
    // no surplus pictures were added to the box.
    EXPECT_EQ(own().Box->numChildren(), 10);
    // The others' hands stand for as many cards, face down.
    EXPECT_EQ(state().getUserByPlayerNo(2)->listCardPlay, Cards(10, 52));
}

TEST_F(TurnsTest, AnotherFirstPlayerGetsTheTenthBackAfterTheDeal) {
    // The local player gets nine cards here, since the tenth belongs to player 3, who goes first.
    pm(deal(Cards(MINE.begin(), MINE.begin() + 9), 3, {{"pst", true}}));
    loop.advance(1600);
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(seat(3)->getBoxCards()->TotalCard, 10);
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 9);
    EXPECT_TRUE(panel(3)->clockRunning());
    EXPECT_FALSE(panel(1)->clockRunning());
    // The empty test comes first so that back() is not reached on an empty list.
    EXPECT_TRUE(game->table().soundsPlayed.empty() || game->table().soundsPlayed.back() != 6);
    EXPECT_FALSE(controls().U_Btn()->visible());  // the U offer is for the first player only
}

TEST_F(TurnsTest, AnAutoWinIsClaimedHalfASecondAfterTheLastCard) {
    pm(deal(MINE, 1, {{"aw", true}}));
    loop.advance(1560);
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(state().isEndGame);
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_FALSE(controls().cardRemain_btn()->visible());
    // Later counts are compared with this one, so moves sent earlier in the test do not matter.
    // The last card lands at about 1530 ms, which puts the claim at about 2030: nothing new at
    // 1560 + 450 = 2010, one more move at 2110.
    const size_t before = moves().size();
    loop.advance(450);
    EXPECT_EQ(moves().size(), before);
    loop.advance(100);
    auto sent = waitMoves(before + 1);
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent.back().value("cmd", -1), 1);
}

TEST_F(TurnsTest, TheDealTextListsSeatsOneFourThreeTwo) {
    pm(deal(MINE));
    // The deal's command number is 0, and its handler is looked up under that number. A handler of
    // another type would make the cast null, which the next line catches before the dereference.
    auto* handler = dynamic_cast<u::DealingHandler*>(game->match().cached(0));
    ASSERT_NE(handler, nullptr);
    const auto text = handler->dealText();
    std::vector<std::string> entries;
    // Splits by hand so that an empty last entry counts too. For "a|b" the cuts are 1 and 3,
    // giving two entries; "a|" would give "a" and "", and so fail the count of four below.
    for (size_t at = 0, cut; at <= text.size(); at = cut + 1) {
        cut = std::min(text.find('|', at), text.size());
        entries.push_back(text.substr(at, cut - at));
    }
    ASSERT_EQ(entries.size(), 4u);
    // The index is the seat number less one, so seats 1, 4, 3, 2 read 0, 3, 2, 1.
    const char* seatIndex[] = {"0", "3", "2", "1"};
    for (size_t i = 0; i < 4; ++i) {
        std::vector<std::string> f;
        for (size_t at = 0, cut; at <= entries[i].size(); at = cut + 1) {
            cut = std::min(entries[i].find(',', at), entries[i].size());
            f.push_back(entries[i].substr(at, cut - at));
        }
        // Asserted, not just expected, because f[3] on the next line needs the fields to be there.
        ASSERT_EQ(f.size(), 8u) << entries[i];
        EXPECT_EQ(f[3], seatIndex[i]) << entries[i];
    }
    EXPECT_EQ(text.back() != '|', true);
}

TEST_F(TurnsTest, TheJackpotCounterFollowsTheBoardsRulesAtTheDeal) {
    auto jackpot = host->gameScreen->jackPot();
    // The expected values alternate, so from the second case on each deal has to change the
    // counter; a deal that left it alone would fail. The 9 is tried both beside another rule and
    // by itself.
    for (const auto& [rules, shown] : std::vector<std::pair<std::string, bool>>{
             {"1,9", true}, {"2,8", false}, {"9", true}, {"", false}}) {
        host->global->rules = rules;
        pm(deal(MINE));
        EXPECT_EQ(jackpot->visible(), shown) << rules;
        // Lets the animation run out before the next deal message arrives.
        loop.advance(1600);
    }
}

class ViewerTurnsTest : public TurnsTest {
  protected:
    ViewerTurnsTest() {
        // Runs after the TurnsTest constructor, so the listeners are already in place; the
        // viewer's test still counts one end through them.
        seatBoard(-1, 4);
    }
};

TEST_F(ViewerTurnsTest, AViewerSeesTheDealFaceDown) {
    auto m = deal(Cards(9, 52));
    m["upi"] = players(4, 1002);
    m.erase("lc");
    // These rules would show the counter to a seated player. It is hidden first, so finding it
    // still hidden after the deal proves that a viewer's deal does not touch it.
    host->global->rules = "1,9";
    host->gameScreen->jackPot()->hide();
    pm(m);
    EXPECT_EQ(game->table().MPlayerNo, 0);
    EXPECT_FALSE(state().startMatchTime.has_value());
    EXPECT_FALSE(host->gameScreen->jackPot()->visible());  // a viewer's deal leaves it
    loop.advance(1600);
    ASSERT_EQ(ended, 1);
    // At least nine, because the player who goes first holds ten.
    for (int p = 1; p <= 4; ++p) EXPECT_GE(seat(p)->getBoxCards()->TotalCard, 9) << p;
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_TRUE(controls().cardRemain_btn()->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_TRUE(game->table().soundsPlayed.empty());
}

TEST_F(TurnsTest, ADealWithNobodyOnTheTableStillEnds) {
    seatBoard(-1, 0);
    auto m = deal(Cards{});
    m["upi"] = json::array({{{"uid", 2001}, {"pn", 1}, {"pos", 7}}, {{"uid", 2002}, {"pn", 2}, {"pos", 8}}});
    pm(m);
    EXPECT_FALSE(controls().compoChiaBai()->visible());
    // With nobody to deal to there is no animation and FINISH_ALL is not raised, so the end of the
    // deal shows in the remaining-cards button instead.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(controls().cardRemain_btn()->visible());  // 52 - 19 = 33 cards left
}

// After a deal of four with the local player first and the animation over.
class PlayTest : public TurnsTest {
  protected:
    PlayTest() {
        pm(deal(MINE));
        loop.advance(1600);
    }
};

TEST_F(PlayTest, DiscardsOfOthersAndTheirEcho) {
    // Player 2 discards 8H; player 3 is next to eat or draw.
    pm({{"cmd", 2}, {"c", card("8H")}, {"pn", 2}, {"np", 3}, {"na", 90}, {"vhp", false}});
    // Player 1 was to move, but the handler goes by the message: the discard is booked to pn 2 and
    // the turn passes to np 3.
    EXPECT_EQ(state().previousCard, card("8H"));
    EXPECT_EQ(state().currentPlayer, 3);
    EXPECT_EQ(seat(2)->getBoxCardsDown()->Cards_, cards("8H"));
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 8);
    EXPECT_EQ(state().getUserByPlayerNo(2)->listCardsDown, cards("8H"));
    EXPECT_TRUE(panel(3)->clockRunning());
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
    ASSERT_FALSE(game->table().soundsPlayed.empty());
    EXPECT_EQ(game->table().soundsPlayed.back(), 9);
    // A refused discard is dropped.
    pm({{"cmd", 2}, {"c", card("9H")}, {"pn", 3}, {"np", 4}, {"na", 90}, {"em", "Không hợp lệ"}});
    // Had the refused message been applied, the turn would have gone to its np, 4.
    EXPECT_EQ(state().currentPlayer, 3);
    // Player 3 draws: the previous discard can no longer be eaten.
    pm({{"cmd", 6}, {"c", 52}, {"pn", 3}, {"na", 2}, {"rct", 14}});
    loop.advance(1000);
    EXPECT_EQ(state().nextAction, 2);
    EXPECT_EQ(seat(3)->getBoxCards()->TotalCard, 10);
    EXPECT_EQ(state().getUserByPlayerNo(3)->listCardPlay.size(), 11u);
    auto last = seat(2)->getBoxCardsDown()->cardOf(card("8H"));
    EXPECT_EQ(last->y(), 0);
}

TEST_F(PlayTest, TheLocalDiscardWithAndWithoutItsEcho) {
    // Shown at once by the discard button, the echo adds nothing twice.
    seat(1)->getBoxCardsDown()->AddDownCard(card("KC"));
    // Does by hand what goes with an early display: the card leaves the hand and the play list,
    // joins the discards, and the flag is set. The echo then clears the flag, so the later 9S,
    // sent without it, is applied in full.
    own().RemoveCard(card("KC"));
    state().getUserByPlayerNo(1)->removeCardFromListCardPlay({card("KC")});
    state().getUserByPlayerNo(1)->addCardToListCardDown(card("KC"));
    state().isAlreadyDownCard = true;
    pm({{"cmd", 2}, {"c", card("KC")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("KC"));
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardsDown, cards("KC"));
    EXPECT_FALSE(state().isAlreadyDownCard);
    EXPECT_EQ(own().Cards_.size(), 9u);
    // Without the early display (a move the server made for the player): applied here.
    pm({{"cmd", 6}, {"c", card("6D")}, {"pn", 2}, {"na", 2}, {"rct", 14}});
    // The pile holds 52 - 37 = 15 cards after the deal, so rct runs 14, 13, 12, 11 over the four
    // draws of this round.
    pm({{"cmd", 2}, {"c", card("6D")}, {"pn", 2}, {"np", 3}, {"na", 90}});
    pm({{"cmd", 6}, {"c", 52}, {"pn", 3}, {"na", 2}, {"rct", 13}});
    pm({{"cmd", 2}, {"c", card("TD")}, {"pn", 3}, {"np", 4}, {"na", 90}});
    pm({{"cmd", 6}, {"c", 52}, {"pn", 4}, {"na", 2}, {"rct", 12}});
    pm({{"cmd", 2}, {"c", card("TH")}, {"pn", 4}, {"np", 1}, {"na", 90}});
    EXPECT_TRUE(controls().nhanBai_btn()->visible());
    ASSERT_FALSE(game->table().soundsPlayed.empty());
    EXPECT_EQ(game->table().soundsPlayed.back(), 6);
    pm({{"cmd", 6}, {"c", card("8D")}, {"pn", 1}, {"na", 2}, {"rct", 11}});
    loop.advance(1000);
    EXPECT_TRUE(own().haveCard(card("8D")));
    ASSERT_FALSE(game->table().soundsPlayed.empty());
    EXPECT_EQ(game->table().soundsPlayed.back(), 10);
    pm({{"cmd", 2}, {"c", card("9S")}, {"pn", 1}, {"np", 2}, {"na", 90}});
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("KC 9S"));
    EXPECT_FALSE(own().haveCard(card("9S")));
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardsDown, cards("KC 9S"));
}

TEST_F(PlayTest, TheLastFourthDiscardEndsTheTurnsWithoutEndSaid) {
    // Player 4 starts with three discards and the others with four, so QH is the sixteenth and
    // last. The message says end is false, so the stop has to come from counting the discards.
    for (int pn = 1; pn <= 4; ++pn) state().getUserByPlayerNo(pn)->listCardsDown = Cards(pn == 4 ? 3 : 4, 0);
    game->table().soundsPlayed.clear();
    pm({{"cmd", 2}, {"c", card("QH")}, {"pn", 4}, {"np", 1}, {"na", 90}, {"end", false}});
    // Every other player had four: nobody can eat it.
    EXPECT_EQ(seat(4)->getBoxCardsDown()->cardOf(card("QH"))->y(), 0);
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(panel(p)->clockRunning()) << p;
    EXPECT_TRUE(game->table().soundsPlayed.empty());
}

}  // namespace

// Stands after the unnamed namespace is closed; its names, PlayTest among them, stay visible in
// the rest of the file.
TEST_F(PlayTest, TheOwnClockRunningOutPutsTheRaisedCardsDown) {
    ASSERT_EQ(state().currentPlayer, 1);
    own().pressCard(card("9S"));
    own().pressCard(card("9C"));
    ASSERT_EQ(own().SelectedCards.size(), 2u);
    // Another seat's clock running out leaves the own choice alone and says nothing.
    game->table().enableTimer(2);
    // 21 seconds outlast the turn clock. The current player is still 1 throughout, so what counts
    // is whose clock ran out.
    loop.advance(21000);
    EXPECT_EQ(own().SelectedCards.size(), 2u);
    EXPECT_EQ(controls().turnPrompt().shown(), "");
    // The own one: the server moves for the player, nothing stays raised.
    game->table().enableTimer(1);
    loop.advance(21000);
    EXPECT_TRUE(own().SelectedCards.empty());
    for (int id : own().Cards_) EXPECT_EQ(own().cardOf(id)->y(), 0) << id;
    EXPECT_EQ(controls().turnPrompt().shown(), games::TurnPrompt::TIME_RAN_OUT);
}
