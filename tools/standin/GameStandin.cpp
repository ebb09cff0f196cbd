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
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/net/Codec.h"
#include "runtime/net/WireValue.h"
#include "sorv/MessageFilter.h"

namespace standin {

namespace {

using asio::ip::tcp;
namespace wire = runtime::wire;

// System request ids.
constexpr int LOGIN = 1;
constexpr int JOIN_ROOM = 4;
constexpr int CREATE_ROOM = 6;
constexpr int SET_ROOM_VARIABLES = 11;
constexpr int SET_USER_VARIABLES = 12;
constexpr int SUBSCRIBE_LOBBY = 15;
constexpr int SPECTATOR_TO_PLAYER = 17;
constexpr int PLAYER_TO_SPECTATOR = 18;
constexpr int USER_ENTER_ROOM = 41;
constexpr int USER_LOST = 43;
constexpr int ROOM_LOST = 44;
constexpr int USER_EXIT_ROOM = 45;
constexpr int ROOM_OWNER_CHANGE = 47;
constexpr int HAND_SHAKE = 49;
constexpr int JOIN_LOBBY = 50;

// Seats at a Tiến lên board: four players, a match needs two.
constexpr int BOARD_SEATS = 4;
constexpr int BOARD_MIN_PLAYERS = 2;

constexpr const char* ZONE = "VTola";
constexpr int kTienLenGameId = 40;
constexpr int WRONG_PASSWORD = 20;
constexpr int START_GAME = 21;

Json triple(const std::string& name, const Json& value) {
    return Json::array({name, 0, value});
}

// "2.500.000" or 120000 -> the amount.
double coinOf(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return 0;
    std::string digits;
    for (char c : v.get<std::string>())
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stod(digits);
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
constexpr ShopItem kShop[] = {
    {501, 5, "Hoa hồng", "hoahong.png", 5000, 1, 0, false, 0, 0},
    {502, 5, "Bia", "bia.png", 20000, 4, 200, true, 1, 24},
    {503, 5, "Nhẫn kim cương", "nhan.png", 1000000, 6, 150, true, 0, 72},
    {601, 6, "Mũ", "mu.png", 10000, 1, 0, false, 0, 0},
};

const ShopItem* shopItem(int id) {
    for (const auto& item : kShop)
        if (item.id == id) return &item;
    return nullptr;
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<GameStandin::SeedBoard> GameStandin::Options::defaultBoards() {
    return {
        {"Phòng B1", 1000, 20, 2, ""},
        {"Phòng B1", 5000, 20, 1, ""},
        {"Phòng B1", 2000, 15, 1, "1111"},
        {"Phòng A1", 10000, 20, 2, ""},
        {"Phòng VIP", 100000, 30, 1, ""},
    };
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
};

struct GameStandin::Impl : MatchHost {
    Options options;
    runtime::Loop& loop;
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
    std::set<uint32_t> timers;
    std::mt19937 rng;
    int64_t nextBoardNo = 1;
    int64_t nextComputerId = 900001;
    uint64_t tokenSerial = 0;
    bool refuseResume = false;
    // Kept by account, so they outlive sessions: friendships (both ways), friend requests
    // still unanswered (requester, receiver), board invitations still unanswered
    // ((invited, inviter) -> the seat offered).
    std::map<int64_t, std::set<int64_t>> friends;
    std::set<std::pair<int64_t, int64_t>> friendRequests;
    std::map<std::pair<int64_t, int64_t>, int> invitations;
    // Past jackpot winners, oldest first, as "jpi" lists them.
    Json jackpotWinners = Json::array({{{"nn", "Máy Hùng"}, {"bid", 1001}, {"MID", 1001001},
                                        {"c", 2500000}, {"dt", "28/12/2026 21:15"},
                                        {"lc", "Tứ quý"}, {"uid", 900001}}});

    Impl(Options o, runtime::Loop& l)
        : options(std::move(o)), loop(l), acceptor(l.io()), rng(options.seed) {}

    ~Impl() override {
        *alive = false;
        rooms.clear();  // the matches cancel their timers on the way
        for (uint32_t id : timers) loop.clearTimeout(id);
        std::error_code ec;
        acceptor.close(ec);
        for (auto& c : conns) {
            c->open = false;
            c->sock.close(ec);
        }
    }

    // --- timers -------------------------------------------------------------------------

    uint32_t later(double ms, std::function<void()> fn) override {
        auto id = std::make_shared<uint32_t>(0);
        std::weak_ptr<bool> guard = alive;
        *id = loop.setTimeout(
            [this, guard, id, fn = std::move(fn)] {
                if (guard.expired()) return;
                timers.erase(*id);
                fn();
            },
            ms);
        timers.insert(*id);
        return *id;
    }
    void cancel(uint32_t id) override {
        if (!id) return;
        loop.clearTimeout(id);
        timers.erase(id);
    }
    double now() const override { return loop.now(); }
    uint32_t random() override { return rng(); }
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
    void loadAccounts() {
        std::vector<Account> known = std::exchange(accounts, options.accounts);
        const auto list = options.accountsFile.empty()
                              ? Json::array()
                              : Json::parse(readFile(options.accountsFile), nullptr, false);
        for (const auto& a : list.is_array() ? list : Json::array()) {
            if (!a.is_object()) continue;
            const Json& d = wire::member(a, "data");
            Account account;
            account.userId = idFrom(wire::numberFromAny(wire::member(d, "uid")));
            account.nick = wire::textFromAny(wire::member(d, "nick"));
            account.password = wire::textFromAny(wire::member(d, "pass"));
            account.email = wire::textFromAny(wire::member(d, "email"));
            account.avatar = fileName(wire::textFromAny(wire::member(d, "avatar")));
            account.coin = coinOf(wire::member(d, "coin"));
            if (account.userId > 0 && !account.nick.empty()) accounts.push_back(account);
        }
        for (auto& a : accounts)
            for (const auto& k : known)
                if (k.userId == a.userId && k.nick == a.nick) a.coin = k.coin;
    }

    // --- the world at start -------------------------------------------------------------

    void seed() {
        const std::vector<std::tuple<std::string, int, double, double, double>> groups = {
            {"Phòng B1", 1, 0, 1000, 50000},
            {"Phòng A1", 2, 50000, 5000, 500000},
            {"Phòng VIP", 3, 1000000, 50000, 5000000},
        };
        int64_t lobbyId = 1;
        for (const auto& [name, type, minJoin, minBet, maxBet] : groups) {
            RoomGroup g;
            g.id = static_cast<int>(lobbyId);
            g.name = name;
            g.type = type;
            g.minJoin = minJoin;
            g.minBet = minBet;
            g.maxBet = maxBet;
            g.lobbyId = lobbyId;
            auto room = std::make_unique<ServerRoom>();
            room->id = lobbyId;
            room->name = name;
            room->group = name;
            room->game = false;
            room->maxUser = 500;
            room->maxSpectator = 0;
            rooms[lobbyId] = std::move(room);
            groupList.push_back(g);
            ++lobbyId;
        }
        static const char* names[] = {"Máy Hùng", "Máy Lan", "Máy Tuấn", "Máy Mai",
                                      "Máy Bình", "Máy Cúc", "Máy Dũng", "Máy Hoa"};
        int nameIndex = 0;
        for (const auto& b : options.boards) {
            if (!findGroup(b.group)) continue;
            auto& room = makeBoard(b.group, b.betCoin, b.timeOut, "", false, false);
            room.seeded = true;
            room.password = b.password;
            room.locked = !b.password.empty();
            for (int i = 0; i < b.computerPlayers && i < room.maxUser; ++i) {
                auto& bot = makeComputer(names[nameIndex++ % 8]);
                addToRoom(bot, room, room.freeSeat(), false);
                if (!room.owner) room.owner = bot.id;
            }
        }
    }

    ServerUser& makeComputer(const std::string& baseName) {
        auto u = std::make_unique<ServerUser>();
        u->id = nextComputerId++;
        u->name = baseName + " " + std::to_string(u->id % 1000);
        u->computer = true;
        u->coin = 50000000;
        u->level = 5;
        u->avatar = "guestavatar.gif";
        auto& ref = *u;
        users[u->id] = std::move(u);
        return ref;
    }

    ServerRoom& makeBoard(const std::string& group, double betCoin, int timeOut,
                          const std::string& rules, bool solo, bool gopGa) {
        auto room = std::make_unique<ServerRoom>();
        const int64_t no = nextBoardNo++;
        room->id = 1000 + no;
        room->name = std::to_string(no);
        room->group = group;
        room->game = true;
        room->maxUser = solo ? 2 : BOARD_SEATS;
        room->betCoin = betCoin;
        room->timeOut = timeOut;
        room->rules = rules;
        room->solo = solo;
        room->gopGa = gopGa;
        auto& ref = *room;
        rooms[room->id] = std::move(room);
        return ref;
    }

    const RoomGroup* findGroup(const std::string& name) const {
        for (const auto& g : groupList)
            if (g.name == name) return &g;
        return nullptr;
    }

    // --- network ------------------------------------------------------------------------

    void listen() {
        std::error_code ec;
        const auto address = asio::ip::make_address(options.host, ec);
        if (ec) throw std::runtime_error("the game stand-in has no address " + options.host);
        tcp::endpoint endpoint(address, static_cast<unsigned short>(options.port));
        acceptor.open(endpoint.protocol(), ec);
        if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(64, ec);
        if (ec)
            throw std::runtime_error("the game stand-in cannot listen on " + options.host + ":" +
                                     std::to_string(options.port) + ": " + ec.message());
        port = acceptor.local_endpoint().port();
        acceptNext();
    }

    void acceptNext() {
        auto conn = std::make_shared<ServerConn>(loop.io());
        std::weak_ptr<bool> guard = alive;
        acceptor.async_accept(conn->sock, [this, guard, conn](const std::error_code& ec) {
            if (guard.expired() || !acceptor.is_open()) return;
            if (!ec) onAccepted(conn);
            acceptNext();
        });
    }

    void onAccepted(const std::shared_ptr<ServerConn>& conn) {
        ++accepted;
        std::error_code ec;
        conn->sock.set_option(tcp::no_delay(true), ec);
        conn->token = newToken();
        std::weak_ptr<ServerConn> weak = conn;
        sorv::MessageFilter::Handlers handlers;
        handlers.decipher = [this](std::string_view payload) { return decodePayload(key, payload); };
        handlers.deliver = [this, weak](sorv::Message& m) {
            if (auto c = weak.lock()) onMessage(c, m);
        };
        handlers.trace = [](const std::string&) {};
        handlers.protocolError = [this, weak](const std::string&) {
            if (auto c = weak.lock()) closeConn(c);
        };
        conn->filter = std::make_unique<sorv::MessageFilter>(std::move(handlers));
        conns.push_back(conn);
        readMore(conn);
    }

    void readMore(const std::shared_ptr<ServerConn>& conn) {
        std::weak_ptr<bool> guard = alive;
        conn->sock.async_read_some(
            asio::buffer(conn->buf), [this, guard, conn](const std::error_code& ec, size_t n) {
                if (guard.expired() || !conn->open) return;
                if (ec) {
                    closeConn(conn);
                    return;
                }
                conn->filter->receive(std::string_view(conn->buf.data(), n));
                if (conn->open) readMore(conn);
            });
    }

    void closeConn(const std::shared_ptr<ServerConn>& conn) {
        if (!conn->open) return;
        conn->open = false;
        std::error_code ec;
        conn->sock.shutdown(tcp::socket::shutdown_both, ec);
        conn->sock.close(ec);
        std::erase(conns, conn);
        if (conn->userId) {
            if (auto* u = user(conn->userId); u && u->conn == conn) dropped(*u);
        }
    }

    std::string frame(int controller, int request, const Json& content) const {
        return encodeFrame(key, controller, request, content);
    }

    // Takes its own hold of the connection: a drop below empties the session's.
    void write(std::shared_ptr<ServerConn> conn, const std::string& bytes) {
        if (!conn->open || conn->closeWhenFlushed) return;
        auto* u = conn->userId ? user(conn->userId) : nullptr;
        if (u && u->conn == conn) ++u->framesSent;
        conn->queued += bytes;
        if (conn->dropAfter > 0 && --conn->dropAfter == 0) {
            conn->dropAfter = -1;
            conn->closeWhenFlushed = true;
            // The session is dropped from this frame on, not when the close is done: what
            // follows in the same turn (a match's end) is kept for the resume, not lost.
            if (u && u->conn == conn) dropped(*u);
        }
        pump(conn);
    }

    void pump(const std::shared_ptr<ServerConn>& conn) {
        if (conn->writing || !conn->open) return;
        if (conn->queued.empty()) {
            if (conn->closeWhenFlushed) closeConn(conn);
            return;
        }
        conn->inflight.swap(conn->queued);
        conn->queued.clear();
        conn->writing = true;
        std::weak_ptr<bool> guard = alive;
        asio::async_write(conn->sock, asio::buffer(conn->inflight),
                          [this, guard, conn](const std::error_code& ec, size_t) {
                              if (guard.expired()) return;
                              conn->writing = false;
                              conn->inflight.clear();
                              if (ec) {
                                  closeConn(conn);
                                  return;
                              }
                              pump(conn);
                          });
    }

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
        for (int64_t id : room.users) sendExt(id, command, content);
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
        if (auto* u = user(userId)) toRoom(r, SET_USER_VARIABLES, coinVariable(r, *u));
    }
    Json coinVariable(const ServerRoom& r, const ServerUser& u) const {
        return {{"u", u.id}, {"r", r.id}, {"vl", Json::array({triple("c", amount(u.coin))})}};
    }
    void matchEnded(ServerRoom& r, const Json& endMessage) override;

    // --- wire forms ---------------------------------------------------------------------

    Json userVariables(const ServerUser& u) const {
        return Json::array({triple("nn", u.name), triple("c", amount(u.coin)), triple("ep", u.avatar),
                            triple("lvn", u.level), triple("utid", 0), triple("cu", 0),
                            triple("gd", 1), triple("es", u.level * 100),
                            triple("uid", u.id), triple("bt", options.betCondition)});
    }

    Json userArray(const ServerUser& u, const ServerRoom& r) const {
        const int seat = r.game ? r.seatOf(u.id) : -1;
        return Json::array({u.id, u.name, 0, seat, userVariables(u)});
    }

    Json arrNick(const ServerRoom& r) const {
        Json list = Json::array();
        for (int s = 1; s <= r.maxUser; ++s) {
            const auto* u = user(r.userAt(s));
            if (!u) continue;
            list.push_back({{"uid", u->id}, {"nn", u->name}, {"c", amount(u->coin)}, {"pos", s},
                            {"ava", u->avatar}, {"lvn", u->level}, {"utid", 0}, {"cu", 0}});
        }
        return list;
    }

    Json roomVariables(const ServerRoom& r) const {
        const RoomGroup* g = findGroup(r.group);
        if (!r.game) {
            return Json::array({triple("rid", g ? g->id : 0), triple("rn", r.name),
                                triple("rti", g ? g->type : 1)});
        }
        int viewers = 0;
        for (const auto& [id, s] : r.seats)
            if (s < 0) ++viewers;
        const auto* owner = user(r.owner);
        return Json::array({
            triple("rid", r.id),
            triple("rn", r.name),
            triple("bc", amount(r.betCoin)),
            triple("to", r.timeOut),
            triple("rules", r.rules),
            triple("isolo", r.solo),
            triple("isGopGa", r.gopGa),
            triple("lb", r.locked ? 1 : 0),
            triple("pass", r.password.empty() ? 0 : 1),
            triple("oid", r.owner),
            triple("owc", amount(owner ? owner->coin : 0)),
            triple("arn", arrNick(r).dump()),
            triple("ttp", r.seatedCount()),
            triple("numView", viewers),
            triple("MID", r.matchId),
            triple("btyp", "1$1"),
            triple("rti", g ? g->type : 1),
            triple("bos", r.match && r.match->running() ? 1 : 0),
            triple("bst", r.status),
            triple("st", std::to_string(static_cast<int64_t>(loop.now()))),
        });
    }

    Json roomArray(const ServerRoom& r) const {
        int players = 0, viewers = 0;
        for (const auto& [id, s] : r.seats) (s > 0 ? players : viewers)++;
        if (!r.game)
            return Json::array({r.id, r.name, r.group, false, false, false,
                                static_cast<int>(r.users.size()), r.maxUser,
                                roomVariables(r)});
        return Json::array({r.id, r.name, r.group, true, false, !r.password.empty(), players,
                            r.maxUser, roomVariables(r), viewers, r.maxSpectator, r.owner});
    }

    ServerRoom* lobbyOf(const std::string& group) {
        const RoomGroup* g = findGroup(group);
        return g ? room(g->lobbyId) : nullptr;
    }

    // A board's variables changed: everybody who sees the board hears it.
    void boardChanged(ServerRoom& r) {
        if (rooms.find(r.id) == rooms.end()) return;
        const Json notice = {{"r", r.id}, {"vl", roomVariables(r)}};
        toRoom(r, SET_ROOM_VARIABLES, notice);
        if (auto* lobby = lobbyOf(r.group)) {
            toRoom(*lobby, SET_ROOM_VARIABLES, notice);
            extToRoom(*lobby, "urd", {{"rid", std::to_string(r.id)}});
        }
    }

    // --- sessions -----------------------------------------------------------------------

    void onMessage(const std::shared_ptr<ServerConn>& conn, sorv::Message& m) {
        if (!conn->open) return;
        const Json& c = m.content.is_object() ? m.content : Json::object();
        if (m.controllerId == 0) {
            if (m.requestId == HAND_SHAKE) return handshake(conn, c);
            if (m.requestId == LOGIN) return login(conn, c);
            auto* u = conn->userId ? user(conn->userId) : nullptr;
            if (!u || u->conn != conn) return;  // nothing before a login
            system(*u, m.requestId, c);
            return;
        }
        if (m.controllerId != 1) return;
        auto* u = conn->userId ? user(conn->userId) : nullptr;
        if (!u || u->conn != conn) return;
        const std::string command = wire::textOnly(wire::member(c, "c"));
        const Json& p = wire::member(c, "p");
        u->commands.push_back(command);
        extension(*u, command, p.is_object() ? p : Json::object());
    }

    void handshake(const std::shared_ptr<ServerConn>& conn, const Json& c) {
        const std::string me = options.host + ":" + std::to_string(port);
        const Json* rt = wire::at(c, "rt");
        if (!rt) {
            const auto* u = conn->userId ? user(conn->userId) : nullptr;
            sendSystem(conn, HAND_SHAKE, {{"st", u ? u->token : conn->token}, {"si", "#" + me}});
            return;
        }
        const std::string token = wire::textOnly(*rt);
        ServerUser* found = nullptr;
        for (auto& [id, u] : users)
            if (!u->computer && !token.empty() && u->token == token && !u->conn) found = u.get();
        if (!found || refuseResume) {
            log("resume refused");
            sendSystem(conn, HAND_SHAKE, {{"st", conn->token}, {"si", "#" + me}, {"rs", false}});
            return;
        }
        log("resumed " + found->name);
        cancel(found->expiry);
        found->expiry = 0;
        found->conn = conn;
        conn->userId = found->id;
        sendSystem(conn, HAND_SHAKE, {{"st", found->token}, {"si", "#" + me}, {"rs", true}});
        // What the player missed: who left or came to its board, the coins there (a chop or
        // an end moves them), the end of its match, and the match that runs now.
        if (auto* r = room(found->room); r && r->game) {
            tellComingsAndGoings(*found, *r);
            for (int64_t id : r->users)
                if (const auto* v = user(id)) sendSystem(conn, SET_USER_VARIABLES, coinVariable(*r, *v));
        }
        if (!found->missedEnd.is_null()) {
            sendExt(found->id, "em", found->missedEnd);
            found->missedEnd = Json();
        }
        if (auto* r = room(found->room); r && r->game && r->match && r->match->running() &&
                                         r->match->plays(found->id))
            sendExt(found->id, "recodt", r->match->reconnectSnapshot(found->id));
    }

    void tellComingsAndGoings(ServerUser& u, const ServerRoom& r) {
        const auto had = [&](int64_t id) {
            return std::find(u.roomUsersAtDrop.begin(), u.roomUsersAtDrop.end(), id) !=
                   u.roomUsersAtDrop.end();
        };
        for (int64_t id : u.roomUsersAtDrop)
            if (std::find(r.users.begin(), r.users.end(), id) == r.users.end())
                sendSystem(u.conn, USER_EXIT_ROOM,
                           {{"u", Json::array({id})}, {"r", r.id}, {"ron", r.owner}});
        for (int64_t id : r.users)
            if (const auto* v = user(id); v && id != u.id && !had(id))
                sendSystem(u.conn, USER_ENTER_ROOM,
                           {{"r", r.id}, {"u", userArray(*v, r)}, {"ron", r.owner}});
        u.roomUsersAtDrop.clear();
    }

    const Account* findAccount(const std::string& name) const {
        for (const auto& a : accounts)
            if (std::to_string(a.userId) == name || a.email == name || a.nick == name) return &a;
        return nullptr;
    }

    void login(const std::shared_ptr<ServerConn>& conn, const Json& c) {
        const std::string name = wire::textOnly(wire::member(c, "un"));
        const std::string password = wire::textOnly(wire::member(c, "pw"));
        const Account* account = findAccount(name);
        if (!account || password != account->password) {  // made on the web since the start?
            loadAccounts();
            account = findAccount(name);
        }
        if (!account || account->password.empty() || password != account->password) {
            log("login refused for \"" + name + "\"");
            sendSystem(conn, LOGIN, {{"ep", "Tên đăng nhập hoặc mật khẩu không đúng."}});
            return;
        }
        // The connection's earlier session, and the account's session elsewhere, end here.
        if (conn->userId && conn->userId != account->userId) {
            if (auto* old = user(conn->userId); old && old->conn == conn) endSession(*old);
        }
        if (auto* existing = user(account->userId)) {
            if (existing->conn && existing->conn != conn) {
                sendExt(existing->id, "los", Json::object());
                existing->conn->userId = 0;
            }
            endSession(*existing);
        }
        auto u = std::make_unique<ServerUser>();
        u->id = account->userId;
        u->name = account->nick;
        u->password = account->password;
        u->email = account->email;
        u->avatar = account->avatar;
        u->coin = account->coin;
        u->conn = conn;
        u->token = conn->token;
        conn->userId = u->id;
        auto& ref = *u;
        users[u->id] = std::move(u);
        log("login " + ref.name + " (" + std::to_string(ref.id) + ")");
        Json groupNames = Json::array();
        for (const auto& g : groupList) groupNames.push_back(g.name);
        sendSystem(conn, LOGIN,
                   {{"id", ref.id},
                    {"un", ref.name},
                    {"zn", ZONE},
                    {"pi", 0},
                    {"gl", groupNames},
                    {"ste", loop.now()}});
        sendGroupList(ref);
        Json levels = Json::array();
        for (int level = 1; level <= 20; ++level) levels.push_back({level, level * level * 100});
        sendExt(ref.id, "ult", {{"ult", levels}});
        Json friendIds = Json::array();
        for (int64_t id : friends[ref.id]) friendIds.push_back(id);
        sendExt(ref.id, "lug", {{"lug", friendIds}});
        sendExt(ref.id, "shlr", {{"sm", 2}, {"ns", 0}});
        // The session starts in a lobby: the one the login data names, else the first group
        // the account may enter.
        joinLobby(ref, groupToEnter(ref, wire::member(wire::member(c, "ld"), "ri")));
    }

    std::string groupToEnter(const ServerUser& u, const Json& roomInfo) const {
        const std::string named = wire::textOnly(wire::member(roomInfo, "gr"));
        if (findGroup(named)) return named;
        const double id = wire::looseNumber(wire::at(roomInfo, "rid"));
        for (const auto& g : groupList)
            if (g.id == id) return g.name;
        for (const auto& g : groupList)
            if (u.coin >= g.minJoin) return g.name;
        return groupList.empty() ? "" : groupList.front().name;
    }

    // The account's coin survives its sessions.
    void keepCoin(const ServerUser& u) {
        for (auto& a : accounts)
            if (a.userId == u.id) a.coin = u.coin;
    }

    void sendGroupList(const ServerUser& u) {
        Json rows = Json::array();
        const std::string me = options.host + ":" + std::to_string(port);
        for (const auto& g : groupList) {
            const auto* lobby = room(g.lobbyId);
            int count = lobby ? static_cast<int>(lobby->users.size()) : 0;
            for (const auto& [id, r] : rooms)
                if (r->game && r->group == g.name) count += static_cast<int>(r->users.size());
            rows.push_back({g.id, g.name, count, me, 500, amount(g.minJoin),
                            std::to_string(static_cast<int64_t>(g.minBet)) + ":" +
                                std::to_string(static_cast<int64_t>(g.maxBet)),
                            g.type});
        }
        sendExt(u.id, "lgi", {{"lgd", rows}});
    }

    void dropped(ServerUser& u) {
        log("connection of " + u.name + " dropped; the session waits for its resume");
        u.conn.reset();
        if (const auto* r = room(u.room)) u.roomUsersAtDrop = r->users;
        const int64_t id = u.id;
        u.expiry = later(options.resumeGraceMs, [this, id] {
            if (auto* v = user(id); v && !v->conn) endSession(*v);
        });
    }

    void endSession(ServerUser& u) {
        cancel(u.expiry);
        u.expiry = 0;
        if (u.room) {
            const int64_t roomId = u.room;
            leaveRoom(u, true);
            (void)roomId;
        }
        keepCoin(u);
        if (u.conn) u.conn->userId = 0;
        users.erase(u.id);
    }

    // --- rooms --------------------------------------------------------------------------

    void addToRoom(ServerUser& u, ServerRoom& r, int seat, bool notify) {
        u.room = r.id;
        r.users.push_back(u.id);
        r.seats[u.id] = r.game ? seat : -1;
        if (!notify) return;
        Json notice = {{"r", r.id}, {"u", userArray(u, r)}};
        if (r.game) notice["ron"] = r.owner;
        toRoom(r, USER_ENTER_ROOM, notice, u.id);
    }

    // Takes the user out of the room it is in; `lost` when the session ends.
    void leaveRoom(ServerUser& u, bool lost) {
        ServerRoom* r = room(u.room);
        u.room = 0;
        if (!r) return;
        if (r->game && r->match && r->match->running() && r->match->plays(u.id))
            r->match->onLeave(u.id);
        std::erase(r->users, u.id);
        r->seats.erase(u.id);
        r->agreement.erase(u.id);
        if (!r->game) {
            toRoom(*r, lost ? USER_LOST : USER_EXIT_ROOM,
                   lost ? Json{{"u", Json::array({u.id})}}
                        : Json{{"u", Json::array({u.id})}, {"r", r->id}});
            return;
        }
        if (r->owner == u.id) r->owner = nextOwner(*r);
        if (lost)
            toRoom(*r, USER_LOST,
                   {{"u", Json::array({u.id})},
                    {"ljr", Json::array({r->id})},
                    {"lro", Json::array({r->owner})}});
        else
            toRoom(*r, USER_EXIT_ROOM,
                   {{"u", Json::array({u.id})}, {"r", r->id}, {"ron", r->owner}});
        afterBoardLeave(*r);
    }

    int64_t nextOwner(const ServerRoom& r) const {
        int64_t best = 0;
        int bestSeat = 1000;
        for (int64_t id : r.users) {
            const auto* v = user(id);
            if (!v) continue;
            // People before computer players, seated before viewers.
            const int seat = r.seatOf(id);
            const int rank = (v->computer ? 100 : 0) + (seat > 0 ? seat : 50);
            if (rank < bestSeat) {
                bestSeat = rank;
                best = id;
            }
        }
        return best;
    }

    bool hasPeople(const ServerRoom& r) const {
        for (int64_t id : r.users)
            if (auto* v = user(id); v && !v->computer) return true;
        return false;
    }

    void afterBoardLeave(ServerRoom& r) {
        if (!hasPeople(r) && !r.seeded && !(r.match && r.match->running())) {
            removeBoard(r);
            return;
        }
        boardChanged(r);
    }

    void removeBoard(ServerRoom& r) {
        const int64_t id = r.id;
        const std::string group = r.group;
        cancel(r.agreementTimer);
        cancel(r.autoStartTimer);
        for (int64_t uid : std::vector<int64_t>(r.users)) {
            if (auto* v = user(uid); v && v->computer) users.erase(uid);
        }
        rooms.erase(id);
        if (auto* lobby = lobbyOf(group)) toRoom(*lobby, ROOM_LOST, {{"r", id}});
    }

    void joinLobby(ServerUser& u, const std::string& groupName) {
        std::string name = groupName;
        if (name.empty()) {
            if (auto* r = room(u.room)) name = r->group;
            if (name.empty() && !groupList.empty()) name = groupList.front().name;
        }
        const RoomGroup* g = findGroup(name);
        if (!g) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Không tìm thấy khu vực chơi này."}});
            return;
        }
        if (u.coin < g->minJoin) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để vào khu vực này."}});
            return;
        }
        if (u.room) leaveRoom(u, false);
        ServerRoom* lobby = room(g->lobbyId);
        log(u.name + " in the lobby of " + g->name);
        addToRoom(u, *lobby, -1, true);
        Json list = Json::array();
        for (int64_t id : lobby->users)
            if (auto* v = user(id)) list.push_back(userArray(*v, *lobby));
        sendSystem(u.id, JOIN_ROOM, {{"r", roomArray(*lobby)}, {"ul", list}});
        Json boards = Json::array();
        for (const auto& [id, r] : rooms)
            if (r->game && r->group == g->name) boards.push_back(roomArray(*r));
        sendSystem(u.id, SUBSCRIBE_LOBBY, {{"rl", boards}});
        // The game's seat count, which the lobby's rows count players against.
        sendExt(u.id, "ump", {{"map", BOARD_SEATS}, {"mip", BOARD_MIN_PLAYERS}});
    }

