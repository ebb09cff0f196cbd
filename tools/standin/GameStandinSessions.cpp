// The game-server stand-in: connections, accounts, sessions and login, and the routing of each
// session's requests.
#include "GameStandinImpl.h"

namespace standin {

// Again at a login it does not know (an account made on the web since): coins stay.
void GameStandin::Impl::loadAccounts(bool afresh) {
    // The old list is kept in `known` while accounts starts again from the options. Pointers into
    // the earlier list are no longer good after this call.
    std::vector<Account> known = std::exchange(accounts, options.accounts);
    const auto list = options.accountsFile.empty()
                          ? Json::array()
                          : runtime::tryParseJson(readFile(options.accountsFile)).value_or(Json());
    // A file that is missing, unreadable as JSON or not a list adds no accounts; those from the
    // options remain.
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
        // Rows without a positive id or without a nick are dropped, since sessions are keyed by
        // the id.
        if (account.userId > 0 && !account.nick.empty()) accounts.push_back(account);
    }
    // The coins known in memory win over those just read, but only where id and nick both match.
    // An account whose nick changed therefore takes the coins of the file. This runs before
    // shareCoins, which follows with the merged list.
    for (auto& a : accounts)
        for (const auto& k : known)
            if (k.userId == a.userId && k.nick == a.nick) a.coin = k.coin;
    shareCoins(afresh);
}

void GameStandin::Impl::addCoin(ServerRoom& r, int64_t userId, double delta) {
    // With a session, the coins live in the user, and coinChanged passes the change on. This also
    // covers a dropped player whose session still waits for its resume.
    if (auto* u = user(userId)) {
        u->coin += delta;
        coinChanged(r, userId);
        return;
    }
    // The session ended during the match: the account pays or is paid as it stands now, which
    // the server of another game may have changed since.
    for (auto& a : accounts)
        if (a.userId == userId) {
            // Example: the account says 50000, the shared file 42000 and delta is -2000, so the
            // result is 40000 and goes to both. Without a shared value the account's own 50000 is
            // the base and 48000 comes out.
            a.coin = sharedCoin(options.sharedCoinsFile, userId).value_or(a.coin) + delta;
            mergeSharedCoins(options.sharedCoinsFile, {{a.userId, a.coin}});
        }
}

// The coins not tied up in a running match on any board, not just the present one: 50000 with
// 10000 held gives 40000. A user without a session has 0.
double GameStandin::Impl::spendable(int64_t userId) {
    const auto* u = user(userId);
    if (!u) return 0;
    double held = 0;
    for (const auto& [id, r] : rooms)
        if (r->match && r->match->running()) held += r->match->heldCoin(userId);
    return u->coin - held;
}

void GameStandin::Impl::listen() {
    std::error_code ec;
    const auto address = asio::ip::make_address(options.host, ec);
    if (ec) throw std::runtime_error("the game stand-in has no address " + options.host);
    tcp::endpoint endpoint(address, static_cast<unsigned short>(options.port));
    // Each step runs only if the ones before it succeeded, so ec still holds the first failure
    // when it is reported. reuse_address has to be set before the bind to have an effect on it.
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(64, ec);
    if (ec)
        throw std::runtime_error("the game stand-in cannot listen on " + options.host + ":" +
                                 std::to_string(options.port) + ": " + ec.message());
    // Read back from the socket, because with port 0 in the options the system picks a free one.
    // Clients are told this number in the handshake and the group list.
    port = acceptor.local_endpoint().port();
    acceptNext();
}

void GameStandin::Impl::acceptNext() {
    auto conn = std::make_shared<ServerConn>(loop.io());
    // Handlers can still run after this object is gone. They test the guard first, before touching
    // any member, and `alive` expires with its owner.
    std::weak_ptr<bool> guard = alive;
    acceptor.async_accept(conn->sock, [this, guard, conn](const std::error_code& ec) {
        if (guard.expired() || !acceptor.is_open()) return;
        if (!ec) {
            onAccepted(conn);
            // Each accept serves one connection, so the next has to be asked for here; otherwise
            // no further client would get in.
            acceptNext();
            return;
        }
        // No descriptor left, say: tried again at once it fails again at once, and the loop
        // would run nothing else. The waiting connection stays in the backlog meanwhile.
        log("accept failed (" + ec.message() + "), trying again shortly");
        later(options.acceptRetryMs, [this] {
            if (acceptor.is_open()) acceptNext();
        });
    });
}

