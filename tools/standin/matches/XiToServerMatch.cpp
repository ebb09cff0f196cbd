// A Xì tố match at one board of the game-server stand-in, judged by the Xì tố rules library on
// the shared betting engine: the deal of two cards (each client sees its own, and the others'
// first), the opening raise once the opener's client has shown the deal, four betting rounds
// with a card more before each of the last three, the pots, and the end with the result text.
// Table stacks live at the board between matches as on the Liêng board: a player who sits has 0
// and tops up from his gold (held to the end of a running match), computer players bring ten
// bets, and one whose stack cannot cover the bet sits the match out. The board deals its next
// match by itself once the clients have shown the end.
#include <algorithm>
#include <map>

#include "BettingMatch.h"
#include "games/shared/betting/TopUp.h"
#include "games/xito/rules/XiToBot.h"
#include "games/xito/rules/XiToHandUtils.h"
#include "games/xito/rules/XiToLuat.h"
#include "games/xito/rules/XiToMatch.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using xito::XiToLuat;

// Command ids of the game's "g" and "pm".
enum Command : int {
    ERROR_MESSAGE = -1, RAND_CARD = 0, DEAL_NEXT_CARD = 26, END_MATCH = 54, TIME_OUT = 99,
    GET_GAME_DATA = 105,
};

XiToLuat::Ticks boardRules(const ServerRoom& room) {
    XiToLuat::Ticks t;
    t.autoTheo = XiToLuat::has(room.rules, XiToLuat::LUAT_TU_DONG_THEO_2LA);
    t.tayLaThu5 = XiToLuat::has(room.rules, XiToLuat::LUAT_TAY_LA_THU_5);
    t.tayMax = XiToLuat::has(room.rules, XiToLuat::LUAT_TAY_MAX);
    return t;
}

// What may go onto a stack: within the gold, and ten bets unless the board lifts the limit, in
// thousands; the game's moves.
const BettingGame kXiTo{.call = 1, .raise = 3, .check = 4, .fold = 5, .topUp = 28, .showHand = 29,
                        .chipsKey = "ucc",
                        .stackUnit = 1000,
                        .stackRoom =
                            [](const ServerRoom& room, double gold, double stack) {
                                betting::TopUp t;
                                t.gold = gold;
                                t.stack = stack;
                                t.bet = room.betCoin;
                                t.maxStack = boardRules(room).tayMax;
                                return t.cap();
                            },
                        .topUpRefused = "Không thể chuyển thêm tiền vào bàn."};

constexpr int UP_BAI = 0;
// The clients' deal of two cards a seat, and of one card 1.1 s after a next card.
constexpr double DEAL_MS = 2500;
constexpr double NEXT_CARD_MS = 2400;
// Effects, the result step and the five-second count-down before the next deal.
constexpr double END_SHOWN_MS = 6500;

void sendError(MatchHost& host, int64_t userId, const std::string& text) {
    host.sendMove(userId, {{"cmd", ERROR_MESSAGE}, {"em", text}});
}

class XiToServerMatch : public BettingMatch {
  public:
    XiToServerMatch(MatchHost& host, ServerRoom& room) : BettingMatch(host, room, kXiTo) {}

