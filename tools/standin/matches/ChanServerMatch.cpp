// A Chắn match at one board of the game-server stand-in: the deal, the dealer's pile choice,
// every move judged by the rules library's match model (refused with "em" to the mover only),
// chíu offers that run out, ù claims and the ù the server declares itself, the winner's
// declaration judged against the cước the server finds, the chicken pot, leavers whose seats
// a computer plays, and the end of the match with its coins. Computer players choose among the
// model's legal moves.
#include <algorithm>
#include <optional>

#include "CardMatch.h"
#include "games/chan/rules/DanhChanCommand.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/rules/match/ChanMatch.h"
#include "games/chan/rules/match/ChanScoring.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using danhchan::ChanMatch;
using danhchan::ChanScoring;
using C = danhchan::DanhChanCommand;
using R = danhchan::DanhChanRule;
using Codes = danhchan::RuleCodes;
using Kind = ChanMatch::Move::Kind;
using Cards = std::vector<int>;

constexpr int GROUPS = 5;
constexpr int CHON_NOC_SECONDS = 13;
constexpr int XUONG_CUOC_SECONDS = 60;
constexpr double DEAL_MS = 4000;     // the clients' deal animation before the dealer chooses
constexpr double REVEAL_MS = 1500;   // the groups fly to the seats, the hands open
constexpr double U_SHOWN_MS = 1500;  // the clients lay the winner's hand out this much later
constexpr double U_WAIT_MS = 5000;   // after the last draw under bỏ ù: time to claim
constexpr double GRACE_MS = 1500;
constexpr double END_SHOWN_MS = 6000;  // the clients' result popup and their start button
// The result types of the end text.
constexpr int TYPE_DRAWN = 0;
constexpr int TYPE_DECLARED = 2;
// Chicken pot events.
constexpr int GA_CHIU = 1;
constexpr int GA_NHAI = 2;
constexpr int GA_START = 3;
constexpr int GA_AN = 4;
constexpr int GA_AN_POINTS = 4;  // a win of this many points takes the pot

bool isChiChi(int card) {
    return R::group(card) == 8;
}

// The result text's fields never hold its own delimiters.
std::string cleanNick(std::string nick) {
    for (char& ch : nick)
        if (ch == ',' || ch == '|' || ch == '@' || ch == ';' || ch == '*') ch = ' ';
    return nick;
}

struct ChanPlayer : MatchPlayer {
    int bao = 0;       // the highest penalty call of the match
    double gaIn = 0;   // paid into the chicken pot
    double gaWon = 0;  // taken from it
};

class ChanServerMatch : public CardMatch<ChanPlayer> {
  public:
    using CardMatch::CardMatch;

