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

#include "GameServerState.h"
#include "MatchSupport.h"
#include "games/shared/betting/BettingEngine.h"
#include "games/shared/betting/TopUp.h"
#include "games/xito/rules/XiToBot.h"
#include "games/xito/rules/XiToHandUtils.h"
#include "games/xito/rules/XiToLuat.h"
#include "games/xito/rules/XiToMatch.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using xito::XiToLuat;
using Act = xito::XiToMatch::Act;
namespace wire = runtime::wire;

// Command ids of the game's "g" and "pm".
constexpr int ERROR_MESSAGE = -1;
constexpr int RAND_CARD = 0;
constexpr int THEO = 1;
constexpr int TO = 3;
constexpr int KHONG_TO = 4;
constexpr int UP_BO = 5;
constexpr int LIST_COIN_GROUP = 23;
constexpr int RETURN_COIN = 24;
constexpr int DEAL_NEXT_CARD = 26;
constexpr int DON_TAY = 28;
constexpr int LAT_BAI_TAY = 29;
constexpr int USER_LEAVE = 50;
constexpr int END_MATCH = 54;
constexpr int TIME_OUT = 99;
constexpr int GET_GAME_DATA = 105;

constexpr int BACK = 52;
constexpr int UP_BAI = 0;
// The clients' deal of two cards a seat, and of one card 1.1 s after a next card.
constexpr double DEAL_MS = 2500;
constexpr double NEXT_CARD_MS = 2400;
constexpr double TURN_GRACE_MS = 1500;
// Effects, the result step and the five-second count-down before the next deal.
constexpr double END_SHOWN_MS = 6500;
constexpr int COMPUTER_STACK_BETS = 10;

XiToLuat::Ticks boardRules(const ServerRoom& room) {
    XiToLuat::Ticks t;
    t.autoTheo = XiToLuat::has(room.rules, XiToLuat::LUAT_TU_DONG_THEO_2LA);
    t.tayLaThu5 = XiToLuat::has(room.rules, XiToLuat::LUAT_TAY_LA_THU_5);
    t.tayMax = XiToLuat::has(room.rules, XiToLuat::LUAT_TAY_MAX);
    return t;
}

// What may go onto a stack: within the gold, and ten bets unless the board lifts the limit.
double topUpRoom(ServerRoom& room, const ServerUser& u) {
    betting::TopUp t;
    t.gold = u.coin;
    t.stack = tableStackOf(room, u.id);
    t.bet = room.betCoin;
    t.maxStack = boardRules(room).tayMax;
    return t.cap();
}

void sendError(MatchHost& host, int64_t userId, const std::string& text) {
    host.sendMove(userId, {{"cmd", ERROR_MESSAGE}, {"em", text}});
}

// A top-up as much as the stack may take; the board is told the new stack.
void topUp(MatchHost& host, ServerRoom& room, int64_t userId, double wanted) {
    ServerUser* u = host.user(userId);
    if (!u || !(wanted > 0) || room.seatOf(userId) <= 0) return;
    const double moved = std::min(std::floor(wanted / 1000) * 1000, topUpRoom(room, *u));
    if (!(moved > 0)) {
        sendError(host, userId, "Không thể chuyển thêm tiền vào bàn.");
        return;
    }
    const double after = tableStackOf(room, userId) + moved;
    setTableStack(room, userId, after);
    host.sendMoveToBoard(room, {{"cmd", DON_TAY}, {"uid", userId}, {"cdt", amount(moved)},
                                {"crt", amount(after)}});
}

class XiToServerMatch : public BoardMatch {
  public:
    XiToServerMatch(MatchHost& host, ServerRoom& room) : host_(host), room_(room) {}
    ~XiToServerMatch() override { stopTimer(); }

    struct Player {
        int64_t userId = 0;
        int no = 0;
        int seat = 0;
        double stackBefore = 0;
        bool left = false;
        bool showHole = false;  // asked to show the hole card at the end
    };