    // Puts the user at the board, as a viewer (seat -1) or in a seat; false with a message.
    bool enterBoard(ServerUser& u, ServerRoom& r, int seat) {
        if (seat > 0 && !canSit(u, r, seat)) return false;
        if (u.room == r.id) {
            if (seat > 0) sit(u, r, seat);
            return true;
        }
        if (u.room) leaveRoom(u, false);
        if (!u.computer)
            log(u.name + " at board " + r.name + (seat > 0 ? ", seat " + std::to_string(seat) : ", watching"));
        addToRoom(u, r, seat > 0 ? seat : -1, true);
        Json list = Json::array();
        for (int64_t id : r.users)
            if (auto* v = user(id)) list.push_back(userArray(*v, r));
        sendSystem(u.id, JOIN_ROOM, {{"r", roomArray(r)}, {"ul", list}});
        if (r.match && r.match->running()) sendExt(u.id, "gd", r.match->viewerSnapshot());
        boardChanged(r);
        if (seat > 0) seatTaken(r);
        return true;
    }

    bool canSit(ServerUser& u, ServerRoom& r, int seat) {
        if (seat > r.maxUser) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Ghế này không có."}});
            return false;
        }
        const int64_t at = r.userAt(seat);
        if (at && at != u.id) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Ghế này đã có người ngồi."}});
            return false;
        }
        if (u.coin < r.betCoin * options.betCondition) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để ngồi bàn này."}});
            return false;
        }
        return true;
    }

    void sit(ServerUser& u, ServerRoom& r, int seat) {
        if (r.seatOf(u.id) > 0) return;
        r.seats[u.id] = seat;
        if (!r.owner || (user(r.owner) && user(r.owner)->computer && false)) r.owner = u.id;
        toRoom(r, SPECTATOR_TO_PLAYER, {{"u", u.id}, {"r", r.id}, {"p", seat}, {"ron", r.owner}});
        boardChanged(r);
        seatTaken(r);
    }

    void standUp(ServerUser& u, ServerRoom& r) {
        const int seat = r.seatOf(u.id);
        if (seat <= 0) return;
        if (r.match && r.match->running() && r.match->plays(u.id)) r.match->onLeave(u.id);
        r.seats[u.id] = -1;
        r.agreement.erase(u.id);
        toRoom(r, PLAYER_TO_SPECTATOR, {{"u", u.id}, {"r", r.id}, {"p", seat}, {"ron", r.owner}});
        boardChanged(r);
    }

    // A person sat at a board a computer player owns: the owner starts after a while.
    void seatTaken(ServerRoom& r) {
        auto* owner = user(r.owner);
        if (!owner || !owner->computer || r.autoStartTimer || (r.match && r.match->running()))
            return;
        const int64_t id = r.id;
        r.autoStartTimer = later(options.autoStartMs, [this, id] {
            auto* b = room(id);
            if (!b) return;
            b->autoStartTimer = 0;
            bool person = false;
            for (const auto& [uid, s] : b->seats)
                if (auto* v = user(uid); v && s > 0 && !v->computer) person = true;
            if (person) askToStart(*b);
        });
    }

    // --- system requests ----------------------------------------------------------------

    void system(ServerUser& u, int request, const Json& c) {
        switch (request) {
            case JOIN_LOBBY:
                joinLobby(u, wire::textOnly(wire::member(c, "gr")));
                break;
            case SPECTATOR_TO_PLAYER: {
                auto* r = room(u.room);
                const int seat = wire::int32Wrapped(wire::member(c, "p"));
                if (r && r->game && seat > 0 && canSit(u, *r, seat)) sit(u, *r, seat);
                break;
            }
            case PLAYER_TO_SPECTATOR: {
                auto* r = room(u.room);
                if (r && r->game) standUp(u, *r);
                break;
            }
            default:
                break;  // no other system request is served
        }
    }

    // --- extension commands -------------------------------------------------------------

    void extension(ServerUser& u, const std::string& command, const Json& p) {
        ServerRoom* r = room(u.room);
        ServerRoom* board = r && r->game ? r : nullptr;
        if (command == "cr") return createBoard(u, p);
        if (command == "jr") return joinBoard(u, p);
        if (command == "qp") return quickPlay(u);
        if (command == "pwb") return passwordBoard(u, p);
        if (command == "umb") {
            sendExt(u.id, "umb", {{"mxi", "10"}, {"mmi", "1"}});
            return;
        }
        if (command == "ping" || command == "utp" || command == "gecr" || command == "176")
            return;
        if (command == "iv") return invite(u, p);
        if (command == "cfi") return answerInvitation(u, p);
        if (command == "af") return askFriend(u, p);
        if (command == "caf") return answerFriend(u, p);
        if (command == "ib") return itemBar(u, p);
        if (command == "jpi") {
            sendExt(u.id, "jpi", {{"nt", 2}, {"arn", jackpotWinners}});
            return;
        }
        if (command == "jpr") {
            sendExt(u.id, "jpr", {{"nt", 5}, {"jprid", "Tứ quý:10;Sảnh rồng:50"}});
            return;
        }
        // Taking part in the jackpot or the star bonus changes from the next match.
        if (command == "jpat") {
            sendExt(u.id, "jpat", {{"iat", wire::truthy(wire::member(p, "iat"))}, {"ianm", true}});
            return;
        }
        if (command == "shlr") {
            if (wire::looseInt32(wire::at(p, "sm")) == 1)
                sendExt(u.id, "shlr",
                        {{"sm", 1}, {"iat", wire::truthy(wire::member(p, "iat"))}, {"ianm", true}});
            return;
        }
        // No blacklists and no guilds are kept here.
        if (command == "ubl" || command == "bbl") {
            sendExt(u.id, command, Json::object());
            return;
        }
        if (command == "ija") {
            if (wire::textFromAny(wire::member(p, "tor")) == "1") sendExt(u.id, "ija", {{"sor", 0}});
            return;
        }
        if (!board) return;
        if (command == "glb") {
            sendExt(u.id, "lb", {{"lb", board->locked ? 1 : 0}, {"rid", board->id}});
        } else if (command == "lb") {
            if (board->owner != u.id) return;
            board->locked = wire::looseInt32(wire::at(p, "lb")) == 1;
            lockChanged(*board);
        } else if (command == "csb") {
            if (board->owner != u.id) return;
            board->status = wire::textOnly(wire::member(p, "bst"));
            boardChanged(*board);
            extToRoom(*board, "csb", {{"rid", std::to_string(board->id)}});
        } else if (command == "kam") {
            kick(u, *board, p);
        } else if (command == "stn") {
            // The owner's notice for a player stood up after the match.
            const int64_t target = idFrom(wire::looseNumber(wire::at(p, "uid")));
            if (auto* v = user(target); v && board->owner == u.id)
                extToRoom(*board, "stn", {{"nt", 0}, {"uid", v->id}, {"nn", v->name}});
        } else if (command == "asfnm") {
            if (board->owner != u.id) return;
            if (board->match && board->match->running())
                board->nextSettings = p;
            else
                applySettings(*board, p);
        } else if (command == "rsg") {
            requestStart(u, *board, p);
        } else if (command == "resg") {
            answerStart(u, *board, wire::truthy(wire::member(p, "casm")));
        } else if (command == "g") {
            if (board->match && board->match->running()) board->match->onGameCommand(u.id, p);
        } else if (command == "lrbu") {
            standUp(u, *board);
        } else if (command == "ch") {
            chat(u, *board, p);
        }
    }

    void createBoard(ServerUser& u, const Json& p) {
        ServerRoom* current = room(u.room);
        if (!current) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn cần vào một khu vực trước."}});
            return;
        }
        const double bet = wire::looseNumber(wire::at(p, "bc"));
        const int timeOut = wire::looseInt32(wire::at(p, "to"));
        if (!betAllowed(current->group, bet) || !timeOutAllowed(timeOut)) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Mức cược không hợp lệ cho khu vực này."}});
            return;
        }
        if (u.coin < bet * options.betCondition) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để tạo bàn với mức cược này."}});
            return;
        }
        std::string rules;
        if (const Json* v = wire::at(p, "rules"); v && v->is_string()) rules = *v;
        const bool solo = wire::truthy(wire::member(p, "isolo"));
        const bool gopGa = wire::truthy(wire::member(p, "isGopGa"));
        const std::string group = current->group;
        leaveRoom(u, false);
        auto& board = makeBoard(group, bet, timeOut, rules, solo, gopGa);
        board.owner = u.id;
        if (auto* lobby = lobbyOf(group)) toRoom(*lobby, CREATE_ROOM, {{"r", roomArray(board)}});
        enterBoard(u, board, 1);
    }

    ServerRoom* boardById(const Json& p) {
        auto* r = room(idFrom(wire::looseNumber(wire::at(p, "rid"))));
        return r && r->game ? r : nullptr;
    }

    void joinBoard(ServerUser& u, const Json& p) {
        ServerRoom* board = boardById(p);
        if (!board) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bàn chơi không còn nữa."}});
            return;
        }
        const Json* posValue = wire::at(p, "pos");
        const int seat = posValue ? wire::looseInt32(posValue) : -1;
        if (board->locked && u.room != board->id) {
            sendExt(u.id, "err",
                    {{"ec", board->password.empty() ? 0 : WRONG_PASSWORD},
                     {"msg", "Bàn đã khóa, bạn cần mật khẩu để vào."}});
            return;
        }
        enterBoard(u, *board, seat);
    }

    void passwordBoard(ServerUser& u, const Json& p) {
        const std::string sub = wire::textOnly(wire::member(p, "scm"));
        const std::string password = wire::textOnly(wire::member(p, "pass"));
        if (sub == "sp") {
            ServerRoom* board = room(u.room);
            if (!board || !board->game || board->owner != u.id) return;
            board->password = password;
            board->locked = !password.empty();
            lockChanged(*board);
            const Json notice = {{"rid", std::to_string(board->id)},
                                 {"rd", password.empty() ? 0 : 1}};
            extToRoom(*board, "cbps", notice);
            if (auto* lobby = lobbyOf(board->group)) extToRoom(*lobby, "cbps", notice);
            return;
        }
        if (sub != "jrwp") return;
        ServerRoom* board = boardById(p);
        if (!board) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bàn chơi không còn nữa."}});
            return;
        }
        if (!board->password.empty() && password != board->password) {
            sendExt(u.id, "err", {{"ec", WRONG_PASSWORD}, {"msg", "Mật khẩu không đúng."}});
            return;
        }
        const Json* posValue = wire::at(p, "pos");
        enterBoard(u, *board, posValue ? wire::looseInt32(posValue) : -1);
    }

    void lockChanged(ServerRoom& board) {
        boardChanged(board);
        const Json notice = {{"lb", board.locked ? 1 : 0}, {"rid", board.id}};
        extToRoom(board, "lb", notice);
        if (auto* lobby = lobbyOf(board.group)) extToRoom(*lobby, "lb", notice);
    }

    void quickPlay(ServerUser& u) {
        ServerRoom* current = room(u.room);
        const std::string group = current ? current->group : "";
        ServerRoom* best = nullptr;
        for (auto& [id, r] : rooms) {
            if (!r->game || r->group != group || r->locked || r->freeSeat() < 0 ||
                u.coin < r->betCoin * options.betCondition || r->id == u.room)
                continue;
            if (!best || r->seatedCount() > best->seatedCount()) best = r.get();
        }
        if (!best) {
            sendExt(u.id, "qp", Json::object());
            return;
        }
        enterBoard(u, *best, best->freeSeat());
    }

    void kick(ServerUser& u, ServerRoom& board, const Json& p) {
        if (board.owner != u.id || (board.match && board.match->running())) return;
        if (wire::looseInt32(wire::at(p, "scm")) != 1) return;  // no blacklist is kept here
        for (const auto& id : wire::arrayOrEmpty(wire::member(p, "lui"))) {
            auto* v = user(idFrom(wire::numberOrNaN(id)));
            if (v && v->id != u.id && board.has(v->id)) standUp(*v, board);
        }
    }

    // A bet inside the board's group range; a turn time of at most ten minutes.
    bool betAllowed(const std::string& group, double bet) const {
        const RoomGroup* g = findGroup(group);
        return g && bet >= g->minBet && bet <= g->maxBet;
    }
    static bool timeOutAllowed(int seconds) { return seconds > 0 && seconds <= 600; }

    // Values outside those limits are not taken.
    void applySettings(ServerRoom& board, const Json& p) {
        const double bet = wire::looseNumber(wire::at(p, "bc"));
        const int timeOut = wire::looseInt32(wire::at(p, "to"));
        if (betAllowed(board.group, bet)) board.betCoin = bet;
        if (timeOutAllowed(timeOut)) board.timeOut = timeOut;
        if (const Json* v = wire::at(p, "rules"); v && v->is_string()) board.rules = *v;
        if (wire::at(p, "isolo")) board.solo = wire::truthy(wire::member(p, "isolo"));
        if (wire::at(p, "isGopGa")) board.gopGa = wire::truthy(wire::member(p, "isGopGa"));
        boardChanged(board);
        const Json notice = {{"bc", amount(board.betCoin)},     {"to", board.timeOut},
                             {"rules", board.rules},    {"rid", board.id},
                             {"isolo", board.solo},     {"isGopGa", board.gopGa}};
        extToRoom(board, "ubt", notice);
        if (auto* lobby = lobbyOf(board.group)) extToRoom(*lobby, "ubt", notice);
    }

    // A person with a session that is connected now, else null.
    ServerUser* person(int64_t id) {
        auto* v = user(id);
        return v && !v->computer && v->conn ? v : nullptr;
    }

    // --- friends and invitations --------------------------------------------------------

    void askFriend(ServerUser& u, const Json& p) {
        const int64_t receiver = idFrom(wire::looseNumber(wire::at(p, "rec")));
        auto* target = receiver == u.id ? nullptr : person(receiver);
        if (!target) {
            sendExt(u.id, "caf", {{"uid", receiver}, {"ms", 0}});
            return;
        }
        if (friends[u.id].count(receiver)) {
            sendExt(u.id, "caf", {{"uid", receiver}, {"ms", -1}});
            return;
        }
        friendRequests.insert({u.id, receiver});
        sendExt(receiver, "af", {{"uid", u.id}, {"rec", receiver}, {"nn", u.name}});
        sendExt(u.id, "af", {{"uid", u.id}, {"rec", receiver}});
    }

    // Only an answer to a request that is still open counts.
    void answerFriend(ServerUser& u, const Json& p) {
        const int64_t requester = idFrom(wire::looseNumber(wire::at(p, "rec")));
        if (!friendRequests.erase({requester, u.id})) return;
        const bool agreed = wire::looseInt32(wire::at(p, "agr")) == 1;
        if (agreed) {
            friends[requester].insert(u.id);
            friends[u.id].insert(requester);
        }
        sendExt(requester, "caf", {{"uid", u.id}, {"ms", agreed ? 1 : 2}});
    }

    // Only the invitation's own fields travel on, with the inviter's as the server knows them.
    void invite(ServerUser& u, const Json& p) {
        auto* target = person(idFrom(wire::looseNumber(wire::at(p, "uid"))));
        ServerRoom* here = room(u.room);
        if (!target || target == &u || !here) return;
        Json out = Json::object();
        for (const char* key : {"pos", "bc", "to", "rules", "emn", "cmp", "isolo", "isGopGa"})
            if (const Json* v = wire::at(p, key); v && v->is_primitive()) out[key] = *v;
        out["uid"] = u.id;
        out["nn"] = u.name;
        out["ln"] = u.level;
        out["c"] = amount(u.coin);
        out["ttp"] = here->game ? here->seatedCount() : 0;
        out["rid"] = here->id;
        invitations[{target->id, u.id}] = wire::looseInt32(wire::at(p, "pos"));
        sendExt(target->id, "iv", out);
    }

    // --- items and the jackpot ----------------------------------------------------------

    void itemBar(ServerUser& u, const Json& p) {
        const std::string kind = wire::textOnly(wire::member(p, "ki"));
        if (kind == "ibc") {
            sendExt(u.id, "ibc", Json::object());
        } else if (kind == "gtb") {
            const int category = wire::looseInt32(wire::at(p, "ibci"));
            Json list = Json::array();
            for (const auto& item : kShop)
                if (item.category == category)
                    list.push_back({{"iid", item.id}, {"Name", item.name}, {"img", item.image},
                                    {"pr", amount(item.price)}, {"ph", item.phases},
                                    {"tep", item.phaseMs}, {"ism", item.subMovie ? 1 : 0},
                                    {"dit", item.direction}, {"rm", item.hours}});
            sendExt(u.id, "gtb", {{"da", list}});
        } else if (kind == "bi") {
            buyItem(u, wire::looseInt32(wire::at(p, "iid")));
        }
    }

    // The shop's price counts, whatever the request says; the room sees the coin and the item.
    void buyItem(ServerUser& u, int itemId) {
        const ShopItem* item = shopItem(itemId);
        if (!item) return;
        if (u.coin < item->price) {
            sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để mua vật phẩm này."}});
            return;
        }
        u.coin -= item->price;
        keepCoin(u);
        ServerRoom* here = room(u.room);
        if (!here) return;
        coinChanged(*here, u.id);
        extToRoom(*here, "uua", {{"pn", 1}, {"uid", u.id}, {"imp", item->image}});
    }

    void jackpotWon(ServerUser& u, double coin, const std::string& kind) {
        u.coin += coin;
        keepCoin(u);
        ServerRoom* here = room(u.room);
        const int64_t matchId = here ? here->matchId : 0;
        jackpotWinners.push_back({{"nn", u.name}, {"bid", here ? here->id : 0}, {"MID", matchId},
                                  {"c", amount(coin)}, {"dt", std::to_string(static_cast<int64_t>(loop.now()))},
                                  {"lc", kind}, {"uid", u.id}});
        const Json notice = {{"nt", 3},
                             {"arn", {{"uid", u.id}, {"nn", u.name}, {"MID", matchId},
                                      {"lc", kind}, {"c", amount(coin)}}}};
        if (!here) {
            sendExt(u.id, "jpi", notice);
            return;
        }
        coinChanged(*here, u.id);
        extToRoom(*here, "jpi", notice);
    }

    // The invited player's answer goes to the inviter; a yes seats it at the inviter's board,
    // in the seat offered when that is still free.
    void answerInvitation(ServerUser& u, const Json& p) {
        const int64_t inviterId = idFrom(wire::looseNumber(wire::at(p, "uid")));
        auto it = invitations.find({u.id, inviterId});
        if (it == invitations.end()) return;
        const int offered = it->second;
        invitations.erase(it);
        const bool accepted = wire::truthy(wire::member(p, "cft"));
        sendExt(inviterId, "cfi", {{"cft", accepted}, {"nn", u.name}});
        auto* inviter = user(inviterId);
        ServerRoom* board = inviter ? room(inviter->room) : nullptr;
        if (!accepted || !board || !board->game) return;
        const bool free = offered > 0 && offered <= board->maxUser && !board->userAt(offered);
        enterBoard(u, *board, free ? offered : board->freeSeat());
    }

    void chat(ServerUser& u, ServerRoom& board, const Json& p) {
        const std::string text = wire::textOnly(wire::member(p, "cc"));
        if (text.empty()) return;
        extToRoom(board, "sc",
                  {{"cc", text}, {"suc", 1}, {"st", std::to_string(static_cast<int64_t>(loop.now()))},
                   {"ns", u.name}, {"uid", -2}, {"uisr", u.id}});
    }

    // --- the start agreement ------------------------------------------------------------

    void requestStart(ServerUser& u, ServerRoom& board, const Json& p) {
        if (board.owner != u.id) {
            sendExt(u.id, "err", {{"ec", START_GAME}, {"msg", "Chỉ chủ bàn mới được bắt đầu ván."}});
            return;
        }
        if ((board.match && board.match->running()) || !board.agreement.empty()) return;
        if (board.seatOf(u.id) <= 0) {
            sendExt(u.id, "err", {{"ec", START_GAME}, {"msg", "Bạn cần ngồi vào bàn để bắt đầu."}});
            return;
        }
        const double bet = wire::looseNumber(wire::at(p, "bc"));
        if (wire::at(p, "bc") && bet != board.betCoin && !betAllowed(board.group, bet)) {
            sendExt(u.id, "err", {{"ec", START_GAME}, {"msg", "Mức cược không hợp lệ cho khu vực này."}});
            return;
        }
        applySettings(board, p);
        askToStart(board);
    }

    void askToStart(ServerRoom& board) {
        if ((board.match && board.match->running()) || !board.agreement.empty()) return;
        fillWithComputers(board);
        const Json question = {{"rules", board.rules}, {"to", board.timeOut},
                               {"bc", amount(board.betCoin)}, {"isolo", board.solo},
                               {"isGopGa", board.gopGa}};
        for (const auto& [id, seat] : board.seats) {
            auto* v = user(id);
            if (!v || seat <= 0) continue;
            board.agreement[id] = v->computer ? Json(true) : Json();
        }
        for (const auto& [id, answer] : std::map<int64_t, Json>(board.agreement))
            if (answer.is_null()) sendExt(id, "resg", question);
        const int64_t roomId = board.id;
        board.agreementTimer = later(options.startAgreementMs, [this, roomId] {
            if (auto* b = room(roomId)) {
                b->agreementTimer = 0;
                for (auto& [id, answer] : b->agreement)
                    if (answer.is_null()) answer = false;
                settleAgreement(*b);
            }
        });
        settleAgreement(board);
    }

    void answerStart(ServerUser& u, ServerRoom& board, bool agree) {
        auto it = board.agreement.find(u.id);
        if (it == board.agreement.end() || !it->second.is_null()) return;
        it->second = agree;
        settleAgreement(board);
    }

    void settleAgreement(ServerRoom& board) {
        if (board.agreement.empty()) return;
        for (const auto& [id, answer] : board.agreement)
            if (answer.is_null()) return;
        cancel(board.agreementTimer);
        board.agreementTimer = 0;
        auto answers = std::move(board.agreement);
        board.agreement.clear();
        std::vector<int64_t> players;
        for (const auto& [id, answer] : answers) {
            auto* v = user(id);
            if (!v || board.seatOf(id) <= 0) continue;
            if (answer == true)
                players.push_back(id);
            else
                standUp(*v, board);
        }
        if (players.size() < 2) {
            sendExt(board.owner, "err",
                    {{"ec", START_GAME}, {"msg", "Không đủ người chơi để bắt đầu ván."}});
            return;
        }
        std::sort(players.begin(), players.end(),
                  [&](int64_t a, int64_t b) { return board.seatOf(a) < board.seatOf(b); });
        startMatch(board, players);
    }

    void fillWithComputers(ServerRoom& board) {
        static const char* names[] = {"Máy An", "Máy Bảo", "Máy Chi", "Máy Đạt"};
        int i = 0;
        while (board.freeSeat() > 0) {
            auto& bot = makeComputer(names[i++ % 4]);
            bot.filler = true;
            enterBoard(bot, board, board.freeSeat());
        }
    }

    void startMatch(ServerRoom& board, const std::vector<int64_t>& players);
};

