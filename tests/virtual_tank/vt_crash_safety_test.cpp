// Kills a process that sells, renames, buys and breeds virtual fish at random moments, then checks
// the save it leaves: every record has all its fields or none, a sale's shells came with the
// record's removal, a name is the old one or the new one, and the store's own check is clean.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fish/breeder.h"
#include "platform/date.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "support/scene_test.h"
#include "virtual_tank/scene_manager_virtual_tank.h"

namespace aq::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = SceneManager_VirtualTank::kRecords;
// The fields every record in use has, whoever wrote it.
constexpr std::string_view kCore[] = {"name", "home", "dob", "notes", "type", "prefab", "hidden", "purchasedPrice"};

// FNV-1a, cut to 62 bits so it travels as a signed number.
long long Hash(const std::string& s) {
  // Parent and child both run this same function, so the hashes need only agree with each other
  // for the name checks to work.
  uint64_t h = 1469598103934665603ULL;
  // The unsigned char matters: a signed 0xff byte would be sign-extended and flip the high bits of
  // h as well.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return static_cast<long long>(h & 0x3fffffffffffffffULL);
}

// Writes straight to the pipe with no buffer in the process, so a line that was announced is still
// there for the parent to read after SIGKILL. The loop finishes short writes.
void Emit(int fd, const std::string& line) {
  const std::string text = line + "\n";
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    // _exit leaves without running the test process's exit handlers, which this child inherited
    // through fork. Each failure in the child has its own code, and the parent prints it.
    if (n <= 0) _exit(4);
    done += static_cast<size_t>(n);
  }
}

// Names a player might type, and some no keyboard makes.
std::string RandomName(Rng& rng) {
  static const char* pieces[] = {"a", "Bo", " ", "\t", "\xc3\xa9", "\xf0\x9f\x90\x9f", "\xff", "\n", "Z", "\xe3\x81\x82"};
  std::string s;
  // About one name in eight aims for 3000 bytes, the rest for 0 to 29. Whole pieces are appended,
  // so a name can run over: at 2999 bytes the four-byte piece makes it 3003. A length of 0 gives
  // an empty name.
  const int len = rng.Range(0, 8) == 0 ? 3000 : rng.Range(0, 30);
  while (static_cast<int>(s.size()) < len) s += pieces[rng.Range(0, 10)];
  return s;
}

int RecordsInUse() {
  int n = 0;
  for (int i = 1; i <= kRecords; ++i) n += SceneManager_VirtualTank::IsRecordInUse(i) ? 1 : 0;
  return n;
}

