// A Tiến lên miền Nam match at one board of the game-server stand-in: the deal, instant wins,
// turns, plays judged by the rules library, passes, taking the turn, chops, finishes, the
// remaining cards and the end of the match with its coins. Computer players choose among the
// legal plays the rules library finds.
#include <algorithm>
#include <set>
#include <sstream>

#include "CardMatch.h"
#include "games/tienlen/rules/TienLenMNRule.h"
#include "games/tienlen/rules/TienLenPlays.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using tlmn::Cards;
using R = tlmn::TienLenMNRule;
using P = tlmn::TienLenPlays;

// Command ids of the game's "g" and "pm".
enum Command : int {
    RAND_CARD = 0, AUTO_WIN = 1, DOWN_CARD = 2, PASS_PLAY = 3, USER_LEAVE = 4, USER_FINISH = 5,
    REMAIN_CARD = 7, END_ROUND = 8, NEXT_PLAYER = 10, ACTIVE_LAY_LUOT = 100, LAY_LUOT = 101,
};

// Finish kinds.
constexpr int KIND_FOUR_TWOS = 1;
constexpr int KIND_DRAGON = 2;
constexpr int KIND_SIX_PAIRS = 3;
constexpr int KIND_FIVE_PAIRS_RUN = 4;
constexpr int KIND_FOUR_THREES = 6;
constexpr int KIND_ORDINARY = 10;
constexpr int KIND_THREE_PAIRS_3S = 11;
constexpr int KIND_FOUR_PAIRS_3S = 12;
constexpr int KIND_THIRTEEN = 13;
constexpr int KIND_BY_3S = 14;
constexpr int KIND_PAYS_ALL_CARDS = -4;
constexpr int KIND_PAYS_ALL = -5;

constexpr int THREE_OF_SPADES = 0;
constexpr double DEAL_MS = 3000;  // the clients' deal animation before the first turn
constexpr double TURN_GRACE_MS = 1500;

int value(int id) {
    return R::getCardValue(id);
}
bool isTwo(int id) {
    return value(id) == 2;
}
bool red(int id) {
    const int suit = id % 4 + 1;
    return suit == R::RO || suit == R::CO;
}

// Rule codes travel as a comma list.
bool hasRule(const std::string& rules, const std::string& code) {
    std::stringstream in(rules);
    for (std::string c; std::getline(in, c, ',');)
        if (c == code) return true;
    return false;
}

// The instant-win kind a dealt hand holds, 0 for none. The four 3s and the runs with the 3 of
// spades count only in the board's first match, where that card leads.
int instantWin(const Cards& hand, bool firstMatch) {
    std::map<int, int> byValue;
    for (int id : hand) ++byValue[value(id)];
    if (byValue[2] == 4) return KIND_FOUR_TWOS;
    // A dragon: one card of every value 3..A.
    bool dragon = true;
    for (int v : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}) dragon = dragon && byValue[v] >= 1;
    if (dragon) return KIND_DRAGON;
    int pairs = 0;
    for (const auto& [v, n] : byValue) pairs += n / 2;
    if (pairs >= 6) return KIND_SIX_PAIRS;
    if (R::get5DoiThong(hand, false)) return KIND_FIVE_PAIRS_RUN;
    if (std::all_of(hand.begin(), hand.end(), red) ||
        std::none_of(hand.begin(), hand.end(), red))
        return KIND_THIRTEEN;
    if (firstMatch) {
        if (byValue[3] == 4) return KIND_FOUR_THREES;
        const bool spades3 = R::isExistInThisArr(THREE_OF_SPADES, hand);
        if (spades3) {
            if (auto run = R::get4DoiThong(hand, false);
                run && R::isExistInThisArr(THREE_OF_SPADES, *run))
                return KIND_FOUR_PAIRS_3S;
            if (auto run = R::get3DoiThong(hand, false);
                run && R::isExistInThisArr(THREE_OF_SPADES, *run))
                return KIND_THREE_PAIRS_3S;
        }
    }
    return 0;
}

