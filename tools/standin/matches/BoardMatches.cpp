#include "GameServerState.h"

namespace standin {

namespace {
constexpr int kTienLenGameId = 40;
constexpr int kMauBinhGameId = 34;
}  // namespace

// The engine of each game with one here; the boards of any other game relay its players' moves.
std::unique_ptr<BoardMatch> makeBoardMatch(int gameId, MatchHost& host, ServerRoom& room) {
    if (gameId == kTienLenGameId) return makeTienLenMatch(host, room);
    if (gameId == kMauBinhGameId) return makeMauBinhMatch(host, room);
    return makeRelayMatch(host, room);
}

}  // namespace standin
