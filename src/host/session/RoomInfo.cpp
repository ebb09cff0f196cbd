/*
 * Turns a room's variables into typed values, converting anew at each call so that nothing is
 * cached here. Apart from isDefault, which looks at the room's name, the getters fetch raw JSON
 * through variable() and hand it to a loose converter, which must accept a null pointer. Some then
 * put a fixed default in place of a missing or NaN result, and arrNick goes on to build
 * UserInBoard records.
 */
#include "host/session/RoomInfo.h"

#include <cctype>
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/VariableKeys.h"
#include "runtime/net/WireValue.h"

namespace host {

using namespace runtime::wire;
using K = VariableKeys;

// Takes the list either as a JSON array or as text holding one; a null pointer, an empty text or
// any other JSON type gives an empty list. Records keep the order of the array.
std::vector<UserInBoard> RoomInfo::getArrNick(const nlohmann::json* raw) {
    std::vector<UserInBoard> list;
    if (!raw) return list;
    std::optional<nlohmann::json> parsed;
    if (raw->is_array())
        parsed = *raw;
    else if (raw->is_string() && !raw->get_ref<const std::string&>().empty())
        parsed = parse(raw->get_ref<const std::string&>());
    // A malformed text costs only the list.
    if (!parsed || !parsed->is_array()) return list;
    for (const auto& element : *parsed)
        list.push_back(UserInBoard::fromJSON(element));
    return list;
}

// Null without a room, so a view made over no room runs through the same converters as a missing
// variable.
const nlohmann::json* RoomInfo::variable(const char* name) const {
    return room_ ? room_->getVariable(name) : nullptr;
}

double RoomInfo::roomId() const {
    return looseNumber(variable(K::ROOM_ID));
}
int32_t RoomInfo::numView() const {
    return looseInt32(variable(K::NUM_VIEW));
}
double RoomInfo::timeOut() const {
    return looseNumber(variable(K::TIME_OUT));
}
double RoomInfo::betCoin() const {
    return looseNumber(variable(K::BET_COIN));
}
std::string RoomInfo::rules() const {
    return looseText(variable(K::RULES)).value_or("");
}
std::optional<std::string> RoomInfo::roomName() const {
    return looseText(variable(K::ROOM_NAME));
}
int32_t RoomInfo::roomType() const {
    return looseInt32(variable(K::ROOM_TYPE));
}
std::vector<UserInBoard> RoomInfo::arrNick() const {
    return getArrNick(variable(K::ARR_NICK));
}
int32_t RoomInfo::boardType() const {
    return looseInt32(variable(K::BOARD_TYPE));
}
int32_t RoomInfo::boardState() const {
    return looseInt32(variable(K::BOARD_STATE));
}
std::optional<std::string> RoomInfo::boardStatus() const {
    return looseText(variable(K::BOARD_STATUS));
}
double RoomInfo::ownerCoin() const {
    return looseNumber(variable(K::OWNER_COIN));
}
// NaN becomes 0, so callers can compare the id with 0; NaN would fail every equality test.
double RoomInfo::matchId() const {
    const double id = looseNumber(variable(K::MATCH_ID));
    return std::isnan(id) ? 0 : id;
}
bool RoomInfo::isDefault() const {
    if (!room_) return false;
    std::string name = room_->getName();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 are where char is signed.
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name was lowered but the constant is not, so ROOM_DEFAULT has to be lower case to match;
    // it may stand anywhere in the name.
    return name.find(GlobalConstants::ROOM_DEFAULT) != std::string::npos;
}
std::string RoomInfo::serverTime() const {
    return looseText(variable(K::SERVER_TIME)).value_or("");
}
// Absent and null are caught before the conversion, which keeps "never said" (-2) apart from an
// explicit 0.
int32_t RoomInfo::oKhoa() const {
    const auto* v = variable(K::IS_LOCKED);
    return !v || v->is_null() ? -2 : looseInt32(v);
}
int32_t RoomInfo::hasPassword() const {
    return looseInt32(variable(K::HAS_PASSWORD));
}
double RoomInfo::getTaiXiuMaxBet() const {
    return looseNumber(variable(K::MAX_BET));
}
int32_t RoomInfo::getCustomMaxPlayer() const {
    return looseInt32(variable(K::CUSTOM_MAX_PLAYER));
}
int32_t RoomInfo::getTotalPlayer() const {
    return looseInt32(variable(K::TOTAL_PLAYER));
}
// NaN becomes 0 and a fraction is cut toward zero, so 12.9 gives 12.
double RoomInfo::ownerId() const {
    const double id = looseNumber(variable(K::OWNER_ID));
    return std::isnan(id) ? 0 : std::trunc(id);
}
// The fallback covers a missing room only; with a room, the variable alone decides the result.
std::optional<std::string> RoomInfo::boardTypeID() const {
    if (!room_) return std::string("1$1");
    return looseText(variable(K::BOARD_TYPE_ID));
}
bool RoomInfo::isSolo() const {
    return looseTruth(variable(K::IS_SOLO));
}
bool RoomInfo::isGopGa() const {
    return looseTruth(variable(K::IS_GOPGA));
}
bool RoomInfo::isSetupFirstTime() const {
    return looseTruth(variable(K::IS_SETUP_FIRSTTIME));
}

}  // namespace host
