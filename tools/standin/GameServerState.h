#pragma once

// The game-server stand-in's own model: users, room groups, rooms and the wire forms of them.
// Shared by the server (GameStandin.cpp) and the match engines of the boards.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace standin {

using Json = nlohmann::json;

// Amounts are kept as reals; whole ones go on the wire as integers ("bc": 1000).
inline Json amount(double v) {
    if (v > -9e15 && v < 9e15 && v == static_cast<double>(static_cast<int64_t>(v)))
        return static_cast<int64_t>(v);
    return v;
}

// An id read from a peer's message: a whole number within range, else 0 (no such id).
inline int64_t idFrom(double v) {
    if (!(v > -9e15 && v < 9e15) || v != static_cast<double>(static_cast<int64_t>(v))) return 0;
    return static_cast<int64_t>(v);
}

struct ServerConn;

struct ServerUser {
    int64_t id = 0;
    std::string name;  // the nick: unique, the room tables key users by it
    std::string password;
    std::string email;
    std::string avatar;
    double coin = 0;
    int level = 1;
    bool computer = false;
    bool filler = false;  // a computer player who took an empty seat for one match
    std::shared_ptr<ServerConn> conn;  // null while dropped (or for a computer player)
    std::string token;                 // the session token its resume presents
    int64_t room = 0;                  // one room at a time: a lobby room or a board
    uint32_t expiry = 0;               // the timer that ends a dropped session
    std::vector<std::string> commands;  // extension commands received, for tests
    size_t framesSent = 0;
    Json missedEnd;  // the end of a match that came while the connection was down
    std::vector<int64_t> roomUsersAtDrop;  // who was in its room when the connection went
};

struct RoomGroup {
    int id = 0;
    std::string name;
    int type = 1;  // 1 B, 2 A, 3 VIP, 5 tournament
    double minJoin = 0;
    double minBet = 1000;
    double maxBet = 1000000;
    int64_t lobbyId = 0;
};

class BoardMatch;

struct ServerRoom {
    int64_t id = 0;
    std::string name;
    std::string group;
    bool game = false;
    int maxUser = 4;
    int maxSpectator = 20;
    int64_t owner = 0;
    std::vector<int64_t> users;     // in the order they came
    std::map<int64_t, int> seats;   // user id -> seat 1..maxUser, -1 a viewer
    bool seeded = false;            // made at start, stays when people leave
    // Board settings.
    std::string password;
    bool locked = false;
    double betCoin = 1000;
    int timeOut = 20;
    std::string rules;
    bool solo = false;
    bool gopGa = false;
    std::string status;
    int64_t matchId = 0;
    int matchesPlayed = 0;
    Json nextSettings;  // settings the owner chose during a match
    int64_t lastWinner = 0;  // leads the next match
    Json lastResult;         // {"rd", "rmi"} of the last match
    Json tableState;         // what a game's engine keeps at the board between matches
    // The start agreement: user id -> answer (null while asked).
    std::map<int64_t, Json> agreement;
    uint32_t agreementTimer = 0;
    uint32_t autoStartTimer = 0;
    std::unique_ptr<BoardMatch> match;

    bool has(int64_t userId) const { return seats.count(userId) > 0; }
    int seatOf(int64_t userId) const {
        auto it = seats.find(userId);
        return it == seats.end() ? -1 : it->second;
    }
    int64_t userAt(int seat) const {
        for (const auto& [id, s] : seats)
            if (s == seat) return id;
        return 0;
    }
    int freeSeat() const {
        for (int s = 1; s <= maxUser; ++s)
            if (!userAt(s)) return s;
        return -1;
    }
    int seatedCount() const {
        int n = 0;
        for (const auto& [id, s] : seats)
            if (s > 0) ++n;
        return n;
    }
};

// What a board's match engine needs of the server.
class MatchHost {
  public:
    virtual ~MatchHost() = default;
    virtual ServerUser* user(int64_t id) = 0;
    // A "pm" to one user, or to everybody at the board.
    virtual void sendMove(int64_t userId, const Json& content) = 0;
    virtual void sendMoveToBoard(ServerRoom& room, const Json& content) = 0;
    virtual void sendToUser(int64_t userId, const std::string& command, const Json& content) = 0;
    // The match is over: coins and the result are already settled by the engine.
    virtual void matchEnded(ServerRoom& room, const Json& endMessage) = 0;
    // A user's coin changed: the variable goes to everybody at the board, and the account's
    // coin is kept at once (the web stand-in answers balances with it).
    virtual void coinChanged(ServerRoom& room, int64_t userId) = 0;
    // The coin of a player of the match moves by `delta`: his session's, or once that has ended
    // his account's as it is kept (a computer player's goes with him). Told as coinChanged.
    virtual void addCoin(ServerRoom& room, int64_t userId, double delta) = 0;
    // What the user may spend or stake now: his coin less what running matches hold of it.
    virtual double spendable(int64_t userId) = 0;
    virtual uint32_t later(double ms, std::function<void()> fn) = 0;
    virtual void cancel(uint32_t id) = 0;
    virtual double now() const = 0;
    virtual uint32_t random() = 0;
    // A deck a test laid out for this match, or empty.
    virtual std::vector<int> nextDeck() = 0;
    virtual double computerDelayMs() const = 0;
};

