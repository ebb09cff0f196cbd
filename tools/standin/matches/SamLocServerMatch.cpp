// A Sâm lốc match at one board of the game-server stand-in: the deal and its instant wins, the
// sâm period, turns judged by the rules library, chops, báo and its đền, a player leaving, a
// turn that times out, the remaining hands and the end of the match with its coins. Computer
// players choose among the legal plays the rules library finds. The rules and amounts chosen
// here are written down in the stand-in's README.
#include <algorithm>
#include <sstream>

#include "CardMatch.h"
#include "games/samloc/rules/SamLocMatch.h"
#include "games/samloc/rules/SamLocResult.h"
#include "games/samloc/rules/SamLocRule.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using samloc::CardList;
using R = samloc::SamLocRule;
using Refusal = samloc::SamLocMatch::Refusal;

// Command ids of the game's "g" and "pm".
enum Command : int {
    RAND_CARD = 0, DOWN_CARD = 2, PASS_PLAY = 3, USER_LEAVE = 4, REMAIN_CARD = 7, END_ROUND = 8,
    NEXT_PLAYER = 10, SAM = 11,
};

constexpr int DEN_BAO = -1;

constexpr double DEAL_MS = 2500;   // the clients' deal animation
constexpr double SAM_MS = 10000;   // the sâm question's time
constexpr double GRACE_MS = 1500;  // a late answer or move in flight
// The opened hands, their marks and the result dialog stay this long before the next match.
constexpr double END_SHOWN_MS = 6000;
constexpr int HAND = samloc::SamLocMatch::HAND_SIZE;

// Amounts in stakes of the board.
constexpr double PER_CARD = 1;        // each card left
constexpr double CONG = 15;           // ten cards left
constexpr double PER_TWO_LEFT = 5;    // "thối heo"
constexpr double PER_FOUR_LEFT = 10;  // "thối tứ quý"
constexpr double SAM_STAKES = 20;     // sâm won, per other player; sâm stopped, per other player
constexpr double INSTANT = 20;        // instant win, per other player
constexpr double CHOP_TWO = 10;       // each 2 chopped
constexpr double CHOP_FOUR = 10;      // a four chopped

bool isTwo(int id) {
    return R::getCardValue(id) == 2;
}
int twosIn(const CardList& cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), isTwo));
}
int foursIn(const CardList& cards) {
    int byValue[14] = {};
    for (int id : cards)
        ++byValue[R::getCardValue(id)];
    return static_cast<int>(std::count(std::begin(byValue) + 1, std::end(byValue), 4));
}
CardList descending(CardList cards) {
    std::sort(cards.rbegin(), cards.rend());
    return cards;
}

// What a play costs the computer: its top card, more for 2s and fours it spends.
int cost(const CardList& play) {
    int c = *std::max_element(play.begin(), play.end()) * 4 - static_cast<int>(play.size()) * 3;
    if (std::any_of(play.begin(), play.end(), isTwo)) c += 200;
    const int type = R::getType(play);
    if (type == R::TUQUY || type == R::HAITUQUY) c += 300;
    return c;
}

struct SamLocPlayer : MatchPlayer {
    CardList dealt;
    bool answered = false;  // the sâm question
    bool playedAny = false;
    int autoWin = 0;
    int biDen = 0;
    int chatHeo = 0, chatTuQuy = 0;
    int rank = 0;
};

class SamLocServerMatch : public CardMatch<SamLocPlayer> {
  public:
    using CardMatch::CardMatch;
    ~SamLocServerMatch() override {
        stopTimer();
        for (uint32_t t : answers_)
            host_.cancel(t);
    }