    void start(const std::vector<int64_t>& ids) override {
        begin(ids);
        // The last winner deals while still at the board; the dealer plays first, with twenty.
        dealer_ = 1;
        const int64_t last = lastWinner();
        for (const auto& p : players_)
            if (p.userId == last) dealer_ = p.no;
        std::vector<int> deck = host_.nextDeck();
        if (!wholeDeck(deck)) deck = shuffled();
        auto dealt = ChanMatch::deal(deck, static_cast<int>(players_.size()), dealer_, room_.rules);
        match_ = std::move(dealt.match);
        declaredAtDeal_ = std::move(dealt.steps);
        phase_ = Phase::Choosing;

        const Json upi = playerRows();
        for (int64_t id : room_.users) {
            const Player* p = playerOf(id);
            host_.sendMove(id, {{"cmd", C::RAND_CARD},
                                {"lc", p ? match_.seat(p->no).hand : Cards{}},
                                {"upi", upi},
                                {"dpn", dealer_},
                                {"pgf", match_.firstPlayer()},
                                {"gc", amount(pot())},
                                {"cfp", match_.cardFirstPlay()},
                                {"stm", std::to_string(room_.matchesPlayed)},
                                {"st", startTime_},
                                {"dto", static_cast<int>(DEAL_MS)}});
        }
        if (nuoiGa()) {
            const double stake = gaStake();
            Json rows = Json::array();
            for (auto& p : players_)
                if (const double paid = intoPot(p, stake)) rows.push_back({{"uid", p.userId}, {"gc", amount(-paid)}});
            potEvent(GA_START, rows, "Mỗi người góp " + amount(stake).dump() + " vào gà.");
        }
        // A person dealer's client chooses at the end of its deal; the server does when he
        // does not, and at once for a computer.
        const bool person = isPerson(dealer_);
        turnEnds_ = host_.now() + DEAL_MS + CHON_NOC_SECONDS * 1000.0;
        after(person ? DEAL_MS + CHON_NOC_SECONDS * 1000.0 + GRACE_MS : DEAL_MS + host_.computerDelayMs(),
              [this] { choosePile(static_cast<int>(host_.random() % GROUPS) + 1); });
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        const Json* pn = wire::at(c, "pn");
        if (pn && wire::int32Wrapped(*pn) != p->no) {
            refuse(*p, cmd, "Nước đi không phải của bạn.");
            return;
        }
        switch (cmd) {
            case C::CHON_NOC:
                if (phase_ == Phase::Choosing && p->no == dealer_)
                    choosePile(std::clamp(wire::int32Wrapped(wire::member(c, "chg")), 1, GROUPS));
                return;
            case C::LIST_CUOC:
                declare(*p, c);
                return;
            case C::REQUEST_U:
                move(*p, cmd, {Kind::ClaimU, p->no, -1});
                return;
            case C::TIME_OUT:
                return;
            default:
                break;
        }
        const auto mv = moveOf(*p, cmd, c);
        if (!mv) {
            refuse(*p, cmd, "Nước đi không hợp lệ.");
            return;
        }
        move(*p, cmd, *mv);
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        p->left = true;
        if (phase_ == Phase::Playing)
            host_.sendMoveToBoard(room_, {{"cmd", C::USER_LEAVE},
                                          {"pn", p->no},
                                          {"np", match_.currentPlayer()},
                                          {"na", match_.currentAction()},
                                          {"end", false}});
        // A computer plays his seat from now on: whatever waited for him goes at once.
        if (waitingFor_ == p->no) schedule();
    }

    double restAfterEndMs() const override { return END_SHOWN_MS; }

    Json reconnectSnapshot(int64_t userId) const override {
        Json snap = viewerSnapshot();
        const Player* me = playerOf(userId);
        const bool playing = phase_ == Phase::Playing;
        snap["lc"] = me ? match_.seat(me->no).hand : Cards{};
        snap["c"] = playing ? match_.cardInPlay() : -1;
        snap["np"] = playing ? match_.currentPlayer() : 0;
        snap["na"] = playing ? match_.currentAction() : 0;
        snap["to"] = static_cast<int>(std::max(0.0, (turnEnds_ - host_.now()) / 1000.0));
        return snap;
    }

    Json viewerSnapshot() const override {
        const Json mt = playerRows([&](const Player& p) {
            const auto& s = match_.seat(p.no);
            return Json{{"pst", p.left ? 1 : 0}, {"sc", static_cast<int>(s.hand.size())},
                        {"ccl", s.eaten},        {"bct", s.lane},
                        {"b", p.bao},            {"gnt", 0}};
        });
        return {{"mt", mt}, {"rct", static_cast<int>(match_.pile().size())}, {"gc", amount(pot())},
                {"st", startTime_}};
    }

    void onEnter(int64_t userId) override {
        if (pot() > 0) host_.sendMove(userId, {{"cmd", C::TOTAL_COIN_CHICKEN}, {"gc", amount(pot())}});
    }