// The order of the instant wins when several players hold one: lower is stronger.
int strength(int kind) {
    static const int order[] = {KIND_FOUR_TWOS,   KIND_DRAGON,        KIND_FIVE_PAIRS_RUN,
                                KIND_SIX_PAIRS,   KIND_THIRTEEN,      KIND_FOUR_THREES,
                                KIND_FOUR_PAIRS_3S, KIND_THREE_PAIRS_3S};
    for (int i = 0; i < 8; ++i)
        if (order[i] == kind) return i;
    return 99;
}

// How strong a play is for the computer's choice: what it spends.
int cost(const Cards& play) {
    int top = *std::max_element(play.begin(), play.end());
    int c = top * 4 - static_cast<int>(play.size()) * 3;
    const int type = R::getType(play);
    if (std::any_of(play.begin(), play.end(), isTwo)) c += 200;
    if (type == R::TUQUY || type == R::DOITHONG) c += 300;
    return c;
}

struct TienLenPlayer : MatchPlayer {
    Cards hand;
    bool inRound = true;
    int rank = 0;  // 0 while playing
    int kind = 0;  // finish kind
    bool playedAny = false;
    int autoWin = 0, heo = 0, baDoi = 0, tuQuy = 0, bonDoi = 0;
    int cardsAtEnd = 0;
};

class TienLenMatch : public CardMatch<TienLenPlayer> {
  public:
    using CardMatch::CardMatch;

    void start(const std::vector<int64_t>& players) override {
        begin(players);
        firstMatch_ = room_.matchesPlayed == 0;
        const Cards deck = dealDeck(host_);
        for (size_t i = 0; i < players_.size(); ++i) {
            players_[i].hand.assign(deck.begin() + 13 * i, deck.begin() + 13 * (i + 1));
            std::sort(players_[i].hand.rbegin(), players_[i].hand.rend());
        }
        // The first match is led by the 3 of spades, or the lowest card dealt; later ones by
        // the last winner when still playing.
        int lead = 0;
        cardFirstPlay_ = -1;
        if (firstMatch_ || !playerOf(room_.lastWinner)) {
            const auto [lowest, holder] = lowestCardHolder(players_, [](const Player& p) { return p.hand; });
            lead = holder;
            cardFirstPlay_ = firstMatch_ ? lowest : -1;
        } else {
            lead = playerOf(room_.lastWinner)->no;
        }
        current_ = lead;
        const Json upi = playerRows();
        // One instant winner: the strongest kind, then the first player number.
        std::vector<std::pair<int, int>> winners;
        for (auto& p : players_) {
            const int k = instantWin(p.hand, firstMatch_);
            if (k && (winners.empty() || strength(k) < strength(winners[0].second)))
                winners = {{p.no, k}};
        }
        for (int64_t id : room_.users) {
            const Player* p = playerOf(id);
            Json deal = {{"cmd", RAND_CARD}, {"upi", upi},       {"pgf", lead},
                         {"cfp", cardFirstPlay_}, {"stm", room_.matchesPlayed},
                         {"st", startTime_},      {"dto", static_cast<int>(DEAL_MS)}};
            deal["lc"] = p ? p->hand : Cards{};
            bool aw = false;
            for (const auto& [n, k] : winners) aw = aw || (p && p->no == n);
            deal["aw"] = aw;
            host_.sendMove(id, deal);
        }
        if (!winners.empty()) {
            winners_ = winners;
            // The claim comes at the end of the clients' deal; it is not waited for longer.
            after(DEAL_MS + 2000, [this] { announceInstantWin(); });
            return;
        }
        scheduleTurn(DEAL_MS);
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        Player* p = playerOf(userId);
        if (!p || !running_) return;
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        if (cmd == AUTO_WIN) {
            if (!winners_.empty()) announceInstantWin();
            return;
        }
        if (!winners_.empty() || p->rank || p->left) return;
        // A move of an earlier match, or of another player's number, is not this player's.
        const Json* st = wire::at(c, "st");
        if ((cmd == DOWN_CARD || cmd == PASS_PLAY) &&
            ((st && wire::textOnly(*st) != startTime_) ||
             wire::int32Wrapped(wire::member(c, "pn")) != p->no)) {
            if (cmd == DOWN_CARD) refuse(*p, readCards(c));
            return;
        }
        if (cmd == DOWN_CARD) {
            const Cards cards = readCards(c);
            if (p->no != current_ || !play(*p, cards)) refuse(*p, cards);
        } else if (cmd == PASS_PLAY) {
            if (p->no == current_) pass(*p);
        } else if (cmd == LAY_LUOT) {
            takeTurn(*p);
        }
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        p->left = true;
        p->kind = KIND_PAYS_ALL;
        p->inRound = false;
        if (!winners_.empty()) return;  // the instant win settles everything
        if (active().size() <= 1) {
            finishAll();
            return;
        }
        const bool wasOnTurn = p->no == current_;
        bool endRound = false;
        int next = current_;
        if (tableOwner_ == p->no || table_.empty()) {
            endRound = true;
            if (wasOnTurn) next = nextAfter(p->no, false);
        } else if (wasOnTurn) {
            next = nextAfter(p->no, true);
            if (next == 0 || next == tableOwner_) {
                endRound = true;
                next = tableOwner_;
            }
        }
        if (endRound) {
            withdrawTakeTurn();
            newRound();
        }
        current_ = next;
        Player* n = byNo(next);
        host_.sendMoveToBoard(room_, {{"cmd", USER_LEAVE}, {"pn", p->no}, {"np", next},
                                      {"ier", endRound}, {"iir", n ? n->inRound : false}});
        if (wasOnTurn || endRound) scheduleTurn(0);
    }