class VtCrashSafety : public SceneTest {
 protected:
  // The child: opens the store, the tank, and changes fish until it is killed. Before each change
  // it says what it is about to do, after it "ok".
  [[noreturn]] void RunChild(const std::string& store, uint64_t seed, int fd) {
    // The child opens its own connection after the fork; the parent has closed its one by then,
    // because an SQLite connection must not be carried across a fork.
    if (!Prefs::Open(store)) _exit(3);
    // Sent before the scene loads, so the parent's delay includes loading and a short one can end
    // the child before its first change.
    Emit(fd, "start");
    if (!LoadScene(std::string(scenes::kVirtualTank))) _exit(5);
    StepFrames(2);
    SceneManager_VirtualTank* vt = FindVirtualTankController();
    if (!vt) _exit(6);
    Rng rng(seed);
    for (long step = 0;; ++step) {
      // Below 30 buys, below 55 sells, below 80 renames, the rest breeds, but a branch that can't
      // run falls through. With every record full, a roll of 12 sells instead. With only the
      // breeder left, each roll buys.
      const int roll = rng.Range(0, 100);
      const int used = RecordsInUse();
      // The breeder in record 1 stays: it is the parent of every birth.
      std::vector<int> others;
      for (int n = 2; n <= kRecords; ++n)
        if (SceneManager_VirtualTank::IsRecordInUse(n)) others.push_back(n);
      const int freeRecord = SceneManager_VirtualTank::LowestFreeRecord(kRecords);
      const std::string s = std::to_string(step);
      if ((roll < 30 || others.empty()) && freeRecord > 0 && used < kRecords) {
        // The intent must go out before the first write. If it came later, a kill in between could
        // leave a change the parent knows nothing about.
        Emit(fd, "buy " + s + " " + std::to_string(freeRecord));
        {
          // The inner braces end the batch before the spawn call below, which works from the
          // record just written.
          Prefs::Batch batch;
          Prefs::SetString(VirtualFishKey(freeRecord, "name"), "Bought" + s);
          Prefs::SetString(VirtualFishKey(freeRecord, "home"), "Reef");
          Prefs::SetString(VirtualFishKey(freeRecord, "dob"), DateTime::Now().AddDays(-rng.Range(0, 5)).ToString());
          Prefs::SetString(VirtualFishKey(freeRecord, "notes"), "Likes flakes.");
          Prefs::SetInt(VirtualFishKey(freeRecord, "type"), 1);
          Prefs::SetInt(VirtualFishKey(freeRecord, "prefab"), 0);
          Prefs::SetInt(VirtualFishKey(freeRecord, "hidden"), 0);
          Prefs::SetInt(VirtualFishKey(freeRecord, "purchasedPrice"), rng.Range(10, 3000));
          Prefs::SetInt(VirtualFishKey(freeRecord, "growth"), rng.Range(0, 1200));
        }
        vt->SpawnNewFishAfterBuy(freeRecord);
      } else if (roll < 55 && !others.empty()) {
        const int n = others[static_cast<size_t>(rng.Range(0, static_cast<int>(others.size())))];
        vt->FishesManageInit();
        vt->DisplaySelectedFishInfo(n);
        // Read before the sale, since after a kill this is the parent's only base for the sum.
        // With a value of 40 and 1000 shells before, it accepts 1040 with the record gone or 1000
        // with it still there.
        const int before = Prefs::GetInt(keys::kShells);
        Emit(fd, "sell " + s + " " + std::to_string(n) + " " + std::to_string(vt->fmanager_SelectedFishSaleValue) + " " +
                     std::to_string(before));
        vt->SellFish();
      } else if (roll < 80 && !others.empty()) {
        const int n = others[static_cast<size_t>(rng.Range(0, static_cast<int>(others.size())))];
        vt->ResetFishBox();
        vt->DisplaySelectedFishInfo(n);
        vt->RenameFishInit();
        const std::string old = Prefs::GetString(VirtualFishKey(n, "name"));
        const std::string typed = RandomName(rng);
        // A name that cleans to nothing is expected to leave the old one in place, so both hashes
        // sent are then the same.
        const std::string clean = SceneManager_VirtualTank::CleanName(typed);
        vt->fmanager_RenameInputField.Get()->text = typed;
        // Names travel as hashes because they can hold spaces and newlines, which would break the
        // line and word format that Parse reads.
        Emit(fd, "rename " + s + " " + std::to_string(n) + " " + std::to_string(Hash(old)) + " " +
                     std::to_string(Hash(clean.empty() ? old : clean)));
        vt->RenameFish();
      } else if (freeRecord > 0) {
        auto* breeder = vt->VirtualFishes[1].Get() ? vt->VirtualFishes[1].Get()->GetComponent<Breeder_CS>() : nullptr;
        if (!breeder) _exit(7);
        Emit(fd, "birth " + s + " " + std::to_string(freeRecord));
        breeder->InitNewGuppyJRFish(freeRecord);
      } else {
        continue;
      }
      // Sent once the change has returned, with the stored shells at that moment. The parent
      // compares this number with the store, so the frames stepped afterwards must not alter the
      // shells.
      Emit(fd, "ok " + s + " " + std::to_string(Prefs::GetInt(keys::kShells)));
      StepFrames(1);
    }
  }
};

struct Intent {
  std::string kind;
  long step = 0;
  int record = 0;
  long long a = 0, b = 0;  // sale: value, shells before; rename: old and new name hashes
  bool acked = false;
  long long shellsAfter = 0;
};

std::vector<Intent> Parse(const std::string& out) {
  std::vector<Intent> all;
  // Drops a last line that the kill cut short. With no newline at all, rfind gives npos, npos + 1
  // wraps to 0, and nothing is parsed.
  std::istringstream in(out.substr(0, out.rfind('\n') + 1));
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    Intent i;
    l >> i.kind >> i.step;
    if (i.kind == "ok") {
      // The child makes one change at a time, so an "ok" can only belong to the latest intent.
      if (!all.empty() && all.back().step == i.step) {
        all.back().acked = true;
        l >> all.back().shellsAfter;
      }
      continue;
    }
    if (i.kind == "start") continue;
    // Buy and birth lines end after the record number, so a and b keep their 0.
    l >> i.record >> i.a >> i.b;
    all.push_back(i);
  }
  return all;
}

// Asks SQLite directly, before Prefs opens the file again, so the verdict doesn't rest on the
// store's own code. A sound database gives the single row "ok"; otherwise the first problem is
// returned.
std::string RawIntegrity(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  // Also needed when opening failed, as SQLite usually hands back a handle even then.
  sqlite3_close(db);
  return result;
}

bool CollectLog(LogLevel, std::string_view line, void* user) {
  static_cast<std::vector<std::string>*>(user)->emplace_back(line);
  return true;
}

