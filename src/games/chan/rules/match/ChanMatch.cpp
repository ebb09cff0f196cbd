/*
 * Runs a match as a state machine: deal sets up seats and pile and offers the first player a
 * discard, then play checks each move through whyNot and applies it. A card laid down or drawn
 * goes through putInPlay, which decides who may react; a card taken goes through keepTurn.
 * current_ and action_ hold the standing offer, while inPlay_, laneOwner_, mover_ and drawn_
 * describe the card being reacted to. legalMoves filters its candidates with the same whyNot, so
 * the list and play agree. Verdicts are taken before the hand changes, and steps are queued in the
 * order things happen.
 */
#include "games/chan/rules/match/ChanMatch.h"

#include <algorithm>
#include <stdexcept>

#include "games/chan/rules/BlackLists.h"
#include "games/chan/rules/DanhChanCommand.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleChecks.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/rules/utils/WinningHand.h"

namespace danhchan {

namespace {

using R = DanhChanRule;
using C = DanhChanCommand;
using Kind = ChanMatch::Move::Kind;

constexpr const char* OVER = "Ván đã kết thúc.";
constexpr const char* NOT_PLAYING = "Bạn không chơi ván này.";
constexpr const char* NOT_YOUR_TURN = "Chưa đến lượt bạn.";
constexpr const char* NOT_NOW = "Bây giờ không đi được nước này.";
constexpr const char* NO_SUCH_CARD = "Bạn không có quân bài này.";
constexpr const char* CANT_EAT = "Bạn không được ăn quân này.";
constexpr const char* CANT_DOWN = "Bạn không được đánh quân này.";
constexpr const char* CANT_CHIU = "Bạn không chíu được quân này.";
constexpr const char* NO_U = "Bạn chưa Ù được.";
constexpr const char* U_DECLARED = "Bàn không chơi bỏ ù: máy chủ tự báo Ù.";

// isCard goes first so that the default card of a Move, -1, counts as not held.
bool holds(const ChanMatch::Cards& hand, int card) {
    return R::isCard(card) && !R::isNonExist(hand, card);
}

ChanMatch::Step stepOf(int cmd, int playerNo) {
    ChanMatch::Step step;
    step.cmd = cmd;
    step.pn = playerNo;
    return step;
}

bool pairs(int a, int b) {
    return R::isChan(a, b) || R::isCa(a, b);
}

}  // namespace

ChanMatch::ChanMatch() = default;
ChanMatch::ChanMatch(const ChanMatch&) = default;
ChanMatch::ChanMatch(ChanMatch&&) noexcept = default;
ChanMatch& ChanMatch::operator=(const ChanMatch&) = default;
ChanMatch& ChanMatch::operator=(ChanMatch&&) noexcept = default;
ChanMatch::~ChanMatch() = default;
bool ChanMatch::operator==(const ChanMatch&) const = default;

ChanMatch::Dealt ChanMatch::deal(const Cards& deck, int players, int firstPlayer,
                                 std::string_view rules) {
    if (players < 2 || players > 4) throw std::invalid_argument("Chắn is played by 2 to 4");
    if (firstPlayer < 1 || firstPlayer > players)
        throw std::invalid_argument("the first player is not in the match");
    // After sorting, card i has to stand at index i, which rules out gaps, duplicates and foreign
    // ids at once. The copy is sorted because the deal needs the deck's own order.
    Cards sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    bool whole = sorted.size() == R::TOTAL_CARDS;
    for (size_t i = 0; whole && i < sorted.size(); ++i)
        whole = sorted[i] == static_cast<int>(i);
    if (!whole) throw std::invalid_argument("the deck is not the 100 cards once each");

    Dealt dealt;
    ChanMatch& m = dealt.match;
    m.seats_.resize(static_cast<size_t>(players));
    m.firstPlayer_ = firstPlayer;
    m.bao_ = RuleCodes::hasRuleBao(rules);
    m.boU_ = RuleCodes::hasRuleBoU(rules);
    auto from = deck.begin();
    // k counts the hands dealt while p walks the seats from the first player, wrapping round: with
    // 4 players and first player 3 the order is 3, 4, 1, 2.
    for (int k = 0, p = firstPlayer; k < players; ++k, p = m.next(p)) {
        const int n = k == 0 ? 20 : 19;
        m.seatOf(p).hand.assign(from, from + n);
        from += n;
    }
    m.cardFirstPlay_ = deck[19];
    // Four players take 20 + 3 x 19 = 77 cards and leave 23; two take 39 and leave 61.
    m.pile_.assign(from, deck.end());
    m.current_ = firstPlayer;
    m.action_ = C::DANH;
    // Without bỏ ù the server declares an ù of the dealt twenty itself.
    if (!m.boU_ && m.canWin(firstPlayer)) {
        // inPlay_ is still -1 here, so the win is judged and reported on the twenty cards alone.
        Result r;
        m.win(firstPlayer, r);
        dealt.steps = std::move(r.steps);
    }
    return dealt;
}

bool ChanMatch::canWin(int playerNo) const {
    if (playerNo < 1 || playerNo > players()) return false;
    return WinningHand::wins(seat(playerNo).hand, inPlay_, seat(playerNo).eaten);
}

bool ChanMatch::mayClaim(int playerNo) const {
    if (playerNo < 1 || playerNo > players()) return false;
    if (phase_ != Phase::Playing && phase_ != Phase::WaitingForU) return false;
    // On a discard or a give-back anybody but the one who put it there; on a drawn card the
    // drawer too; before the first discard the first player on the twenty dealt.
    if (R::isCard(inPlay_)) return drawn_ || playerNo != mover_;
    // After an eat or a chíu no card is in play either, but discarded_ is true by then, so nobody
    // can claim until the next card is laid down.
    return !discarded_ && playerNo == firstPlayer_;
}

bool ChanMatch::holdsChiu(int playerNo) const {
    const Cards& hand = seat(playerNo).hand;
    // Four cards at least: three for the chíu and one to give back.
    return hand.size() >= 4 && R::hasChiuCards(hand, inPlay_);
}

bool ChanMatch::mayEatWith(int playerNo, int card) const {
    const Seat& s = seat(playerNo);
    // Two cards at least: one to eat with and one to discard after.
    if (!holds(s.hand, card) || s.hand.size() < 2 || !pairs(card, inPlay_)) return false;
    // The cheap tests above come first; the black lists then have the last word, and bao_ is
    // passed along because it bears on the verdict.
    return !RuleChecks::checkEat(card, inPlay_, s.hand, s.record, s.eatenCards, bao_).refused();
}

bool ChanMatch::mayDiscard(int playerNo, int card) const {
    const Seat& s = seat(playerNo);
    if (!holds(s.hand, card)) return false;
    // The fallback looks at the whole hand: with cards A and B, if only A is barred A is refused,
    // but if both are barred either may go.
    auto allowed = [&](int c) {
        return !RuleChecks::checkDiscard(c, inPlay_, s.hand, s.record, bao_).refused();
    };
    // A hand whose every card is barred still has to move: then any card goes.
    return allowed(card) || std::none_of(s.hand.begin(), s.hand.end(), allowed);
}

// Matches a move with the standing offer. Claims and EndWithoutU are absent because whyNot settles
// them earlier, and action 0, when nobody is offered anything, falls to the default.
bool ChanMatch::fits(Kind kind) const {
    switch (action_) {
        case C::DANH:
            return kind == Kind::Danh;
        case C::TRACUA:
            return kind == Kind::TraCua;
        case C::AN_HOAC_BOC:
            return kind == Kind::An || kind == Kind::BocNoc;
        case C::AN_HOAC_CHIU_HOAC_BOC:
            return kind == Kind::An || kind == Kind::Chiu || kind == Kind::BocNoc;
        case C::AN_HOAC_DUOI:
            return kind == Kind::An || kind == Kind::Duoi;
        case C::AN_HOAC_CHIU_HOAC_DUOI:
            return kind == Kind::An || kind == Kind::Chiu || kind == Kind::Duoi;
        case C::CHIU_HOAC_BO_CHIU:
            return kind == Kind::Chiu || kind == Kind::BoChiu;
        default:
            return false;
    }
}

std::string ChanMatch::refusal(const Move& m) const {
    const char* why = whyNot(m);
    return why ? why : "";
}

// The order of the tests matters: each one may rely on those before it, and the first that fails
// gives the player's message. The result is a static text or null.
const char* ChanMatch::whyNot(const Move& m) const {
    if (phase_ == Phase::Won || phase_ == Phase::Drawn) return OVER;
    // Has to precede the player number check, because this move belongs to no player and
    // legalMoves builds it with playerNo 0.
    if (m.kind == Kind::EndWithoutU) return phase_ == Phase::WaitingForU ? nullptr : NOT_NOW;
    if (m.playerNo < 1 || m.playerNo > players()) return NOT_PLAYING;
    // Claims are settled before the turn check, since a player may claim ù while another one is
    // being offered the card.
    if (m.kind == Kind::ClaimU) {
        if (!boU_) return U_DECLARED;
        return mayClaim(m.playerNo) && canWin(m.playerNo) ? nullptr : NO_U;
    }
    // From here on only turn moves are left, and in WaitingForU none of them is allowed.
    if (phase_ != Phase::Playing) return NOT_NOW;
    if (m.playerNo != current_) return NOT_YOUR_TURN;
    if (!fits(m.kind)) return NOT_NOW;
    const Cards& hand = seat(m.playerNo).hand;
    switch (m.kind) {
        case Kind::Danh:
        case Kind::TraCua:
            if (!holds(hand, m.card)) return NO_SUCH_CARD;
            return mayDiscard(m.playerNo, m.card) ? nullptr : CANT_DOWN;
        case Kind::An:
            if (!holds(hand, m.card)) return NO_SUCH_CARD;
            return mayEatWith(m.playerNo, m.card) ? nullptr : CANT_EAT;
        case Kind::Chiu:
            return holdsChiu(m.playerNo) ? nullptr : CANT_CHIU;
        default:
            return nullptr;
    }
}

std::vector<ChanMatch::Move> ChanMatch::legalMoves() const {
    // Candidates are gathered generously and then filtered. Claims are listed for every seat, not
    // just the current one, and -1 marks a move that needs no hand card.
    std::vector<Move> candidates;
    if (boU_)
        for (int p = 1; p <= players(); ++p)
            candidates.push_back({Kind::ClaimU, p, -1});
    if (phase_ == Phase::WaitingForU) candidates.push_back({Kind::EndWithoutU, 0, -1});
    if (phase_ == Phase::Playing && current_ >= 1 && current_ <= players()) {
        for (Kind k : {Kind::BocNoc, Kind::Duoi, Kind::Chiu, Kind::BoChiu})
            if (fits(k)) candidates.push_back({k, current_, -1});
        for (Kind k : {Kind::Danh, Kind::TraCua, Kind::An})
            if (fits(k))
                for (int card : seat(current_).hand)
                    candidates.push_back({k, current_, card});
    }
    std::vector<Move> legal;
    for (const Move& m : candidates)
        if (!whyNot(m)) legal.push_back(m);
    return legal;
}

void ChanMatch::offer(int playerNo, int action, Step& step) {
    current_ = playerNo;
    action_ = action;
    step.np = playerNo;
    step.na = action;
}

int ChanMatch::declaredWinner() const {
    // From the player after the one who put the card in play, the drawer himself first.
    const int start = drawn_ ? mover_ : next(mover_);
    // The first match wins, so when two players could win on the same card the one earlier in turn
    // order gets it. The loop visits each seat once, and mayClaim drops the mover if the card was
    // not drawn.
    for (int k = 0, p = start; k < players(); ++k, p = next(p))
        if (mayClaim(p) && canWin(p)) return p;
    return 0;
}

void ChanMatch::putInPlay(int card, int laneOwner, int mover, bool drawn, Step& step, Result& r) {
    // These fields are set before anything else because declaredWinner, mayClaim, canWin and
    // holdsChiu all read them.
    inPlay_ = card;
    laneOwner_ = laneOwner;
    mover_ = mover;
    drawn_ = drawn;
    pendingPlayer_ = pendingAction_ = 0;
    // With bỏ ù the win is left to a ClaimU move. Otherwise it takes precedence over any offer,
    // and the card's own step goes out before the two win steps, with np and na at 0.
    if (const int w = boU_ ? 0 : declaredWinner()) {
        current_ = action_ = 0;
        r.steps.push_back(step);
        win(w, r);
        return;
    }
    // A drawn card is the drawer's to take; any other goes to the player after the lane it
    // lies in, never back to the one who gave it.
    int to = drawn ? mover : next(laneOwner);
    // Example with four players: 3 made a chíu from 2's lane and gives a card back there. next(2)
    // is 3, the giver himself, so the offer moves on to 4.
    if (!drawn && to == mover) to = next(to);
    const int code = drawn ? (holdsChiu(to) ? C::AN_HOAC_CHIU_HOAC_DUOI : C::AN_HOAC_DUOI)
                           : (holdsChiu(to) ? C::AN_HOAC_CHIU_HOAC_BOC : C::AN_HOAC_BOC);
    // Whoever else holds the three other copies may chíu it first.
    int chiu = 0;
    // The player in line is skipped because his own code already includes the chíu. At most one
    // player can hold all three other copies, so the loop needs no early exit.
    for (int p = 1; p <= players(); ++p)
        if (p != mover && p != laneOwner && p != to && holdsChiu(p)) chiu = p;
    if (chiu) {
        // The normal offer is parked here while the chíu is decided. BoChiu brings it back; taking
        // the card drops it in keepTurn.
        pendingPlayer_ = to;
        pendingAction_ = code;
        offer(chiu, C::CHIU_HOAC_BO_CHIU, step);
    } else {
        offer(to, code, step);
    }
    r.steps.push_back(step);
}

ChanMatch::Step ChanMatch::laidDown(int cmd, int playerNo, int card) const {
    const Seat& s = seat(playerNo);
    // Must run while the card is still in the hand and before play updates the record, as the
    // verdict depends on both.
    const Verdict v = RuleChecks::checkDiscard(card, inPlay_, s.hand, s.record, bao_);
    Step step = stepOf(cmd, playerNo);
    step.c = card;
    step.b = v.exempted() ? v.bao : 0;
    return step;
}

void ChanMatch::keepTurn(int playerNo, int action, Step& step, Result& r) {
    // The taken card can no longer be claimed or eaten, and an offer parked during a chíu decision
    // lapses with it.
    inPlay_ = -1;
    pendingPlayer_ = pendingAction_ = 0;
    offer(playerNo, action, step);
    r.steps.push_back(step);
}

void ChanMatch::win(int playerNo, Result& r) {
    phase_ = Phase::Won;
    winner_ = playerNo;
    current_ = action_ = 0;
    const Seat& s = seat(playerNo);
    Step claim = stepOf(C::HAVE_USER_U, playerNo);
    claim.c = inPlay_;
    Step won = stepOf(C::USER_U, playerNo);
    // The card in play is added to copies only; the seat's hand stays as it was and inPlay_ keeps
    // the card after the win.
    Cards loose = s.hand;
    if (R::isCard(inPlay_)) loose.push_back(inPlay_);
    won.lc = s.hand;
    R::AddList(won.lc, s.eaten);
    if (R::isCard(inPlay_)) won.lc.push_back(inPlay_);
    // cbu becomes the pair that holds the winning card. It stays empty when the win is on the
    // dealt cards, since no card equals -1.
    if (const auto ten = WinningHand::tenPairs(loose, s.eaten))
        for (const auto& [a, b] : *ten)
            if (a == inPlay_ || b == inPlay_) won.cbu = {a, b};
    r.steps.push_back(claim);
    r.steps.push_back(won);
}

ChanMatch::Result ChanMatch::play(const Move& m) {
    Result r;
    r.em = refusal(m);
    // Returning before any field is touched is what keeps a refused move from changing the match.
    if (!r.em.empty()) return r;
    r.accepted = true;
    const int p = m.playerNo;
    switch (m.kind) {
        case Kind::EndWithoutU:
            phase_ = Phase::Drawn;
            current_ = action_ = 0;
            break;
        case Kind::ClaimU:
            win(p, r);
            break;
        case Kind::Danh: {
            Seat& s = seatOf(p);
            // The step is built first, then the record is updated with the card still in hand, and
            // only then does the card move to the lane. putInPlay comes last because it tests the
            // hands as they are after the discard.
            Step step = laidDown(C::DANH, p, m.card);
            BlackLists::AddCardToListRule(m.card, s.hand, s.record);
            R::spliceArrFromVal(s.hand, m.card);
            s.lane.push_back(m.card);
            discarded_ = true;
            putInPlay(m.card, p, p, false, step, r);
            break;
        }
        case Kind::TraCua: {
            Seat& s = seatOf(p);
            Step step = laidDown(C::TRACUA, p, m.card);
            // takenFrom_ was set by the chíu that led to this offer. The card lands in that
            // player's lane, yet p stays the mover, so p can neither claim it nor be offered it.
            step.crv = takenFrom_;
            BlackLists::recordGiveBack(m.card, s.hand, s.record, bao_);
            R::spliceArrFromVal(s.hand, m.card);
            seatOf(takenFrom_).lane.push_back(m.card);
            putInPlay(m.card, takenFrom_, p, false, step, r);
            break;
        }
        case Kind::BocNoc: {
            Seat& s = seatOf(p);
            BlackLists::recordPassOver(inPlay_, s.hand, s.record, bao_);
            // The pile cannot be empty here: it starts with at least 23 cards, and play goes on
            // only while more than one is left after a draw.
            const int drawn = pile_.back();
            pile_.pop_back();
            s.lane.push_back(drawn);
            Step step = stepOf(C::BOC_NOC, p);
            step.c = drawn;
            step.rct = static_cast<int>(pile_.size());
            // Drawing from 3 cards leaves 2 and play continues; drawing from 2 leaves 1 and the
            // branch below ends it.
            if (pile_.size() > 1) {
                putInPlay(drawn, p, p, true, step, r);
                break;
            }
            // The last card but one: play ends, and only an ù on the drawn card can follow.
            inPlay_ = drawn;
            // putInPlay is bypassed, so the fields that mayClaim and declaredWinner read are set
            // by hand.
            laneOwner_ = mover_ = p;
            drawn_ = true;
            current_ = action_ = pendingPlayer_ = pendingAction_ = 0;
            step.end = true;
            r.steps.push_back(step);
            if (boU_) {
                phase_ = Phase::WaitingForU;
            } else if (const int w = declaredWinner()) {
                win(w, r);
            } else {
                phase_ = Phase::Drawn;
            }
            break;
        }
        case Kind::Duoi: {
            Seat& s = seatOf(p);
            BlackLists::recordPassOver(inPlay_, s.hand, s.record, bao_);
            Step step = stepOf(C::DUOI, p);
            step.c = inPlay_;
            const int to = next(p);
            // The card stays in play in the drawer's lane with mover_ and drawn_ unchanged, so the
            // drawer may still claim ù on it. The next player gets the choice to draw instead of
            // to pass on.
            offer(to, holdsChiu(to) ? C::AN_HOAC_CHIU_HOAC_BOC : C::AN_HOAC_BOC, step);
            r.steps.push_back(step);
            break;
        }
        case Kind::An: {
            Seat& s = seatOf(p);
            const int eaten = inPlay_;
            const Verdict v =
                RuleChecks::checkEat(m.card, eaten, s.hand, s.record, s.eatenCards, bao_);
            BlackLists::recordEat(m.card, eaten, s.hand, s.record, s.eatenCards, bao_);
            R::spliceArrFromVal(s.hand, m.card);
            // laneOwner_ need not be the previous player: a drawn card that was passed on still
            // lies in the drawer's lane.
            R::spliceArrFromVal(seatOf(laneOwner_).lane, eaten);
            s.eaten.push_back({m.card, eaten});
            Step step = stepOf(C::AN, p);
            step.lc = {m.card, eaten};
            step.prp = laneOwner_;
            step.b = v.exempted() ? v.bao : 0;
            keepTurn(p, C::DANH, step, r);
            break;
        }
        case Kind::Chiu: {
            Seat& s = seatOf(p);
            const int taken = inPlay_;
            const Cards three = R::GetListCardChiu(taken);
            R::spliceArrFromArr(s.hand, three);
            R::spliceArrFromVal(seatOf(laneOwner_).lane, taken);
            // The taken card leads the group of four. The size tells it from an eaten pair, and
            // the scoring counts chíu by it.
            Cards group = {taken};
            group.insert(group.end(), three.begin(), three.end());
            s.eaten.push_back(group);
            BlackLists::recordChiu(taken, three, s.eatenCards);
            // Kept for the TraCua move that must follow, when laneOwner_ alone would not say why
            // the card goes there.
            takenFrom_ = laneOwner_;
            Step step = stepOf(C::CHIU, p);
            step.c = taken;
            step.lc = three;
            step.nbc = laneOwner_;
            keepTurn(p, C::TRACUA, step, r);
            break;
        }
        case Kind::BoChiu: {
            Step step = stepOf(C::BOCHIU, p);
            // The card itself is untouched; only the offer changes hands. The parked values are
            // read before they are cleared.
            offer(pendingPlayer_, pendingAction_, step);
            pendingPlayer_ = pendingAction_ = 0;
            r.steps.push_back(step);
            break;
        }
    }
    return r;
}

}  // namespace danhchan
