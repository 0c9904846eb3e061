#include "platform/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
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

struct Store {
  sqlite3* db = nullptr;
  std::string path;  // empty in memory
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* delAll = nullptr;
  int batchDepth = 0;
  uint64_t epoch = 1;  // moves on whenever the outer transaction ends or the store closes
  bool writeFailing = false;
};
Store g;

enum class Verdict { Ok, Missing, Corrupt, Unusable };

struct Attempt {
  Verdict verdict = Verdict::Ok;
  sqlite3* db = nullptr;
  std::string why;
};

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

  int rc = sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE, nullptr);
  auto fail = [&](Verdict v, std::string why) {
    CloseDb(a.db);
    return Attempt{v, nullptr, std::move(why)};
  };
  if (rc != SQLITE_OK) {
    return fail(Verdict::Corrupt, std::string("cannot be opened (") + sqlite3_errstr(rc) + ")");
  }
  if (sqlite3_db_readonly(a.db, "main") == 1) return fail(Verdict::Unusable, "is read-only");

  // Check before configuring: switching a foreign file to WAL would already change it.
  sqlite3_busy_timeout(a.db, 2000);
  std::vector<std::string> rows;
  if (!QueryTexts(a.db, "PRAGMA quick_check", rows, rc)) {
    return fail(FromCode(rc), std::string("cannot be checked (") + sqlite3_errmsg(a.db) + ")");
  }
  if (rows.size() != 1 || rows[0] != "ok") {
    return fail(Verdict::Corrupt,
                "fails its check (" + (rows.empty() ? "no result" : rows[0]) + ")");
  }
  // Ours only: our stamp, our version and exactly the table we create.
  std::vector<std::string> id, version, table;
  if (!QueryTexts(a.db, "PRAGMA application_id", id, rc) ||
      !QueryTexts(a.db, "PRAGMA user_version", version, rc) ||
      !QueryTexts(a.db, "SELECT sql FROM sqlite_master WHERE name = 'prefs'", table, rc)) {
    return fail(FromCode(rc), std::string("cannot be read (") + sqlite3_errmsg(a.db) + ")");
  }
  using Rows = std::vector<std::string>;
  if (id != Rows{std::to_string(kApplicationId)} ||
      version != Rows{std::to_string(kSchemaVersion)} || table != Rows{kSchema}) {
    return fail(Verdict::Corrupt, "is not a save store");
  }
  std::string why;
  if (!Configure(a.db, rc, why)) return fail(FromCode(rc), "cannot be used (" + why + ")");
  return a;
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
    std::string sql = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                      ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";" + kSchema +
                      ";PRAGMA journal_mode=WAL";
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  rc = rc == SQLITE_OK ? sqlite3_close(db) : (sqlite3_close_v2(db), rc);
  if (rc != SQLITE_OK) {
    fs::remove(tmp, ec);
    return false;
  }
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
  return prep("SELECT type, ival, sval FROM prefs WHERE key = ?1", &g.get) &&
         prep(
             "INSERT OR REPLACE INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)",
             &g.put) &&
         prep("DELETE FROM prefs WHERE key = ?1", &g.del) && prep("DELETE FROM prefs", &g.delAll);
}

void Install(sqlite3* db, const std::string& path) {
  g.db = db;
  g.path = path;
  if (!Prepare(db))
    LogError(std::string("Prefs: cannot prepare statements: ") + sqlite3_errmsg(db));
}

void OpenMemory() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK)
    LogError(std::string("Prefs: cannot make a memory store: ") + sqlite3_errstr(rc));
  Install(db, "");
}

sqlite3* Db() {
  if (!g.db) OpenMemory();
  return g.db;
}

bool Exec(const char* sql) {
  int rc = sqlite3_exec(Db(), sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) LogError(std::string("Prefs: ") + sql + " failed: " + sqlite3_errmsg(g.db));
  return rc == SQLITE_OK;
}

// A default string_view has no data pointer, and SQLite binds a null pointer as NULL, not "".
void BindText(sqlite3_stmt* st, int index, std::string_view s) {
  sqlite3_bind_text(st, index, s.data() ? s.data() : "", static_cast<int>(s.size()), SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* st, std::string_view key) { BindText(st, 1, key); }

// Steps a write statement; one line when writes start failing, not one per coin.
void RunWrite(sqlite3_stmt* st) {
  if (!st) return;
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE && !g.writeFailing) {
    LogError(std::string("Prefs: write failed: ") + sqlite3_errmsg(g.db));
  }
  g.writeFailing = rc != SQLITE_DONE;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
}

void Put(std::string_view key, Type type, int64_t ival, const double* fval, std::string_view sval) {
  Db();
  sqlite3_stmt* st = g.put;
  if (!st) return;
  BindKey(st, key);
  sqlite3_bind_int(st, 2, type);
  if (type == kString) {
    sqlite3_bind_null(st, 3);
    BindText(st, 5, sval);
  } else {
    sqlite3_bind_int64(st, 3, ival);
  }
  if (fval) sqlite3_bind_double(st, 4, *fval);
  RunWrite(st);
}

// Looks key up; read(stmt) sees its row (type, ival, sval) when there is one.
template <typename F>
bool Lookup(std::string_view key, F&& read) {
  Db();
  sqlite3_stmt* st = g.get;
  if (!st) return false;
  BindKey(st, key);
  bool found = sqlite3_step(st) == SQLITE_ROW;
  if (found) read(st, sqlite3_column_int(st, 0));
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return found;
}

}  // namespace

