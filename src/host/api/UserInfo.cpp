/*
 * Reads a user's loosely typed variables as typed values and writes the user out as text. The
 * variable getters go through variable(), which gives null for a view over nobody, and leave the
 * conversion to the loose readers of runtime::wire. Nothing is cached, so each call looks the
 * value up again. Id, seat and room come from the user object itself, and isPlaying asks the game
 * as well. getItemBar and getString build their texts on these getters.
 */
#include "host/api/UserInfo.h"

#include <cmath>

#include "host/api/IGame.h"
#include "host/api/VariableKeys.h"
#include "runtime/net/WireValue.h"

namespace host {

using namespace runtime::wire;
using K = VariableKeys;

namespace {

// A list as the original runtime turns it into text: its items joined by ",", a null item as
// nothing.
std::string listText(const nlohmann::json& v) {
    // Nested lists flatten through the recursion, and a null item still leaves its comma:
    // ["a",["b",null],"c"] gives "a,b,,c".
    if (v.is_array()) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ",";
            if (!v[i].is_null()) out += listText(v[i]);
        }
        return out;
    }
    if (v.is_object()) return "[object Object]";
    // Null items inside a list never get this far, as the loop skips them; an entry without a text
    // form reads "null".
    return looseText(&v).value_or("null");
}

// Writes a missing text as the word null, so that it differs from an empty text in the output of
// getString.
std::string orNull(const std::optional<std::string>& text) {
    return text.value_or("null");
}

}  // namespace

// The bounds are inclusive: 40 gives 5, 41 gives 6. Whatever no range takes, such as 0, 1 or a
// negative number, gives 1.
int32_t UserInfo::getIconIdBy(int32_t categoryUser) {
    if (categoryUser == 2 || categoryUser == 3) return 2;
    if (categoryUser == 4 || categoryUser == 5) return 3;
    if (categoryUser >= 6 && categoryUser <= 8) return 4;
    if (categoryUser >= 9 && categoryUser <= 40) return 5;
    if (categoryUser >= 41 && categoryUser <= 80) return 6;
    if (categoryUser >= 81) return 7;
    return 1;
}

// The null check for the user sits here, so the getters built on this need none of their own. They
// convert the value behind the pointer at once and do not keep the pointer.
const nlohmann::json* UserInfo::variable(const char* name) const {
    return user_ ? user_->getVariable(name) : nullptr;
}

bool UserInfo::isAdmin() const {
    const int32_t kind = userKind();
    return kind == 55 || kind == 44;
}

int32_t UserInfo::userKind() const {
    return looseInt32(variable(K::USER_TYPE));
}
int32_t UserInfo::timePlay() const {
    return looseInt32(variable(K::TIME_PLAY));
}
std::optional<std::string> UserInfo::nickName() const {
    return looseText(variable(K::NICK_NAME));
}
std::string UserInfo::emotionPath() const {
    return looseText(variable(K::EMOTION_PATH)).value_or("");
}
int32_t UserInfo::betCondition() const {
    return looseInt32(variable(K::BET_CONDITION));
}
double UserInfo::userId() const {
    // NaN equals no number, not even itself, so views over nobody never match each other or a real
    // user by id.
    return user_ ? user_->getId() : NaN;
}
std::string UserInfo::categoryUser() const {
    // Gives the icon number as text, not the raw category: a stored 9 comes out as "5".
    return std::to_string(getIconIdBy(looseInt32(variable(K::CATEGORY_USER))));
}
std::optional<std::string> UserInfo::awardedThresholdTime() const {
    return looseText(variable(K::AWARDED_THRESHOLD_TIME));
}
double UserInfo::pubId() const {
    return looseNumber(variable(K::PUB_ID));
}
std::optional<std::string> UserInfo::fullName() const {
    return looseText(variable(K::FULL_NAME));
}
int32_t UserInfo::gender() const {
    return looseInt32(variable(K::GENDER));
}
int32_t UserInfo::levelUser() const {
    return looseInt32(variable(K::LEVEL));
}
double UserInfo::expScore() const {
    return looseNumber(variable(K::EXP_SCORE));
}
double UserInfo::coin() const {
    return looseNumber(variable(K::COIN));
}
double UserInfo::realCoin() const {
    const auto* v = variable(K::REAL_COIN);
    // The truth test comes first, so a value that is present but counts as false also gives -1 and
    // not its own number.
    return looseTruth(v) ? looseNumber(v) : -1;
}
std::optional<std::string> UserInfo::awardedCoinTime() const {
    return looseText(variable(K::AWARDED_COIN_TIME));
}
int32_t UserInfo::freeBet() const {
    return looseInt32(variable(K::FREE_BET));
}
std::optional<std::string> UserInfo::ownerNickName() const {
    return looseText(variable(K::OWNER_NICK_NAME));
}
std::optional<std::string> UserInfo::assName() const {
    return looseText(variable(K::ASSOCIATION_NAME));
}
// An int and not a bool, which lets getString write it as "1" or "0".
int32_t UserInfo::isAssOwner() const {
    // Loose equality with true: true, 1 and "1" (the text "true" is no 1).
    return looseNumber(variable(K::IS_ASS_OWNER)) == 1 ? 1 : 0;
}
bool UserInfo::isSubOwner() const {
    return looseTruth(variable(K::IS_SUB_ASS_OWNER));
}
int32_t UserInfo::levelAss() const {
    return looseInt32(variable(K::ASSOCIATION_LEVEL));
}
int32_t UserInfo::associationID() const {
    return looseInt32(variable(K::ASSOCIATION_ID));
}
std::optional<std::string> UserInfo::levelName() const {
    return looseText(variable(K::ASSOCIATION_LEVEL_NAME));
}
std::optional<std::string> UserInfo::tranferNo() const {
    return looseText(variable(K::TRANSFER_NO));
}
std::optional<std::string> UserInfo::itemBarInfo() const {
    return looseText(variable(K::ITEM_BAR_INFO));
}
int32_t UserInfo::toolKind() const {
    return looseInt32(variable(K::USER_TOOL_KIND));
}
int32_t UserInfo::nextExpScore() const {
    return looseInt32(variable(K::NEXT_LEVEL_EXP_SCORE));
}
bool UserInfo::isActiveJackPot() const {
    return looseTruth(variable(K::IS_ACTIVE_JACKPOT));
}