// --- matches -------------------------------------------------------------------------------


void GameStandin::Impl::startMatch(ServerRoom& board, const std::vector<int64_t>& players) {
    board.matchId = board.matchId ? board.matchId + 1 : board.id * 1000 + 1;
    board.match = options.gameId == kTienLenGameId ? makeTienLenMatch(*this, board)
                                                  : makeRelayMatch(*this, board);
    boardChanged(board);
    extToRoom(board, "umi", {{"rid", board.id}});
    log("match " + std::to_string(board.matchId) + " at board " + board.name + " starts");
    board.match->start(players);
}

void GameStandin::Impl::matchEnded(ServerRoom& board, const Json& endMessage) {
    ++board.matchesPlayed;
    log("match " + std::to_string(board.matchId) + " at board " + board.name + " ends: " +
        endMessage.value("rd", Json::array()).dump());
    extToRoom(board, "em", endMessage);
    for (int64_t id : board.users)
        if (auto* v = user(id); v && !v->computer && !v->conn) v->missedEnd = endMessage;
    for (int64_t id : board.users)
        if (auto* v = user(id); v && !v->computer) keepCoin(*v);
    if (!board.nextSettings.is_null()) {
        const Json next = std::move(board.nextSettings);
        board.nextSettings = Json();
        applySettings(board, next);
    }
    boardChanged(board);
    // The match is still on the stack: what may remove the board waits for the loop.
    const int64_t id = board.id;
    later(0, [this, id] {
        auto* b = room(id);
        if (!b || (b->match && b->match->running())) return;
        // Computer players who only filled seats for the match, and those who cannot pay the
        // next stake, leave: the seats are free for people again.
        for (int64_t uid : std::vector<int64_t>(b->users)) {
            auto* v = user(uid);
            if (v && v->computer && (v->filler || v->coin < b->betCoin)) {
                leaveRoom(*v, false);
                users.erase(uid);
                if (!room(id)) return;
            }
        }
        if (!hasPeople(*b) && !b->seeded) {
            removeBoard(*b);
            return;
        }
        seatTaken(*b);  // a computer owner starts the next match
    });
}

