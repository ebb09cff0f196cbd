/*
 * Builds rooms from positional server arrays and keeps their users and variables. User storage and
 * lookup are forwarded to a UserManager owned by the room, while the player and spectator lists
 * are filtered from it on demand. A room parsed from JSON is registered with the client's room
 * manager before the caller receives it.
 */
#include "sorv/entities/Room.h"

#include <stdexcept>

#include "sorv/SorvClient.h"
#include "sorv/managers/RoomManager.h"
#include "sorv/managers/UserManager.h"

namespace sorv {

// userManager_ is created here and never replaced, so the forwarding methods use it without a null
// check.
Room::Room(double id, std::string name, std::string groupId)
    : id_(id),
      name_(std::move(name)),
      groupId_(std::move(groupId)),
      userManager_(std::make_shared<UserManager>()) {}

RoomPtr Room::fromJSON(const nlohmann::json& array) {
    if (!array.is_array()) throw std::invalid_argument("Room.fromJSON's data is null");
    auto room = std::make_shared<Room>(runtime::wire::numberOrNaN(array, 0),
                                       runtime::wire::textOnly(array, 1),
                                       runtime::wire::textOnly(array, 2));
    room->isGame_ = runtime::wire::truthy(array, 3);
    room->isHidden_ = runtime::wire::truthy(array, 4);
    room->isPasswordProtected_ = runtime::wire::truthy(array, 5);
    room->maxUser_ = runtime::wire::int32Wrapped(array, 7);
    room->setVariables(runtime::wire::arrayOrEmpty(array, 8));
    // Only a game reads indexes 10 and 11; other rooms keep 0 spectator places and a NaN owner id.
    if (room->isGame_) {
        room->maxSpectator_ = runtime::wire::int32Wrapped(array, 10);
        room->ownerId_ = runtime::wire::numberOrNaN(array, 11);
    }
    SorvClient::getInstance().getRoomManager()->addRoom(room);
    return room;
}

int32_t Room::getUserCount() const {
    return userManager_->getUserCount();
}

int32_t Room::getSpectatorCount() const {
    return userManager_->getSpectatorCount();
}

// shared_from_this() needs the room to be owned by a shared_ptr already; otherwise it throws
// std::bad_weak_ptr. A user's previous joined room is overwritten.
void Room::addUser(const UserPtr& user) {
    user->setJoinedRoom(shared_from_this());
    user->setUserManager(userManager_);
    userManager_->addUser(user);
}

void Room::removeUser(const User& user) {
    userManager_->removeUser(user);
}

bool Room::containsUser(const User& user) const {
    return userManager_->containsUser(user);
}

UserPtr Room::getUserById(double id) const {
    return userManager_->getUserById(id);
}

UserPtr Room::getUserByName(const std::string& name) const {
    return userManager_->getUserByName(name);
}

std::vector<UserPtr> Room::getUserList() const {
    return userManager_->getUserList();
}

// A user held here whose joined room is now another one appears in neither this list nor
// getSpectatorList(), though getUserList() still returns it.
std::vector<UserPtr> Room::getPlayerList() const {
    std::vector<UserPtr> out;
    for (auto& u : userManager_->getUserList())
        if (u->isPlayerInRoom(*this)) out.push_back(u);
    return out;
}

std::vector<UserPtr> Room::getSpectatorList() const {
    std::vector<UserPtr> out;
    for (auto& u : userManager_->getUserList())
        if (u->isSpectatorInRoom(*this)) out.push_back(u);
    return out;
}

void Room::setVariable(const std::string& name, nlohmann::json value) {
    variables_[name] = std::move(value);
}

const nlohmann::json* Room::getVariable(const std::string& name) const {
    return runtime::wire::at(variables_, name);
}

void Room::setVariables(const nlohmann::json& triples) {
    detail::applyVariables(variables_, triples);
}

// Variables go back to an empty object, and the emptied user manager stays in place, so the room's
// methods remain callable.
void Room::clearAll() {
    variables_ = nlohmann::json::object();
    roomManager_.reset();
    userManager_->clearAll();
}

}  // namespace sorv
