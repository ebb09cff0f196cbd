/*
 * Keeps rooms in two tables, by id and by name, which can disagree for a while: a room replaced
 * under one key may live on under the other. Adding and removing first change the tables and then
 * offer each displaced room to retire, which looks at the tables as they now stand. Clearing goes
 * through the rooms before the references to them are dropped.
 */
#include "sorv/managers/RoomManager.h"

#include <cmath>
#include <utility>

#include "sorv/managers/UserManager.h"

namespace sorv {

RoomManager::~RoomManager() {
    clearAll();
}

// Compares addresses, since another room may by now hold this one's id or name.
bool RoomManager::registered(const Room& room) const {
    auto id = byId_.find(room.getId());
    if (id != byId_.end() && id->second.get() == &room) return true;
    auto name = byName_.find(room.getName());
    return name != byName_.end() && name->second.get() == &room;
}

void RoomManager::retire(const RoomPtr& room) {
    if (!room || registered(*room) || room->getUserManager()->empty()) return;
    for (const auto& r : retired_)
        if (r == room) return;
    retired_.push_back(room);
}

// The manager must itself be owned by a shared_ptr, or shared_from_this throws. A room with a NaN
// id goes in by name only, because a NaN key could never be found again.
void RoomManager::addRoom(const RoomPtr& room) {
    room->setRoomManager(shared_from_this());
    RoomPtr replacedById;
    if (!std::isnan(room->getId())) {
        auto& slot = byId_[room->getId()];
        replacedById = std::exchange(slot, room);
    }
    RoomPtr replacedByName = std::exchange(byName_[room->getName()], room);
    // Adding the same room again displaces nothing. If A (5, "x") is followed by B (5, "y"), A
    // loses id 5 but is still registered as "x", so it is not retired.
    if (replacedById != room) retire(replacedById);
    if (replacedByName != room) retire(replacedByName);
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

// The id and the name may lead to two different rooms, so both are taken out and each is offered
// to retire, after both erasures.
void RoomManager::removeRoom(const Room& room) {
    RoomPtr byId, byName;
    if (auto it = byId_.find(room.getId()); it != byId_.end()) {
        byId = std::move(it->second);
        byId_.erase(it);
    }
    if (auto it = byName_.find(room.getName()); it != byName_.end()) {
        byName = std::move(it->second);
        byName_.erase(it);
    }
    retire(byId);
    retire(byName);
}

void RoomManager::removeRoomById(double id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    auto room = it->second;
    removeRoom(*room);
}

void RoomManager::removeRoomByName(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    auto room = it->second;
    removeRoom(*room);
}

void RoomManager::removeUser(const User& user) {
    for (auto& room : getRoomList())
        if (room->getUserManager()->containsUserId(user.getId())) room->removeUser(user);
}

void RoomManager::clearAll() {
    // By name too: a room replaced under its id may still be registered by its name.
    for (auto& [id, room] : byId_)
        room->clearAll();
    for (auto& [name, room] : byName_)
        room->clearAll();
    for (auto& room : retired_)
        room->clearAll();
    byId_.clear();
    byName_.clear();
    retired_.clear();
}

void RoomManager::clearRoom() {
    // Works on a copy of the list, because removeRoom erases from byId_ during the loop.
    for (auto& room : getRoomList()) {
        if (!room->IsGame()) continue;
        room->clearAll();
        removeRoom(*room);
    }
    std::erase_if(retired_, [](const RoomPtr& room) {
        if (!room->IsGame()) return false;
        room->clearAll();
        return true;
    });
}

}  // namespace sorv
