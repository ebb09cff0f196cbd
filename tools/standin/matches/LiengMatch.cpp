// A Liêng match at one board of the game-server stand-in: the ante, the deal (each client sees
// only its own three cards), one betting round on the shared betting engine, uncalled chips
// returned, the pots, the showdown and the end of the match with its result text. Table stacks
// live at the board between matches: a player tops up from his gold, computer players bring ten
// times the bet, and one whose stack is below the ante sits the match out. The dealer moves one
// seat each match and the player after him acts first.
#include <algorithm>
#include <array>
#include <sstream>

#include "GameServerState.h"
#include "MatchSupport.h"
#include "games/lieng/rules/LiengHandUtils.h"
#include "games/shared/betting/BettingEngine.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using betting::BettingEngine;
using Act = BettingEngine::Act;
namespace wire = runtime::wire;

// Command ids of the game's "g" and "pm".
constexpr int START_GAME = 0;
constexpr int RAND_CARD = 1;
constexpr int THEO = 2;
constexpr int TO = 4;
constexpr int KHONG_TO = 5;
constexpr int UP_BO = 6;
constexpr int LAT_TAY = 8;
constexpr int LIST_COIN_GROUP = 23;
constexpr int RETURN_COIN = 24;
constexpr int DON_TAY = 28;
constexpr int OPEN_CARD_FAKE = 30;
constexpr int USER_LEAVE = 50;

constexpr int BACK = 52;
constexpr int HAND_FOLDED = 6;
constexpr int HAND_LEFT = 7;
constexpr double DEAL_DELAY_MS = 200;    // after the clients' ante animation
constexpr double DEAL_MS = 2500;         // the clients' deal animation before the first turn
constexpr double TURN_GRACE_MS = 1500;
constexpr double SHOWDOWN_GAP_MS = 300;  // the pots, then the showdown and the end
// The clients turn the hands over one a second and fly each winner's pots for two seconds
// (the owner's client asks for the next match five seconds after).
constexpr double REVEAL_SHOWN_MS = 1000;
constexpr double POT_WIN_SHOWN_MS = 2000;
constexpr int COMPUTER_STACK_BETS = 10;

// A top-up: at most what the gold holds beyond the stack; the board is told the new stack.
void topUp(MatchHost& host, ServerRoom& room, int64_t userId, double wanted) {
    ServerUser* u = host.user(userId);
    if (!u || !(wanted > 0) || room.seatOf(userId) <= 0) return;
    const double before = tableStackOf(room, userId);
    const double after = std::min(u->coin, before + wanted);
    if (!(after > before)) return;
    setTableStack(room, userId, after);
    host.sendMoveToBoard(room, {{"cmd", DON_TAY}, {"uid", userId}, {"cdt", amount(after - before)},
                                {"crt", amount(after)}});
}

class LiengMatch : public BoardMatch {
  public:
    LiengMatch(MatchHost& host, ServerRoom& room) : host_(host), room_(room) {}
    ~LiengMatch() override { stopTimer(); }

    struct Player {
        int64_t userId = 0;
        int no = 0;
        int seat = 0;
        std::array<int, 3> hand{};
        lieng::LiengHand rank;
        double stackBefore = 0;  // before the ante
        bool left = false;
        bool showHand = false;
    };

