/*
 * Plays whole matches against the rules engine without table, host or clock. Each test builds a
 * fixed deck, feeds actions to apply or check, and reads the outcome from the returned refusal,
 * from lastMove and, once the match is over, from results. Cards are dealt from the front of the
 * deck and the pile follows, so the deck text alone decides each draw. The helpers below shorten
 * the common path: discard, draw and discard in turn, up to the fourth discard where melds are
 * laid down. Moves build on each other, so the order of the steps within a test matters.
 */
#include "games/phom/rules/U9LaMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "PhomCards.h"
#include "games/phom/rules/U9LaConstants.h"

namespace {

using phomtest::cards;
using u::Cards;
using u::PhomGuiNoi;
using u::U9LaConstants;
using u::U9LaMatch;
using Kind = U9LaMatch::Kind;
using Refusal = U9LaMatch::Refusal;

// A deck that deals the given hands (player 1 first; the first player's tenth card is `extra`)
// and then the pile: `pileFront`, then every other card in id order.
Cards deckOf(const std::vector<const char*>& hands, const char* extra, const char* pileFront = "") {
    // With two hands, cards 0 to 17 are the hands, 18 is the extra card and the pile starts at 19;
    // with three hands it starts at 28.
    Cards deck;
    for (const char* h : hands) {
        const Cards c = cards(h);
        // A hand of another size would shift every later card to the wrong player, so it stops the
        // test with the hand's text.
        if (c.size() != 9) throw std::invalid_argument(h);
        deck.insert(deck.end(), c.begin(), c.end());
    }
    deck.push_back(phomtest::card(extra));
    for (int id : cards(pileFront))
        deck.push_back(id);
    // Fills up with the cards not named yet, which brings the deck to 52 different ids; the match
    // refuses a short deck or a repeated card.
    for (int id = 0; id < 52; ++id)
        if (std::find(deck.begin(), deck.end(), id) == deck.end()) deck.push_back(id);
    return deck;
}

U9LaMatch::Action act(Kind kind, int pn, Cards c = {}, std::vector<PhomGuiNoi> entries = {}) {
    // SEND and CHANGE_MELD carry their cards in entries, by meld id, and leave c empty.
    return {kind, pn, std::move(c), std::move(entries)};
}

// The player to move draws and discards the card drawn.
void drawAndDiscard(U9LaMatch& m) {
    // Read before the draw and used for both moves, since the discard passes the turn on. The
    // drawn card is taken from lastMove before the discard replaces it, and the hand ends as it
    // began.
    const int pn = m.currentPlayer();
    ASSERT_EQ(m.apply(act(Kind::DRAW, pn)), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, pn, {m.lastMove().card})), Refusal::NONE);
}

TEST(U9LaMatch, TheDealGivesNineEachTenToTheFirstWhoDiscardsFirst) {
    for (int n = 2; n <= 4; ++n)
        for (int first = 1; first <= n; ++first) {
            Cards deck(52);
            std::iota(deck.begin(), deck.end(), 0);
            const U9LaMatch m(deck, n, first);
            for (int pn = 1; pn <= n; ++pn)
                EXPECT_EQ(m.hand(pn).size(), pn == first ? 10u : 9u);
            // For example 52 - 36 - 1 = 15 cards are left with four players and 33 with two.
            EXPECT_EQ(m.pile().size(), 52u - 9u * static_cast<size_t>(n) - 1u);
            EXPECT_EQ(m.currentPlayer(), first);
            EXPECT_EQ(m.nextAction(), U9LaConstants::DOWN_CARD);
            EXPECT_EQ(m.star(), first);
            EXPECT_EQ(m.lastCard(), -1);
            EXPECT_EQ(m.roundIndex(), 1);
        }
    Cards deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    EXPECT_THROW(U9LaMatch(deck, 1, 1), std::invalid_argument);
    EXPECT_THROW(U9LaMatch(deck, 5, 1), std::invalid_argument);
    EXPECT_THROW(U9LaMatch(deck, 3, 4), std::invalid_argument);
    // Still 52 cards long, but with 4 twice and 5 gone, so the length alone would not give it
    // away. The deck after it has no repeat and is one card short.
    Cards twice = deck;
    twice[5] = 4;
    EXPECT_THROW(U9LaMatch(twice, 2, 1), std::invalid_argument);
    EXPECT_THROW(U9LaMatch(Cards(deck.begin(), deck.end() - 1), 2, 1), std::invalid_argument);
}