void GameStandin::Impl::onAccepted(const std::shared_ptr<ServerConn>& conn) {
    ++accepted;
    std::error_code ec;
    conn->sock.set_option(tcp::no_delay(true), ec);
    conn->token = newToken();
    // The filter belongs to the connection, so its handlers hold the connection weakly. A shared
    // pointer in them would be a cycle that keeps both alive for good.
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
    // Set before watchIdle, which measures from it; a connection that never sends anything is thus
    // timed from its accept.
    conn->lastHeard = now();
    watchIdle(conn);
    readMore(conn);
}

void GameStandin::Impl::watchIdle(const std::shared_ptr<ServerConn>& conn) {
    // The limit is chosen anew at each check, so a connection that has logged in meanwhile moves
    // to the idle limit when its login timer fires.
    const double limit = conn->userId ? options.idleTimeoutMs : options.loginTimeoutMs;
    // Reads only update lastHeard and do not touch the timer. With a limit of 60000 and the last
    // data 45000 after the timer was set, it fires at 60000, finds 45000 left and waits that long
    // again.
    const double left = conn->lastHeard + limit - now();
    if (left <= 0) {
        log(conn->userId ? "an idle connection is closed"
                         : "a connection without a login is closed");
        closeConn(conn);
        return;
    }
    std::weak_ptr<ServerConn> weak = conn;
    conn->idleTimer = later(left, [this, weak] {
        auto c = weak.lock();
        if (!c || !c->open) return;
        c->idleTimer = 0;
        watchIdle(c);
    });
}

void GameStandin::Impl::readMore(const std::shared_ptr<ServerConn>& conn) {
    std::weak_ptr<bool> guard = alive;
    conn->sock.async_read_some(asio::buffer(conn->buf),
                               [this, guard, conn](const std::error_code& ec, size_t n) {
                                   // The captured connection keeps the socket and buf alive until
                                   // the read is done, even if it was closed and taken out of
                                   // conns meanwhile.
                                   if (guard.expired() || !conn->open) return;
                                   if (ec) {
                                       closeConn(conn);
                                       return;
                                   }
                                   conn->lastHeard = now();
                                   conn->filter->receive(std::string_view(conn->buf.data(), n));
                                   // receive may have closed the connection, through a protocol
                                   // error or a request it delivered. There is one read at a time,
                                   // as buf is reused.
                                   if (conn->open) readMore(conn);
                               });
}

void GameStandin::Impl::closeConn(const std::shared_ptr<ServerConn>& conn) {
    // Closing runs once. The flag is cleared before anything else, so pending handlers and nested
    // calls find the connection closed and stop.
    if (!conn->open) return;
    conn->open = false;
    cancel(conn->idleTimer);
    conn->idleTimer = 0;
    std::error_code ec;
    conn->sock.shutdown(tcp::socket::shutdown_both, ec);
    conn->sock.close(ec);
    std::erase(conns, conn);
    if (conn->userId) {
        // Only the session still bound to this connection is dropped. One that has moved to
        // another connection must not be touched by the end of the old one.
        if (auto* u = user(conn->userId); u && u->conn == conn) dropped(*u);
    }
}

// Takes its own hold of the connection: a drop below empties the session's.
void GameStandin::Impl::write(std::shared_ptr<ServerConn> conn, const std::string& bytes) {
    if (!conn->open || conn->closeWhenFlushed) return;
    auto* u = conn->userId ? user(conn->userId) : nullptr;
    if (u && u->conn == conn) ++u->framesSent;
    conn->queued += bytes;
    // Counts what waits and what is being written, since neither is confirmed as sent. The new
    // bytes are already included, so a single frame above the limit also closes the connection.
    if (conn->queued.size() + conn->inflight.size() > options.maxUnreadBytes) {
        // A client that does not read: what it has not taken is not kept for ever.
        log("a connection that does not read is dropped (" +
            std::to_string(conn->queued.size() + conn->inflight.size()) + " bytes unread)");
        closeConn(conn);
        return;
    }
    // Counts down the frames until a deliberate drop: with dropAfter at 3 the third frame is the
    // last one sent. Later writes return at the top, and pump closes once that frame is out. Zero
    // or less means no drop.
    if (conn->dropAfter > 0 && --conn->dropAfter == 0) {
        conn->dropAfter = -1;
        conn->closeWhenFlushed = true;
        // The session is dropped from this frame on, not when the close is done: what
        // follows in the same turn (a match's end) is kept for the resume, not lost.
        if (u && u->conn == conn) dropped(*u);
    }
    pump(conn);
}

