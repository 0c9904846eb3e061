#pragma once
// The save store: int, float and string values by key in one SQLite file. Main thread only.
// Without Open() it keeps everything in memory, which is what tests and tools want.
// Reads come from a copy in memory, so a value read every frame costs no disk access; the file
// stays the truth and every write goes to both. A write the disk refuses stays in memory (reads
// see it), Saving() turns false, and Retry() writes all of it through in one transaction.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aq {

class Prefs {
 public:
  // Opens (or creates) the store at path. A file that is not a usable store is moved aside to
  // path + ".corrupt-YYYYMMDD-HHMMSS[-N]", one line is logged and a fresh store is made. Returns
  // false only when no file store could be had and saves live in memory for this run.
  static bool Open(const std::string& path);
  // Closes the store; the next call works on a new, empty memory store.
  static void Close();
  // A store is live (file or memory).
  static bool IsOpen();
  // The live store is memory only: nothing was opened, or Open fell back.
  static bool InMemory();
  // Path of the open file store; empty in memory.
  static const std::string& Path();
  // Empty when path holds one of our stores or nothing at all; otherwise why it is not a store.
  // Touches nothing: for tools that must refuse a file rather than move it aside.
  static std::string NotAStore(const std::string& path);

  // False while the session holds values the file store could not take (a full disk, a store
  // that could only be read). Memory stores always save.
  static bool Saving();
  // Counts the times saving stopped working, so a notice can be shown once for each.
  static int SaveFailures();
  // Writes what is pending through in one transaction (reopening a store that could only be
  // read). Called at every scene change; cheap when nothing is pending.
  static void Retry();

  // Stored counters are clamped to what exists when read, with one log line per key; a float
  // that is not a number reads as nanValue. Bounds stay until the process ends.
  static void SetIntBounds(std::string_view key, int lo, int hi);
  static void SetFloatBounds(std::string_view key, float lo, float hi, float nanValue);

  // A missing key or one holding another type reads as def.
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static std::string GetString(std::string_view key, std::string_view def = "");
  // Each write outside a Batch is durable when it returns; writing another type replaces the key.
  static void SetInt(std::string_view key, int v);
  static void SetFloat(std::string_view key, float v);
  static void SetString(std::string_view key, std::string_view v);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every key with its type ('i', 'f' or 's'), in key order: a copy of the save for a recording.
  static std::vector<std::pair<std::string, char>> Keys();

  // Every write made while a Batch lives commits together, at Commit() or when the scope ends
  // normally; leaving the scope by an exception drops them. Nested batches join the outer one.
  class Batch {
   public:
    Batch();
    ~Batch();
    void Commit();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    void Finish(bool keep);
    bool active_ = false;
    bool outer_ = false;
    uint64_t epoch_ = 0;
    size_t mark_ = 0;  // where this batch's undo entries start
    int uncaught_ = 0;
  };

  // Full integrity check of the live store, for tests and benchmarks.
  static bool IntegrityOk();
};

}  // namespace aq
