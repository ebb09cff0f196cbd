#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "LogLines.h"
#include "ShellFixture.h"
#include "runtime/core/Loop.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/accounts/OpenIDDomain.h"
#include "shell/ciphers/RC4.h"
#include "shell/services/StringUtils.h"
#include "support/StorageKill.h"
#include "support/StorageLock.h"

using nlohmann::json;
using shell::InfoStoredOnClientManager;
using shell::LoginInfo;

namespace {

struct LoginData : shelltest::ShellEnv {
    runtime::SharedObject store =
        runtime::SharedObject::getLocal(shell::ShareObjectKeys::INFO_LOGIN_BY_EMAILANDPASS);

    std::string stored(const char* key) const {
        const auto v = store.get(key);
        return v && v->is_string() ? v->get<std::string>() : "<absent>";
    }
    static std::string enc(const std::string& text) { return shell::RC4().encrypt(text, "k736"); }
};

LoginInfo sample() {
    return LoginInfo::parse(json{{"uid", "42"},
                                 {"nick", "Rồng Vàng"},
                                 {"pass", "srv"},
                                 {"email", "a@b.vn"},
                                 {"avatar", "x.png"},
                                 {"coin", "2.000"},
                                 {"assid", 7},
                                 {"assname", "Bang Hội Đẹp"},
                                 {"messunread", "3"},
                                 {"isowner", "1"},
                                 {"isregister", 1},
                                 {"rawPass", "pw"},
                                 {"isShowForcePassword", "1"},
                                 {"message", json::array({{{"mess", "hi"}}})}});
}

}  // namespace

TEST(LoginInfoParse, ReadsNumbersAndTextsInterchangeably) {
    const LoginInfo info = sample();
    EXPECT_EQ(info.userId, 42);
    EXPECT_EQ(info.coin, 2000);
    EXPECT_EQ(info.associationId, 7);
    EXPECT_EQ(info.messageUnread, 3);
    EXPECT_TRUE(info.isOwner);
    EXPECT_TRUE(info.isRegister);
    EXPECT_TRUE(info.isShowForcePassword);
    EXPECT_FALSE(info.isShowProtectAccount);
    EXPECT_EQ(info.message, R"([{"mess":"hi"}])");
    EXPECT_EQ(info.isLoginWithOpenID, "0");
    const LoginInfo empty =
        LoginInfo::parse(json{{"uid", "abc"}, {"coin", nullptr}, {"nick", 5}}, "1", "google");
    EXPECT_EQ(empty.userId, 0);
    EXPECT_EQ(empty.coin, 0);
    EXPECT_EQ(empty.nickName, "5");
    EXPECT_EQ(empty.openIDDomain, "google");
    EXPECT_EQ(LoginInfo::parse(json("not an object")).userId, 0);
    EXPECT_EQ(shell::OpenIDDomain::getDomainByID(1), "facebook");
    EXPECT_EQ(shell::OpenIDDomain::getDomainByID(2), "google");
    EXPECT_EQ(shell::OpenIDDomain::getDomainByID(5), "google");
}

TEST_F(LoginData, FullSaveEnciphersEveryFieldAndRebuildsTheRecord) {
    LoginInfo info = sample();
    info.secretCode = "code";
    info.birth = "1990";
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(info);
    EXPECT_EQ(stored("email"), enc("a@b.vn"));
    EXPECT_EQ(stored("coin"), enc("2000"));
    EXPECT_EQ(stored("nickName"), enc(shell::StringUtils::encodeToByteString("Rồng Vàng")));
    EXPECT_EQ(stored("isOwner"), enc("1"));
    EXPECT_EQ(store.get("IsUpdateNewVersion"), json(true));
    EXPECT_EQ(stored("tokenopenid"), "<absent>");

    const auto back = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userId, 42);
    EXPECT_EQ(back->nickName, "Rồng Vàng");
    EXPECT_EQ(back->associationName, "Bang Hội Đẹp") << "a text above code 255 survives";
    EXPECT_EQ(back->coin, 2000);
    EXPECT_EQ(back->rawPass, "pw");
    EXPECT_EQ(back->birth, "1990");
    EXPECT_TRUE(back->isOwner);
    EXPECT_EQ(back->secretCode, "") << "the protection code is read through getSecretCode only";
    EXPECT_EQ(InfoStoredOnClientManager::getSecretCode(), "code");

    // A later save of the rebuilt record keeps the stored protection code.
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(*back);
    EXPECT_EQ(InfoStoredOnClientManager::getSecretCode(), "code");
    // A new login that brings no code leaves none stored, for this account or another.
    LoginInfo other = sample();
    other.userId = 43;
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(other);
    EXPECT_EQ(InfoStoredOnClientManager::getSecretCode(), "");
}

TEST_F(LoginData, LogOutKeepsWhatTheLoginPanelNeeds) {
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(sample());
    InfoStoredOnClientManager::setTokenOpenID("T1");
    InfoStoredOnClientManager::setTokenOpenID("");
    EXPECT_EQ(InfoStoredOnClientManager::getTokenOpenID(), "T1");
    InfoStoredOnClientManager::clearSaveInfo();
    EXPECT_FALSE(InfoStoredOnClientManager::getInfoLoginByEmailAndPass());
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "Rồng Vàng");
    EXPECT_EQ(InfoStoredOnClientManager::getPass(), "") << "a sign-out leaves no password";
    EXPECT_EQ(InfoStoredOnClientManager::getTokenOpenID(), "");
    InfoStoredOnClientManager::clearNickNameAndRawPass();
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"IsUpdateNewVersion", "secretCode"}))
        << "only the protection code and the marker stay";
}

