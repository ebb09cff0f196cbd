#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

namespace detail {
class StorageDb;
}

class SharedObject;

// The program's local storage: named stores of keys holding JSON values, all in one SQLite
// file. It holds the player's login data, so its folder is made 0700 (also one that existed
// before, when it is the user's) and the file 0600.
// Every write is a transaction of its own and is on disk when the call returns; a process
// killed at any point keeps every write that returned true. When the file cannot be opened,
// writes do nothing and return false, reads find nothing, and this is logged once.
class LocalStorage {
  public:
    explicit LocalStorage(const std::filesystem::path& file);
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;
    ~LocalStorage();

    // The process-wide storage: the file of the setting "storage.file" (relative to the user's
    // data folder), opened on first use.
    static LocalStorage& current();
    // Makes the process-wide storage that file from now on (tests); an empty path goes back
    // to the setting at the next current().
    static void openCurrent(const std::filesystem::path& file);

    bool isOpen() const;
    const std::filesystem::path& file() const;

    // The store of that name; it stays usable after this object is gone.
    SharedObject store(std::string name) const;

  private:
    std::shared_ptr<detail::StorageDb> db_;
};

// One named store, in the manner of the mobile runtime's shared objects, except that nothing
// waits for a flush: each call below is durable when it returns.
class SharedObject {
  public:
    // The store of that name in LocalStorage::current().
    static SharedObject getLocal(std::string name);

    const std::string& name() const { return name_; }

    // nullopt when the key holds no value (a stored "", false or null is a value).
    std::optional<nlohmann::json> get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key).has_value(); }
    // false when nothing was written (storage unusable, or text that is not UTF-8).
    bool set(std::string_view key, const nlohmann::json& value);
    // Several keys in one transaction: a kill leaves all of them written or none. false, and
    // nothing written, when any value cannot be.
    using Entries = std::vector<std::pair<std::string, nlohmann::json>>;
    bool setMany(const Entries& entries);
    // Sets some keys and removes others, in one transaction likewise.
    bool update(const Entries& entries, const std::vector<std::string>& removed);
    bool remove(std::string_view key);
    // Removes every key of this store.
    bool clear();
    // The keys holding a value, in byte order.
    std::vector<std::string> keys() const;
    // Every write is already on disk; true when the storage is usable.
    bool flush();

  private:
    friend class LocalStorage;
    SharedObject(std::shared_ptr<detail::StorageDb> db, std::string name);

    std::shared_ptr<detail::StorageDb> db_;
    std::string name_;
};

}  // namespace runtime
