/*
 * Lists the clips from the effect names and the songs, and turns one entry back into samples. An
 * effect is rendered straight from its name as one channel; a song is first looked up by name and
 * gives left and right.
 */
#include "catalogue.h"

#include <stdexcept>

#include "clips/music.h"
#include "clips/sound_effects.h"

namespace aq::soundbake {

std::vector<ClipInfo> Catalogue() {
  std::vector<ClipInfo> out;
  for (std::string& n : EffectNames()) out.push_back({std::move(n), ClipKind::Sfx});
  for (const Song& s : Songs()) out.push_back({s.name, ClipKind::Music});
  return out;
}

const char* KindName(ClipKind kind) { return kind == ClipKind::Music ? "music" : "sfx"; }

std::vector<Mono> RenderClip(const ClipInfo& clip) {
  if (clip.kind == ClipKind::Sfx) return {RenderEffect(clip.name)};
  for (const Song& s : Songs()) {
    if (s.name == clip.name) {
      Stereo st = RenderSong(s);
      return {std::move(st.left), std::move(st.right)};
    }
  }
  throw std::out_of_range("no such song: " + clip.name);
}

}  // namespace aq::soundbake
