#pragma once

// The game-server stand-in's inside, shared by its files: sessions and login, lobby and rooms,
// boards, the social relays, and the public face.
#include "GameStandin.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <cmath>
#include <deque>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include "FileText.h"
#include "GameFrame.h"
#include "GameServerState.h"
#include "SharedCoins.h"
#include "Timers.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/net/Codec.h"
#include "runtime/net/WireValue.h"
#include "sorv/MessageFilter.h"

namespace standin {

using asio::ip::tcp;
namespace wire = runtime::wire;

// System request ids.
inline constexpr int LOGIN = 1;
inline constexpr int JOIN_ROOM = 4;
inline constexpr int CREATE_ROOM = 6;
inline constexpr int SET_ROOM_VARIABLES = 11;
inline constexpr int SET_USER_VARIABLES = 12;
inline constexpr int SUBSCRIBE_LOBBY = 15;
inline constexpr int SPECTATOR_TO_PLAYER = 17;
inline constexpr int PLAYER_TO_SPECTATOR = 18;
inline constexpr int USER_ENTER_ROOM = 41;
inline constexpr int USER_LOST = 43;
inline constexpr int ROOM_LOST = 44;
inline constexpr int USER_EXIT_ROOM = 45;
inline constexpr int ROOM_OWNER_CHANGE = 47;
inline constexpr int HAND_SHAKE = 49;
inline constexpr int JOIN_LOBBY = 50;

// Seats at a Tiến lên board: four players, a match needs two.
inline constexpr int BOARD_SEATS = 4;
inline constexpr int BOARD_MIN_PLAYERS = 2;

inline constexpr const char* ZONE = "VTola";
inline constexpr int WRONG_PASSWORD = 20;
inline constexpr int START_GAME = 21;

inline Json triple(const std::string& name, const Json& value) {
    return Json::array({name, 0, value});
}

// The shop of the item bar: a few items in category 5, the one the player menu opens on.
struct ShopItem {
    int id;
    int category;
    const char* name;
    const char* image;
    double price;
    int phases;
    int phaseMs;
    bool subMovie;
    int direction;
    int hours;  // 0: not limited
};
inline constexpr ShopItem kShop[] = {
    {501, 5, "Hoa hồng", "hoahong.png", 5000, 1, 0, false, 0, 0},
    {502, 5, "Bia", "bia.png", 20000, 4, 200, true, 1, 24},
    {503, 5, "Nhẫn kim cương", "nhan.png", 1000000, 6, 150, true, 0, 72},
    {601, 6, "Mũ", "mu.png", 10000, 1, 0, false, 0, 0},
};

inline const ShopItem* shopItem(int id) {
    for (const auto& item : kShop)
        if (item.id == id) return &item;
    return nullptr;
}

inline std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One accepted connection.
struct ServerConn : std::enable_shared_from_this<ServerConn> {
    explicit ServerConn(asio::io_context& io) : sock(io) {}
    tcp::socket sock;
    std::array<char, 16384> buf{};
    std::string queued;
    std::string inflight;
    bool writing = false;
    bool open = true;
    bool closeWhenFlushed = false;
    int dropAfter = -1;  // frames still to send before the server drops it; -1 never
    int64_t userId = 0;
    std::string token;
    std::unique_ptr<sorv::MessageFilter> filter;
    double lastHeard = 0;  // when bytes last came
    uint32_t idleTimer = 0;
};

struct GameStandin::Impl : MatchHost {
    Options options;
    runtime::Loop& loop;
    // Pending timeouts, cleared when the server goes.
    Timers timers;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::string key;  // the payload key
    tcp::acceptor acceptor;
    int port = 0;
    std::vector<std::shared_ptr<ServerConn>> conns;
    size_t accepted = 0;
    std::map<int64_t, std::unique_ptr<ServerUser>> users;
    std::vector<Account> accounts;
    std::vector<RoomGroup> groupList;
    std::map<int64_t, std::unique_ptr<ServerRoom>> rooms;
    std::mt19937 rng;
    int64_t nextBoardNo = 1;
    int64_t nextComputerId = 900001;
    uint64_t tokenSerial = 0;
    bool refuseResume = false;

    Impl(Options o, runtime::Loop& l)
        : options(std::move(o)), loop(l), timers(l), acceptor(l.io()), rng(*options.seed) {}

    ~Impl() override {
        *alive = false;
        rooms.clear();  // the matches cancel their timers on the way
        std::error_code ec;
        acceptor.close(ec);
        for (auto& c : conns) {
            c->open = false;
            c->sock.close(ec);
        }
    }

