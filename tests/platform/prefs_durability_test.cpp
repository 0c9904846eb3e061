// Kills a writing child process at random moments and checks what survives in the store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace aq {
namespace {

namespace fs = std::filesystem;

// What a key holds: the writer reports strings by length and FNV-1a hash.
struct Value {
  char type = 'i';  // 'i', 'f', 's'; '?' for a key whose type could not be read
  int64_t ival = 0;
  uint32_t bits = 0;
  uint64_t len = 0, hash = 0;
  bool operator==(const Value&) const = default;
};
using Slot = std::optional<Value>;  // nullopt: absent
using State = std::map<std::string, Slot>;

struct Step {
  long id = 0;
  std::vector<std::pair<std::string, Slot>> writes;
  bool acked = false;
};

uint64_t Hash(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// Parses one write line ("int 3 k7 42", ...) into a key and what it leaves behind.
bool ParseWrite(const std::string& line, long& step, std::pair<std::string, Slot>& out) {
  std::istringstream in(line);
  std::string kind, key;
  in >> kind >> step >> key;
  Value v;
  if (kind == "int") {
    v.type = 'i';
    in >> v.ival;
  } else if (kind == "float") {
    v.type = 'f';
    in >> std::hex >> v.bits;
  } else if (kind == "str") {
    v.type = 's';
    in >> v.len >> std::hex >> v.hash;
  } else if (kind != "del") {
    return false;
  }
  if (in.fail()) return false;
  out = {key, kind == "del" ? Slot{} : Slot{v}};
  return true;
}

// Steps whose whole intent arrived; a block cut short was never started by the writer.
std::vector<Step> ParseSteps(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text.substr(0, text.rfind('\n') + 1));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::vector<Step> steps;
  for (size_t i = 0; i < lines.size(); ++i) {
    Step s;
    std::pair<std::string, Slot> w;
    if (lines[i] == "start") continue;
    if (lines[i].rfind("ok ", 0) == 0) {
      long id = std::atol(lines[i].c_str() + 3);
      EXPECT_TRUE(!steps.empty() && steps.back().id == id && !steps.back().acked) << lines[i];
      if (!steps.empty()) steps.back().acked = true;
      continue;
    }
    if (lines[i].rfind("batch ", 0) == 0) {
      size_t count = 0;
      std::istringstream(lines[i].substr(6)) >> s.id >> count;
      if (i + count >= lines.size()) break;
      for (size_t k = 1; k <= count; ++k) {
        long id = 0;
        EXPECT_TRUE(ParseWrite(lines[i + k], id, w)) << lines[i + k];
        s.writes.push_back(w);
      }
      i += count;
    } else {
      EXPECT_TRUE(ParseWrite(lines[i], s.id, w)) << lines[i];
      s.writes.push_back(w);
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

// Reads a key without knowing its type: two different defaults agree only for the stored type.
Slot ReadActual(const std::string& key) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  Value v;
  if (Prefs::GetInt(key, 1) == Prefs::GetInt(key, 2)) {
    v.type = 'i';
    v.ival = Prefs::GetInt(key);
    return v;
  }
  float a = Prefs::GetFloat(key, 1.0f), b = Prefs::GetFloat(key, 2.0f);
  if (std::memcmp(&a, &b, sizeof a) == 0) {
    v.type = 'f';
    std::memcpy(&v.bits, &a, sizeof a);
    return v;
  }
  std::string s = Prefs::GetString(key,
                                   "\x01"
                                   "a");
  if (s == Prefs::GetString(key,
                            "\x01"
                            "b")) {
    v.type = 's';
    v.len = s.size();
    v.hash = Hash(s);
    return v;
  }
  v.type = '?';
  return v;
}

std::string Show(const Slot& s) {
  if (!s) return "absent";
  std::ostringstream o;
  o << s->type << " " << s->ival << " " << std::hex << s->bits << " " << std::dec << s->len << " "
    << std::hex << s->hash;
  return o.str();
}

std::string WriterPath() {
  const char* dir = std::getenv("AQ_BIN_DIR");
  if (dir && *dir) return (fs::path(dir) / "prefs_writer").string();
  std::error_code ec;
  return (fs::read_symlink("/proc/self/exe", ec).parent_path() / "prefs_writer").string();
}

struct ChildRun {
  std::string out;
  bool killed = false;
  int exitCode = -1;
};

// Starts the writer, reads its output for delayMs, then SIGKILLs it.
ChildRun RunAndKill(const std::string& writer, const std::string& store, uint64_t seed,
                    int delayMs) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  std::string seedText = std::to_string(seed);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(writer.c_str(), writer.c_str(), store.c_str(), seedText.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // The kill's delay counts from the writer's "start" line, so a loaded machine that is slow to
  // start the child still gets it writing before the kill; a child that never speaks is killed
  // after a long wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool started = false;
  char buf[65536];
  bool sent = false;
  for (;;) {
    int wait = -1;
    if (!sent) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        kill(pid, SIGKILL);
        sent = true;
      } else {
        wait = static_cast<int>(left.count());
      }
    }
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, wait) <= 0) continue;
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) {
      if (!sent) {  // the writer ended on its own
        kill(pid, SIGKILL);
        sent = true;
      }
      break;
    }
    if (!started) {
      started = true;
      deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    }
    run.out.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool CountLine(LogLevel, std::string_view line, void* user) {
  static_cast<std::vector<std::string>*>(user)->emplace_back(line);
  return true;
}