    void start(const std::vector<int64_t>& seated) override {
        const double bet = room_.betCoin;
        // Computer players bring their stack; anyone below the ante sits this match out.
        std::vector<int64_t> ids;
        for (int64_t id : seated) {
            ServerUser* u = host_.user(id);
            if (u && u->computer && tableStackOf(room_, id) < bet)
                setTableStack(room_, id, std::min(u->coin, COMPUTER_STACK_BETS * bet));
            if (u && tableStackOf(room_, id) >= bet) ids.push_back(id);
        }
        if (ids.size() < 2) {
            for (int64_t id : seated)
                host_.sendToUser(id, "err",
                                 {{"ec", 0}, {"msg", "Không đủ người có tiền tẩy để bắt đầu ván."}});
            return;
        }
        running_ = true;
        startTime_ = matchStartTime(host_, room_);
        players_ = matchPlayers<Player>(room_, ids);
        std::vector<int64_t> stackList;
        for (auto& p : players_) {
            p.stackBefore = tableStackOf(room_, p.userId);
            stackList.push_back(static_cast<int64_t>(p.stackBefore));
        }
        engine_ = std::make_unique<BettingEngine>(
            stackList, std::max<int64_t>(1, static_cast<int64_t>(bet / 10)));
        // The dealer: the player after the last dealer's seat (the first match: player 1).
        const int lastSeat = wire::int32Wrapped(room_.tableState.value("dealerSeat", Json(0)));
        dealer_ = 1;
        if (lastSeat > 0)
            for (const auto& p : players_)
                if (p.seat > lastSeat) {
                    dealer_ = p.no;
                    break;
                }
        room_.tableState["dealerSeat"] = byNo(dealer_)->seat;
        first_ = dealer_ % static_cast<int>(players_.size()) + 1;
        for (auto& p : players_) engine_->post(p.no, static_cast<int64_t>(bet));

        std::vector<int> deck = host_.nextDeck();
        if (deck.size() < 3 * players_.size()) deck = shuffledDeck(host_);
        for (size_t i = 0; i < players_.size(); ++i) {
            auto& p = players_[i];
            for (int k = 0; k < 3; ++k) p.hand[k] = deck[3 * i + k] % 52;
            p.rank = lieng::LiengHandUtils::classify(p.hand);
        }
        host_.sendMoveToBoard(room_, {{"cmd", START_GAME}, {"dp", dealer_}, {"upi", playerList()},
                                      {"c", amount(bet)}});
        const double dealAt = 100.0 * (players_.size() + 1) + DEAL_DELAY_MS;
        timer_ = host_.later(dealAt, [this] {
            timer_ = 0;
            deal();
        });
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        if (cmd == DON_TAY) {
            // Held to the end of the match.
            if (host_.user(userId) && room_.seatOf(userId) > 0)
                heldTopUps_[userId] += std::max(0.0, wire::numberFromAny(c, "dtc"));
            return;
        }
        Player* p = playerOf(userId);
        if (!p || !running_ || !dealt_ || p->left) return;
        if (wire::int32Wrapped(wire::member(c, "pn")) != p->no) return;
        if (cmd == LAT_TAY) {
            // Asked any time in the hand: it shows if the others all fold.
            if (engine_->folded(p->no)) return;
            p->showHand = true;
            return;
        }
        if (p->no != engine_->toAct()) return;
        if (cmd == TO) {
            const Json* st = wire::at(c, "st");
            if (st && wire::textOnly(*st) != startTime_) return;
            const auto raise = static_cast<int64_t>(wire::numberFromAny(c, "rac"));
            if (engine_->isLegal(Act::Raise, raise)) act(*p, Act::Raise, raise);
        } else if (cmd == THEO && engine_->isLegal(Act::Call)) {
            act(*p, Act::Call);
        } else if (cmd == KHONG_TO && engine_->isLegal(Act::Check)) {
            act(*p, Act::Check);
        } else if (cmd == UP_BO && engine_->isLegal(Act::Fold)) {
            act(*p, Act::Fold);
        }
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        p->left = true;
        heldTopUps_.erase(userId);
        if (!dealt_) {
            // Before the deal the ante stays in the pot; the player takes no turn.
            engine_->leave(p->no);
            return;
        }
        const bool onTurn = engine_->toAct() == p->no;
        const auto turn = engine_->leave(p->no);
        host_.sendMoveToBoard(room_, {{"cmd", USER_LEAVE}, {"pn", p->no}, {"np", turn.nextPlayer},
                                      {"nac", turn.nextAction}, {"cfl", amount(double(turn.toCall))}});
        if (engine_->roundOver() || engine_->inHand() <= 1) {
            finishRound();
        } else if (onTurn) {
            scheduleTurn(0);
        }
    }

    bool running() const override { return running_; }
    double restAfterEndMs() const override { return endShownMs_; }
    bool plays(int64_t userId) const override {
        const Player* p = playerOf(userId);
        return p && !p->left;
    }

    Json reconnectSnapshot(int64_t userId) const override {
        Json snap = {{"isp", plays(userId)}, {"dp", false}};
        if (!room_.lastResult.is_null()) snap["DataResult"] = room_.lastResult;
        const Player* me = playerOf(userId);
        Json mt = matchData();
        mt["nac"] = dealt_ ? engine_->nextAction() : betting::NO_ACTION;
        mt["cp"] = engine_->toAct();
        mt["cfl"] = engine_->toAct() ? amount(double(engine_->toCall(engine_->toAct()))) : Json(0);
        mt["tr"] = amount(std::max(0.0, std::floor(turnEnds_ - host_.now())));
        if (me) {
            mt["lc"] = std::vector<int>(me->hand.begin(), me->hand.end());
            mt["ty"] = engine_->folded(me->no) ? HAND_FOLDED : me->rank.type;
            mt["p"] = me->rank.point;
            mt["lt"] = me->showHand;
        }
        snap["mt"] = mt;
        return snap;
    }

