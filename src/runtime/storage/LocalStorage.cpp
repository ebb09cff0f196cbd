/*
 * Keeps named stores of JSON values in one SQLite table, where a row is found by store name and
 * key. LocalStorage owns the program's current database, and a SharedObject pairs a store name
 * with a shared handle to it, so it goes on working after that LocalStorage has been replaced.
 * Calls go straight to prepared statements, and a write is committed before it returns. When the
 * database cannot be opened, reads come back empty and writes return false. The connection is
 * opened without SQLite's own mutex, so it must not be used from two threads at once.
 */
#include "runtime/storage/LocalStorage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <initializer_list>

#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"

namespace runtime {

namespace detail {

using nlohmann::json;

// One connection with its prepared statements. They are either all ready or, after a failed
// opening, all closed with db_ null, which each operation checks first. Not copyable, as a copy
// would close the same connection twice.
class StorageDb {
  public:
    explicit StorageDb(std::filesystem::path file);
    StorageDb(const StorageDb&) = delete;
    StorageDb& operator=(const StorageDb&) = delete;
    ~StorageDb() { close(); }

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    std::optional<json> get(std::string_view store, std::string_view key);
    bool set(std::string_view store, std::string_view key, const json& value);
    bool update(std::string_view store, const SharedObject::Entries& entries,
                const std::vector<std::string>& removed);
    // Removing a key that is not there succeeds too, since the statement then simply deletes no
    // row.
    bool remove(std::string_view store, std::string_view key) {
        return write(Remove, {store, key}, "remove", store, key);
    }
    bool clear(std::string_view store) { return write(Clear, {store}, "clear", store, {}); }
    std::vector<std::string> keys(std::string_view store);

  private:
    // The values index kStatements and statements_, so the order here and in kStatements must stay
    // the same; StatementCount has to remain last.
    enum Statement { Get, Set, Remove, Clear, Keys, StatementCount };

    // Binds texts to a prepared statement and resets it when done.
    class Bound {
      public:
        Bound(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts);
        // The reset ends the statement's hold on the database and makes it ready for the next use;
        // clearing the bindings drops the copied texts.
        ~Bound() {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
        // After a text that was too long the statement is not run at all, and the caller sees an
        // ordinary error code.
        int step() { return ok_ ? sqlite3_step(statement_) : SQLITE_TOOBIG; }
        sqlite3_stmt* statement() const { return statement_; }

      private:
        sqlite3_stmt* statement_;
        bool ok_ = true;
    };

