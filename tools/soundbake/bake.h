#pragma once
// Rendering and encoding every clip, in parallel, into the game's audio folder.
#include <string>
#include <vector>

#include "catalogue.h"
#include "clip_stats.h"

namespace aq::soundbake {

struct BakeOptions {
  std::string outDir;
  // 0: one per hardware thread.
  unsigned threads = 0;
  // Empty: every clip, and index.txt is rewritten. Otherwise only these, index left alone.
  std::vector<std::string> only;
};

struct BakedClip {
  ClipInfo info;
  int frames = 0;
  int channels = 0;
  size_t bytes = 0;
  // Measured on the rendered samples, before encoding.
  ClipStats stats;
  double renderMs = 0.0;
  double encodeMs = 0.0;
};

// Writes `<name>.ogg` per clip; results come back in catalogue order. Throws on the first clip
// that fails to render or write, after the other workers finish.
std::vector<BakedClip> Bake(const BakeOptions& options);

// One index line: "<name> <seconds, 3 decimals> <sfx|music>".
std::string IndexLine(const std::string& name, int frames, ClipKind kind);

}  // namespace aq::soundbake