    // --- timers -------------------------------------------------------------------------

    uint32_t later(double ms, std::function<void()> fn) override {
        return timers.later(ms, std::move(fn));
    }
    void cancel(uint32_t id) override { timers.cancel(id); }
    double now() const override { return loop.now(); }
    uint32_t random() override { return rng(); }
    // The decks the options hold, in turn; afterwards none (the match shuffles from the seed).
    std::vector<int> nextDeck() override {
        if (options.decks.empty()) return {};
        std::vector<int> deck = std::move(options.decks.front());
        options.decks.erase(options.decks.begin());
        return deck;
    }
    double computerDelayMs() const override { return options.computerDelayMs; }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    // --- accounts -----------------------------------------------------------------------

    // Again at a login it does not know (an account made on the web since): coins stay.
    void loadAccounts(bool afresh = false);

    // --- the world at start -------------------------------------------------------------

    void seed();
    ServerUser& makeComputer(const std::string& baseName);
    ServerRoom& makeBoard(const std::string& group, double betCoin, int timeOut,
                          const std::string& rules, bool solo, bool gopGa);

    const RoomGroup* findGroup(const std::string& name) const {
        for (const auto& g : groupList)
            if (g.name == name) return &g;
        return nullptr;
    }

    // --- network ------------------------------------------------------------------------

    void listen();
    void acceptNext();
    void onAccepted(const std::shared_ptr<ServerConn>& conn);
    void readMore(const std::shared_ptr<ServerConn>& conn);
    // Closes the connection once it has been silent past its limit (logged in or not).
    void watchIdle(const std::shared_ptr<ServerConn>& conn);
    void closeConn(const std::shared_ptr<ServerConn>& conn);

    std::string frame(int controller, int request, const Json& content) const {
        return encodeFrame(key, controller, request, content);
    }

    // Takes its own hold of the connection: a drop below empties the session's.
    void write(std::shared_ptr<ServerConn> conn, const std::string& bytes);
    void pump(const std::shared_ptr<ServerConn>& conn);

    void sendSystem(const std::shared_ptr<ServerConn>& conn, int request, const Json& content) {
        if (conn) write(conn, frame(0, request, content));
    }
    void sendSystem(int64_t userId, int request, const Json& content) {
        if (auto* u = user(userId); u && u->conn) sendSystem(u->conn, request, content);
    }
    void sendExt(int64_t userId, const std::string& command, const Json& content) {
        if (auto* u = user(userId); u && u->conn)
            write(u->conn, frame(1, 0, Json{{"c", command}, {"p", content}}));
    }
    void toRoom(const ServerRoom& room, int request, const Json& content, int64_t except = 0) {
        for (int64_t id : room.users)
            if (id != except) sendSystem(id, request, content);
    }
    void extToRoom(const ServerRoom& room, const std::string& command, const Json& content) {
        for (int64_t id : room.users)
            sendExt(id, command, content);
    }

    // A text of a client as the server keeps and relays it: cut to the limit, on a character's
    // boundary.
    std::string clientText(const Json& v) const {
        std::string text = wire::textOnly(v);
        if (text.size() <= options.maxTextBytes) return text;
        size_t end = options.maxTextBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
        return text;
    }

    std::string newToken() {
        const std::string serial = std::to_string(++tokenSerial);
        return "gs" + serial + runtime::codec::md5Hex(serial + std::to_string(rng())).substr(0, 16);
    }

    // --- MatchHost ----------------------------------------------------------------------

    ServerUser* user(int64_t id) override {
        auto it = users.find(id);
        return it == users.end() ? nullptr : it->second.get();
    }
    const ServerUser* user(int64_t id) const {
        auto it = users.find(id);
        return it == users.end() ? nullptr : it->second.get();
    }
    ServerRoom* room(int64_t id) {
        auto it = rooms.find(id);
        return it == rooms.end() ? nullptr : it->second.get();
    }
    const ServerRoom* room(int64_t id) const {
        auto it = rooms.find(id);
        return it == rooms.end() ? nullptr : it->second.get();
    }
    void sendMove(int64_t userId, const Json& content) override { sendExt(userId, "pm", content); }
    void sendMoveToBoard(ServerRoom& r, const Json& content) override {
        extToRoom(r, "pm", content);
    }
    void sendToUser(int64_t userId, const std::string& command, const Json& content) override {
        sendExt(userId, command, content);
    }
    void coinChanged(ServerRoom& r, int64_t userId) override {
        auto* u = user(userId);
        if (!u) return;
        if (!u->computer) keepCoin(*u);
        toRoom(r, SET_USER_VARIABLES, coinVariable(r, *u));
    }
    void addCoin(ServerRoom& r, int64_t userId, double delta) override;
    double spendable(int64_t userId) override;
    Json coinVariable(const ServerRoom& r, const ServerUser& u) const {
        return {{"u", u.id}, {"r", r.id}, {"vl", Json::array({triple("c", amount(u.coin))})}};
    }
    void matchEnded(ServerRoom& r, const Json& endMessage) override;