    void start(const std::vector<int64_t>& players) override {
        begin(players);
        // A laid-out deck is dealt only when it holds every card once.
        deck_ = host_.nextDeck();
        if (!validDeck(deck_)) deck_ = shuffledDeck(host_);
        for (size_t i = 0; i < players_.size(); ++i)
            players_[i].dealt.assign(deck_.begin() + HAND * i, deck_.begin() + HAND * (i + 1));
        // The first match is led by the holder of the lowest card dealt, later ones by the
        // last winner while still at the board.
        leader_ = 1;
        if (const Player* w = playerOf(room_.lastWinner); w && room_.matchesPlayed > 0) {
            leader_ = w->no;
        } else if (const int holder = lowestCardHolder(players_, [](const Player& p) { return p.dealt; }).second) {
            leader_ = holder;
        }
        // One instant winner: the strongest kind, then the first from the leader round.
        instantWinner_ = 0;
        for (int k = 0; k < static_cast<int>(players_.size()); ++k) {
            Player& p = players_[(leader_ - 1 + k) % players_.size()];
            const int kind = samloc::instantWinOf(p.dealt);
            if (kind && (!instantWinner_ ||
                         samloc::instantWinStrength(kind) <
                             samloc::instantWinStrength(byNo(instantWinner_)->autoWin))) {
                if (instantWinner_) byNo(instantWinner_)->autoWin = 0;
                p.autoWin = kind;
                instantWinner_ = p.no;
            }
        }
        const Json upi = playerRows();
        for (int64_t id : room_.users) {
            const Player* p = playerOf(id);
            host_.sendMove(id, {{"cmd", RAND_CARD},
                                {"lc", p ? p->dealt : CardList{}},
                                {"pgf", leader_},
                                {"stm", room_.matchesPlayed},
                                {"aw", instantWinner_ != 0},
                                {"upi", upi},
                                {"st", startTime_},
                                {"dto", static_cast<int>(DEAL_MS)}});
        }
        if (instantWinner_) {
            after(DEAL_MS + 2000, [this] {
                endMatch();
            });
            return;
        }
        // The sâm period: the question opens at the end of the deal.
        samOpen_ = true;
        samEnds_ = host_.now() + DEAL_MS + SAM_MS;
        for (auto& p : players_)
            if (isComputer(p)) {
                const bool declare = wantsSam(p);
                answers_.push_back(
                    host_.later(DEAL_MS + host_.computerDelayMs(), [this, no = p.no, declare] {
                        if (Player* q = byNo(no); q && samOpen_) answerSam(*q, declare);
                    }));
            }
        after(DEAL_MS + SAM_MS + GRACE_MS, [this] {
            closeSam();
        });
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        Player* p = playerOf(userId);
        if (!p || !running_ || p->left) return;
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        if (cmd == SAM) {
            answerSam(*p, wire::truthy(c, "is"));
            return;
        }
        if (cmd != DOWN_CARD && cmd != PASS_PLAY) return;
        const Json* st = wire::at(c, "st");
        const bool ours = match_ && !(st && wire::textOnly(*st) != startTime_) &&
                          wire::int32Wrapped(wire::member(c, "pn")) == p->no;
        if (cmd == DOWN_CARD) {
            const CardList cards = readCards(c);
            if (!ours || !play(*p, cards)) refuse(*p, cards);
        } else if (ours && match_->turn() == p->no - 1) {
            pass(*p);
        }
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        p->left = true;
        int staying = 0;
        for (const auto& q : players_)
            staying += !q.left;
        // Nobody to play against: the match ends here.
        if (staying < 2) {
            endMatch();
            return;
        }
        // On turn, the server moves for the leaver first (a pass, or its lowest card when it
        // leads); the notice then names whose turn it is.
        if (match_ && match_->turn() == p->no - 1) {
            actFor(*p);
            if (!running_) return;
        }
        const int turn = match_ ? match_->turn() + 1 : leader_;
        host_.sendMoveToBoard(room_, {{"cmd", USER_LEAVE},
                                      {"pn", p->no},
                                      {"np", turn},
                                      {"ier", match_ && match_->isFreeRound()},
                                      {"iir", match_ && match_->isInRound(turn - 1)}});
    }

