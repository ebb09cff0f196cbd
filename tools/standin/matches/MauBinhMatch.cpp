// A Mậu binh match at one board of the game-server stand-in: the deal with each hand's special
// kind, the arranging time, the players' reported arrangements, submits, take-backs and
// declarations, the comparison judged by the rules library and the end of the match with its
// coins. Computer players arrange with the rules library's search and submit at a random
// moment of the arranging time. When a person's hand is the last one in, the comparison waits a
// short while in which a take-back reopens the arranging.
//
// The scoring is the stand-in's own (no server rule is known to it):
// - each chi against each opponent counts 1 to the stronger (fronts compared as three-card
//   chi); winning all three against one opponent doubles it (the extra 3 goes to the sập hầm
//   count);
// - a hand whose arrangement fails the chi order (binh lủng) loses all three chi, doubled, to
//   every opponent whose arrangement holds; two such hands count 0 against each other;
// - a declared special hand takes 6 from each opponent without a comparison (two declared
//   hands count 0 against each other);
// - an unsubmitted hand is judged in its last reported arrangement; Ach counts 0;
// - coins move by count × stake between each pair, never more than the payer holds.
#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "CardMatch.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/rules/Board.h"
#include "games/maubinh/rules/Chi.h"
#include "games/maubinh/rules/XapXamUser.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using binh::Cards;
using R = binh::XapXamRule;

// Command ids of the game's "g" and "pm".
enum Command : int {
    RAND_CARD = 0, BINH_XONG = 1, DOI_BAI = 2, MAU_BINH = 3, VIEW_ALL = 4, DEAL_CARD_COMPLETE = 5,
    LIST_CARD_BINH = 8,
};

constexpr double DEAL_MS = 2000;     // the clients' deal animation before the arranging time
constexpr double GRACE_MS = 2000;    // a client's own time-out submit still counts this late
constexpr double END_AFTER_MS = 1000;  // "em" follows the comparison
// A person whose hand is the last one in may still take it back ("Đổi bài") this long before
// the comparison; the computers are quicker than any person, so without it a person never
// sees the take-back.
constexpr double TAKE_BACK_MS = 3000;
// The clients reveal the comparison a step every four seconds: the three chi, a sập hầm, the
// declared hands and the end.
constexpr double REVEAL_STEP_MS = 4000;
constexpr int SPECIAL_COUNT = 6;

const char* const NOT_STARTED = "Ván chơi chưa bắt đầu!";
const char* const ALREADY_SUBMITTED = "Người chơi đã binh rồi";

bool red(int id) {
    const int suit = R::GetStyle(id);
    return suit == R::_RO || suit == R::_CO;
}

// The special kind of a dealt hand: 10-14 by the rules library, then the colour kinds.
int specialKind(const Cards& hand) {
    if (const int k = binh::Board::classify(hand)) return k;
    const auto reds = std::count_if(hand.begin(), hand.end(), red);
    if (reds == 13) return R::_13DO;
    if (reds == 0) return R::_13DEN;
    if (reds == 12) return R::_12DO1DEN;
    if (reds == 1) return R::_12DEN1DO;
    return 0;
}

// "a,b,c-d,e,f,g,h-i,j,k,l,m": the three chi in order; anything else gives an empty list.
Cards parseArrangement(const std::string& text) {
    Cards out;
    std::stringstream groups(text);
    int sizes[3] = {3, 5, 5}, g = 0;
    for (std::string group; std::getline(groups, group, '-'); ++g) {
        if (g >= 3) return {};
        std::stringstream ids(group);
        int n = 0;
        for (std::string id; std::getline(ids, id, ','); ++n) {
            if (id.empty() || id.size() > 2 || !std::all_of(id.begin(), id.end(), ::isdigit)) return {};
            out.push_back(std::stoi(id));
        }
        if (n != sizes[g]) return {};
    }
    return g == 3 ? out : Cards{};
}

bool sameCards(Cards a, Cards b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a.size() == 13 && a == b;
}

struct MauBinhPlayer : MatchPlayer {
    Cards hand;         // as dealt, high to low
    Cards arrangement;  // the last reported or submitted one: front 3, middle 5, back 5
    int kind = 0;       // the special kind of the dealt hand
    bool submitted = false;
    bool declared = false;
    bool dealSeen = false;
    // The comparison: kind, -, exit, special, Ach, sập hầm, chi 1..3.
    std::array<int, 9> rs{};
};

