#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sorv/entities/User.h"

namespace sorv {

// The users of one room, by id and by name. A user added under a present id or name replaces
// that entry. Lists come in no defined order. An id of NaN is never held or found.
class UserManager {
  public:
    void addUser(const UserPtr& user);
    void removeUser(const User& user);
    void removeUserById(double id);
    bool containsUser(const User& user) const { return containsUserId(user.getId()); }
    bool containsUserId(double id) const { return byId_.count(id) != 0; }
    bool containsUserName(const std::string& name) const { return byName_.count(name) != 0; }
    UserPtr getUserById(double id) const;
    UserPtr getUserByName(const std::string& name) const;
    int32_t getUserCount() const;
    int32_t getSpectatorCount() const;
    int32_t getNumUsersAndSpectators() const { return static_cast<int32_t>(byId_.size()); }
    std::vector<UserPtr> getUserList() const;
    // Holds no user under any id or name.
    bool empty() const { return byId_.empty() && byName_.empty(); }
    void clearAll();

  private:
    std::unordered_map<double, UserPtr> byId_;
    std::unordered_map<std::string, UserPtr> byName_;
};

}  // namespace sorv
