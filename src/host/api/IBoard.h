#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sorv/entities/Room.h"

namespace host {

// The joined board as a game reads it: its room, kind and seats.
class IBoard {
  public:
    // The nickname every panel and result row shows in a hidden-name stage.
    static constexpr const char* defaultNickName = "Tivon";

    virtual ~IBoard();

    virtual sorv::RoomPtr joinedRoom() const = 0;
    // A room the socket client knows by id; null for another.
    virtual sorv::RoomPtr roomById(double roomId) const = 0;
    virtual int32_t roomType() const = 0;
    virtual bool isTourRoom() const = 0;
    // A tournament stage that hides the other players' names.
    virtual bool isVongGiauMat() const = 0;
    // The nick a result row or seat shows for a player: another player's hides behind the
    // default nick in a hidden-name stage (followed by hiddenSuffix, for a game that tells the
    // hidden players apart), the own one never does.
    std::string shownNick(const std::string& nick, bool own,
                          const std::string& hiddenSuffix = "") const {
        return isVongGiauMat() && !own ? defaultNickName + hiddenSuffix : nick;
    }
    // A system board (its room name holds "default").
    virtual bool isRoomDefault() const = 0;
    virtual bool isLocked() const = 0;
    virtual int32_t maxPlayer() const = 0;
    // The fewest players a match starts with, and how many the joined room holds.
    virtual int32_t minPlayer() const = 0;
    virtual int32_t numPlayers() const = 0;
    // Room ids of the default boards whose max-stack rule is fixed (the server's "dfbmt").
    virtual std::vector<double> defaultMaxStackBoards() const = 0;
};

}  // namespace host
