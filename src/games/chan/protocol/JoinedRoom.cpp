/*
 * Reads the joined room's variables, giving "" or 0 when the room or the variable is missing.
 */
#include "games/chan/protocol/JoinedRoom.h"

#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace danhchan {

namespace {

const nlohmann::json& variable(const sorv::Room* room, const char* name) {
    // Static, so the reference returned for a missing variable stays valid after the call.
    static const nlohmann::json none;
    const nlohmann::json* v = room ? room->getVariable(name) : nullptr;
    return v ? *v : none;
}

}  // namespace

std::string JoinedRoom::rules() const {
    return runtime::wire::textOnly(variable(room_.get(), "rules"));
}

int JoinedRoom::roomType() const {
    return runtime::wire::int32Wrapped(variable(room_.get(), "rti"));
}

}  // namespace danhchan