    double restAfterEndMs() const override { return END_SHOWN_MS; }

    Json reconnectSnapshot(int64_t userId) const override {
        const Player* me = playerOf(userId);
        const Json mt = seatRows();
        Json snap = {{"iem", !running_}, {"mt", mt}, {"st", startTime_}};
        const bool free = !match_ || match_->isFreeRound();
        snap["ldc"] = free ? CardList{} : match_->currentCards();
        snap["ppn"] = match_ ? match_->lastPlayer() + 1 : leader_;
        snap["cpn"] = match_ ? match_->turn() + 1 : leader_;
        snap["to"] = static_cast<int64_t>(std::max(0.0, turnEnds_ - host_.now()));
        snap["c"] = me ? handOf(*me) : CardList{};
        return snap;
    }

    Json viewerSnapshot() const override {
        const Json mt = seatRows();
        return {{"mt", mt}, {"st", startTime_}};
    }

    Json state() const override {
        const Json players = playerRows([this](const Player& p) {
            return Json{{"hand", handOf(p)},
                        {"inRound", match_ ? match_->isInRound(p.no - 1) : true},
                        {"left", p.left},
                        {"rank", p.rank},
                        {"coin", amount(p.coin)}};
        });
        return {{"playing", running_},
                {"turn", match_ ? match_->turn() + 1 : 0},
                {"table", match_ ? match_->currentCards() : CardList{}},
                {"lastPlayer", match_ ? match_->lastPlayer() + 1 : 0},
                {"sam", samUser_},
                {"samOpen", samOpen_},
                {"startTime", startTime_},
                {"players", players}};
    }

  private:
    // Every player, with whether he left.
    Json seatRows() const {
        return playerRows([](const Player& p) { return Json{{"pst", p.left ? 1 : 0}}; });
    }
    static bool validDeck(const CardList& deck) {
        if (deck.size() != 52) return false;
        std::vector<bool> seen(52, false);
        for (int id : deck) {
            if (id < 0 || id >= 52 || seen[id]) return false;
            seen[id] = true;
        }
        return true;
    }
    static CardList readCards(const Json& c) { return commandCards(c); }

    CardList handOf(const Player& p) const { return match_ ? match_->hand(p.no - 1) : p.dealt; }
    bool isComputer(const Player& p) const {
        const ServerUser* u = host_.user(p.userId);
        return u && u->computer;
    }

    // --- the sâm period ---

    // A computer declares now and then: with a strong hand, on one deal in four.
    bool wantsSam(const Player& p) {
        const int strong = twosIn(p.dealt) + 2 * foursIn(p.dealt);
        return strong >= 2 && host_.random() % 4 == 0;
    }

    void answerSam(Player& p, bool declare) {
        if (!samOpen_ || host_.now() > samEnds_ + GRACE_MS) {
            if (declare)
                host_.sendMove(p.userId,
                               {{"cmd", SAM}, {"pn", p.no}, {"em", "Đã hết thời gian báo sâm."}});
            return;
        }
        if (p.answered) {
            if (declare)
                host_.sendMove(p.userId,
                               {{"cmd", SAM}, {"pn", p.no}, {"em", "Bạn đã trả lời rồi."}});
            return;
        }
        p.answered = true;
        if (declare) {
            if (samUser_) {
                host_.sendMove(p.userId,
                               {{"cmd", SAM}, {"pn", p.no}, {"em", "Đã có người báo sâm."}});
            } else {
                samUser_ = p.no;
                host_.sendMoveToBoard(room_, {{"cmd", SAM}, {"pn", p.no}});
            }
        }
        bool all = true;
        for (const auto& q : players_)
            all = all && (q.answered || q.left);
        if (all) {
            stopTimer();
            // The clients' question closes with the declaration; the turn follows it at once.
            after(samUser_ ? 0 : 300, [this] {
                closeSam();
            });
        }
    }

