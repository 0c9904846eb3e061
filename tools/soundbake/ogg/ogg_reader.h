#pragma once
// Decoding a baked clip back to samples, to check what the game will actually hear.
#include <string>
#include <vector>

#include "synth/dsp.h"

namespace aq::soundbake {

struct DecodedClip {
  int sampleRate = 0;
  std::vector<Mono> channels;
  int Frames() const { return channels.empty() ? 0 : static_cast<int>(channels[0].size()); }
};

// Throws std::runtime_error when the file is missing or not Ogg Vorbis.
DecodedClip ReadOgg(const std::string& path);

}  // namespace aq::soundbake
