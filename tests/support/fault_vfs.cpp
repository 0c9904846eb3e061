/*
 * Passes SQLite's file calls through to the system VFS and makes chosen ones fail on demand. The
 * constructor fills two static tables of callbacks and registers the shim as the default; Open
 * then pairs each SQLite file with a real one, and later calls on that file reach the real one
 * through Real. The callbacks find the switches through one global pointer, so a test can change a
 * fault while a database is open. The shim has to be installed before the database under test is
 * opened, because a connection keeps the VFS it was opened with.
 */
#include "support/fault_vfs.h"

#include <cstring>

namespace aq::test {
namespace {

Faults* g_faults = nullptr;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;

// SQLite knows only the sqlite3_file at the front, so base must stay the first member for the
// casts in Real and Open to hold.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // follows this struct in the same allocation
};
sqlite3_io_methods g_methods;

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// A write or sync fails now: always, or while failNext counts down.
bool Trip(bool armed) {
  if (!g_faults) return false;
  // The countdown comes before the armed flag and is shared by writes and syncs: with failNext at
  // 2, a failing write leaves 1, a failing sync leaves 0, and the next call follows its own flag.
  if (g_faults->failNext > 0) return --g_faults->failNext, true;
  return armed;
}

int Close(sqlite3_file* f) {
  int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
  return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  if (Trip(g_faults && g_faults->writes)) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) {
  // Reads the flag directly instead of calling Trip, so a truncate uses up none of failNext.
  if (g_faults && g_faults->writes) return SQLITE_FULL;
  return Real(f)->pMethods->xTruncate(Real(f), n);
}
int Sync(sqlite3_file* f, int flags) {
  if (Trip(g_faults && g_faults->syncs)) return SQLITE_IOERR_FSYNC;
  int rc = Real(f)->pMethods->xSync(Real(f), flags);
  // Counted only after the real sync succeeds, so injected and real failures leave syncCount
  // alone.
  if (rc == SQLITE_OK && g_faults) ++g_faults->syncCount;
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckLock(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
int Control(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int i, int sz, int extend, void volatile** p) {
  if (g_faults && g_faults->shm) return SQLITE_IOERR_SHMSIZE;
  return Real(f)->pMethods->xShmMap(Real(f), i, sz, extend, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
  auto* file = reinterpret_cast<File*>(f);
  // The real file object starts right after this struct, in the extra room that szOsFile asks for.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so it stays
  // null until the real open succeeds.
  file->base.pMethods = nullptr;
  // SQLite passes a null name for temporary files, which counts as length 0 and never matches the
  // log suffix. For "prefs.db-wal", 12 characters long, the comparison starts at offset 8.
  const size_t len = name ? std::strlen(name) : 0;
  if (g_faults && g_faults->openWal && len > 4 && std::strcmp(name + len - 4, "-wal") == 0)
    return SQLITE_CANTOPEN;
  int rc = g_real->xOpen(g_real, name, file->real, flags, out);
  if (rc == SQLITE_OK) file->base.pMethods = &g_methods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* n, int sync) { return g_real->xDelete(g_real, n, sync); }
int Access(sqlite3_vfs*, const char* n, int fl, int* r) { return g_real->xAccess(g_real, n, fl, r); }
int FullPath(sqlite3_vfs*, const char* n, int sz, char* out) { return g_real->xFullPathname(g_real, n, sz, out); }
int Random(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int LastError(sqlite3_vfs*, int n, char* s) { return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, s) : 0; }
int CurrentTime64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }

}  // namespace

FaultVfs::FaultVfs() {
  // Must run before the shim is registered as the default, or this lookup would return the shim
  // and its calls would forward to themselves.
  g_real = sqlite3_vfs_find(nullptr);
  g_shim = sqlite3_vfs{};
  g_shim.iVersion = 2;
  // SQLite allocates this many bytes for each open file, so it has to cover both the wrapper and
  // the real VFS's own object.
  g_shim.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_shim.mxPathname = g_real->mxPathname;
  g_shim.zName = "aqfault";
  g_shim.xOpen = Open;
  g_shim.xDelete = Delete;
  g_shim.xAccess = Access;
  g_shim.xFullPathname = FullPath;
  g_shim.xRandomness = Random;
  g_shim.xSleep = Sleep;
  g_shim.xCurrentTime = CurrentTime;
  g_shim.xGetLastError = LastError;
  g_shim.xCurrentTimeInt64 = CurrentTime64;
  g_methods = sqlite3_io_methods{};
  // Version 2 is what makes SQLite look at the shared memory methods, which write-ahead logging
  // uses.
  g_methods.iVersion = 2;
  g_methods.xClose = Close;
  g_methods.xRead = Read;
  g_methods.xWrite = Write;
  g_methods.xTruncate = Truncate;
  g_methods.xSync = Sync;
  g_methods.xFileSize = FileSize;
  g_methods.xLock = Lock;
  g_methods.xUnlock = Unlock;
  g_methods.xCheckReservedLock = CheckLock;
  g_methods.xFileControl = Control;
  g_methods.xSectorSize = SectorSize;
  g_methods.xDeviceCharacteristics = Device;
  g_methods.xShmMap = ShmMap;
  g_methods.xShmLock = ShmLock;
  g_methods.xShmBarrier = ShmBarrier;
  g_methods.xShmUnmap = ShmUnmap;
  g_faults = &faults;
  // The 1 makes the shim the default, so an open that names no VFS goes through it, while one that
  // asks for "unix" by name bypasses the faults.
  sqlite3_vfs_register(&g_shim, 1);
}

FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&g_shim);
  sqlite3_vfs_register(g_real, 1);
  // The callback tables are static and outlive this object; with the pointer null, a file still
  // open through them just forwards its calls.
  g_faults = nullptr;
}

}  // namespace aq::test
