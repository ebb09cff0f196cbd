/*
 * Indexes shared users by id and by name. Counts, lists and id checks read the id table alone, so
 * a user without an id is reached by name only and is missing from those totals.
 */
#include "sorv/managers/UserManager.h"

#include <cmath>

namespace sorv {

void UserManager::addUser(const UserPtr& user) {
    // A NaN key equals nothing, so each add would leave another entry that cannot be found or
    // erased.
    if (!std::isnan(user->getId())) byId_[user->getId()] = user;
    byName_[user->getName()] = user;
}

void UserManager::removeUser(const User& user) {
    byId_.erase(user.getId());
    byName_.erase(user.getName());
}

void UserManager::removeUserById(double id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    auto user = it->second;
    removeUser(*user);
}

UserPtr UserManager::getUserById(double id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

UserPtr UserManager::getUserByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

int32_t UserManager::getUserCount() const {
    int32_t n = 0;
    // A player id of 0 or more marks a player, a negative one a spectator.
    for (const auto& [id, u] : byId_)
        if (u->getPlayerId() >= 0) ++n;
    return n;
}

int32_t UserManager::getSpectatorCount() const {
    int32_t n = 0;
    for (const auto& [id, u] : byId_)
        if (u->getPlayerId() < 0) ++n;
    return n;
}

std::vector<UserPtr> UserManager::getUserList() const {
    std::vector<UserPtr> out;
    out.reserve(byId_.size());
    for (const auto& [id, u] : byId_)
        out.push_back(u);
    return out;
}

void UserManager::clearAll() {
    byId_.clear();
    byName_.clear();
}

}  // namespace sorv