    void closeSam() {
        if (!samOpen_ || !running_) return;
        samOpen_ = false;
        if (samUser_) leader_ = samUser_;
        match_ = std::make_unique<samloc::SamLocMatch>(deck_, static_cast<int>(players_.size()),
                                                       leader_ - 1);
        sendNextPlayer(true);
        scheduleTurn();
    }

    // --- turns ---

    void refuse(Player& p, const CardList& cards) { refusePlay(host_, p, DOWN_CARD, cards); }

    bool play(Player& p, const CardList& cards) {
        if (!match_ || cards.empty()) return false;
        const CardList before = match_->currentCards();
        const int beforeOwner = match_->lastPlayer() + 1;
        const bool wasFree = match_->isFreeRound();
        // Báo: the next player holds one card; a single that is not the player's highest lets
        // them go out, and pays for everybody when they do.
        const int nextNo = nextInRound(p.no);
        const bool nextHasOne = nextNo && match_->hand(nextNo - 1).size() == 1 && !samUser_;
        const CardList hand = match_->hand(p.no - 1);
        if (match_->play(p.no - 1, cards) != Refusal::NONE) return false;
        stopTimer();
        if (p.no != baoFor_) baoBreaker_ = 0;
        p.playedAny = true;
        const CardList sorted = descending(cards);
        if (nextHasOne && sorted.size() == 1 &&
            sorted[0] != *std::max_element(hand.begin(), hand.end())) {
            baoBreaker_ = p.no;
            baoFor_ = nextNo;
            baoCard_ = *std::max_element(hand.begin(), hand.end());
        }
        const auto& left = match_->hand(p.no - 1);
        host_.sendMoveToBoard(room_, {{"cmd", DOWN_CARD},
                                      {"pn", p.no},
                                      {"lc", sorted},
                                      {"ib", left.size() == 1},
                                      {"if", left.empty()}});
        if (!wasFree && beforeOwner != p.no) chop(p, *byNo(beforeOwner), before, sorted);
        // A sâm is stopped by the first play that beats the declarer.
        if (samUser_ && p.no != samUser_ && !wasFree && beforeOwner == samUser_) {
            samStoppedBy_ = p.no;
            endMatch();
            return true;
        }
        if (match_->isOver()) {
            endMatch();
            return true;
        }
        sendNextPlayer(match_->isFreeRound());
        scheduleTurn();
        return true;
    }

    void pass(Player& p) {
        if (!match_ || match_->pass(p.no - 1) != Refusal::NONE) return;
        stopTimer();
        baoBreaker_ = 0;
        const bool endRound = match_->isFreeRound();
        host_.sendMoveToBoard(room_, {{"cmd", PASS_PLAY}, {"pn", p.no}, {"ier", endRound}});
        sendNextPlayer(endRound);
        scheduleTurn();
    }

    // The next player still in the round after `no`; 0 for none.
    int nextInRound(int no) const {
        const int n = static_cast<int>(players_.size());
        for (int step = 1; step < n; ++step) {
            const int q = (no - 1 + step) % n;
            if (match_->isInRound(q)) return q + 1;
        }
        return 0;
    }

    void sendNextPlayer(bool endRound) {
        const int turn = match_->turn();
        host_.sendMoveToBoard(room_, {{"cmd", NEXT_PLAYER},
                                      {"pn", turn + 1},
                                      {"ier", endRound},
                                      {"iir", match_->isInRound(turn)}});
    }

    // A four on a single 2, two fours on a pair of 2s or on a four: the chopped pays at once.
    void chop(Player& chopper, Player& chopped, const CardList& table, const CardList& play) {
        const int type = R::getType(play);
        if (type != R::TUQUY && type != R::HAITUQUY) return;
        const int old = R::getType(table);
        double stakes = 0;
        if (old == R::COCHAI || old == R::DOIHAI) {
            stakes = CHOP_TWO * twosIn(table);
            ++chopper.chatHeo;
        } else if (old == R::TUQUY) {
            stakes = CHOP_FOUR;
            ++chopper.chatTuQuy;
        } else {
            return;
        }
        const double paid = pay(chopped, chopper, stakes * room_.betCoin);
        host_.sendMoveToBoard(room_, {{"cmd", END_ROUND},
                                      {"cuter", chopper.seat},
                                      {"cutee", chopped.seat},
                                      {"cwi", amount(paid)},
                                      {"clo", amount(-paid)}});
    }