    Json reconnectSnapshot(int64_t userId) const override {
        Json snap = {{"isp", plays(userId)}, {"dl", false}};
        if (!room_.lastResult.is_null()) snap["DataResult"] = room_.lastResult;
        const Json upi = playerRows([userId](const Player& p) {
            Json row = countRow(p);
            row["c"] = p.userId == userId ? p.hand : Cards{};
            return row;
        });
        Json finished = Json::array();
        for (const auto& p : players_)
            if (p.rank) finished.push_back({{"pn", p.no}, {"ty", p.kind}, {"fr", p.rank}});
        const Player* me = playerOf(userId);
        snap["mt"] = {{"cp", current_},
                      {"pn", tableOwner_},
                      {"lc", joinedIds(table_)},
                      {"tor", std::max(0.0, turnEnds_ - host_.now())},
                      {"ier", table_.empty()},
                      {"iir", me ? me->inRound : false},
                      {"upi", upi},
                      {"rs", finished}};
        return snap;
    }

    Json viewerSnapshot() const override {
        return {{"mt", playerRows(countRow)}, {"st", startTime_}};
    }

    Json state() const override {
        const Json players = playerRows([](const Player& p) {
            return Json{{"hand", p.hand}, {"inRound", p.inRound}, {"rank", p.rank},
                        {"kind", p.kind}, {"left", p.left}};
        });
        return {{"playing", running_}, {"turn", current_},   {"table", table_},
                {"tableOwner", tableOwner_}, {"startTime", startTime_}, {"players", players},
                {"cardFirstPlay", cardFirstPlay_}};
    }

  private:
    static Cards readCards(const Json& c) { return commandCards(c); }
    // How many cards a player holds, and whether he is out of the match.
    static Json countRow(const Player& p) {
        return {{"nuc", static_cast<int>(p.hand.size())}, {"pst", p.rank || p.left ? 1 : 0}};
    }

    std::vector<Player*> active() {
        std::vector<Player*> out;
        for (auto& p : players_)
            if (!p.rank && !p.left) out.push_back(&p);
        return out;
    }
    // The next player after `no` who is still playing (and, when asked, in the round); 0 none.
    int nextAfter(int no, bool inRoundOnly) {
        const int n = static_cast<int>(players_.size());
        for (int step = 1; step <= n; ++step) {
            Player& p = players_[(no - 1 + step) % n];
            if (p.rank || p.left || p.no == no) continue;
            if (inRoundOnly && !p.inRound) continue;
            return p.no;
        }
        return 0;
    }
    Json inRoundList() {
        Json li = Json::array();
        for (auto* p : active())
            if (p->inRound) li.push_back(p->no);
        return li;
    }

