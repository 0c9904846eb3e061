#pragma once
// Ogg Vorbis encoding of baked clips.
#include <cstdint>
#include <string>
#include <vector>

#include "synth/dsp.h"

namespace aq::soundbake {

struct OggSettings {
  // libvorbis VBR quality, −0.1 (smallest) to 1.0 (best).
  float quality = 0.3f;
  // Stream serial; fixed per clip so a re-bake writes identical bytes.
  uint32_t serial = 1;
  std::string title;
};

// Encodes equal-length channels at kSampleRate into `path` and returns the bytes written. Writes
// to a temporary name and renames, so a reader never sees half a file. Throws std::runtime_error.
size_t WriteOgg(const std::string& path, const std::vector<Mono>& channels,
                const OggSettings& settings);

}  // namespace aq::soundbake
