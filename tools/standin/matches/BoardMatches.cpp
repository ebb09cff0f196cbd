#include "GameServerState.h"

namespace standin {

namespace {
constexpr int kTienLenGameId = 40;
constexpr int kSamLocGameId = 201;
constexpr int kLiengGameId = 200;
constexpr int kMauBinhGameId = 34;
}  // namespace

// The engine of each game with one here; the boards of any other game relay its players' moves.
std::unique_ptr<BoardMatch> makeBoardMatch(int gameId, MatchHost& host, ServerRoom& room) {
    if (gameId == kTienLenGameId) return makeTienLenMatch(host, room);
    if (gameId == kSamLocGameId) return makeSamLocMatch(host, room);
    if (gameId == kLiengGameId) return makeLiengMatch(host, room);
    if (gameId == kMauBinhGameId) return makeMauBinhMatch(host, room);
    return makeRelayMatch(host, room);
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