    void refuse(Player& p, const Cards& cards) { refusePlay(host_, p, DOWN_CARD, cards); }

    bool holds(const Player& p, const Cards& cards) const {
        Cards hand = p.hand;
        for (int id : cards) {
            auto it = std::find(hand.begin(), hand.end(), id);
            if (it == hand.end()) return false;
            hand.erase(it);
        }
        return true;
    }

    bool play(Player& p, const Cards& cards) {
        const int mustHold = p.playedAny ? -1 : (p.no == leadOfMatch() ? cardFirstPlay_ : -1);
        if (cards.empty() || !holds(p, cards) ||
            !P::isLegal(cards, table_, p.inRound, mustHold))
            return false;
        stopTimer();
        withdrawTakeTurn();
        for (int id : cards) p.hand.erase(std::find(p.hand.begin(), p.hand.end(), id));
        p.playedAny = true;
        Cards sorted = cards;
        std::sort(sorted.rbegin(), sorted.rend());
        host_.sendMoveToBoard(room_, {{"cmd", DOWN_CARD}, {"pn", p.no}, {"lc", sorted}});
        chop(p, sorted);
        table_ = sorted;
        tableOwner_ = p.no;
        if (p.hand.empty()) {
            finish(p, sorted.size() == 1 && sorted[0] == THREE_OF_SPADES ? KIND_BY_3S
                                                                          : KIND_ORDINARY);
            if (!running_) return true;
        }
        p.inRound = true;  // the owner of the table answers nobody this round
        // The next player who is still in the round; none left means the round is won.
        int next = nextAfter(p.no, true);
        if (next == 0) {
            endRoundWith(p.no);
            return true;
        }
        current_ = next;
        sendNextPlayer(false, 0);
        offerTakeTurn();
        scheduleTurn(0);
        return true;
    }

    void pass(Player& p) {
        if (table_.empty()) return;  // the leader cannot pass
        stopTimer();
        p.inRound = false;
        int next = nextAfter(p.no, true);
        const bool endRound = next == 0 || next == tableOwner_;
        if (endRound) {
            // The table owner (or whoever follows them when they have gone out) leads anew.
            Player* owner = byNo(tableOwner_);
            int leader = owner && !owner->rank && !owner->left ? owner->no : nextAfter(tableOwner_, false);
            host_.sendMoveToBoard(room_, {{"cmd", PASS_PLAY}, {"pn", p.no}, {"ier", true},
                                          {"np", leader}});
            endRoundWith(tableOwner_);
            return;
        }
        host_.sendMoveToBoard(room_,
                              {{"cmd", PASS_PLAY}, {"pn", p.no}, {"ier", false}, {"np", next}});
        current_ = next;
        sendNextPlayer(false, 0);
        offerTakeTurn();  // the passer may hold what takes the turn back
        scheduleTurn(0);
    }

    // Everybody else passed: the owner of the table (or the player after them, inheriting the
    // lead, when they have gone out) leads a new round.
    void endRoundWith(int ownerNo) {
        withdrawTakeTurn();
        Player* owner = byNo(ownerNo);
        int leader = ownerNo;
        int inherits = 0;
        if (!owner || owner->rank || owner->left) {
            leader = nextAfter(ownerNo, false);
            inherits = leader;
        }
        newRound();
        current_ = leader;
        if (!leader) return;
        sendNextPlayer(true, inherits);
        scheduleTurn(0);
    }

    void newRound() {
        table_.clear();
        tableOwner_ = 0;
        for (auto& q : players_) q.inRound = !q.rank && !q.left;
    }

    void sendNextPlayer(bool endRound, int inherits) {
        Player* p = byNo(current_);
        host_.sendMoveToBoard(room_, {{"cmd", NEXT_PLAYER},
                                      {"pn", current_},
                                      {"ier", endRound},
                                      {"iir", p ? p->inRound : false},
                                      {"ihno", inherits},
                                      {"li", inRoundList()}});
    }

