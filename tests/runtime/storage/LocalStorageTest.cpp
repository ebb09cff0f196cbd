/*
 * Checks a key-value store that keeps JSON values in a SQLite file, grouped under named stores.
 * StorageFile gives each test its own folder and a path that does not exist yet; a test opens
 * LocalStorage on it, takes a handle with store() and works through that handle. Reopening the
 * same path shows what reached the disk. Where the handle cannot tell enough, tests look from
 * outside: stat for permissions, a raw SQLite connection for the table, and a killed child process
 * for durability.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "runtime/storage/LocalStorage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using nlohmann::json;
using runtime::LocalStorage;
using runtime::SharedObject;

namespace {

struct StorageFile : ::testing::Test {
    support::TempDir dir;
    // Built from dir, so it has to be declared after it: members are initialised in the order they
    // are declared.
    std::filesystem::path file = dir / "vtola.db";
};

// A path that cannot be read gives 0, which matches none of the expected modes, so a missing file
// fails the check. The mask drops the file type: a folder's 040700 becomes 0700.
unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// Opens without SQLITE_OPEN_CREATE, so a missing file answers "cannot open" and is not replaced by
// a new empty database that would pass. A sound database gives one row, "ok".
std::string integrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        // Both pointers belong to SQLite and end with the statement or the connection, so the text
        // is copied into result before either is closed.
        result = st && sqlite3_step(st) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                     : sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace

TEST_F(StorageFile, AbsentIsNotEmptyNorFalse) {
    LocalStorage storage(file);
    ASSERT_TRUE(storage.isOpen());
    auto so = storage.store("SoundAndShake");
    EXPECT_EQ(so.get("soundOn"), std::nullopt);
    EXPECT_FALSE(so.has("soundOn"));
    ASSERT_TRUE(so.set("soundOn", false));
    ASSERT_TRUE(so.set("name", ""));
    ASSERT_TRUE(so.set("nothing", nullptr));
    EXPECT_EQ(so.get("soundOn"), json(false));
    EXPECT_EQ(so.get("name"), json(""));
    // A stored null is a value inside the optional, unlike the nullopt of a key that was never
    // set.
    EXPECT_EQ(so.get("nothing"), json(nullptr));
    EXPECT_EQ(so.get("shakeOn"), std::nullopt);
    // Keys come back sorted, not in the order they were set (soundOn, name, nothing).
    EXPECT_EQ(so.keys(), (std::vector<std::string>{"name", "nothing", "soundOn"}));
    EXPECT_TRUE(so.remove("soundOn"));
    EXPECT_EQ(so.get("soundOn"), std::nullopt);
}

TEST_F(StorageFile, ValuesRoundTripAndSurviveReopening) {
    const std::pair<std::string, json> cases[] = {
        {"text", "Tiến lên miền Nam"},
        {"int", 9007199254740993},  // beyond double precision: kept as an integer
        {"neg", -56},
        {"real", 0.5},
        {"object", {{"channel", 3}, {"subchannel", 0}, {"list", {1, "a", true}}}},
        {"quote'; DROP TABLE entries; --", "key text is data, never SQL"},
        {"", "an empty key is a key"},
    };
    {
        // The LocalStorage is a temporary that ends with this statement, so the handle has to keep
        // the database usable by itself. The block then ends the handle too, and the values below
        // are read through a new one.
        auto so = LocalStorage(file).store("apiConfig");
        for (const auto& [key, value] : cases)
            ASSERT_TRUE(so.set(key, value)) << key;
        EXPECT_TRUE(so.flush());
    }
    auto so = LocalStorage(file).store("apiConfig");
    for (const auto& [key, value] : cases) {
        const auto got = so.get(key);
        ASSERT_TRUE(got.has_value()) << key;
        EXPECT_EQ(*got, value) << key;
        // JSON equality takes -56 and -56.0 as equal; the dumped text tells them apart, so a
        // number that changed its type is caught here.
        EXPECT_EQ(got->dump(), value.dump()) << key;
    }
    // Seven keys in, seven out: the empty key counts, and the one holding SQL left the table
    // standing.
    EXPECT_EQ(so.keys().size(), std::size(cases));
}

TEST_F(StorageFile, StoresAreSeparate) {
    LocalStorage storage(file);
    auto a = storage.store("InterfaceStyle");
    auto b = storage.store("InterfaceCard");
    a.set("BoBaiID", 2);
    b.set("BoBaiID", 1);
    b.set("BoardType", true);
    EXPECT_EQ(a.get("BoBaiID"), json(2));
    EXPECT_TRUE(a.clear());
    EXPECT_TRUE(a.keys().empty());
    EXPECT_EQ(b.keys(), (std::vector<std::string>{"BoBaiID", "BoardType"}));
}

TEST_F(StorageFile, InvalidUtf8IsRefusedAndTheOldValueKept) {
    support::LogCapture log;
    auto so = LocalStorage(file).store("InfoLoginByEmailAndPass");
    ASSERT_TRUE(so.set("nickName", "an"));
    // The bytes FF and FE occur nowhere in valid UTF-8, so this string cannot be written as JSON
    // text.
    EXPECT_FALSE(so.set("nickName", std::string("\xff\xfe secret-nick")));
    EXPECT_EQ(so.get("nickName"), json("an"));
    EXPECT_TRUE(log.contains("InfoLoginByEmailAndPass/nickName"));
    // The log names the store and the key but must not carry the value, which may be private.
    EXPECT_FALSE(log.contains("secret-nick"));
}

TEST_F(StorageFile, FolderAndFileArePrivate) {
    // Neither folder exists yet, so opening has to create both, and each level is checked for its
    // own mode.
    const auto nested = dir / "share" / "vtola" / "vtola.db";
    {
        auto so = LocalStorage(nested).store("x");
        ASSERT_TRUE(so.set("k", 1));
    }
    EXPECT_EQ(modeOf(dir / "share"), 0700u);
    EXPECT_EQ(modeOf(dir / "share" / "vtola"), 0700u);
    EXPECT_EQ(modeOf(nested), 0600u);
    for (const char* side : {"-wal", "-shm"}) {
        const auto p = nested.string() + side;
        // SQLite usually removes these side files when the last connection closes, so their
        // absence is no failure.
        if (std::filesystem::exists(p)) {
            EXPECT_EQ(modeOf(p), 0600u) << side;
        }
    }

    // A file, and a folder, left readable by others are narrowed.
    std::ofstream(file).close();
    ::chmod(file.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0755);
    // The file is empty, which SQLite accepts as a new database, so opening succeeds and only the
    // modes have to change.
    LocalStorage storage(file);
    EXPECT_TRUE(storage.isOpen());
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(dir.path()), 0700u);
}

TEST_F(StorageFile, ABatchIsWrittenWholeOrNotAtAll) {
    auto so = LocalStorage(file).store("InfoLoginByEmailAndPass");
    ASSERT_TRUE(so.set("email", "old@b.vn"));
    ASSERT_TRUE(so.setMany({{"email", "new@b.vn"}, {"pass", "p2"}, {"coin", 5}}));
    EXPECT_EQ(so.get("email"), json("new@b.vn"));
    EXPECT_EQ(so.get("coin"), json(5));

    support::LogCapture log;
    EXPECT_FALSE(so.setMany({{"email", "third@b.vn"}, {"nick", std::string("\xff bad")}}));
    EXPECT_EQ(so.get("email"), json("new@b.vn")) << "nothing of a refused batch is written";
    EXPECT_FALSE(so.has("nick"));
    EXPECT_TRUE(so.setMany({}));
}

TEST_F(StorageFile, AStoredValueNestedTooDeepIsNotRead) {
    {
        auto so = LocalStorage(file).store("apiConfig");
        // Puts one row in the table for the UPDATE below to change.
        ASSERT_TRUE(so.set("apiConfig", "x"));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Valid JSON, 300,000 arrays deep. It goes in through SQLite directly, and a reader that
    // recursed once per level could run out of stack.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "UPDATE entries SET value = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, deep.c_str(), int(deep.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);

    support::LogCapture log;
    auto so = LocalStorage(file).store("apiConfig");
    EXPECT_EQ(so.get("apiConfig"), std::nullopt);
    EXPECT_TRUE(log.contains("apiConfig/apiConfig"));
}

TEST_F(StorageFile, UnusableFileDoesNothingAndLogsOnce) {
    std::ofstream(dir / "plain.txt") << "not a folder";
    std::ofstream(dir / "garbage.db") << std::string(4096, 'x');
    std::filesystem::create_directory(dir / "folder.db");
    // Three ways to fail: a parent that is a plain file, contents that are no database, and a
    // folder where the file should be.
    for (const auto& bad :
         {dir / "plain.txt" / "vtola.db", dir / "garbage.db", dir / "folder.db"}) {
        // Made anew for each path, so the single line allowed covers the opening and all six calls
        // after it.
        support::LogCapture log;
        LocalStorage storage(bad);
        EXPECT_FALSE(storage.isOpen()) << bad;
        auto so = storage.store("SoundAndShake");
        EXPECT_FALSE(so.set("soundOn", true));
        EXPECT_EQ(so.get("soundOn"), std::nullopt);
        EXPECT_FALSE(so.remove("soundOn"));
        EXPECT_FALSE(so.clear());
        EXPECT_TRUE(so.keys().empty());
        EXPECT_FALSE(so.flush());
        EXPECT_EQ(log.lines().size(), 1u) << log.text();
    }
}

TEST_F(StorageFile, CurrentStorageCanBePointedAtAFile) {
    LocalStorage::openCurrent(file);
    EXPECT_EQ(LocalStorage::current().file(), file);
    ASSERT_TRUE(SharedObject::getLocal("CampaignID").set("id", "utm_source=test"));
    // The current storage is static and outlives the fixture, so it is turned away from the file
    // before the temporary folder goes.
    LocalStorage::openCurrent({});
    EXPECT_EQ(LocalStorage(file).store("CampaignID").get("id"), json("utm_source=test"));
}

// A child writes a burst and reports every write that returned; the parent kills it in the
// middle. Every reported value must be on disk and the database whole.
TEST_F(StorageFile, AcknowledgedWritesSurviveSigkill) {
    {
        // The block closes this connection before fork(): a SQLite connection must not be carried
        // into a child process.
        auto so = LocalStorage(file).store("burst");
        ASSERT_TRUE(so.set("before", "kept"));
    }
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(acks[0]);
        auto so = LocalStorage(file).store("burst");
        const std::string pad(2000, 'v');
        for (uint32_t n = 1; n < 1000000; ++n) {
            // The number is sent only after set() returned, so each one read by the parent stands
            // for a finished write. _exit keeps the child from running the test program's own
            // shutdown, and the codes tell a failed write from a failed report.
            if (!so.set("counter", {{"n", n}, {"pad", pad}})) ::_exit(2);
            if (::write(acks[1], &n, sizeof n) != sizeof n) ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(acks[1]);

    uint32_t last = 0, n = 0;
    while (last < 40 && ::read(acks[0], &n, sizeof n) == sizeof n)
        last = n;
    ::kill(child, SIGKILL);
    // Ends at end-of-file, which comes only because the parent closed its own writing end;
    // otherwise this read would wait for ever.
    while (::read(acks[0], &n, sizeof n) == sizeof n)
        last = n;  // acks sent before it died
    ::close(acks[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended by itself was not interrupted, and the checks below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own (status " << status << ")";
    ASSERT_GE(last, 40u);

    EXPECT_EQ(integrityOf(file), "ok");
    auto so = LocalStorage(file).store("burst");
    EXPECT_EQ(so.get("before"), json("kept"));
    const auto counter = so.get("counter");
    ASSERT_TRUE(counter.has_value());
    const auto stored = counter->value("n", 0u);
    // The kill may fall between a finished write and its report, so the disk can be one ahead:
    // with 57 reported last, 57 or 58 is right.
    EXPECT_TRUE(stored == last || stored == last + 1)
        << "stored " << stored << ", last acknowledged " << last;
    EXPECT_EQ(counter->value("pad", std::string()).size(), 2000u);
    EXPECT_TRUE(so.set("after", true)) << "the database takes writes again";
}
