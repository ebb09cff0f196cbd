#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/session/UserInBoard.h"
#include "sorv/entities/Room.h"

namespace host {

// A typed view over a room's variables, made per use: every property reads the variable as it
// is now.
class RoomInfo {
  public:
    explicit RoomInfo(sorv::RoomPtr room = nullptr) : room_(std::move(room)) {}
    static RoomInfo fromRoom(sorv::RoomPtr room) { return RoomInfo(std::move(room)); }
    // The raw "arn" (a JSON text of a list of objects) as records; empty for anything else.
    static std::vector<UserInBoard> getArrNick(const nlohmann::json* raw);

    const sorv::RoomPtr& room() const { return room_; }

    double roomId() const;
    int32_t numView() const;
    double timeOut() const;
    double betCoin() const;
    std::string rules() const;
    std::optional<std::string> roomName() const;
    int32_t roomType() const;
    std::vector<UserInBoard> arrNick() const;
    int32_t boardType() const;
    int32_t boardState() const;
    std::optional<std::string> boardStatus() const;
    double ownerCoin() const;
    double maxBet() const { return 1000; }
    double matchId() const;
    bool isDefault() const;
    std::string serverTime() const;
    // 1 locked, 0 open, -2 never said.
    int32_t oKhoa() const;
    int32_t hasPassword() const;
    double getTaiXiuMaxBet() const;
    int32_t getCustomMaxPlayer() const;
    int32_t getTotalPlayer() const;
    bool isB() const { return roomType() == 1; }
    // The owner's user id, all 64 bits of it.
    double ownerId() const;
    // Background and board skin ids joined by "$"; "1$1" over no room.
    std::optional<std::string> boardTypeID() const;
    bool isSolo() const;
    bool isGopGa() const;
    bool isSetupFirstTime() const;

  private:
    const nlohmann::json* variable(const char* name) const;

    sorv::RoomPtr room_;
};

}  // namespace host
