#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/net/WireValue.h"
#include "sorv/entities/User.h"

namespace sorv {

class RoomManager;
class UserManager;

// A lobby room or a board. Player and spectator counts are always counted from the users held.
// Its users hold it as their joined room: clearAll() breaks that cycle (the room manager does it
// for every room it registered).
class Room : public std::enable_shared_from_this<Room> {
  public:
    Room(double id, std::string name, std::string groupId);

    // From a room array and registered in the client's room manager. Throws
    // std::invalid_argument("Room.fromJSON's data is null") when the data is not an array.
    static std::shared_ptr<Room> fromJSON(const nlohmann::json& array);

    double getId() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getGroupId() const { return groupId_; }
    bool IsGame() const { return isGame_; }
    bool IsHidden() const { return isHidden_; }
    bool IsPasswordProtected() const { return isPasswordProtected_; }
    int32_t getMaxUser() const { return maxUser_; }
    int32_t getMaxSpectator() const { return maxSpectator_; }
    double getOwnerId() const { return ownerId_; }

    void setName(std::string name) { name_ = std::move(name); }
    void setPasswordProtected(bool v) { isPasswordProtected_ = v; }
    void setMaxUser(int32_t v) { maxUser_ = v; }
    void setMaxSpectator(int32_t v) { maxSpectator_ = v; }
    void setOwnerId(double v) { ownerId_ = v; }

    int32_t getCapacity() const { return maxUser_ + maxSpectator_; }
    int32_t getUserCount() const;
    int32_t getSpectatorCount() const;

    void addUser(const UserPtr& user);
    void removeUser(const User& user);
    bool containsUser(const User& user) const;
    UserPtr getUserById(double id) const;
    UserPtr getUserByName(const std::string& name) const;
    std::vector<UserPtr> getUserList() const;
    std::vector<UserPtr> getPlayerList() const;
    std::vector<UserPtr> getSpectatorList() const;

    void setVariable(const std::string& name, nlohmann::json value);
    const nlohmann::json* getVariable(const std::string& name) const;
    void setVariables(const nlohmann::json& triples);
    const nlohmann::json& getVariables() const { return variables_; }
    nlohmann::json& getVariables() { return variables_; }
    bool containsVariable(const std::string& name) const { return variables_.contains(name); }

    std::shared_ptr<RoomManager> getRoomManager() const { return roomManager_.lock(); }
    void setRoomManager(const std::shared_ptr<RoomManager>& m) { roomManager_ = m; }
    const std::shared_ptr<UserManager>& getUserManager() const { return userManager_; }

    void clearAll();

  private:
    double id_;
    std::string name_;
    std::string groupId_;
    bool isGame_ = false;
    bool isHidden_ = false;
    bool isPasswordProtected_ = false;
    int32_t maxUser_ = 0;
    int32_t maxSpectator_ = 0;
    double ownerId_ = runtime::wire::NaN;
    nlohmann::json variables_ = nlohmann::json::object();
    std::shared_ptr<UserManager> userManager_;
    std::weak_ptr<RoomManager> roomManager_;
};

using RoomPtr = std::shared_ptr<Room>;

}  // namespace sorv
