#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace sorv {

class Room;
class UserManager;

// A user as the server describes it. Shared: a room's table refers to it, and the player's own
// object can sit in two rooms at once. It holds the room it was last added to, even once that
// room is lost or replaced; a room holds its users, and clearing the room breaks that cycle.
class User {
  public:
    User(double id, std::string name, bool isItMe = false);

    // From a user array [id, name, privilegeId, playerId, variables]; when its id is the
    // player's, the new object becomes the client's me. Throws std::invalid_argument when the
    // data is not an array.
    static std::shared_ptr<User> fromJSONArray(const nlohmann::json& array);

    double getId() const { return id_; }
    const std::string& getName() const { return name_; }
    int32_t getPlayerId() const { return playerId_; }
    int32_t getPrivilegeId() const { return privilegeId_; }
    std::shared_ptr<UserManager> getUserManager() const { return userManager_.lock(); }
    const std::shared_ptr<Room>& getJoinedRoom() const { return joinedRoom_; }
    bool IsItMe() const { return isItMe_; }

    void setPlayerId(int32_t v) { playerId_ = v; }
    void setPrivilegeId(int32_t v) { privilegeId_ = v; }
    void setUserManager(const std::shared_ptr<UserManager>& m) { userManager_ = m; }
    void setJoinedRoom(const std::shared_ptr<Room>& r) { joinedRoom_ = r; }

    bool isPlayer() const { return playerId_ >= 0; }
    bool isSpectator() const { return playerId_ < 0; }
    bool isPlayerInRoom(const Room& room) const;
    bool isSpectatorInRoom(const Room& room) const;

    void setVariable(const std::string& name, nlohmann::json value);
    // nullptr when the name is not present (a stored null is a present null).
    const nlohmann::json* getVariable(const std::string& name) const;
    // Applies a list of [name, unused, value] triples.
    void setVariables(const nlohmann::json& triples);
    const nlohmann::json& getVariables() const { return variables_; }
    nlohmann::json& getVariables() { return variables_; }
    bool containsValue(const std::string& name) const { return variables_.contains(name); }
    void clear() { variables_ = nlohmann::json::object(); }

  private:
    double id_;
    std::string name_;
    int32_t privilegeId_ = 0;
    int32_t playerId_ = 0;
    bool isItMe_;
    nlohmann::json variables_ = nlohmann::json::object();
    std::weak_ptr<UserManager> userManager_;
    std::shared_ptr<Room> joinedRoom_;
};

using UserPtr = std::shared_ptr<User>;

namespace detail {
// Shared by rooms and users: one triple list applied to a variable table.
void applyVariables(nlohmann::json& table, const nlohmann::json& triples);
}  // namespace detail

}  // namespace sorv