TEST(U9LaMatch, AnEatTakesTheDiscardIntoAMeldAndTheStar) {
    // Player 2 holds 8H 9H for the 7H player 1 discards.
    const Cards deck = deckOf({"AS 2S 3S 7D 7C JH JD JC 4D", "8H 9H KS KC 2D 5C 6S TS QD"}, "7H");
    // The second rule flag is the one that varies: KS KC make no meld with 7H and pass with the
    // flag set. The refusals below go through check, which leaves the match as it was, so one
    // position serves them all.
    for (bool anLao : {false, true}) {
        U9LaMatch m(deck, 2, 1, {false, anLao, false});
        ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, cards("7H"))), Refusal::NONE);
        EXPECT_EQ(m.lastMove().nextPlayer, 2);
        EXPECT_EQ(m.lastMove().nextAction, U9LaConstants::EAT_OR_GET);
        EXPECT_FALSE(m.lastMove().chot);
        // Only a whole meld, unless rule 7.
        EXPECT_EQ(m.check(act(Kind::EAT, 2, cards("KS KC"))),
                  anLao ? Refusal::NONE : Refusal::CANNOT_EAT);
        // Naming a held card twice, naming one card instead of two and naming the other player's
        // card all get the same refusal.
        EXPECT_EQ(m.check(act(Kind::EAT, 2, cards("8H 8H"))), Refusal::NOT_IN_HAND);
        EXPECT_EQ(m.check(act(Kind::EAT, 2, cards("8H"))), Refusal::NOT_IN_HAND);
        EXPECT_EQ(m.check(act(Kind::EAT, 2, cards("8H AS"))), Refusal::NOT_IN_HAND);
        ASSERT_EQ(m.apply(act(Kind::EAT, 2, cards("8H 9H"))), Refusal::NONE);
        const auto& mv = m.lastMove();
        ASSERT_TRUE(mv.phom);
        EXPECT_EQ(mv.phom->listCards(), cards("7H 8H 9H"));
        EXPECT_EQ(mv.phom->cardAnId(), phomtest::card("7H"));
        EXPECT_EQ(mv.phom->playerNo(), 1);  // the player eaten from
        EXPECT_FALSE(mv.phom->isLAO());
        EXPECT_GT(mv.phom->id(), 0);
        EXPECT_EQ(mv.previousStar, 1);
        EXPECT_EQ(mv.star, 2);
        EXPECT_EQ(mv.cardReceiver, 0);  // the star holder is the one eaten from: nothing moves
        EXPECT_EQ(mv.numGa, 1);
        EXPECT_EQ(mv.numK, 0);
        EXPECT_FALSE(mv.anChot);
        EXPECT_EQ(mv.coinWin, 1);
        EXPECT_EQ(mv.coinLose, -1);
        EXPECT_EQ(mv.nextAction, U9LaConstants::DOWN_CARD);
        // The eaten card moves from the discarder's row into the meld, and the two cards from the
        // hand go with it: 9 - 2 = 7.
        EXPECT_TRUE(m.discards(1).empty());
        EXPECT_EQ(m.hand(2).size(), 7u);
        EXPECT_EQ(m.melds(2).size(), 1u);
        EXPECT_EQ(m.star(), 2);
        EXPECT_FALSE(m.lastCardEatable());
    }
}

TEST(U9LaMatch, TheStarHoldersLastDiscardMakesUpTheRowAnEatEmptied) {
    // Player 2 draws the 7H placed at the front of the pile and discards it for player 3, who
    // holds 8H 9H. This way the one eaten from is not the star holder, which is what makes a card
    // move.
    const Cards deck = deckOf(
        {"AS 2S 3S 7D 7C JH JD JC 4D", "KS KC 2D 5C 6S TS QD 9C 3H", "8H 9H AH 4C 6D 8D TC QS KH"},
        "4S", "7H");
    U9LaMatch m(deck, 3, 1);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, cards("4S"))), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::DRAW, 2)), Refusal::NONE);
    EXPECT_EQ(m.lastMove().card, phomtest::card("7H"));
    // 28 cards were dealt, three nines and the extra, and one has been drawn.
    EXPECT_EQ(m.lastMove().pileSize, 52 - 28 - 1);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 2, cards("7H"))), Refusal::NONE);
    // The draw made player 1's discard stale.
    ASSERT_EQ(m.apply(act(Kind::EAT, 3, cards("8H 9H"))), Refusal::NONE);
    EXPECT_EQ(m.lastMove().previousStar, 1);
    // The eat emptied player 2's row, so player 1, who held the star, gives up the 4S to it.
    // Player 1's row is then the empty one, and the star goes to the eater.
    EXPECT_EQ(m.lastMove().cardReceiver, 2);
    EXPECT_TRUE(m.discards(1).empty());
    EXPECT_EQ(m.discards(2), cards("4S"));
    EXPECT_EQ(m.star(), 3);
}

