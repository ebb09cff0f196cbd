// Whole matches played by the match model of the rules and sent through the loopback server, as
// the local player, another player and a viewer see them: after every message the table holds
// what the model holds (the own hand, every lane, every eaten row), and the match ends in the
// module's own result.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "MatchDecks.h"
#include "TableFixture.h"
#include "games/chan/rules/DanhChanCommand.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"

namespace {

using namespace chantest;
using danhchan::ChanMatch;
using C = danhchan::DanhChanCommand;
using Kind = ChanMatch::Move::Kind;
using Cards = std::vector<int>;

// Works on a copy, so hands can be compared by content alone while the table and the model keep
// their own order.
Cards sorted(Cards c) {
    std::sort(c.begin(), c.end());
    return c;
}

// The parameter is the local player's position, -1 for a viewer, and whether the match has to end
// in a win.
class ScriptedMatchTest : public TableFixture,
                          public ::testing::WithParamInterface<std::tuple<int, bool>> {
  protected:
    ScriptedMatchTest() : TableFixture(std::get<0>(GetParam())) {
        room->setVariables(vars({{"rules", "3,"}, {"rti", 3}}));
        // A fixed value in place of chance keeps the deal the same on every run.
        play().dealRandom = [] { return 0.5; };
    }
    double uidAt(int position) { return panel(position) ? static_cast<double>(panel(position)->UserId) : 0; }
    // Player n sits at position n.
    json message(const ChanMatch::Step& s) {
        // Turns a step of the model into the server message for it. Claims and wins have their own
        // shapes; the other commands share the fields below.
        json m = {{"cmd", s.cmd}, {"pn", s.pn}};
        if (s.cmd == C::HAVE_USER_U) return {{"cmd", s.cmd}, {"uid", uidAt(s.pn)}, {"c", s.c}};
        if (s.cmd == C::USER_U) return {{"cmd", s.cmd}, {"pn", s.pn}, {"lc", s.lc}, {"cbu", s.cbu}, {"csl", json::array()}};
        // A negative card means that the step has none, and the field is then left out rather than
        // sent as -1.
        if (s.c >= 0) m["c"] = s.c;
        if (!s.lc.empty()) m["lc"] = s.lc;
        for (auto [key, v] : {std::pair{"np", s.np}, {"na", s.na}, {"prp", s.prp}, {"nbc", s.nbc},
                              {"crv", s.crv}, {"b", s.b}})
            m[key] = v;
        if (s.cmd == C::BOC_NOC) m["rct"] = s.rct;
        if (s.end) m["end"] = true;
        return m;
    }
    // Lanes must match card by card in their order; the hand and the eaten rows are compared
    // sorted. An ASSERT here returns only from this helper, so the test has to look at
    // HasFailure() after the call.
    void expectTableAsModel(const ChanMatch& m, const std::string& when) {
        const int me = play().MPlayerNo;
        // A viewer has number 0 and no hand to compare, but the lanes and eaten rows are still
        // checked.
        if (me > 0) {
            ASSERT_NE(play().CardOwner, nullptr) << when;
            EXPECT_EQ(sorted(play().CardOwner->Cards), sorted(m.seat(me).hand)) << when;
        }
        for (int p = 1; p <= 4; ++p) {
            auto rows = seat(p);
            ASSERT_TRUE(rows && rows->boxCuaChi) << when;
            EXPECT_EQ(rows->boxCuaChi->Cards, m.seat(p).lane) << when << " lane " << p;
            Cards eaten;
            for (const auto& g : m.seat(p).eaten) eaten.insert(eaten.end(), g.begin(), g.end());
            EXPECT_EQ(sorted(rows->boxCardWin->Cards), sorted(eaten)) << when << " eaten " << p;
        }
    }
    // The model's pick: a win, an eat, a chíu, the first discard, else drawing or passing on.
    static ChanMatch::Move pick(const std::vector<ChanMatch::Move>& legal) {
        // The outer loop runs over the kinds, so their order here is the priority and the model's
        // own order decides only within one kind.
        for (Kind k : {Kind::ClaimU, Kind::An, Kind::Chiu, Kind::Danh, Kind::TraCua, Kind::BocNoc,
                       Kind::Duoi, Kind::BoChiu})
            for (const auto& mv : legal)
                if (mv.kind == k) return mv;
        return legal.front();
    }
    // The same seed gives the same deck within one standard library, but std::shuffle may differ
    // between libraries. That is why deckEnding() searches for a deck instead of relying on a
    // known seed.
    static Cards shuffled(unsigned seed) {
        std::mt19937_64 rng(seed);
        Cards deck(100);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        return deck;
    }
    // The first deck whose match, played by pick, is won (or drawn) after the deal.
    static Cards deckEnding(bool won) {
        // There is no upper limit: the search goes on until a seed gives the wanted ending.
        for (unsigned seed = 1;; ++seed) {
            auto dealt = ChanMatch::deal(shuffled(seed), 4, 1, "");
            // A deal that already brings steps of its own is skipped, so that there are moves to
            // play.
            if (!dealt.steps.empty()) continue;
            ChanMatch m = dealt.match;
            while (m.phase() == ChanMatch::Phase::Playing) m.play(pick(m.legalMoves()));
            // The test deals this deck again with the same arguments and plays it with the same
            // pick(), which is why it can expect the same ending.
            if ((m.phase() == ChanMatch::Phase::Won) == won) return shuffled(seed);
        }
    }
};

TEST_P(ScriptedMatchTest, AMatchPlaysFromTheDealToItsResult) {
    auto dealt = ChanMatch::deal(deckEnding(std::get<1>(GetParam())), 4, 1, "");
    ChanMatch m = dealt.match;
    json upi = json::array();
    for (int p = 1; p <= 4; ++p) upi.push_back({{"uid", uidAt(p)}, {"pn", p}, {"pos", p}});
    // Turns the viewer's -1 into 0, the number the table uses for someone without a seat.
    const int me = std::max(std::get<0>(GetParam()), 0);
    send({{"cmd", 0}, {"lc", me ? m.seat(me).hand : Cards{}}, {"upi", upi}, {"dpn", 1}, {"pgf", 1},
          {"gc", 0}, {"cfp", m.cardFirstPlay()}});
    // Gives the table time to work through the deal before the next message arrives.
    loop.advance(2500);
    send({{"cmd", 97}, {"chg", 3}, {"cfp", m.cardFirstPlay()}, {"pgf", 1}, {"na", m.currentAction()},
          {"rct", static_cast<int>(m.pile().size())}});
    loop.advance(2500);
    ASSERT_EQ(play().MPlayerNo, me);
    expectTableAsModel(m, "after the deal");
    std::vector<ChanMatch::Step> steps = dealt.steps;
    int messages = 0;
    while (steps.empty() && m.phase() == ChanMatch::Phase::Playing) {
        const auto r = m.play(pick(m.legalMoves()));
        ASSERT_TRUE(r.accepted) << r.em;
        for (const auto& s : r.steps) {
            // The messages of a win are held back and sent together after the loop; a non-empty
            // steps also ends the loop.
            if (s.cmd == C::HAVE_USER_U || s.cmd == C::USER_U) {
                steps.push_back(s);
                continue;
            }
            send(message(s));
            ++messages;
            loop.advance(1300);
        }
        // Checked before and after the comparison, so the first move that goes wrong ends the test
        // instead of flooding it with follow-up failures.
        if (HasFailure()) return;
        expectTableAsModel(m, "after message " + std::to_string(messages));
        if (HasFailure()) return;
    }
    for (const auto& s : steps) send(message(s));
    loop.advance(1500);
    const bool won = m.phase() == ChanMatch::Phase::Won;
    EXPECT_EQ(won, std::get<1>(GetParam()));
    json rd = json::array();
    std::string records;
    for (int p = 1; p <= 4; ++p) {
        const bool winner = won && p == m.winner();
        // The amounts balance: 900 for the winner against three times -300, or 0 for all four when
        // the match is drawn.
        rd.push_back({uidAt(p), winner ? 900 : (won ? -300 : 0), 0, 0, 0, "u" + std::to_string(p)});
        records += (p > 1 ? "|" : "") + std::to_string(static_cast<long>(uidAt(p))) + "," +
                   std::to_string(p) + ",,0,0,0,0,0,0,1," + (winner ? "1" : "0");
    }
    if (won) {
        EXPECT_EQ(table().boxCardU().Cards.size(), 20u);
        // Only the winner is put to declaring the cước; the other player and the viewer must not
        // be.
        EXPECT_EQ(play().mainBoard.isDangXuongCuoc, m.winner() == me);
    }
    EXPECT_EQ(host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
                  rd, records + (won ? "@5;1;0;3" : "@0*")),
              "");
    loop.advance(3000);
    auto* popup = table().compoMatchResultIfAny();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup->rows().size(), 4u);
    EXPECT_FALSE(host->global->isPlaying());
    // Guards against a match so short that the comparisons above would have tested next to
    // nothing.
    EXPECT_GT(messages, 10);
}

// The local player at position 1 (who deals and plays first), at position 3, and a viewer; a
// drawn and a won match.
INSTANTIATE_TEST_SUITE_P(Viewpoints, ScriptedMatchTest,
                         ::testing::Combine(::testing::Values(1, 3, -1), ::testing::Bool()));

}  // namespace