    // --- wire forms ---------------------------------------------------------------------

    Json userVariables(const ServerUser& u) const;

    Json userArray(const ServerUser& u, const ServerRoom& r) const {
        const int seat = r.game ? r.seatOf(u.id) : -1;
        return Json::array({u.id, u.name, 0, seat, userVariables(u)});
    }

    Json arrNick(const ServerRoom& r) const;
    Json roomVariables(const ServerRoom& r) const;
    Json roomArray(const ServerRoom& r) const;

    ServerRoom* lobbyOf(const std::string& group) {
        const RoomGroup* g = findGroup(group);
        return g ? room(g->lobbyId) : nullptr;
    }

    // A board's variables changed: everybody who sees the board hears it.
    void boardChanged(ServerRoom& r);

    // --- sessions -----------------------------------------------------------------------

    void onMessage(const std::shared_ptr<ServerConn>& conn, sorv::Message& m);
    void handshake(const std::shared_ptr<ServerConn>& conn, const Json& c);
    void tellComingsAndGoings(ServerUser& u, const ServerRoom& r);

    const Account* findAccount(const std::string& name) const {
        for (const auto& a : accounts)
            if (std::to_string(a.userId) == name || a.email == name || a.nick == name) return &a;
        return nullptr;
    }

    void login(const std::shared_ptr<ServerConn>& conn, const Json& c);
    std::string groupToEnter(const ServerUser& u, const Json& roomInfo) const;

    // The account's coin survives its sessions, and the web stand-in answers balances with it;
    // it is kept whenever it changes, so that a balance asked for right after a game is left is
    // the game's. What the session changed since it last kept the coin is added to the coin as
    // the store holds it now, and the session takes that: a card topped up on the web service,
    // or a match at the server of another game, while the player sits here is never lost.
    void keepCoin(ServerUser& u) {
        for (auto& a : accounts) {
            if (a.userId != u.id) continue;
            const double changed = u.coin - a.coin;
            const double stored = sharedCoin(options.sharedCoinsFile, a.userId).value_or(a.coin);
            if (changed == 0 && stored == a.coin) return;
            a.coin = stored + changed;
            u.coin = a.coin;
            if (changed != 0) mergeSharedCoins(options.sharedCoinsFile, {{a.userId, a.coin}});
        }
    }
    // The player asked for his coin again (after a top-up): the store's coin, told to the room
    // he is in, and the answer naming him.
    void refreshCoin(ServerUser& u) {
        if (!u.computer) keepCoin(u);
        if (ServerRoom* here = room(u.room))
            toRoom(*here, SET_USER_VARIABLES, coinVariable(*here, u));
        sendExt(u.id, "088", {{"uid", u.id}});
    }

    // Every account's coin: `afresh` at the start, as a run starts afresh (the web stand-in
    // with it); later only the accounts the file does not know yet.
    void shareCoins(bool afresh) const {
        std::map<int64_t, double> coins;
        for (const auto& a : accounts)
            coins[a.userId] = a.coin;
        if (afresh)
            writeSharedCoins(options.sharedCoinsFile, coins);
        else
            mergeSharedCoins(options.sharedCoinsFile, coins, true);
    }

    void sendGroupList(const ServerUser& u);
    void dropped(ServerUser& u);
    void endSession(ServerUser& u);

    // --- rooms --------------------------------------------------------------------------

    void addToRoom(ServerUser& u, ServerRoom& r, int seat, bool notify);

    // Takes the user out of the room it is in; `lost` when the session ends.
    void leaveRoom(ServerUser& u, bool lost);
    int64_t nextOwner(const ServerRoom& r) const;

    bool hasPeople(const ServerRoom& r) const {
        for (int64_t id : r.users)
            if (auto* v = user(id); v && !v->computer) return true;
        return false;
    }