    Json viewerSnapshot() const override { return matchData(); }

    Json state() const override {
        Json players = Json::array();
        for (const auto& p : players_)
            players.push_back({{"uid", p.userId},
                               {"pn", p.no},
                               {"stack", engine_ ? engine_->stack(p.no) : 0},
                               {"roundBet", engine_ ? engine_->roundBet(p.no) : 0},
                               {"folded", engine_ && engine_->folded(p.no)},
                               {"left", p.left},
                               {"showHand", p.showHand},
                               {"lc", std::vector<int>(p.hand.begin(), p.hand.end())}});
        Json pots = Json::array();
        if (engine_)
            for (const auto& pot : engine_->pots()) pots.push_back(amount(double(pot.amount)));
        return {{"running", running_},
                {"dealt", dealt_},
                {"dealer", dealer_},
                {"toAct", engine_ ? engine_->toAct() : 0},
                {"turnEnds", turnEnds_},
                {"players", players},
                {"pots", pots}};
    }

  private:
    using Cards = std::vector<int>;

    Player* playerOf(int64_t userId) { return findPlayer(players_, userId); }
    const Player* playerOf(int64_t userId) const { return findPlayer(players_, userId); }
    Player* byNo(int no) { return playerByNo(players_, no); }

    Json playerList() const {
        Json upi = Json::array();
        for (const auto& p : players_)
            upi.push_back({{"uid", p.userId},
                           {"pn", p.no},
                           {"pos", p.seat},
                           {"c", amount(double(engine_->stack(p.no)))},
                           {"cfl", amount(double(engine_->roundBet(p.no)))},
                           {"pst", engine_->folded(p.no) ? 1 : 0},
                           {"plv", p.left ? 1 : 0}});
        return upi;
    }
    Json potList() const {
        Json gdt = Json::array();
        if (!engine_) return gdt;
        const auto pots = engine_->pots();
        for (size_t k = 0; k < pots.size(); ++k)
            gdt.push_back({{"gci", static_cast<int>(k)},
                           {"c", amount(double(pots[k].amount))},
                           {"lpn", pots[k].players}});
        return gdt;
    }
    // What a viewer and a resumed player both see: players, pots, the deal, the dealer's id.
    Json matchData() const {
        const Player* d = nullptr;
        for (const auto& p : players_)
            if (p.no == dealer_) d = &p;
        Json gdt = potList();
        if (!roundClosed_ && engine_) {
            // During the round the pot holds what earlier bets swept in: the antes.
            int64_t swept = 0;
            std::vector<int> all;
            for (const auto& p : players_) {
                swept += engine_->contributed(p.no) - engine_->roundBet(p.no);
                all.push_back(p.no);
            }
            gdt = Json::array({{{"gci", 0}, {"c", amount(double(swept))}, {"lpn", all}}});
        }
        return {{"upi", engine_ ? playerList() : Json::array()},
                {"gdt", gdt},
                {"dc", dealt_},
                {"st", startTime_},
                {"dp", d ? d->userId : 0}};
    }

    void deal() {
        dealt_ = true;
        engine_->startRound(first_);
        for (int64_t id : room_.users) {
            const Player* me = playerOf(id);
            Json lc = Json::array();
            for (const auto& p : players_)
                lc.push_back(me && me->no == p.no ? Cards(p.hand.begin(), p.hand.end())
                                                  : Cards{BACK, BACK, BACK});
            host_.sendMove(id, {{"cmd", RAND_CARD},
                                {"lc", lc},
                                {"fprc", first_},
                                {"cp", engine_->toAct()},
                                {"nac", engine_->nextAction()},
                                {"stm", room_.matchesPlayed},
                                {"st", startTime_},
                                {"dto", static_cast<int>(DEAL_MS)},
                                {"abc", 0},
                                {"ty", me ? me->rank.type : 0},
                                {"p", me ? me->rank.point : 0}});
        }
        scheduleTurn(DEAL_MS);
    }