class MauBinhMatch : public CardMatch<MauBinhPlayer> {
  public:
    using CardMatch::CardMatch;
    ~MauBinhMatch() override {
        for (uint32_t t : timers_) host_.cancel(t);
    }

    enum class Stage { Dealing, Arranging, Calculating, Ended };

    void start(const std::vector<int64_t>& players) override {
        begin(players);
        stage_ = Stage::Dealing;
        const Cards deck = dealDeck(host_);
        for (size_t i = 0; i < players_.size(); ++i) {
            auto& p = players_[i];
            p.hand.assign(deck.begin() + 13 * static_cast<long>(i), deck.begin() + 13 * static_cast<long>(i + 1));
            R::XepGiam(p.hand);
            p.arrangement = p.hand;
            p.kind = specialKind(p.hand);
        }
        const Json upi = playerRows();
        for (int64_t id : room_.users) {
            const Player* p = playerOf(id);
            host_.sendMove(id, {{"cmd", RAND_CARD},
                                {"upi", upi},
                                {"lc", p ? p->hand : Cards{}},
                                {"mbt", p ? p->kind : 0}});
        }
        const double arranging = room_.timeOut * 1000.0;
        arrangingEnds_ = host_.now() + DEAL_MS + arranging;
        alsoAfter(DEAL_MS, [this] { stage_ = Stage::Arranging; });
        alsoAfter(DEAL_MS + arranging + GRACE_MS, [this] { compare(); });
        for (auto& p : players_)
            if (computer(p)) {
                // A random moment of the arranging time, at most the computer's delay setting.
                const double span = std::max(1.0, std::min(arranging, host_.computerDelayMs()));
                const int no = p.no;
                alsoAfter(DEAL_MS + static_cast<double>(host_.random() % static_cast<uint32_t>(span)),
                      [this, no] { playFor(*byNo(no)); });
            }
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        Player* p = playerOf(userId);
        if (!p || !running_ || p->left) return;
        switch (wire::int32Wrapped(wire::member(c, "cmd"))) {
            case LIST_CARD_BINH:
                if (arranging() && !p->submitted) {
                    const Cards ids = parseArrangement(wire::textOnly(wire::member(c, "c")));
                    if (sameCards(ids, p->hand)) p->arrangement = ids;
                }
                break;
            case BINH_XONG:
                submit(*p, commandCards(c));
                break;
            case DOI_BAI:
                takeBack(*p);
                break;
            case MAU_BINH:
                declare(*p);
                break;
            case DEAL_CARD_COMPLETE:
                p->dealSeen = true;
                break;
            default:
                break;
        }
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        // The hand stays in the match, judged as it stands.
        p->left = true;
        if (stage_ != Stage::Calculating && stage_ != Stage::Ended && allDone()) compare();
    }

    Json reconnectSnapshot(int64_t userId) const override {
        const Player* me = playerOf(userId);
        static const char* names[] = {"DEALING", "WAITTING_BINH", "CALCULATING_RESULT", "ENDED"};
        Json md = playerRows();
        Json snap = {{"Status", names[static_cast<int>(stage_)]},
                     // Ready: nothing to rebuild (a viewer, a submitted hand, a match past
                     // the arranging).
                     {"IsReady", me && !me->submitted && stage_ != Stage::Calculating ? 0 : 1},
                     {"RemainTime", std::max(0.0, arrangingEnds_ - host_.now())},
                     {"RoomID", room_.id},
                     {"MauBinhType", me ? me->kind : 0},
                     {"PlayerList", {{"md", md}}},
                     {"MyCards", me ? me->arrangement : Cards{}}};
        if (stage_ == Stage::Ended) {
            snap["DataResult"] = endMessage_;
            snap["ResultMatch"] = comparison_;
        }
        return snap;
    }

    // The ended match with its comparison and its end message, as a resumed player's client
    // rebuilds it when the end came while it was away.
    Json endedSnapshot(int64_t userId) const override {
        if (stage_ != Stage::Ended || !playerOf(userId)) return Json();
        return reconnectSnapshot(userId);
    }

    Json viewerSnapshot() const override {
        return {{"md", playerRows([](const Player& p) { return Json{{"st", p.left ? 2 : p.submitted ? 1 : 0}}; })}};
    }