// Two players draw and discard what they drew until player 1's fourth discard, his chốt.
U9LaMatch toTheFirstLayDown(const Cards& deck, U9LaMatch::Rules rules = {}) {
    // Player 1 discards KD, then the six turns go 2, 1, 2, 1, 2, 1. That makes four discards for
    // player 1 and three for player 2, and each hand is back to its nine dealt cards, less KD.
    U9LaMatch m(deck, 2, 1, rules);
    m.apply(act(Kind::DISCARD, 1, cards("KD")));
    for (int turn = 0; turn < 6; ++turn)
        drawAndDiscard(m);
    return m;
}

// Player 1 holds a run and a set, with 12 + 9 + 5 = 26 points beside them. Player 2 holds a set, a
// 7S and a 4S that fit player 1's melds, and 2 + 6 + 8 + 10 = 26 points.
const char* kSendHands[] = {"AS 2S 3S 7H 7D 7C QC 9S 5D", "7S 4S JH JD JC 2D 6C 8C TD"};

TEST(U9LaMatch, TheFourthDiscardLaysDownThenSendsAndTheMatchEnds) {
    const Cards deck = deckOf({kSendHands[0], kSendHands[1]}, "KD");
    U9LaMatch m = toTheFirstLayDown(deck);
    EXPECT_TRUE(m.lastMove().chot);
    EXPECT_TRUE(m.lastMove().layDownRound);
    // The turn stays with the player who made the fourth discard, who has to lay down before
    // player 2 moves.
    EXPECT_EQ(m.lastMove().nextPlayer, 1);
    EXPECT_EQ(m.nextAction(), U9LaConstants::HA_PHOM);
    EXPECT_EQ(m.discards(1).size(), 4u);
    EXPECT_EQ(m.layDownList(1), (std::vector<Cards>{cards("7H 7D 7C"), cards("3S 2S AS")}));
    EXPECT_TRUE(m.layDownList(2).empty());
    // Every choice of the listed melds is a move.
    EXPECT_EQ(m.legalActions().size(), 4u);
    EXPECT_EQ(m.check(act(Kind::LAY_DOWN, 1, cards("KH"))), Refusal::NOT_IN_HAND);

    // The cards come as one flat list; the match sorts them into the two melds itself.
    ASSERT_EQ(m.apply(act(Kind::LAY_DOWN, 1, cards("7H 7D 7C AS 2S 3S"))), Refusal::NONE);
    EXPECT_EQ(m.lastMove().melds.size(), 2u);
    EXPECT_TRUE(m.lastMove().sendable.empty());  // nobody else has laid down
    EXPECT_EQ(m.lastMove().nextPlayer, 2);
    EXPECT_EQ(m.lastMove().nextAction, U9LaConstants::EAT_OR_GET);
    EXPECT_EQ(m.hand(1), cards("QC 9S 5D"));  // 9 - 6 cards, as the other clients count
    EXPECT_TRUE(m.laidDown(1));

    drawAndDiscard(m);
    ASSERT_EQ(m.apply(act(Kind::LAY_DOWN, 2, cards("JH JD JC"))), Refusal::NONE);
    // The match hands out the meld ids, so they are read back here. The set was listed first and
    // the run second, and a send has to name the right one.
    const int set7 = m.melds(1)[0].id(), runS = m.melds(1)[1].id();
    EXPECT_EQ(m.lastMove().sendable,
              (std::vector<PhomGuiNoi>{{set7, cards("7S")}, {runS, cards("4S")}}));
    EXPECT_EQ(m.nextAction(), U9LaConstants::GUI_NOI);
    EXPECT_EQ(m.sendable(2), m.lastMove().sendable);
    // Three ways to fail: a held card that does not fit the meld, an id that no meld has, and a
    // card of the other player.
    EXPECT_EQ(m.check(act(Kind::SEND, 2, {}, {{set7, cards("4S")}})), Refusal::CANNOT_SEND);
    EXPECT_EQ(m.check(act(Kind::SEND, 2, {}, {{99, cards("7S")}})), Refusal::CANNOT_SEND);
    EXPECT_EQ(m.check(act(Kind::SEND, 2, {}, {{set7, cards("7H")}})), Refusal::NOT_IN_HAND);
    ASSERT_EQ(m.apply(act(Kind::SEND, 2, {}, {{set7, cards("7S")}, {runS, cards("4S")}})),
              Refusal::NONE);
    EXPECT_EQ(m.lastMove().sent,
              (std::vector<PhomGuiNoi>{{set7, cards("7S")}, {runS, cards("4S")}}));
    EXPECT_EQ(m.melds(1)[0].listCards(), cards("7H 7D 7C 7S"));
    EXPECT_EQ(m.melds(1)[1].listCardGuiNoiCuaUserKhac, cards("4S"));
    EXPECT_EQ(m.sent(2).size(), 2u);
    // Both players have made four discards and laid down, so the send is the last move.
    EXPECT_TRUE(m.lastMove().end);
    ASSERT_TRUE(m.over());
    EXPECT_EQ(m.nextAction(), U9LaConstants::CHIA_BAI);

    // 26 points each: the one who laid down first wins; the second pays a bet.
    const auto& r = m.results();
    EXPECT_EQ(r[0].diem, 26);
    EXPECT_EQ(r[1].diem, 26);
    EXPECT_EQ(r[0].winrank, 1);
    EXPECT_EQ(r[1].winrank, 2);
    EXPECT_EQ(r[0].coin, 1);
    EXPECT_EQ(r[1].coin, -1);
    // The id is 2 to the 53rd plus 1, which a double cannot hold exactly; it has to come out digit
    // for digit.
    EXPECT_EQ(m.moreInfo(2, 9007199254740993LL),
              "9007199254740993,0,26,0,0,0,0,0,0,0,0:0:0:0,0:0:0:0,0,0,0,0,2");
    EXPECT_TRUE(m.legalActions().empty());
    EXPECT_EQ(m.apply(act(Kind::DRAW, 1)), Refusal::MATCH_OVER);
}