    void act(Player& p, Act a, int64_t raise = 0) {
        stopTimer();
        const auto t = engine_->act(a, raise);
        // The last action of the round says so: the round ends with it.
        const bool over = engine_->roundOver() || engine_->inHand() <= 1;
        const int np = over ? p.no : t.nextPlayer;
        const int nac = over ? betting::END_ROUND : t.nextAction;
        const Json toCall = amount(over ? 0.0 : double(t.toCall));
        const Json in = amount(double(t.amount));
        switch (a) {
            case Act::Call:
                host_.sendMoveToBoard(room_, {{"cmd", THEO}, {"pn", p.no}, {"cc", in}, {"np", np},
                                              {"nac", nac}, {"ri", 0}, {"ccn", toCall}});
                break;
            case Act::Raise:
                host_.sendMoveToBoard(room_, {{"cmd", TO}, {"pn", p.no}, {"rac", in}, {"np", np},
                                              {"nac", nac}, {"cfl", toCall}, {"rob", 3}});
                break;
            case Act::Check:
                host_.sendMoveToBoard(room_, {{"cmd", KHONG_TO}, {"pn", p.no}, {"np", np},
                                              {"nac", nac}, {"cfl", toCall}});
                break;
            case Act::Fold:
                host_.sendMoveToBoard(room_, {{"cmd", UP_BO}, {"pn", p.no}, {"cc", toCall},
                                              {"np", np}, {"nac", nac}});
                break;
        }
        if (over)
            finishRound();
        else
            scheduleTurn(0);
    }

    // Uncalled chips back, the pots, then the showdown and the end of the match.
    void finishRound() {
        stopTimer();
        turnEnds_ = 0;
        for (const auto& r : engine_->endRound())
            host_.sendMoveToBoard(room_, {{"cmd", RETURN_COIN}, {"pn", r.playerNo},
                                          {"c", amount(double(r.amount))}});
        roundClosed_ = true;
        host_.sendMoveToBoard(room_, {{"cmd", LIST_COIN_GROUP}, {"gdt", potList()}});
        timer_ = host_.later(SHOWDOWN_GAP_MS, [this] {
            timer_ = 0;
            endMatch();
        });
    }