    double restAfterEndMs() const override { return std::max(0.0, revealMs_ - END_AFTER_MS); }

    Json state() const override {
        static const char* names[] = {"dealing", "arranging", "calculating", "ended"};
        const Json players = playerRows([](const Player& p) {
            return Json{{"hand", p.hand},           {"arrangement", p.arrangement},
                        {"kind", p.kind},           {"submitted", p.submitted},
                        {"declared", p.declared},   {"left", p.left},
                        {"dealSeen", p.dealSeen},   {"rs", p.rs},
                        {"coin", amount(p.coin)}};
        });
        return {{"playing", running_},
                {"stage", names[static_cast<int>(stage_)]},
                {"remainMs", std::max(0.0, arrangingEnds_ - host_.now())},
                {"players", players}};
    }

  private:
    // A step after `ms`, beside those pending: they all go only with the match.
    void alsoAfter(double ms, std::function<void()> fn) {
        timers_.push_back(host_.later(ms, [this, fn = std::move(fn)] { fn(); }));
    }

    bool computer(const Player& p) const {
        const ServerUser* u = host_.user(p.userId);
        return u && u->computer;
    }
    bool arranging() const { return stage_ == Stage::Arranging; }
    bool allDone() const {
        return std::all_of(players_.begin(), players_.end(),
                           [](const Player& p) { return p.submitted || p.left; });
    }

    void refuse(const Player& p, int cmd, const std::string& text) {
        host_.sendMove(p.userId, {{"cmd", cmd}, {"pn", p.no}, {"ec", 1}, {"em", text}});
    }

    void submit(Player& p, const Cards& ids) {
        if (!arranging()) return refuse(p, BINH_XONG, NOT_STARTED);
        if (p.submitted) return refuse(p, BINH_XONG, ALREADY_SUBMITTED);
        if (!sameCards(ids, p.hand)) return refuse(p, BINH_XONG, "Bài không hợp lệ.");
        p.arrangement = ids;
        p.submitted = true;
        host_.sendMoveToBoard(room_, {{"cmd", BINH_XONG}, {"pn", p.no}});
        if (!allDone()) return;
        if (computer(p)) return compare();
        // Only the latest window counts: a take-back and a new submit start another.
        const uint32_t window = ++takeBackWindow_;
        alsoAfter(TAKE_BACK_MS, [this, window] {
            if (window == takeBackWindow_ && arranging() && allDone()) compare();
        });
    }

    void takeBack(Player& p) {
        if (!arranging()) return refuse(p, DOI_BAI, NOT_STARTED);
        if (!p.submitted || p.declared) return refuse(p, DOI_BAI, "Bạn chưa binh xong.");
        p.submitted = false;
        host_.sendMoveToBoard(room_, {{"cmd", DOI_BAI}, {"pn", p.no}});
    }

    void declare(Player& p) {
        if (!arranging()) return refuse(p, MAU_BINH, NOT_STARTED);
        if (p.kind == 0) return refuse(p, MAU_BINH, "Bài của bạn không phải mậu binh.");
        p.declared = true;
        p.submitted = true;
        host_.sendMoveToBoard(room_, {{"cmd", MAU_BINH}, {"pn", p.no}});
        if (allDone()) compare();
    }

    void playFor(Player& p) {
        if (!arranging() || p.submitted || p.left) return;
        if (p.kind) return declare(p);
        const auto best = binh::ArrangementSearch(p.hand).best();
        submit(p, Cards(best.begin(), best.end()));
    }

    // --- the comparison and the end --------------------------------------------------------

    static bool holds(Cards arrangement) {
        binh::XapXamUser u;
        return u.CheckCHI(arrangement) == 0;
    }

    static binh::Chi chi(const Cards& a, int n) {
        static const size_t from[] = {0, 3, 8, 13};
        binh::Chi c;
        c.cardList.assign(a.begin() + static_cast<long>(from[n]), a.begin() + static_cast<long>(from[n + 1]));
        R::XepGiam(c.cardList);
        return c;
    }

