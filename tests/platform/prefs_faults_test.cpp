// The save store under a disk that refuses writes, syncs, shared memory or its log, and with
// files that SQLite itself finds healthy but that are not only our store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/prefs.h"
#include "support/fault_vfs.h"
#include "support/log_lines.h"

namespace aq {
namespace {

namespace fs = std::filesystem;
using test::FaultVfs;
using test::Faults;

using Lines = test::LogLines;

// What another process finds in the file: -1 when the key is missing.
int64_t OnDisk(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  int64_t v = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

void Raw(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class PrefsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Close();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("aq-faults-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "save.db").string();
  }
  void TearDown() override {
    Prefs::Close();
    fs::remove_all(dir);
  }
  // A store holding LevelPassed = 4 and shells = 200, closed.
  void MakeSave() {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::Batch b;
    Prefs::SetInt("LevelPassed", 4);
    Prefs::SetInt("shells", 200);
    b.Commit();
    Prefs::Close();
  }
  FaultVfs vfs;
  fs::path dir;
  std::string path;
};

struct WritePath {
  const char* name;
  std::function<void()> write;  // leaves LevelPassed = 5 and no "shells"
};

const WritePath kWritePaths[] = {
    {"plain", [] { Prefs::SetInt("LevelPassed", 5), Prefs::DeleteKey("shells"); }},
    {"batch", [] {
       Prefs::Batch b;
       Prefs::SetInt("LevelPassed", 5);
       Prefs::DeleteKey("shells");
     }},
    {"nested", [] {
       Prefs::Batch outer;
       Prefs::SetInt("LevelPassed", 5);
       Prefs::Batch inner;
       Prefs::DeleteKey("shells");
     }},
    {"wipe", [] {
       Prefs::DeleteAll();
       Prefs::SetInt("LevelPassed", 5);
     }},
};

struct Fault {
  const char* name;
  std::function<void(Faults&)> arm;
};

const Fault kFaults[] = {
    {"disk full", [](Faults& f) { f.writes = true; }},
    {"sync fails", [](Faults& f) { f.syncs = true; }},
    {"one transient error", [](Faults& f) { f.failNext = 1; }},
};

// The session plays on with what it wrote, says so once, and the file catches up when the disk
// takes writes again.
TEST_F(PrefsFaults, FailedWritesStayInMemoryAndAreWrittenThroughLater) {
  for (const WritePath& w : kWritePaths) {
    for (const Fault& f : kFaults) {
      SCOPED_TRACE(std::string(w.name) + ", " + f.name);
      MakeSave();
      ASSERT_TRUE(Prefs::Open(path));
      const int failures = Prefs::SaveFailures();
      Lines log;
      f.arm(vfs.faults);
      w.write();
      Prefs::SetInt("coins", 1);  // a later write while the disk is failing
      EXPECT_FALSE(Prefs::Saving());
      EXPECT_EQ(Prefs::SaveFailures(), failures + 1);
      EXPECT_EQ(log.lines.size(), 1u);
      EXPECT_EQ(Prefs::GetInt("LevelPassed"), 5);
      EXPECT_FALSE(Prefs::HasKey("shells"));
      EXPECT_EQ(Prefs::GetInt("coins"), 1);
      EXPECT_EQ(OnDisk(path, "LevelPassed"), 4);  // nothing half applied

      Prefs::Retry();  // still failing: nothing more is said
      if (f.arm != nullptr && vfs.faults.failNext == 0 && (vfs.faults.writes || vfs.faults.syncs)) {
        EXPECT_FALSE(Prefs::Saving());
        EXPECT_EQ(log.lines.size(), 1u);
      }
      vfs.faults.Clear();
      Prefs::Retry();
      EXPECT_TRUE(Prefs::Saving());
      EXPECT_EQ(OnDisk(path, "LevelPassed"), 5);
      EXPECT_EQ(OnDisk(path, "shells"), -1);
      EXPECT_EQ(OnDisk(path, "coins"), 1);
      EXPECT_TRUE(Prefs::IntegrityOk());
      Prefs::Close();
      ASSERT_TRUE(Prefs::Open(path));
      EXPECT_EQ(Prefs::GetInt("LevelPassed"), 5);
      Prefs::Close();
      fs::remove(path);
    }
  }
}

// The first-run batch fails once; a later single write must not land without it.
TEST_F(PrefsFaults, FailedFirstRunBatchIsWrittenWholeBeforeLaterWrites) {
  ASSERT_TRUE(Prefs::Open(path));
  Lines log;
  vfs.faults.failNext = 1;
  {
    Prefs::Batch b;
    Prefs::SetFloat("MusicVol", 0.8f);
    Prefs::SetFloat("SoundFXVol", 0.8f);
    Prefs::SetInt("LevelPassed", 0);
    Prefs::SetFloat("BonusRoundTime", 15.0f);
  }
  EXPECT_FALSE(Prefs::Saving());
  Prefs::SetInt("LevelPassed", 1);  // the disk works again, but the batch goes first
  EXPECT_EQ(OnDisk(path, "LevelPassed"), -1);
  Prefs::Retry();
  EXPECT_TRUE(Prefs::Saving());
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("LevelPassed"), 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVol"), 0.8f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundFXVol"), 0.8f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("BonusRoundTime"), 15.0f);
}

// A save on a disk that is already full (no room for -shm, no writes) is read, not ignored.
TEST_F(PrefsFaults, SaveThatCannotBeWrittenIsStillRead) {
  MakeSave();
  Lines log;
  vfs.faults.shm = true;
  vfs.faults.writes = true;
  EXPECT_FALSE(Prefs::Open(path));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("playing from its values"), std::string::npos) << log.lines[0];
  EXPECT_EQ(Prefs::GetInt("LevelPassed"), 4);
  EXPECT_FALSE(Prefs::Saving());
  Prefs::SetInt("LevelPassed", 5);
  EXPECT_EQ(Prefs::GetInt("LevelPassed"), 5);
  vfs.faults.Clear();
  Prefs::Retry();
  EXPECT_TRUE(Prefs::Saving());
  EXPECT_EQ(OnDisk(path, "LevelPassed"), 5);
  EXPECT_EQ(OnDisk(path, "shells"), 200);
  EXPECT_TRUE(fs::exists(path));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos);
}

