#include "sorv/managers/RoomManager.h"

#include <cmath>

#include "sorv/managers/UserManager.h"

namespace sorv {

void RoomManager::addRoom(const RoomPtr& room) {
    room->setRoomManager(shared_from_this());
    if (!std::isnan(room->getId())) byId_[room->getId()] = room;
    byName_[room->getName()] = room;
}

RoomPtr RoomManager::getRoomById(double id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

RoomPtr RoomManager::getRoomByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<RoomPtr> RoomManager::getRoomList() const {
    std::vector<RoomPtr> out;
    out.reserve(byId_.size());
    for (const auto& [id, r] : byId_)
        out.push_back(r);
    return out;
}

void RoomManager::changeRoomCapacity(Room& room, int32_t maxUser, int32_t maxSpectator) {
    room.setMaxUser(maxUser);
    room.setMaxSpectator(maxSpectator);
}

void RoomManager::removeRoom(const Room& room) {
    byId_.erase(room.getId());
    byName_.erase(room.getName());
}

void RoomManager::removeRoomById(double id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    auto room = it->second;
    byId_.erase(it);
    byName_.erase(room->getName());
}

void RoomManager::removeRoomByName(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    auto room = it->second;
    byName_.erase(it);
    byId_.erase(room->getId());
}

void RoomManager::removeUser(const User& user) {
    for (auto& room : getRoomList())
        if (room->getUserManager()->containsUserId(user.getId())) room->removeUser(user);
}

void RoomManager::clearAll() {
    for (auto& room : getRoomList())
        room->clearAll();
    byId_.clear();
    byName_.clear();
}

void RoomManager::clearRoom() {
    for (auto& room : getRoomList()) {
        if (!room->IsGame()) continue;
        room->clearAll();
        removeRoom(*room);
    }
}

}  // namespace sorv