TEST(U9LaMatch, UnderRule8NothingIsSentAndLayingDownNothingIsMom) {
    const Cards deck = deckOf({kSendHands[0], kSendHands[1]}, "KD");
    U9LaMatch m = toTheFirstLayDown(deck, {false, false, true});
    // Laying down nothing is accepted although the hand has two melds, and it costs the player:
    // last place and four coins.
    ASSERT_EQ(m.apply(act(Kind::LAY_DOWN, 1, {})), Refusal::NONE);
    EXPECT_TRUE(m.melds(1).empty());
    drawAndDiscard(m);
    ASSERT_EQ(m.apply(act(Kind::LAY_DOWN, 2, cards("JH JD JC"))), Refusal::NONE);
    EXPECT_TRUE(m.lastMove().sendable.empty());
    // With sending ruled out, the match ends at the lay-down itself, without a turn for sending.
    ASSERT_TRUE(m.over());
    const auto& r = m.results();
    EXPECT_EQ(r[0].numMom, 1);
    EXPECT_EQ(r[0].winrank, 2);
    EXPECT_EQ(r[0].coin, -4);
    EXPECT_EQ(r[1].winrank, 1);
    // The jacks are laid down. The 7S and 4S stay in the hand because nothing can be sent, so the
    // sum is 26 + 11 = 37.
    EXPECT_EQ(r[1].diem, 7 + 4 + 2 + 6 + 8 + 10);
}

