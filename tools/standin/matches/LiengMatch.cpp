// A Liêng match at one board of the game-server stand-in: the ante, the deal (each client sees
// only its own three cards), one betting round on the shared betting engine, uncalled chips
// returned, the pots, the showdown and the end of the match with its result text. Table stacks
// live at the board between matches: a player tops up from his gold, computer players bring ten
// times the bet, and one whose stack is below the ante sits the match out. The dealer moves one
// seat each match and the player after him acts first.
#include <algorithm>
#include <array>
#include <sstream>

#include "BettingMatch.h"
#include "games/lieng/rules/LiengHandUtils.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using betting::BettingEngine;

// Command ids of the game's "g" and "pm".
enum Command : int { START_GAME = 0, RAND_CARD = 1, OPEN_CARD_FAKE = 30 };

// Any top-up the gold holds, in whole coins; the game's moves.
const BettingGame kLieng{.call = 2, .raise = 4, .check = 5, .fold = 6, .topUp = 28, .showHand = 8,
                         .chipsKey = "cc",
                         .stackUnit = 1,
                         .stackRoom = [](const ServerRoom&, double gold, double stack) { return gold - stack; },
                         .topUpRefused = nullptr};

constexpr int HAND_FOLDED = 6;
constexpr int HAND_LEFT = 7;
constexpr double DEAL_DELAY_MS = 200;    // after the clients' ante animation
constexpr double DEAL_MS = 2500;         // the clients' deal animation before the first turn
constexpr double SHOWDOWN_GAP_MS = 300;  // the pots, then the showdown and the end
// The clients turn the hands over one a second and fly each winner's pots for two seconds
// (the owner's client asks for the next match five seconds after).
constexpr double REVEAL_SHOWN_MS = 1000;
constexpr double POT_WIN_SHOWN_MS = 2000;

class LiengMatch : public BettingMatch {
  public:
    LiengMatch(MatchHost& host, ServerRoom& room) : BettingMatch(host, room, kLieng) {}

    // A player's three cards and what they make.
    struct Hand {
        std::array<int, 3> cards{};
        lieng::LiengHand rank;
    };

    void start(const std::vector<int64_t>& seated) override {
        const std::vector<int64_t> stacks = admit(seated);
        if (stacks.empty()) return;
        const double bet = room_.betCoin;
        engine_ = std::make_unique<BettingEngine>(stacks, std::max<int64_t>(1, static_cast<int64_t>(bet / 10)));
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
        hands_.resize(players_.size());
        for (size_t i = 0; i < players_.size(); ++i) {
            for (int k = 0; k < 3; ++k) hands_[i].cards[k] = deck[3 * i + k] % 52;
            hands_[i].rank = lieng::LiengHandUtils::classify(hands_[i].cards);
        }
        host_.sendMoveToBoard(room_, {{"cmd", START_GAME}, {"dp", dealer_}, {"upi", playerList()},
                                      {"c", amount(bet)}});
        after(100.0 * (players_.size() + 1) + DEAL_DELAY_MS, [this] { deal(); });
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        if (holdTopUp(userId, c)) return;
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        BettingPlayer* p = playerOf(userId);
        if (!p || !running_ || !dealt_ || p->left) return;
        if (wire::int32Wrapped(wire::member(c, "pn")) != p->no || holdShowHand(*p, cmd)) return;
        if (p->no != engine_->toAct()) return;
        if (const auto move = legalMove(c)) act(move->first, move->second);
    }

    void onLeave(int64_t userId) override {
        BettingPlayer* p = leaving(userId);
        if (!p) return;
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

    double restAfterEndMs() const override { return endShownMs_; }

    Json reconnectSnapshot(int64_t userId) const override {
        Json snap = {{"isp", plays(userId)}, {"dp", false}};
        if (!room_.lastResult.is_null()) snap["DataResult"] = room_.lastResult;
        const BettingPlayer* me = playerOf(userId);
        Json mt = matchData();
        mt["nac"] = dealt_ ? engine_->nextAction() : betting::NO_ACTION;
        mt["cp"] = engine_->toAct();
        mt["cfl"] = engine_->toAct() ? amount(double(engine_->toCall(engine_->toAct()))) : Json(0);
        mt["tr"] = amount(std::max(0.0, std::floor(turnEnds_ - host_.now())));
        if (me) {
            const Hand& h = handOf(*me);
            mt["lc"] = std::vector<int>(h.cards.begin(), h.cards.end());
            mt["ty"] = engine_->folded(me->no) ? HAND_FOLDED : h.rank.type;
            mt["p"] = h.rank.point;
            mt["lt"] = me->showsCards;
        }
        snap["mt"] = mt;
        return snap;
    }

    Json viewerSnapshot() const override { return matchData(); }

    Json state() const override {
        Json players = Json::array();
        for (const auto& p : players_)
            players.push_back(playerState(p, hands_.empty() ? std::vector<int>{}
                                                            : std::vector<int>(handOf(p).cards.begin(),
                                                                               handOf(p).cards.end())));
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

    const BettingEngine* engine() const override { return engine_.get(); }
    const Hand& handOf(const BettingPlayer& p) const { return hands_[static_cast<size_t>(p.no - 1)]; }

    void markTurn(Act act, Json& m) const override {
        if (act == Act::Raise) m["rob"] = 3;
        if (act == Act::Call) m["ri"] = 0;
    }

    Json playerList() const {
        Json upi = Json::array();
        for (const auto& p : players_) {
            Json row = betRow(p);
            row["plv"] = p.left ? 1 : 0;
            upi.push_back(row);
        }
        return upi;
    }
    // What a viewer and a resumed player both see: players, pots, the deal, the dealer's id.
    Json matchData() const {
        const BettingPlayer* d = byNo(dealer_);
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
            const BettingPlayer* me = playerOf(id);
            Json lc = Json::array();
            for (const auto& p : players_)
                lc.push_back(me && me->no == p.no ? Cards(handOf(p).cards.begin(), handOf(p).cards.end())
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
                                {"ty", me ? handOf(*me).rank.type : 0},
                                {"p", me ? handOf(*me).rank.point : 0}});
        }
        // A hand left with one player before the deal, or whose antes took every stack, has
        // nobody to act: it goes to its showdown once the deal is shown.
        if (engine_->roundOver())
            after(DEAL_MS, [this] { finishRound(); });
        else
            scheduleTurn(DEAL_MS);
    }