    // A chop: four of a kind or a run of pairs over 2s or over another chop moves coins at once.
    void chop(Player& chopper, const Cards& play) {
        if (table_.empty() || !tableOwner_) return;
        const int newType = R::getType(play);
        const int oldType = R::getType(table_);
        if (newType != R::TUQUY && newType != R::DOITHONG) return;
        const bool overTwos = oldType == R::COCHAI || oldType == R::DOIHAI;
        const bool overChop = oldType == R::TUQUY || oldType == R::DOITHONG;
        if (!overTwos && !overChop) return;
        Player* chopped = byNo(tableOwner_);
        if (!chopped || chopped == &chopper) return;
        double units = 0;
        for (int id : table_)
            if (isTwo(id)) units += red(id) ? 1 : 0.5;
        if (overChop) units = 2;
        const double paid = pay(*chopped, chopper, units * room_.betCoin);
        const int twos = static_cast<int>(std::count_if(table_.begin(), table_.end(), isTwo));
        chopper.heo += twos;
        chopped->heo -= twos;
        if (newType == R::TUQUY) ++chopper.tuQuy;
        if (newType == R::DOITHONG) (R::isDoiThong(play) >= 4 ? chopper.bonDoi : chopper.baDoi)++;
        host_.sendMoveToBoard(room_, {{"cmd", END_ROUND},
                                      {"cuter", chopper.seat},
                                      {"cutee", chopped->seat},
                                      {"cwi", standin::amount(paid)},
                                      {"clo", standin::amount(-paid)}});
    }

    // Moves coins from one player to another, never more than the payer holds.
    double pay(Player& from, Player& to, double amount) {
        return payAtBoard(host_, room_, from, to, amount);
    }

    int leadOfMatch() const { return leadOfMatch_ ? leadOfMatch_ : current_; }

    void finish(Player& p, int kind) {
        p.rank = ++finishedCount_;
        p.kind = kind;
        host_.sendMoveToBoard(room_, {{"cmd", USER_FINISH}, {"ty", kind}, {"fr", p.rank},
                                      {"pn", p.no}, {"lc", Cards{}}});
        const bool countCards = hasRule(room_.rules, "2");
        if (countCards || active().size() <= 1) finishAll();
    }

    // The rest are ranked by the cards they hold, then the match ends.
    void finishAll() {
        stopTimer();
        std::vector<Player*> rest = active();
        std::stable_sort(rest.begin(), rest.end(), [](Player* a, Player* b) {
            return a->hand.size() < b->hand.size();
        });
        for (Player* q : rest) {
            q->rank = ++finishedCount_;
            q->kind = KIND_ORDINARY;
            // A last player holding 2s pays for them, and shows them.
            Cards twos;
            for (int id : q->hand)
                if (isTwo(id)) twos.push_back(id);
            if (!twos.empty() && q == rest.back()) {
                q->kind = KIND_PAYS_ALL_CARDS;
                host_.sendMoveToBoard(room_, {{"cmd", USER_FINISH}, {"ty", q->kind},
                                              {"fr", q->rank}, {"pn", q->no}, {"lc", twos}});
                q->heo -= static_cast<int>(twos.size());
            } else {
                host_.sendMoveToBoard(room_, {{"cmd", USER_FINISH}, {"ty", q->kind},
                                              {"fr", q->rank}, {"pn", q->no}, {"lc", Cards{}}});
            }
        }
        for (auto& q : players_)
            if (q.left) q.rank = ++finishedCount_;
        endMatch(false);
    }

    void announceInstantWin() {
        stopTimer();
        if (winners_.empty() || !running_) return;
        Json li = Json::array();
        for (const auto& [no, kind] : winners_) li.push_back({{"awk", kind}, {"pn", no}});
        host_.sendMoveToBoard(room_, {{"cmd", AUTO_WIN}, {"li", li}});
        for (auto& p : players_) {
            p.rank = 4;
            p.autoWin = -1;
        }
        for (const auto& [no, kind] : winners_) {
            Player* w = byNo(no);
            w->rank = 1;
            w->kind = kind;
            w->autoWin = 1;
        }
        winners_.clear();
        endMatch(true);
    }