// A first launch on a full disk keeps the session's progress and makes the store once it can.
TEST_F(PrefsFaults, StoreThatCannotBeMadeYetIsMadeLater) {
  vfs.faults.writes = true;
  Lines log;
  EXPECT_FALSE(Prefs::Open(path));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(Prefs::Saving());
  Prefs::SetInt("LevelPassed", 2);
  Prefs::Retry();
  EXPECT_FALSE(Prefs::Saving());
  vfs.faults.Clear();
  Prefs::Retry();
  EXPECT_TRUE(Prefs::Saving());
  EXPECT_EQ(OnDisk(path, "LevelPassed"), 2);
}

// A log that cannot be opened is a problem of the disk: the good save is neither moved nor lost.
TEST_F(PrefsFaults, LogThatCannotBeOpenedKeepsTheSave) {
  MakeSave();
  vfs.faults.openWal = true;
  Lines log;
  EXPECT_FALSE(Prefs::Open(path));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(fs::exists(path));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos);
  Prefs::SetInt("LevelPassed", 6);
  EXPECT_EQ(Prefs::GetInt("LevelPassed"), 6);
  vfs.faults.Clear();
  Prefs::Retry();
  EXPECT_TRUE(Prefs::Saving());
  EXPECT_EQ(OnDisk(path, "LevelPassed"), 6);
  EXPECT_EQ(OnDisk(path, "shells"), 200);
}

// SQLite sees nothing wrong with these, but each changes what a write does or hides a foreign
// use of the file: the store is moved aside and its values carried into a fresh one.
TEST_F(PrefsFaults, StoreWithMoreThanOurTableIsReplacedKeepingItsValues) {
  const char* extras[] = {
      "CREATE TRIGGER eat AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key = NEW.key; END",
      "CREATE VIEW v AS SELECT key FROM prefs",
      "CREATE TABLE other(x)",
      "CREATE INDEX by_type ON prefs(type)",
  };
  for (const char* extra : extras) {
    SCOPED_TRACE(extra);
    MakeSave();
    Raw(path, extra);
    Lines log;
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(Prefs::GetInt("LevelPassed"), 4);
    Prefs::SetInt("LevelPassed", 5);
    Prefs::Close();
    EXPECT_EQ(OnDisk(path, "LevelPassed"), 5);
    EXPECT_EQ(OnDisk(path, "shells"), 200);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
}

// Reading is from memory; the first-run defaults are one transaction: one commit sync, plus one
// for the log's header when it is the first write after opening.
TEST_F(PrefsFaults, ABatchIsOneTransactionAndReadsTouchNoDisk) {
  vfs.faults.syncCount = 0;
  ASSERT_TRUE(Prefs::Open(path));
  const int toMake = vfs.faults.syncCount;
  vfs.faults.syncCount = 0;
  auto batch = [] {
    Prefs::Batch b;
    for (int i = 0; i < 14; ++i) Prefs::SetInt("k" + std::to_string(i), i);
  };
  batch();
  const int first = vfs.faults.syncCount;
  vfs.faults.syncCount = 0;
  batch();
  std::printf("[ syncs ] making the store %d, first batch %d, later batch %d\n", toMake, first,
              vfs.faults.syncCount);
  EXPECT_LE(first, 2);
  EXPECT_EQ(vfs.faults.syncCount, 1);
  vfs.faults.writes = vfs.faults.syncs = true;
  vfs.faults.syncCount = 0;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Prefs::GetInt("k3"), 3);
  EXPECT_EQ(vfs.faults.syncCount, 0);
  EXPECT_TRUE(Prefs::Saving());
}

struct Clamp {
  const char* key;
  int stored;
  int read;
};

// Ranges are given by the game; a value outside reads as the nearest end, once logged.
TEST_F(PrefsFaults, BoundedValuesAreClampedWhenRead) {
  Lines first;
  Prefs::SetIntBounds("t.level", 0, 21);
  Prefs::SetFloatBounds("t.vol", 0.0f, 1.0f, 0.8f);
  const Clamp ints[] = {{"t.level", 2147483647, 21}, {"t.level", -1, 0}, {"t.level", 1000, 21},
                        {"t.level", std::numeric_limits<int>::min(), 0}, {"t.level", 7, 7}};
  for (const Clamp& c : ints) {
    Prefs::SetInt(c.key, c.stored);
    EXPECT_EQ(Prefs::GetInt(c.key), c.read) << c.stored;
  }
  const std::pair<float, float> floats[] = {{5.0f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.8f},
                                            {INFINITY, 1.0f}, {0.25f, 0.25f}};
  for (auto [stored, read] : floats) {
    Prefs::SetFloat("t.vol", stored);
    EXPECT_EQ(Prefs::GetFloat("t.vol"), read) << stored;
  }
  EXPECT_EQ(first.lines.size(), 2u);  // one line per key and run

}

}  // namespace
}  // namespace aq
