/*
 * Plays whole random matches of ChanMatch from shuffled decks and checks the rules of the game
 * around the moves, not single positions. ChanPlayout is the adapter that the playout runner
 * drives: it deals, lists the legal moves, applies one and compares the state before with the
 * state after. apply() leaves the messages of its move in a shared list that check() then reads,
 * so both must see the same move in that order. Counters shared by the uniform and the greedy run
 * prove at the end that the interesting paths were reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "games/chan/rules/DanhChanCommand.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleChecks.h"
#include "games/chan/rules/match/ChanMatch.h"
#include "games/chan/rules/utils/WinningHand.h"
#include "support/Playout.h"

namespace {

using danhchan::ChanMatch;
using danhchan::DanhChanRule;
using danhchan::RuleChecks;
using C = danhchan::DanhChanCommand;
using Kind = ChanMatch::Move::Kind;
using Cards = std::vector<int>;

// What the playouts went through, so a run that never reaches a path fails.
struct Seen {
    // refusedByChecks counts eats that refusedMovesChangeNothing() tried by itself; the other
    // counters come from moves the playout made.
    long long eats = 0, chius = 0, givenUp = 0, passes = 0, exempted = 0, refusedByChecks = 0;
    int won = 0, drawn = 0;
};

// The methods are const, so what they record goes through the pointers seen and steps. Both must
// be set before a run and outlive it.
struct ChanPlayout {
    using State = ChanMatch;
    using Action = ChanMatch::Move;

    int players = 4;
    std::string rules;
    Seen* seen = nullptr;
    // What the last move told everybody, for check().
    std::vector<ChanMatch::Step>* steps = nullptr;

    State deal(std::mt19937_64& rng) const {
        Cards deck(100);
        std::iota(deck.begin(), deck.end(), 0);
        // The deck and the first player come from rng alone, so a seed repeats its deals. The
        // standard library decides how shuffle and the distribution use rng, so another library
        // can deal differently from the same seed.
        std::shuffle(deck.begin(), deck.end(), rng);
        const int first = std::uniform_int_distribution<int>(1, players)(rng);
        return ChanMatch::deal(deck, players, first, rules).match;
    }
    std::vector<Action> legal(const State& s) const { return s.legalMoves(); }
    void apply(State& s, const Action& a) const {
        const auto r = s.play(a);
        *steps = r.steps;
        // An empty list makes stepsHold() fail the move, so a move that legalMoves() offers and
        // play() refuses is reported. EndWithoutU is the one kind that may leave the list empty
        // there.
        if (!r.accepted) steps->clear();
        if (s.phase() == ChanMatch::Phase::Won) ++seen->won;
        if (s.phase() == ChanMatch::Phase::Drawn) ++seen->drawn;
    }
    bool over(const State& s) const {
        return s.phase() == ChanMatch::Phase::Won || s.phase() == ChanMatch::Phase::Drawn;
    }
    std::string describe(const Action& a) const {
        std::ostringstream os;
        os << "move " << static_cast<int>(a.kind) << " of player " << a.playerNo << " card "
           << a.card;
        return os.str();
    }

    // An empty string means that all holds; otherwise the first broken rule is returned. The last
    // check needs only the state before, as it tries moves of its own on it.
    std::string check(const State& before, const Action& a, const State& after) const {
        if (auto broken = conserved(after); !broken.empty()) return broken;
        if (auto broken = stepsHold(before, a, *steps); !broken.empty()) return broken;
        if (auto broken = offerHolds(after, *steps); !broken.empty()) return broken;
        return refusedMovesChangeNothing(before);
    }

    // Cards are numbered 0 to 99. The pile, each hand, each lane and each eaten group are zones of
    // their own, and together they are held against the full deck, so a card lost or doubled by a
    // move shows up.
    static std::string conserved(const State& s) {
        std::vector<const Cards*> zones = {&s.pile()};
        for (int p = 1; p <= s.players(); ++p) {
            zones.push_back(&s.seat(p).hand);
            zones.push_back(&s.seat(p).lane);
            for (const auto& g : s.seat(p).eaten)
                zones.push_back(&g);
        }
        static const Cards deck = [] {
            Cards d(100);
            std::iota(d.begin(), d.end(), 0);
            return d;
        }();
        return support::playout::checkCardsConserved(zones, deck);
    }

    // Messages are judged against the state before the move, because by then the eaten card has
    // left the hand and the card in play has changed.
    std::string stepsHold(const State& before, const Action& a,
                          const std::vector<ChanMatch::Step>& steps) const {
        if (steps.empty() && a.kind != Kind::EndWithoutU) return "an accepted move told nobody";
        // A move with player number 0 belongs to no seat, so it gets an empty hand instead of a
        // seat lookup.
        const Cards& hand = a.playerNo ? before.seat(a.playerNo).hand : Cards{};
        for (const auto& st : steps) {
            if (st.cmd == C::AN) {
                ++seen->eats;
                // lc holds the hand card first and the card in play second. The size is tested
                // first, so the two lookups stay in range.
                if (st.lc.size() != 2 || st.lc[1] != before.cardInPlay() ||
                    std::count(hand.begin(), hand.end(), st.lc[0]) != 1)
                    return "an eat that is not a hand card with the card in play";
                if (!DanhChanRule::isChan(st.lc[0], st.lc[1]) &&
                    !DanhChanRule::isCa(st.lc[0], st.lc[1]))
                    return "an eat that is neither chắn nor cạ";
                if (st.prp != before.laneOwner()) return "an eat names another lane";
                // The verdict is worked out again from the hand, the record and the eaten cards as
                // they were before the eat. The message must carry the verdict's bao kind if the
                // eat was exempted and 0 if not.
                const auto v =
                    RuleChecks::checkEat(st.lc[0], st.lc[1], hand, before.seat(a.playerNo).record,
                                         before.seat(a.playerNo).eatenCards, before.bao());
                if (v.exempted()) ++seen->exempted;
                if (st.b != (v.exempted() ? v.bao : 0)) return "an eat with the wrong bao kind";
                if (st.b && !before.bao()) return "a bao exemption without the bao rule";
            }
            if (st.cmd == C::CHIU) {
                ++seen->chius;
                if (st.c != before.cardInPlay() || st.lc != DanhChanRule::GetListCardChiu(st.c))
                    return "a chíu that is not the three other copies of the card in play";
            }
            if (st.cmd == C::BOCHIU) ++seen->givenUp;
            if (st.cmd == C::DUOI) ++seen->passes;
            if (st.cmd == C::USER_U) {
                const auto& s = before.seat(st.pn);
                (void)s;
                if (st.lc.size() != 20) return "a winning hand without twenty cards";
            }
        }
        return {};
    }

    // The code offered is a known one and names a player who can act on it.
    static std::string offerHolds(const State& after, const std::vector<ChanMatch::Step>& steps) {
        // A win must end with two messages in this order, HAVE_USER_U and then USER_U naming the
        // winner. The size test guards the lookup of the last but one.
        if (after.phase() == ChanMatch::Phase::Won) {
            if (steps.size() < 2 || steps.back().cmd != C::USER_U ||
                steps[steps.size() - 2].cmd != C::HAVE_USER_U || steps.back().pn != after.winner())
                return "a win without its claim and confirmation";
            return {};
        }
        if (after.phase() != ChanMatch::Phase::Playing) return {};
        const int np = after.currentPlayer(), na = after.currentAction();
        if (!C::isNextAction(na)) return "an unknown next action " + std::to_string(na);
        // This range test must come before the seat lookup in canWithACard().
        if (np < 1 || np > after.players()) return "the next action names nobody";
        if (steps.empty() || steps.back().np != np || steps.back().na != na)
            return "the message does not name the offer";
        // refusal() answers with an empty text when the move is allowed, so the offer is tested
        // without playing it. Card -1 stands for a move that names no card.
        auto can = [&](Kind k) { return after.refusal({k, np, -1}).empty(); };
        auto canWithACard = [&](Kind k) {
            const Cards& hand = after.seat(np).hand;
            return std::any_of(hand.begin(), hand.end(), [&](int c) {
                return after.refusal({k, np, c}).empty();
            });
        };
        // Some codes offer two moves and both must be possible: 94 is chíu or giving it up, 88
        // chíu or a draw, 89 chíu or a pass. A discard (2) or give-back (6) needs just one fitting
        // card in the hand.
        const bool chiu = na == 94 || na == 88 || na == 89;
        if (chiu && !can(Kind::Chiu)) return "chíu offered to a player who cannot chíu";
        if ((na == 90 || na == 88) && !can(Kind::BocNoc)) return "a draw offered without a pile";
        if ((na == 92 || na == 89) && !can(Kind::Duoi)) return "a pass offered that cannot be made";
        if (na == 94 && !can(Kind::BoChiu)) return "a chíu that cannot be given up";
        if (na == 2 && !canWithACard(Kind::Danh)) return "a discard offered that cannot be made";
        if (na == 6 && !canWithACard(Kind::TraCua))
            return "a give-back offered that cannot be made";
        return {};
    }

    // Moves that fit the offer and the cards but the checks refuse, and moves of the wrong
    // player or kind, are refused and leave the match as it was.
    std::string refusedMovesChangeNothing(const State& before) const {
        std::vector<Action> tries;
        const int p = before.currentPlayer();
        if (p >= 1) {
            for (int card : before.seat(p).hand)
                if (DanhChanRule::isChan(card, before.cardInPlay()) ||
                    DanhChanRule::isCa(card, before.cardInPlay()))
                    tries.push_back({Kind::An, p, card});
            // This names the next player in turn, wrapping round: with four players 2 gives 3 and
            // 4 gives 1.
            tries.push_back({Kind::BocNoc, p % before.players() + 1, -1});
            // Card 100 is one past the last card of the deck.
            tries.push_back({Kind::Danh, p, 100});
        }
        tries.push_back({Kind::ClaimU, 1, -1});
        // Every try is refused; an eat the checks refuse is also played on a copy, which must
        // come out as it was.
        for (const Action& t : tries) {
            const std::string why = before.refusal(t);
            if (why.empty()) continue;
            // Only an eat refused with exactly this text is played on the copy. If the wording
            // changes in ChanMatch, it must change here too, or refusedByChecks stays 0 and the
            // test fails.
            if (t.kind != Kind::An || why != "Bạn không được ăn quân này.") continue;
            ++seen->refusedByChecks;
            State copy = before;
            const auto r = copy.play(t);
            if (r.accepted || r.em != why || !r.steps.empty() || !(copy == before))
                return describe(t) + " was refused but changed the match";
        }
        return {};
    }
};

// Half the matches pick uniformly; the other half prefer to win, chíu and eat, so that long
// eaten rows, give-backs and wins are played too.
size_t greedy(const ChanMatch&, const std::vector<ChanMatch::Move>& moves, std::mt19937_64& rng) {
    // Each kind that is on offer is taken with a chance of 3 in 4, in this order. With a win and
    // an eat open, the win is picked 3/4 of the time, the eat 3/16, and the last 1/16 goes to the
    // uniform pick below.
    for (Kind k : {Kind::ClaimU, Kind::Chiu, Kind::An}) {
        std::vector<size_t> of;
        for (size_t i = 0; i < moves.size(); ++i)
            if (moves[i].kind == k) of.push_back(i);
        if (!of.empty() && rng() % 4 != 0)
            return of[std::uniform_int_distribution<size_t>(0, of.size() - 1)(rng)];
    }
    // moves must not be empty, since size() - 1 would wrap round to a huge index.
    return std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng);
}

// 2,040 matches in twelve parts (a rule set and a player count each, with seeds of their own),
// which the test runner spreads over its cores.
struct Part {
    const char* rules;
    int players;
};

// GoogleTest calls this to print the parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const Part& p, std::ostream* os) {
    *os << "rules \"" << p.rules << "\", " << p.players << " players";
}

class ChanPlayoutPart : public ::testing::TestWithParam<Part> {};

TEST_P(ChanPlayoutPart, MatchesKeepTheirInvariantsAndEnd) {
    const auto [rules, players] = GetParam();
    Seen seen;
    std::vector<ChanMatch::Step> steps;
    const ChanPlayout game{players, rules, &seen, &steps};
    // For "1,2,6" and four players this gives 1000 + 40 + 5 = 1045, and the greedy run below
    // starts from 1052.
    const uint64_t seed = 1000 + static_cast<uint64_t>(players) * 10 + std::string(rules).size();
    const auto uniform = support::playout::run(game, {.seed = seed, .matches = 70});
    // A broken playout ends the part here, before the counters of an unfinished run are judged.
    ASSERT_TRUE(uniform.ok()) << uniform.failure;
    const auto eager = support::playout::run(game, {.seed = seed + 7, .matches = 100},
                                             support::playout::Chooser<ChanPlayout>(greedy));
    ASSERT_TRUE(eager.ok()) << eager.failure;
    EXPECT_EQ(uniform.matches + eager.matches, 170);
    // Every path was played: eats, chíu offered and taken or given up, passes, eats the checks
    // refuse, wins and drawn matches; exemptions exactly under the bao rule.
    EXPECT_GT(seen.eats, 0);
    EXPECT_GT(seen.chius, 0);
    EXPECT_GT(seen.givenUp, 0);
    EXPECT_GT(seen.passes, 0);
    EXPECT_GT(seen.refusedByChecks, 0);
    EXPECT_GT(seen.won, 0);
    EXPECT_GT(seen.drawn, 0);
    // An empty rule text is still safe to index, as its first character is the closing zero, and
    // it expects no exemption.
    EXPECT_EQ(seen.exempted > 0, rules[0] == '1');
}

// Test names may hold only letters, digits and underscores and must differ, so commas are replaced
// and the empty set gets a word: "1,2,6" with three players becomes Rules1_2_6Players3.
std::string partName(const ::testing::TestParamInfo<Part>& info) {
    std::string rules = info.param.rules;
    std::replace(rules.begin(), rules.end(), ',', '_');
    return "Rules" + (rules.empty() ? std::string("None") : rules) + "Players" +
           std::to_string(info.param.players);
}

INSTANTIATE_TEST_SUITE_P(RuleSetsAndPlayers, ChanPlayoutPart,
                         ::testing::Values(Part{"", 2}, Part{"", 3}, Part{"", 4}, Part{"1", 2},
                                           Part{"1", 3}, Part{"1", 4}, Part{"2", 2}, Part{"2", 3},
                                           Part{"2", 4}, Part{"1,2,6", 2}, Part{"1,2,6", 3},
                                           Part{"1,2,6", 4}),
                         partName);

}  // namespace