    void start(const std::vector<int64_t>& seated) override {
        const std::vector<int64_t> stacks = admit(seated);
        if (stacks.empty()) return;
        rules_ = boardRules(room_);
        match_ = std::make_unique<xito::XiToMatch>(
            stacks, static_cast<int64_t>(room_.betCoin),
            xito::XiToMatch::Rules{rules_.autoTheo, rules_.tayLaThu5, rules_.tayMax},
            dealDeck(host_), true);
        // The cards fly from the seat after the last match's first one.
        firstCard_ = room_.matchesPlayed % static_cast<int>(players_.size()) + 1;
        for (int64_t id : room_.users) {
            const BettingPlayer* me = playerOf(id);
            Json lc = Json::array();
            for (const auto& p : players_) lc.push_back(seenCards(p, me));
            host_.sendMove(id, {{"cmd", RAND_CARD},
                                {"upi", playerList()},
                                {"lc", lc},
                                {"pgf", firstCard_},
                                {"st", startTime_},
                                {"rfp", match_->opener()}});
        }
        roundShown_ = 1;
        if (match_->awaitingOpen())
            scheduleOpening();
        else
            afterMove();
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        if (holdTopUp(userId, c)) return;
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        BettingPlayer* p = playerOf(userId);
        if (!p || !running_ || p->left || match_->over()) return;
        const auto& engine = match_->engine();
        if (holdShowHand(*p, cmd)) return;
        if (cmd == GET_GAME_DATA) {
            Json snapshot = reconnectSnapshot(userId);
            snapshot["cmd"] = GET_GAME_DATA;
            host_.sendMove(userId, snapshot);
            return;
        }
        if (match_->awaitingOpen()) {
            // The opener's client raises once it has shown the deal; the amount is the board's.
            if ((cmd == kXiTo.raise || cmd == TIME_OUT) && p->no == engine.toAct() && startTimeOf(c)) {
                stopTimer();
                match_->open();
                afterMove();
            }
            return;
        }
        const bool move = cmd == kXiTo.call || cmd == kXiTo.raise || cmd == kXiTo.check || cmd == kXiTo.fold;
        if (!move && cmd != TIME_OUT) return;
        if (match_->paused() || p->no != engine.toAct()) {
            // The opener's client asking for the opening raise the server already made is no
            // fault of the player's.
            const bool lateOpening = cmd == kXiTo.raise && match_->round() == 1 && p->no == match_->opener();
            if (!lateOpening && cmd != TIME_OUT) sendError(host_, userId, "Chưa đến lượt của bạn.");
            return;
        }
        if (cmd == TIME_OUT) {
            act(engine.isLegal(Act::Check) ? Act::Check : Act::Fold, 0);
            return;
        }
        if (const auto m = legalMove(c))
            act(m->first, m->second);
        else
            sendError(host_, userId, "Nước đi không hợp lệ.");
    }

    void onLeave(int64_t userId) override {
        BettingPlayer* p = leaving(userId);
        if (!p || match_->over()) return;
        const int round = match_->round();
        const int toAct = match_->engine().toAct();
        match_->leave(p->no);
        const auto& engine = match_->engine();
        // The leave may close the round: the round's end and the next card follow it.
        const bool roundEnds = match_->over() || match_->round() != round;
        const int np = roundEnds ? 0 : engine.toAct();
        host_.sendMoveToBoard(
            room_, {{"cmd", USER_LEAVE},
                    {"pn", p->no},
                    {"np", np},
                    {"nac", match_->over() ? END_MATCH : roundEnds ? betting::END_ROUND : engine.nextAction()},
                    {"cfl", amount(np ? double(engine.toCall(np)) : 0.0)},
                    {"ier", roundEnds}});
        if (match_->awaitingOpen() || (!roundEnds && np == toAct && turnsSent_ == match_->turns().size()))
            return;  // the turn stays where it was, its clock running
        afterMove();
    }

    double restAfterEndMs() const override { return END_SHOWN_MS; }

    Json reconnectSnapshot(int64_t userId) const override {
        const BettingPlayer* me = playerOf(userId);
        const auto& engine = match_->engine();
        Json md = Json::object();
        if (me) {
            md["dc"] = match_->cards(me->no);
            md["ia"] = !engine.folded(me->no);
        }
        // While the opening raise or a card is still to come nobody has a choice to make.
        const bool choosing = !match_->awaitingOpen() && !match_->paused() && !match_->over();
        const int cp = choosing ? engine.toAct() : match_->awaitingOpen() ? engine.toAct() : 0;
        md["cp"] = cp;
        md["nac"] = choosing && cp ? engine.nextAction() : betting::NO_ACTION;
        md["cfl"] = amount(choosing && cp ? double(engine.toCall(cp)) : 0.0);
        return {{"iem", match_->over()}, {"md", md}, {"dau", tableData(me)}};
    }

    Json viewerSnapshot() const override { return tableData(nullptr); }

    Json state() const override {
        Json players = Json::array();
        Json pots = Json::array();
        int toAct = 0, round = 0, opener = 0;
        bool awaitingOpen = false, paused = false;
        if (match_) {
            const auto& e = match_->engine();
            for (const auto& p : players_) players.push_back(playerState(p, match_->cards(p.no)));
            for (const auto& pot : e.pots()) pots.push_back(pot.amount);
            toAct = e.toAct();
            round = match_->round();
            opener = match_->opener();
            awaitingOpen = match_->awaitingOpen();
            paused = match_->paused();
        }
        return {{"running", running_}, {"round", round},       {"toAct", toAct},
                {"opener", opener},     {"awaitingOpen", awaitingOpen},
                {"paused", paused},     {"turnEnds", turnEnds_}, {"players", players},
                {"pots", pots}};
    }