    void endMatch(bool instant) {
        stopTimer();
        withdrawTakeTurn();
        // Remaining cards, indexed by player number.
        Json remain = Json::array();
        for (const auto& p : players_) {
            Cards h = p.hand;
            std::sort(h.rbegin(), h.rend());
            remain.push_back(h);
        }
        host_.sendMoveToBoard(room_, {{"cmd", REMAIN_CARD}, {"lc", remain}});
        settle(instant);
        Json rd = Json::array();
        std::string rmi;
        const Player* winner = nullptr;
        for (const auto& p : players_) {
            if (p.rank == 1) winner = &p;
            const ServerUser* u = host_.user(p.userId);
            rd.push_back({p.userId, amount(p.coin), 0, 0, 0, u ? u->name : ""});
            std::ostringstream r;
            r << p.userId << ",0,0," << p.autoWin << ",0,0," << p.heo << "," << p.baDoi << ","
              << p.tuQuy << "," << p.bonDoi << "," << p.no << "," << p.rank << ","
              << p.hand.size() << ",0";
            rmi += (rmi.empty() ? "" : "|") + r.str();
        }
        room_.lastWinner = winner ? winner->userId : 0;
        running_ = false;
        Json result = {{"rd", rd}, {"rmi", rmi}};
        room_.lastResult = result;
        host_.matchEnded(room_, {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}});
    }

    // Coins by rank: first and second win, the others lose; with an instant win the winners
    // take two stakes from everybody else.
    void settle(bool instant) {
        const double bet = room_.betCoin;
        std::vector<Player*> byRank;
        for (auto& p : players_) byRank.push_back(&p);
        std::sort(byRank.begin(), byRank.end(),
                  [](Player* a, Player* b) { return a->rank < b->rank; });
        if (instant) {
            for (auto* w : byRank)
                if (w->rank == 1)
                    for (auto* l : byRank)
                        if (l->rank != 1) pay(*l, *w, 2 * bet);
            return;
        }
        const size_t n = byRank.size();
        if (n == 2) {
            pay(*byRank[1], *byRank[0], bet);
        } else if (n == 3) {
            pay(*byRank[1], *byRank[0], bet);
            pay(*byRank[2], *byRank[0], bet);
        } else if (n >= 4) {
            pay(*byRank[3], *byRank[0], 2 * bet);
            pay(*byRank[2], *byRank[1], bet);
        }
        // Twos left in the last hand cost a stake each, to the winner.
        Player* last = byRank.back();
        if (last->kind == KIND_PAYS_ALL_CARDS)
            pay(*last, *byRank.front(),
                bet * static_cast<double>(std::count_if(last->hand.begin(), last->hand.end(), isTwo)));
    }

    // --- take the turn -------------------------------------------------------------------

    // A player out of the round holding a run of four pairs that beats the table may take it.
    void offerTakeTurn() {
        if (table_.empty()) return;
        for (auto* q : active()) {
            if (q->inRound || q->no == current_ || offered_.count(q->no)) continue;
            bool can = false;
            for (const auto& play : P::legalPlays(q->hand, table_, false)) can = can || !play.empty();
            if (can) {
                offered_.insert(q->no);
                host_.sendMove(q->userId, {{"cmd", ACTIVE_LAY_LUOT}, {"pn", q->no}, {"iab", true}});
            }
        }
    }
    void withdrawTakeTurn() {
        for (int no : offered_)
            if (Player* q = byNo(no))
                host_.sendMove(q->userId, {{"cmd", ACTIVE_LAY_LUOT}, {"pn", no}, {"iab", false}});
        offered_.clear();
    }
    void takeTurn(Player& p) {
        if (!offered_.count(p.no) || p.no == current_) return;
        offered_.erase(p.no);
        stopTimer();
        withdrawTakeTurn();
        p.inRound = false;
        current_ = p.no;
        host_.sendMoveToBoard(room_, {{"cmd", LAY_LUOT}, {"pn", p.no}});
        scheduleTurn(0);
    }

    // --- turns ---------------------------------------------------------------------------

    // The player on turn acts: a computer after its thinking time, a person when the clock
    // runs out (the lowest card when leading, otherwise a pass).
    void scheduleTurn(double extraMs) {
        stopTimer();
        Player* p = byNo(current_);
        if (!p || !running_) return;
        if (!leadOfMatch_) leadOfMatch_ = current_;
        const ServerUser* u = host_.user(p->userId);
        const bool computer = u && u->computer;
        const double turnMs = room_.timeOut * 1000.0;
        turnEnds_ = host_.now() + extraMs + turnMs;
        const double wait = extraMs + (computer ? host_.computerDelayMs() : turnMs + TURN_GRACE_MS);
        const int no = p->no;
        after(wait, [this, no] {
            if (current_ != no || !running_) return;
            actFor(*byNo(no), host_.user(byNo(no)->userId) && host_.user(byNo(no)->userId)->computer);
        });
    }

    void actFor(Player& p, bool computer) {
        const int mustHold = p.playedAny ? -1 : (p.no == leadOfMatch() ? cardFirstPlay_ : -1);
        std::vector<Cards> plays = P::legalPlays(p.hand, table_, p.inRound, mustHold);
        if (plays.empty()) {
            if (table_.empty()) return;  // cannot happen: a leader always has a single
            pass(p);
            return;
        }
        if (!computer) {
            if (!table_.empty()) {
                pass(p);
                return;
            }
            // The lowest single card (the one the first play needs, when it does).
            const int low = mustHold >= 0 ? mustHold : *std::min_element(p.hand.begin(), p.hand.end());
            play(p, {low});
            return;
        }
        playOrPass(p, choose(p, plays));
    }

    // The computer's strategy: lead with the play that sheds the lowest card (longest first);
    // answer with the cheapest play that beats the table, keeping 2s and chops back unless
    // somebody is close to finishing; pass rather than break them otherwise.
    Cards choose(const Player& p, const std::vector<Cards>& plays) {
        bool danger = false;
        for (const auto& q : players_)
            if (&q != &p && !q.rank && !q.left && q.hand.size() <= 2) danger = true;
        if (table_.empty()) {
            const int low = *std::min_element(p.hand.begin(), p.hand.end());
            const Cards* best = nullptr;
            for (const auto& play : plays) {
                if (!R::isExistInThisArr(low, play)) continue;
                if (!best || play.size() > best->size()) best = &play;
            }
            if (best && (!danger || p.hand.size() == best->size())) return *best;
            // Near someone's finish: lead the strongest play instead.
            const Cards* strong = &plays.front();
            for (const auto& play : plays)
                if (play.size() > strong->size() || (play.size() == strong->size() && play[0] > (*strong)[0]))
                    strong = &play;
            return best && !danger ? *best : *strong;
        }
        const Cards* best = nullptr;
        for (const auto& play : plays)
            if (!best || cost(play) < cost(*best)) best = &play;
        if (cost(*best) >= 200 && !danger && p.hand.size() > best->size()) {
            // Keep the 2s and chops: pass when that is all it has.
            return {};
        }
        return *best;
    }

    void playOrPass(Player& p, const Cards& cards) {
        if (cards.empty())
            pass(p);
        else
            play(p, cards);
    }

    Cards table_;
    int tableOwner_ = 0;
    int current_ = 0;
    int leadOfMatch_ = 0;
    int cardFirstPlay_ = -1;
    int finishedCount_ = 0;
    bool firstMatch_ = true;
    double turnEnds_ = 0;
    std::vector<std::pair<int, int>> winners_;
    std::set<int> offered_;
};

}  // namespace

std::unique_ptr<BoardMatch> makeTienLenMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<TienLenMatch>(host, room);
}

}  // namespace standin