    void start(const std::vector<int64_t>& seated) override {
        const double bet = room_.betCoin;
        std::vector<int64_t> ids;
        for (int64_t id : seated) {
            ServerUser* u = host_.user(id);
            if (u && u->computer && tableStackOf(room_, id) < bet)
                setTableStack(room_, id,
                              std::floor(std::min(u->coin, COMPUTER_STACK_BETS * bet) / 1000) * 1000);
            if (u && tableStackOf(room_, id) >= bet) ids.push_back(id);
        }
        if (ids.size() < 2) {
            for (int64_t id : seated)
                host_.sendToUser(id, "err",
                                 {{"ec", 0}, {"msg", "Không đủ người có tiền tẩy để bắt đầu ván."}});
            return;
        }
        rules_ = boardRules(room_);
        players_ = matchPlayers<Player>(room_, ids);
        std::vector<int64_t> stacks;
        for (auto& p : players_) {
            p.stackBefore = tableStackOf(room_, p.userId);
            stacks.push_back(static_cast<int64_t>(p.stackBefore));
        }
        match_ = std::make_unique<xito::XiToMatch>(
            stacks, static_cast<int64_t>(bet),
            xito::XiToMatch::Rules{rules_.autoTheo, rules_.tayLaThu5, rules_.tayMax},
            dealDeck(host_), true);
        running_ = true;
        startTime_ = matchStartTime(host_, room_);
        // The cards fly from the seat after the last match's first one.
        firstCard_ = room_.matchesPlayed % static_cast<int>(players_.size()) + 1;
        for (int64_t id : room_.users) {
            const Player* me = playerOf(id);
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
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        if (cmd == DON_TAY) {
            if (host_.user(userId) && room_.seatOf(userId) > 0)
                heldTopUps_[userId] += std::max(0.0, wire::numberFromAny(c, "dtc"));
            return;
        }
        Player* p = playerOf(userId);
        if (!p || !running_ || p->left || match_->over()) return;
        const auto& engine = match_->engine();
        if (cmd == LAT_BAI_TAY) {
            if (!engine.folded(p->no)) p->showHole = true;
            return;
        }
        if (cmd == GET_GAME_DATA) {
            Json snapshot = reconnectSnapshot(userId);
            snapshot["cmd"] = GET_GAME_DATA;
            host_.sendMove(userId, snapshot);
            return;
        }
        if (match_->awaitingOpen()) {
            // The opener's client raises once it has shown the deal; the amount is the board's.
            if ((cmd == TO || cmd == TIME_OUT) && p->no == engine.toAct() && startTimeOf(c)) {
                stopTimer();
                match_->open();
                afterMove();
            }
            return;
        }
        if (cmd != THEO && cmd != TO && cmd != KHONG_TO && cmd != UP_BO && cmd != TIME_OUT) return;
        if (match_->paused() || p->no != engine.toAct()) {
            // The opener's client asking for the opening raise the server already made is no
            // fault of the player's.
            const bool lateOpening = cmd == TO && match_->round() == 1 && p->no == match_->opener();
            if (!lateOpening && cmd != TIME_OUT) sendError(host_, userId, "Chưa đến lượt của bạn.");
            return;
        }
        if (cmd == TIME_OUT) {
            act(engine.isLegal(Act::Check) ? Act::Check : Act::Fold);
            return;
        }
        const Act a = cmd == THEO ? Act::Call : cmd == TO ? Act::Raise : cmd == KHONG_TO ? Act::Check : Act::Fold;
        const auto raise = static_cast<int64_t>(wire::numberFromAny(c, "rac"));
        if ((cmd == TO && !startTimeOf(c)) || !engine.isLegal(a, raise)) {
            sendError(host_, userId, "Nước đi không hợp lệ.");
            return;
        }
        act(a, raise);
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        p->left = true;
        heldTopUps_.erase(userId);
        if (match_->over()) return;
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

    bool running() const override { return running_; }
    double restAfterEndMs() const override { return END_SHOWN_MS; }
    bool plays(int64_t userId) const override {
        const Player* p = playerOf(userId);
        return p && !p->left;
    }

    Json reconnectSnapshot(int64_t userId) const override {
        const Player* me = playerOf(userId);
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
            for (const auto& p : players_)
                players.push_back({{"uid", p.userId},
                                   {"pn", p.no},
                                   {"stack", e.stack(p.no)},
                                   {"roundBet", e.roundBet(p.no)},
                                   {"contributed", e.contributed(p.no)},
                                   {"folded", e.folded(p.no)},
                                   {"left", p.left},
                                   {"lc", match_->cards(p.no)}});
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
    Player* playerOf(int64_t userId) { return findPlayer(players_, userId); }
    const Player* playerOf(int64_t userId) const { return findPlayer(players_, userId); }
    Player* byNo(int no) { return playerByNo(players_, no); }

    bool startTimeOf(const Json& c) const {
        const Json* st = wire::at(c, "st");
        return !st || st->is_null() || wire::textOnly(*st) == startTime_;
    }
    bool stillIn(const Player& p) const { return !p.left && !match_->engine().folded(p.no); }

    // A player's cards as the client of `me` sees them: the hole card and, under rule "2", the
    // fifth only in the own hand.
    Json seenCards(const Player& p, const Player* me) const {
        std::vector<int> out = match_->cards(p.no);
        if (me && me->no == p.no) return out;
        for (size_t k = 0; k < out.size(); ++k)
            if (!match_->faceUp(static_cast<int>(k))) out[k] = BACK;
        return out;
    }

    Json playerList() const {
        Json upi = Json::array();
        for (const auto& p : players_)
            upi.push_back({{"uid", p.userId},
                           {"pn", p.no},
                           {"pos", p.seat},
                           {"c", amount(double(match_->engine().stack(p.no)))}});
        return upi;
    }
    Json potList() const {
        Json gdt = Json::array();
        const auto pots = match_->engine().pots();
        for (size_t k = 0; k < pots.size(); ++k)
            gdt.push_back({{"gci", static_cast<int>(k)},
                           {"c", amount(double(pots[k].amount))},
                           {"lpn", pots[k].players}});
        return gdt;
    }
    // The table as a client sees it: the players at the board, the pots holding every chip put
    // in (this round's too), the start time. Who left has no seat to draw.
    Json tableData(const Player* me) const {
        const auto& e = match_->engine();
        Json mt = Json::array();
        for (const auto& p : players_) {
            if (p.left) continue;
            mt.push_back({{"uid", p.userId},
                          {"pn", p.no},
                          {"pos", p.seat},
                          {"c", amount(double(e.stack(p.no)))},
                          {"cfl", amount(double(e.roundBet(p.no)))},
                          {"pst", e.folded(p.no) ? 1 : 0},
                          {"dc", seenCards(p, me)}});
        }
        return {{"mt", mt}, {"st", startTime_}, {"gdt", potList()}};
    }

    void stopTimer() {
        host_.cancel(timer_);
        timer_ = 0;
    }

    void act(Act a, int64_t raise = 0) {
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
        if (roundEnds) {
            for (const auto& r : match_->refunds())
                host_.sendMoveToBoard(room_, {{"cmd", RETURN_COIN}, {"pn", r.playerNo},
                                              {"c", amount(double(r.amount))}});
            host_.sendMoveToBoard(room_, {{"cmd", LIST_COIN_GROUP}, {"gdt", potList()}});
        }
        if (match_->over()) {
            endMatch();
            return;
        }
        if (round != roundShown_) {
            roundShown_ = round;
            sendNextCard();
        }
        if (match_->paused()) {
            timer_ = host_.later(NEXT_CARD_MS, [this] {
                timer_ = 0;
                match_->proceed();
                afterMove();
            });
            return;
        }
        scheduleTurn(turns.empty() || roundEnds ? NEXT_CARD_MS : 0);
    }

    void sendTurn(const xito::XiToMatch::Turn& t, bool lastOfRound) {
        const int np = lastOfRound ? t.playerNo : t.nextPlayer;
        const int nac = lastOfRound && match_->over() ? END_MATCH
                        : lastOfRound                  ? betting::END_ROUND
                                                       : t.nextAction;
        const Json toCall = amount(lastOfRound ? 0.0 : double(t.toCall));
        const Json in = amount(double(t.amount));
        switch (t.act) {
            case Act::Raise:
                host_.sendMoveToBoard(room_, {{"cmd", TO}, {"pn", t.playerNo}, {"rac", in},
                                              {"np", np}, {"nac", nac}, {"cfl", toCall}});
                break;
            case Act::Call:
                host_.sendMoveToBoard(room_, {{"cmd", THEO}, {"pn", t.playerNo}, {"ucc", in},
                                              {"np", np}, {"nac", nac}, {"ccn", toCall}});
                break;
            case Act::Check:
                host_.sendMoveToBoard(room_, {{"cmd", KHONG_TO}, {"pn", t.playerNo}, {"np", np},
                                              {"nac", nac}, {"cfl", toCall}});
                break;
            case Act::Fold:
                host_.sendMoveToBoard(room_, {{"cmd", UP_BO}, {"pn", t.playerNo}, {"np", np},
                                              {"nac", nac}, {"ucc", toCall}});
                break;
        }
    }

    // One card to each player still in, in player-number order; under rule "2" the fifth goes
    // face down, so each client gets its own card first and backs for the others.
    void sendNextCard() {
        const int k = match_->round();
        const bool hidden = !match_->faceUp(k);
        for (int64_t id : room_.users) {
            const Player* me = playerOf(id);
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
        const Player* p = byNo(match_->engine().toAct());
        const ServerUser* u = p ? host_.user(p->userId) : nullptr;
        turnEnds_ = 0;
        timer_ = host_.later(DEAL_MS + (u && u->computer ? host_.computerDelayMs() : TURN_GRACE_MS),
                             [this] {
                                 timer_ = 0;
                                 if (!match_->awaitingOpen()) return;
                                 match_->open();
                                 afterMove();
                             });
    }

    // A computer acts after its thinking time; a person whose clock runs out checks when he
    // may and folds otherwise.
    void scheduleTurn(double extraMs) {
        stopTimer();
        const int no = match_->engine().toAct();
        Player* p = byNo(no);
        if (!p || !running_) return;
        const ServerUser* u = host_.user(p->userId);
        const bool computer = u && u->computer;
        turnEnds_ = host_.now() + extraMs + room_.timeOut * 1000.0;
        const double wait =
            extraMs + (computer ? host_.computerDelayMs() : room_.timeOut * 1000.0 + TURN_GRACE_MS);
        timer_ = host_.later(wait, [this, no, computer] {
            timer_ = 0;
            const auto& engine = match_->engine();
            if (match_->over() || match_->paused() || engine.toAct() != no) return;
            if (computer)
                playForComputer();
            else
                act(engine.isLegal(Act::Check) ? Act::Check : Act::Fold);
        });
    }

    // The rules library's computer player (its own cards' groups and highest value against the
    // call), with a seeded random part: one fold in five becomes a call, one raise in three a
    // check (a slow play), one check in ten the smallest raise.
    void playForComputer() {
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
    int resultCode(const Player& p) const {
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
            if (engine.folded(p.no) || !(showdown || p.showHole)) continue;
            const auto& c = match_->cards(p.no);
            for (size_t k = 0; k < c.size(); ++k)
                if (!match_->faceUp(static_cast<int>(k))) {
                    lc.push_back(c[k]);
                    lpn.push_back(p.no);
                }
        }
        Json rd = Json::array();
        std::string records;
        int64_t winnerId = 0;
        for (auto& p : players_) {
            ServerUser* u = host_.user(p.userId);
            const double after = double(engine.stack(p.no));
            const double gain = after - p.stackBefore;
            if (u) {
                u->coin = std::max(0.0, u->coin + gain);
                host_.coinChanged(room_, p.userId);
            }
            setTableStack(room_, p.userId, p.left ? 0 : after);
            if (p.no == winner) winnerId = p.userId;
            rd.push_back({p.userId, amount(gain), 0, 0, 0, resultNick(u ? u->name : "")});
            records += (records.empty() ? "" : "|") + std::to_string(p.userId) + "," +
                       std::to_string(p.no) + "," + amount(after).dump() + "," +
                       std::to_string(resultCode(p));
        }
        const std::string reveal = lc.empty() ? "{}" : Json{{"lc", lc}, {"lpn", lpn}}.dump();
        const std::string rmi = records + "#" + std::to_string(winnerId) + "#" + reveal;
        running_ = false;
        room_.lastResult = {{"rd", rd}, {"rmi", rmi}};
        host_.matchEnded(room_, {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}});
        auto held = std::move(heldTopUps_);
        heldTopUps_.clear();
        for (const auto& [id, wanted] : held) topUp(host_, room_, id, wanted);
    }

    MatchHost& host_;
    ServerRoom& room_;
    XiToLuat::Ticks rules_;
    std::vector<Player> players_;
    std::unique_ptr<xito::XiToMatch> match_;
    std::map<int64_t, double> heldTopUps_;
    size_t turnsSent_ = 0;
    int roundShown_ = 0;
    int firstCard_ = 1;
    bool running_ = false;
    std::string startTime_;
    uint32_t timer_ = 0;
    double turnEnds_ = 0;
};

}  // namespace

std::unique_ptr<BoardMatch> makeXiToMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<XiToServerMatch>(host, room);
}

// A game command at a Xì tố board while no match runs: a top-up goes through at once.
bool xitoIdleCommand(MatchHost& host, ServerRoom& room, int64_t userId, const Json& content) {
    if (wire::int32Wrapped(wire::member(content, "cmd")) != DON_TAY) return false;
    topUp(host, room, userId, wire::numberFromAny(content, "dtc"));
    return true;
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