  private:
    const betting::BettingEngine* engine() const override { return match_ ? &match_->engine() : nullptr; }
    bool turnStands(int no) const override {
        return !match_->over() && !match_->paused() && match_->engine().toAct() == no;
    }
    bool stillIn(const BettingPlayer& p) const { return !p.left && !match_->engine().folded(p.no); }

    // A player's cards as the client of `me` sees them: the hole card and, under rule "2", the
    // fifth only in the own hand.
    Json seenCards(const BettingPlayer& p, const BettingPlayer* me) const {
        std::vector<int> out = match_->cards(p.no);
        if (me && me->no == p.no) return out;
        for (size_t k = 0; k < out.size(); ++k)
            if (!match_->faceUp(static_cast<int>(k))) out[k] = BACK;
        return out;
    }

    Json playerList() const {
        Json upi = Json::array();
        for (const auto& p : players_) upi.push_back(stackRow(p));
        return upi;
    }
    // The table as a client sees it: the players at the board, the pots holding every chip put
    // in (this round's too), the start time. Who left has no seat to draw.
    Json tableData(const BettingPlayer* me) const {
        Json mt = Json::array();
        for (const auto& p : players_) {
            if (p.left) continue;
            Json row = betRow(p);
            row["dc"] = seenCards(p, me);
            mt.push_back(row);
        }
        return {{"mt", mt}, {"st", startTime_}, {"gdt", potList()}};
    }

    void act(Act a, int64_t raise) override {
        stopTimer();
        match_->act(a, raise);
        afterMove();
    }

    // What the last move set going, in order: its turn and the automatic ones after it, then a
    // round's end (chips back, the pots) with the next card or the end of the match; then the
    // next turn's clock, or the wait for a card without betting.
    void afterMove() {
        const auto& turns = match_->turns();
        const int round = match_->round();
        const bool roundEnds = match_->over() || round != roundShown_;
        for (; turnsSent_ < turns.size(); ++turnsSent_) {
            const bool last = turnsSent_ + 1 == turns.size() && roundEnds;
            sendTurn(turns[turnsSent_], last);
        }
        if (roundEnds) sendRoundEnd(match_->refunds());
        if (match_->over()) {
            endMatch();
            return;
        }
        if (round != roundShown_) {
            roundShown_ = round;
            sendNextCard();
        }
        if (match_->paused()) {
            after(NEXT_CARD_MS, [this] {
                match_->proceed();
                afterMove();
            });
            return;
        }
        scheduleTurn(turns.empty() || roundEnds ? NEXT_CARD_MS : 0);
    }

    void sendTurn(const xito::XiToMatch::Turn& t, bool lastOfRound) {
        const int nac = lastOfRound && match_->over() ? END_MATCH
                        : lastOfRound                  ? betting::END_ROUND
                                                       : t.nextAction;
        host_.sendMoveToBoard(room_, turnMessage(t.playerNo, t.act, t.amount,
                                                 lastOfRound ? t.playerNo : t.nextPlayer, nac,
                                                 lastOfRound ? 0 : t.toCall));
    }

    // One card to each player still in, in player-number order; under rule "2" the fifth goes
    // face down, so each client gets its own card first and backs for the others.
    void sendNextCard() {
        const int k = match_->round();
        const bool hidden = !match_->faceUp(k);
        for (int64_t id : room_.users) {
            const BettingPlayer* me = playerOf(id);
            Json lc = Json::array();
            if (hidden && me && stillIn(*me)) lc.push_back(match_->cards(me->no)[k]);
            for (const auto& p : players_) {
                if (!stillIn(p) || (hidden && me && me->no == p.no)) continue;
                lc.push_back(hidden ? BACK : match_->cards(p.no)[k]);
            }
            host_.sendMove(id, {{"cmd", DEAL_NEXT_CARD},
                                {"lc", lc},
                                {"rfp", match_->opener()},
                                {"pgf", firstCard_},
                                {"jouhc", match_->justOneHasCoin()}});
        }
    }

    // The opening raise once the opener's client has shown the deal; a computer opener, or a
    // client that does not ask, is opened for by the server.
    void scheduleOpening() {
        const BettingPlayer* p = byNo(match_->engine().toAct());
        const ServerUser* u = p ? host_.user(p->userId) : nullptr;
        turnEnds_ = 0;
        after(DEAL_MS + (u && u->computer ? host_.computerDelayMs() : TURN_GRACE_MS), [this] {
            if (!match_->awaitingOpen()) return;
            match_->open();
            afterMove();
        });
    }

