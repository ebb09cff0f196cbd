#include "shell/screens/login/InfoStoredOnClientManager.h"

#include <utility>
#include <vector>

#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/utils/DecryptConfig.h"
#include "shell/utils/RC4.h"
#include "shell/utils/StringUtils.h"

namespace shell {

namespace {

constexpr const char* MARKER = "IsUpdateNewVersion";

runtime::SharedObject record() {
    return runtime::SharedObject::getLocal(ShareObjectKeys::INFO_LOGIN_BY_EMAILANDPASS);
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
    const auto value = store.get(key);
    if (!value || !value->is_string()) return {};
    return cipher().decrypt(value->get_ref<const std::string&>(), DecryptConfig::cipherKey());
}

// One transaction: a record killed half-written would mix two logins.
void write(const std::vector<std::pair<const char*, std::string>>& texts, bool marker = false) {
    runtime::SharedObject::Entries entries;
    for (const auto& [key, text] : texts)
        entries.emplace_back(key, encipher(text));
    if (marker) entries.emplace_back(MARKER, true);
    record().setMany(entries);
}

std::string nickOf(const runtime::SharedObject& store) {
    const std::string nick = decipher(store, "nickName");
    return store.has(MARKER) ? StringUtils::decodeByteToString(nick) : nick;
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
    if (!store.has("email") || !store.has("pass")) return std::nullopt;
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
    auto store = record();
    for (const auto& key : store.keys()) {
        if (key != "nickName" && key != "secretCode" && key != MARKER) store.remove(key);
    }
    store.flush();
}

void InfoStoredOnClientManager::clearNickNameAndRawPass() {
    auto store = record();
    store.remove("nickName");
    store.remove("rawPass");
    store.flush();
}

}  // namespace shell
