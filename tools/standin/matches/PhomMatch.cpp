// A Phỏm match at one board of the game-server stand-in, judged by the match model of the rules
// library: the deal (each client sees only its own hand), draws, eats with their coins, discards,
// the lay-down round (the cards to lay down, lay-downs, sends, skips), changes of an eaten meld,
// U, leavers, the remaining cards and the end of the match with its result. Computer players
// play by the rules library: they claim a U khan and declare U when they may, eat a discard that
// completes a meld, lay down everything their best split holds, send every card that fits and
// discard the highest card outside their best split.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "CardMatch.h"
#include "games/phom/rules/PhomSearch.h"
#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaMatch.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

using u::Cards;
using u::U9LaMatch;
using Kind = U9LaMatch::Kind;
using Refusal = U9LaMatch::Refusal;
using U9 = u::U9LaConstants;

// Command ids of the game's "g" and "pm".
enum Command : int {
    RAND_CARD = 0, AUTO_WIN = 1, DOWN_CARD = 2, AN_PHOM = 3, HA_PHOM = 4, DOI_PHOM = 5,
    GET_CARD = 6, GUI_NOI = 7, REMAIN_CARD = 12, UPDATE_TIEN_AN_GA_K = 13, LIST_PHOM_SELECT = 14,
    USER_REQUEST_U = 15, USER_HAVE_U = 16, USER_LEAVE = 50, USER_U = 53, RETURN_CARD = 54,
    LIST_CARD_DOWN_PHOM = 55, SKIP_SEND_CARD = 94,
};

constexpr double DEAL_MS = 3500;  // the clients' deal animation before the first turn
constexpr double TURN_GRACE_MS = 1500;
// The clients lay the remaining cards out and turn them over before the result.
constexpr double END_SHOWN_MS = 2500;
constexpr const char* REFUSED = "Nước đi không hợp lệ.";

Json meldJson(const u::Phom& m) {
    return {{"id", m.id()},       {"eac", m.cardAnId()}, {"pn", m.playerNo()},
            {"lc", m.listCards()}, {"il", m.isLAO()},     {"ac", m.appendCards()}};
}
Json meldsJson(const std::vector<u::Phom>& melds) {
    Json out = Json::array();
    for (const auto& m : melds) out.push_back(meldJson(m));
    return out;
}
Json entriesJson(const std::vector<u::PhomGuiNoi>& entries) {
    Json out = Json::array();
    for (const auto& e : entries) out.push_back({{"ph", e.id()}, {"lc", e.listCards()}});
    return out;
}
Cards backs(size_t n) {
    return Cards(n, U9::BAIUPID);
}

// Nicks go into the result text, whose delimiters never come from one.
std::string cleanNick(std::string nick) {
    for (char& ch : nick)
        if (ch == ',' || ch == ';' || ch == '|') ch = ' ';
    return nick;
}

class PhomMatch : public CardMatch<MatchPlayer> {
  public:
    using CardMatch::CardMatch;

    void start(const std::vector<int64_t>& ids) override {
        if (ids.size() < static_cast<size_t>(U9LaMatch::MIN_PLAYERS) ||
            ids.size() > static_cast<size_t>(U9LaMatch::MAX_PLAYERS))
            return;
        begin(ids);
        const Player* last = playerOf(room_.lastWinner);
        const int first = last ? last->no : 1;
        const auto rules = U9LaMatch::Rules::fromText(room_.rules);
        const int n = static_cast<int>(players_.size());
        const auto bet = static_cast<int64_t>(room_.betCoin);
        try {
            model_ = std::make_unique<U9LaMatch>(dealDeck(host_), n, first, rules, bet);
        } catch (const std::invalid_argument&) {
            // A laid-out deck that does not hold every card once is not dealt.
            model_ = std::make_unique<U9LaMatch>(shuffledDeck(host_), n, first, rules, bet);
        }
        const Json upi = playerRows([](const Player&) { return Json{{"ul", false}, {"idowned", false}}; });
        for (int64_t id : room_.users) {
            const Player* p = playerOf(id);
            Json deal = {{"cmd", RAND_CARD},
                         {"upi", upi},
                         {"lc", p ? model_->hand(p->no) : Cards{}},
                         {"pgf", first},
                         {"aw", p && model_->autoWin(p->no)},
                         {"st", startTime_},
                         {"pst", p && model_->canDeclareU(p->no)}};
            host_.sendMove(id, deal);
        }
        // A dealt U khan of a computer player is claimed as the deal lands.
        after(DEAL_MS, [this] {
            for (const auto& p : players_)
                if (computer(p) && model_->autoWin(p.no)) {
                    perform(Kind::AUTO_WIN, p.no);
                    return;
                }
            scheduleTurn();
        });
    }

