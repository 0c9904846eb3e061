/*
 * Renders the chosen clips and writes each one as an Ogg file, spread over a pool of threads. Bake
 * settles the list and the starting order, then the workers draw positions from a shared atomic
 * counter, and BakeOne renders, measures and encodes one clip into its own result slot. Once the
 * threads are joined, a recorded failure is rethrown; a full run without one goes on to replace
 * index.txt.
 */
#include "bake.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "ogg/ogg_writer.h"

namespace aq::soundbake {

namespace {

// Chosen so everything together stays well under 4 MiB: effects are short and get more bits;
// synthesised music is clean and holds up at the low end of the scale.
constexpr float kSfxQuality = 0.4f;
constexpr float kMusicQuality = 0.1f;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

uint32_t Serial(const std::string& name) {
  // The serial depends on the name alone, so a clip keeps it from bake to bake. Unsigned overflow
  // wraps by definition, and the mask clears the top bit.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h & 0x7fffffffu;
}

BakedClip BakeOne(const ClipInfo& info, const std::string& dir) {
  BakedClip out;
  out.info = info;
  Clock::time_point t0 = Clock::now();
  std::vector<Mono> channels = RenderClip(info);
  out.renderMs = MsSince(t0);
  out.channels = static_cast<int>(channels.size());
  // RenderClip returns one or two channels or throws, so channels[0] exists.
  out.frames = static_cast<int>(channels[0].size());
  out.stats = Measure(channels);
  OggSettings settings;
  settings.quality = info.kind == ClipKind::Music ? kMusicQuality : kSfxQuality;
  settings.serial = Serial(info.name);
  settings.title = info.name;
  Clock::time_point t1 = Clock::now();
  out.bytes = WriteOgg(dir + "/" + info.name + ".ogg", channels, settings);
  out.encodeMs = MsSince(t1);
  return out;
}

}  // namespace

std::string IndexLine(const std::string& name, int frames, ClipKind kind) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(frames) / kSampleRate);
  return name + " " + seconds + " " + KindName(kind);
}

std::vector<BakedClip> Bake(const BakeOptions& options) {
  std::vector<ClipInfo> clips = Catalogue();
  if (!options.only.empty()) {
    // Names are checked before anything is written, so one unknown name stops the run with the
    // folder untouched.
    for (const std::string& n : options.only) {
      if (std::none_of(clips.begin(), clips.end(), [&](const ClipInfo& c) { return c.name == n; })) {
        throw std::invalid_argument("unknown clip: " + n);
      }
    }
    std::erase_if(clips, [&](const ClipInfo& c) {
      return std::find(options.only.begin(), options.only.end(), c.name) == options.only.end();
    });
  }
  std::filesystem::create_directories(options.outDir);

  // Music takes by far the longest, so it is started first and the effects fill in around it.
  std::vector<size_t> order(clips.size());
  // Sorting indices rather than clips keeps the result slots in place: effects 0 and 1 with music
  // 2 start as 2, 0, 1.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(),
                        [&](size_t i) { return clips[i].kind == ClipKind::Music; });

  std::vector<BakedClip> results(clips.size());
  std::atomic<size_t> next{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  auto worker = [&] {
    // next++ hands each position to just one worker. The slots are distinct and results never
    // grows, so writing them needs no lock; the shared failure does.
    for (size_t k = next++; k < order.size(); k = next++) {
      const ClipInfo& clip = clips[order[k]];
      try {
        results[order[k]] = BakeOne(clip, options.outDir);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(failureLock);
        // An exception leaving a thread's function would end the program, so it is stored for the
        // caller, with the clip's name added.
        if (!failure) failure = std::make_exception_ptr(std::runtime_error(clip.name + ": " + e.what()));
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  unsigned n = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  n = std::min<unsigned>(n, static_cast<unsigned>(clips.size()));
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < n; ++i) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);

  if (options.only.empty()) {
    std::string path = options.outDir + "/index.txt";
    {
      // The inner scope closes the stream before the rename puts the new index in place of the
      // old.
      std::ofstream index(path + ".tmp");
      for (const BakedClip& c : results) index << IndexLine(c.info.name, c.frames, c.info.kind) << "\n";
      if (!index) throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(path + ".tmp", path);
  }
  return results;
}

}  // namespace aq::soundbake
