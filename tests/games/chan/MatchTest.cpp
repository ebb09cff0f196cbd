/*
 * Drives ChanMatch through whole sequences of moves and checks both the steps it answers and the
 * state it is left in. A test deals from a stacked deck, so the hands and next draws it relies on
 * are fixed, then feeds moves to play and compares the replies with hand-built steps. Moves depend
 * on those before them: a draw, pass or eat is reachable only once a discard has put a card in
 * play. Refused moves are compared against a copy of the match, while accepted ones carry it
 * forward to a win or a drawn end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ChanCards.h"
#include "MatchDecks.h"
#include "games/chan/rules/DanhChanCommand.h"

namespace {

using danhchan::ChanMatch;
using C = danhchan::DanhChanCommand;
using Kind = ChanMatch::Move::Kind;
using Step = ChanMatch::Step;
using Cards = std::vector<int>;
using namespace chantest;

// The default of -1 means no card is named, as for draws, passes and claims; the same -1 appears
// in steps that carry no card.
ChanMatch::Move move(Kind kind, int playerNo, int card = -1) {
    return {kind, playerNo, card};
}

// Fills only the five common fields and leaves the others at their defaults. A test expecting
// more, such as lc, nbc, crv or rct, must set it on the result before comparing.
Step step(int cmd, int pn, int c, int np, int na) {
    Step s;
    s.cmd = cmd;
    s.pn = pn;
    s.c = c;
    s.np = np;
    s.na = na;
    return s;
}

// Plays a move that must be accepted and answers its one step.
Step played(ChanMatch& m, ChanMatch::Move mv) {
    // EXPECT is needed here because ASSERT cannot be used in a function that returns a value. A
    // refused move therefore goes on to the return, which must not call front() on an empty list.
    // Moves that end in a win answer several steps, so tests call play directly for those.
    const auto r = m.play(mv);
    EXPECT_TRUE(r.accepted) << r.em;
    EXPECT_EQ(r.steps.size(), 1u);
    return r.steps.empty() ? Step{} : r.steps.front();
}

bool has(const std::vector<ChanMatch::Move>& moves, const ChanMatch::Move& m) {
    return std::find(moves.begin(), moves.end(), m) != moves.end();
}

// The deal runs from the first player and wraps round. With player 3 first of four, the deck is
// cut at 20, 39, 58 and 77 for players 3, 4, 1 and 2, which leaves 100 - 77 = 23 cards in the
// pile.
TEST(ChanMatch, TheFirstPlayerGetsTwentyWithTheCardTurnedUpAndDiscardsFirst) {
    const Cards deck = deckFor({{}, {}, {}, {}});
    const auto dealt = ChanMatch::deal(deck, 4, 3, "1,2");
    const ChanMatch& m = dealt.match;
    EXPECT_TRUE(dealt.steps.empty());
    EXPECT_EQ(m.seat(3).hand, Cards(deck.begin(), deck.begin() + 20));
    EXPECT_EQ(m.cardFirstPlay(), deck[19]);
    EXPECT_EQ(m.seat(4).hand, Cards(deck.begin() + 20, deck.begin() + 39));
    EXPECT_EQ(m.seat(1).hand, Cards(deck.begin() + 39, deck.begin() + 58));
    EXPECT_EQ(m.seat(2).hand, Cards(deck.begin() + 58, deck.begin() + 77));
    EXPECT_EQ(m.pile(), Cards(deck.begin() + 77, deck.end()));
    EXPECT_EQ(m.pile().size(), 23u);
    EXPECT_EQ(m.currentPlayer(), 3);
    EXPECT_EQ(m.currentAction(), C::DANH);
    EXPECT_TRUE(m.bao() && m.boU());
    // Two players take 20 + 19 = 39 cards, leaving 61.
    EXPECT_EQ(ChanMatch::deal(deck, 2, 1, "").match.pile().size(), 61u);

    // Overwriting one card with its neighbour keeps the count at 100, so only the duplicate can be
    // the reason for the throw. The cases after it are a deck one card short, five players, one
    // player, and a first player numbered above the player count.
    Cards twice = deck;
    twice[5] = twice[6];
    EXPECT_THROW(ChanMatch::deal(twice, 4, 1, ""), std::invalid_argument);
    EXPECT_THROW(ChanMatch::deal(Cards(deck.begin(), deck.end() - 1), 4, 1, ""),
                 std::invalid_argument);
    EXPECT_THROW(ChanMatch::deal(deck, 5, 1, ""), std::invalid_argument);
    EXPECT_THROW(ChanMatch::deal(deck, 1, 1, ""), std::invalid_argument);
    EXPECT_THROW(ChanMatch::deal(deck, 3, 4, ""), std::invalid_argument);
}

// Three deals of the same discard differ only in who holds the other three copies: nobody, the
// next player, or a player further on.
TEST(ChanMatch, ADiscardGoesToTheNextPlayerOrFirstToWhoeverHoldsTheOtherThree) {
    const int card = V(5, 1);
    const Cards three = {V(5, 2), V(5, 3), V(5, 4)};
    {
        ChanMatch m = dealFor({{card}, {}, {}});
        EXPECT_EQ(played(m, move(Kind::Danh, 1, card)), step(C::DANH, 1, card, 2, 90));
        EXPECT_EQ(m.seat(1).lane, Cards{card});
        EXPECT_EQ(m.cardInPlay(), card);
    }
    {
        // The holder is also the next player, so the turn needs no detour: one combined action
        // offers him eating, Chiu or drawing.
        ChanMatch m = dealFor({{card}, three, {}});
        EXPECT_EQ(played(m, move(Kind::Danh, 1, card)).na, C::AN_HOAC_CHIU_HOAC_BOC);
        EXPECT_TRUE(has(m.legalMoves(), move(Kind::Chiu, 2)));
    }
    // Player 3 holds the three copies, so he is asked before player 2 and may only take the card
    // or give it up. The extra S(9) is the card he gives back later.
    ChanMatch m = dealFor({{card}, {}, {three[0], three[1], three[2], S(9)}});
    EXPECT_EQ(played(m, move(Kind::Danh, 1, card)), step(C::DANH, 1, card, 3, 94));
    EXPECT_EQ(m.legalMoves(),
              (std::vector<ChanMatch::Move>{move(Kind::Chiu, 3), move(Kind::BoChiu, 3)}));
    {
        // Works on a copy so that giving up and taking can both be tried from the same position.
        // Giving up returns the turn to player 2 with the same action he gets when nobody holds
        // the three copies.
        ChanMatch givenUp = m;
        EXPECT_EQ(played(givenUp, move(Kind::BoChiu, 3)), step(C::BOCHIU, 3, -1, 2, 90));
    }
    // Here lc lists just the three cards from the hand, while the eaten group also holds the
    // captured discard, in first place. The turn stays with player 3, who owes a card before play
    // can go on.
    Step chiu = step(C::CHIU, 3, card, 3, C::TRACUA);
    chiu.lc = three;
    chiu.nbc = 1;
    EXPECT_EQ(played(m, move(Kind::Chiu, 3)), chiu);
    EXPECT_TRUE(m.seat(1).lane.empty());
    EXPECT_EQ(m.seat(3).eaten, (std::vector<Cards>{{card, three[0], three[1], three[2]}}));
    // The card given back lies before the player whose card was taken; play goes on after him.
    Step back = step(C::TRACUA, 3, S(9), 2, 90);
    back.crv = 1;
    EXPECT_EQ(played(m, move(Kind::TraCua, 3, S(9))), back);
    EXPECT_EQ(m.seat(1).lane, Cards{S(9)});
    EXPECT_EQ(m.laneOwner(), 1);
}

TEST(ChanMatch, ADrawnCardIsTheDrawersAndAPassHandsItOn) {
    {
        ChanMatch m = dealFor({{V(5, 1)}, {}}, "", {S(9, 3)});
        played(m, move(Kind::Danh, 1, V(5, 1)));
        // The two-player pile starts at 61, so the first draw leaves rct at 60.
        Step draw = step(C::BOC_NOC, 2, S(9, 3), 2, C::AN_HOAC_DUOI);
        draw.rct = 60;
        EXPECT_EQ(played(m, move(Kind::BocNoc, 2)), draw);
        EXPECT_EQ(m.seat(2).lane, Cards{S(9, 3)});
        EXPECT_EQ(m.seat(1).lane, Cards{V(5, 1)});  // the card let go stays where it lies
        // Drawing let the discard go: the drawer's copy of it is now barred.
        EXPECT_EQ(m.seat(2).record.ListCardsCantEat, Cards{V(5, 2)});
        // After a pass the drawn card stays in the drawer's lane, but the right to eat it moves to
        // the next player, who may draw instead.
        EXPECT_EQ(played(m, move(Kind::Duoi, 2)), step(C::DUOI, 2, S(9, 3), 1, C::AN_HOAC_BOC));
        EXPECT_EQ(m.seat(2).lane, Cards{S(9, 3)});
    }
    {
        // Here the drawer himself holds the other three copies, so Chiu is added to his own
        // choices and nobody else is asked first.
        ChanMatch m = dealFor({{V(5, 1)}, {S(9, 2), S(9, 3), S(9, 4)}}, "", {S(9, 1)});
        played(m, move(Kind::Danh, 1, V(5, 1)));
        EXPECT_EQ(played(m, move(Kind::BocNoc, 2)).na, C::AN_HOAC_CHIU_HOAC_DUOI);
    }
    // Now the three copies are with the other player. He is asked before the drawer, and when he
    // gives up, the drawer gets back his usual choice of eating or passing.
    ChanMatch m = dealFor({{V(5, 1), S(9, 2), S(9, 3), S(9, 4)}, {}}, "", {S(9, 1)});
    played(m, move(Kind::Danh, 1, V(5, 1)));
    const Step draw = played(m, move(Kind::BocNoc, 2));
    EXPECT_EQ(std::pair(draw.np, draw.na), std::pair(1, C::CHIU_HOAC_BO_CHIU));
    EXPECT_EQ(played(m, move(Kind::BoChiu, 1)), step(C::BOCHIU, 1, -1, 2, C::AN_HOAC_DUOI));
}

TEST(ChanMatch, AnEatTakesTheCardFromItsLaneAndKeepsTheTurn) {
    ChanMatch m = dealFor({{V(5, 1)}, {}});
    played(m, move(Kind::Danh, 1, V(5, 1)));
    // The deal names no cards for player 2, so this confirms that the filled-up hand holds the
    // card the eat below depends on.
    ASSERT_TRUE(std::count(m.seat(2).hand.begin(), m.seat(2).hand.end(), V(5, 2)));

    // Each refusal must leave the match equal to this copy, which also lets the accepted eat below
    // start from the same position.
    const ChanMatch before = m;
    for (const auto& [mv, em] : std::vector<std::pair<ChanMatch::Move, std::string>>{
             {move(Kind::An, 2, S(9)), "Bạn không được ăn quân này."},      // no pair with it
             {move(Kind::An, 2, VN(5, 2)), "Bạn không được ăn quân này."},  // treo tranh
             {move(Kind::An, 2, V(5, 3)), "Bạn không có quân bài này."},
             {move(Kind::An, 1, V(2)), "Chưa đến lượt bạn."},
             {move(Kind::Duoi, 2), "Bây giờ không đi được nước này."},
         }) {
        const auto r = m.play(mv);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.em, em);
        EXPECT_EQ(m, before);
    }

    // The eating card comes first in lc and the captured one second, with prp naming player 1,
    // whose lane it left. One card leaves the hand of 19, giving 18, and no card is in play until
    // player 2 discards.
    Step eat = step(C::AN, 2, -1, 2, C::DANH);
    eat.lc = {V(5, 2), V(5, 1)};
    eat.prp = 1;
    EXPECT_EQ(played(m, move(Kind::An, 2, V(5, 2))), eat);
    EXPECT_TRUE(m.seat(1).lane.empty());
    EXPECT_EQ(m.seat(2).eaten, (std::vector<Cards>{{V(5, 2), V(5, 1)}}));
    EXPECT_EQ(m.seat(2).hand.size(), 18u);
    EXPECT_EQ(m.cardInPlay(), -1);
    EXPECT_EQ(m.currentPlayer(), 2);
}

// Drawing past V(5, 1) bars player 2's own V(5, 2), so eating the drawn V(5, 3) with it breaks a
// rule. With rule 1 on, the move goes through and b reports which kind of breach it was.
TEST(ChanMatch, UnderTheBaoRuleAnExemptedMoveIsAcceptedWithItsKind) {
    // The second player lets the discard go by drawing, then draws another copy of it.
    for (const char* rules : {"", "1"}) {
        SCOPED_TRACE(rules);
        ChanMatch m = dealFor({{V(5, 1)}, {}}, rules, {V(5, 3)});
        played(m, move(Kind::Danh, 1, V(5, 1)));
        played(m, move(Kind::BocNoc, 2));
        const auto r = m.play(move(Kind::An, 2, V(5, 2)));
        EXPECT_EQ(r.accepted, rules[0] == '1');
        if (r.accepted) {
            EXPECT_EQ(r.steps.at(0).b, 2);
        }
    }
    ChanMatch m = dealFor({{V(5, 1)}, {}}, "1");
    played(m, move(Kind::Danh, 1, V(5, 1)));
    EXPECT_EQ(played(m, move(Kind::An, 2, VN(5, 2))).b, 1);  // treo tranh
}

// Nine pairs, six of them chắn, and one card waiting: Lục Sách.
const Cards kWaiting = {V(2, 1), V(2, 2),  V(3, 1), V(3, 2),  V(4, 1), V(4, 2), V(6, 1),
                        V(6, 2), V(7, 1),  V(7, 2), V(8, 1),  V(8, 2), V(9, 1), VN(9, 1),
                        S(3, 1), VN(3, 1), S(4, 1), VN(4, 1), S(6, 1)};

// The discard completes player 2's nineteen cards, so a single play answers three steps: the
// discard with no next player or action, the announcement, and the win. The win lists all 20
// cards, with the winning pair apart in cbu.
TEST(ChanMatch, WithoutBoUTheServerDeclaresTheWin) {
    ChanMatch m = dealFor({{S(6, 2)}, kWaiting, {}});
    const auto r = m.play(move(Kind::Danh, 1, S(6, 2)));
    ASSERT_TRUE(r.accepted);
    ASSERT_EQ(r.steps.size(), 3u);
    EXPECT_EQ(r.steps[0], step(C::DANH, 1, S(6, 2), 0, 0));
    EXPECT_EQ(r.steps[1], step(C::HAVE_USER_U, 2, S(6, 2), 0, 0));
    EXPECT_EQ(r.steps[2].cmd, C::USER_U);
    EXPECT_EQ(r.steps[2].pn, 2);
    EXPECT_EQ(r.steps[2].lc.size(), 20u);
    EXPECT_EQ(r.steps[2].cbu, (Cards{S(6, 1), S(6, 2)}));
    EXPECT_EQ(m.phase(), ChanMatch::Phase::Won);
    EXPECT_EQ(m.winner(), 2);
    EXPECT_TRUE(m.legalMoves().empty());
    EXPECT_EQ(m.play(move(Kind::BocNoc, 2)).em, "Ván đã kết thúc.");
    EXPECT_EQ(m.play(move(Kind::ClaimU, 2)).em, "Ván đã kết thúc.");
}

// The same winning discard now answers one ordinary step and play goes on. The claim is a separate
// move, open only to the player the card completes, and its two steps do not repeat the discard.
TEST(ChanMatch, WithBoUTheWinnerClaimsWhileTheCardIsInPlay) {
    ChanMatch m = dealFor({{S(6, 2)}, kWaiting, {}}, "2");
    EXPECT_EQ(m.play(move(Kind::ClaimU, 2)).em, "Bạn chưa Ù được.");
    EXPECT_EQ(played(m, move(Kind::Danh, 1, S(6, 2))), step(C::DANH, 1, S(6, 2), 2, 90));
    EXPECT_TRUE(has(m.legalMoves(), move(Kind::ClaimU, 2)));
    EXPECT_FALSE(has(m.legalMoves(), move(Kind::ClaimU, 3)));
    EXPECT_EQ(m.play(move(Kind::ClaimU, 3)).em, "Bạn chưa Ù được.");
    const auto r = m.play(move(Kind::ClaimU, 2));
    ASSERT_TRUE(r.accepted);
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0], step(C::HAVE_USER_U, 2, S(6, 2), 0, 0));
    EXPECT_EQ(m.winner(), 2);

    // Without this rule a claim is refused with its own text, whatever the hand.
    ChanMatch noBoU = dealFor({{S(9)}, {}, {}});
    EXPECT_EQ(noBoU.play(move(Kind::ClaimU, 2)).em, "Bàn không chơi bỏ ù: máy chủ tự báo Ù.");
}

TEST(ChanMatch, TheDealtTwentyOfTheFirstPlayerCanWinBeforeTheFirstDiscard) {
    // Takes ids 0 and 1, 4 and 5, up to 36 and 37: ten pairs, exactly the first player's twenty
    // cards.
    Cards tenChan;
    for (int group = 0; group < 10; ++group)
        tenChan.insert(tenChan.end(), {group * 4, group * 4 + 1});
    // The win is found during the deal itself, so its steps come from deal and not from play. No
    // card completed the hand, which is why the card is -1 and cbu is empty.
    const auto declared = ChanMatch::deal(deckFor({tenChan, {}}), 2, 1, "");
    ASSERT_EQ(declared.steps.size(), 2u);
    EXPECT_EQ(declared.steps[0], step(C::HAVE_USER_U, 1, -1, 0, 0));
    EXPECT_TRUE(declared.steps[1].cbu.empty());
    EXPECT_EQ(declared.match.phase(), ChanMatch::Phase::Won);

    ChanMatch m = ChanMatch::deal(deckFor({tenChan, {}}), 2, 1, "2").match;
    EXPECT_TRUE(has(m.legalMoves(), move(Kind::ClaimU, 1)));
    played(m, move(Kind::Danh, 1, tenChan[0]));
    EXPECT_EQ(m.refusal(move(Kind::ClaimU, 1)), "Bạn chưa Ù được.");  // not on his own discard
}

// Draws, passes and gives up until play stops.
std::vector<Step> drawToTheEnd(ChanMatch& m) {
    // Prefers moves that use up the pile without eating. The fallback to the first legal move
    // covers positions that offer none of these, such as the opening discard, and relies on
    // legalMoves not being empty while the phase is Playing.
    std::vector<Step> steps;
    while (m.phase() == ChanMatch::Phase::Playing) {
        const auto legal = m.legalMoves();
        auto pick = std::find_if(legal.begin(), legal.end(), [](const ChanMatch::Move& mv) {
            return mv.kind == Kind::BocNoc || mv.kind == Kind::Duoi || mv.kind == Kind::BoChiu;
        });
        if (pick == legal.end()) pick = legal.begin();
        const auto r = m.play(*pick);
        steps.insert(steps.end(), r.steps.begin(), r.steps.end());
    }
    return steps;
}

// With two players the pile goes from 61 to 1, so the sixtieth draw is the last. It carries the
// end flag and names no next player or action.
TEST(ChanMatch, TheDrawThatLeavesOneCardEndsPlayDrawnUnlessAWinFollows) {
    for (const char* rules : {"", "2"}) {
        SCOPED_TRACE(rules);
        ChanMatch m = dealFor({{}, {}}, rules);
        const auto steps = drawToTheEnd(m);
        ASSERT_FALSE(steps.empty());
        const Step& last = steps.back();
        EXPECT_EQ(last.cmd, C::BOC_NOC);
        EXPECT_TRUE(last.end);
        EXPECT_EQ(last.rct, 1);
        EXPECT_EQ(std::pair(last.np, last.na), std::pair(0, 0));
        EXPECT_EQ(m.pile().size(), 1u);
        // With rule 2 the last drawn card may still be claimed, so the match waits instead of
        // ending. Player 0, who has no seat, closes the wait with EndWithoutU, and only then is
        // the match drawn.
        if (rules[0] == '2') {
            EXPECT_EQ(m.phase(), ChanMatch::Phase::WaitingForU);
            EXPECT_EQ(m.legalMoves(), std::vector<ChanMatch::Move>{move(Kind::EndWithoutU, 0)});
            EXPECT_EQ(m.play(move(Kind::BocNoc, 1)).em, "Bây giờ không đi được nước này.");
            EXPECT_TRUE(m.play(move(Kind::EndWithoutU, 0)).accepted);
        }
        EXPECT_EQ(m.phase(), ChanMatch::Phase::Drawn);
    }
}

TEST(ChanMatch, MovesOutOfTurnOrOfTheWrongKindChangeNothing) {
    ChanMatch m = dealFor({{V(5, 1)}, {}});
    const ChanMatch before = m;
    // The cases separate the reasons for refusal: wrong turn, wrong kind of move, a card not held,
    // and a player who is not in this match. Card 150 lies outside the 100-card deck and is
    // answered like any card not held.
    const std::pair<ChanMatch::Move, const char*> cases[] = {
        {move(Kind::Danh, 2, V(5, 2)), "Chưa đến lượt bạn."},
        {move(Kind::BocNoc, 1), "Bây giờ không đi được nước này."},
        {move(Kind::TraCua, 1, V(5, 1)), "Bây giờ không đi được nước này."},
        {move(Kind::Danh, 1, V(5, 2)), "Bạn không có quân bài này."},
        {move(Kind::Danh, 1, 150), "Bạn không có quân bài này."},
        {move(Kind::Danh, 3, V(5, 1)), "Bạn không chơi ván này."},
        {move(Kind::EndWithoutU, 0), "Bây giờ không đi được nước này."},
    };
    for (const auto& [mv, em] : cases) {
        const auto r = m.play(mv);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.em, em);
        EXPECT_TRUE(r.steps.empty());
        EXPECT_EQ(m, before);
    }
}

}  // namespace
