// artbake OUT_DIR [--only SHEET] [--check]
// Draws every sprite sheet into OUT_DIR; --check then re-reads what was written and validates it.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "art.h"
#include "atlas_check.h"

int main(int argc, char** argv) {
  std::string out, only;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--check")) {
      check = true;
    } else if (argv[i][0] != '-' && out.empty()) {
      out = argv[i];
    } else {
      std::fprintf(stderr, "usage: artbake OUT_DIR [--only SHEET] [--check]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: artbake OUT_DIR [--only SHEET] [--check]\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  auto t0 = std::chrono::steady_clock::now();
  size_t total = 0;
  bool ok = true;
  try {
    // Sheets share nothing while they bake, so each gets a thread; the report keeps sheet order.
    const std::vector<aq::Sheet> sheets = aq::AllSheets();
    struct Result {
      aq::BakeStats st;
      double seconds = 0;
    };
    std::vector<std::future<Result>> jobs;
    for (const aq::Sheet& s : sheets) {
      if (!only.empty() && s.Name() != only) continue;
      jobs.push_back(std::async(std::launch::async, [&s, &out] {
        auto s0 = std::chrono::steady_clock::now();
        aq::BakeStats st = s.Bake(out);
        return Result{st, std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count()};
      }));
    }
    for (auto& job : jobs) {
      auto [st, took] = job.get();
      if (!st.ok) {
        std::fprintf(stderr, "artbake: %s\n", st.error.c_str());
        ok = false;
        continue;
      }
      total += st.pngBytes;
      std::printf("%-10s %5d x %-5d %4d frames (%4d stored) %3d colours %9zu bytes %6.2f s\n", st.sheet.c_str(),
                  st.width, st.height, st.frames, st.storedFrames, st.colours, st.pngBytes, took);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artbake: %s\n", e.what());
    return 1;
  }
  if (ok && only.empty()) {
    // Sheets of an earlier layout would load beside the new ones and name the same sprites twice.
    std::set<std::string> current;
    for (const aq::Sheet& s : aq::AllSheets()) current.insert(s.Name());
    for (const auto& e : std::filesystem::directory_iterator(out, ec)) {
      const auto ext = e.path().extension();
      if ((ext == ".atlas" || ext == ".png") && !current.count(e.path().stem().string())) {
        std::filesystem::remove(e.path(), ec);
        std::printf("artbake: removed the stale %s\n", e.path().filename().c_str());
      }
    }
  }
  if (ok && only.empty()) {
    // Skin layers live beside the sheets, not among them: they are no atlas.
    std::string error;
    if (!aq::BakeSkinLayers((std::filesystem::path(out).parent_path() / "skins").string(), error)) {
      std::fprintf(stderr, "artbake: %s\n", error.c_str());
      ok = false;
    }
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("artbake: %zu PNG bytes in %.2f s\n", total, secs);
  if (check) {
    int sheets = 0, sprites = 0;
    auto bad = aq::CheckDirectory(out, &sheets, &sprites);
    for (const auto& b : bad) std::fprintf(stderr, "artbake check: %s\n", b.c_str());
    std::printf("artbake check: %d sheets, %d sprites, %zu problems\n", sheets, sprites, bad.size());
    if (!bad.empty()) ok = false;
  }
  return ok ? 0 : 1;
}
