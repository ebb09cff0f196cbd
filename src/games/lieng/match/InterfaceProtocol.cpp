#include "games/lieng/match/InterfaceProtocol.h"

#include "games/lieng/match/LiengMatch.h"

namespace lieng {

InterfaceProtocol::InterfaceProtocol(LiengMatch& match) : game(&match), table(&match.table()) {}

}  // namespace lieng
