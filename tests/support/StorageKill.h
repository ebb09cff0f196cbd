#pragma once

namespace support {

// Makes SQLite's default file system one that counts the writes and syncs of every file it
// opens from now on (database and log). armStorageKill(n) then makes the process die by
// SIGKILL at the n-th of them counted from that call, before it reaches the disk: a crash at a
// chosen point of a transaction. For a forked child that opens its storage after the first call.
void countStorageWrites();
void armStorageKill(int n);

}  // namespace support