// One match at a board. Made when the match starts; the server forwards the players' game
// commands ("g") and their comings and goings.
class BoardMatch {
  public:
    virtual ~BoardMatch() = default;
    virtual void start(const std::vector<int64_t>& players) = 0;
    virtual void onGameCommand(int64_t userId, const Json& content) = 0;
    // A player of the match left the board (or stood up) while it runs.
    virtual void onLeave(int64_t userId) = 0;
    virtual bool running() const = 0;
    virtual bool plays(int64_t userId) const = 0;
    // The snapshot for a player who resumed ("recodt") and for a viewer ("gd").
    virtual Json reconnectSnapshot(int64_t userId) const = 0;
    virtual Json viewerSnapshot() const = 0;
    // The viewer's snapshot for one user ("gd" may name whom it is for).
    virtual Json viewerSnapshotFor(int64_t) const { return viewerSnapshot(); }
    // A user came to the board while the match runs (after his "gd").
    virtual void onEnter(int64_t) {}
    // For a player who resumes after the match ended while he was away: the snapshot of the
    // ended match that stands for its end message, or null to send the end message itself.
    virtual Json endedSnapshot(int64_t) const { return Json(); }
    // How long after its end the board rests before the next match and before the computer
    // players who filled seats leave: the clients' own showing of the end (Mậu binh: its
    // reveal, chi by chi; Liêng: its showdown) is not cut short.
    virtual double restAfterEndMs() const { return 0; }
    // What the running match may still take from the user's coin, which he may not spend
    // meanwhile, here or at another board (a banker's exposure, the stack a player brought).
    virtual double heldCoin(int64_t) const { return 0; }
    virtual Json state() const = 0;
};

// The match engines (matches/), one file a game: Tiến lên miền Nam, Sâm lốc, Mậu binh, and the relay of any other
// game's moves; makeBoardMatch picks the engine of a game.
std::unique_ptr<BoardMatch> makeBoardMatch(int gameId, MatchHost& host, ServerRoom& room);
// The seats of a board of the game.
int boardSeats(int gameId);
// The game's lobby holds a system board too ("Default_<number>", whose seated players start
// their matches by themselves).
bool hasSystemBoard(int gameId);
std::unique_ptr<BoardMatch> makeTienLenMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makeSamLocMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makeMauBinhMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makeRelayMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makeLiengMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makeTaiXiuMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makePhomMatch(MatchHost& host, ServerRoom& room);
std::unique_ptr<BoardMatch> makeChanMatch(MatchHost& host, ServerRoom& room);
// The game's boards play by themselves while a person is there (no seats, no start agreement).
bool boardRunsByItself(int gameId);
// A board the server makes at its start, the index-th: what the game sets on it (Mậu binh: its
// turn time).
void seededBoardMade(int gameId, ServerRoom& room, size_t index);
// A game command at a board while no match runs; true when the game took it.
bool boardIdleCommand(int gameId, MatchHost& host, ServerRoom& room, int64_t userId,
                      const Json& content);
bool liengIdleCommand(MatchHost& host, ServerRoom& room, int64_t userId, const Json& content);
std::unique_ptr<BoardMatch> makeXiToMatch(MatchHost& host, ServerRoom& room);
bool xitoIdleCommand(MatchHost& host, ServerRoom& room, int64_t userId, const Json& content);
// After a match the board deals the next by itself (without its owner asking) when it can.
bool boardDealsNextMatch(int gameId, MatchHost& host, ServerRoom& room);
bool xitoDealsNextMatch(MatchHost& host, ServerRoom& room);
// Whether the person in that seat can play the next match (a stack that covers the bet where
// the game keeps stacks): a computer owner waits for one before it starts.
bool seatCanPlay(int gameId, ServerRoom& room, int64_t userId);

}  // namespace standin
