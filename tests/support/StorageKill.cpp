#include "support/StorageKill.h"

#include <signal.h>
#include <sqlite3.h>

#include <array>

namespace support {

namespace {

sqlite3_vfs* realVfs = nullptr;
int left = 0;  // 0: not armed

// The kinds of file (database, log) each have methods of their own: one counted copy each.
struct Wrapped {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods counted{};
};
std::array<Wrapped, 8> wrapped;

const sqlite3_io_methods& realOf(sqlite3_file* f) {
    for (const auto& w : wrapped)
        if (&w.counted == f->pMethods) return *w.real;
    ::raise(SIGABRT);  // not a file this shim opened
    return *f->pMethods;
}

void step() {
    if (left > 0 && --left == 0) ::raise(SIGKILL);
}

int countedWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    step();
    return realOf(f).xWrite(f, data, amount, offset);
}

int countedSync(sqlite3_file* f, int flags) {
    step();
    return realOf(f).xSync(f, flags);
}

// The real file object under copies of its real methods, with only these two calls counted.
int countingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const int rc = realVfs->xOpen(realVfs, name, f, flags, outFlags);
    if (rc != SQLITE_OK || !f->pMethods) return rc;
    for (auto& w : wrapped) {
        if (!w.real) {
            w.real = f->pMethods;
            w.counted = *f->pMethods;
            w.counted.xWrite = countedWrite;
            w.counted.xSync = countedSync;
        }
        if (w.real == f->pMethods) {
            f->pMethods = &w.counted;
            break;
        }
    }
    return rc;
}

}  // namespace

void countStorageWrites() {
    static sqlite3_vfs vfs;
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    vfs = *realVfs;
    vfs.zName = "vtola-counting";
    vfs.xOpen = countingOpen;
    sqlite3_vfs_register(&vfs, 1);
}

void armStorageKill(int n) {
    left = n;
}

}  // namespace support