    bool open(std::string& why);
    void close();
    bool write(Statement which, std::initializer_list<std::string_view> texts, const char* what,
               std::string_view store, std::string_view key);
    void failed(const char* what, std::string_view store, std::string_view key,
                const std::string& why);
    void succeeded() { failureLogged_ = false; }

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statements_[StatementCount] = {};
    // Set by the first failure and cleared by the next success, so a lasting fault such as a full
    // disk gives one line in the log.
    bool failureLogged_ = false;
};

namespace {

// Creates the missing folders of the path, readable by the user only.
bool makeFolders(const std::filesystem::path& folder, std::string& why) {
    std::error_code ec;
    // The recursion ends at the first folder that exists, or at the empty parent of a relative
    // path. With only "a" present, "a/b/c" makes "a/b" and then "a/b/c".
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    if (!makeFolders(folder.parent_path(), why)) return false;
    // EEXIST is accepted because another process may have made the folder since the check above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "cannot create the folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// The file's own folder, made earlier by someone with a looser umask, is narrowed too; a
// folder that is not the user's is left as it is.
bool makeFolderPrivate(const std::filesystem::path& folder, std::string& why) {
    struct stat st {};
    // An empty folder means that the file was named without one and lies in the current directory.
    const char* path = folder.empty() ? "." : folder.c_str();
    // A folder that cannot be examined is no failure here; opening the file in it then gives the
    // reason.
    if (::stat(path, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return true;
    // 077 are the rights of group and others. The mask 07700 removes them and keeps the owner's
    // and the special bits: 0755 becomes 0700.
    if ((st.st_mode & 077) != 0 && ::chmod(path, st.st_mode & 07700) != 0) {
        why = "cannot make the folder " + folder.string() + " private: " + std::strerror(errno);
        return false;
    }
    return true;
}

// Creates the file 0600 before SQLite does (SQLite would follow the umask), and narrows an
// older file that others could read.
bool makePrivateFile(const std::filesystem::path& file, std::string& why) {
    // There is no O_TRUNC, so an existing database keeps its content.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Asked of the open descriptor and not of the path, so the check and the fchmod concern the
    // same file.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        why = "not a regular file";
    else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
        why = std::string("cannot make it private: ") + std::strerror(errno);
        ok = false;
    }
    ::close(fd);
    return ok;
}

// The pair of store and key is the primary key, so equal keys in different stores do not collide,
// and Set has a conflict to turn into an overwrite.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (store, key)) WITHOUT ROWID";

// In the order of StorageDb::Statement.
constexpr const char* kStatements[] = {
    "SELECT value FROM entries WHERE store = ?1 AND key = ?2",
    "INSERT INTO entries (store, key, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (store, key) DO UPDATE SET value = excluded.value",
    "DELETE FROM entries WHERE store = ?1 AND key = ?2",
    "DELETE FROM entries WHERE store = ?1",
    "SELECT key FROM entries WHERE store = ?1 ORDER BY key",
};

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from SQLite and not from a closing zero, so a text containing zero bytes is
    // read whole. It is asked for after the text, as fetching the text may convert the value.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

StorageDb::Bound::Bound(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts)
    : statement_(statement) {
    // SQLite counts parameters from 1, so the first text becomes ?1. Its lengths are ints, hence
    // the limit, and it copies each text at once, so the caller's views need not outlive the
    // constructor.
    int index = 1;
    for (auto text : texts) {
        if (text.size() > INT_MAX) {
            ok_ = false;
            return;
        }
        // A null pointer would bind SQL NULL; an empty text is still a text.
        sqlite3_bind_text(statement_, index++, text.data() ? text.data() : "",
                          static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

StorageDb::StorageDb(std::filesystem::path file) : file_(std::move(file)) {
    std::string why;
    // The steps run in this order and stop at the first that fails, which leaves its reason in
    // why. The file must exist before open(), which does not create it.
    if (!makeFolders(file_.parent_path(), why) || !makeFolderPrivate(file_.parent_path(), why) ||
        !makePrivateFile(file_, why) || !open(why)) {
        // open() may fail halfway, with a connection and some statements already made; closing
        // them brings the object to its plain closed state.
        close();
        log::warn("local storage " + file_.string() + " cannot be opened (" + why +
                  "); nothing will be stored");
    }
}

bool StorageDb::open(std::string& why) {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and the message is read
        // from it; only without memory is there none.
        why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the program may hold the lock for a moment; this thread waits briefly.
    sqlite3_busy_timeout(db_, 500);
    // WAL with FULL syncs the log at every commit: a write that returned survives a crash.
    const char* setup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    // Prepared after the table has been created, because SQLite checks the table's name while
    // preparing.
    for (int i = 0; i < StatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                               nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// Also right for a half-opened or already closed database, since finalizing null does nothing. The
// statements go before the connection they belong to.
void StorageDb::close() {
    for (auto& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void StorageDb::failed(const char* what, std::string_view store, std::string_view key,
                       const std::string& why) {
    // Names only: the values are the player's data.
    if (failureLogged_) return;
    failureLogged_ = true;
    std::string where(store);
    if (!key.empty()) where += "/" + std::string(key);
    log::warn("local storage: cannot " + std::string(what) + " " + where + " (" + why + ")");
}

bool StorageDb::write(Statement which, std::initializer_list<std::string_view> texts,
                      const char* what, std::string_view store, std::string_view key) {
    if (!db_) return false;
    Bound bound(statements_[which], texts);
    // Outside a transaction this step commits too, so SQLITE_DONE means that the change is stored.
    const int rc = bound.step();
    if (rc != SQLITE_DONE) {
        failed(what, store, key, sqlite3_errstr(rc));
        return false;
    }
    succeeded();
    return true;
}

std::optional<json> StorageDb::get(std::string_view store, std::string_view key) {
    if (!db_) return std::nullopt;
    Bound bound(statements_[Get], {store, key});
    const int rc = bound.step();
    // A missing key is a normal answer: nothing is logged, and the failure mark stays as it is.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        failed("read", store, key, sqlite3_errstr(rc));
        return std::nullopt;
    }
    auto value = tryParseJson(columnText(bound.statement(), 0));
    if (!value) {
        failed("read", store, key, "the stored text is not JSON or is nested too deep");
        return std::nullopt;
    }
    succeeded();
    return value;
}

bool StorageDb::set(std::string_view store, std::string_view key, const json& value) {
    if (!db_) return false;
    std::string text;
    // Turning the value into text throws when a string in it is not valid UTF-8; that becomes a
    // failed write, and the old value stays.
    try {
        text = value.dump();
    } catch (const json::exception&) {
        failed("write", store, key, "the value holds text that is not UTF-8");
        return false;
    }
    return write(Set, {store, key, text}, "write", store, key);
}

bool StorageDb::update(std::string_view store, const SharedObject::Entries& entries,
                       const std::vector<std::string>& removed) {
    // All or nothing: either every entry is stored and every removed key gone, or the store is as
    // before. Removals run last, so a key in both lists ends up removed, and of two entries with
    // one key the later wins.
    if (!db_) return false;
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    // All values become text before the transaction begins, so a bad one is found while nothing
    // has been touched. texts[i] belongs to entries[i].
    for (const auto& [key, value] : entries) {
        try {
            texts.push_back(value.dump());
        } catch (const json::exception&) {
            failed("write", store, key, "the value holds text that is not UTF-8");
            return false;
        }
    }
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // between two writes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failed("write", store, {}, sqlite3_errmsg(db_));
        return false;
    }
    auto step = [&](Statement which, std::initializer_list<std::string_view> bound,
                    const char* what, std::string_view key) {
        // The temporary Bound ends with this line, so the statement is already reset when a
        // rollback follows.
        const int rc = Bound(statements_[which], bound).step();
        if (rc == SQLITE_DONE) return true;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        failed(what, store, key, sqlite3_errstr(rc));
        return false;
    };
    for (size_t i = 0; i < entries.size(); ++i)
        if (!step(Set, {store, entries[i].first, texts[i]}, "write", entries[i].first))
            return false;
    for (const std::string& key : removed)
        if (!step(Remove, {store, key}, "remove", key)) return false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied before the rollback, which replaces the connection's message.
        const std::string why = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        failed("write", store, {}, why);
        return false;
    }
    succeeded();
    return true;
}

std::vector<std::string> StorageDb::keys(std::string_view store) {
    std::vector<std::string> out;
    if (!db_) return out;
    Bound bound(statements_[Keys], {store});
    int rc;
    while ((rc = bound.step()) == SQLITE_ROW)
        out.push_back(columnText(bound.statement(), 0));
    if (rc != SQLITE_DONE) {
        failed("list", store, {}, sqlite3_errstr(rc));
        // A list cut short by an error could pass for the whole store, so none of it is returned.
        out.clear();
    }
    return out;
}

}  // namespace detail

namespace {
// Kept inside a function so that it is created on first use, whatever the order in which files are
// initialized.
std::unique_ptr<LocalStorage>& currentSlot() {
    static std::unique_ptr<LocalStorage> slot;
    return slot;
}
}  // namespace

LocalStorage::LocalStorage(const std::filesystem::path& file)
    : db_(std::make_shared<detail::StorageDb>(file)) {}

LocalStorage::~LocalStorage() = default;

// Opens the configured file on first use. The reference holds only until the next openCurrent,
// which destroys the object behind it.
LocalStorage& LocalStorage::current() {
    auto& slot = currentSlot();
    if (!slot)
        slot = std::make_unique<LocalStorage>(Settings::current().path("storage.file", "vtola.db"));
    return *slot;
}

// An empty path only closes the current storage; the next call of current() then opens the
// configured file again.
void LocalStorage::openCurrent(const std::filesystem::path& file) {
    currentSlot() = file.empty() ? nullptr : std::make_unique<LocalStorage>(file);
}

bool LocalStorage::isOpen() const {
    return db_->isOpen();
}

const std::filesystem::path& LocalStorage::file() const {
    return db_->file();
}

// Opens and writes nothing: a store exists only through its rows, and two objects with the same
// name see the same data.
SharedObject LocalStorage::store(std::string name) const {
    return SharedObject(db_, std::move(name));
}

SharedObject::SharedObject(std::shared_ptr<detail::StorageDb> db, std::string name)
    : db_(std::move(db)), name_(std::move(name)) {}

SharedObject SharedObject::getLocal(std::string name) {
    return LocalStorage::current().store(std::move(name));
}

std::optional<nlohmann::json> SharedObject::get(std::string_view key) const {
    return db_->get(name_, key);
}

bool SharedObject::set(std::string_view key, const nlohmann::json& value) {
    return db_->set(name_, key, value);
}

// Goes through update, so the entries are stored together or not at all.
bool SharedObject::setMany(const Entries& entries) {
    return db_->update(name_, entries, {});
}

bool SharedObject::update(const Entries& entries, const std::vector<std::string>& removed) {
    return db_->update(name_, entries, removed);
}

bool SharedObject::remove(std::string_view key) {
    return db_->remove(name_, key);
}

bool SharedObject::clear() {
    return db_->clear(name_);
}

std::vector<std::string> SharedObject::keys() const {
    return db_->keys(name_);
}

// Nothing is buffered, so there is nothing to write out; the answer only tells whether the
// database is open, not whether earlier writes succeeded.
bool SharedObject::flush() {
    return db_->isOpen();
}

}  // namespace runtime
