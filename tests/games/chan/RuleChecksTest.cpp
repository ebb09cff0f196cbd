/*
 * Tests the eat and discard rules from both sides: BlackLists records what a player let go,
 * discarded or ate, and RuleChecks answers whether a card may now be eaten or discarded. The two
 * meet in DanhChanUser, whose lists and flags the recordings write and the checks only read. The
 * check tables set that state by hand; the Player tests then let real recordings produce it, so
 * that earlier moves decide later verdicts. The last tables compare the whole record after a
 * single recording, and after a reset.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ChanCards.h"
#include "games/chan/rules/BlackLists.h"
#include "games/chan/rules/RuleChecks.h"

namespace {

using danhchan::BlackLists;
using danhchan::DanhChanUser;
using danhchan::RuleChecks;
using danhchan::Verdict;
using Answer = Verdict::Answer;
using Cards = std::vector<int>;
using namespace chantest;

constexpr Answer OK = Answer::Allowed, NO = Answer::Refused, EX = Answer::Exempted;
// The refusal texts are taken from RuleChecks, so rewording them there does not break the cases;
// the {HasChan} and {HasCa} warnings are spelled out in the tables.
const char* const CantEat = RuleChecks::CANT_EAT;
const char* const DoiCho = RuleChecks::DOI_CHO;
const char* const CantDown = RuleChecks::CANT_DOWN;

using Setup = std::function<void(DanhChanUser&)>;
// Leaves the user as constructed: empty lists, eating by cạ allowed, none eaten or broken yet.
const Setup none = [](DanhChanUser&) {};

// The verdict a case expects, its notice a literal rather than a string: at -O3 GCC 12 takes
// the strings of a table of cases built in place for read before they are set (a false
// maybe-uninitialized, an error with -Werror).
struct Expected {
    Answer answer;
    const char* notice;
    // Which báo exemption applied: 1 to 4 and 6 come from the eat gate, 5 and 7 from the discard
    // check. It is 0 whenever the answer is not Exempted.
    int bao;
};

struct CheckCase {
    const char* name;
    Cards hand;
    // card is the one selected from the hand and previous the one in play; -1 as previous means
    // that nothing is in play.
    int card, previous;
    Setup setup;
    // Whether the board plays the báo rule, under which some refusals turn into exemptions.
    bool bao;
    Expected expected;
    // Read by the eat gate only; the default lets the other cases leave it out.
    Cards eaten = {};
};

void expectCases(const std::vector<CheckCase>& cases,
                 Verdict (*check)(const CheckCase&, const DanhChanUser&)) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DanhChanUser user;
        c.setup(user);
        // A verdict may be asked for a card that is then not played, so the check must leave the
        // user exactly as it was. The copy is compared after each call.
        const DanhChanUser before = user;
        const Verdict v = check(c, user);
        EXPECT_EQ(v.answer, c.expected.answer);
        EXPECT_EQ(v.notice, c.expected.notice);
        EXPECT_EQ(v.bao, c.expected.bao);
        EXPECT_EQ(user, before);
    }
}

Verdict eatGate(const CheckCase& c, const DanhChanUser& u) {
    return RuleChecks::checkEat(c.card, c.previous, c.hand, u, c.eaten, c.bao);
}
Verdict discardCheck(const CheckCase& c, const DanhChanUser& u) {
    return RuleChecks::checkDiscard(c.card, c.previous, c.hand, u, c.bao);
}

// Five chắn eaten and a hand that pairs into four cạ: one cạ more would change the wait.
const Cards kFiveChan = {V(2, 1), V(2, 2), V(3, 1), V(3, 2), V(4, 1),
                         V(4, 2), V(5, 1), V(5, 2), V(6, 1), V(6, 2)};
// The last two cards share a number but not a suit, which makes them a cạ: four chắn and one cạ,
// against the five chắn above.
const Cards kFourChanOneCa = {V(2, 1), V(2, 2), V(3, 1), V(3, 2), V(4, 1),
                              V(4, 2), V(5, 1), V(5, 2), V(6, 1), VN(6, 1)};
// Four cạ (7, 8, 9 and 2) plus S(3), the card that would eat V(3, 3) by cạ and so make the fifth.
const Cards kFourCaAndTheEater = {V(7), VN(7), V(8), VN(8), V(9), VN(9), S(2), VN(2), S(3)};

TEST(ChanRuleChecks, TheEatGateAnswersEachPathWithItsNoticeAndKind) {
    const std::vector<CheckCase> cases = {
        {"neither chắn nor cạ: refused, no notice",
         {V(2), V(5)},
         V(5),
         V(3),
         none,
         false,
         {NO, "", 0}},
        {"a plain chắn", {V(3, 1), V(7)}, V(3, 1), V(3, 2), none, false, {OK, "", 0}},
        {"a plain cạ", {VN(3), V(7)}, VN(3), V(3), none, false, {OK, "", 0}},
        {"no card in play", {V(3, 1)}, V(3, 1), -1, none, true, {NO, "", 0}},
        {"a back in play", {V(3, 1)}, V(3, 1), 101, none, true, {NO, "", 0}},
        {"no card selected", {V(3, 1)}, 100, V(3, 2), none, true, {NO, "", 0}},
        // check 1, chắn: a copy of the card in play was let go
        {"let a chắn go",
         {V(3, 1)},
         V(3, 1),
         V(3, 2),
         [](DanhChanUser& u) { u.ListCardsCantEat = {V(3, 3)}; },
         false,
         {NO, CantEat, 0}},
        {"let a chắn go, bao, exempted",
         {V(3, 1)},
         V(3, 1),
         V(3, 2),
         [](DanhChanUser& u) {
             // The list holds copy 3 while copy 1 is selected and copy 2 is in play, so a let-go
             // card blocks its other copies as well.
             u.ListCardsCantEat = {V(3, 3)};
             // The exemption names the selected copy itself, which turns the refusal into kind 2.
             u.ListCardsBoChan = {V(3, 1)};
         },
         true,
         {EX, "", 2}},
        {"let a chắn go, bao, another exemption",
         {V(3, 1)},
         V(3, 1),
         V(3, 2),
         [](DanhChanUser& u) {
             u.ListCardsCantEat = {V(3, 3)};
             // Copy 3 is exempted but copy 1 is selected. Unlike the refusal list, the exemption
             // does not reach other copies, so the refusal stands.
             u.ListCardsBoChan = {V(3, 3)};
         },
         true,
         {NO, CantEat, 0}},
        {"let a chắn go, bao, no exemptions",
         {V(3, 1)},
         V(3, 1),
         V(3, 2),
         [](DanhChanUser& u) { u.ListCardsCantEat = {V(3, 3)}; },
         true,
         {NO, CantEat, 0}},
        // check 1, cạ
        {"the card itself was let go",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) { u.ListCardsCantEat = {VN(3)}; },
         false,
         {NO, CantEat, 0}},
        {"the card itself was let go, bao",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) {
             u.ListCardsCantEat = {VN(3)};
             // An eat by cạ whose own card was let go is exempted through the chắn list, as kind
             // 3.
             u.ListCardsBoChan = {VN(3)};
         },
         true,
         {EX, "", 3}},
        {"its cạ was let go",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) { u.ListCardsCaCantEat = {VN(3)}; },
         false,
         {NO, CantEat, 0}},
        {"its cạ was let go, bao",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) {
             u.ListCardsCaCantEat = {VN(3)};
             // When the card was let go as a cạ partner, the exemption is looked up in the cạ list
             // instead and the kind is 4.
             u.ListCardsBoCa = {VN(3)};
         },
         true,
         {EX, "", 4}},
        // check 2
        {"treo tranh: a copy held, eaten by cạ",
         {V(3, 1), VN(3)},
         VN(3),
         V(3, 2),
         none,
         false,
         {NO, CantEat, 0}},
        {"treo tranh, bao", {V(3, 1), VN(3)}, VN(3), V(3, 2), none, true, {EX, "", 1}},
        {"a copy held, another card", {V(3, 1), V(5)}, V(5), V(3, 2), none, false, {NO, "", 0}},
        {"breaks a pair of the hand",
         {V(5, 1), V(5, 2)},
         V(5, 1),
         VN(5),
         none,
         false,
         {NO, CantEat, 0}},
        {"three of the hand: the count is even",
         {V(5, 1), V(5, 2), V(5, 3)},
         V(5, 1),
         VN(5),
         none,
         false,
         {OK, "", 0}},
        {"breaks a cạ of the hand", {VN(3), S(3)}, VN(3), V(3), none, false, {NO, CantEat, 0}},
        {"broke a cạ by discards",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) { u.IsCantEatCa = true; },
         false,
         {NO, CantEat, 0}},
        {"broke a cạ by discards, bao",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) { u.IsCantEatCa = true; },
         true,
         {EX, "", 6}},
        {"cạ not allowed",
         {VN(3)},
         VN(3),
         V(3),
         [](DanhChanUser& u) { u.IsAnDuocCa = false; },
         false,
         {NO, DoiCho, 0}},
        // check 3
        {"five chắn and four cạ: a cạ changes the wait",
         kFourCaAndTheEater,
         S(3),
         V(3, 3),
         none,
         false,
         {NO, DoiCho, 0},
         kFiveChan},
        {"four chắn and five cạ",
         kFourCaAndTheEater,
         S(3),
         V(3, 3),
         none,
         false,
         {OK, "", 0},
         kFourChanOneCa},
        {"check 3 is for cạ only",
         {S(3, 1), V(7), VN(7), V(8), VN(8), V(9), VN(9), S(2), VN(2)},
         S(3, 1),
         S(3, 2),
         none,
         false,
         {OK, "", 0},
         kFiveChan},
    };
    expectCases(cases, eatGate);
}

TEST(ChanRuleChecks, TheDiscardCheckRefusesItsListsAndWarnsOfPairs) {
    // Both parts are needed for a refusal: the case before this one is used sets the list alone,
    // and the discard is still allowed.
    auto eatenCa = [](DanhChanUser& u) {
        u.ListCardsCaCantDown = {V(5)};
        u.HasEatCa = true;
    };
    const std::vector<CheckCase> cases = {
        {"a single", {V(2), V(5)}, V(5), -1, none, false, {OK, "", 0}},
        {"completes a pair", {V(5, 1), V(5, 2)}, V(5, 1), -1, none, false, {OK, "{HasChan}", 0}},
        {"a pair whose copy is in play",
         {V(5, 1), V(5, 2)},
         V(5, 1),
         V(5, 3),
         none,
         false,
         {OK, "", 0}},
        {"four of a kind",
         {V(5, 1), V(5, 2), V(5, 3), V(5, 4)},
         V(5, 1),
         -1,
         none,
         false,
         {OK, "{HasChan}", 0}},
        {"has a cạ", {V(5), VN(5)}, V(5), -1, none, false, {OK, "{HasCa}", 0}},
        {"may not be discarded",
         {V(5, 1), V(5, 2)},
         V(5, 1),
         -1,
         [](DanhChanUser& u) { u.ListCardsCantDown = {V(5, 1)}; },
         true,
         {NO, CantDown, 0}},
        {"may not be discarded, bao exemption",
         {V(5, 1), V(5, 2)},
         V(5, 1),
         -1,
         [](DanhChanUser& u) {
             u.ListCardsCantDown = {V(5, 1)};
             // The same list that exempts eating also exempts a discard, as kind 5. The verdict
             // still carries the {HasChan} warning, because the discard would break up a pair.
             u.ListCardsBoChan = {V(5, 1)};
         },
         true,
         {EX, "{HasChan}", 5}},
        {"cạ partner before any cạ eat",
         {V(5)},
         V(5),
         -1,
         [](DanhChanUser& u) { u.ListCardsCaCantDown = {V(5)}; },
         false,
         {OK, "", 0}},
        {"cạ partner after a cạ eat", {V(5)}, V(5), -1, eatenCa, false, {NO, CantDown, 0}},
        {"cạ partner after a cạ eat, bao", {V(5)}, V(5), -1, eatenCa, true, {EX, "", 7}},
        {"no card", {V(5)}, -1, -1, none, true, {NO, "", 0}},
    };
    expectCases(cases, discardCheck);
}

// The lists the recordings leave decide what the checks answer afterwards.
struct Player {
    Cards hand;
    DanhChanUser user;
    Cards eaten;
    bool bao = false;

    // The recording comes first because it is given the hand with the discarded card still in it;
    // the card leaves the hand only afterwards.
    void discard(int c) {
        BlackLists::AddCardToListRule(c, hand, user);
        danhchan::DanhChanRule::spliceArrFromVal(hand, c);
    }
    // The card in play is not the player's own, so the hand stays as it is and only the lists
    // change.
    void passOver(int inPlay) { BlackLists::recordPassOver(inPlay, hand, user, bao); }
    // recordEat appends the own card and then the card in play to eaten, and it too must see the
    // hand before the own card is taken out.
    void eat(int own, int inPlay) {
        BlackLists::recordEat(own, inPlay, hand, user, eaten, bao);
        danhchan::DanhChanRule::spliceArrFromVal(hand, own);
    }
    Verdict canEat(int c, int inPlay) const {
        return RuleChecks::checkEat(c, inPlay, hand, user, eaten, bao);
    }
    // Asks with no card in play, so the case where a copy in play silences the pair warning does
    // not arise here.
    Verdict canDiscard(int c) const { return RuleChecks::checkDiscard(c, -1, hand, user, bao); }
};

TEST(ChanRuleChecks, ACardLetGoByDrawingIsEatenLaterOnlyUnderTheBaoRule) {
    // The same moves are run with and without báo: the refusal list is filled both times, and only
    // the exemption list differs.
    for (bool bao : {false, true}) {
        SCOPED_TRACE(bao);
        Player p{{V(3, 1), V(9)}, {}, {}, bao};
        p.passOver(V(3, 2));
        EXPECT_EQ(p.user.ListCardsCantEat, Cards{V(3, 1)});
        // This entry, written at the moment of passing over, is what later turns the refusal into
        // exemption 2.
        EXPECT_EQ(p.user.ListCardsBoChan, bao ? Cards{V(3, 1)} : Cards{});
        // Another copy comes into play later; having passed over copy 2 still counts against
        // eating copy 3.
        const Verdict v = p.canEat(V(3, 1), V(3, 3));
        EXPECT_EQ(v.answer, bao ? EX : NO);
        EXPECT_EQ(v.bao, bao ? 2 : 0);
        EXPECT_EQ(v.notice, bao ? "" : CantEat);
    }
}

TEST(ChanRuleChecks, ACopyLetGoByAnOwnDiscardStaysRefusedUnderTheBaoRule) {
    Player p{{V(3, 1), V(3, 2), V(9)}, {}, {}, true};
    // AddCardToListRule is not told about báo and writes no exemption, so V(3, 1) stays refused
    // for eating and discarding even though bao is true here. Passing over a card under báo does
    // write one.
    p.discard(V(3, 2));
    EXPECT_EQ(p.canEat(V(3, 1), V(3, 3)), (Verdict{NO, CantEat, 0}));
    EXPECT_EQ(p.canDiscard(V(3, 1)), (Verdict{NO, CantDown, 0}));
}

TEST(ChanRuleChecks, TreoTranhUnderTheBaoRuleBlocksTheHeldCopiesOnlyOnceTheEatIsAccepted) {
    Player p{{V(3, 1), VN(3), V(9)}, {}, {}, true};
    // V(3, 1) could have eaten V(3, 2) as a chắn, but VN(3) is chosen and would eat it as a cạ.
    // Under báo that is exemption 1 rather than a refusal.
    EXPECT_EQ(p.canEat(VN(3), V(3, 2)), (Verdict{EX, "", 1}));
    EXPECT_EQ(p.canDiscard(V(3, 1)).answer, OK);  // selecting wrote nothing
    p.eat(VN(3), V(3, 2));
    EXPECT_TRUE(p.user.HasEatCa);
    EXPECT_EQ(p.eaten, (Cards{VN(3), V(3, 2)}));
    // The copy still held is now barred from being discarded, where the same question was answered
    // with OK before the eat.
    EXPECT_EQ(p.user.ListCardsCantDown, Cards{V(3, 1)});
    EXPECT_EQ(p.user.ListCardsCaCantEat, Cards{V(3, 1)});
    EXPECT_EQ(p.canDiscard(V(3, 1)), (Verdict{NO, CantDown, 0}));
}

TEST(ChanRuleChecks, DiscardingACardAndThenItsCaBlocksEatingByCa) {
    for (bool bao : {false, true}) {
        SCOPED_TRACE(bao);
        // V(4) and VN(4) are the cạ to be broken; S(7) and V(9) are there to try an eat by cạ and
        // one by chắn afterwards.
        Player p{{V(4), VN(4), V(9), S(7)}, {}, {}, bao};
        p.discard(V(4));
        // One half of a cạ thrown away is not enough; the flag is set when its partner follows.
        EXPECT_FALSE(p.user.IsCantEatCa);
        EXPECT_EQ(p.canEat(S(7), V(7)).answer, OK);
        p.discard(VN(4));
        EXPECT_TRUE(p.user.IsCantEatCa);
        EXPECT_EQ(p.user.ListCardsHaveCaDownAlready, (Cards{V(4), VN(4)}));
        // The flag bars every later eat by cạ, not just those of number 4: S(7) on V(7) was
        // allowed a moment ago.
        EXPECT_EQ(p.canEat(S(7), V(7)), bao ? (Verdict{EX, "", 6}) : (Verdict{NO, CantEat, 0}));
        EXPECT_EQ(p.canEat(V(9), V(9, 2)).answer, OK);  // a chắn is not concerned
    }
}

TEST(ChanRuleChecks, ACaPartnerOfADiscardIsRefusedOnceThePlayerAteByCa) {
    Player p{{V(5), VN(5), S(2), V(6, 1), V(9)}, {}, {}, false};
    p.discard(V(5));
    EXPECT_EQ(p.user.ListCardsCaCantDown, Cards{VN(5)});
    // The partner is already listed, but the list has no effect until the player has eaten by cạ.
    EXPECT_EQ(p.canDiscard(VN(5)).answer, OK);
    // Eating V(2) with S(2) sets HasEatCa, which brings the entry for VN(5) into force.
    p.eat(S(2), V(2));
    EXPECT_EQ(p.canDiscard(VN(5)), (Verdict{NO, CantDown, 0}));
    // The check reads bao at the time of asking, so the same recorded lists now give exemption 7.
    p.bao = true;
    EXPECT_EQ(p.canDiscard(VN(5)), (Verdict{EX, "", 7}));
}

struct RecordCase {
    const char* name;
    Cards hand;
    bool bao;
    // Gets the hand, the user, the eaten row and the báo flag; a recording that does not need one
    // of them ignores it.
    std::function<void(const Cards&, DanhChanUser&, Cards&, bool)> record;
    std::function<void(DanhChanUser&)> expectedUser;  // applied to a fresh record
    Cards expectedEaten = {};
};

TEST(ChanBlackLists, EachRecordingWritesItsLists) {
    // Two copies of one card, its cạ partner VN(4), and two cards unrelated to them that should
    // appear in no list.
    const Cards hand = {V(4, 1), V(4, 2), VN(4), S(5), V(9)};
    const std::vector<RecordCase> cases = {
        {"own discard", hand, false,
         [](const Cards& h, DanhChanUser& u, Cards&, bool) {
             BlackLists::AddCardToListRule(V(4, 1), h, u);
         },
         [](DanhChanUser& u) {
             // The remaining copy goes on the plain lists and the partner VN(4) on the cạ lists;
             // the discarded card itself is kept only in ListCardsHaveCaDownAlready.
             u.ListCardsCantEat = {V(4, 2)};
             u.ListCardsCantDown = {V(4, 2)};
             u.ListCardsHaveCaDownAlready = {V(4, 1)};
             u.ListCardsCaCantEat = {VN(4)};
             u.ListCardsCaCantDown = {VN(4)};
         }},
        {"own discard leaving an unpaired copy",
         {V(4, 1), V(4, 2), V(4, 3), VN(4)},
         false,
         [](const Cards& h, DanhChanUser& u, Cards&, bool) {
             BlackLists::AddCardToListRule(V(4, 1), h, u);
         },
         [](DanhChanUser& u) {
             // With three copies held instead of two, both remaining ones are listed and VN(4) may
             // still not be eaten with, but ListCardsCaCantDown stays empty.
             u.ListCardsCantEat = {V(4, 2), V(4, 3)};
             u.ListCardsCantDown = {V(4, 2), V(4, 3)};
             u.ListCardsHaveCaDownAlready = {V(4, 1)};
             u.ListCardsCaCantEat = {VN(4)};
         }},
        {"own give-back, bao", hand, true,
         [](const Cards& h, DanhChanUser& u, Cards&, bool bao) {
             BlackLists::recordGiveBack(V(4, 1), h, u, bao);
         },
         [](DanhChanUser& u) {
             u.ListCardsCantDown = {V(4, 2)};
             u.ListCardsCantEat = {V(4, 2)};
             u.ListCardsCaCantEat = {VN(4)};
             // Giving back writes this list and, even under báo, neither of the exemption lists
             // that passing over fills.
             u.ListCardsDanhCaCa = {VN(4)};
         }},
        {"own draw, bao", hand, true,
         [](const Cards& h, DanhChanUser& u, Cards&, bool bao) {
             BlackLists::recordPassOver(V(4, 3), h, u, bao);
         },
         [](DanhChanUser& u) {
             u.ListCardsCantDown = {V(4, 1), V(4, 2)};
             u.ListCardsCantEat = {V(4, 1), V(4, 2)};
             u.ListCardsCaCantEat = {VN(4)};
             // Under báo the exemption lists mirror the two refusal lists: the held copies here,
             // the cạ partner in ListCardsBoCa.
             u.ListCardsBoChan = {V(4, 1), V(4, 2)};
             u.ListCardsBoCa = {VN(4)};
         }},
        {"own pass of no card", hand, true,
         [](const Cards& h, DanhChanUser& u, Cards&, bool bao) {
             // With no card in play there is nothing to let go, so the record must stay as
             // constructed.
             BlackLists::recordPassOver(-1, h, u, bao);
         },
         [](DanhChanUser&) {}},
        {"own eat by chắn: the held copies stay",
         hand,
         false,
         [](const Cards& h, DanhChanUser& u, Cards& eaten, bool bao) {
             BlackLists::recordEat(V(4, 1), V(4, 3), h, u, eaten, bao);
         },
         [](DanhChanUser& u) {
             // V(4, 1) is listed although it is being eaten with, as the hand passed in still
             // holds it. HasEatCa stays false because this is a chắn.
             u.ListCardsCantDown = {V(4, 1), V(4, 2)};
         },
         {V(4, 1), V(4, 3)}},
        {"own eat by cạ",
         hand,
         false,
         [](const Cards& h, DanhChanUser& u, Cards& eaten, bool bao) {
             BlackLists::recordEat(S(5), V(5), h, u, eaten, bao);
         },
         [](DanhChanUser& u) { u.HasEatCa = true; },
         {S(5), V(5)}},
        {"own chíu",
         hand,
         false,
         [](const Cards&, DanhChanUser&, Cards& eaten, bool) {
             // A chíu touches only the eaten row: the own card first, then the three copies in the
             // order given.
             BlackLists::recordChiu(V(9), {V(9, 2), V(9, 3), V(9, 4)}, eaten);
         },
         [](DanhChanUser&) {},
         {V(9), V(9, 2), V(9, 3), V(9, 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DanhChanUser user, expected;
        Cards eaten;
        c.record(c.hand, user, eaten, c.bao);
        c.expectedUser(expected);
        // The whole records are compared, so a recording that writes a list it should leave alone
        // fails as well.
        EXPECT_EQ(user, expected);
        EXPECT_EQ(eaten, c.expectedEaten);
    }
}

TEST(ChanBlackLists, FillersSkipWhatTheListHolds) {
    Cards list = {V(4, 2)};
    // V(4, 2) is already in the list and is skipped both times; only V(4, 3) is added, at the end.
    BlackLists::AddCardsChanDontEatOrDown(V(4, 1), {V(4, 2), V(4, 3), V(4, 2)}, list);
    EXPECT_EQ(list, (Cards{V(4, 2), V(4, 3)}));
    BlackLists::AddCardToBlackList(V(4, 3), list);
    EXPECT_EQ(list.size(), 2u);
    // The answer is a count and not a yes or no: 3 for this list of four cards.
    EXPECT_EQ(BlackLists::isExistCaAndItself(V(4, 1), {V(4, 1), VN(4), S(4), V(4, 2)}), 3);
}

TEST(ChanUser, ResetClearsTheMatchButKeepsTheNickName) {
    DanhChanUser u;
    u.userId = 7;
    u.nickName = "Hoa";
    u.playerNo = 2;
    u.isAvailable = false;
    // These fields are moved away from their starting values, since a field that reset() forgot
    // would otherwise go unnoticed.
    u.HasEatCa = u.IsCantEatCa = true;
    u.IsAnDuocCa = false;
    u.ListCardsCantEat = {1};
    u.ListCardsDanhCaCa = {2};
    u.reset();
    // The expected result is a new user with only the name filled in, so userId, playerNo and the
    // availability must return to their defaults.
    DanhChanUser fresh;
    fresh.nickName = "Hoa";
    EXPECT_EQ(u, fresh);
}

}  // namespace
