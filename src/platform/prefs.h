#pragma once
// The save store: int, float and string values by key in one SQLite file. Main thread only.
// Without Open() it keeps everything in memory, which is what tests and tools want.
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
    int uncaught_ = 0;
  };

  // Full integrity check of the live store, for tests and benchmarks.
  static bool IntegrityOk();
};

}  // namespace aq
