#pragma once
// The list of clips the game plays, and how each is rendered.
#include <string>
#include <vector>

#include "synth/dsp.h"

namespace aq::soundbake {

enum class ClipKind { Sfx, Music };

struct ClipInfo {
  std::string name;
  ClipKind kind = ClipKind::Sfx;
};

// Every clip, effects first, in the order the index lists them.
std::vector<ClipInfo> Catalogue();
// "sfx" or "music", as written in the index.
const char* KindName(ClipKind kind);
// Channels of one clip: one for an effect, two for music. Throws on an unknown name.
std::vector<Mono> RenderClip(const ClipInfo& clip);

}  // namespace aq::soundbake