// --- the public face -----------------------------------------------------------------------

GameStandin::GameStandin(Options options)
    : impl_(std::make_unique<Impl>(std::move(options), runtime::Loop::current())) {
    auto& impl = *impl_;
    impl.key = impl.options.payloadKey.empty()
                   ? runtime::Settings::current().text("socket.payloadKey")
                   : impl.options.payloadKey;
    if (impl.key.empty()) throw std::runtime_error("the game stand-in has no payload key");
    impl.loadAccounts();
    impl.seed();
    impl.listen();
}

GameStandin::~GameStandin() = default;

int GameStandin::port() const {
    return impl_->port;
}

std::string GameStandin::socketKey() const {
    return impl_->options.host + ":" + std::to_string(impl_->port);
}

void GameStandin::dropConnection(int64_t userId) {
    if (auto* u = impl_->user(userId); u && u->conn) impl_->closeConn(u->conn);
}

void GameStandin::dropAfter(int64_t userId, int messages) {
    if (auto* u = impl_->user(userId); u && u->conn) {
        if (messages <= 0)
            impl_->closeConn(u->conn);
        else
            u->conn->dropAfter = messages;
    }
}

void GameStandin::refuseResumes(bool refuse) {
    impl_->refuseResume = refuse;
}

void GameStandin::sendLoginOtherSession(int64_t userId) {
    impl_->sendExt(userId, "los", Json::object());
}

