#pragma once
// A SQLite VFS over the system one that counts syncs and fails chosen calls, so tests can play a
// full disk, a failing sync or a log that cannot be opened without root or a real disk.
#include <sqlite3.h>

#include <string>

namespace aq::test {

struct Faults {
  bool writes = false;   // every xWrite and xTruncate fails with SQLITE_FULL
  bool syncs = false;    // every xSync fails with SQLITE_IOERR_FSYNC
  bool shm = false;      // shared memory for the log cannot be had (no room for -shm)
  bool openWal = false;  // opening a "-wal" file fails
  int failNext = 0;      // > 0: only this many write or sync calls fail, then the disk heals
  int syncCount = 0;     // xSync calls that succeeded
  void Clear() { *this = Faults{}; }
};

// Installs the shim as the default VFS while alive; the faults are read at every call.
class FaultVfs {
 public:
  FaultVfs();
  ~FaultVfs();
  Faults faults;
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;
};

}  // namespace aq::test
