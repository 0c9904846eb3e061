#include "platform/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/date.h"
#include "platform/log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace aq {
namespace {

namespace fs = std::filesystem;

// Stamped into every store we create, so a foreign SQLite file is never mistaken for a save.
constexpr int kApplicationId = 0x41515046;  // "AQPF"
constexpr int kSchemaVersion = 1;
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, "
    "fval REAL, sval TEXT) WITHOUT ROWID";

enum Type { kInt = 1, kFloat = 2, kString = 3 };

// One stored value; a float keeps its exact bits in ival.
struct Value {
  Type type = kInt;
  int64_t ival = 0;
  std::string sval;
};
using Cache = std::map<std::string, Value, std::less<>>;

// The old state of a key, to put back when a batch is dropped.
struct Undo {
  std::string key;
  std::optional<Value> old;
};

struct Bounds {
  double lo = 0, hi = 0, nanValue = 0;
  bool logged = false;
};

struct Store {
  sqlite3* db = nullptr;  // null in memory, and while a store could only be read
  std::string path;       // the file store, also while it cannot be written
  bool live = false;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  Cache values;
  std::set<std::string, std::less<>> pending;  // keys whose value the file does not hold yet
  std::set<std::string, std::less<>> batchKeys;
  std::vector<Undo> undo;
  int batchDepth = 0;
  uint64_t epoch = 1;  // moves on whenever the outer batch ends or the store closes
  bool failing = false;
  bool reopen = false;  // the file was only read at open: try it for writing at Retry
};
Store g;
int g_failures = 0;

std::map<std::string, Bounds, std::less<>>& AllBounds() {
  static std::map<std::string, Bounds, std::less<>> b;
  return b;
}

enum class Verdict { Ok, Missing, Corrupt, Unusable };

struct Attempt {
  Verdict verdict = Verdict::Ok;
  sqlite3* db = nullptr;
  std::string why;
  std::optional<Cache> salvage;  // values of a store that is moved aside for extra objects
};

// Reads every row of our table into values; false (with the code) on any error.
bool ReadAll(sqlite3* db, Cache& values, int& rc) {
  values.clear();
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT key, type, ival, sval FROM prefs", -1, &st, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const unsigned char* k = sqlite3_column_text(st, 0);
    const int type = sqlite3_column_int(st, 1);
    if (!k || type < kInt || type > kString) continue;
    Value v;
    v.type = static_cast<Type>(type);
    v.ival = sqlite3_column_int64(st, 2);
    if (v.type == kString) {
      const unsigned char* t = sqlite3_column_text(st, 3);
      v.sval.assign(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 3));
    }
    values.insert_or_assign(std::string(reinterpret_cast<const char*>(k),
                                        sqlite3_column_bytes(st, 0)),
                            std::move(v));
  }
  sqlite3_finalize(st);
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return rc == SQLITE_OK;
}

std::string Quote(const std::string& p) { return "'" + p + "'"; }

Verdict FromCode(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
    case SQLITE_CANTOPEN:  // e.g. a log beside the store that cannot be opened: the store is fine
    case SQLITE_PROTOCOL:
      return Verdict::Unusable;  // the file may be fine: never move a save aside for these
    default:
      return Verdict::Corrupt;
  }
}

// Runs a one-column query and collects its text rows; false (with the code) on any error.
bool QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows, int& rc) {
  rows.clear();
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return rc == SQLITE_OK;
}

void CloseDb(sqlite3*& db) {
  if (db) sqlite3_close_v2(db);
  db = nullptr;
}