    // The rules library's computer player (its own cards' groups and highest value against the
    // call), with a seeded random part: one fold in five becomes a call, one raise in three a
    // check (a slow play), one check in ten the smallest raise.
    void playForComputer() override {
        const auto& engine = match_->engine();
        auto move = xito::XiToBot::decide(*match_);
        const int r = static_cast<int>(host_.random() % 100);
        const auto legal = engine.legal();
        if (move.act == Act::Fold && r < 20) move = {Act::Call};
        if (move.act == Act::Raise && r >= 67) move = {Act::Check};
        if (move.act == Act::Check && r < 10 && legal.raise && engine.isLegal(Act::Raise, legal.minRaise))
            move = {Act::Raise, legal.minRaise};
        act(move.act, move.amount);
    }

    // The hand-type code of a record: the classifier's for five cards, the groups formed so far
    // for fewer, 0 for a folded hand.
    int resultCode(const BettingPlayer& p) const {
        if (match_->engine().folded(p.no)) return UP_BAI;
        const auto& c = match_->cards(p.no);
        if (c.size() == 5)
            return xito::XiToHandUtils::classify({c[0], c[1], c[2], c[3], c[4]}).code;
        static constexpr int byGroups[] = {1, 2, 3, 4, 8};  // nothing, a pair, two pairs, three, four
        const auto kind = static_cast<size_t>(xito::XiToHandUtils::faceUpScore(c) >> 26);
        return byGroups[std::min<size_t>(kind, 4)];
    }

    void endMatch() {
        stopTimer();
        turnEnds_ = 0;
        const auto& engine = match_->engine();
        // One winner: the one who takes most.
        std::map<int, int64_t> won;
        for (const auto& w : match_->wins()) won[w.playerNo] += w.amount;
        int winner = 0;
        for (const auto& [pn, a] : won)
            if (!winner || a > won[winner]) winner = pn;
        // Turned up: at a showdown the face-down cards of everybody still in; without one, the
        // hole card of a player who asked to show it.
        const bool showdown = engine.inHand() >= 2;
        Json lc = Json::array(), lpn = Json::array();
        for (const auto& p : players_) {
            if (engine.folded(p.no) || !(showdown || p.showsCards)) continue;
            const auto& c = match_->cards(p.no);
            for (size_t k = 0; k < c.size(); ++k)
                if (!match_->faceUp(static_cast<int>(k))) {
                    lc.push_back(c[k]);
                    lpn.push_back(p.no);
                }
        }
        const std::vector<double> gains = settle();
        Json rd = Json::array();
        std::string records;
        int64_t winnerId = 0;
        for (const auto& p : players_) {
            if (p.no == winner) winnerId = p.userId;
            rd.push_back({p.userId, amount(gains[p.no - 1]), 0, 0, 0, resultNick(p.nick)});
            records += (records.empty() ? "" : "|") + std::to_string(p.userId) + "," +
                       std::to_string(p.no) + "," + amount(double(engine.stack(p.no))).dump() + "," +
                       std::to_string(resultCode(p));
        }
        const std::string reveal = lc.empty() ? "{}" : Json{{"lc", lc}, {"lpn", lpn}}.dump();
        const std::string rmi = records + "#" + std::to_string(winnerId) + "#" + reveal;
        endWith(rd, rmi);
    }

    XiToLuat::Ticks rules_;
    std::unique_ptr<xito::XiToMatch> match_;
    size_t turnsSent_ = 0;
    int roundShown_ = 0;
    int firstCard_ = 1;
};

}  // namespace

std::unique_ptr<BoardMatch> makeXiToMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<XiToServerMatch>(host, room);
}

bool xitoIdleCommand(MatchHost& host, ServerRoom& room, int64_t userId, const Json& content) {
    return bettingIdleCommand(kXiTo, host, room, userId, content);
}

// The board deals its next match by itself while a person sits there and two players can cover
// the bet (computer players bring their stacks, and free seats are filled).
bool xitoDealsNextMatch(MatchHost& host, ServerRoom& room) {
    int covered = 0;
    bool person = false;
    for (const auto& [id, seat] : room.seats) {
        const ServerUser* u = host.user(id);
        if (!u || seat <= 0) continue;
        if (!u->computer) person = person || tableStackOf(room, id) >= room.betCoin;
        if (u->computer || tableStackOf(room, id) >= room.betCoin) ++covered;
    }
    if (room.freeSeat() > 0) ++covered;
    return person && covered >= 2;
}

}  // namespace standin