void GameStandin::sendSystemNotice(int64_t userId, const nlohmann::json& content) {
    impl_->sendExt(userId, "stn", content);
}

void GameStandin::sendError(int64_t userId, int errorCode, const std::string& message) {
    impl_->sendExt(userId, "err", {{"ec", errorCode}, {"msg", message}});
}

void GameStandin::sendInvitation(int64_t userId, const nlohmann::json& content) {
    impl_->sendExt(userId, "iv", content);
}

void GameStandin::sendExtension(int64_t userId, const std::string& command,
                                const nlohmann::json& content) {
    impl_->sendExt(userId, command, content);
}

void GameStandin::winJackpot(int64_t userId, double coin, const std::string& kind) {
    if (auto* u = impl_->user(userId); u && !u->computer) impl_->jackpotWon(*u, coin, kind);
}

std::vector<GameStandin::BoardState> GameStandin::boards() const {
    std::vector<BoardState> out;
    for (const auto& [id, r] : impl_->rooms)
        if (r->game) out.push_back(*board(id));
    return out;
}

std::optional<GameStandin::BoardState> GameStandin::board(int64_t roomId) const {
    const auto* r = impl_->room(roomId);
    if (!r || !r->game) return std::nullopt;
    BoardState b;
    b.roomId = r->id;
    b.name = r->name;
    b.group = r->group;
    b.ownerId = r->owner;
    for (int64_t id : r->users) {
        const auto* u = impl_->user(id);
        b.users.push_back({id, r->seatOf(id), u && u->computer});
    }
    b.locked = r->locked;
    b.hasPassword = !r->password.empty();
    b.betCoin = r->betCoin;
    b.timeOut = r->timeOut;
    b.rules = r->rules;
    b.playing = r->match && r->match->running();
    b.matchesPlayed = r->matchesPlayed;
    return b;
}

