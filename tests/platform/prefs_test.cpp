/*
 * Tests Prefs from outside: values go in through its static calls and are checked both by reading
 * them back and by querying the file over a separate SQLite connection, which sees only what was
 * committed. Prefs, the log sink and the fake clock are shared by the whole process, so the
 * fixture closes the store around each test and resets the clock, while LogCapture holds the sink
 * for its own lifetime. Tests of bad files build the file first, then open it through Prefs and
 * compare what was moved aside with the bytes from before.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/log.h"
#include "platform/random.h"

namespace aq {
namespace {

namespace fs = std::filesystem;

struct LogLine {
  LogLevel level;
  std::string text;
};

// Swallows and records log lines while alive.
class LogCapture {
 public:
  // The sink keeps the address of this object, so a capture must stay where it was built. The
  // destructor sets no sink instead of restoring an earlier one, so two captures should not
  // overlap.
  LogCapture() { SetLogSink(&LogCapture::Sink, this); }
  ~LogCapture() { SetLogSink(nullptr, nullptr); }
  std::vector<LogLine> lines;

 private:
  static bool Sink(LogLevel level, std::string_view text, void* self) {
    // The view does not own its characters, so the text is copied for checks made after the
    // logging call has returned.
    static_cast<LogCapture*>(self)->lines.push_back({level, std::string(text)});
    return true;
  }
};

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file, zero bytes included. The temporary stream closes at the end of the
// statement, so the bytes are flushed before the caller opens the file.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file through a connection of its own, as another process would see it.
void RawExec(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, which the foreign-schema cases below rely on. A failed
  // assertion returns from this helper only; the calling test goes on.
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Returns -1 when the file, the table or the query fails, so a missing store is never mistaken for
// an empty one (0). The condition is pasted into the SQL as it stands; the default "1" is true for
// each row.
int64_t RawCount(const fs::path& p, const std::string& where = "1") {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  int64_t n = -1;
  if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, ("SELECT count(*) FROM prefs WHERE " + where).c_str(), -1, &st,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    n = sqlite3_column_int64(st, 0);
  }
  // Finalize comes first because sqlite3_close refuses to close a connection that still has a
  // statement. Both calls accept the null pointers left by an early failure.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

// Builds "k12" and the like (appending dodges a false -Wrestrict of GCC 12 on "lit" + string).
std::string Key(const char* prefix, size_t i) {
  std::string k(prefix);
  k += std::to_string(i);
  return k;
}

std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    // A log moved along with its store carries the same marker in its name; skipping "-wal" keeps
    // it from counting as a second store.
    if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos)
      out.push_back(e.path());
  }
  return out;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A store left open by earlier code would otherwise take this test's first writes.
    Prefs::Close();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep parallel runs out of each other's folders.
    dir = fs::temp_directory_path() / ("aq-prefs-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "save.db").string();
  }
  void TearDown() override {
    Prefs::Close();
    // Without this, tests that run later in the same process would still see the frozen time.
    SetFakeNow(std::nullopt);
    fs::remove_all(dir);
  }
  fs::path dir;
  std::string path;
};

// SetUp leaves Prefs closed, so it is the first write that opens the memory store. Closing
// discards that store, and the HasKey afterwards looks into an empty one.
TEST_F(PrefsTest, WorksInMemoryWithoutOpen) {
  EXPECT_FALSE(Prefs::IsOpen());
  Prefs::SetInt("coins", 5);
  EXPECT_TRUE(Prefs::IsOpen());
  EXPECT_TRUE(Prefs::InMemory());
  EXPECT_EQ(Prefs::Path(), "");
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  Prefs::Close();
  EXPECT_FALSE(Prefs::HasKey("coins"));  // a new memory store
}

// Values round-trip exactly, both in memory and through a file that is closed and reopened.
TEST_F(PrefsTest, ValuesRoundTripExactly) {
  const int ints[] = {
      0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  // Covers the values that a conversion through text or a careless comparison would lose: negative
  // zero, the smallest denormal, the largest finite float, both infinities and NaN.
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          -1234.5678f,
                          1e-45f,
                          3.4028235e38f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // Quotes, SQL fragments and parameter markers must be stored as plain data. The last entry is
  // 102403 bytes long and ends in "end", so a cut-off tail would show.
  const std::string strings[] = {
      "",
      "plain",
      "it's",
      "say \"hi\"",
      "'); DROP TABLE prefs; --",
      "%s %d ?1 :key @x $y",
      "back\\slash",
      "line\nbreak\ttab",
      "caf\xc3\xa9 \xf0\x9f\x90\x9f \xe6\xb0\xb4\xe6\x97\x8f",
      std::string(100 * 1024, 'x') + "end",
  };
  const std::string keys[] = {
      "", "k", "it's a key", "\"q\"", "sp ace", "\xf0\x9f\x90\x9f", std::string(500, 'k')};

  // The memory pass goes first and the file pass last, so the store at path is complete when its
  // rows are counted after the loop.
  for (bool file : {false, true}) {
    SCOPED_TRACE(file ? "file" : "memory");
    Prefs::Close();
    if (file) {
      ASSERT_TRUE(Prefs::Open(path));
    }
    for (size_t i = 0; i < std::size(ints); ++i) Prefs::SetInt(Key("i", i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat(Key("f", i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i) Prefs::SetString(Key("s", i), strings[i]);
    // The offset of 100 keeps each value away from 0, which GetInt returns for a missing key.
    for (size_t i = 0; i < std::size(keys); ++i) Prefs::SetInt(keys[i], static_cast<int>(i) + 100);
    if (file) {
      Prefs::Close();
      ASSERT_TRUE(Prefs::Open(path));
    }
    // The default 7 is not among the stored values, so a lost key cannot pass as a correct read.
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(Prefs::GetInt(Key("i", i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
      float got = Prefs::GetFloat(Key("f", i), 7.0f);
      // Compares bits, because == would accept 0.0f for -0.0f and would reject a NaN that came
      // back intact.
      EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0)
          << "float " << i << " came back as " << got;
    }
    for (size_t i = 0; i < std::size(strings); ++i) {
      EXPECT_EQ(Prefs::GetString(Key("s", i), "default"), strings[i]) << "string " << i;
    }
    for (size_t i = 0; i < std::size(keys); ++i)
      EXPECT_EQ(Prefs::GetInt(keys[i]), static_cast<int>(i) + 100);
    EXPECT_TRUE(Prefs::IntegrityOk());
  }
  // The injection-looking value did nothing to the table.
  Prefs::Close();
  // 6 ints, 9 floats, 10 strings and 7 keys make 32 rows; no two of the names collide.
  EXPECT_EQ(RawCount(path),
            std::ssize(ints) + std::ssize(floats) + std::ssize(strings) + std::ssize(keys));
}

TEST_F(PrefsTest, KeyHoldsOneTypeAndWrongTypeReadsDefault) {
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetInt("missing", -3), -3);
  EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(Prefs::GetString("missing"), "");
  EXPECT_EQ(Prefs::GetString("missing", "none"), "none");
  EXPECT_FALSE(Prefs::HasKey("missing"));

  // Types are not converted on reading: the int 9 is not seen as a float or a string, nor the
  // string "9" as an int. Each write replaces both the type and the value of the key.
  Prefs::SetInt("x", 9);
  EXPECT_EQ(Prefs::GetFloat("x", 1.5f), 1.5f);
  EXPECT_EQ(Prefs::GetString("x", "d"), "d");
  Prefs::SetString("x", "9");
  EXPECT_EQ(Prefs::GetInt("x", -1), -1);
  EXPECT_EQ(Prefs::GetString("x"), "9");
  Prefs::SetFloat("x", 9.0f);
  EXPECT_EQ(Prefs::GetString("x", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("x", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("x"), 9.0f);
  // An empty string is a stored value, not an absent one, so it wins over the caller's default.
  Prefs::SetString("empty", "");
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "d"), "");
  EXPECT_EQ(RawCount(path), 2);  // one row per key, whatever was written before

  Prefs::DeleteKey("x");
  EXPECT_FALSE(Prefs::HasKey("x"));
  EXPECT_EQ(Prefs::GetFloat("x", 4.0f), 4.0f);
  Prefs::DeleteKey("never-there");
  Prefs::SetInt("a", 1);
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("empty"));
  Prefs::SetInt("a", 2);
  EXPECT_EQ(Prefs::GetInt("a"), 2);
}

// A plain write is committed when it returns: another connection sees it at once.
TEST_F(PrefsTest, PlainWritesAreCommittedOnReturn) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coins", 10);
  EXPECT_EQ(RawCount(path, "key = 'coins' AND ival = 10"), 1);
  Prefs::SetString("name", "Nemo");
  EXPECT_EQ(RawCount(path, "key = 'name' AND sval = 'Nemo'"), 1);
  Prefs::DeleteKey("coins");
  EXPECT_EQ(RawCount(path, "key = 'coins'"), 0);
}

TEST_F(PrefsTest, BatchCommitsTogetherAtScopeEnd) {
  ASSERT_TRUE(Prefs::Open(path));
  // Committed before the batch starts, so the other connection can still see the row while its
  // deletion is pending.
  Prefs::SetInt("old", 1);
  {
    Prefs::Batch b;
    Prefs::SetInt("shells", 100);
    Prefs::SetString("bought", "snail");
    Prefs::DeleteKey("old");
    EXPECT_EQ(Prefs::GetInt("shells"), 100);  // reads inside see the writes
    EXPECT_FALSE(Prefs::HasKey("old"));
    EXPECT_EQ(RawCount(path, "key IN ('shells', 'bought')"), 0);  // nobody else does yet
    EXPECT_EQ(RawCount(path, "key = 'old'"), 1);
  }
  EXPECT_EQ(RawCount(path, "key IN ('shells', 'bought')"), 2);
  EXPECT_EQ(RawCount(path, "key = 'old'"), 0);
}

TEST_F(PrefsTest, NestedBatchesJoinTheOuterOne) {
  ASSERT_TRUE(Prefs::Open(path));
  {
    Prefs::Batch outer;
    Prefs::SetInt("a", 1);
    {
      Prefs::Batch inner;
      Prefs::SetInt("b", 2);
      // Committing an inner batch writes nothing to the file: "c", set afterwards, still joins the
      // outer batch, and the outside count goes from 0 straight to 3 when the outer one ends.
      inner.Commit();
      Prefs::SetInt("c", 3);
    }
    EXPECT_EQ(RawCount(path), 0);
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    EXPECT_EQ(Prefs::GetInt("c"), 3);
  }
  EXPECT_EQ(RawCount(path), 3);
}

TEST_F(PrefsTest, ExplicitCommitEndsTheBatchEarly) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::Batch b;
  Prefs::SetInt("a", 1);
  b.Commit();
  EXPECT_EQ(RawCount(path), 1);
  Prefs::SetInt("after", 2);  // a plain write again
  EXPECT_EQ(RawCount(path), 2);
  b.Commit();  // a second commit does nothing
  // Still open at the last check, so the count stays at 2 although "next" was set; its own commit
  // comes only when the scope ends.
  Prefs::Batch next;
  Prefs::SetInt("next", 3);
  EXPECT_EQ(RawCount(path), 2);
}

// A batch commits when its scope ends normally but rolls back when an exception unwinds it, so
// "shells" reads 50 again and not the 0 written inside.
TEST_F(PrefsTest, BatchLeftByExceptionDropsItsWrites) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("shells", 50);
  try {
    Prefs::Batch b;
    Prefs::SetInt("shells", 0);
    Prefs::SetString("bought", "pet");
    throw std::runtime_error("purchase failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Prefs::GetInt("shells"), 50);
  EXPECT_FALSE(Prefs::HasKey("bought"));

  // An inner batch unwound inside an outer one drops only its own writes.
  {
    Prefs::Batch outer;
    Prefs::SetInt("kept", 1);
    try {
      Prefs::Batch inner;
      Prefs::SetInt("dropped", 1);
      throw std::runtime_error("inner");
    } catch (const std::runtime_error&) {
    }
    Prefs::SetInt("kept2", 2);
  }
  EXPECT_TRUE(Prefs::HasKey("kept"));
  EXPECT_TRUE(Prefs::HasKey("kept2"));
  EXPECT_FALSE(Prefs::HasKey("dropped"));
  // The three rows are shells, kept and kept2.
  EXPECT_EQ(RawCount(path), 3);
}

TEST_F(PrefsTest, CloseInsideBatchDropsItAndWarns) {
  ASSERT_TRUE(Prefs::Open(path));
  LogCapture log;
  {
    // This batch outlives the store it began on. Its destructor runs after the reopen and must
    // leave the new store alone, or "plain" would be affected. The log is checked after that
    // point, so the single line covers both Close and the destructor.
    Prefs::Batch b;
    Prefs::SetInt("half", 1);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("plain", 2);  // not part of the dead batch
  }
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(Prefs::HasKey("half"));
  EXPECT_EQ(RawCount(path, "key = 'plain'"), 1);
}

// Latency of one durable write on this machine; printed, not asserted.
TEST_F(PrefsTest, MeasuresWriteLatency) {
  ASSERT_TRUE(Prefs::Open(path));
  const int n = 300;
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  for (int i = 0; i < n; ++i) Prefs::SetInt("coins", i);
  auto t1 = Clock::now();
  {
    Prefs::Batch b;
    for (int i = 0; i < n; ++i) Prefs::SetInt(Key("k", i), i);
  }
  // Taken after the scope has closed, so the batch figure includes its one commit, spread over 300
  // writes.
  auto t2 = Clock::now();
  for (int i = 0; i < n; ++i) ASSERT_EQ(Prefs::GetInt(Key("k", i)), i);
  auto t3 = Clock::now();
  auto us = [](auto d) { return std::chrono::duration<double, std::micro>(d).count(); };
  std::printf("[ latency ] plain write %.1f us, write inside one batch %.2f us, read %.2f us\n",
              us(t1 - t0) / n, us(t2 - t1) / n, us(t3 - t2) / n);
  EXPECT_EQ(Prefs::GetInt("coins"), n - 1);
}

// A maker gets a path where nothing exists yet and must leave Prefs closed, since the test opens
// the result itself.
struct CorruptCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// A real store with some data, closed so everything sits in the main file.
void MakeStore(const fs::path& p, int keys) {
  Prefs::Open(p.string());
  Prefs::Batch b;
  // Values of 300 bytes make 400 keys fill about 120 KB, so cutting or overwriting the file hits
  // many pages of real data.
  for (int i = 0; i < keys; ++i) Prefs::SetString(Key("k", i), std::string(300, 'a' + i % 26));
  // Has to come before Close, which drops a batch that is still open and would leave the store
  // empty.
  b.Commit();
  Prefs::Close();
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string Garbage(size_t n, uint64_t seed) {
  Rng rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng.NextU32());
  return s;
}

// Some of these are files SQLite would accept: an empty file counts as a new database, and the two
// schema cases are valid databases that merely lack our table layout. Prefs has to treat them as
// bad too.
const CorruptCase kCorruptCases[] = {
    {"empty file", [](const fs::path& p) { WriteFile(p, ""); }},
    {"text file", [](const fs::path& p) { WriteFile(p, "coins=100\nname=Nemo\n"); }},
    {"random garbage", [](const fs::path& p) { WriteFile(p, Garbage(20000, 1)); }},
    {"zero-filled", [](const fs::path& p) { WriteFile(p, std::string(16384, '\0')); }},
    {"truncated to half",
     [](const fs::path& p) {
       MakeStore(p, 400);
       fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"truncated inside the header",
     [](const fs::path& p) {
       MakeStore(p, 10);
       // An SQLite header takes 100 bytes, so 50 cuts it in the middle.
       fs::resize_file(p, 50);
     }},
    {"damaged pages",
     [](const fs::path& p) {
       MakeStore(p, 400);
       std::string bytes = ReadFile(p);
       // The first 4096 bytes, header included, stay intact and the size does not change, so the
       // damage shows only further into the file.
       std::string junk = Garbage(bytes.size() - 4096, 2);
       bytes.replace(4096, junk.size(), junk);
       WriteFile(p, bytes);
     }},
    {"other schema",
     [](const fs::path& p) {
       RawExec(p,
               "CREATE TABLE players(id INTEGER, name TEXT); INSERT INTO players VALUES(1, 'x')");
     }},
    {"same table name, other columns",
     [](const fs::path& p) { RawExec(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); }},
    {"a directory",
     [](const fs::path& p) {
       fs::create_directories(p);
       WriteFile(p / "inside.txt", "keep me");
     }},
};

TEST_F(PrefsTest, BadFilesAreMovedAsideAndAFreshStoreStarts) {
  for (const CorruptCase& c : kCorruptCases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test, not per case, so each case clears the folder itself; otherwise
    // earlier moved files would upset the count at the end.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(path);
    bool wasDir = fs::is_directory(path);
    std::string before = wasDir ? "" : ReadFile(path);
    // A fixed clock makes the suffix predictable: date, then time, each part padded with zeros, so
    // minute 5 becomes "05".
    SetFakeNow(DateTime{2026, 3, 7, 16, 5, 9});

    // Starts after the bad file was made, so only messages from opening it count. It stays alive
    // through the reopen, where the total must still be 1.
    LogCapture log;
    EXPECT_TRUE(Prefs::Open(path));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Warn);
    EXPECT_NE(log.lines[0].text.find("save.db.corrupt-20260307-160509"), std::string::npos)
        << log.lines[0].text;

    fs::path aside = path + ".corrupt-20260307-160509";
    ASSERT_TRUE(fs::exists(aside));
    if (wasDir) {
      EXPECT_EQ(ReadFile(aside / "inside.txt"), "keep me");
    } else {
      EXPECT_EQ(ReadFile(aside), before);
    }
    EXPECT_FALSE(Prefs::InMemory());
    EXPECT_FALSE(Prefs::HasKey("k0"));
    EXPECT_TRUE(Prefs::IntegrityOk());
    Prefs::SetInt("fresh", 1);
    Prefs::Close();
    EXPECT_EQ(RawCount(path), 1);

    // The fresh store reopens cleanly.
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    Prefs::Close();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(AsideFiles(dir).size(), 1u);
  }
}

// With the clock frozen, all three moves want the same name. The first gets it bare and the next
// ones add -2 and -3, so no earlier copy is overwritten.
TEST_F(PrefsTest, SecondMoveInTheSameSecondGetsACounter) {
  SetFakeNow(DateTime{2026, 3, 7, 16, 5, 9});
  LogCapture log;
  for (const char* content : {"first", "second", "third"}) {
    WriteFile(path, content);
    EXPECT_TRUE(Prefs::Open(path));
    Prefs::Close();
  }
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(ReadFile(path + ".corrupt-20260307-160509"), "first");
  EXPECT_EQ(ReadFile(path + ".corrupt-20260307-160509-2"), "second");
  EXPECT_EQ(ReadFile(path + ".corrupt-20260307-160509-3"), "third");
}

TEST_F(PrefsTest, FallsBackToMemoryWhenNoStoreCanBeMade) {
  // A regular file where a folder should be: no store can be made below it, even as root.
  WriteFile(dir / "blocker", "x");
  const std::string bad = (dir / "blocker" / "save.db").string();
  LogCapture log;
  // False means that nothing will reach the disk, not that Prefs is unusable: reads, writes and
  // batches go on in memory.
  EXPECT_FALSE(Prefs::Open(bad));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(Prefs::IsOpen());
  EXPECT_TRUE(Prefs::InMemory());
  Prefs::SetString("name", "Nemo");
  EXPECT_EQ(Prefs::GetString("name"), "Nemo");
  {
    Prefs::Batch b;
    Prefs::SetInt("shells", 3);
  }
  EXPECT_EQ(Prefs::GetInt("shells"), 3);
  EXPECT_EQ(ReadFile(dir / "blocker"), "x");
}

TEST_F(PrefsTest, CreatesMissingFoldersQuietly) {
  const std::string deep = (dir / "a" / "b" / "save.db").string();
  LogCapture log;
  EXPECT_TRUE(Prefs::Open(deep));
  EXPECT_EQ(Prefs::Path(), deep);
  Prefs::SetInt("x", 1);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(fs::exists(deep));
}

// Leftovers of a kill while a store was being made must not leak into the next one.
TEST_F(PrefsTest, LeftoversBesideAMissingStoreAreIgnored) {
  // A log with committed frames from some other store, left where ours would find it.
  const fs::path other = dir / "other.db";
  MakeStore(other, 5);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // With automatic checkpoints off, the inserted row stays in the log instead of moving into the
    // main file.
    sqlite3_exec(db,
                 "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES('ghost', 1, 1, NULL, NULL)",
                 nullptr, nullptr, nullptr);
    // Must happen while the connection is open: closing the last one checkpoints the log and
    // deletes it.
    fs::copy_file(other.string() + "-wal", path + "-wal");
    sqlite3_close(db);
  }
  WriteFile(path + ".new", "half-made store");

  LogCapture log;
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_TRUE(log.lines.empty());
  // Log frames hold whole pages, so replaying the foreign log could bring back older rows such as
  // k0 as well as "ghost".
  EXPECT_FALSE(Prefs::HasKey("ghost"));
  EXPECT_FALSE(Prefs::HasKey("k0"));
  EXPECT_TRUE(Prefs::IntegrityOk());
  Prefs::SetInt("mine", 1);
  Prefs::Close();
  // The second open shows that no leftover takes effect later, once the store exists.
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("mine"), 1);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(fs::exists(path + ".new"));
}

}  // namespace
}  // namespace aq
