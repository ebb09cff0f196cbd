#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sorv/entities/Room.h"

namespace sorv {

// Every room the client knows, by id and by name; same replacement rule as UserManager.
// A room that leaves both tables without being cleared (lost, replaced) stays whole for the
// users that still name it; it is kept here until the next clearAll or, for a board, clearRoom,
// which clears it too, so that rooms and users holding each other are never left unreachable.
class RoomManager : public std::enable_shared_from_this<RoomManager> {
  public:
    RoomManager() = default;
    RoomManager(const RoomManager&) = delete;
    RoomManager& operator=(const RoomManager&) = delete;
    ~RoomManager();

    void addRoom(const RoomPtr& room);
    RoomPtr getRoomById(double id) const;
    RoomPtr getRoomByName(const std::string& name) const;
    bool containsRoomId(double id) const { return byId_.count(id) != 0; }
    bool containsRoom(double id) const { return containsRoomId(id); }
    bool containsRoomByName(const std::string& name) const { return byName_.count(name) != 0; }
    std::vector<RoomPtr> getRoomList() const;
    int32_t getRoomCount() const { return static_cast<int32_t>(byId_.size()); }
    void changeRoomCapacity(Room& room, int32_t maxUser, int32_t maxSpectator);
    void removeRoom(const Room& room);
    void removeRoomById(double id);
    void removeRoomByName(const std::string& name);
    void removeUser(const User& user);
    void clearAll();
    // Drops the game rooms; lobby rooms stay with their users and variables.
    void clearRoom();

  private:
    // Keeps a room that is in neither table any more and still holds users.
    void retire(const RoomPtr& room);
    bool registered(const Room& room) const;

    std::unordered_map<double, RoomPtr> byId_;
    std::unordered_map<std::string, RoomPtr> byName_;
    std::vector<RoomPtr> retired_;
};

}  // namespace sorv
