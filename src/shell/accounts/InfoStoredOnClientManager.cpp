#include "shell/accounts/InfoStoredOnClientManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/ciphers/DecryptConfig.h"
#include "shell/ciphers/RC4.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

constexpr const char* MARKER = "IsUpdateNewVersion";

runtime::SharedObject record() {
    return runtime::SharedObject::getLocal(ShareObjectKeys::INFO_LOGIN_BY_EMAILANDPASS);
}

// What the record must hold but the local storage has not taken yet (another copy of the
// program holding its lock past the busy wait): a value, or nullopt for a key to remove. Reads
// see it; it is written with the next write, or by a retry, and only then forgotten.
struct Unsaved {
    std::filesystem::path file;  // of the storage it is meant for
    std::map<std::string, std::optional<nlohmann::json>> changes;
    bool reported = false;
    std::weak_ptr<void> retry;  // alive while a retry waits on its loop
};

constexpr double kRetryMs = 2000;

Unsaved& unsaved() {
    static Unsaved u;
    const auto& file = runtime::LocalStorage::current().file();
    if (u.file != file) u = Unsaved{file, {}, false, {}};
    return u;
}

// One transaction: a record killed half-written would mix two logins.
bool commit() {
    Unsaved& u = unsaved();
    if (u.changes.empty()) return true;
    runtime::SharedObject::Entries entries;
    std::vector<std::string> removed;
    for (const auto& [key, value] : u.changes) {
        if (value)
            entries.emplace_back(key, *value);
        else
            removed.push_back(key);
    }
    if (record().update(entries, removed)) {
        if (u.reported) runtime::log::info("stored login data: saved after all");
        u.changes.clear();
        u.reported = false;
        return true;
    }
    if (!u.reported)
        runtime::log::error("stored login data: the local storage refused the save; it is kept "
                            "and tried again");
    u.reported = true;
    auto* loop = runtime::Loop::currentOrNull();
    // A storage that never opened takes nothing, however often it is asked.
    if (loop && u.retry.expired() && runtime::LocalStorage::current().isOpen()) {
        u.retry = loop->aliveToken();
        loop->setTimeout(
            [] {
                unsaved().retry.reset();
                commit();
            },
            kRetryMs);
    }
    return false;
}

void change(std::string key, std::optional<nlohmann::json> value) {
    unsaved().changes[std::move(key)] = std::move(value);
}

std::optional<nlohmann::json> value(const runtime::SharedObject& store, const char* key) {
    const Unsaved& u = unsaved();
    if (auto it = u.changes.find(key); it != u.changes.end()) return it->second;
    return store.get(key);
}

bool has(const runtime::SharedObject& store, const char* key) {
    return value(store, key).has_value();
}

RC4& cipher() {
    static RC4 rc4;
    return rc4;
}

std::string encipher(const std::string& text) {
    return cipher().encrypt(text, DecryptConfig::cipherKey());
}

// "" for an absent property or one that holds no text.
std::string decipher(const runtime::SharedObject& store, const char* key) {
    const auto stored = value(store, key);
    if (!stored || !stored->is_string()) return {};
    return cipher().decrypt(stored->get_ref<const std::string&>(), DecryptConfig::cipherKey());
}

void write(const std::vector<std::pair<const char*, std::string>>& texts, bool marker = false) {
    for (const auto& [key, text] : texts)
        change(key, encipher(text));
    if (marker) change(MARKER, true);
    commit();
}

std::string nickOf(const runtime::SharedObject& store) {
    const std::string nick = decipher(store, "nickName");
    return has(store, MARKER) ? StringUtils::decodeByteToString(nick) : nick;
}

std::string decimal(int64_t v) {
    return std::to_string(v);
}

}  // namespace

void InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(const LoginInfo& info) {
    std::vector<std::pair<const char*, std::string>> texts = {
        {"associationId", decimal(info.associationId)},
        {"associationName", info.associationName},
        {"associationNameId", info.associationNameId},
        {"avatarPath", info.avatarPath},
        {"coin", runtime::wire::numberText(info.coin)},
        {"email", info.email},
        {"goldKhuyenMai", info.goldKhuyenMai},
        {"goldLogin", info.goldLogin},
        {"goldVipPoint", info.goldVipPoint},
        {"messageUnread", decimal(info.messageUnread)},
        {"nickName", StringUtils::encodeToByteString(info.nickName)},
        {"pass", info.pass},
        {"userId", decimal(info.userId)},
        {"birth", info.birth},
        {"rawPass", info.rawPass},
        {"isLoginedWithOpenId", info.isLoginWithOpenID},
        {"isOwner", info.isOwner ? "1" : "0"},
        {"openIDDomain", info.openIDDomain}};
    // A record rebuilt from the device has no protection code; keep the stored one for the
    // next automatic login. Any other record's code, none included, replaces it.
    if (!info.rebuiltFromDevice || !info.secretCode.empty())
        texts.emplace_back("secretCode", info.secretCode);
    write(texts, true);
}

std::optional<LoginInfo> InfoStoredOnClientManager::getInfoLoginByEmailAndPass() {
    const auto store = record();
    if (!has(store, "email") || !has(store, "pass")) return std::nullopt;
    const auto text = [&](const char* key) { return decipher(store, key); };
    const auto integer = [&](const char* key) {
        return runtime::wire::int64FromAny(nlohmann::json(text(key)));
    };
    LoginInfo info;
    info.associationId = integer("associationId");
    info.associationName = text("associationName");
    info.associationNameId = text("associationNameId");
    info.avatarPath = text("avatarPath");
    info.coin = runtime::wire::numberFromAny(nlohmann::json(text("coin")));
    info.email = text("email");
    info.goldKhuyenMai = text("goldKhuyenMai");
    info.goldLogin = text("goldLogin");
    info.goldVipPoint = text("goldVipPoint");
    info.messageUnread = static_cast<int32_t>(integer("messageUnread"));
    info.nickName = nickOf(store);
    info.pass = text("pass");
    info.userId = integer("userId");
    info.rawPass = text("rawPass");
    info.birth = text("birth");
    info.isLoginWithOpenID = text("isLoginedWithOpenId");
    info.isOwner = text("isOwner") == "1";
    info.openIDDomain = text("openIDDomain");
    info.rebuiltFromDevice = true;
    return info;
}

void InfoStoredOnClientManager::saveNickNameAndPass(const std::string& nick,
                                                    const std::string& rawPass) {
    write({{"nickName", StringUtils::encodeToByteString(nick)}, {"rawPass", rawPass}}, true);
}

void InfoStoredOnClientManager::savePass(const std::string& pass) {
    write({{"pass", pass}});
}

void InfoStoredOnClientManager::saveStateUpdateInformation(const std::string& birth) {
    write({{"birth", birth}});
}

void InfoStoredOnClientManager::setCoin(double coin) {
    write({{"coin", runtime::wire::numberText(coin)}});
}

void InfoStoredOnClientManager::setAvatarPath(const std::string& path) {
    write({{"avatarPath", path}});
}

void InfoStoredOnClientManager::setTokenOpenID(const std::string& token) {
    if (!token.empty()) write({{"tokenopenid", token}});
}

std::string InfoStoredOnClientManager::getTokenOpenID() {
    return decipher(record(), "tokenopenid");
}

std::string InfoStoredOnClientManager::getNick() {
    return nickOf(record());
}

std::string InfoStoredOnClientManager::getEmail() {
    return decipher(record(), "email");
}

std::string InfoStoredOnClientManager::getPass() {
    return decipher(record(), "rawPass");
}

std::string InfoStoredOnClientManager::getSecretCode() {
    return decipher(record(), "secretCode");
}

void InfoStoredOnClientManager::clearSaveInfo() {
    auto keys = record().keys();
    for (const auto& [key, v] : unsaved().changes)
        keys.push_back(key);
    for (const auto& key : keys) {
        if (key != "nickName" && key != "secretCode" && key != MARKER) change(key, std::nullopt);
    }
    commit();
}

void InfoStoredOnClientManager::clearNickNameAndRawPass() {
    change("nickName", std::nullopt);
    change("rawPass", std::nullopt);
    commit();
}

}  // namespace shell
