#pragma once

// What the card-game engines of the stand-in do alike: the players of a match by user id, the
// deal's deck, the card list of a game command and the coins moved between two players.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameServerState.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace wire = runtime::wire;

// The players of a match in player-number order, each with its user id and seat,
// the caller filling the rest.
template <typename Player>
std::vector<Player> matchPlayers(const ServerRoom& room, const std::vector<int64_t>& userIds) {
    std::vector<Player> players;
    int no = 1;
    for (int64_t id : userIds) {
        Player p;
        p.userId = id;
        p.no = no++;
        p.seat = room.seatOf(id);
        players.push_back(p);
    }
    return players;
}

template <typename Player>
auto* findPlayer(std::vector<Player>& players, int64_t userId) {
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const Player& p) { return p.userId == userId; });
    return it == players.end() ? nullptr : &*it;
}
template <typename Player>
const Player* findPlayer(const std::vector<Player>& players, int64_t userId) {
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const Player& p) { return p.userId == userId; });
    return it == players.end() ? nullptr : &*it;
}
// By player number; null when there is none.
template <typename Player>
Player* playerByNo(std::vector<Player>& players, int no) {
    auto it =
        std::find_if(players.begin(), players.end(), [&](const Player& p) { return p.no == no; });
    return it == players.end() ? nullptr : &*it;
}
template <typename Player>
const Player* playerByNo(const std::vector<Player>& players, int no) {
    return playerByNo(const_cast<std::vector<Player>&>(players), no);
}

// Who holds the lowest card dealt: {the card, his player number}; {52, 0} when nobody holds one.
template <typename Player, typename CardsOf>
std::pair<int, int> lowestCardHolder(const std::vector<Player>& players, CardsOf&& cardsOf) {
    std::pair<int, int> low{52, 0};
    for (const auto& p : players)
        for (int id : cardsOf(p))
            if (id < low.first) low = {id, p.no};
    return low;
}

// The 52 cards shuffled by the server's random source.
inline std::vector<int> shuffledDeck(MatchHost& host) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 51; i > 0; --i)
        std::swap(deck[i], deck[host.random() % (i + 1)]);
    return deck;
}

// The deck a test laid out, else the 52 cards shuffled by the server's random source.
inline std::vector<int> dealDeck(MatchHost& host) {
    std::vector<int> deck = host.nextDeck();
    if (deck.size() != 52) deck = shuffledDeck(host);
    return deck;
}

// The card ids under a key of a game command; a list holding anything but a card id is empty.
inline std::vector<int> cardsUnder(const Json& c, std::string_view key) {
    std::vector<int> cards;
    for (const auto& v : runtime::wire::arrayOrEmpty(runtime::wire::member(c, key))) {
        const double id = runtime::wire::numberOrNaN(v);
        if (!(id >= 0 && id < 52) || id != static_cast<int>(id)) return {};
        cards.push_back(static_cast<int>(id));
    }
    return cards;
}
// The card ids under "c".
inline std::vector<int> commandCards(const Json& c) {
    return cardsUnder(c, "c");
}

inline std::string joinedIds(const std::vector<int>& cards, char sep = ',') {
    std::string out;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i) out += sep;
        out += std::to_string(cards[i]);
    }
    return out;
}

// A play the server does not take goes back to its player with the reason.
template <typename Player>
void refusePlay(MatchHost& host, const Player& p, int cmd, const std::vector<int>& cards) {
    host.sendMove(
        p.userId,
        {{"cmd", cmd}, {"pn", p.no}, {"lc", cards}, {"em", "Bài đánh không hợp lệ."}, {"ec", "1"}});
}

// Moves coins from one player to another, never more than the payer holds; the players'
// `coin` keeps the change of the match. Gives what was paid.
template <typename Player>
double payCoins(MatchHost& host, Player& from, Player& to, double amount) {
    ServerUser* payer = host.user(from.userId);
    ServerUser* payee = host.user(to.userId);
    if (!payer || !payee || amount <= 0) return 0;
    amount = std::min(amount, std::max(0.0, payer->coin));
    payer->coin -= amount;
    payee->coin += amount;
    from.coin -= amount;
    to.coin += amount;
    return amount;
}

// payCoins between two players of the board, who both see their new coin; nothing moves from a
// player to himself.
template <typename Player>
double payAtBoard(MatchHost& host, ServerRoom& room, Player& from, Player& to, double amount) {
    if (&from == &to || !host.user(from.userId) || !host.user(to.userId) || amount <= 0) return 0;
    amount = payCoins(host, from, to, amount);
    host.coinChanged(room, from.userId);
    host.coinChanged(room, to.userId);
    return amount;
}

// The stacks a betting game keeps at its board between matches, by user id.
inline Json& tableStacks(ServerRoom& room) {
    if (!room.tableState.is_object()) room.tableState = Json::object();
    auto& s = room.tableState["stacks"];
    if (!s.is_object()) s = Json::object();
    return s;
}
inline double tableStackOf(ServerRoom& room, int64_t userId) {
    const auto& s = tableStacks(room);
    auto it = s.find(std::to_string(userId));
    return it != s.end() && it->is_number() ? it->get<double>() : 0;
}
inline void setTableStack(ServerRoom& room, int64_t userId, double stack) {
    tableStacks(room)[std::to_string(userId)] = amount(stack);
}

// A nick as it goes into a result text: none of the text's delimiters ever comes from one.
inline std::string resultNick(std::string nick) {
    for (char& ch : nick)
        if (ch == ',' || ch == ';' || ch == '|' || ch == '#' || ch == '$' || ch == '^') ch = ' ';
    return nick;
}

// The start time that names a match: the server's clock and the match's id.
inline std::string matchStartTime(MatchHost& host, const ServerRoom& room) {
    return std::to_string(static_cast<int64_t>(host.now())) + "-" + std::to_string(room.matchId);
}

}  // namespace standin