std::string RawIntegrity(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

TEST(PrefsDurability, KilledWriterKeepsEveryAcknowledgedWriteAndWholeBatches) {
  const std::string writer = WriterPath();
  ASSERT_TRUE(fs::exists(writer)) << "prefs_writer not found at " << writer << " (set AQ_BIN_DIR)";
  fs::path dir = fs::temp_directory_path() / ("aq-prefs-durability-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string store = (dir / "save.db").string();

  Rng timing(20260307);
  State state;  // what the store must hold after every acknowledged step so far
  int acked = 0, batchesAcked = 0, inFlightKept = 0, inFlightDropped = 0;
  // At least 40 rounds, and more while too little has been checked (a machine busy with other
  // writes acknowledges fewer steps a round), up to a cap.
  const int minRounds = 40, maxRounds = 400;
  int rounds = 0;
  for (int round = 0; round < maxRounds && (round < minRounds || acked <= 200 || batchesAcked <= 50); ++round) {
    rounds = round + 1;
    SCOPED_TRACE("round " + std::to_string(round));
    // Mostly short runs; every fifth one lasts long enough for the log to fill up and be
    // checkpointed into the main file, so some kills land during or after that too.
    int delayMs = round % 5 == 4 ? timing.Range(150, 400) : timing.Range(2, 60);
    ChildRun run = RunAndKill(writer, store, 1000 + round, delayMs);
    ASSERT_TRUE(run.killed) << "writer exited by itself with code " << run.exitCode;

    std::vector<Step> steps = ParseSteps(run.out);
    const Step* inFlight = nullptr;
    for (const Step& s : steps) {
      if (!s.acked) {
        ASSERT_EQ(&s, &steps.back()) << "only the last step can be unacknowledged";
        inFlight = &s;
        continue;
      }
      for (const auto& [key, slot] : s.writes) state[key] = slot;
      ++acked;
      batchesAcked += s.writes.size() > 1;
    }

    if (fs::exists(store)) {
      ASSERT_EQ(RawIntegrity(store), "ok");
    }
    std::vector<std::string> logs;
    SetLogSink(CountLine, &logs);
    bool opened = Prefs::Open(store);
    SetLogSink(nullptr, nullptr);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(logs.empty()) << logs[0];
    for (const auto& e : fs::directory_iterator(dir)) {
      ASSERT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    }
    ASSERT_TRUE(Prefs::IntegrityOk());

    // The step in flight at the kill is in the store completely or not at all.
    State applied = state;
    if (inFlight) {
      for (const auto& [key, slot] : inFlight->writes) applied[key] = slot;
    }
    bool matchesApplied = true, matchesBefore = true;
    for (const auto& [key, want] : applied) {
      Slot have = ReadActual(key);
      auto before = state.find(key);
      Slot was = before == state.end() ? Slot{} : before->second;
      matchesApplied = matchesApplied && have == want;
      matchesBefore = matchesBefore && have == was;
      if (have != want && have != was) {
        ADD_FAILURE() << "key " << key << " holds " << Show(have) << ", expected " << Show(was)
                      << (want != was ? " or " + Show(want) : "");
      }
    }
    ASSERT_TRUE(matchesApplied || matchesBefore)
        << "step " << (inFlight ? inFlight->id : -1) << " was applied only in part";
    if (inFlight && !matchesBefore) {
      state = applied;
      ++inFlightKept;
    } else if (inFlight) {
      ++inFlightDropped;
    }
    Prefs::Close();
  }
  std::printf(
      "[ durability ] %d rounds: %d acknowledged steps (%d batches) all present; "
      "in-flight step kept %d times, dropped %d times\n",
      rounds, acked, batchesAcked, inFlightKept, inFlightDropped);
  // Guards against a run where the writer never got going and nothing was really checked.
  EXPECT_GT(acked, 200);
  EXPECT_GT(batchesAcked, 50);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace aq