TEST_F(LoginData, NickRuleAndSingleFieldWriters) {
    // An old record holds the enciphered nick itself and no marker.
    store.set("nickName", enc("old_nick"));
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "old_nick");
    InfoStoredOnClientManager::saveNickNameAndPass("Tuấn", "pw2");
    EXPECT_EQ(stored("nickName"), enc("84,117,225,186,165,110"));
    EXPECT_EQ(InfoStoredOnClientManager::getNick(), "Tuấn");
    EXPECT_FALSE(InfoStoredOnClientManager::getInfoLoginByEmailAndPass())
        << "no e-mail or pass stored yet";
    store.set("email", "");
    InfoStoredOnClientManager::savePass("p");
    const auto info = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(info) << "an empty stored e-mail still counts as present";
    InfoStoredOnClientManager::setCoin(1234567);
    InfoStoredOnClientManager::setAvatarPath("images/Avatar/b.png");
    InfoStoredOnClientManager::saveStateUpdateInformation("2000");
    EXPECT_EQ(stored("coin"), enc("1234567"));
    EXPECT_EQ(InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->avatarPath,
              "images/Avatar/b.png");
    EXPECT_EQ(InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->birth, "2000");
    store.set("isOwner", enc("yes"));
    EXPECT_FALSE(InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->isOwner);
}

// Another copy of the program holds the storage's lock past the busy wait.
TEST_F(LoginData, ARefusedSaveIsKeptAndTriedAgainUntilTheStorageTakesIt) {
    runtime::Loop loop(runtime::Loop::ClockMode::Manual);
    shelltest::LogLines log;
    auto errors = [&] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
            return l.find("stored login data") != std::string::npos &&
                   l.find("refused") != std::string::npos;
        });
    };
    auto lock = std::make_unique<support::StorageLock>(dir / "store.db");
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(sample());
    EXPECT_EQ(stored("email"), "<absent>");
    EXPECT_EQ(errors(), 1);
    // Read back as written meanwhile; refused again while the lock is held, reported once.
    EXPECT_EQ(InfoStoredOnClientManager::getEmail(), "a@b.vn");
    loop.advance(4000);
    EXPECT_EQ(stored("email"), "<absent>");
    EXPECT_EQ(errors(), 1);
    lock.reset();
    loop.advance(2000);
    EXPECT_EQ(stored("email"), enc("a@b.vn"));
    EXPECT_EQ(stored("nickName"), enc(shell::StringUtils::encodeToByteString("Rồng Vàng")));

    // A log-out refused likewise is not taken as done, nor undone by the save before it.
    lock = std::make_unique<support::StorageLock>(dir / "store.db");
    InfoStoredOnClientManager::setCoin(5);
    InfoStoredOnClientManager::clearSaveInfo();
    EXPECT_FALSE(InfoStoredOnClientManager::getInfoLoginByEmailAndPass());
    EXPECT_EQ(stored("email"), enc("a@b.vn"));
    lock.reset();
    loop.advance(2000);
    EXPECT_EQ(stored("email"), "<absent>");
    EXPECT_EQ(stored("coin"), "<absent>");
    EXPECT_EQ(stored("rawPass"), "<absent>");
    EXPECT_EQ(stored("nickName"), enc(shell::StringUtils::encodeToByteString("Rồng Vàng")));
    EXPECT_EQ(errors(), 2);
}

TEST_F(LoginData, StorageFileIsPrivate) {
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(sample());
    const auto file = std::filesystem::status(dir / "store.db").permissions();
    EXPECT_EQ(file & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A child saves one login, then another, and dies by SIGKILL at the k-th write or sync of
// the second save. What is stored afterwards is one login or the other, whole.
TEST_F(LoginData, AKillDuringAFullSaveLeavesOneWholeLogin) {
    const LoginInfo a = sample();
    LoginInfo b = sample();
    b.userId = 43;
    b.email = "c@d.vn";
    b.nickName = "Khác";
    b.pass = "srv2";
    b.rawPass = "pw2";
    b.coin = 9;
    b.associationName = "Bang Khác";
    b.avatarPath = "y.png";
    const auto key = [](const LoginInfo& i) {
        return std::to_string(i.userId) + "|" + i.email + "|" + i.nickName + "|" + i.pass + "|" +
               i.rawPass + "|" + runtime::wire::numberText(i.coin) + "|" + i.associationName + "|" +
               i.avatarPath;
    };
    int killed = 0;
    for (int k = 1; k <= 12; ++k) {
        const auto file = dir / ("kill" + std::to_string(k) + ".db");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            support::countStorageWrites();
            runtime::LocalStorage::openCurrent(file);  // its own connection, never the parent's
            InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(a);
            support::armStorageKill(k);
            InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(b);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        killed += WIFSIGNALED(status);

        runtime::LocalStorage::openCurrent(file);
        const auto back = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
        ASSERT_TRUE(back) << "kill at " << k;
        const std::string got = key(*back);
        EXPECT_TRUE(got == key(a) || got == key(b)) << "kill at " << k << ": " << got;
        runtime::LocalStorage::openCurrent({});
    }
    EXPECT_GT(killed, 0) << "no save was cut short";
}