    double pay(Player& from, Player& to, double want) {
        return payAtBoard(host_, room_, from, to, want);
    }

    // The player on turn acts: a computer after its thinking time, a leaver at once, a person
    // when the clock runs out (the lowest single when leading, otherwise a pass).
    void scheduleTurn() {
        stopTimer();
        if (!match_ || !running_ || match_->isOver()) return;
        Player& p = players_[match_->turn()];
        const double turnMs = room_.timeOut * 1000.0;
        turnEnds_ = host_.now() + turnMs;
        const double wait = p.left          ? 0
                            : isComputer(p) ? host_.computerDelayMs()
                                            : turnMs + GRACE_MS;
        const int no = p.no;
        after(wait, [this, no] {
            if (!match_ || match_->turn() != no - 1 || !running_) return;
            actFor(*byNo(no));
        });
    }

    void actFor(Player& p) {
        const CardList& hand = match_->hand(p.no - 1);
        if (!isComputer(p) || p.left) {
            if (!match_->isFreeRound()) {
                pass(p);
            } else {
                play(p, {*std::min_element(hand.begin(), hand.end())});
            }
            return;
        }
        const auto plays = match_->legalPlays();
        if (plays.empty()) {
            pass(p);
            return;
        }
        // Leading: shed the lowest card in the longest play holding it. Answering: the
        // cheapest play that beats, keeping 2s and fours back unless somebody is close.
        bool danger = false;
        for (const auto& q : players_)
            if (q.no != p.no && !q.left && match_->hand(q.no - 1).size() <= 2) danger = true;
        if (match_->isFreeRound()) {
            const int low = *std::min_element(hand.begin(), hand.end());
            const CardList* best = nullptr;
            for (const auto& pl : plays)
                if (std::find(pl.begin(), pl.end(), low) != pl.end() &&
                    (!best || pl.size() > best->size()))
                    best = &pl;
            play(p, best ? *best : plays.front());
            return;
        }
        const CardList* best = nullptr;
        for (const auto& pl : plays)
            if (!best || cost(pl) < cost(*best)) best = &pl;
        if (cost(*best) >= 200 && !danger && hand.size() > best->size())
            pass(p);
        else
            play(p, *best);
    }

    // --- the end ---