    void onGameCommand(int64_t userId, const Json& c) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
        const std::string st = wire::textFromAny(wire::member(c, "st"));
        const bool otherMatch = !st.empty() && st != startTime_;
        U9LaMatch::Action a;
        a.playerNo = p->no;
        switch (cmd) {
            case AUTO_WIN: a.kind = Kind::AUTO_WIN; break;
            case GET_CARD: a.kind = Kind::DRAW; break;  // a test card ("crt") is not dealt here
            case USER_REQUEST_U: a.kind = Kind::DECLARE_U; break;
            case SKIP_SEND_CARD: a.kind = Kind::SKIP_SEND; break;
            case DOWN_CARD:
                a.kind = Kind::DISCARD;
                if (const double id = wire::numberOrNaN(wire::member(c, "c")); id >= 0 && id < 52)
                    a.cards = {static_cast<int>(id)};
                break;
            case AN_PHOM: a.kind = Kind::EAT; a.cards = cardsUnder(c, "lc"); break;
            case HA_PHOM: a.kind = Kind::LAY_DOWN; a.cards = cardsUnder(c, "lc"); break;
            case LIST_PHOM_SELECT: {
                // The chosen meld and the selection are laid down with the eaten melds.
                a.kind = Kind::LAY_DOWN;
                a.cards = cardsUnder(c, "lc");
                for (int id : cardsUnder(c, "sc"))
                    if (!u::PhomUtils::holds(a.cards, id)) a.cards.push_back(id);
                if (model_->currentPlayer() == p->no)
                    for (const auto& m : model_->melds(p->no))
                        a.cards.insert(a.cards.end(), m.listCards().begin(), m.listCards().end());
                break;
            }
            case GUI_NOI:
                a.kind = Kind::SEND;
                for (const auto& e : wire::arrayOrEmpty(wire::member(c, "pl")))
                    a.entries.emplace_back(wire::int32Wrapped(wire::member(e, "ph")), cardsUnder(e, "lc"));
                break;
            case DOI_PHOM:
                a.kind = Kind::CHANGE_MELD;
                a.entries.emplace_back(wire::int32Wrapped(wire::member(c, "id")), cardsUnder(c, "lc"));
                break;
            default:
                return;
        }
        // An eat names the discard it takes: the last one.
        const bool wrongDiscard = cmd == AN_PHOM && wire::at(c, "c") &&
                                  wire::int32Wrapped(wire::member(c, "c")) != model_->lastCard();
        if (otherMatch || wrongDiscard || model_->check(a) != Refusal::NONE) {
            refuse(*p, cmd, a, c);
            return;
        }
        apply(a);
    }

    void onLeave(int64_t userId) override {
        Player* p = playerOf(userId);
        if (!p || p->left || !running_) return;
        p->left = true;
        perform(Kind::LEAVE, p->no);
    }

    double restAfterEndMs() const override { return END_SHOWN_MS; }

    Json reconnectSnapshot(int64_t userId) const override {
        if (!model_) return {{"dl", false}, {"isp", false}};
        const Player* me = plays(userId) ? playerOf(userId) : nullptr;
        Json snap = {{"dl", false}, {"isp", me != nullptr}, {"st", startTime_}};
        if (!room_.lastResult.is_null()) snap["DataResult"] = room_.lastResult;
        Json mt = matchData(me);
        mt["cp"] = model_->currentPlayer();
        mt["na"] = model_->nextAction();
        mt["lcard"] = model_->lastCard();
        mt["prp"] = model_->previousPlayer();
        if (me) {
            mt["lpgn"] = entriesJson(model_->sendable(me->no));
            mt["lpcd"] = model_->layDownList(me->no);
            mt["hu"] = model_->canDeclareU(me->no);
        }
        snap["mt"] = mt;
        return snap;
    }

    Json viewerSnapshot() const override { return model_ ? matchData(nullptr) : Json::object(); }

    Json state() const override {
        if (!model_) return {{"running", false}};
        const Json players = playerRows([&](const Player& p) {
            Json melds = Json::array();
            for (const auto& m : model_->melds(p.no)) melds.push_back(m.listCards());
            return Json{{"hand", model_->hand(p.no)},         {"discards", model_->discards(p.no)},
                        {"melds", melds},                     {"laidDown", model_->laidDown(p.no)},
                        {"left", p.left},                     {"coin", amount(p.coin)}};
        });
        return {{"running", running_},
                {"turn", model_->currentPlayer()},
                {"na", model_->nextAction()},
                {"pile", model_->pile().size()},
                {"star", model_->star()},
                {"lastCard", model_->lastCard()},
                {"previous", model_->previousPlayer()},
                {"layDownRound", model_->layDownRound()},
                {"startTime", startTime_},
                {"players", players}};
    }

  private:
    bool computer(const Player& p) const {
        const ServerUser* u = host_.user(p.userId);
        return u && u->computer;
    }

    // The table as one player sees it: his own hand, the others' as backs.
    Json matchData(const Player* me) const {
        const Json upi = playerRows([&](const Player& p) {
            const Cards& hand = model_->hand(p.no);
            return Json{{"ul", p.left},
                        {"idowned", model_->laidDown(p.no)},
                        {"cr", me && me->no == p.no ? hand : backs(hand.size())},
                        {"pl", meldsJson(model_->melds(p.no))},
                        {"csd", model_->discards(p.no)}};
        });
        return {{"upi", upi},
                {"rct", model_->pile().size()},
                {"ri", model_->roundIndex()},
                {"nch", model_->star()}};
    }

    // A refused discard or eat goes back to the player as his cards; any other move is answered
    // with the error under its own command, the turn as it stands beside it.
    void refuse(const Player& p, int cmd, const U9LaMatch::Action& a, const Json& c) {
        if (cmd == DOWN_CARD || cmd == AN_PHOM) {
            Json back = {{"cmd", RETURN_CARD}, {"pn", p.no}, {"ty", cmd}, {"csd", a.cards},
                         {"idowned", model_->laidDown(p.no)}};
            if (cmd == AN_PHOM) {
                back["c"] = wire::at(c, "c") ? wire::int32Wrapped(wire::member(c, "c"))
                                             : model_->lastCard();
                back["prp"] = wire::at(c, "prp") ? wire::int32Wrapped(wire::member(c, "prp"))
                                                 : model_->previousPlayer();
            }
            host_.sendMove(p.userId, back);
            return;
        }
        host_.sendMove(p.userId, {{"cmd", cmd},
                                  {"pn", p.no},
                                  {"np", model_->currentPlayer()},
                                  {"na", model_->nextAction()},
                                  {"em", REFUSED}});
    }

    void perform(Kind kind, int no, Cards cards = {}, std::vector<u::PhomGuiNoi> entries = {}) {
        apply({kind, no, std::move(cards), std::move(entries)});
    }

    // Applies an allowed move and tells the board.
    void apply(const U9LaMatch::Action& a) {
        if (model_->apply(a) != Refusal::NONE) return;
        const auto& mv = model_->lastMove();
        Player& p = *byNo(a.playerNo);
        // A move that passes the turn on: who moved, who is next and what he may do.
        const auto turn = [&](int cmd, const Json& more) {
            Json m = {{"cmd", cmd}, {"pn", p.no}, {"np", mv.nextPlayer}, {"na", mv.nextAction}, {"end", mv.end}};
            m.update(more);
            return m;
        };
        switch (a.kind) {
            case Kind::DRAW:
                for (int64_t id : room_.users)
                    host_.sendMove(id, {{"cmd", GET_CARD},
                                        {"pn", p.no},
                                        {"c", id == p.userId ? mv.card : U9::BAIUPID},
                                        {"rct", mv.pileSize},
                                        {"na", mv.nextAction}});
                offerU(p);
                break;
            case Kind::EAT: {
                host_.sendMoveToBoard(room_, {{"cmd", AN_PHOM},
                                              {"pn", p.no},
                                              {"na", mv.nextAction},
                                              {"np", mv.nextPlayer},
                                              {"ph", meldJson(*mv.phom)},
                                              {"sta", mv.star},
                                              {"psk", mv.previousStar},
                                              {"ag", mv.numGa},
                                              {"ak", mv.numK},
                                              {"akv", mv.ankVong},
                                              {"ich", mv.anChot},
                                              {"crv", mv.cardReceiver}});
                Player& from = *byNo(mv.phom->playerNo());
                const double paid = payAtBoard(host_, room_, from, p, double(mv.coinWin));
                host_.sendMoveToBoard(room_, {{"cmd", UPDATE_TIEN_AN_GA_K},
                                              {"ua", p.userId},
                                              {"uba", from.userId},
                                              {"cwi", amount(paid)},
                                              {"clo", amount(-paid)}});
                offerU(p);
                break;
            }
            case Kind::DISCARD:
                // The cards to lay down reach the discarder before the discard that opens his
                // lay-down turn.
                if (mv.nextAction == U9::HA_PHOM)
                    host_.sendMove(p.userId, {{"cmd", LIST_CARD_DOWN_PHOM},
                                              {"lc", model_->layDownList(p.no)}});
                host_.sendMoveToBoard(room_, turn(DOWN_CARD, {{"c", mv.card},
                                                              {"vhp", mv.layDownRound},
                                                              {"nch", mv.layDownRound && mv.chot}}));
                break;
            case Kind::LAY_DOWN:
                for (int64_t id : room_.users)
                    host_.sendMove(id, turn(HA_PHOM, {{"ph", meldsJson(mv.melds)},
                                                      {"pl", entriesJson(id == p.userId ? mv.sendable
                                                                                        : std::vector<u::PhomGuiNoi>{})}}));
                break;
            case Kind::SEND:
                host_.sendMoveToBoard(room_, turn(GUI_NOI, {{"pl", entriesJson(mv.sent)}}));
                break;
            case Kind::SKIP_SEND:
                host_.sendMoveToBoard(room_, turn(SKIP_SEND_CARD, Json::object()));
                break;
            case Kind::CHANGE_MELD:
                // Only the player's own client redraws his eaten melds; the turn is untouched.
                host_.sendMove(p.userId, {{"cmd", DOI_PHOM},
                                          {"pn", p.no},
                                          {"phc", meldJson(*mv.oldPhom)},
                                          {"ph", meldJson(*mv.phom)},
                                          {"vhp", mv.layDownRound},
                                          {"lpa", meldsJson(mv.melds)}});
                return;
            case Kind::DECLARE_U:
            case Kind::AUTO_WIN:
                host_.sendMoveToBoard(room_, {{"cmd", USER_U},
                                              {"pn", p.no},
                                              {"ty", mv.uKind},
                                              {"nu", 1},
                                              {"pl", mv.groups}});
                break;
            case Kind::LEAVE:
                host_.sendMoveToBoard(room_, {{"cmd", USER_LEAVE},
                                              {"pn", p.no},
                                              {"np", mv.nextPlayer},
                                              {"sta", mv.star},
                                              {"na", mv.nextAction}});
                break;
        }
        if (mv.end) {
            endMatch();
            return;
        }
        if (a.kind != Kind::LEAVE || mv.nextPlayer) scheduleTurn();
    }

    // A player who may declare U after his take is told so.
    void offerU(const Player& p) {
        if (model_->canDeclareU(p.no))
            host_.sendMove(p.userId, {{"cmd", USER_HAVE_U}, {"pn", p.no}, {"pst", false}});
    }

    void endMatch() {
        stopTimer();
        running_ = false;
        // Every hand and meld is shown, by player number.
        Json remain = Json::array();
        for (const auto& p : players_)
            remain.push_back({{"cr", model_->hand(p.no)}, {"pl", meldsJson(model_->melds(p.no))}});
        host_.sendMoveToBoard(room_, {{"cmd", REMAIN_CARD}, {"lc", remain}});
        // The eats are paid; what is left of each change goes to the first place.
        const auto& results = model_->results();
        Player* winner = nullptr;
        for (auto& p : players_)
            if (results[static_cast<size_t>(p.no - 1)].winrank == 1) winner = &p;
        for (auto& p : players_) {
            const double owed = double(results[static_cast<size_t>(p.no - 1)].coin) - p.coin;
            if (winner && &p != winner && owed < 0) payAtBoard(host_, room_, p, *winner, -owed);
        }
        Json rd = Json::array();
        std::string rmi;
        for (const auto& p : players_) {
            const ServerUser* u = host_.user(p.userId);
            rd.push_back(std::to_string(p.userId) + "," + amount(p.coin).dump() + ",0,0,0," +
                         cleanNick(u ? u->name : ""));
            rmi += (rmi.empty() ? "" : "|") + model_->moreInfo(p.no, p.userId);
        }
        room_.lastWinner = winner ? winner->userId : 0;
        room_.lastResult = {{"rd", rd}, {"rmi", rmi}};
        host_.matchEnded(room_, {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}});
    }

    // --- turns ---------------------------------------------------------------------------

    // The player to move acts: a computer after its thinking time, a person when his clock
    // runs out (he draws, discards, lays down everything and sends nothing).
    void scheduleTurn() {
        stopTimer();
        if (!running_) return;
        Player* p = byNo(model_->currentPlayer());
        if (!p || p->left) return;
        const bool bot = computer(*p);
        const double wait = bot ? host_.computerDelayMs() : room_.timeOut * 1000.0 + TURN_GRACE_MS;
        const int no = p->no;
        const int action = model_->nextAction();
        after(wait, [this, no, action, bot] {
            if (!running_ || model_->currentPlayer() != no || model_->nextAction() != action) return;
            act(no, bot);
        });
    }

    void act(int no, bool bot) {
        const auto moves = model_->legalActions();
        const auto find = [&](Kind kind) -> const U9LaMatch::Action* {
            for (const auto& m : moves)
                if (m.kind == kind && m.playerNo == no) return &m;
            return nullptr;
        };
        const Cards& hand = model_->hand(no);
        switch (model_->nextAction()) {
            case U9::EAT_OR_GET: {
                if (bot)
                    for (const auto& m : moves)
                        if (m.kind == Kind::EAT &&
                            u::PhomUtils::isWholePhom({m.cards[0], m.cards[1], model_->lastCard()})) {
                            apply(m);
                            return;
                        }
                if (const auto* draw = find(Kind::DRAW)) {
                    apply(*draw);
                } else if (const auto* eat = find(Kind::EAT)) {
                    apply(*eat);  // an empty pile: the discard is taken
                }
                return;
            }
            case U9::DOWN_CARD: {
                if (bot && find(Kind::DECLARE_U)) {
                    perform(Kind::DECLARE_U, no);
                    return;
                }
                // The highest card outside the best split; with none, the highest card.
                Cards loose = hand;
                for (const auto& meld : u::PhomSearch::bestSplit(hand)) u::PhomUtils::removeCards(loose, meld);
                const Cards& from = loose.empty() ? hand : loose;
                const auto top = std::max_element(from.begin(), from.end(), [](int x, int y) {
                    return u::PhomUtils::rank(x) != u::PhomUtils::rank(y)
                               ? u::PhomUtils::rank(x) < u::PhomUtils::rank(y)
                               : x < y;
                });
                if (top != from.end()) perform(Kind::DISCARD, no, {*top});
                return;
            }
            case U9::HA_PHOM: {
                const U9LaMatch::Action* most = nullptr;
                for (const auto& m : moves)
                    if (m.kind == Kind::LAY_DOWN && (!most || m.cards.size() > most->cards.size()))
                        most = &m;
                if (most) apply(*most);
                return;
            }
            case U9::GUI_NOI: {
                const U9LaMatch::Action* most = nullptr;
                if (bot)
                    for (const auto& m : moves)
                        if (m.kind == Kind::SEND && (!most || m.entries.size() > most->entries.size()))
                            most = &m;
                apply(most ? *most : *find(Kind::SKIP_SEND));
                return;
            }
            default:
                return;
        }
    }

    std::unique_ptr<U9LaMatch> model_;
};

}  // namespace

std::unique_ptr<BoardMatch> makePhomMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<PhomMatch>(host, room);
}

}  // namespace standin