TEST(U9LaMatch, AnEatenChotAndAPlayerWhoLaidDownPlaysOn) {
    // Player 2 eats player 1's chốt 5D with 5S 5C.
    U9LaMatch m(deckOf({"AS 2S 3S 7H 7D 7C QC 9S 5D", "5S 5C JH JD JC 2D 6C 8C TD"}, "KD"), 2, 1);
    m.apply(act(Kind::DISCARD, 1, cards("KD")));
    // One turn fewer than in toTheFirstLayDown: player 1 has three discards and then makes the
    // fourth by hand, so that it is the 5D and not the card drawn.
    for (int turn = 0; turn < 5; ++turn)
        drawAndDiscard(m);
    ASSERT_EQ(m.apply(act(Kind::DRAW, 1)), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, cards("5D"))), Refusal::NONE);
    ASSERT_TRUE(m.lastMove().chot);
    ASSERT_EQ(m.apply(act(Kind::LAY_DOWN, 1, cards("7H 7D 7C AS 2S 3S"))), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::EAT, 2, cards("5S 5C"))), Refusal::NONE);
    const auto& mv = m.lastMove();
    EXPECT_TRUE(mv.anChot);
    // An eaten chốt is not counted in numGa as well; it has its own mark and pays 2 where a first
    // ordinary eat pays 1.
    EXPECT_EQ(mv.numGa, 0);
    EXPECT_EQ(mv.coinWin, 2);
    EXPECT_EQ(m.discards(1).size(), 3u);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 2, cards("2D"))), Refusal::NONE);
    ASSERT_TRUE(m.lastMove().chot);
    // The eaten 5D is named along with the cards from the hand, though it already lies in a meld.
    ASSERT_EQ(m.apply(act(Kind::LAY_DOWN, 2, cards("JH JD JC 5D 5S 5C"))), Refusal::NONE);
    // Player 1 is short of four discards again: he plays on, drawing only.
    EXPECT_EQ(m.currentPlayer(), 1);
    EXPECT_EQ(m.check(act(Kind::EAT, 1, cards("QC 9S"))), Refusal::CANNOT_EAT);
    drawAndDiscard(m);
    // This is player 1's fourth discard once more, but he has laid down already, so it asks for no
    // second lay-down and ends the match.
    EXPECT_FALSE(m.lastMove().chot);
    ASSERT_TRUE(m.over());
    const auto& r = m.results();
    EXPECT_EQ(r[0].diem, 12 + 9 + 3);  // QC 9S and the 3C drawn before the chốt
    EXPECT_EQ(r[0].winrank, 1);        // a tie: he laid down first
    // 6C, 8C and TD are left: 24 points, the same as player 1's.
    EXPECT_EQ(r[1].diem, 6 + 8 + 10);
    EXPECT_EQ(r[1].intChot, 1);
    EXPECT_EQ(r[0].intLooseChot, 1);
    // Player 1 pays 2 for the eaten chốt and gets 1 from the second place; player 2's sum is the
    // mirror of it.
    EXPECT_EQ(r[0].coin, -2 + 1);
    EXPECT_EQ(r[1].coin, 2 - 1);
}

TEST(U9LaMatch, UnderRule2AnEatenKIsMarkedForItsRound) {
    const Cards deck = deckOf({"AS 2S 3S 7H 7D 7C QC 9S 5D", "KS KD JH JD JC 2D 6C 8C TD"}, "KH");
    // Runs the same moves with the first rule flag off and on. With it on, the eat is counted in
    // numK, tied to round 1 and pays 2; the meld's own numGa is 1 either way.
    for (bool caK : {false, true}) {
        SCOPED_TRACE(caK);
        U9LaMatch m(deck, 2, 1, {caK, false, false});
        ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, cards("KH"))), Refusal::NONE);
        ASSERT_EQ(m.apply(act(Kind::EAT, 2, cards("KS KD"))), Refusal::NONE);
        EXPECT_EQ(m.lastMove().numK, caK ? 1 : 0);
        EXPECT_EQ(m.lastMove().ankVong, caK ? 1 : 0);
        EXPECT_EQ(m.lastMove().numGa, caK ? 0 : 1);
        EXPECT_EQ(m.lastMove().coinWin, caK ? 2 : 1);
        EXPECT_EQ(m.lastMove().phom->numGa(), 1);
        ASSERT_EQ(m.apply(act(Kind::LEAVE, 1)), Refusal::NONE);
        ASSERT_TRUE(m.over());
        // The third field is the points of all cards still in the hand, since nobody has laid
        // down: 33 for the jacks and 2 + 6 + 8 + 10 give 59. With the rule on, the eaten K stands
        // in the first place of a four-part group; otherwise a later field counts it.
        EXPECT_EQ(m.moreInfo(2, 7), caK ? "7,0,59,0,0,0,0,0,0,0,1:0:0:0,0:0:0:0,0,0,0,0,1"
                                        : "7,0,59,0,0,0,0,0,0,0,0:0:0:0,0:0:0:0,1,0,0,0,1");
        EXPECT_EQ(m.moreInfo(1, 8), caK ? "8,0,53,0,0,0,0,0,0,1,0:0:0:0,1:0:0:0,0,0,0,0,2"
                                        : "8,0,53,0,0,0,0,0,0,1,0:0:0:0,0:0:0:0,0,1,0,0,2");
    }
}

