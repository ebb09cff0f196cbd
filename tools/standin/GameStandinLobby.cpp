// The game-server stand-in: the world at start, the wire forms of users and rooms, the lobby and
// the rooms people enter and leave.
#include "GameStandinImpl.h"

namespace standin {

// Builds the starting world: a lobby room for each group, the boards from the options, then the
// system board if this game has one. Groups must be in place first, because a board is only made
// when findGroup knows its group.
void GameStandin::Impl::seed() {
    const std::vector<std::tuple<std::string, int, double, double, double>> groups = {
        {"Phòng B1", 1, 0, 1000, 50000},
        {"Phòng A1", 2, 50000, 5000, 500000},
        {"Phòng VIP", 3, 1000000, 50000, 5000000},
    };
    // One counter numbers both the group and its lobby room, so the three groups take ids 1, 2 and
    // 3. Boards start above 1000 (see makeBoard), which keeps the two ranges apart in the shared
    // rooms map.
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
    size_t index = 0;
    // Seats up to `count` computer players, capped at the board's seats, and makes the first one
    // the owner. nameIndex lives outside the lambda, so the names go on from board to board and
    // start over after the eighth.
    const auto seatComputers = [&](ServerRoom& room, int count) {
        for (int i = 0; i < count && i < room.maxUser; ++i) {
            auto& bot = makeComputer(names[nameIndex++ % 8]);
            addToRoom(bot, room, room.freeSeat(), false);
            if (!room.owner) room.owner = bot.id;
        }
    };
    for (const auto& b : options.boards) {
        // A configured board whose group is unknown is skipped and does not use up an index: if
        // the second of three is skipped, the third is handed to seededBoardMade with index 1.
        if (!findGroup(b.group)) continue;
        auto& room = makeBoard(b.group, b.betCoin, b.timeOut, "", false, false);
        // Marks the board as permanent: afterBoardLeave removes an unseeded board once no people
        // are left, but keeps this one.
        room.seeded = true;
        room.password = b.password;
        room.locked = !b.password.empty();
        seededBoardMade(options.gameId, room, index++);
        seatComputers(room, b.computerPlayers);
    }
    if (hasSystemBoard(options.gameId) && findGroup("Phòng B1")) {
        auto& room = makeBoard("Phòng B1", 1000, 20, "", false, false);
        room.name = "Default_" + room.name;
        room.seeded = true;
        seededBoardMade(options.gameId, room, index++);
        seatComputers(room, 2);
    }
}

// The returned reference stays valid after the move into users, since only the owning pointer
// moves and not the object. It ends when the entry is erased, as removeBoard does for computer
// players on its board.
ServerUser& GameStandin::Impl::makeComputer(const std::string& baseName) {
    auto u = std::make_unique<ServerUser>();
    u->id = nextComputerId++;
    // The last three digits of the id tell computers with the same base name apart: id 2017 with
    // "Máy Lan" gives "Máy Lan 17".
    u->name = baseName + " " + std::to_string(u->id % 1000);
    u->computer = true;
    u->coin = 50000000;
    u->level = 5;
    u->avatar = "guestavatar.gif";
    auto& ref = *u;
    users[u->id] = std::move(u);
    return ref;
}

ServerRoom& GameStandin::Impl::makeBoard(const std::string& group, double betCoin, int timeOut,
                                         const std::string& rules, bool solo, bool gopGa) {
    auto room = std::make_unique<ServerRoom>();
    // The running number gives both the id and the visible name: number 7 becomes room 1007 named
    // "7". The name can be changed later, so look a board up by id.
    const int64_t no = nextBoardNo++;
    room->id = 1000 + no;
    room->name = std::to_string(no);
    room->group = group;
    room->game = true;
    room->maxUser = solo ? 2 : boardSeats(options.gameId);
    room->betCoin = betCoin;
    room->timeOut = timeOut;
    room->rules = rules;
    room->solo = solo;
    room->gopGa = gopGa;
    auto& ref = *room;
    rooms[room->id] = std::move(room);
    return ref;
}

Json GameStandin::Impl::userVariables(const ServerUser& u) const {
    return Json::array({triple("nn", u.name), triple("c", amount(u.coin)), triple("ep", u.avatar),
                        triple("lvn", u.level), triple("utid", 0), triple("cu", 0), triple("gd", 1),
                        triple("es", u.level * 100), triple("uid", u.id),
                        triple("bt", options.betCondition)});
}

// Walks the seats from 1 up rather than the user list, so the rows come out in seat order. Viewers
// hold seat -1 and are never reached, and empty seats are left out, so a row's place in the list
// is not its seat; "pos" is.
Json GameStandin::Impl::arrNick(const ServerRoom& r) const {
    Json list = Json::array();
    for (int s = 1; s <= r.maxUser; ++s) {
        const auto* u = user(r.userAt(s));
        if (!u) continue;
        list.push_back({{"uid", u->id},
                        {"nn", u->name},
                        {"c", amount(u->coin)},
                        {"pos", s},
                        {"ava", u->avatar},
                        {"lvn", u->level},
                        {"utid", 0},
                        {"cu", 0}});
    }
    return list;
}

// A lobby gets three variables, a board the full set. The password itself is never put in: "pass"
// only says whether there is one. "arn" carries the player list as JSON text inside the JSON, and
// "st" is the loop's time at the moment of the call.
Json GameStandin::Impl::roomVariables(const ServerRoom& r) const {
    const RoomGroup* g = findGroup(r.group);
    if (!r.game) {
        return Json::array(
            {triple("rid", g ? g->id : 0), triple("rn", r.name), triple("rti", g ? g->type : 1)});
    }
    int viewers = 0;
    for (const auto& [id, s] : r.seats)
        if (s < 0) ++viewers;
    const auto* owner = user(r.owner);
    Json vars = Json::array({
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
    // Variables a game's engine keeps on the board (the dice game's stake limit "mb").
    if (r.tableState.is_object() && r.tableState.contains("roomVars"))
        for (const auto& [name, value] : r.tableState["roomVars"].items()) vars.push_back(triple(name, value));
    return vars;
}

// The fields are told apart by position alone, so their order must not change. A lobby has nine
// and counts all its users; a board has twelve, counts only seated players at the seventh place
// and adds viewers, the viewer limit and the owner at the end.
Json GameStandin::Impl::roomArray(const ServerRoom& r) const {
    int players = 0, viewers = 0;
    for (const auto& [id, s] : r.seats)
        (s > 0 ? players : viewers)++;
    if (!r.game)
        return Json::array({r.id, r.name, r.group, false, false, false,
                            static_cast<int>(r.users.size()), r.maxUser, roomVariables(r)});
    return Json::array({r.id, r.name, r.group, true, false, !r.password.empty(), players, r.maxUser,
                        roomVariables(r), viewers, r.maxSpectator, r.owner});
}

// A board's variables changed: everybody who sees the board hears it.
void GameStandin::Impl::boardChanged(ServerRoom& r) {
    if (rooms.find(r.id) == rooms.end()) return;
    // Built once, so the board and its lobby get the same variables. Call this after the change is
    // complete, as the values are read here.
    const Json notice = {{"r", r.id}, {"vl", roomVariables(r)}};
    toRoom(r, SET_ROOM_VARIABLES, notice);
    if (auto* lobby = lobbyOf(r.group)) {
        toRoom(*lobby, SET_ROOM_VARIABLES, notice);
        extToRoom(*lobby, "urd", {{"rid", std::to_string(r.id)}});
    }
}

// Only adds: it does not take the user out of an earlier room or check the seat. Callers run
// leaveRoom and canSit first, otherwise the user would be listed in two rooms. In a lobby the seat
// given is ignored and stored as -1.
void GameStandin::Impl::addToRoom(ServerUser& u, ServerRoom& r, int seat, bool notify) {
    u.room = r.id;
    r.users.push_back(u.id);
    r.seats[u.id] = r.game ? seat : -1;
    if (!notify) return;
    Json notice = {{"r", r.id}, {"u", userArray(u, r)}};
    if (r.game) notice["ron"] = r.owner;
    toRoom(r, USER_ENTER_ROOM, notice, u.id);
}

// Takes the user out of the room it is in; `lost` when the session ends.
void GameStandin::Impl::leaveRoom(ServerUser& u, bool lost) {
    ServerRoom* r = room(u.room);
    u.room = 0;
    if (!r) return;
    // The match hears of the leaving while the user is still listed and seated in the room; the
    // erasures below would take that away.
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
    // Done after the user is out of r->users, so nextOwner cannot choose the one who leaves, and
    // before the notices, which carry the new owner.
    if (r->owner == u.id) r->owner = nextOwner(*r);
    if (lost)
        toRoom(*r, USER_LOST,
               {{"u", Json::array({u.id})},
                {"ljr", Json::array({r->id})},
                {"lro", Json::array({r->owner})}});
    else
        toRoom(*r, USER_EXIT_ROOM, {{"u", Json::array({u.id})}, {"r", r->id}, {"ron", r->owner}});
    // May destroy the room, so neither this method nor its callers may use the reference to it
    // afterwards.
    afterBoardLeave(*r);
}

// Returns the user with the lowest rank, or 0 when the room has no known user.
int64_t GameStandin::Impl::nextOwner(const ServerRoom& r) const {
    int64_t best = 0;
    int bestSeat = 1000;
    for (int64_t id : r.users) {
        const auto* v = user(id);
        if (!v) continue;
        // People before computer players, seated before viewers.
        const int seat = r.seatOf(id);
        // Worked ranks: a person in seat 3 gets 3, a person watching 50, a computer in seat 1 gets
        // 101, a computer watching 150. Equal ranks, as with two watching people, go to the one
        // who entered first.
        const int rank = (v->computer ? 100 : 0) + (seat > 0 ? seat : 50);
        if (rank < bestSeat) {
            bestSeat = rank;
            best = id;
        }
    }
    return best;
}

void GameStandin::Impl::afterBoardLeave(ServerRoom& r) {
    // A board without people stays while its match runs, so the match does not lose its room
    // midway. Its removal then needs another call once the match is over.
    if (!hasPeople(r) && !r.seeded && !(r.match && r.match->running())) {
        removeBoard(r);
        return;
    }
    boardChanged(r);
}

void GameStandin::Impl::removeBoard(ServerRoom& r) {
    // Copied because the erase below destroys the room, and the lobby's notice still needs both
    // values.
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

void GameStandin::Impl::joinLobby(ServerUser& u, const std::string& groupName) {
    // With no name given, the group of the user's present room is taken, else the first group. It
    // is a copy, since leaveRoom below may destroy the board whose group was read.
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
    // Checked before leaveRoom, so a refused user stays where it was. For example, 900000 coins do
    // not open the group with a minJoin of 1000000.
    if (u.coin < g->minJoin) {
        sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để vào khu vực này."}});
        return;
    }
    if (u.room) leaveRoom(u, false);
    ServerRoom* lobby = room(g->lobbyId);
    log(u.name + " in the lobby of " + g->name);
    addToRoom(u, *lobby, -1, true);
    // Collected after addToRoom, so the list the user receives includes the user itself.
    Json list = Json::array();
    for (int64_t id : lobby->users)
        if (auto* v = user(id)) list.push_back(userArray(*v, *lobby));
    sendSystem(u.id, JOIN_ROOM, {{"r", roomArray(*lobby)}, {"ul", list}});
    // The game's seat count first: the lobby's rows count players against it as they are made.
    sendExt(u.id, "ump", {{"map", boardSeats(options.gameId)}, {"mip", BOARD_MIN_PLAYERS}});
    Json boards = Json::array();
    for (const auto& [id, r] : rooms)
        if (r->game && r->group == g->name) boards.push_back(roomArray(*r));
    sendSystem(u.id, SUBSCRIBE_LOBBY, {{"rl", boards}});
    // Which locked boards take a password, as a change of one would tell: the lobby asks for it.
    for (const auto& [id, r] : rooms)
        if (r->game && r->group == g->name && !r->password.empty())
            sendExt(u.id, "cbps", {{"rid", std::to_string(r->id)}, {"rd", 1}});
}

// Puts the user at the board, as a viewer (seat -1) or in a seat; false with a message.
bool GameStandin::Impl::enterBoard(ServerUser& u, ServerRoom& r, int seat) {
    // Tested before anything changes: a refusal leaves the user in its old room, and canSit has
    // already sent the message.
    if (seat > 0 && !canSit(u, r, seat)) return false;
    // Already here: a viewer may take the seat, while asking to watch changes nothing, so a seated
    // player stays seated. Going through leaveRoom instead could remove the very board being
    // entered.
    if (u.room == r.id) {
        if (seat > 0) sit(u, r, seat);
        return true;
    }
    if (u.room) leaveRoom(u, false);
    if (!u.computer)
        log(u.name + " at board " + r.name +
            (seat > 0 ? ", seat " + std::to_string(seat) : ", watching"));
    addToRoom(u, r, seat > 0 ? seat : -1, true);
    Json list = Json::array();
    for (int64_t id : r.users)
        if (auto* v = user(id)) list.push_back(userArray(*v, r));
    // Sent before the match data below, so the client has the room and its users when the state of
    // play arrives.
    sendSystem(u.id, JOIN_ROOM, {{"r", roomArray(r)}, {"ul", list}});
    if (r.match && r.match->running()) {
        sendExt(u.id, "gd", r.match->viewerSnapshotFor(u.id));
        r.match->onEnter(u.id);
    } else if (boardRunsByItself(options.gameId) && !u.computer) {
        // On boards that run by themselves the first person to enter sets the match going.
        // startMatch may leave none running, hence the second look before onEnter.
        startMatch(r, {});
        if (r.match && r.match->running()) r.match->onEnter(u.id);
    }
    boardChanged(r);
    if (seat > 0) seatTaken(r);
    return true;
}

// Checks the upper bound only, so callers make sure that seat is above 0. Each refusal sends its
// own message.
bool GameStandin::Impl::canSit(ServerUser& u, ServerRoom& r, int seat) {
    if (seat > r.maxUser) {
        sendExt(u.id, "err", {{"ec", 0}, {"msg", "Ghế này không có."}});
        return false;
    }
    const int64_t at = r.userAt(seat);
    // The user's own seat does not count as taken.
    if (at && at != u.id) {
        sendExt(u.id, "err", {{"ec", 0}, {"msg", "Ghế này đã có người ngồi."}});
        return false;
    }
    // The coins must cover the bet times betCondition: with a bet of 1000 and a condition of 10,
    // 9999 is refused and 10000 is enough.
    if (u.coin < r.betCoin * options.betCondition) {
        sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để ngồi bàn này."}});
        return false;
    }
    return true;
}

// Expects canSit to have passed, as it overwrites the seat without looking. A player who already
// has a seat is left there, so this cannot be used to change seats.
void GameStandin::Impl::sit(ServerUser& u, ServerRoom& r, int seat) {
    if (r.seatOf(u.id) > 0) return;
    r.seats[u.id] = seat;
    if (!r.owner || (user(r.owner) && user(r.owner)->computer && false)) r.owner = u.id;
    toRoom(r, SPECTATOR_TO_PLAYER, {{"u", u.id}, {"r", r.id}, {"p", seat}, {"ron", r.owner}});
    boardChanged(r);
    seatTaken(r);
}

void GameStandin::Impl::standUp(ServerUser& u, ServerRoom& r) {
    const int seat = r.seatOf(u.id);
    if (seat <= 0) return;
    // Before the seat is given up, as in leaveRoom, so the match still finds the player seated.
    // Unlike there, the user stays in the room as a viewer and the owner does not change.
    if (r.match && r.match->running() && r.match->plays(u.id)) r.match->onLeave(u.id);
    r.seats[u.id] = -1;
    r.agreement.erase(u.id);
    toRoom(r, PLAYER_TO_SPECTATOR, {{"u", u.id}, {"r", r.id}, {"p", seat}, {"ron", r.owner}});
    boardChanged(r);
}

// A person sat at a board a computer player owns: the owner starts after a while.
void GameStandin::Impl::seatTaken(ServerRoom& r) {
    auto* owner = user(r.owner);
    // A nonzero autoStartTimer means one is already waiting, so more people sitting down neither
    // add a second start nor push the first one back.
    if (!owner || !owner->computer || r.autoStartTimer || (r.match && r.match->running())) return;
    // The timer keeps the id and not the reference, as the board may be gone when it fires.
    const int64_t id = r.id;
    r.autoStartTimer = later(options.autoStartMs, [this, id] {
        auto* b = room(id);
        if (!b) return;
        // Cleared first, so a later seatTaken can set a new timer even if nobody able to play is
        // seated now.
        b->autoStartTimer = 0;
        bool person = false;
        for (const auto& [uid, s] : b->seats)
            if (auto* v = user(uid); v && s > 0 && !v->computer && seatCanPlay(options.gameId, *b, uid))
                person = true;
        if (person) askToStart(*b);
    });
}

}  // namespace standin
