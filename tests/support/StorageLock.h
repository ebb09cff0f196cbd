#pragma once

#include <filesystem>

struct sqlite3;

namespace support {

// Holds the write lock of a storage file from a connection of its own, as another copy of the
// program in the middle of a write would, until release() or the end of its life.
class StorageLock {
  public:
    explicit StorageLock(const std::filesystem::path& file);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    void release();

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace support