TEST(U9LaMatch, UWithOneCardLeftOrNoneAndTheDenOfTheOneEatenFrom) {
    struct Case {
        const char* first;
        const char* extra;
        int kind;
        size_t groups;
    };
    // Ten cards, nine of them in melds. KD fits nowhere and makes a fourth group of one card,
    // while 4S lengthens the spade run and leaves three groups with nothing over.
    for (const Case& c : {Case{"AS 2S 3S 7H 7D 7C JH JD JC", "KD", U9LaMatch::U_THUONG, 4},
                          Case{"AS 2S 3S 7H 7D 7C JH JD JC", "4S", U9LaMatch::U_TRON, 3}}) {
        U9LaMatch m(deckOf({c.first, "KS KC 2D 5C 6S TS QD 9C 3H"}, c.extra), 2, 1);
        EXPECT_TRUE(m.canDeclareU(1));
        EXPECT_FALSE(m.canDeclareU(2));
        EXPECT_EQ(m.check(act(Kind::DECLARE_U, 2)), Refusal::NOT_YOUR_TURN);
        ASSERT_EQ(m.apply(act(Kind::DECLARE_U, 1)), Refusal::NONE);
        EXPECT_EQ(m.lastMove().uKind, c.kind);
        EXPECT_EQ(m.lastMove().groups.size(), c.groups);
        EXPECT_TRUE(m.over());
        EXPECT_EQ(m.results()[0].uType, c.kind);
        EXPECT_EQ(m.results()[0].winrank, 1);
        EXPECT_EQ(m.results()[0].coin, 5);
        EXPECT_EQ(m.results()[1].uType, 0);
        EXPECT_EQ(m.results()[1].coin, -5);
    }
    // U right after eating: the player eaten from pays for everyone.
    U9LaMatch den(deckOf({"AS 2S 4D 7D 7C JS QS QD 9C", "8H 9H 2H 3H 4H JH JD JC KD",
                          "KS KC 2D 5C 6S TS 3D 9D 3C"},
                         "7H"),
                  3, 1);
    ASSERT_EQ(den.apply(act(Kind::DISCARD, 1, cards("7H"))), Refusal::NONE);
    // Without the 7H the 8H 9H are no meld. After the eat the hand has three melds, 7H 8H 9H, 2H
    // 3H 4H and the jacks, with KD left over.
    EXPECT_FALSE(den.canDeclareU(2));
    ASSERT_EQ(den.apply(act(Kind::EAT, 2, cards("8H 9H"))), Refusal::NONE);
    ASSERT_TRUE(den.canDeclareU(2));
    ASSERT_EQ(den.apply(act(Kind::DECLARE_U, 2)), Refusal::NONE);
    const auto& r = den.results();
    EXPECT_EQ(r[1].uType, U9LaMatch::U_THUONG);
    EXPECT_EQ(r[0].uType, U9LaMatch::DEN);
    EXPECT_EQ(r[2].uType, 0);
    // The eat costs player 1 one coin, and the U costs 5 for each of the two losers, all charged
    // to him: -1 - 10 = -11. Player 3 pays nothing.
    EXPECT_EQ(r[0].coin, -1 - 10);
    EXPECT_EQ(r[1].coin, 1 + 10);
    EXPECT_EQ(r[2].coin, 0);
    EXPECT_EQ(den.lastMove().groups.front(), cards("7H 8H 9H"));
}

TEST(U9LaMatch, UKhanIsClaimedBeforeTheFirstMove) {
    // Nine ranks, and cards of a suit three ranks apart: no meld, and no two that could share
    // one.
    const Cards deck = deckOf({"KS KC 2D 5H 6S TS QD 9H 3H", "AS 4S 7S 2C 5C 8C 3D 6D 9D"}, "JH");
    // Player 1 is to move, yet player 2 may claim: this claim does not wait for the turn. Player
    // 1's KS KC are a pair that could grow into a set, so he has none.
    U9LaMatch m(deck, 2, 1);
    EXPECT_TRUE(m.autoWin(2));
    EXPECT_FALSE(m.autoWin(1));
    EXPECT_EQ(m.legalActions().front().kind, Kind::AUTO_WIN);
    // A copy, so the discard that ends player 2's right to claim leaves m before its first move
    // for the claim below.
    U9LaMatch later = m;
    ASSERT_EQ(later.apply(act(Kind::DISCARD, 1, cards("JH"))), Refusal::NONE);
    EXPECT_FALSE(later.autoWin(2));
    EXPECT_EQ(later.check(act(Kind::AUTO_WIN, 2)), Refusal::NO_U);

    ASSERT_EQ(m.apply(act(Kind::AUTO_WIN, 2)), Refusal::NONE);
    EXPECT_EQ(m.lastMove().uKind, U9LaMatch::U_KHAN);
    EXPECT_EQ(m.lastMove().groups, std::vector<Cards>{m.hand(2)});
    EXPECT_EQ(m.results()[1].uType, U9LaMatch::U_KHAN);
    EXPECT_EQ(m.results()[1].winrank, 1);
}

