// soundbake: synthesises every sound effect and music track of the game into Ogg Vorbis files.
//   soundbake OUTDIR [--threads N] [--only NAME,...] [--stats]   bake; a full bake rewrites
//                                                               index.txt
//   soundbake --check OUTDIR                                      decode and check a bake
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "bake.h"
#include "verify.h"

namespace {

using namespace aq::soundbake;

// Returns 2 so that a script can tell a wrong command line from a failed bake or check, which
// exits with 1.
int Usage() {
  std::fprintf(stderr,
               "usage: soundbake OUTDIR [--threads N] [--only NAME,...] [--stats]\n"
               "       soundbake --check OUTDIR\n");
  return 2;
}

// Empty pieces are dropped: "a,,b" gives "a" and "b", and an empty string gives an empty list. The
// last piece has no comma, so j falls back to the string's size and i then steps past it, which
// ends the loop.
std::vector<std::string> SplitCommas(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i <= s.size()) {
    size_t j = s.find(',', i);
    if (j == std::string::npos) j = s.size();
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

// Prints one row per clip with its problems beneath, then the problems of the bake as a whole and
// the total against the size budget. The exit status follows the verdict: 0 when it is Ok,
// otherwise 1.
int Check(const std::string& dir) {
  BakeVerdict v = VerifyBake(dir);
  std::printf("%-20s %-5s %8s %2s %8s %7s %7s %7s %7s %8s\n", "clip", "kind", "seconds", "ch",
              "bytes", "peak", "rms", "head", "tail", "seam");
  for (const ClipVerdict& c : v.clips) {
    // The placeholder is eight characters wide, like the %8.4f that replaces it for music, so the
    // column stays aligned.
    char seam[16] = "       -";  // only loops have a seam
    if (c.entry.kind == ClipKind::Music) std::snprintf(seam, sizeof seam, "%8.4f", c.stats.seamJump);
    std::printf("%-20s %-5s %8.3f %2d %8zu %7.2f %7.2f %7.4f %7.4f %s\n", c.entry.name.c_str(),
                KindName(c.entry.kind), c.entry.seconds, c.channels, c.bytes, c.stats.peakDb,
                c.stats.rmsDb, c.stats.headLevel, c.stats.tailLevel, seam);
    for (const std::string& p : c.problems) std::printf("  FAIL %s: %s\n", c.entry.name.c_str(), p.c_str());
  }
  for (const std::string& p : v.problems) std::printf("FAIL %s\n", p.c_str());
  std::printf("%zu clips, %zu bytes (%.2f MiB of %.0f)\n", v.clips.size(), v.totalBytes,
              v.totalBytes / 1048576.0, kAudioBudgetBytes / 1048576.0);
  std::printf("%s\n", v.Ok() ? "all clips pass" : "problems found");
  return v.Ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The check mode is recognised only as exactly these two arguments; with anything added, --check
  // reaches the loop below as an unknown option and prints the usage.
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  BakeOptions options;
  bool stats = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option that lacks its value fails this test and ends in Usage, since its leading dash
    // also keeps it from being taken as the directory. A second directory is refused too, because
    // outDir is already set.
    if (args[i] == "--threads" && i + 1 < args.size()) {
      options.threads = static_cast<unsigned>(std::atoi(args[++i].c_str()));
    } else if (args[i] == "--only" && i + 1 < args.size()) {
      options.only = SplitCommas(args[++i]);
    } else if (args[i] == "--stats") {
      stats = true;
    } else if (options.outDir.empty() && !args[i].empty() && args[i][0] != '-') {
      options.outDir = args[i];
    } else {
      return Usage();
    }
  }
  if (options.outDir.empty()) return Usage();
  try {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<BakedClip> clips = Bake(options);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    size_t bytes = 0;
    double cpu = 0.0;
    for (const BakedClip& c : clips) {
      bytes += c.bytes;
      // This adds up the time spent on each clip, so with several threads it can exceed the wall
      // time.
      cpu += (c.renderMs + c.encodeMs) / 1000.0;
    }
    if (stats) {
      std::printf("%-20s %8s %7s %7s %8s %8s %8s %8s\n", "clip", "seconds", "peak", "rms", "seam",
                  "local", "renderMs", "encodeMs");
      for (const BakedClip& c : clips) {
        // The cast keeps the fraction of a second: 66150 frames print as 1.500.
        std::printf("%-20s %8.3f %7.2f %7.2f %8.4f %8.4f %8.1f %8.1f\n", c.info.name.c_str(),
                    static_cast<double>(c.frames) / kSampleRate, c.stats.peakDb, c.stats.rmsDb,
                    c.stats.seamJump, c.stats.seamLocalStep, c.renderMs, c.encodeMs);
      }
    }
    std::printf("soundbake: %zu clips, %zu bytes, %.2f s (%.2f s of work) into %s\n", clips.size(),
                bytes, wall, cpu, options.outDir.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundbake: %s\n", e.what());
    return 1;
  }
  return 0;
}