void GameStandin::Impl::pump(const std::shared_ptr<ServerConn>& conn) {
    // One write at a time: two overlapping async_write calls on a socket could mix their bytes.
    // Whoever finds a write under way leaves its bytes in queued, and the handler below picks them
    // up.
    if (conn->writing || !conn->open) return;
    if (conn->queued.empty()) {
        if (conn->closeWhenFlushed) closeConn(conn);
        return;
    }
    // The bytes being sent need a buffer that does not move until the write is done, so they go to
    // inflight while new frames gather in queued. inflight is empty here, as the handler clears it
    // before it pumps again.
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

void GameStandin::Impl::onMessage(const std::shared_ptr<ServerConn>& conn, sorv::Message& m) {
    if (!conn->open) return;
    const Json& c = m.content.is_object() ? m.content : Json::object();
    // Controller 0 carries system requests and 1 the game commands; others are ignored. Only the
    // handshake and the login are served without a session.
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
    // Besides a missing login this stops a connection whose session is now bound to another one.
    if (!u || u->conn != conn) return;
    const std::string command = wire::textOnly(wire::member(c, "c"));
    const Json& p = wire::member(c, "p");
    u->commands.push_back(command);
    extension(*u, command, p.is_object() ? p : Json::object());
}

void GameStandin::Impl::handshake(const std::shared_ptr<ServerConn>& conn, const Json& c) {
    const std::string me = options.host + ":" + std::to_string(port);
    const Json* rt = wire::at(c, "rt");
    // Without "rt" this is a plain handshake. It returns the token that a later resume has to
    // show: the session's if there is one, else the connection's, which login takes over for the
    // session.
    if (!rt) {
        const auto* u = conn->userId ? user(conn->userId) : nullptr;
        sendSystem(conn, HAND_SHAKE, {{"st", u ? u->token : conn->token}, {"si", "#" + me}});
        return;
    }
    const std::string token = wire::textOnly(*rt);
    ServerUser* found = nullptr;
    // Only a person's session without a connection can be resumed, so a token does not take over
    // one that is still connected. An empty token matches nothing.
    for (auto& [id, u] : users)
        if (!u->computer && !token.empty() && u->token == token && !u->conn) found = u.get();
    if (!found || refuseResume) {
        log("resume refused");
        // The connection stays open and gets its own token, so the client can go on with an
        // ordinary login.
        sendSystem(conn, HAND_SHAKE, {{"st", conn->token}, {"si", "#" + me}, {"rs", false}});
        return;
    }
    log("resumed " + found->name);
    // The expiry is stopped before the session is bound again. Both directions, conn in the user
    // and userId in the connection, have to be set, as requests are accepted only when they agree.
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
            if (const auto* v = user(id))
                sendSystem(conn, SET_USER_VARIABLES, coinVariable(*r, *v));
    }
    // If the ended match is still on the board, its snapshot is sent; otherwise the stored end
    // message goes out as it is. Clearing it afterwards keeps the next resume from showing the
    // same end again.
    if (!found->missedEnd.is_null()) {
        const auto* r = room(found->room);
        const Json ended =
            r && r->match && !r->match->running() ? r->match->endedSnapshot(found->id) : Json();
        if (ended.is_null())
            sendExt(found->id, "em", found->missedEnd);
        else
            sendExt(found->id, "recodt", ended);
        found->missedEnd = Json();
    }
    // Last, so the running match is what the client shows in the end, after the news of what went
    // before. A mere viewer gets no such snapshot.
    if (auto* r = room(found->room);
        r && r->game && r->match && r->match->running() && r->match->plays(found->id))
        sendExt(found->id, "recodt", r->match->reconnectSnapshot(found->id));
}

