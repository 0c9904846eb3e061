#pragma once
// Checking a finished bake the way the game will meet it: read the index, decode every file.
#include <string>
#include <vector>

#include "catalogue.h"
#include "clip_stats.h"
#include "ogg/ogg_reader.h"

namespace aq::soundbake {

// Everything together must fit the download budget.
inline constexpr size_t kAudioBudgetBytes = 4u << 20;

struct IndexEntry {
  std::string name;
  double seconds = 0.0;
  ClipKind kind = ClipKind::Sfx;
};

// Throws std::runtime_error naming the line when one is malformed.
std::vector<IndexEntry> ReadIndex(const std::string& path);

// What is wrong with one decoded clip for what its index line promises; empty when fine.
std::vector<std::string> CheckClip(const DecodedClip& clip, const IndexEntry& entry);

struct ClipVerdict {
  IndexEntry entry;
  size_t bytes = 0;
  int channels = 0;
  ClipStats stats;
  std::vector<std::string> problems;
};

struct BakeVerdict {
  std::vector<ClipVerdict> clips;
  size_t totalBytes = 0;
  // Problems of the bake as a whole: missing or unknown clips, size over budget.
  std::vector<std::string> problems;
  bool Ok() const;
};

// Decodes every clip the index names in `dir` and checks it and the set against the catalogue.
BakeVerdict VerifyBake(const std::string& dir);

}  // namespace aq::soundbake