TEST_F(VtCrashSafety, AKillDuringASaleARenameOrABirthLeavesEveryRecordWhole) {
  const std::string store = (saveDir / "vt_kill.db").string();
  // The breeder every birth comes from, and shells to start with.
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(store));
  {
    Prefs::Batch batch;
    Prefs::SetString(VirtualFishKey(1, "name"), "Mother");
    Prefs::SetString(VirtualFishKey(1, "home"), "Reef");
    Prefs::SetString(VirtualFishKey(1, "dob"), DateTime::Now().AddDays(-9).ToString());
    Prefs::SetString(VirtualFishKey(1, "notes"), "Likes A, B, and C.");
    Prefs::SetInt(VirtualFishKey(1, "type"), 5);
    Prefs::SetInt(VirtualFishKey(1, "prefab"), 0);
    Prefs::SetInt(VirtualFishKey(1, "hidden"), 0);
    Prefs::SetInt(VirtualFishKey(1, "purchasedPrice"), 500);
    Prefs::SetInt("hasBubbulator", 1);
    Prefs::SetInt(keys::kShells, 1000);
  }
  // Closed before the first fork, as at the end of each round, so that no child inherits an open
  // connection.
  Prefs::Close();

  Rng timing(20271225);
  int acked = 0, rounds = 0;
  std::map<std::string, int> inFlightKinds;
  // Runs at least 30 rounds, then stops at 150 acknowledged changes or 120 rounds. The store is
  // not reset, so each child starts from what the last kill left.
  for (int round = 0; round < 120 && (round < 30 || acked < 150); ++round) {
    rounds = round + 1;
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunChild(store, 500 + static_cast<uint64_t>(round), fds[1]);
    }
    // Without this the parent would hold a write end itself, and read would never report the end
    // of the pipe after the child dies.
    close(fds[1]);
    // The delay counts from the child's first word, so a busy machine still lets it work.
    const int delayMs = round % 4 == 3 ? timing.Range(100, 300) : timing.Range(1, 60);
    std::string out;
    // Twenty seconds is the limit for the child's first output only; after that the deadline is
    // replaced by the short random delay.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool started = false, sent = false;
    char buf[4096];
    for (;;) {
      // Once the kill is sent, poll waits without limit while the loop drains what the child had
      // already written.
      int wait = -1;
      if (!sent) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
          kill(pid, SIGKILL);
          sent = true;
        } else {
          wait = static_cast<int>(left.count());
        }
      }
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, wait) <= 0) continue;
      const ssize_t n = read(fds[0], buf, sizeof buf);
      // Zero means the pipe is empty and the child's end is closed. A child that quit by itself
      // gets here too, and the status check below catches it.
      if (n <= 0) break;
      if (!started) {
        started = true;
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
      }
      out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself, code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    ASSERT_EQ(RawIntegrity(store), "ok");
    std::vector<std::string> logs;
    SetLogSink(CollectLog, &logs);
    const bool opened = Prefs::Open(store);
    // Taken off before the assertion, which returns from the test on failure and would leave the
    // sink pointing at a destroyed vector.
    SetLogSink(nullptr, nullptr);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(logs.empty()) << logs.front();
    EXPECT_TRUE(Prefs::IntegrityOk());

    for (int n = 1; n <= kRecords; ++n) {
      SCOPED_TRACE("record " + std::to_string(n));
      if (SceneManager_VirtualTank::IsRecordInUse(n)) {
        for (std::string_view f : kCore) EXPECT_TRUE(Prefs::HasKey(VirtualFishKey(n, f))) << "missing " << f;
      } else {
        for (std::string_view f : VirtualFishFields()) EXPECT_FALSE(Prefs::HasKey(VirtualFishKey(n, f))) << "left " << f;
      }
    }

    const std::vector<Intent> steps = Parse(out);
    for (const Intent& i : steps) acked += i.acked ? 1 : 0;
    const long long shells = Prefs::GetInt(keys::kShells);
    // Only the last intent can be unfinished. An interrupted buy or birth needs no check of its
    // own here, since the record loop above already covers it.
    if (!steps.empty() && !steps.back().acked) {
      const Intent& last = steps.back();
      ++inFlightKinds[last.kind];
      if (last.kind == "sell") {
        // The shells came if and only if the record went.
        const bool gone = !SceneManager_VirtualTank::IsRecordInUse(last.record);
        EXPECT_EQ(shells, gone ? last.b + last.a : last.b) << "sale of record " << last.record;
      } else if (last.kind == "rename") {
        const long long now = Hash(Prefs::GetString(VirtualFishKey(last.record, "name")));
        EXPECT_TRUE(now == last.a || now == last.b) << "rename of record " << last.record;
      }
    }
    // Whatever was acknowledged last holds: no sale's shells are lost or paid twice.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      if (it->acked) {
        // An interrupted sale may or may not have moved the shells and was judged above. After any
        // other interrupted change, the count from the last "ok" must still stand.
        if (steps.back().acked || steps.back().kind != "sell") {
          EXPECT_EQ(shells, it->shellsAfter);
        }
        break;
      }
    }
    Prefs::Close();
  }
  std::string kinds;
  for (const auto& [k, v] : inFlightKinds) kinds += " " + k + "=" + std::to_string(v);
  std::printf("[ vt kill ] %d rounds, %d acknowledged changes; killed in the middle of:%s\n", rounds, acked, kinds.c_str());
  // Guards against a run that passes because the children were killed before doing much.
  EXPECT_GT(acked, 100);
  // The fixture's own store again, for its tear-down.
  ASSERT_TRUE(Prefs::Open((saveDir / "prefs.db").string()));
}

}  // namespace
}  // namespace aq::test