// Compares the room as it was at the drop with the room now: with users 5 and 7 then and 5 and 9
// now, 7 is reported as gone and 9 as come. Those who came and left in between are not mentioned.
// The user itself is never reported as coming.
void GameStandin::Impl::tellComingsAndGoings(ServerUser& u, const ServerRoom& r) {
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

void GameStandin::Impl::login(const std::shared_ptr<ServerConn>& conn, const Json& c) {
    const std::string name = wire::textOnly(wire::member(c, "un"));
    const std::string password = wire::textOnly(wire::member(c, "pw"));
    const Account* account = findAccount(name);
    // A wrong password also causes a reload, since it may have been changed in the file. The
    // account is looked up again because loadAccounts replaces the list that the pointer leads
    // into.
    if (!account || password != account->password) {  // made on the web since the start?
        loadAccounts();
        account = findAccount(name);
    }
    // An account with an empty password cannot log in, although an empty entry would equal it. A
    // refusal leaves the connection open for another try.
    if (!account || account->password.empty() || password != account->password) {
        log("login refused for \"" + name + "\"");
        sendSystem(conn, LOGIN, {{"ep", "Tên đăng nhập hoặc mật khẩu không đúng."}});
        return;
    }
    // The connection's earlier session, and the account's session elsewhere, end here.
    if (conn->userId && conn->userId != account->userId) {
        // The same connection logging in as somebody else: its old session ends at once, with no
        // grace time for a resume.
        if (auto* old = user(conn->userId); old && old->conn == conn) endSession(*old);
    }
    if (auto* existing = user(account->userId)) {
        if (existing->conn && existing->conn != conn) {
            sendExt(existing->id, "los", Json::object());
            existing->conn->userId = 0;
        }
        // Also runs when the same account logs in again on the same connection. The login always
        // builds a fresh session, and this has to end the old one before users gets a new entry
        // under the same id.
        endSession(*existing);
    }
    auto u = std::make_unique<ServerUser>();
    u->id = account->userId;
    u->name = account->nick;
    u->password = account->password;
    u->email = account->email;
    u->avatar = account->avatar;
    // The coin as the servers of every game keep it: the player may come from another game's.
    if (auto shared = sharedCoin(options.sharedCoinsFile, account->userId))
        for (auto& a : accounts)
            if (a.userId == account->userId) a.coin = *shared;
    u->coin = account->coin;
    u->conn = conn;
    // The session takes the token its connection was given at the handshake, which is how a later
    // handshake with "rt" finds it.
    u->token = conn->token;
    conn->userId = u->id;
    auto& ref = *u;
    // Registered before the lists below are sent, because sendExt is given only the id and
    // joinLobby works on a session in place.
    users[u->id] = std::move(u);
    log("login " + ref.name + " (" + std::to_string(ref.id) + ")");
    Json groupNames = Json::array();
    for (const auto& g : groupList)
        groupNames.push_back(g.name);
    sendSystem(conn, LOGIN,
               {{"id", ref.id},
                {"un", ref.name},
                {"zn", ZONE},
                {"pi", 0},
                {"gl", groupNames},
                {"ste", loop.now()}});
    sendGroupList(ref);
    Json levels = Json::array();
    // Each row pairs a level with its square times 100: level 3 has 900 and level 20 has 40000.
    for (int level = 1; level <= 20; ++level)
        levels.push_back({level, level * level * 100});
    sendExt(ref.id, "ult", {{"ult", levels}});
    Json friendIds = Json::array();
    for (int64_t id : social.friends[ref.id])
        friendIds.push_back(id);
    sendExt(ref.id, "lug", {{"lug", friendIds}});
    sendExt(ref.id, "shlr", {{"sm", 2}, {"ns", 0}});
    // The session starts in a lobby: the one the login data names, else the first group
    // the account may enter.
    joinLobby(ref, groupToEnter(ref, wire::member(wire::member(c, "ld"), "ri")));
}

// Tries in order the named group, the group with the given id, the first the coins are enough for,
// and at last the first of all. The first two are returned without looking at the coins; joinLobby
// makes that check and may refuse.
std::string GameStandin::Impl::groupToEnter(const ServerUser& u, const Json& roomInfo) const {
    const std::string named = wire::textOnly(wire::member(roomInfo, "gr"));
    if (findGroup(named)) return named;
    const double id = wire::looseNumber(wire::at(roomInfo, "rid"));
    for (const auto& g : groupList)
        if (g.id == id) return g.name;
    for (const auto& g : groupList)
        if (u.coin >= g.minJoin) return g.name;
    return groupList.empty() ? "" : groupList.front().name;
}

void GameStandin::Impl::sendGroupList(const ServerUser& u) {
    Json rows = Json::array();
    const std::string me = options.host + ":" + std::to_string(port);
    for (const auto& g : groupList) {
        const auto* lobby = room(g.lobbyId);
        // Counts everyone in the group: the people in its lobby and all users at its boards,
        // viewers and computer players included.
        int count = lobby ? static_cast<int>(lobby->users.size()) : 0;
        for (const auto& [id, r] : rooms)
            if (r->game && r->group == g.name) count += static_cast<int>(r->users.size());
        // The bets go out as one text, such as "1000:50000" for the first group. The fields are
        // known by position, so their order matters.
        rows.push_back({g.id, g.name, count, me, 500, amount(g.minJoin),
                        std::to_string(static_cast<int64_t>(g.minBet)) + ":" +
                            std::to_string(static_cast<int64_t>(g.maxBet)),
                        g.type});
    }
    sendExt(u.id, "lgi", {{"lgd", rows}});
}

// Only the connection goes: the user stays in users and keeps room and seat, so a match can go on
// without it. The session ends if no resume comes within resumeGraceMs.
void GameStandin::Impl::dropped(ServerUser& u) {
    log("connection of " + u.name + " dropped; the session waits for its resume");
    u.conn.reset();
    // Remembered for tellComingsAndGoings, which needs the state at the drop to work out what the
    // client missed.
    if (const auto* r = room(u.room)) u.roomUsersAtDrop = r->users;
    // The timer holds the id, as the session may have ended by another way before it fires; the
    // check for a connection covers a resume.
    const int64_t id = u.id;
    u.expiry = later(options.resumeGraceMs, [this, id] {
        if (auto* v = user(id); v && !v->conn) endSession(*v);
    });
}

void GameStandin::Impl::endSession(ServerUser& u) {
    cancel(u.expiry);
    u.expiry = 0;
    if (u.room) {
        const int64_t roomId = u.room;
        // The room is left while the user still exists, since the match and the notices refer to
        // it. keepCoin comes after, so it sees any change of coins the leaving brings.
        leaveRoom(u, true);
        (void)roomId;
    }
    keepCoin(u);
    if (u.conn) u.conn->userId = 0;
    // Destroys the user, so the reference passed in must not be used after this call.
    users.erase(u.id);
}

void GameStandin::Impl::system(ServerUser& u, int request, const Json& c) {
    switch (request) {
        case JOIN_LOBBY:
            joinLobby(u, wire::textOnly(wire::member(c, "gr")));
            break;
        case SPECTATOR_TO_PLAYER: {
            auto* r = room(u.room);
            const int seat = wire::int32Wrapped(wire::member(c, "p"));
            // canSit does not look at the lower bound, so zero and negative seats are turned away
            // here without a message.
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

void GameStandin::Impl::extension(ServerUser& u, const std::string& command, const Json& p) {
    ServerRoom* r = room(u.room);
    // Stays null in a lobby or outside any room. Commands up to the check on `board` work
    // anywhere; those after it need a board and are otherwise dropped without an answer.
    ServerRoom* board = r && r->game ? r : nullptr;
    if (command == "cr") return createBoard(u, p);
    if (command == "088") return refreshCoin(u);
    if (command == "jr") return joinBoard(u, p);
    if (command == "qp") return quickPlay(u);
    if (command == "pwb") return passwordBoard(u, p);
    if (command == "umb") {
        sendExt(u.id, "umb", {{"mxi", "10"}, {"mmi", "1"}});
        return;
    }
    // Accepted without an answer. They have still counted as a sign of life, because any received
    // data renews lastHeard.
    if (command == "ping" || command == "utp" || command == "gecr" || command == "176") return;
    if (command == "iv") return social.invite(u, p);
    if (command == "cfi") return social.answerInvitation(u, p);
    if (command == "af") return social.askFriend(u, p);
    if (command == "caf") return social.answerFriend(u, p);
    if (command == "ib") return social.itemBar(u, p);
    if (command == "jpi") {
        sendExt(u.id, "jpi", {{"nt", 2}, {"arn", social.jackpotWinners}});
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
        // Only "sm" 1 gets an answer; other values end here too and do not fall through to the
        // board commands.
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
        // Just the value 1 locks; anything else, a missing field included, unlocks. Only the owner
        // gets this far.
        board->locked = wire::looseInt32(wire::at(p, "lb")) == 1;
        lockChanged(*board);
    } else if (command == "csb") {
        if (board->owner != u.id) return;
        board->status = clientText(wire::member(p, "bst"));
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
        // A running match keeps the settings it began with. The new ones wait in nextSettings,
        // where a second change before the end replaces the first.
        if (board->match && board->match->running())
            board->nextSettings = p;
        else
            applySettings(*board, p);
    } else if (command == "rsg") {
        requestStart(u, *board, p);
    } else if (command == "resg") {
        answerStart(u, *board, wire::truthy(wire::member(p, "casm")));
    } else if (command == "g") {
        if (p.dump().size() > options.maxGameCommandBytes) return;  // no move is that long
        // A running match gets the command first. Without one, boardIdleCommand may handle it, and
        // only if it reports true is the start by a computer owner considered again.
        if (board->match && board->match->running())
            board->match->onGameCommand(u.id, p);
        else if (boardIdleCommand(options.gameId, *this, *board, u.id, p))
            seatTaken(*board);  // a stack topped up may let the computer owner start
    } else if (command == "lrbu") {
        standUp(u, *board);
    } else if (command == "ch") {
        social.chat(u, *board, p);
    }
}

}  // namespace standin