bool Prefs::Open(const std::string& path) {
  Close();
  Attempt a = OpenExisting(path);
  std::string problem, aside, why;
  if (a.verdict == Verdict::Ok) {
    Install(a.db, path);
    return true;
  }
  if (a.verdict == Verdict::Unusable) {
    LogError("Prefs: save " + Quote(path) + " " + a.why + "; saves stay in memory this run");
    OpenMemory();
    return false;
  }
  if (a.verdict == Verdict::Corrupt) {
    problem = "save " + Quote(path) + " " + a.why;
    if (!MoveAside(path, aside, why)) {
      LogError("Prefs: " + problem + " and cannot be moved aside (" + why +
               "); saves stay in memory this run");
      OpenMemory();
      return false;
    }
    problem += ", moved to " + Quote(aside);
  }
  if (CreateFresh(path, why)) {
    a = OpenExisting(path);
    if (a.verdict == Verdict::Ok) {
      if (!problem.empty()) LogWarn("Prefs: " + problem + "; starting a fresh store");
      Install(a.db, path);
      return true;
    }
    why = a.why;
  }
  LogError("Prefs: " + (problem.empty() ? "" : problem + "; ") + "cannot create a store at " +
           Quote(path) + " (" + why + "); saves stay in memory this run");
  OpenMemory();
  return false;
}

void Prefs::Close() {
  if (!g.db) return;
  if (g.batchDepth > 0) {
    LogWarn("Prefs: closed inside a batch; its writes are dropped");
    sqlite3_exec(g.db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  for (sqlite3_stmt* st : {g.get, g.put, g.del, g.delAll}) sqlite3_finalize(st);
  sqlite3_close_v2(g.db);
  uint64_t epoch = g.epoch + 1;
  g = Store{};
  g.epoch = epoch;
}

bool Prefs::IsOpen() { return g.db != nullptr; }
bool Prefs::InMemory() { return g.db == nullptr || g.path.empty(); }
const std::string& Prefs::Path() { return g.path; }

int Prefs::GetInt(std::string_view key, int def) {
  int64_t v = def;
  Lookup(key, [&](sqlite3_stmt* st, int type) {
    if (type == kInt) v = sqlite3_column_int64(st, 1);
  });
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Prefs::GetFloat(std::string_view key, float def) {
  float v = def;
  // The exact bits live in ival (fval is there to read by eye), so NaN and -0 survive.
  Lookup(key, [&](sqlite3_stmt* st, int type) {
    if (type != kFloat) return;
    auto bits = static_cast<uint32_t>(sqlite3_column_int64(st, 1));
    std::memcpy(&v, &bits, sizeof v);
  });
  return v;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  std::string v(def);
  Lookup(key, [&](sqlite3_stmt* st, int type) {
    if (type != kString) return;
    const unsigned char* t = sqlite3_column_text(st, 2);
    v.assign(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 2));
  });
  return v;
}

void Prefs::SetInt(std::string_view key, int v) { Put(key, kInt, v, nullptr, {}); }

void Prefs::SetFloat(std::string_view key, float v) {
  uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  double d = v;
  Put(key, kFloat, bits, &d, {});
}

void Prefs::SetString(std::string_view key, std::string_view v) {
  Put(key, kString, 0, nullptr, v);
}

bool Prefs::HasKey(std::string_view key) {
  return Lookup(key, [](sqlite3_stmt*, int) {});
}

void Prefs::DeleteKey(std::string_view key) {
  Db();
  if (!g.del) return;
  BindKey(g.del, key);
  RunWrite(g.del);
}

void Prefs::DeleteAll() {
  Db();
  RunWrite(g.delAll);
}

std::vector<std::pair<std::string, char>> Prefs::Keys() {
  std::vector<std::pair<std::string, char>> out;
  if (!g.db) return out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(g.db, "SELECT key, type FROM prefs ORDER BY key", -1, &st, nullptr) != SQLITE_OK) return out;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    const int type = sqlite3_column_int(st, 1);
    if (k) out.emplace_back(std::string(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0)),
                            type == kInt ? 'i' : type == kFloat ? 'f' : 's');
  }
  sqlite3_finalize(st);
  return out;
}

bool Prefs::IntegrityOk() {
  std::vector<std::string> rows;
  int rc = SQLITE_OK;
  return QueryTexts(Db(), "PRAGMA integrity_check", rows, rc) && rows.size() == 1 &&
         rows[0] == "ok";
}

Prefs::Batch::Batch() : uncaught_(std::uncaught_exceptions()) {
  outer_ = g.batchDepth == 0;
  // The outer batch takes the write lock up front so its commit cannot fail on a busy upgrade.
  if (!(outer_ ? Exec("BEGIN IMMEDIATE") : Exec("SAVEPOINT batch"))) return;
  ++g.batchDepth;
  active_ = true;
  epoch_ = g.epoch;
}

Prefs::Batch::~Batch() { Finish(std::uncaught_exceptions() <= uncaught_); }

void Prefs::Batch::Commit() { Finish(true); }

void Prefs::Batch::Finish(bool keep) {
  if (!active_) return;
  active_ = false;
  // The outer batch already ended (or the store was closed): this one went with it.
  if (epoch_ != g.epoch || !g.db) return;
  --g.batchDepth;
  if (!outer_) {
    if (!keep) Exec("ROLLBACK TO batch");
    Exec("RELEASE batch");
    return;
  }
  g.batchDepth = 0;
  ++g.epoch;
  if (keep && Exec("COMMIT")) return;
  if (!sqlite3_get_autocommit(g.db)) Exec("ROLLBACK");
}

}  // namespace aq