    void endMatch() {
        stopTimer();
        if (!running_) return;
        const int n = static_cast<int>(players_.size());
        int winner = 0;
        if (instantWinner_) {
            winner = instantWinner_;
        } else if (samStoppedBy_) {
            winner = samStoppedBy_;
        } else if (match_ && match_->isOver()) {
            winner = match_->winner() + 1;
        } else {
            // Everybody else left: the one who stayed wins.
            for (const auto& p : players_)
                if (!p.left) winner = p.no;
        }
        // Ranks: the winner, then by cards left, leavers last.
        std::vector<Player*> order;
        for (auto& p : players_)
            order.push_back(&p);
        std::stable_sort(order.begin(), order.end(), [&](Player* a, Player* b) {
            auto key = [&](Player* q) {
                return std::make_pair(q->no == winner ? 0 : q->left ? 2 : 1, handOf(*q).size());
            };
            return key(a) < key(b);
        });
        for (int i = 0; i < n; ++i)
            order[i]->rank = i + 1;
        settle(winner);

        Json remain = Json::array();
        for (const auto& p : players_)
            remain.push_back(descending(handOf(p)));
        host_.sendMoveToBoard(room_, {{"cmd", REMAIN_CARD}, {"lc", remain}});

        Json rd = Json::array();
        std::string records;
        for (const auto& p : players_) {
            const ServerUser* u = host_.user(p.userId);
            const CardList hand = handOf(p);
            rd.push_back({p.userId, amount(p.coin), 0, 0, 0, u ? u->name : ""});
            samloc::MoreInfo m;
            m.userId = static_cast<double>(p.userId);
            m.nickName = u ? u->name : "";
            m.listCard = p.autoWin ? p.dealt : descending(hand);
            m.autoWin = p.autoWin;
            m.heo = p.no == winner ? 0 : twosIn(hand);
            m.tuQuy = p.no == winner ? 0 : foursIn(hand);
            m.playerNo = p.no;
            m.winRank = p.rank;
            m.cardLength = static_cast<int>(hand.size());
            m.biDen = p.biDen;
            m.chatHeo = p.chatHeo;
            m.chatTuQuy = p.chatTuQuy;
            m.coin = p.coin;
            m.positon = p.seat;
            m.isLeave = p.left;
            records += (records.empty() ? "" : "|") + m.text();
        }
        std::string rmi = records;
        if (baoBreakerPays_) rmi += "@@@" + std::to_string(baoCard_);
        const Player* w = byNo(winner);
        room_.lastWinner = w ? w->userId : 0;
        running_ = false;
        room_.lastResult = {{"rd", rd}, {"rmi", rmi}};
        host_.matchEnded(room_, {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}});
    }

    // What every loser owes the winner for the cards left: one stake a card, fifteen for ten
    // cards never played, five more a 2 and ten more a four left in hand.
    double owed(const Player& p) const {
        const CardList hand = handOf(p);
        const double cards = hand.size() >= static_cast<size_t>(HAND) && !p.playedAny
                                 ? CONG
                                 : PER_CARD * hand.size();
        return cards + PER_TWO_LEFT * twosIn(hand) + PER_FOUR_LEFT * foursIn(hand);
    }

    void settle(int winnerNo) {
        Player* winner = byNo(winnerNo);
        if (!winner) return;
        const double bet = room_.betCoin;
        const int others = static_cast<int>(players_.size()) - 1;
        if (instantWinner_) {
            for (auto& p : players_)
                if (p.no != winnerNo) pay(p, *winner, INSTANT * bet);
            return;
        }
        if (samUser_) {
            Player& declarer = *byNo(samUser_);
            if (samUser_ == winnerNo) {
                for (auto& p : players_)
                    if (p.no != winnerNo) pay(p, *winner, SAM_STAKES * bet);
            } else {
                pay(declarer, *winner, SAM_STAKES * bet * others);
            }
            return;
        }
        // Báo broken: the player who let the báo go out pays for everybody.
        if (baoBreaker_ && baoFor_ == winnerNo && baoBreaker_ != winnerNo) {
            Player& breaker = *byNo(baoBreaker_);
            breaker.biDen = DEN_BAO;
            baoBreakerPays_ = true;
            double all = 0;
            for (const auto& p : players_)
                if (p.no != winnerNo) all += owed(p);
            pay(breaker, *winner, all * bet);
            return;
        }
        for (auto& p : players_)
            if (p.no != winnerNo) pay(p, *winner, owed(p) * bet);
    }

    CardList deck_;
    std::unique_ptr<samloc::SamLocMatch> match_;
    int leader_ = 1;
    int instantWinner_ = 0;
    bool samOpen_ = false;
    double samEnds_ = 0;
    int samUser_ = 0;
    int samStoppedBy_ = 0;
    int baoBreaker_ = 0, baoFor_ = 0, baoCard_ = -1;
    bool baoBreakerPays_ = false;
    std::vector<uint32_t> answers_;  // the computers' sâm answers
    double turnEnds_ = 0;
};

}  // namespace

std::unique_ptr<BoardMatch> makeSamLocMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<SamLocServerMatch>(host, room);
}

}  // namespace standin