TEST(U9LaMatch, LeaversLoseTheirTurnAndStarAndTheLastOneLeftWins) {
    Cards deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    U9LaMatch m(deck, 4, 1);
    // Not the player to move: the turn stays.
    ASSERT_EQ(m.apply(act(Kind::LEAVE, 2)), Refusal::NONE);
    // A next player of 0 means that the move did not pass the turn on; currentPlayer still tells
    // who is to move.
    EXPECT_EQ(m.lastMove().nextPlayer, 0);
    EXPECT_EQ(m.lastMove().star, 1);
    EXPECT_EQ(m.check(act(Kind::LEAVE, 2)), Refusal::NOT_A_PLAYER);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, {m.hand(1)[0]})), Refusal::NONE);
    EXPECT_EQ(m.lastMove().nextPlayer, 3);  // player 2 is passed over
    // The star holder: the star passes on, the turn stays.
    ASSERT_EQ(m.apply(act(Kind::LEAVE, 1)), Refusal::NONE);
    // The star skips player 2, who has left, and goes to the next one still in the match.
    EXPECT_EQ(m.lastMove().star, 3);
    EXPECT_EQ(m.lastMove().nextPlayer, 0);
    EXPECT_EQ(m.currentPlayer(), 3);
    // The player to move, with one player left: the match ends.
    ASSERT_EQ(m.apply(act(Kind::LEAVE, 3)), Refusal::NONE);
    EXPECT_EQ(m.lastMove().nextPlayer, 0);
    EXPECT_EQ(m.lastMove().star, 4);
    EXPECT_TRUE(m.lastMove().end);
    ASSERT_TRUE(m.over());
    const auto& r = m.results();
    EXPECT_EQ(r[3].winrank, 1);
    // Each of the three leavers pays 4 to the one who stayed: 3 x 4 = 12.
    EXPECT_EQ(r[3].coin, 12);
    for (int k : {0, 1, 2}) {
        EXPECT_EQ(r[static_cast<size_t>(k)].isLeaver, 1);
        EXPECT_EQ(r[static_cast<size_t>(k)].coin, -4);
    }
}

TEST(U9LaMatch, MovesOutOfTurnOrPlaceAreRefused) {
    const Cards deck = deckOf({"AS 2S 3S 7D 7C JH JD 9C 4D", "8H 9H KS KC 2D 5C 6S TS QD"}, "7H");
    U9LaMatch m(deck, 2, 1);
    struct Case {
        U9LaMatch::Action action;
        Refusal refusal;
    };
    // All of these go through apply on one match, so each refusal must also leave the match
    // unchanged for the next. Player 1 has to discard, which makes drawing, eating, laying down
    // and sending out of turn even for him. Players 0 and 3 do not exist in a match of two.
    const Case atStart[] = {
        {act(Kind::DRAW, 1), Refusal::NOT_YOUR_TURN},
        {act(Kind::DISCARD, 2, cards("8H")), Refusal::NOT_YOUR_TURN},
        {act(Kind::DISCARD, 1, cards("8H")), Refusal::NOT_IN_HAND},
        {act(Kind::DISCARD, 1, cards("7H AS")), Refusal::NOT_IN_HAND},
        {act(Kind::DISCARD, 1, {}), Refusal::NOT_IN_HAND},
        {act(Kind::EAT, 1, cards("AS 2S")), Refusal::NOT_YOUR_TURN},
        {act(Kind::LAY_DOWN, 1, {}), Refusal::NOT_YOUR_TURN},
        {act(Kind::SKIP_SEND, 1), Refusal::NOT_YOUR_TURN},
        {act(Kind::SEND, 1, {}, {{1, cards("AS")}}), Refusal::NOT_YOUR_TURN},
        {act(Kind::DECLARE_U, 1), Refusal::NO_U},
        {act(Kind::AUTO_WIN, 1), Refusal::NO_U},
        {act(Kind::DRAW, 0), Refusal::NOT_A_PLAYER},
        {act(Kind::LEAVE, 3), Refusal::NOT_A_PLAYER},
    };
    for (const auto& c : atStart)
        EXPECT_EQ(m.apply(c.action), c.refusal) << static_cast<int>(c.action.kind);
    EXPECT_EQ(m.hand(1).size(), 10u);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, cards("4D"))), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::DRAW, 2)), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 2, cards("QD"))), Refusal::NONE);
    // Player 1 may not eat with a card he does not hold, nor eat after drawing.
    EXPECT_EQ(m.check(act(Kind::EAT, 1, cards("QS QC"))), Refusal::NOT_IN_HAND);
    ASSERT_EQ(m.apply(act(Kind::DRAW, 1)), Refusal::NONE);
    // JH and JD are both in the hand, so this refusal comes from the draw just made and not from
    // the cards.
    EXPECT_EQ(m.check(act(Kind::EAT, 1, cards("JH JD"))), Refusal::NOT_YOUR_TURN);
    EXPECT_EQ(m.check(act(Kind::DRAW, 1)), Refusal::NOT_YOUR_TURN);
}