    Json state() const override {
        const Json players = playerRows([&](const Player& p) {
            const auto& s = match_.seat(p.no);
            return Json{{"hand", s.hand}, {"eaten", s.eaten}, {"lane", s.lane}, {"left", p.left},
                        {"bao", p.bao},   {"coin", amount(p.coin)}};
        });
        static const char* phases[] = {"choosing", "playing", "declaring", "over"};
        return {{"running", running_},
                {"phase", phases[static_cast<int>(phase_)]},
                {"dealer", dealer_},
                {"first", match_.firstPlayer()},
                {"turn", match_.currentPlayer()},
                {"action", match_.currentAction()},
                {"card", match_.cardInPlay()},
                {"pile", match_.pile()},
                {"winner", match_.winner()},
                {"found", found_},
                {"pot", amount(pot())},
                {"players", players}};
    }

  private:
    enum class Phase { Choosing, Playing, Declaring, Over };

    // A person still at his seat; computers and leavers are played by the server.
    bool isPerson(int no) {
        const Player* p = byNo(no);
        const ServerUser* u = p ? host_.user(p->userId) : nullptr;
        return p && !p->left && u && !u->computer;
    }

    static bool wholeDeck(const Cards& deck) {
        if (deck.size() != static_cast<size_t>(R::TOTAL_CARDS)) return false;
        std::vector<bool> seen(deck.size(), false);
        for (int c : deck) {
            if (!R::isCard(c) || seen[static_cast<size_t>(c)]) return false;
            seen[static_cast<size_t>(c)] = true;
        }
        return true;
    }
    Cards shuffled() {
        Cards deck(R::TOTAL_CARDS);
        for (int i = 0; i < R::TOTAL_CARDS; ++i) deck[static_cast<size_t>(i)] = i;
        for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[host_.random() % (i + 1)]);
        return deck;
    }

    int64_t lastWinner() const {
        const Json& w = room_.tableState.is_object() ? room_.tableState.value("chanWinner", Json(0)) : Json(0);
        return w.is_number_integer() ? w.get<int64_t>() : 0;
    }

    // --- the chicken pot, kept at the board between matches ---
    bool nuoiGa() const { return Codes::hasRuleNuoiGa(room_.rules); }
    double pot() const {
        if (!room_.tableState.is_object()) return 0;
        const Json& g = room_.tableState.value("ga", Json(0));
        return g.is_number() ? g.get<double>() : 0;
    }
    void setPot(double v) {
        if (!room_.tableState.is_object()) room_.tableState = Json::object();
        room_.tableState["ga"] = amount(v);
    }
    double gaStake() const { return std::max(1.0, std::floor(room_.betCoin / 10)); }
    // What the player could pay of the stake.
    double intoPot(Player& p, double stake) {
        ServerUser* u = host_.user(p.userId);
        if (!u) return 0;
        const double paid = std::min(stake, std::max(0.0, u->coin));
        if (paid <= 0) return 0;
        u->coin -= paid;
        p.coin -= paid;
        p.gaIn += paid;
        setPot(pot() + paid);
        host_.coinChanged(room_, p.userId);
        return paid;
    }
    // A player's stake into the pot for what he did (chíu, a gà nhái drawn), told to the board.
    void chickenStake(int pn, int type, const std::string& deed) {
        Player* p = byNo(pn);
        if (!p) return;
        if (const double paid = intoPot(*p, gaStake()))
            potEvent(type, Json::array({{{"uid", p->userId}, {"gc", amount(-paid)}}}),
                     nick(*p) + " " + deed + ", góp " + amount(paid).dump() + " vào gà.");
    }
    void potEvent(int type, const Json& rows, const std::string& text) {
        host_.sendMoveToBoard(room_, {{"cmd", C::GA_NHAI}, {"luvg", rows}, {"msgg", text},
                                      {"c", amount(pot())}, {"tvg", type}});
    }
    std::string nick(const Player& p) {
        const ServerUser* u = host_.user(p.userId);
        return u ? u->name : "";
    }

    // --- the deal's end ---
    void choosePile(int group) {
        if (phase_ != Phase::Choosing) return;
        stopTimer();
        phase_ = Phase::Playing;
        host_.sendMoveToBoard(room_, {{"cmd", C::CHON_NOC},
                                      {"chg", group},
                                      {"cfp", match_.cardFirstPlay()},
                                      {"pgf", match_.firstPlayer()},
                                      {"na", match_.currentAction()},
                                      {"rct", static_cast<int>(match_.pile().size())}});
        if (!declaredAtDeal_.empty()) {
            // The dealt twenty win: the server says so once the hands are open.
            after(REVEAL_MS, [this] { emit(declaredAtDeal_); });
            return;
        }
        schedule(REVEAL_MS);
    }

    // --- moves ---
    std::optional<ChanMatch::Move> moveOf(const Player& p, int cmd, const Json& c) const {
        const Json* cardValue = wire::at(c, "c");
        const double card = cardValue ? wire::numberOrNaN(*cardValue) : -1;
        const int id = card >= 0 && card < R::TOTAL_CARDS && card == static_cast<int>(card)
                           ? static_cast<int>(card)
                           : -2;
        switch (cmd) {
            case C::DANH:
                return ChanMatch::Move{Kind::Danh, p.no, id};
            case C::TRACUA:
                return ChanMatch::Move{Kind::TraCua, p.no, id};
            case C::AN: {
                // The card eaten is the one in play; an eat of an older card is stale.
                const Json* ca = wire::at(c, "ca");
                if (ca && wire::numberOrNaN(*ca) != match_.cardInPlay()) return std::nullopt;
                return ChanMatch::Move{Kind::An, p.no, id};
            }
            case C::BOC_NOC:
                return ChanMatch::Move{Kind::BocNoc, p.no, -1};
            case C::DUOI:
                if (cardValue && id != match_.cardInPlay()) return std::nullopt;
                return ChanMatch::Move{Kind::Duoi, p.no, -1};
            case C::CHIU: {
                if (id != match_.cardInPlay()) return std::nullopt;
                Cards three;
                for (const auto& v : wire::arrayOrEmpty(wire::member(c, "lc")))
                    three.push_back(static_cast<int>(wire::int32Wrapped(v)));
                std::sort(three.begin(), three.end());
                if (wire::at(c, "lc") && three != R::GetListCardChiu(id)) return std::nullopt;
                return ChanMatch::Move{Kind::Chiu, p.no, -1};
            }
            case C::BOCHIU:
                return ChanMatch::Move{Kind::BoChiu, p.no, -1};
            default:
                return std::nullopt;
        }
    }

    void refuse(const Player& p, int cmd, const std::string& why) {
        if (cmd == C::REQUEST_U) {
            host_.sendMove(p.userId, {{"cmd", C::HAVE_USER_U}, {"uid", p.userId}, {"em", why}});
            return;
        }
        host_.sendMove(p.userId, {{"cmd", cmd}, {"pn", p.no}, {"em", why}});
    }

    // A request of a player, judged by the model.
    void move(Player& p, int cmd, const ChanMatch::Move& mv) {
        if (phase_ != Phase::Playing) {
            refuse(p, cmd, "Bây giờ không đi được nước này.");
            return;
        }
        if (mv.kind == Kind::ClaimU) {
            if (std::string why = claimRefusal(p.no); !why.empty()) {
                refuse(p, cmd, why);
                return;
            }
        }
        auto r = match_.play(mv);
        if (!r.accepted) {
            refuse(p, cmd, r.em);
            return;
        }
        stopTimer();
        emit(r.steps);
    }

    // Beyond the model: under "4" and "5" a win must be worth enough.
    std::string claimRefusal(int no) const {
        if (!match_.mayClaim(no) || !match_.canWin(no)) return "Bạn chưa Ù được.";
        return ChanScoring::refusal(ChanScoring::find(facts(no)), room_.rules);
    }

    ChanScoring::WinFacts facts(int no) const {
        const auto& s = match_.seat(no);
        const Player* p = playerByNoConst(no);
        return {s.hand, match_.cardInPlay(), s.eaten, p && p->userId == lastWinner() && lastWinner(),
                !discarded_};
    }
    const Player* playerByNoConst(int no) const {
        for (const auto& p : players_)
            if (p.no == no) return &p;
        return nullptr;
    }

    // The model's steps as the messages of their commands, to everybody.
    void emit(const std::vector<ChanMatch::Step>& steps) {
        for (const auto& s : steps) {
            if (Player* p = byNo(s.pn)) p->bao = std::max(p->bao, s.b);
            Json m = {{"cmd", s.cmd}, {"pn", s.pn}};
            const int to = room_.timeOut;
            switch (s.cmd) {
                case C::DANH:
                    discarded_ = true;
                    m.update({{"c", s.c}, {"np", s.np}, {"na", s.na}, {"b", s.b}, {"to", to}});
                    break;
                case C::AN:
                    m.update({{"lc", s.lc}, {"prp", s.prp}, {"np", s.np}, {"na", s.na}, {"b", s.b},
                              {"ic", s.lc.size() == 2 && R::isChan(s.lc[0], s.lc[1])}});
                    break;
                case C::BOC_NOC: {
                    const bool nhai = nuoiGa() && isChiChi(s.c);
                    m.update({{"c", s.c}, {"np", s.np}, {"na", s.na}, {"rct", s.rct},
                              {"end", s.end}, {"to", to}, {"gn", nhai}});
                    host_.sendMoveToBoard(room_, m);
                    if (nhai) chickenStake(s.pn, GA_NHAI, "bốc gà nhái");
                    continue;
                }
                case C::DUOI:
                    m.update({{"c", s.c}, {"np", s.np}, {"na", s.na}});
                    break;
                case C::TRACUA:
                    m.update({{"c", s.c}, {"crv", s.crv}, {"np", s.np}, {"na", s.na}, {"b", s.b},
                              {"to", to}, {"end", s.end}});
                    break;
                case C::CHIU:
                    m.update({{"c", s.c}, {"lc", s.lc}, {"nbc", s.nbc}, {"np", s.np}, {"na", s.na},
                              {"ndtc", s.nbc}});
                    host_.sendMoveToBoard(room_, m);
                    if (nuoiGa()) chickenStake(s.pn, GA_CHIU, "chíu");
                    continue;
                case C::BOCHIU:
                    m.update({{"np", s.np}, {"na", s.na}, {"end", s.end}});
                    break;
                case C::HAVE_USER_U: {
                    const Player* w = byNo(s.pn);
                    // The dealt twenty is won on no card: the notice names the cái card.
                    const int card = R::isCard(s.c) ? s.c : match_.cardFirstPlay();
                    m = {{"cmd", s.cmd}, {"uid", w ? w->userId : 0}, {"c", card},
                         {"iuct", R::isCard(s.c) && match_.laneOwner() == s.pn}};
                    break;
                }
                case C::USER_U:
                    found_ = ChanScoring::find(facts(s.pn));
                    m.update({{"lc", s.lc}, {"cbu", s.cbu}, {"csl", found_}, {"ty", 0}});
                    break;
                default:
                    break;
            }
            host_.sendMoveToBoard(room_, m);
        }
        schedule();
    }

    // What comes next: the win's declaration, a drawn end, a claim a computer holds, or the
    // next player's move (his clock for a person).
    void schedule(double extraMs = 0) {
        waitingFor_ = 0;
        if (!running_) return;
        if (phase_ == Phase::Declaring) {
            // A winner who left is declared for at once.
            if (!isPerson(match_.winner())) after(host_.computerDelayMs(), [this] { declareFound(); });
            return;
        }
        switch (match_.phase()) {
            case ChanMatch::Phase::Won:
                won();
                return;
            case ChanMatch::Phase::Drawn:
                endMatch();
                return;
            default:
                break;
        }
        const double delay = host_.computerDelayMs();
        // Computer players claim the win they hold, the first from the turn order.
        if (match_.boU())
            for (const auto& p : players_)
                if (!isPerson(p.no) && claimRefusal(p.no).empty()) {
                    const int no = p.no;
                    after(extraMs + delay, [this, no] { computerMove({Kind::ClaimU, no, -1}); });
                    return;
                }
        if (match_.phase() == ChanMatch::Phase::WaitingForU) {
            turnEnds_ = host_.now() + U_WAIT_MS;
            after(U_WAIT_MS, [this] { computerMove({Kind::EndWithoutU, 0, -1}); });
            return;
        }
        const int no = match_.currentPlayer();
        if (!byNo(no)) return;
        const bool person = isPerson(no);
        waitingFor_ = person ? no : 0;
        turnEnds_ = host_.now() + extraMs + room_.timeOut * 1000.0;
        after(extraMs + (person ? room_.timeOut * 1000.0 + GRACE_MS : delay), [this, no, person] {
            // A chíu offer that runs out is given up; any other turn is played as a computer
            // player would.
            if (person && match_.currentAction() == C::CHIU_HOAC_BO_CHIU)
                computerMove({Kind::BoChiu, no, -1});
            else
                computerMove(choose(no));
        });
    }

    void computerMove(const ChanMatch::Move& mv) {
        auto r = match_.play(mv);
        if (!r.accepted) return;  // nothing the server plays is refused; never loop on it
        emit(r.steps);
    }

    // The strategy: claim a win held; chíu whenever offered; eat when the checks allow a pair,
    // a chắn before a cạ; otherwise draw or pass; discard (or give back) a card in no pair,
    // the one with the fewest partners in the hand.
    ChanMatch::Move choose(int no) const {
        std::vector<ChanMatch::Move> mine;
        for (const auto& m : match_.legalMoves())
            if (m.playerNo == no) mine.push_back(m);
        auto first = [&](Kind k) -> const ChanMatch::Move* {
            for (const auto& m : mine)
                if (m.kind == k) return &m;
            return nullptr;
        };
        if (const auto* m = first(Kind::ClaimU); m && claimRefusal(no).empty()) return *m;
        if (const auto* m = first(Kind::Chiu)) return *m;
        const int inPlay = match_.cardInPlay();
        const ChanMatch::Move* eat = nullptr;
        for (const auto& m : mine)
            if (m.kind == Kind::An && (!eat || R::isChan(m.card, inPlay))) eat = &m;
        if (eat) return *eat;
        for (Kind k : {Kind::BocNoc, Kind::Duoi, Kind::BoChiu})
            if (const auto* m = first(k)) return *m;
        const Cards& hand = match_.seat(no).hand;
        auto partners = [&](int card) {
            int n = 0;
            for (int other : hand) n += R::isChan(card, other) || R::isCa(card, other);
            return n;
        };
        const ChanMatch::Move* best = nullptr;
        for (const auto& m : mine)
            if ((m.kind == Kind::Danh || m.kind == Kind::TraCua) &&
                (!best || partners(m.card) < partners(best->card)))
                best = &m;
        return best ? *best : ChanMatch::Move{Kind::BocNoc, no, -1};
    }

    // --- the win and the declaration ---
    void won() {
        phase_ = Phase::Declaring;
        const int w = match_.winner();
        host_.sendMoveToBoard(room_, {{"cmd", C::XEM_NOC}, {"lc", match_.pile()}, {"pn", w}});
        turnEnds_ = host_.now() + U_SHOWN_MS + XUONG_CUOC_SECONDS * 1000.0;
        if (isPerson(w)) {
            waitingFor_ = w;
            after(U_SHOWN_MS + XUONG_CUOC_SECONDS * 1000.0 + GRACE_MS, [this] { declareFound(); });
        } else {
            after(U_SHOWN_MS + host_.computerDelayMs(), [this] { declareFound(); });
        }
    }

    void declare(Player& p, const Json& c) {
        if (phase_ != Phase::Declaring || p.no != match_.winner()) {
            refuse(p, C::LIST_CUOC, "Bạn không xướng cước lúc này.");
            return;
        }
        std::vector<int> codes;
        for (const auto& v : wire::arrayOrEmpty(wire::member(c, "csl"))) {
            const int code = wire::int32Wrapped(v);
            if (code >= 1 && code <= 41) codes.push_back(code);
        }
        if (codes.empty()) {
            refuse(p, C::LIST_CUOC, "Bạn chưa chọn cước nào.");
            return;
        }
        endMatch(codes);
    }
    void declareFound() {
        if (phase_ == Phase::Declaring) endMatch(found_);
    }

    // --- the end: coins, the result rows and text ---
    void endMatch(std::optional<std::vector<int>> declared = std::nullopt) {
        stopTimer();
        phase_ = Phase::Over;
        const int w = declared ? match_.winner() : 0;
        Player* winner = byNo(w);
        ChanScoring::Judged judged;
        if (winner) {
            judged = ChanScoring::judge(*declared, found_);
            for (auto& p : players_)
                if (p.no != w) payAtBoard(host_, room_, p, *winner, judged.points * room_.betCoin);
            if (nuoiGa() && pot() > 0 && ChanScoring::points(found_) >= GA_AN_POINTS) {
                const double all = pot();
                if (ServerUser* u = host_.user(winner->userId)) {
                    u->coin += all;
                    winner->coin += all;
                    winner->gaWon += all;
                    setPot(0);
                    host_.coinChanged(room_, winner->userId);
                    potEvent(GA_AN, Json::array({{{"uid", winner->userId}, {"gc", amount(all)}}}),
                             nick(*winner) + " ăn gà " + amount(all).dump() + ".");
                }
            }
        }
        if (!room_.tableState.is_object()) room_.tableState = Json::object();
        room_.tableState["chanWinner"] = winner ? winner->userId : 0;

        Json rd = Json::array();
        std::string records;
        for (const auto& p : players_) {
            const ServerUser* u = host_.user(p.userId);
            const std::string name = cleanNick(u ? u->name : "");
            rd.push_back({p.userId, amount(p.coin), 0, 0, 0, name});
            const auto& s = match_.seat(p.no);
            Cards cards = s.hand;
            R::AddList(cards, s.eaten);
            const int points = p.no == w ? judged.points : 0;
            records += (records.empty() ? "" : "|") + std::to_string(p.userId) + "," +
                       std::to_string(p.no) + "," + joinedIds(cards, '_') + "," +
                       std::to_string(points) + "," + amount(p.gaWon).dump() + "," +
                       amount(p.gaIn).dump() + ",0," + (p.bao == 1 ? "1" : "0") + "," +
                       (p.bao > 1 ? "1" : "0") + "," + (p.left ? "0" : "1") + "," +
                       (p.no == w ? "1" : "0");
        }
        std::string cuoc = std::to_string(TYPE_DRAWN) + "*";
        if (winner) {
            const int ga = static_cast<int>(std::count(declared->begin(), declared->end(), 28));
            cuoc = std::to_string(TYPE_DECLARED) + "*" + judged.notice + ";" + joinedIds(*declared, '_') +
                   ";" + std::to_string(ga) + ";" + std::to_string(judged.points);
        }
        running_ = false;
        const Json end = {{"suc", true}, {"rd", rd}, {"rmi", records + "@" + cuoc}, {"du", room_.owner}};
        room_.lastResult = {{"rd", rd}, {"rmi", end["rmi"]}};
        host_.matchEnded(room_, end);
    }

    ChanMatch match_;
    std::vector<ChanMatch::Step> declaredAtDeal_;
    std::vector<int> found_;
    Phase phase_ = Phase::Choosing;
    int dealer_ = 1;
    bool discarded_ = false;
    int waitingFor_ = 0;  // the person whose clock runs
    double turnEnds_ = 0;
};

}  // namespace

std::unique_ptr<BoardMatch> makeChanMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<ChanServerMatch>(host, room);
}

}  // namespace standin
