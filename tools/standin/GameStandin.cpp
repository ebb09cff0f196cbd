/*
 * Puts the game server's public calls on top of a hidden implementation object that holds the
 * users, rooms, accounts and connections. Construction settles the seed and the payload key, loads
 * the accounts, makes the starting boards and then listens. After that, the test controls look up
 * a user or pass an extension message on, and the queries copy state out, so a caller holds
 * snapshots that do not follow later changes. An unknown user or room id gives an empty, zero or
 * null result from the queries.
 */
#include "GameStandin.h"

#include "GameStandinImpl.h"

namespace standin {

// The values fill SeedBoard by position, so their order must match its fields: the third entry is
// a board of "Phòng B1" with bet 2000, 15 seconds a turn, one computer player and a password,
// which makes it locked.
std::vector<GameStandin::SeedBoard> GameStandin::Options::defaultBoards() {
    return {
        {"Phòng B1", 1000, 20, 2, ""},     {"Phòng B1", 5000, 20, 1, ""},
        {"Phòng B1", 2000, 15, 1, "1111"}, {"Phòng A1", 10000, 20, 2, ""},
        {"Phòng VIP", 100000, 30, 1, ""},
    };
}

// --- the public face -----------------------------------------------------------------------

namespace {
// A run without a seed of its own deals from a new one, told in the log so it can be dealt again.
GameStandin::Options seeded(GameStandin::Options o) {
    // Tests whether a seed is present, not its value, so a given seed of 0 is kept.
    if (!o.seed) o.seed = std::random_device{}();
    return o;
}
}  // namespace

GameStandin::GameStandin(Options options)
    : impl_(std::make_unique<Impl>(seeded(std::move(options)), runtime::Loop::current())) {
    auto& impl = *impl_;
    impl.log("deals from the seed " + std::to_string(*impl.options.seed));
    impl.key = impl.options.payloadKey.empty()
                   ? runtime::Settings::current().text("socket.payloadKey")
                   : impl.options.payloadKey;
    // Thrown before listen(), so a server without a key never opens its port.
    if (impl.key.empty()) throw std::runtime_error("the game stand-in has no payload key");
    impl.loadAccounts(true);
    impl.seed();
    impl.listen();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to destroy it.
GameStandin::~GameStandin() = default;

int GameStandin::port() const {
    return impl_->port;
}

std::string GameStandin::socketKey() const {
    // Takes the port from impl_, since the one in the options may be 0, meaning a free port.
    return impl_->options.host + ":" + std::to_string(impl_->port);
}

void GameStandin::dropConnection(int64_t userId) {
    if (auto* u = impl_->user(userId); u && u->conn) impl_->closeConn(u->conn);
}

// The count is kept on the connection, not the user: a user who is offline now gets none. Zero or
// less closes at once.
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
    if (auto* u = impl_->user(userId); u && !u->computer) impl_->social.jackpotWon(*u, coin, kind);
}

std::vector<GameStandin::BoardState> GameStandin::boards() const {
    std::vector<BoardState> out;
    // Lobby rooms must be filtered out before the dereference, because board() returns nullopt for
    // them.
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
    // A match object can outlast its match, so its presence alone does not mean play; matchState()
    // still reports such an ended match.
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
    for (const auto& g : impl_->groupList)
        out.push_back(g.name);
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
    // The live user's coin wins over the loaded account's: with 1500 in the session and 1000 in
    // the account, this gives 1500. A result of 0 can mean an unknown id as well as an empty
    // purse.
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
