/*
 * Opens a second SQLite connection and parks it in a BEGIN IMMEDIATE transaction, so other
 * connections cannot start a write until release() rolls it back.
 */
#include "support/StorageLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace support {

StorageLock::StorageLock(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
}

StorageLock::~StorageLock() {
    release();
}

void StorageLock::release() {
    // A null handle means already released, so the destructor may follow an explicit release().
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace support