// Sets up a connection to a file that holds a valid store.
bool Configure(sqlite3* db, int& rc, std::string& why) {
  // WAL + synchronous=FULL: a commit is appended to the log and fsynced before the write returns.
  // The append alone survives a killed process (the bytes are in the OS); the fsync also survives
  // power loss, and recovery ignores a torn tail of the log, so a commit is all or nothing.
  // Cost on the dev machine: about 0.25 ms a plain write (NORMAL, without the fsync: 12 us).
  // A rollback journal would need two syncs a write and block readers.
  std::vector<std::string> rows;
  if (!QueryTexts(db, "PRAGMA journal_mode=WAL", rows, rc) ||
      !QueryTexts(db, "PRAGMA synchronous=FULL", rows, rc)) {
    why = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

enum class Access { ReadWrite, ReadOnly, Immutable };

// A file: URI for path, so it can carry options.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      uri += buf;
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// Opens a file that exists and checks that it is one of our stores. Immutable reads the file
// alone, with no lock and no -shm, so a save on a full disk can still be read.
Attempt CheckStore(const std::string& path, Access access) {
  Attempt a;
  const bool readOnly = access != Access::ReadWrite;
  int rc = access == Access::Immutable
               ? sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &a.db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
               : sqlite3_open_v2(path.c_str(), &a.db,
                                 readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
  auto fail = [&](Verdict v, std::string why) {
    CloseDb(a.db);
    Attempt f{v, nullptr, std::move(why), std::move(a.salvage)};
    return f;
  };
  if (rc != SQLITE_OK) {
    return fail(FromCode(rc) == Verdict::Unusable ? Verdict::Unusable : Verdict::Corrupt,
                std::string("cannot be opened (") + sqlite3_errstr(rc) + ")");
  }
  if (!readOnly && sqlite3_db_readonly(a.db, "main") == 1)
    return fail(Verdict::Unusable, "is read-only");

  sqlite3_busy_timeout(a.db, 2000);
  std::vector<std::string> rows;
  // Check before configuring: switching a foreign file to WAL would already change it.
  if (!QueryTexts(a.db, "PRAGMA quick_check", rows, rc)) {
    return fail(FromCode(rc), std::string("cannot be checked (") + sqlite3_errmsg(a.db) + ")");
  }
  if (rows.size() != 1 || rows[0] != "ok") {
    return fail(Verdict::Corrupt,
                "fails its check (" + (rows.empty() ? "no result" : rows[0]) + ")");
  }
  // Ours only: our stamp, our version and exactly the table we create, with nothing beside it
  // (a trigger or a view could swallow or reshape every write without SQLite seeing damage).
  std::vector<std::string> id, version, table, others;
  if (!QueryTexts(a.db, "PRAGMA application_id", id, rc) ||
      !QueryTexts(a.db, "PRAGMA user_version", version, rc) ||
      !QueryTexts(a.db, "SELECT sql FROM sqlite_master WHERE name = 'prefs' AND type = 'table'",
                  table, rc) ||
      !QueryTexts(a.db,
                  "SELECT type || ' ' || name FROM sqlite_master WHERE name <> 'prefs' "
                  "ORDER BY name",
                  others, rc)) {
    return fail(FromCode(rc), std::string("cannot be read (") + sqlite3_errmsg(a.db) + ")");
  }
  using Rows = std::vector<std::string>;
  if (id != Rows{std::to_string(kApplicationId)} ||
      version != Rows{std::to_string(kSchemaVersion)} || table != Rows{kSchema}) {
    return fail(Verdict::Corrupt, "is not a save store");
  }
  if (!others.empty()) {
    // Our table is intact: its values move over into the fresh store.
    Cache values;
    if (ReadAll(a.db, values, rc)) a.salvage = std::move(values);
    return fail(Verdict::Corrupt, "holds more than a save store (" + others[0] +
                                      (others.size() > 1 ? ", ..." : "") + ")");
  }
  std::string why;
  if (!readOnly && !Configure(a.db, rc, why)) {
    return fail(FromCode(rc), "cannot be used (" + why + ")");
  }
  return a;
}

// Opens an existing file and checks that it is one of our stores.
Attempt OpenExisting(const std::string& path) {
  Attempt a;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return {Verdict::Missing, nullptr, ""};
  if (ec) return {Verdict::Unusable, nullptr, "cannot be read (" + ec.message() + ")"};
  if (st.type() == fs::file_type::directory) return {Verdict::Corrupt, nullptr, "is a directory"};
  if (st.type() != fs::file_type::regular) return {Verdict::Corrupt, nullptr, "is not a file"};
  if (fs::file_size(path, ec) == 0 && !ec) return {Verdict::Corrupt, nullptr, "is empty"};

  return CheckStore(path, Access::ReadWrite);
}

void SyncDirectory(const fs::path& dir) {
#if defined(__unix__) || defined(__APPLE__)
  // Makes the rename itself survive power loss; a killed process needs nothing more.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

void SyncFile(const std::string& path) {
#if defined(__unix__) || defined(__APPLE__)
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

void RemoveSidecars(const std::string& path) {
  std::error_code ec;
  for (const char* s : {"-wal", "-shm", "-journal"}) fs::remove(path + s, ec);
}

// Builds an empty store beside the path and renames it into place, so a kill mid-way never
// leaves a half-made store where the game looks.
bool CreateFresh(const std::string& path, std::string& why) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  // With no store at path, a leftover log would be replayed onto the new file.
  RemoveSidecars(path);
  std::string tmp = path + ".new";
  fs::remove(tmp, ec);
  RemoveSidecars(tmp);

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    // One transaction in the log: the stamp, the version and the table cost one sync, not
    // a journal's two for each.
    // Unsynced while it is built: it is synced once as a whole below, before it takes its name.
    std::string sql = "PRAGMA synchronous=OFF;PRAGMA journal_mode=WAL;BEGIN;PRAGMA application_id=" +
                      std::to_string(kApplicationId) + ";PRAGMA user_version=" +
                      std::to_string(kSchemaVersion) + ";" + kSchema + ";COMMIT";
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  rc = rc == SQLITE_OK ? sqlite3_close(db) : (sqlite3_close_v2(db), rc);
  if (rc != SQLITE_OK) {
    fs::remove(tmp, ec);
    return false;
  }
  SyncFile(tmp);
  fs::rename(tmp, path, ec);
  if (ec) {
    why = ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  SyncDirectory(parent);
  return true;
}

// Renames a bad store (and its log) aside; the name carries the local time of the move.
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
  DateTime now = DateTime::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  std::string base = path + ".corrupt-" + stamp;
  std::error_code ec;
  aside = base;
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)) || fs::exists(aside + "-wal", ec);
       ++n) {
    aside = base + "-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  for (const char* s : {"-wal", "-journal"}) {
    if (fs::exists(path + s, ec)) fs::rename(path + s, aside + s, ec);
  }
  fs::remove(path + "-shm", ec);
  return true;
}

bool Prepare(sqlite3* db) {
  auto prep = [&](const char* sql, sqlite3_stmt** st) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK;
  };
  return prep(
             "INSERT OR REPLACE INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)",
             &g.put) &&
         prep("DELETE FROM prefs WHERE key = ?1", &g.del);
}