    // What `a` wins from `b` (negative: loses), filled into both players' counts.
    void judge(Player& a, Player& b, std::vector<std::vector<int>>& net) {
        const bool sa = a.declared, sb = b.declared;
        int total = 0;
        if (sa || sb) {
            if (sa != sb) {
                total = sa ? SPECIAL_COUNT : -SPECIAL_COUNT;
                a.rs[3] += total;
                b.rs[3] -= total;
            }
        } else {
            const bool ha = holds(a.arrangement), hb = holds(b.arrangement);
            int chiResult[3] = {0, 0, 0};
            if (ha && hb) {
                for (int n = 0; n < 3; ++n) {
                    auto ca = chi(a.arrangement, n), cb = chi(b.arrangement, n);
                    chiResult[n] = R::CompareEqualCHI(ca, cb);
                }
            } else if (ha != hb) {
                for (int& r : chiResult) r = ha ? 1 : -1;
            }
            int sum = 0;
            for (int n = 0; n < 3; ++n) {
                a.rs[6 + n] += chiResult[n];
                b.rs[6 + n] -= chiResult[n];
                sum += chiResult[n];
            }
            int extra = (sum == 3 || sum == -3) ? sum : 0;
            a.rs[5] += extra;
            b.rs[5] -= extra;
            total = sum + extra;
        }
        net[static_cast<size_t>(a.no)][static_cast<size_t>(b.no)] = total;
    }

    void compare() {
        if (stage_ == Stage::Calculating || stage_ == Stage::Ended || !running_) return;
        stage_ = Stage::Calculating;
        const size_t n = players_.size();
        std::vector<std::vector<int>> net(n + 1, std::vector<int>(n + 1, 0));
        for (auto& p : players_) {
            p.rs = {};
            p.rs[0] = p.declared ? p.kind : 0;
        }
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) judge(players_[i], players_[j], net);
        Json lc = Json::array(), rul = Json::array(), rs = Json::array();
        for (const auto& p : players_) {
            lc.push_back(p.arrangement);
            rul.push_back(p.submitted);
            rs.push_back(p.rs);
        }
        comparison_ = {{"cmd", VIEW_ALL}, {"lc", lc}, {"rul", rul}, {"rs", rs}};
        const bool sapHam = std::any_of(players_.begin(), players_.end(), [](const Player& p) { return p.rs[5] != 0; });
        const bool declared = std::any_of(players_.begin(), players_.end(), [](const Player& p) { return p.declared; });
        revealMs_ = REVEAL_STEP_MS * (4 + (sapHam ? 1 : 0) + (declared ? 1 : 0)) + 1000;
        host_.sendMoveToBoard(room_, comparison_);
        // Coins between each pair by its count.
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                Player& a = players_[i];
                Player& b = players_[j];
                const int c = net[static_cast<size_t>(a.no)][static_cast<size_t>(b.no)];
                if (c > 0) payCoins(host_, b, a, c * room_.betCoin);
                if (c < 0) payCoins(host_, a, b, -c * room_.betCoin);
            }
        alsoAfter(END_AFTER_MS, [this] { end(); });
    }

    void end() {
        for (const auto& p : players_) host_.coinChanged(room_, p.userId);
        Json rd = Json::array();
        std::string rmi = "x";
        for (const auto& p : players_) {
            const ServerUser* u = host_.user(p.userId);
            rd.push_back({p.userId, amount(p.coin), 0, 0, 0, u ? u->name : ""});
            int count = 0;
            for (size_t k = 2; k < p.rs.size(); ++k) count += p.rs[k];
            if (rmi.size() > 1) rmi += "@";
            rmi += std::to_string(p.userId) + "_" + joinedIds(p.arrangement) + "_" + std::to_string(count) +
                   "_0_0_0_0_0_0_0_" + (p.submitted ? "B" : "T");
        }
        stage_ = Stage::Ended;
        running_ = false;
        endMessage_ = {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}};
        room_.lastResult = {{"rd", rd}, {"rmi", rmi}};
        host_.matchEnded(room_, endMessage_);
    }

    Stage stage_ = Stage::Dealing;
    double arrangingEnds_ = 0;
    double revealMs_ = 0;
    uint32_t takeBackWindow_ = 0;  // the latest person's last submit
    std::vector<uint32_t> timers_;
    Json comparison_;
    Json endMessage_;
};

}  // namespace

std::unique_ptr<BoardMatch> makeMauBinhMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<MauBinhMatch>(host, room);
}

}  // namespace standin
