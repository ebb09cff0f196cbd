/*
 * Parses users from server arrays, answers whether a user plays or watches in a given room, and
 * applies variable lists for users and rooms alike.
 */
#include "sorv/entities/User.h"

#include <stdexcept>

#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"
#include "sorv/entities/Room.h"

namespace sorv {

namespace detail {
// Merges into the table: names not listed keep their values, and a repeated name takes its last
// value. With [["a",0,1],["a",0,2]], a ends as 2. A triple without a string name is skipped, and
// one without a third element stores null rather than erasing the name.
void applyVariables(nlohmann::json& table, const nlohmann::json& triples) {
    if (!triples.is_array()) return;
    for (const auto& triple : triples) {
        const auto* name = runtime::wire::at(triple, 0);
        if (!name || !name->is_string()) continue;
        const auto* value = runtime::wire::at(triple, 2);
        table[name->get<std::string>()] = value ? *value : nlohmann::json(nullptr);
    }
}
}  // namespace detail

User::User(double id, std::string name, bool isItMe)
    : id_(id), name_(std::move(name)), isItMe_(isItMe) {}

UserPtr User::fromJSONArray(const nlohmann::json& array) {
    if (!array.is_array()) throw std::invalid_argument("User.fromJSONArray's data is not an array");
    auto user = std::make_shared<User>(runtime::wire::numberOrNaN(array, 0),
                                       runtime::wire::textOnly(array, 1));
    user->setPrivilegeId(runtime::wire::int32Wrapped(array, 2));
    user->setPlayerId(runtime::wire::int32Wrapped(array, 3));
    user->setVariables(runtime::wire::arrayOrEmpty(array, 4));
    // Runs once the fields are filled, so the object that becomes me already has its player id and
    // variables.
    auto& client = SorvClient::getInstance();
    // Before any login there is no me, and so nobody is me.
    if (auto me = client.getME(); me && runtime::wire::sameId(me->getId(), user->getId()))
        client.setME(user);
    return user;
}

// Compares room addresses, not ids, so a rebuilt room with the same id does not match. Player id 0
// is a player, -1 a spectator.
bool User::isPlayerInRoom(const Room& room) const {
    return getJoinedRoom().get() == &room && playerId_ >= 0;
}

bool User::isSpectatorInRoom(const Room& room) const {
    return getJoinedRoom().get() == &room && playerId_ < 0;
}

void User::setVariable(const std::string& name, nlohmann::json value) {
    variables_[name] = std::move(value);
}

const nlohmann::json* User::getVariable(const std::string& name) const {
    return runtime::wire::at(variables_, name);
}

void User::setVariables(const nlohmann::json& triples) {
    detail::applyVariables(variables_, triples);
}

}  // namespace sorv