TEST(U9LaMatch, AnEatenMeldChangesIntoAnotherMeldOfItsEatenCard) {
    // Player 2 eats the 7H with 8H 9H and holds 7S 7C as well.
    const Cards deck = deckOf({"AS 2S 3S 7D 4C JH JD JC 4D", "8H 9H 7S 7C 2D 5C 6S TS QD"}, "7H");
    U9LaMatch m(deck, 2, 1);
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 1, cards("7H"))), Refusal::NONE);
    ASSERT_EQ(m.apply(act(Kind::EAT, 2, cards("8H 9H"))), Refusal::NONE);
    // The meld's id is read from the match; the change has to name it, and id + 1 serves below as
    // one that no meld has.
    const int id = m.melds(2)[0].id();
    struct Case {
        std::vector<PhomGuiNoi> entries;
        Refusal refusal;
    };
    const Case refused[] = {
        {{{id, cards("7S 7C 7D")}}, Refusal::NOT_IN_HAND},  // 7D is player 1's
        {{{id, cards("7S 7C 2D")}}, Refusal::CANNOT_EAT},   // no meld
        {{{id, cards("8H 7S 7C")}}, Refusal::CANNOT_EAT},   // without the eaten card
        {{{id + 1, cards("7H 7S 7C")}}, Refusal::CANNOT_EAT},
        {{}, Refusal::NOT_YOUR_TURN},
    };
    // Each refused change has to leave the eaten meld as it was, because the next case and the
    // accepted change start from it.
    for (const auto& c : refused)
        EXPECT_EQ(m.apply(act(Kind::CHANGE_MELD, 2, {}, c.entries)), c.refusal);
    // Whoever's turn it is; the turn stays where it was.
    ASSERT_EQ(m.apply(act(Kind::DISCARD, 2, cards("QD"))), Refusal::NONE);
    // 7H stays in the meld, 7S 7C leave the hand and 8H 9H return to it, so the hand keeps its six
    // cards. Player 1 is to move at this point, and the change takes nothing from his turn.
    ASSERT_EQ(m.apply(act(Kind::CHANGE_MELD, 2, {}, {{id, cards("7H 7S 7C")}})), Refusal::NONE);
    const auto& mv = m.lastMove();
    ASSERT_TRUE(mv.oldPhom && mv.phom);
    EXPECT_EQ(mv.oldPhom->listCards(), cards("7H 8H 9H"));
    EXPECT_EQ(mv.phom->listCards(), cards("7H 7S 7C"));
    // The new meld keeps the old one's id and its eaten card, so whoever refers to the meld by id
    // still finds it.
    EXPECT_EQ(mv.phom->id(), id);
    EXPECT_EQ(mv.phom->cardAnId(), phomtest::card("7H"));
    EXPECT_EQ(mv.melds.size(), 1u);
    EXPECT_EQ(m.melds(2)[0].listCards(), cards("7H 7S 7C"));
    Cards hand = m.hand(2);
    std::sort(hand.begin(), hand.end());
    Cards want = cards("8H 9H 2D 5C 6S TS");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(hand, want);
    EXPECT_EQ(m.currentPlayer(), 1);
    EXPECT_EQ(m.nextAction(), U9LaConstants::EAT_OR_GET);
}

}  // namespace