void DropDb() {
  for (sqlite3_stmt* st : {g.put, g.del}) sqlite3_finalize(st);
  g.put = g.del = nullptr;
  CloseDb(g.db);
}

// Takes a checked connection as the file store; its rows become the session's values.
bool Install(sqlite3* db, const std::string& path) {
  int rc = SQLITE_OK;
  Cache values;
  if (!ReadAll(db, values, rc) || !Prepare(db)) {
    LogError("Prefs: cannot read save " + Quote(path) + " (" + sqlite3_errmsg(db) + ")");
    g.db = db;
    DropDb();
    return false;
  }
  g.db = db;
  g.path = path;
  g.live = true;
  g.values = std::move(values);
  return true;
}

void GoLive() { g.live = true; }

bool Exec(const char* sql) {
  return sqlite3_exec(g.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A default string_view has no data pointer, and SQLite binds a null pointer as NULL, not "".
void BindText(sqlite3_stmt* st, int index, std::string_view s) {
  sqlite3_bind_text(st, index, s.data() ? s.data() : "", static_cast<int>(s.size()), SQLITE_STATIC);
}

bool Step(sqlite3_stmt* st) {
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return ok;
}

bool WriteRow(std::string_view key) {
  auto it = g.values.find(key);
  if (it == g.values.end()) {
    BindText(g.del, 1, key);
    return Step(g.del);
  }
  const Value& v = it->second;
  sqlite3_stmt* st = g.put;
  BindText(st, 1, key);
  sqlite3_bind_int(st, 2, v.type);
  if (v.type == kString) {
    sqlite3_bind_null(st, 3);
    BindText(st, 5, v.sval);
  } else {
    sqlite3_bind_int64(st, 3, v.ival);
  }
  if (v.type == kFloat) {
    float f;
    auto bits = static_cast<uint32_t>(v.ival);
    std::memcpy(&f, &bits, sizeof f);
    sqlite3_bind_double(st, 4, f);  // for reading by eye; NaN binds as NULL
  }
  return Step(st);
}

// Writes every pending key in one transaction (one sync). On failure nothing is applied and
// the keys stay pending; the first failure of a run of them logs one line.
bool WritePending() {
  if (g.pending.empty()) return true;
  if (!g.db) return false;
  std::string why;
  bool ok = Exec("BEGIN IMMEDIATE");
  if (ok) {
    for (const std::string& k : g.pending)
      if (!(ok = WriteRow(k))) break;
  }
  if (ok) ok = Exec("COMMIT");
  if (ok) {
    g.pending.clear();
    if (g.failing) LogInfo("Prefs: progress is saved again");
    g.failing = false;
    return true;
  }
  why = sqlite3_errmsg(g.db);
  if (!sqlite3_get_autocommit(g.db)) Exec("ROLLBACK");
  if (!g.failing) {
    LogError("Prefs: cannot save (" + why +
             "); progress stays in memory and is written when the disk takes it");
    ++g_failures;
  }
  g.failing = true;
  return false;
}

void Changed(std::string_view key, std::optional<Value> v) {
  if (!g.live) GoLive();
  auto it = g.values.find(key);
  if (g.batchDepth > 0) {
    std::optional<Value> old;
    if (it != g.values.end()) old = it->second;
    g.undo.push_back({std::string(key), std::move(old)});
    g.batchKeys.emplace(key);
  } else if (!g.path.empty()) {
    g.pending.emplace(key);
  }
  if (v) {
    if (it != g.values.end()) it->second = std::move(*v);
    else g.values.emplace(std::string(key), std::move(*v));
  } else if (it != g.values.end()) {
    g.values.erase(it);
  }
  // While saving fails, writes wait for the next retry instead of failing one by one.
  if (g.batchDepth == 0 && !g.failing) WritePending();
}

const Value* Find(std::string_view key, Type type) {
  auto it = g.values.find(key);
  return it != g.values.end() && it->second.type == type ? &it->second : nullptr;
}

Bounds* BoundsOf(std::string_view key) {
  auto& all = AllBounds();
  if (all.empty()) return nullptr;
  auto it = all.find(key);
  return it == all.end() ? nullptr : &it->second;
}

void LogClamp(std::string_view key, Bounds& b, const std::string& stored, double now) {
  if (b.logged) return;
  b.logged = true;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", now);
  LogWarn("Prefs: stored " + std::string(key) + " " + stored + " is out of range; read as " + buf);
}

}  // namespace

bool Prefs::Open(const std::string& path) {
  Close();
  g.path = path;  // kept in every case, so a later Retry knows where the save belongs
  Attempt a = OpenExisting(path);
  std::string problem, aside, why;
  if (a.verdict == Verdict::Ok) {
    if (Install(a.db, path)) return true;
    a.verdict = Verdict::Unusable;
    a.why = "cannot be read";
  }
  if (a.verdict == Verdict::Unusable) {
    // The file may be a good save on a full or read-only disk: play from its values.
    Attempt r = CheckStore(path, Access::ReadOnly);
    std::error_code ec;
    // Without a log to replay, the file alone is the whole save.
    if (r.verdict != Verdict::Ok && (!fs::exists(path + "-wal", ec) || fs::file_size(path + "-wal", ec) == 0))
      r = CheckStore(path, Access::Immutable);
    std::string from = "; saves stay in memory this run";
    if (r.verdict == Verdict::Ok) {
      int rc = SQLITE_OK;
      if (ReadAll(r.db, g.values, rc)) from = "; playing from its values, saving is retried";
      CloseDb(r.db);
    }
    LogError("Prefs: save " + Quote(path) + " " + a.why + from);
    GoLive();
    g.failing = true;
    g.reopen = true;
    ++g_failures;
    // Everything read stays as it is; only what the session writes must reach the file.
    return false;
  }
  if (a.verdict == Verdict::Corrupt) {
    problem = "save " + Quote(path) + " " + a.why;
    if (!MoveAside(path, aside, why)) {
      LogError("Prefs: " + problem + " and cannot be moved aside (" + why +
               "); saves stay in memory this run");
      g.path.clear();
      GoLive();
      return false;
    }
    problem += ", moved to " + Quote(aside);
  }
  if (CreateFresh(path, why)) {
    Attempt fresh = OpenExisting(path);
    if (fresh.verdict == Verdict::Ok && Install(fresh.db, path)) {
      if (a.salvage && !a.salvage->empty()) {
        g.values = std::move(*a.salvage);
        for (auto& [k, v] : g.values) g.pending.insert(k);
        WritePending();
        problem += "; its values were kept";
      }
      if (!problem.empty()) LogWarn("Prefs: " + problem + "; starting a fresh store");
      return true;
    }
    why = fresh.why;
  }
  GoLive();
  if (a.verdict == Verdict::Missing) {
    // A first launch on a full disk: the session's progress is kept and the store is made at a
    // later scene change, once there is room.
    LogError("Prefs: cannot create a store at " + Quote(path) + " (" + why +
             "); saves stay in memory until it can be made");
    g.failing = true;
    g.reopen = true;
    ++g_failures;
    return false;
  }
  LogError("Prefs: " + (problem.empty() ? "" : problem + "; ") + "cannot create a store at " +
           Quote(path) + " (" + why + "); saves stay in memory this run");
  g.path.clear();
  return false;
}

std::string Prefs::NotAStore(const std::string& path) {
  Attempt a = OpenExisting(path);
  CloseDb(a.db);
  if (a.verdict == Verdict::Corrupt) return a.why;
  return "";
}

void Prefs::Close() {
  if (!g.live && !g.db) return;
  if (g.batchDepth > 0) LogWarn("Prefs: closed inside a batch; its writes are dropped");
  if (g.db && !g.pending.empty()) WritePending();
  DropDb();
  uint64_t epoch = g.epoch + 1;
  g = Store{};
  g.epoch = epoch;
}

bool Prefs::IsOpen() { return g.live; }
bool Prefs::InMemory() { return g.db == nullptr; }
const std::string& Prefs::Path() {
  static const std::string kNone;
  return g.db ? g.path : kNone;
}

bool Prefs::Saving() { return !g.failing; }
int Prefs::SaveFailures() { return g_failures; }

void Prefs::Retry() {
  if (g.batchDepth > 0 || g.path.empty()) return;
  if (!g.db && g.reopen) {
    Attempt a = OpenExisting(g.path);
    if (a.verdict == Verdict::Missing) {
      std::string why;
      if (CreateFresh(g.path, why)) a = OpenExisting(g.path);
    }
    if (a.verdict != Verdict::Ok) {
      CloseDb(a.db);
      return;
    }
    // Keep the session's values: they are newer than the file's.
    Cache session = std::move(g.values);
    if (!Install(a.db, g.path)) {
      g.values = std::move(session);
      return;
    }
    g.values = std::move(session);
    g.reopen = false;
  }
  if (!g.failing && g.pending.empty()) return;
  WritePending();
}

void Prefs::SetIntBounds(std::string_view key, int lo, int hi) {
  AllBounds()[std::string(key)] = Bounds{double(lo), double(hi), double(lo)};
}

void Prefs::SetFloatBounds(std::string_view key, float lo, float hi, float nanValue) {
  AllBounds()[std::string(key)] = Bounds{lo, hi, nanValue};
}

int Prefs::GetInt(std::string_view key, int def) {
  const Value* v = Find(key, kInt);
  if (!v) return def;
  int64_t n = v->ival;
  if (Bounds* b = BoundsOf(key)) {
    const auto lo = static_cast<int64_t>(b->lo), hi = static_cast<int64_t>(b->hi);
    if (n < lo || n > hi) {
      const int64_t c = std::clamp(n, lo, hi);
      LogClamp(key, *b, std::to_string(n), static_cast<double>(c));
      n = c;
    }
  }
  return static_cast<int>(
      std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Prefs::GetFloat(std::string_view key, float def) {
  const Value* v = Find(key, kFloat);
  if (!v) return def;
  // The exact bits live in ival, so NaN and -0 survive.
  float f;
  auto bits = static_cast<uint32_t>(v->ival);
  std::memcpy(&f, &bits, sizeof f);
  if (Bounds* b = BoundsOf(key)) {
    if (std::isnan(f) || f < b->lo || f > b->hi) {
      const float c = std::isnan(f) ? static_cast<float>(b->nanValue)
                                    : std::clamp(f, static_cast<float>(b->lo),
                                                 static_cast<float>(b->hi));
      char buf[64];
      std::snprintf(buf, sizeof buf, "%g", f);
      LogClamp(key, *b, buf, c);
      f = c;
    }
  }
  return f;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  const Value* v = Find(key, kString);
  return v ? v->sval : std::string(def);
}

void Prefs::SetInt(std::string_view key, int v) { Changed(key, Value{kInt, v, {}}); }

void Prefs::SetFloat(std::string_view key, float v) {
  uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  Changed(key, Value{kFloat, static_cast<int64_t>(bits), {}});
}

void Prefs::SetString(std::string_view key, std::string_view v) {
  Changed(key, Value{kString, 0, std::string(v)});
}

bool Prefs::HasKey(std::string_view key) { return g.values.find(key) != g.values.end(); }

void Prefs::DeleteKey(std::string_view key) {
  if (g.values.find(key) == g.values.end()) {
    if (!g.live) GoLive();
    return;
  }
  Changed(key, std::nullopt);
}

void Prefs::DeleteAll() {
  if (!g.live) GoLive();
  if (g.values.empty()) return;
  Batch b;
  std::vector<std::string> all;
  all.reserve(g.values.size());
  for (auto& [k, v] : g.values) all.push_back(k);
  for (const std::string& k : all) Changed(k, std::nullopt);
}

std::vector<std::pair<std::string, char>> Prefs::Keys() {
  std::vector<std::pair<std::string, char>> out;
  for (auto& [key, v] : g.values) out.emplace_back(key, v.type == kInt ? 'i' : v.type == kFloat ? 'f' : 's');
  return out;
}

bool Prefs::IntegrityOk() {
  if (!g.db) return true;
  std::vector<std::string> rows;
  int rc = SQLITE_OK;
  return QueryTexts(g.db, "PRAGMA integrity_check", rows, rc) && rows.size() == 1 &&
         rows[0] == "ok";
}

Prefs::Batch::Batch() : uncaught_(std::uncaught_exceptions()) {
  if (!g.live) GoLive();
  outer_ = g.batchDepth == 0;
  ++g.batchDepth;
  active_ = true;
  epoch_ = g.epoch;
  mark_ = g.undo.size();
}

Prefs::Batch::~Batch() { Finish(std::uncaught_exceptions() <= uncaught_); }

void Prefs::Batch::Commit() { Finish(true); }

void Prefs::Batch::Finish(bool keep) {
  if (!active_) return;
  active_ = false;
  // The outer batch already ended (or the store was closed): this one went with it.
  if (epoch_ != g.epoch) return;
  --g.batchDepth;
  if (!keep) {
    // Put back what this batch changed, newest first.
    for (size_t i = g.undo.size(); i > mark_; --i) {
      Undo& u = g.undo[i - 1];
      if (u.old) g.values.insert_or_assign(u.key, std::move(*u.old));
      else g.values.erase(u.key);
    }
    g.undo.resize(mark_);
  }
  if (!outer_) return;  // keys a dropped inner batch touched are rewritten as they are: harmless
  g.batchDepth = 0;
  ++g.epoch;
  g.undo.clear();
  if (keep && !g.path.empty()) g.pending.insert(g.batchKeys.begin(), g.batchKeys.end());
  g.batchKeys.clear();
  // A failed batch stays pending whole, ahead of every later write.
  if (keep && !g.failing) WritePending();
}

}  // namespace aq
