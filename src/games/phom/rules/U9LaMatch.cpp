/*
 * Runs a whole match on the rules side as a state machine. The constructor checks the deck and
 * deals; check judges an action without changing anything, and apply changes the state only after
 * check accepts it. current_ and nextAction_ hold the turn: draw or eat, discard, and on the
 * closing discard lay down and perhaps send, after which advance passes the turn on. apply starts
 * a fresh move_ for each action, and advance and finish write into it, so they run after that
 * reset. finish ranks the players, settles the coins and fills the results.
 */
#include "games/phom/rules/U9LaMatch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "games/phom/rules/PhomSearch.h"
#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/RuleCodes.h"
#include "games/phom/rules/U9LaConstants.h"

namespace u {

namespace {

using K = U9LaMatch::Kind;
using R = U9LaMatch::Refusal;
using U9 = U9LaConstants;

// Counts copies: each match is erased from a working list, so naming one card twice fails when it
// is held once. The checks rely on this because removeCards ignores cards that are missing.
bool holdsAll(const Cards& from, const Cards& cards) {
    Cards rest = from;
    for (int id : cards) {
        const auto at = std::find(rest.begin(), rest.end(), id);
        if (at == rest.end()) return false;
        rest.erase(at);
    }
    return true;
}

// Takes the list by value, so a card can be tried on a meld without altering the meld.
Cards with(Cards cards, int id) {
    cards.push_back(id);
    return cards;
}

}  // namespace

U9LaMatch::Rules U9LaMatch::Rules::fromText(std::string_view rules) {
    return {RuleCodes::hasRuleCaK(rules), RuleCodes::hasRuleAnLao(rules),
            RuleCodes::hasRuleKhongGui(rules)};
}

U9LaMatch::U9LaMatch(const Cards& deck, int players, int first)
    : U9LaMatch(deck, players, first, Rules{}) {}

U9LaMatch::U9LaMatch(const Cards& deck, int players, int first, Rules rules, int64_t bet)
    : rules_(rules),
      bet_(bet),
      first_(first),
      current_(first),
      nextAction_(U9::DOWN_CARD),
      star_(first) {
    if (players < MIN_PLAYERS || players > MAX_PLAYERS)
        throw std::invalid_argument("a match takes two to four players");
    if (first < 1 || first > players) throw std::invalid_argument("no such first player");
    // With the size fixed at 52, refusing repeats and ids that are no card is enough to prove that
    // every card is there.
    std::array<bool, games::DECK_SIZE> seen{};
    if (deck.size() != games::DECK_SIZE) throw std::invalid_argument("a deck has 52 cards");
    for (int id : deck) {
        // isCard comes first because it keeps the index inside the array.
        if (!games::isCard(id) || seen[static_cast<size_t>(id)])
            throw std::invalid_argument("a deck holds each card once");
        seen[static_cast<size_t>(id)] = true;
    }
    players_.resize(static_cast<size_t>(players));
    auto next = deck.begin();
    for (auto& p : players_) {
        p.hand.assign(next, next + HAND_SIZE);
        next += HAND_SIZE;
    }
    // The first player gets one card more and the match opens on the discard step, so he discards
    // without drawing. What remains is the pile, drawn from its front.
    at(first).hand.push_back(*next++);
    pile_.assign(next, deck.end());
}

// Player numbers start at 1 and the vector at 0. A number outside the match throws instead of
// reading past the end.
const U9LaMatch::Player& U9LaMatch::at(int pn) const {
    if (!isPlayer(pn)) throw std::out_of_range("no player " + std::to_string(pn));
    return players_[static_cast<size_t>(pn - 1)];
}

U9LaMatch::Player& U9LaMatch::at(int pn) {
    return const_cast<Player&>(std::as_const(*this).at(pn));
}

bool U9LaMatch::isPlayer(int pn) const {
    return pn >= 1 && pn <= players();
}

int U9LaMatch::roundIndex() const {
    // The round being played is one past the discards already in the row, held at DISCARDS once
    // the row is full.
    return std::min<int>(DISCARDS, static_cast<int>(at(current_).row.size()) + 1);
}

// Tries the seats after the given one in turn and that seat last: from 3 of four players the order
// is 4, 1, 2, 3. A full row means no more turns, and 0 means nobody can play on. Eating takes
// cards out of rows, so a player who had finished can come up again.
int U9LaMatch::nextTurn(int pn) const {
    for (int k = 1; k <= players(); ++k) {
        const int q = (pn - 1 + k) % players() + 1;
        if (at(q).available && at(q).row.size() < DISCARDS) return q;
    }
    return 0;
}

int U9LaMatch::availableCount() const {
    return static_cast<int>(std::count_if(players_.begin(), players_.end(),
                                          [](const Player& p) { return p.available; }));
}

std::vector<Cards> U9LaMatch::layDownList(int pn) const {
    if (over_ || current_ != pn || nextAction_ != U9::HA_PHOM) return {};
    return PhomSearch::bestSplit(at(pn).hand);
}

std::vector<PhomGuiNoi> U9LaMatch::sendable(int pn) const {
    if (over_ || current_ != pn || nextAction_ != U9::GUI_NOI) return {};
    return sendTargets(pn);
}

// Doesn't look at the turn, because apply calls it while the lay-down step is still current;
// sendable adds that test. Each card is tried alone: onto 5-6-7 of a suit a hand with the 8 and 9
// gets only the 8 listed, although the 9 would fit after it. A card that fits two melds is listed
// under both.
std::vector<PhomGuiNoi> U9LaMatch::sendTargets(int pn) const {
    std::vector<PhomGuiNoi> out;
    if (rules_.khongGui || !at(pn).laidDown) return out;
    for (int q = 1; q <= players(); ++q) {
        if (q == pn || !at(q).laidDown) continue;
        for (const auto& meld : at(q).melds) {
            Cards fit;
            for (int id : at(pn).hand)
                if (PhomUtils::isWholePhom(with(meld.listCards(), id))) fit.push_back(id);
            if (!fit.empty()) out.emplace_back(meld.id(), fit);
        }
    }
    return out;
}

bool U9LaMatch::canDeclareU(int pn) const {
    if (over_ || current_ != pn || nextAction_ != U9::DOWN_CARD || !isUp(pn)) return false;
    const Player& p = at(pn);
    if (p.laidDown) return false;
    // Under the anLao rule an eaten meld may not be whole yet, and it rules out a U until it is
    // changed into a whole one.
    for (const auto& meld : p.melds)
        if (!PhomUtils::isWholePhom(meld.listCards())) return false;
    size_t covered = 0;
    for (const auto& meld : PhomSearch::widestSplit(p.hand))
        covered += meld.size();
    // One card may stay outside the melds, as the player would otherwise have to discard. Of ten
    // cards nine covered is enough, eight is not.
    return covered + 1 >= p.hand.size();
}

bool U9LaMatch::autoWin(int pn) const {
    // Open to any player, on turn or not, but only until the first action other than a leave or a
    // change of meld sets started_.
    return !over_ && !started_ && isUp(pn) && PhomSearch::isKhan(at(pn).hand);
}

// Lists the moves for the present state, built so that check accepts them. LEAVE and CHANGE_MELD
// are not listed, although check can accept them too.
std::vector<U9LaMatch::Action> U9LaMatch::legalActions() const {
    std::vector<Action> out;
    if (over_) return out;
    if (!started_)
        for (int pn = 1; pn <= players(); ++pn)
            if (autoWin(pn)) out.push_back({K::AUTO_WIN, pn, {}, {}});
    const int p = current_;
    const Cards& hand = at(p).hand;
    switch (nextAction_) {
        case U9::EAT_OR_GET:
            if (!pile_.empty()) out.push_back({K::DRAW, p, {}, {}});
            for (size_t i = 0; i < hand.size(); ++i)
                for (size_t k = i + 1; k < hand.size(); ++k) {
                    // Every pair of the hand is offered to check, so the eating rules are written
                    // in one place only.
                    Action eat{K::EAT, p, {hand[i], hand[k]}, {}};
                    if (check(eat) == R::NONE) out.push_back(std::move(eat));
                }
            break;
        case U9::DOWN_CARD:
            for (int id : hand)
                out.push_back({K::DISCARD, p, {id}, {}});
            if (canDeclareU(p)) out.push_back({K::DECLARE_U, p, {}, {}});
            break;
        case U9::HA_PHOM: {
            const auto list = layDownList(p);
            // Each bit of the mask stands for one meld of the best split, so three melds give
            // eight choices, from laying down none to all. The eaten melds are added to every
            // choice.
            for (unsigned mask = 0; mask < (1u << list.size()); ++mask) {
                Cards cards;
                for (size_t k = 0; k < list.size(); ++k)
                    if (mask & (1u << k)) cards.insert(cards.end(), list[k].begin(), list[k].end());
                for (const auto& meld : at(p).melds)
                    cards.insert(cards.end(), meld.listCards().begin(), meld.listCards().end());
                out.push_back({K::LAY_DOWN, p, cards, {}});
            }
            break;
        }
        case U9::GUI_NOI: {
            out.push_back({K::SKIP_SEND, p, {}, {}});
            const auto targets = sendable(p);
            for (const auto& t : targets)
                for (int id : t.listCards())
                    out.push_back({K::SEND, p, {}, {PhomGuiNoi(t.id(), {id})}});
            // Everything at once: each card onto the first meld it still fits.
            Action all{K::SEND, p, {}, {}};
            for (int id : hand)
                for (const auto& t : targets) {
                    if (!PhomUtils::holds(t.listCards(), id)) continue;
                    // The whole send is tested again with the new card, since cards placed earlier
                    // have already changed the melds; a refused try leaves the collected send
                    // untouched.
                    Action tried = all;
                    tried.entries.emplace_back(t.id(), Cards{id});
                    if (checkSend(tried) != R::NONE) continue;
                    all = std::move(tried);
                    break;
                }
            // A send of a single card is already in the list from the loop above.
            if (all.entries.size() > 1) out.push_back(std::move(all));
            break;
        }
        default:
            break;
    }
    return out;
}

// Works on copies of the hand and the melds and updates them card by card, so the order counts.
// Onto 5-6-7 the cards 8 then 9 are accepted, but 9 then 8 is refused. A card named twice fails
// the second time because it has left the copied hand. The khongGui rule needs no test here: under
// it sendTargets is empty, so the send step is never reached.
U9LaMatch::Refusal U9LaMatch::checkSend(const Action& a) const {
    if (nextAction_ != U9::GUI_NOI) return R::NOT_YOUR_TURN;
    if (a.entries.empty()) return R::CANNOT_SEND;
    Cards hand = at(a.playerNo).hand;
    std::vector<std::pair<int32_t, Cards>> targets;
    for (int q = 1; q <= players(); ++q)
        if (q != a.playerNo && at(q).laidDown)
            for (const auto& meld : at(q).melds)
                targets.emplace_back(meld.id(), meld.listCards());
    for (const auto& e : a.entries) {
        const auto t = std::find_if(targets.begin(), targets.end(),
                                    [&](const auto& m) { return m.first == e.id(); });
        if (t == targets.end() || e.listCards().empty()) return R::CANNOT_SEND;
        for (int id : e.listCards()) {
            if (!PhomUtils::holds(hand, id)) return R::NOT_IN_HAND;
            if (!PhomUtils::isWholePhom(with(t->second, id))) return R::CANNOT_SEND;
            t->second.push_back(id);
            PhomUtils::removeCards(hand, {id});
        }
    }
    return R::NONE;
}

// Lets a player rebuild one eaten meld from its own cards and the hand, before he has laid down.
// The new list must keep the eaten card and be a whole meld.
U9LaMatch::Refusal U9LaMatch::checkChange(const Action& a) const {
    const Player& p = at(a.playerNo);
    if (p.laidDown || a.entries.size() != 1) return R::NOT_YOUR_TURN;
    const auto meld = std::find_if(p.melds.begin(), p.melds.end(), [&](const Phom& m) {
        return m.id() == a.entries[0].id() && m.cardAnId() >= 0;
    });
    if (meld == p.melds.end()) return R::CANNOT_EAT;
    const Cards& cards = a.entries[0].listCards();
    Cards own = p.hand;
    own.insert(own.end(), meld->listCards().begin(), meld->listCards().end());
    if (!holdsAll(own, cards)) return R::NOT_IN_HAND;
    if (!PhomUtils::holds(cards, meld->cardAnId()) || !PhomUtils::isWholePhom(cards))
        return R::CANNOT_EAT;
    return R::NONE;
}

U9LaMatch::Refusal U9LaMatch::check(const Action& a) const {
    if (over_) return R::MATCH_OVER;
    const int pn = a.playerNo;
    if (!isUp(pn)) return R::NOT_A_PLAYER;
    // Leaving, AUTO_WIN and changing a meld are answered before the turn test because a player who
    // is not on turn may do them.
    if (a.kind == K::LEAVE) return R::NONE;
    if (a.kind == K::AUTO_WIN) return autoWin(pn) ? R::NONE : R::NO_U;
    // An eaten meld may be changed whoever's turn it is: the turn does not change.
    if (a.kind == K::CHANGE_MELD) return checkChange(a);
    if (current_ != pn) return R::NOT_YOUR_TURN;
    const Player& p = at(pn);
    switch (a.kind) {
        case K::DRAW:
            return nextAction_ == U9::EAT_OR_GET && !pile_.empty() ? R::NONE : R::NOT_YOUR_TURN;
        case K::EAT:
            if (nextAction_ != U9::EAT_OR_GET) return R::NOT_YOUR_TURN;
            if (a.cards.size() != 2 || a.cards[0] == a.cards[1] || !holdsAll(p.hand, a.cards))
                return R::NOT_IN_HAND;
            // At least three cards are needed, since two go into the meld and one must remain for
            // the discard that follows. A card can be eaten only until someone draws or eats, and
            // never by the player who discarded it.
            if (!eatable_ || p.laidDown || p.hand.size() < 3 || previousPlayer_ == pn)
                return R::CANNOT_EAT;
            // Under anLao any two held cards will do; apply then marks the meld as isLAO if it
            // isn't whole.
            if (!rules_.anLao && !PhomUtils::isWholePhom(with(a.cards, lastCard_)))
                return R::CANNOT_EAT;
            return R::NONE;
        case K::DISCARD:
            if (nextAction_ != U9::DOWN_CARD) return R::NOT_YOUR_TURN;
            return a.cards.size() == 1 && PhomUtils::holds(p.hand, a.cards[0]) ? R::NONE
                                                                               : R::NOT_IN_HAND;
        case K::DECLARE_U:
            return canDeclareU(pn) ? R::NONE : R::NO_U;
        case K::LAY_DOWN: {
            if (nextAction_ != U9::HA_PHOM) return R::NOT_YOUR_TURN;
            Cards own = p.hand;
            for (const auto& meld : p.melds)
                own.insert(own.end(), meld.listCards().begin(), meld.listCards().end());
            // Only possession is checked. Which cards really form melds is decided in apply, which
            // ignores the others.
            return holdsAll(own, a.cards) ? R::NONE : R::NOT_IN_HAND;
        }
        case K::SEND:
            return checkSend(a);
        case K::SKIP_SEND:
            return nextAction_ == U9::GUI_NOI ? R::NONE : R::NOT_YOUR_TURN;
        default:
            return R::NOT_YOUR_TURN;
    }
}

// The common end of a turn. With fewer than two players available, or no one with a discard left,
// the match ends without a U; otherwise the next player draws or eats.
void U9LaMatch::advance(int pn) {
    const int q = availableCount() < 2 ? 0 : nextTurn(pn);
    if (q == 0) {
        finish(0, 0, 0);
        return;
    }
    current_ = q;
    nextAction_ = U9::EAT_OR_GET;
    move_.nextPlayer = q;
    move_.nextAction = nextAction_;
}

U9LaMatch::Refusal U9LaMatch::apply(const Action& a) {
    const Refusal refusal = check(a);
    // A refused action returns before anything is written, so the state and the description of the
    // last move stay as they were.
    if (refusal != R::NONE) return refusal;
    const int pn = a.playerNo;
    Player& me = at(pn);
    move_ = Move{};
    move_.kind = a.kind;
    move_.playerNo = pn;
    // These start from the present turn, and the cases below overwrite them when the turn or step
    // changes.
    move_.nextPlayer = current_;
    move_.nextAction = nextAction_;
    if (a.kind != K::LEAVE && a.kind != K::CHANGE_MELD) started_ = true;
    switch (a.kind) {
        case K::DRAW: {
            const int id = pile_.front();
            pile_.erase(pile_.begin());
            me.hand.push_back(id);
            // Drawing gives up the offered discard. Clearing tookByEat_ as well keeps a later U in
            // this turn from being charged to a player eaten from earlier.
            eatable_ = false;
            tookByEat_ = false;
            nextAction_ = U9::DOWN_CARD;
            move_.card = id;
            move_.pileSize = static_cast<int>(pile_.size());
            move_.nextAction = nextAction_;
            break;
        }
        case K::EAT: {
            const int x = lastCard_;
            const int from = previousPlayer_;
            Player& victim = at(from);
            PhomUtils::removeCards(me.hand, a.cards);
            // The eaten card leaves the discarder's row, which makes it shorter and would by
            // itself give him another turn in nextTurn.
            PhomUtils::removeCards(victim.row, {x});
            const Cards cards = {x, a.cards[0], a.cards[1]};
            const bool chot = lastIsChot_;
            const bool isK = rules_.caK && PhomUtils::rank(x) == 13;
            const int numK = isK ? 1 : 0;
            // A card counts here only when it is neither a closing discard nor a K under the caK
            // rule; those two have their own counters.
            const int numGa = !chot && !isK ? 1 : 0;
            // The eater's current round as an index from 0, held at the last one. The victim's
            // mark uses the eater's round too.
            const size_t round = std::min<size_t>(DISCARDS, me.row.size() + 1) - 1;
            me.result.intGa += numGa;
            victim.result.intLooseGa += numGa;
            me.result.intChot += chot;
            victim.result.intLooseChot += chot;
            if (isK) me.result.anK[round] = victim.result.biAnK[round] = 1;
            // With a bet of 100 an ordinary card moves 100, a closing discard 200, and a closing K
            // under caK 300. The same sum is added on one side and taken on the other, so the
            // total stays zero.
            const int64_t amount = bet_ * (1 + chot + numK);
            me.result.coin += amount;
            victim.result.coin -= amount;
            me.melds.emplace_back(nextPhomId_++, x, from, cards, !PhomUtils::isWholePhom(cards),
                                  Cards{}, numGa + numK);
            // The star holder's last discard makes up the row the eaten card left.
            const int previousStar = star_;
            // Suppose the star is with player 1 and player 3 eats from player 2. Player 1's last
            // discard moves to player 2's row, so that row is back at its length and player 1's is
            // one shorter, which lets him play once more. If the star holder is the one eaten
            // from, nothing moves and his own row stays shorter.
            if (previousStar != from && !at(previousStar).row.empty()) {
                victim.row.push_back(at(previousStar).row.back());
                at(previousStar).row.pop_back();
                move_.cardReceiver = from;
            }
            star_ = pn;
            eatable_ = false;
            tookByEat_ = true;
            eatenFrom_ = from;
            nextAction_ = U9::DOWN_CARD;
            move_.card = x;
            move_.phom = me.melds.back();
            move_.previousStar = previousStar;
            move_.star = star_;
            move_.numGa = numGa;
            move_.numK = numK;
            move_.ankVong = numK;
            move_.anChot = chot;
            move_.coinWin = amount;
            move_.coinLose = -amount;
            move_.nextAction = nextAction_;
            break;
        }
        case K::DISCARD: {
            const int id = a.cards[0];
            PhomUtils::removeCards(me.hand, {id});
            me.row.push_back(id);
            lastCard_ = id;
            previousPlayer_ = pn;
            eatable_ = true;
            move_.card = id;
            // Judged after the card is in the row, so it is true on the discard that fills it. A
            // player who has laid down and gets another turn is not sent to lay down again.
            lastIsChot_ = !me.laidDown && me.row.size() >= DISCARDS;
            if (lastIsChot_) {
                layDownRound_ = true;
                nextAction_ = U9::HA_PHOM;
                move_.chot = true;
                move_.nextPlayer = pn;
                move_.nextAction = nextAction_;
            }
            move_.layDownRound = layDownRound_;
            // On a closing discard the turn stays with this player for laying down. The card
            // remains eatable meanwhile, and lastIsChot_ stays set, so the next player can still
            // eat it as one.
            if (!lastIsChot_) advance(pn);
            break;
        }
        case K::DECLARE_U: {
            const auto split = PhomSearch::widestSplit(me.hand);
            Cards left = me.hand;
            for (const auto& meld : me.melds)
                move_.groups.push_back(meld.listCards());
            for (const auto& meld : split) {
                move_.groups.push_back(meld);
                PhomUtils::removeCards(left, meld);
            }
            if (!left.empty()) move_.groups.push_back(left);
            // No card outside the melds gives U_TRON, one gives U_THUONG. The player eaten from is
            // held liable only if this turn's card came by eating and not from the pile.
            finish(pn, left.empty() ? U_TRON : U_THUONG, tookByEat_ ? eatenFrom_ : 0);
            break;
        }
        case K::AUTO_WIN:
            move_.groups.push_back(me.hand);
            finish(pn, U_KHAN, 0);
            break;
        case K::LAY_DOWN: {
            for (const auto& meld : PhomSearch::bestSplit(me.hand)) {
                // The melds are worked out afresh from the hand, and one is skipped unless the
                // action names all its cards. Melds already eaten stay in place whether or not the
                // action names them.
                if (!holdsAll(a.cards, meld)) continue;
                PhomUtils::removeCards(me.hand, meld);
                me.melds.emplace_back(nextPhomId_++, -1, pn, meld, false, Cards{});
            }
            me.laidDown = true;
            me.layDownOrder = ++layDowns_;
            move_.melds = me.melds;
            // Must follow the two changes above: sendTargets returns nothing until laidDown is
            // set, and it should see the hand without the melds just laid down.
            move_.sendable = sendTargets(pn);
            if (!move_.sendable.empty()) {
                nextAction_ = U9::GUI_NOI;
                move_.nextPlayer = pn;
                move_.nextAction = nextAction_;
            } else {
                advance(pn);
            }
            break;
        }
        case K::SEND:
            for (const auto& e : a.entries)
                for (int id : e.listCards()) {
                    for (auto& q : players_)
                        for (auto& meld : q.melds)
                            if (&q != &me && meld.id() == e.id()) {
                                meld.listCards().push_back(id);
                                meld.listCardGuiNoiCuaUserKhac.push_back(id);
                            }
                    PhomUtils::removeCards(me.hand, {id});
                    me.sent.emplace_back(e.id(), Cards{id});
                    move_.sent.emplace_back(e.id(), Cards{id});
                }
            advance(pn);
            break;
        case K::SKIP_SEND:
            advance(pn);
            break;
        case K::CHANGE_MELD: {
            const auto meld = std::find_if(me.melds.begin(), me.melds.end(), [&](const Phom& m) {
                return m.id() == a.entries[0].id();
            });
            const Cards& cards = a.entries[0].listCards();
            Cards own = me.hand;
            own.insert(own.end(), meld->listCards().begin(), meld->listCards().end());
            // The new hand is the old hand plus the old meld, less the new meld. If the eaten 7
            // lies in 5-6-7 and the hand holds the 8 and 9 of that suit, changing to 7-8-9 brings
            // the 5 and 6 back.
            PhomUtils::removeCards(own, cards);
            me.hand = own;
            // Cloned before the meld is overwritten, so the move can report both. The new record
            // has isLAO false, which checkChange justifies by demanding a whole meld.
            move_.oldPhom = meld->clone();
            *meld = Phom(meld->id(), meld->cardAnId(), meld->playerNo(), cards, false, Cards{},
                         meld->numGa());
            move_.phom = *meld;
            move_.melds = me.melds;
            move_.layDownRound = layDownRound_;
            break;
        }
        case K::LEAVE:
            // Cleared first, so the star search, nextTurn and availableCount below already pass
            // over the player.
            me.available = false;
            if (star_ == pn)
                for (int k = 1; k < players(); ++k) {
                    const int q = (pn - 1 + k) % players() + 1;
                    if (at(q).available) {
                        star_ = q;
                        break;
                    }
                }
            move_.star = star_;
            // If the leaver was on turn, the turn passes on and the offered discard can no longer
            // be eaten. Otherwise the turn stays where it is, and the match ends only when fewer
            // than two players remain.
            if (current_ == pn) {
                eatable_ = false;
                advance(pn);
            } else {
                move_.nextPlayer = 0;
                if (availableCount() < 2) finish(0, 0, 0);
            }
            break;
    }
    return R::NONE;
}

// Ends the match in three steps that depend on each other: fill each result, rank the players,
// then pay by rank. A uPlayer of 0 means nobody declared a U, and a den of 0 means nobody pays for
// the others.
void U9LaMatch::finish(int uPlayer, int uKind, int den) {
    over_ = true;
    nextAction_ = U9::CHIA_BAI;
    move_.end = true;
    move_.nextPlayer = 0;
    move_.nextAction = nextAction_;
    move_.uKind = uKind;
    const int n = players();
    std::vector<int> group(static_cast<size_t>(n) + 1, 0);
    for (int pn = 1; pn <= n; ++pn) {
        Player& p = at(pn);
        Result& r = p.result;
        // Only cards still in the hand count, so melds laid down and cards sent away lower the
        // points.
        r.diem = PhomUtils::points(p.hand);
        r.haveDenLao =
            std::any_of(p.melds.begin(), p.melds.end(), [](const Phom& m) { return m.isLAO(); });
        // True for a player who laid down with no meld at all; an eaten meld is enough to avoid
        // it.
        r.numMom = p.laidDown && p.melds.empty();
        r.isLeaver = !p.available;
        r.uType = pn == uPlayer ? uKind : pn == den ? DEN : 0;
        // The higher the group, the worse the place: 0 for an ordinary finish, 1 for numMom, 2 for
        // haveDenLao or the liable player, 3 for a leaver. A leaver ranks behind the rest even
        // with few points.
        group[static_cast<size_t>(pn)] = r.isLeaver                    ? 3
                                         : (r.haveDenLao || pn == den) ? 2
                                                                       : r.numMom;
    }
    std::vector<int> order;
    for (int pn = 1; pn <= n; ++pn)
        if (pn != uPlayer) order.push_back(pn);
    // Sorts by group and then by fewer points. After a U, equal players are ordered by their
    // distance in turn from the winner: with player 3 of four, player 4 gets 1, player 1 gets 2
    // and player 2 gets 3.
    auto key = [&](int pn) {
        const Player& p = at(pn);
        const int after = uPlayer ? (pn - uPlayer + n) % n
                                  : (p.layDownOrder ? p.layDownOrder : INT_MAX / 2) * 8 + pn;
        return std::make_tuple(group[static_cast<size_t>(pn)], p.result.diem, after);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    // The U player was kept out of the sort and takes first place whatever his group or points.
    if (uPlayer) order.insert(order.begin(), uPlayer);
    for (size_t k = 0; k < order.size(); ++k)
        at(order[k]).result.winrank = static_cast<int>(k) + 1;

    const int winner = order.front();
    for (size_t k = 1; k < order.size(); ++k) {
        const int pn = order[k];
        // With four players and a bet of 100, a U costs each loser 500, or the liable player 1500
        // and the others nothing. Without a U, places two to four in group 0 pay 100, 200 and 300,
        // and players in a higher group pay 400 each. This adds to the coins already moved by
        // eating.
        int64_t pays = 0;
        if (uPlayer)
            pays = den ? (pn == den ? 5 * bet_ * (n - 1) : 0) : 5 * bet_;
        else
            pays = group[static_cast<size_t>(pn)] == 0 ? static_cast<int64_t>(k) * bet_ : 4 * bet_;
        at(pn).result.coin -= pays;
        at(winner).result.coin += pays;
    }
    // Copied only after the payments, in order of player number and not of rank.
    results_.clear();
    for (const auto& p : players_)
        results_.push_back(p.result);
}

// Writes the 17 fields in the order in which the MoreInfo constructor reads them, so both must
// change together. The values are complete only after finish has run.
std::string U9LaMatch::moreInfo(int pn, int64_t userId) const {
    const Result& r = at(pn).result;
    auto rounds = [](const std::vector<int>& marks) {
        std::string out;
        for (size_t k = 0; k < marks.size(); ++k)
            out += (k ? ":" : "") + std::to_string(marks[k]);
        return out;
    };
    const int none = 0;  // U K, đồng hoa, đồng hoa trắng and U thông are not played here
    std::string out = std::to_string(userId);
    for (int v : {r.uType, r.diem, r.haveDenLao, none, none, none, none, r.numMom, r.isLeaver})
        out += "," + std::to_string(v);
    out += "," + rounds(r.anK) + "," + rounds(r.biAnK);
    for (int v : {r.intGa, r.intLooseGa, r.intChot, r.intLooseChot, r.winrank})
        out += "," + std::to_string(v);
    return out;
}

}  // namespace u
