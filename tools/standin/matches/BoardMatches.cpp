#include "GameServerState.h"
#include "MatchSupport.h"

namespace standin {

namespace {
constexpr int kTienLenGameId = 40;
constexpr int kSamLocGameId = 201;
constexpr int kLiengGameId = 200;
constexpr int kTaiXiuGameId = 45;
constexpr int kMauBinhGameId = 34;
constexpr int kPhomGameId = 41;
constexpr int kXiToGameId = 42;
constexpr int kChanGameId = 250;
}  // namespace

// The engine of each game with one here; the boards of any other game relay its players' moves.
std::unique_ptr<BoardMatch> makeBoardMatch(int gameId, MatchHost& host, ServerRoom& room) {
    if (gameId == kTienLenGameId) return makeTienLenMatch(host, room);
    if (gameId == kSamLocGameId) return makeSamLocMatch(host, room);
    if (gameId == kLiengGameId) return makeLiengMatch(host, room);
    if (gameId == kTaiXiuGameId) return makeTaiXiuMatch(host, room);
    if (gameId == kMauBinhGameId) return makeMauBinhMatch(host, room);
    if (gameId == kPhomGameId) return makePhomMatch(host, room);
    if (gameId == kXiToGameId) return makeXiToMatch(host, room);
    if (gameId == kChanGameId) return makeChanMatch(host, room);
    return makeRelayMatch(host, room);
}

bool boardRunsByItself(int gameId) {
    return gameId == kTaiXiuGameId;
}

void seededBoardMade(int gameId, ServerRoom& room, size_t index) {
    // One Xì tố board plays with the automatic second-card call and the hidden fifth card.
    if (gameId == kXiToGameId && index == 0) room.rules = "1,2";
    // Thirteen cards take a person the game's own times to arrange, one after another.
    static constexpr int kMauBinhTurnSeconds[] = {60, 90, 120};
    if (gameId == kMauBinhGameId) room.timeOut = kMauBinhTurnSeconds[index % 3];
    if (gameId != kTaiXiuGameId) return;
    // Every other dice board is a system board (its name holds "default"); none is locked, so
    // anybody may come and bet.
    if (index % 2 == 0) room.name = "default " + room.name;
    room.password.clear();
    room.locked = false;
}

int boardSeats(int gameId) {
    if (gameId == kXiToGameId) return 5;
    return gameId == kLiengGameId ? 6 : 4;
}

bool hasSystemBoard(int gameId) {
    return gameId == kMauBinhGameId;
}

bool boardIdleCommand(int gameId, MatchHost& host, ServerRoom& room, int64_t userId,
                      const Json& content) {
    if (gameId == kLiengGameId) return liengIdleCommand(host, room, userId, content);
    if (gameId == kXiToGameId) return xitoIdleCommand(host, room, userId, content);
    return false;
}

bool seatCanPlay(int gameId, ServerRoom& room, int64_t userId) {
    // At the betting games a person plays only with a table stack of at least the bet.
    return (gameId != kXiToGameId && gameId != kLiengGameId) ||
           tableStackOf(room, userId) >= room.betCoin;
}

bool boardDealsNextMatch(int gameId, MatchHost& host, ServerRoom& room) {
    return gameId == kXiToGameId && xitoDealsNextMatch(host, room);
}

}  // namespace standin