    void endMatch() {
        const auto pots = engine_->pots();
        std::vector<int64_t> potAmounts;
        for (const auto& pot : pots) potAmounts.push_back(pot.amount);
        const auto wins = engine_->settle([this](int a, int b) {
            return lieng::LiengHandUtils::compare(byNo(a)->rank, byNo(b)->rank) > 0;
        });
        // The showdown: every player's cards, three player numbers a player.
        std::string lpn, lc;
        bool latTay = false;
        for (const auto& p : players_) {
            for (int k = 0; k < 3; ++k) {
                lpn += (lpn.empty() ? "" : ",") + std::to_string(p.no);
                lc += (lc.empty() ? "" : ",") + std::to_string(p.hand[k]);
            }
            latTay = latTay || (p.showHand && !engine_->folded(p.no));
        }
        const bool allFolded = engine_->inHand() <= 1;
        host_.sendMoveToBoard(room_, {{"cmd", OPEN_CARD_FAKE}, {"lpn", lpn}, {"lc", lc},
                                      {"ubh", allFolded}, {"lt", latTay}});
        // The result rows and the four-part text.
        std::map<int, std::vector<std::pair<int, int64_t>>> won;  // pn -> (pot, amount)
        for (const auto& w : wins) won[w.playerNo].push_back({w.pot, w.amount});
        Json rd = Json::array();
        std::string records, winners, potWins;
        for (auto& p : players_) {
            ServerUser* u = host_.user(p.userId);
            const double after = double(engine_->stack(p.no));
            const double gain = after - p.stackBefore;
            if (u) {
                u->coin = std::max(0.0, u->coin + gain);
                host_.coinChanged(room_, p.userId);
            }
            setTableStack(room_, p.userId, p.left ? 0 : after);
            // Nicks go to the result text: its delimiters never come from one.
            rd.push_back(std::to_string(p.userId) + "," + amountText(gain) + ",0,0,0," +
                         resultNick(u ? u->name : ""));
            const int type = p.left ? HAND_LEFT : engine_->folded(p.no) ? HAND_FOLDED : p.rank.type;
            std::vector<int> cards(p.hand.begin(), p.hand.end());
            records += (records.empty() ? "" : "|") + std::to_string(p.userId) + "," +
                       std::to_string(p.no) + "," + amountText(after) + "," + std::to_string(type) +
                       "," + joinedIds(cards, '^') + "," + std::to_string(p.rank.point);
            if (won.count(p.no)) {
                winners += (winners.empty() ? "" : ",") + std::to_string(p.userId);
                Json dgw = Json::array();
                for (const auto& [pot, a] : won[p.no]) dgw.push_back({{"gci", pot}, {"c", a}});
                potWins += (potWins.empty() ? "" : "|") + Json{{"pn", p.no}, {"dgw", dgw}}.dump();
            }
        }
        std::string potText;
        for (size_t k = 0; k < potAmounts.size(); ++k)
            potText += (k ? "_" : "") + std::to_string(potAmounts[k]);
        const std::string rmi = records + "#" + winners + "#0#" + potText + "$" + potWins;
        endShownMs_ =
            double(players_.size()) * REVEAL_SHOWN_MS + double(won.size()) * POT_WIN_SHOWN_MS;
        running_ = false;
        room_.lastResult = {{"rd", rd}, {"rmi", rmi}};
        host_.matchEnded(room_, {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}});
        // Top-ups asked for during the match, now that the stacks are settled.
        auto held = std::move(heldTopUps_);
        heldTopUps_.clear();
        for (const auto& [id, wanted] : held) topUp(host_, room_, id, wanted);
    }

    static std::string amountText(double v) {
        return amount(v).dump();
    }
    void stopTimer() {
        host_.cancel(timer_);
        timer_ = 0;
    }

    // A computer acts after its thinking time; a person whose clock runs out checks when he
    // may and folds otherwise.
    void scheduleTurn(double extraMs) {
        stopTimer();
        const int no = engine_->toAct();
        Player* p = byNo(no);
        if (!p || !running_) return;
        const ServerUser* u = host_.user(p->userId);
        const bool computer = u && u->computer;
        const double turnMs = room_.timeOut * 1000.0;
        turnEnds_ = host_.now() + extraMs + turnMs;
        const double wait = extraMs + (computer ? host_.computerDelayMs() : turnMs + TURN_GRACE_MS);
        timer_ = host_.later(wait, [this, no, computer] {
            timer_ = 0;
            Player* q = byNo(no);
            if (!q || !running_ || engine_->toAct() != no) return;
            if (computer)
                playFor(*q);
            else
                act(*q, engine_->isLegal(Act::Check) ? Act::Check : Act::Fold);
        });
    }

    // The computer's strategy by hand strength with a seeded random part: a liêng or better,
    // or 8 and 9 points, raises one or two bets when it may and calls otherwise; a middling hand
    // (5 to 7 points, an ảnh) checks or calls; a weak one checks when it may and folds two times
    // in three when it owes.
    void playFor(Player& p) {
        const auto legal = engine_->legal();
        const int r = static_cast<int>(host_.random() % 100);
        const int type = p.rank.type;
        const int strength = type >= lieng::LiengHand::LIENG   ? 3
                             : type == lieng::LiengHand::ANH    ? 2
                             : p.rank.point >= 8                ? 3
                             : p.rank.point >= 5                ? 2
                                                                : 1;
        if (legal.check) {
            const int64_t unit = static_cast<int64_t>(room_.betCoin);
            const int64_t want = std::min(legal.maxRaise, unit * (1 + r % 2));
            if (strength == 3 && want >= legal.minRaise && engine_->isLegal(Act::Raise, want) &&
                r < 80) {
                act(p, Act::Raise, want);
                return;
            }
            act(p, Act::Check);
            return;
        }
        if (strength == 1 && r < 66) {
            act(p, Act::Fold);
            return;
        }
        act(p, Act::Call);
    }

    MatchHost& host_;
    ServerRoom& room_;
    std::vector<Player> players_;
    std::unique_ptr<BettingEngine> engine_;
    std::map<int64_t, double> heldTopUps_;
    int dealer_ = 0;
    int first_ = 0;
    bool running_ = false;
    double endShownMs_ = 0;
    bool dealt_ = false;
    bool roundClosed_ = false;
    std::string startTime_;
    uint32_t timer_ = 0;
    double turnEnds_ = 0;
};

}  // namespace

std::unique_ptr<BoardMatch> makeLiengMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<LiengMatch>(host, room);
}

// A game command at a Liêng board while no match runs: a top-up goes through at once.
bool liengIdleCommand(MatchHost& host, ServerRoom& room, int64_t userId, const Json& content) {
    if (wire::int32Wrapped(wire::member(content, "cmd")) != DON_TAY) return false;
    topUp(host, room, userId, wire::numberFromAny(content, "dtc"));
    return true;
}

}  // namespace standin