    void afterBoardLeave(ServerRoom& r);
    void removeBoard(ServerRoom& r);
    void joinLobby(ServerUser& u, const std::string& groupName);

    // Puts the user at the board, as a viewer (seat -1) or in a seat; false with a message.
    bool enterBoard(ServerUser& u, ServerRoom& r, int seat);
    bool canSit(ServerUser& u, ServerRoom& r, int seat);
    void sit(ServerUser& u, ServerRoom& r, int seat);
    void standUp(ServerUser& u, ServerRoom& r);

    // A person sat at a board a computer player owns: the owner starts after a while.
    void seatTaken(ServerRoom& r);

    // --- system requests ----------------------------------------------------------------

    void system(ServerUser& u, int request, const Json& c);

    // --- extension commands -------------------------------------------------------------

    void extension(ServerUser& u, const std::string& command, const Json& p);
    void createBoard(ServerUser& u, const Json& p);

    ServerRoom* boardById(const Json& p) {
        auto* r = room(idFrom(wire::looseNumber(wire::at(p, "rid"))));
        return r && r->game ? r : nullptr;
    }

    void joinBoard(ServerUser& u, const Json& p);
    void passwordBoard(ServerUser& u, const Json& p);
    void lockChanged(ServerRoom& board);
    void quickPlay(ServerUser& u);
    void kick(ServerUser& u, ServerRoom& board, const Json& p);

    // A bet inside the board's group range; a turn time of at most ten minutes.
    bool betAllowed(const std::string& group, double bet) const {
        const RoomGroup* g = findGroup(group);
        return g && bet >= g->minBet && bet <= g->maxBet;
    }
    static bool timeOutAllowed(int seconds) { return seconds > 0 && seconds <= 600; }

    // Values outside those limits are not taken.
    void applySettings(ServerRoom& board, const Json& p);

    // A person with a session that is connected now, else null.
    ServerUser* person(int64_t id) {
        auto* v = user(id);
        return v && !v->computer && v->conn ? v : nullptr;
    }

    // --- friends, invitations, chat, the item shop and the jackpot ------------------------

    // The social relays, with what they remember.
    struct Social {
        explicit Social(Impl& server) : server(server) {}

        void askFriend(ServerUser& u, const Json& p);

        // Only an answer to a request that is still open counts.
        void answerFriend(ServerUser& u, const Json& p);

        // Only the invitation's own fields travel on, with the inviter's as the server knows them.
        void invite(ServerUser& u, const Json& p);

        void itemBar(ServerUser& u, const Json& p);

        // The shop's price counts, whatever the request says, and only gold no match holds pays it;
        // the room sees the coin and the item.
        void buyItem(ServerUser& u, int itemId);
        void jackpotWon(ServerUser& u, double coin, const std::string& kind);

        // The invited player's answer goes to the inviter; a yes seats it at the inviter's board,
        // in the seat offered when that is still free.
        void answerInvitation(ServerUser& u, const Json& p);
        void chat(ServerUser& u, ServerRoom& board, const Json& p);

        Impl& server;
        // Kept by account, so they outlive sessions: friendships (both ways), friend requests
        // still unanswered (requester, receiver), board invitations still unanswered
        // ((invited, inviter) -> the seat offered).
        std::map<int64_t, std::set<int64_t>> friends;
        std::set<std::pair<int64_t, int64_t>> friendRequests;
        std::map<std::pair<int64_t, int64_t>, int> invitations;
        // Past jackpot winners, oldest first, as "jpi" lists them.
        Json jackpotWinners = Json::array({{{"nn", "Máy Hùng"},
                                            {"bid", 1001},
                                            {"MID", 1001001},
                                            {"c", 2500000},
                                            {"dt", "28/12/2026 21:15"},
                                            {"lc", "Tứ quý"},
                                            {"uid", 900001}}});
    };
    Social social{*this};

    // --- the start agreement ------------------------------------------------------------

    void requestStart(ServerUser& u, ServerRoom& board, const Json& p);
    void askToStart(ServerRoom& board);
    void answerStart(ServerUser& u, ServerRoom& board, bool agree);
    void settleAgreement(ServerRoom& board);
    void fillWithComputers(ServerRoom& board);
    // A computer player sits there (`filler`: for one match); false when he cannot (too poor for
    // the board), and he is gone.
    bool seatComputer(ServerRoom& board, int seat, const std::string& name, bool filler);
    void startMatch(ServerRoom& board, const std::vector<int64_t>& players);
};

}  // namespace standin
