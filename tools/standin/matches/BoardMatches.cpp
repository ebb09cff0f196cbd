#include "GameServerState.h"

namespace standin {

namespace {
constexpr int kTienLenGameId = 40;
constexpr int kSamLocGameId = 201;
constexpr int kLiengGameId = 200;
constexpr int kTaiXiuGameId = 45;
constexpr int kMauBinhGameId = 34;
constexpr int kChanGameId = 250;
}  // namespace

// The engine of each game with one here; the boards of any other game relay its players' moves.
std::unique_ptr<BoardMatch> makeBoardMatch(int gameId, MatchHost& host, ServerRoom& room) {
    if (gameId == kTienLenGameId) return makeTienLenMatch(host, room);
    if (gameId == kSamLocGameId) return makeSamLocMatch(host, room);
    if (gameId == kLiengGameId) return makeLiengMatch(host, room);
    if (gameId == kTaiXiuGameId) return makeTaiXiuMatch(host, room);
    if (gameId == kMauBinhGameId) return makeMauBinhMatch(host, room);
    if (gameId == kChanGameId) return makeChanMatch(host, room);
    return makeRelayMatch(host, room);
}

bool boardRunsByItself(int gameId) {
    return gameId == kTaiXiuGameId;
}

void seededBoardMade(int gameId, ServerRoom& room, size_t index) {
    if (gameId != kTaiXiuGameId) return;
    // Every other dice board is a system board (its name holds "default"); none is locked, so
    // anybody may come and bet.
    if (index % 2 == 0) room.name = "default " + room.name;
    room.password.clear();
    room.locked = false;
}

int boardSeats(int gameId) {
    return gameId == kLiengGameId ? 6 : 4;
}

bool hasSystemBoard(int gameId) {
    return gameId == kMauBinhGameId;
}

bool boardIdleCommand(int gameId, MatchHost& host, ServerRoom& room, int64_t userId,
                      const Json& content) {
    if (gameId == kLiengGameId) return liengIdleCommand(host, room, userId, content);
    return false;
}

}  // namespace standin