int32_t UserInfo::position() const {
    // Player ids of 0 and below all become -1, so a test for above 0 is enough to tell a seated
    // user.
    return user_ && user_->getPlayerId() > 0 ? user_->getPlayerId() : -1;
}

sorv::RoomPtr UserInfo::joinedRoom() const {
    return user_ ? user_->getJoinedRoom() : nullptr;
}

bool UserInfo::isPlaying() const {
    const auto room = joinedRoom();
    if (!room || !room->IsGame() || position() <= 0) return false;
    // Asked last, once the room and the seat have passed; a view made without a game answers false
    // here.
    return game_ && game_->isPlaying(userId());
}

bool UserInfo::isRoomOwner() const {
    const auto room = joinedRoom();
    // A room can only come from a set user, so userId() is a real id and not NaN by the time the
    // two are compared.
    return room && room->getOwnerId() == userId();
}

std::string UserInfo::getItemBar() const {
    const auto text = itemBarInfo();
    if (!text || text->empty()) return "";
    const auto parsed = parse(*text);
    // Text that does not parse, a value that is no array and an empty array all give an empty
    // result. The check for emptiness must stay ahead of back(), which is undefined on an empty
    // array.
    if (!parsed || !parsed->is_array() || parsed->empty()) return "";
    std::string item = listText(parsed->back());
    // A last entry ["a","b"] gives "a|b". Commas inside an item's own text turn into bars too.
    for (auto& c : item)
        if (c == ',') c = '|';
    return item;
}

std::string UserInfo::getString() const {
    const auto n = [](double v) { return numberText(v); };
    std::string out;
    // A field is known by its position alone, so the order is part of the format. Getters without
    // a value still fill their place, with "null", an empty text or a number, and the literal
    // entries hold theirs.
    const std::string fields[] = {n(userId()),
                                  orNull(nickName()),
                                  emotionPath(),
                                  n(coin()),
                                  std::to_string(levelUser()),
                                  std::to_string(gender()),
                                  std::to_string(userKind()),
                                  "01/01/0001",
                                  n(pubId()),
                                  "1",
                                  std::to_string(associationID()),
                                  orNull(assName()),
                                  std::to_string(isAssOwner()),
                                  orNull(levelName()),
                                  std::to_string(levelAss()),
                                  orNull(tranferNo()),
                                  categoryUser(),
                                  "0",
                                  std::to_string(freeBet()),
                                  n(expScore())};
    for (size_t i = 0; i < std::size(fields); ++i) {
        // The comma goes before each field but the first, so the ";" follows the last field
        // directly.
        if (i) out += ",";
        out += fields[i];
    }
    return out + ";";
}

}  // namespace host