std::optional<int64_t> GameStandin::lobbyRoomId(const std::string& group) const {
    const auto* g = impl_->findGroup(group);
    if (!g) return std::nullopt;
    return g->lobbyId;
}

std::vector<std::string> GameStandin::groups() const {
    std::vector<std::string> out;
    for (const auto& g : impl_->groupList) out.push_back(g.name);
    return out;
}

int64_t GameStandin::roomOf(int64_t userId) const {
    const auto* u = impl_->user(userId);
    return u ? u->room : 0;
}

bool GameStandin::online(int64_t userId) const {
    const auto* u = impl_->user(userId);
    return u && u->conn;
}

double GameStandin::coin(int64_t userId) const {
    if (const auto* u = impl_->user(userId)) return u->coin;
    for (const auto& a : impl_->accounts)
        if (a.userId == userId) return a.coin;
    return 0;
}

std::vector<std::string> GameStandin::commandsFrom(int64_t userId) const {
    const auto* u = impl_->user(userId);
    return u ? u->commands : std::vector<std::string>{};
}

nlohmann::json GameStandin::matchState(int64_t roomId) const {
    const auto* r = impl_->room(roomId);
    if (!r || !r->match) return nullptr;
    return r->match->state();
}

size_t GameStandin::framesSentTo(int64_t userId) const {
    const auto* u = impl_->user(userId);
    return u ? u->framesSent : 0;
}

size_t GameStandin::connectionCount() const {
    return impl_->accepted;
}

}  // namespace standin
