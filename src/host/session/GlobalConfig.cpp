// Global: the host settings and the login data the shell hands over.
#include <cmath>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "runtime/net/WireValue.h"

namespace host {

using namespace runtime::wire;

// Replaces the settings as a whole and merges nothing: a key absent from the new data is gone
// afterwards, and a "config" that is missing or not an object leaves an empty object.
void Global::updateConfig(const nlohmann::json& config) {
    const auto& inner = member(config, "config");
    settings_ = inner.is_object() ? inner : nlohmann::json::object();
    // Read from the settings_ just stored, as is the period below, so the assignment above must
    // stay first.
    const auto& templates = member(settings_, "APIServiceTemplate");
    WS_API = templates.is_object() ? templates : nlohmann::json::object();
    // The setting is in minutes and the counter's period in seconds: 5 gives 300, while 0 or -1
    // gives 0.
    const int32_t minutes = timeToUpdateTimePlay();
    // A missing or non-positive period switches the report off.
    secondsToUpdate = minutes > 0 ? minutes * 60 : 0;
}

// Overwrites the whole identity, so an email, password or server text that cannot be read becomes
// "" and does not keep the last account's value.
void Global::updateWebConfig(const nlohmann::json& webConfig) {
    myUserId = looseNumber(at(webConfig, "userId"));
    myEmail = looseText(at(webConfig, "email")).value_or("");
    myPassword = looseText(at(webConfig, "pass")).value_or("");
    gameID = looseInt32(at(webConfig, "gameId"));
    socketKey = looseText(at(webConfig, "serverAndPort")).value_or("");
    zoneName = "VTola";
    // A new session: the last account's login elsewhere says nothing about this one.
    isLoginOtherSession = false;
    // Runs last so that the refresh sees the new gameID. The login data can arrive before the
    // loader or its components exist, and then there is nothing to refresh.
    if (auto* l = GameLoader::getInstance(); l && l->globalComponents)
        l->globalComponents->refreshComponents();
}

// Looks the key up on each call and caches nothing, so the getters built on it follow the latest
// updateConfig at once.
std::string Global::settingText(const char* key) const {
    return textFromAny(member(settings_, key));
}

int32_t Global::settingInt(const char* key) const {
    return looseInt32(at(settings_, key));
}

// The same list macro declares these getters in the class, so a setting added to the list gains
// its declaration and its definition together.
#define VTOLA_X(getter, key)             \
    std::string Global::getter() const { \
        return settingText(key);         \
    }
VTOLA_HOST_TEXT_SETTINGS(VTOLA_X)
#undef VTOLA_X
#define VTOLA_X(getter, key)         \
    int32_t Global::getter() const { \
        return settingInt(key);      \
    }
VTOLA_HOST_INT_SETTINGS(VTOLA_X)
#undef VTOLA_X

std::vector<std::string> Global::listEmotionPath() const {
    // Keeps the order and any duplicates of the settings array; anything that is not an array is
    // meant to yield an empty list.
    std::vector<std::string> list;
    for (const auto& name : arrayOrEmpty(member(settings_, "ListEmotionList")))
        list.push_back(textFromAny(name));
    return list;
}

// The table is keyed by the game id as decimal text, so game 34 looks up "34" inside
// "HuongDanChoiGameURL".
std::string Global::huongDanChoiGameURL() const {
    return textFromAny(member(member(settings_, "HuongDanChoiGameURL"), std::to_string(gameID)));
}

// The portal's games go by the names of the menu's tiles: the lobby's title is the tile tapped.
std::string Global::GetGameName(int32_t gameId, bool) {
    // The short-name flag is unnamed because it changes nothing here. Ids that share a title fall
    // through together, as 40 and 251 do, and an id without a case comes back as its digits, so
    // 300 gives "300".
    switch (gameId) {
        case 34:
            return "Mậu binh";
        case 42:
            return "Xì tố";
        case 40:
        case 251:
            return "TLMN";
        case 41:
            return "Phỏm";
        case 43:
            return "Poker";
        case 44:
        case 250:
            return "Đánh Chắn";
        case 45:
            return "Tài xỉu";
        case 200:
            return "Liêng";
        case 201:
            return "Sâm lốc";
        case 202:
            return "Cờ Cá Ngựa";
        case 203:
            return "Bar";
        case 204:
            return "Keno";
        case 205:
            return "Quay Số";
        case 206:
            return "Cờ Tướng";
        case 207:
            return "Cờ Úp";
        default:
            return std::to_string(gameId);
    }
}

}  // namespace host