    void act(Act a, int64_t raise) override {
        stopTimer();
        const int pn = engine_->toAct();
        const auto t = engine_->act(a, raise);
        // The last action of the round says so: the round ends with it.
        const bool over = engine_->roundOver() || engine_->inHand() <= 1;
        host_.sendMoveToBoard(room_, turnMessage(pn, a, t.amount, over ? pn : t.nextPlayer,
                                                 over ? betting::END_ROUND : t.nextAction,
                                                 over ? 0 : t.toCall));
        if (over)
            finishRound();
        else
            scheduleTurn(0);
    }

    // Uncalled chips back, the pots, then the showdown and the end of the match.
    void finishRound() {
        stopTimer();
        turnEnds_ = 0;
        const auto refunds = engine_->endRound();
        roundClosed_ = true;
        sendRoundEnd(refunds);
        after(SHOWDOWN_GAP_MS, [this] { endMatch(); });
    }

    void endMatch() {
        const auto pots = engine_->pots();
        std::vector<int64_t> potAmounts;
        for (const auto& pot : pots) potAmounts.push_back(pot.amount);
        const auto wins = engine_->settle([this](int a, int b) {
            return lieng::LiengHandUtils::compare(handOf(*byNo(a)).rank, handOf(*byNo(b)).rank) > 0;
        });
        // The showdown: every player's cards, three player numbers a player.
        std::string lpn, lc;
        bool latTay = false;
        for (const auto& p : players_) {
            for (int k = 0; k < 3; ++k) {
                lpn += (lpn.empty() ? "" : ",") + std::to_string(p.no);
                lc += (lc.empty() ? "" : ",") + std::to_string(handOf(p).cards[k]);
            }
            latTay = latTay || (p.showsCards && !engine_->folded(p.no));
        }
        const bool allFolded = engine_->inHand() <= 1;
        host_.sendMoveToBoard(room_, {{"cmd", OPEN_CARD_FAKE}, {"lpn", lpn}, {"lc", lc},
                                      {"ubh", allFolded}, {"lt", latTay}});
        // The result rows and the four-part text.
        std::map<int, std::vector<std::pair<int, int64_t>>> won;  // pn -> (pot, amount)
        for (const auto& w : wins) won[w.playerNo].push_back({w.pot, w.amount});
        const std::vector<double> gains = settle();
        Json rd = Json::array();
        std::string records, winners, potWins;
        for (const auto& p : players_) {
            const double after = double(engine_->stack(p.no));
            // Nicks go to the result text: its delimiters never come from one.
            rd.push_back(std::to_string(p.userId) + "," + amountText(gains[p.no - 1]) + ",0,0,0," +
                         resultNick(p.nick));
            const Hand& h = handOf(p);
            const int type = p.left ? HAND_LEFT : engine_->folded(p.no) ? HAND_FOLDED : h.rank.type;
            records += (records.empty() ? "" : "|") + std::to_string(p.userId) + "," +
                       std::to_string(p.no) + "," + amountText(after) + "," + std::to_string(type) +
                       "," + joinedIds(Cards(h.cards.begin(), h.cards.end()), '^') + "," +
                       std::to_string(h.rank.point);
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
        endWith(rd, rmi);
    }

    static std::string amountText(double v) {
        return amount(v).dump();
    }

    // The computer's strategy by hand strength with a seeded random part: a liêng or better,
    // or 8 and 9 points, raises one or two bets when it may and calls otherwise; a middling hand
    // (5 to 7 points, an ảnh) checks or calls; a weak one checks when it may and folds two times
    // in three when it owes.
    void playForComputer() override {
        const auto legal = engine_->legal();
        const int r = static_cast<int>(host_.random() % 100);
        const lieng::LiengHand& rank = handOf(*byNo(engine_->toAct())).rank;
        const int strength = rank.type >= lieng::LiengHand::LIENG   ? 3
                             : rank.type == lieng::LiengHand::ANH    ? 2
                             : rank.point >= 8                       ? 3
                             : rank.point >= 5                       ? 2
                                                                     : 1;
        if (legal.check) {
            const int64_t unit = static_cast<int64_t>(room_.betCoin);
            const int64_t want = std::min(legal.maxRaise, unit * (1 + r % 2));
            if (strength == 3 && want >= legal.minRaise && engine_->isLegal(Act::Raise, want) &&
                r < 80) {
                act(Act::Raise, want);
                return;
            }
            act(Act::Check, 0);
            return;
        }
        act(strength == 1 && r < 66 ? Act::Fold : Act::Call, 0);
    }

    std::unique_ptr<BettingEngine> engine_;
    std::vector<Hand> hands_;
    int dealer_ = 0;
    int first_ = 0;
    double endShownMs_ = 0;
    bool dealt_ = false;
    bool roundClosed_ = false;
};

}  // namespace

std::unique_ptr<BoardMatch> makeLiengMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<LiengMatch>(host, room);
}

bool liengIdleCommand(MatchHost& host, ServerRoom& room, int64_t userId, const Json& content) {
    return bettingIdleCommand(kLieng, host, room, userId, content);
}

}  // namespace standin
