// The game-server stand-in: boards (creating, joining, passwords, locks, settings), the start
// agreement and the matches the engines play there.
#include "GameStandinImpl.h"

namespace standin {

// Makes a board in the group of the room the user is in. Every check comes before leaveRoom, so a
// refused request leaves the user where he was. The new board is announced to the lobby before its
// owner sits down in seat 1.
void GameStandin::Impl::createBoard(ServerUser& u, const Json& p) {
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
    // The coin must cover the stake times betCondition: with a condition of 10, a stake of 1000
    // needs 10000.
    if (u.coin < bet * options.betCondition) {
        sendExt(u.id, "err",
                {{"ec", 0}, {"msg", "Bạn không đủ tiền để tạo bàn với mức cược này."}});
        return;
    }
    std::string rules;
    if (const Json* v = wire::at(p, "rules"); v && v->is_string()) rules = clientText(*v);
    const bool solo = wire::truthy(wire::member(p, "isolo"));
    const bool gopGa = wire::truthy(wire::member(p, "isGopGa"));
    // A copy, because leaveRoom can remove the room that current points to.
    const std::string group = current->group;
    leaveRoom(u, false);
    auto& board = makeBoard(group, bet, timeOut, rules, solo, gopGa);
    board.owner = u.id;
    if (auto* lobby = lobbyOf(group)) toRoom(*lobby, CREATE_ROOM, {{"r", roomArray(board)}});
    enterBoard(u, board, 1);
    // A computer player comes to the last seat, as the server's own boards have theirs, and the
    // dealer notice gives the owner his start: he can start at once, and the seats between stay
    // free for people.
    seatComputer(board, board.maxUser, "Máy Hùng", false);
    if (!boardRunsByItself(options.gameId)) extToRoom(board, "du", {{"uid", u.id}});
}

// Without "pos" the seat is -1, which enters as a viewer. A refusal by enterBoard carries its own
// message, so its result is not looked at here.
void GameStandin::Impl::joinBoard(ServerUser& u, const Json& p) {
    ServerRoom* board = boardById(p);
    if (!board) {
        sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bàn chơi không còn nữa."}});
        return;
    }
    const Json* posValue = wire::at(p, "pos");
    const int seat = posValue ? wire::looseInt32(posValue) : -1;
    // The lock only stops newcomers: someone already at the board passes, so a viewer can still
    // ask for a seat. The error code is WRONG_PASSWORD when a password would open the board, and 0
    // when none is set.
    if (board->locked && u.room != board->id) {
        sendExt(u.id, "err",
                {{"ec", board->password.empty() ? 0 : WRONG_PASSWORD},
                 {"msg", "Bàn đã khóa, bạn cần mật khẩu để vào."}});
        return;
    }
    enterBoard(u, *board, seat);
}

// Two requests share this command: "sp" sets the password of the board the owner is in, and "jrwp"
// enters a board with one. Other values of "scm" are ignored.
void GameStandin::Impl::passwordBoard(ServerUser& u, const Json& p) {
    const std::string sub = wire::textOnly(wire::member(p, "scm"));
    const std::string password = clientText(wire::member(p, "pass"));
    if (sub == "sp") {
        ServerRoom* board = room(u.room);
        if (!board || !board->game || board->owner != u.id) return;
        board->password = password;
        // The lock follows the password, so setting an empty one opens the board again.
        board->locked = !password.empty();
        lockChanged(*board);
        // The board id goes out as text here, while the "lb" notice in lockChanged carries it as a
        // number.
        const Json notice = {{"rid", std::to_string(board->id)}, {"rd", password.empty() ? 0 : 1}};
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
    // A board locked without a password takes nobody new, whatever password comes.
    if (board->locked && board->password.empty() && u.room != board->id) {
        sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bàn đã khóa."}});
        return;
    }
    // A board without a password reaches this point only when it is unlocked or the user is
    // already there, and then whatever password was sent is ignored.
    if (!board->password.empty() && password != board->password) {
        sendExt(u.id, "err", {{"ec", WRONG_PASSWORD}, {"msg", "Mật khẩu không đúng."}});
        return;
    }
    const Json* posValue = wire::at(p, "pos");
    enterBoard(u, *board, posValue ? wire::looseInt32(posValue) : -1);
}

void GameStandin::Impl::lockChanged(ServerRoom& board) {
    boardChanged(board);
    const Json notice = {{"lb", board.locked ? 1 : 0}, {"rid", board.id}};
    extToRoom(board, "lb", notice);
    if (auto* lobby = lobbyOf(board.group)) extToRoom(*lobby, "lb", notice);
}

// Picks the fullest open board of the user's group that has a free seat and a stake he can afford,
// leaving out the one he is at.
void GameStandin::Impl::quickPlay(ServerUser& u) {
    ServerRoom* current = room(u.room);
    const std::string group = current ? current->group : "";
    ServerRoom* best = nullptr;
    for (auto& [id, r] : rooms) {
        if (!r->game || r->group != group || r->locked || r->freeSeat() < 0 ||
            u.coin < r->betCoin * options.betCondition || r->id == u.room)
            continue;
        // Only a strictly fuller board replaces the choice, so a tie goes to the lowest id, the
        // map's order. With boards 7, 9 and 12 holding 2, 3 and 3 players, 9 is chosen.
        if (!best || r->seatedCount() > best->seatedCount()) best = r.get();
    }
    if (!best) {
        sendExt(u.id, "qp", Json::object());
        return;
    }
    enterBoard(u, *best, best->freeSeat());
}

void GameStandin::Impl::kick(ServerUser& u, ServerRoom& board, const Json& p) {
    // Only the owner may do this, and not while a match runs, so no player is taken out of a
    // running match.
    if (board.owner != u.id || (board.match && board.match->running())) return;
    if (wire::looseInt32(wire::at(p, "scm")) != 1) return;  // no blacklist is kept here
    for (const auto& id : wire::arrayOrEmpty(wire::member(p, "lui"))) {
        auto* v = user(idFrom(wire::numberOrNaN(id)));
        // The owner's own id and ids not at this board are skipped. The others lose their seat
        // through standUp, not leaveRoom.
        if (v && v->id != u.id && board.has(v->id)) standUp(*v, board);
    }
}

// Values outside those limits are not taken.
void GameStandin::Impl::applySettings(ServerRoom& board, const Json& p) {
    const double bet = wire::looseNumber(wire::at(p, "bc"));
    const int timeOut = wire::looseInt32(wire::at(p, "to"));
    if (betAllowed(board.group, bet)) board.betCoin = bet;
    if (timeOutAllowed(timeOut)) board.timeOut = timeOut;
    if (const Json* v = wire::at(p, "rules"); v && v->is_string()) board.rules = clientText(*v);
    // The presence check keeps a missing flag apart from a false one, which would otherwise switch
    // the setting off.
    if (wire::at(p, "isolo")) board.solo = wire::truthy(wire::member(p, "isolo"));
    if (wire::at(p, "isGopGa")) board.gopGa = wire::truthy(wire::member(p, "isGopGa"));
    boardChanged(board);
    // Built from the board after the changes, so a refused stake is announced as the old one still
    // in force.
    const Json notice = {{"bc", amount(board.betCoin)}, {"to", board.timeOut},
                         {"rules", board.rules},        {"rid", board.id},
                         {"isolo", board.solo},         {"isGopGa", board.gopGa}};
    extToRoom(board, "ubt", notice);
    if (auto* lobby = lobbyOf(board.group)) extToRoom(*lobby, "ubt", notice);
}

void GameStandin::Impl::requestStart(ServerUser& u, ServerRoom& board, const Json& p) {
    if (board.owner != u.id) {
        sendExt(u.id, "err", {{"ec", START_GAME}, {"msg", "Chỉ chủ bàn mới được bắt đầu ván."}});
        return;
    }
    // A non-empty agreement means the players are still being asked, so a second request is
    // dropped.
    if ((board.match && board.match->running()) || !board.agreement.empty()) return;
    if (board.seatOf(u.id) <= 0) {
        sendExt(u.id, "err", {{"ec", START_GAME}, {"msg", "Bạn cần ngồi vào bàn để bắt đầu."}});
        return;
    }
    const double bet = wire::looseNumber(wire::at(p, "bc"));
    // The stake already in force passes without the range check, and so does a request naming
    // none. Another stake must fit the group, or nothing is applied at all.
    if (wire::at(p, "bc") && bet != board.betCoin && !betAllowed(board.group, bet)) {
        sendExt(u.id, "err",
                {{"ec", START_GAME}, {"msg", "Mức cược không hợp lệ cho khu vực này."}});
        return;
    }
    applySettings(board, p);
    askToStart(board);
}

// Asks everyone seated whether to start. Besides the owner's request, the timer in matchEnded
// comes here, so the guard is repeated.
void GameStandin::Impl::askToStart(ServerRoom& board) {
    if ((board.match && board.match->running()) || !board.agreement.empty()) return;
    fillWithComputers(board);
    const Json question = {{"rules", board.rules},
                           {"to", board.timeOut},
                           {"bc", amount(board.betCoin)},
                           {"isolo", board.solo},
                           {"isGopGa", board.gopGa}};
    for (const auto& [id, seat] : board.seats) {
        auto* v = user(id);
        if (!v || seat <= 0) continue;
        // Null marks an answer still awaited; computer players agree at once. Viewers are not
        // asked.
        board.agreement[id] = v->computer ? Json(true) : Json();
    }
    // Walks a copy, since sending can drop a connection and the agreement could change during the
    // loop.
    for (const auto& [id, answer] : std::map<int64_t, Json>(board.agreement))
        if (answer.is_null()) sendExt(id, "resg", question);
    const int64_t roomId = board.id;
    // Keeps the room id rather than the reference, because the board may be gone when the time is
    // up.
    board.agreementTimer = later(options.startAgreementMs, [this, roomId] {
        if (auto* b = room(roomId)) {
            b->agreementTimer = 0;
            // Silence counts as a no, so settleAgreement makes these players stand up.
            for (auto& [id, answer] : b->agreement)
                if (answer.is_null()) answer = false;
            settleAgreement(*b);
        }
    });
    // Needed when nobody has to be waited for, as with computers alone. It comes after the timer
    // is set, so that settling can cancel it.
    settleAgreement(board);
}

void GameStandin::Impl::answerStart(ServerUser& u, ServerRoom& board, bool agree) {
    auto it = board.agreement.find(u.id);
    // Only the first answer of someone who was asked counts; later ones change nothing.
    if (it == board.agreement.end() || !it->second.is_null()) return;
    it->second = agree;
    settleAgreement(board);
}

// Runs after each answer and does nothing until the last one is in. Then it stops the timer, makes
// those who refused stand up, and starts the match with the rest.
void GameStandin::Impl::settleAgreement(ServerRoom& board) {
    if (board.agreement.empty()) return;
    for (const auto& [id, answer] : board.agreement)
        if (answer.is_null()) return;
    cancel(board.agreementTimer);
    board.agreementTimer = 0;
    // Taken off the board before anyone stands up, so the agreement is already closed for whatever
    // standUp sets off.
    auto answers = std::move(board.agreement);
    board.agreement.clear();
    std::vector<int64_t> players;
    for (const auto& [id, answer] : answers) {
        auto* v = user(id);
        // Someone may have left or stood up since being asked; he is passed over even if he
        // agreed.
        if (!v || board.seatOf(id) <= 0) continue;
        if (answer == true)
            players.push_back(id);
        else
            standUp(*v, board);
    }
    // With three asked and answers yes, no and none, two stand up and one player remains, so no
    // match starts.
    if (players.size() < 2) {
        sendExt(board.owner, "err",
                {{"ec", START_GAME}, {"msg", "Không đủ người chơi để bắt đầu ván."}});
        return;
    }
    // The answers come in id order, but the match gets its players by seat: ids 12, 40 and 900001
    // in seats 3, 1 and 4 become 40, 12, 900001.
    std::sort(players.begin(), players.end(),
              [&](int64_t a, int64_t b) { return board.seatOf(a) < board.seatOf(b); });
    startMatch(board, players);
}

// Each success takes one seat, so the loop ends when the board is full. The four names are used in
// turn.
void GameStandin::Impl::fillWithComputers(ServerRoom& board) {
    static const char* names[] = {"Máy An", "Máy Bảo", "Máy Chi", "Máy Đạt"};
    int i = 0;
    // One that cannot afford the stake cannot sit, nor can any other: the seats stay free.
    while (board.freeSeat() > 0)
        if (!seatComputer(board, board.freeSeat(), names[i++ % 4], true)) return;
}

bool GameStandin::Impl::seatComputer(ServerRoom& board, int seat, const std::string& name, bool filler) {
    auto& bot = makeComputer(name);
    bot.filler = filler;
    if (enterBoard(bot, board, seat)) return true;
    // The computer player was registered before trying the seat, so a failure has to take it out
    // of users again.
    users.erase(bot.id);
    return false;
}

// --- matches -------------------------------------------------------------------------------

void GameStandin::Impl::startMatch(ServerRoom& board, const std::vector<int64_t>& players) {
    // The first match of board 1001 gets 1001001, the next one 1001002.
    board.matchId = board.matchId ? board.matchId + 1 : board.id * 1000 + 1;
    board.match = makeBoardMatch(options.gameId, *this, board);
    boardChanged(board);
    extToRoom(board, "umi", {{"rid", board.id}});
    log("match " + std::to_string(board.matchId) + " at board " + board.name + " starts");
    board.match->start(players);
}

// Called by the match itself as it ends. The result goes out first, then coins are kept and
// waiting settings applied; clearing seats and asking for the next match are left to a timer.
void GameStandin::Impl::matchEnded(ServerRoom& board, const Json& endMessage) {
    ++board.matchesPlayed;
    log("match " + std::to_string(board.matchId) + " at board " + board.name +
        " ends: " + endMessage.value("rd", Json::array()).dump());
    // Who is away before the message goes: one whose connection closes with this very frame
    // has had it.
    std::vector<ServerUser*> away;
    for (int64_t id : board.users)
        if (auto* v = user(id); v && !v->computer && !v->conn) away.push_back(v);
    extToRoom(board, "em", endMessage);
    for (auto* v : away) v->missedEnd = endMessage;
    for (int64_t id : board.users)
        if (auto* v = user(id); v && !v->computer) keepCoin(*v);
    // Applied only after the end message, so the finished match is reported before a new stake is
    // announced. The field is reset to null so the settings count once.
    if (!board.nextSettings.is_null()) {
        const Json next = std::move(board.nextSettings);
        board.nextSettings = Json();
        applySettings(board, next);
    }
    boardChanged(board);
    // The match is still on the stack: what may remove the board waits for the loop, and for
    // the end to be shown at the seats.
    const int64_t id = board.id;
    later(board.match ? board.match->restAfterEndMs() : 0, [this, id] {
        auto* b = room(id);
        // The board may have been removed, or another match started, during the rest.
        if (!b || (b->match && b->match->running())) return;
        // Computer players who only filled seats for the match, and those who cannot pay the
        // next stake, leave: the seats are free for people again.
        for (int64_t uid : std::vector<int64_t>(b->users)) {
            auto* v = user(uid);
            if (v && v->computer && (v->filler || v->coin < b->betCoin)) {
                leaveRoom(*v, false);
                users.erase(uid);
                // The last leaver can take the board with him, and b would then point to nothing.
                if (!room(id)) return;
            }
        }
        // Without people a board is removed, except a seeded one, which stays.
        if (!hasPeople(*b) && !b->seeded) {
            removeBoard(*b);
            return;
        }
        if (boardDealsNextMatch(options.gameId, *this, *b))
            askToStart(*b);
        else
            seatTaken(*b);  // a computer owner starts the next match
    });
}

}  // namespace standin
