#pragma once
// The one music player of the game. It lives on an object of the menu that survives scene
// loads, so a track runs on across scenes that share it; each frame it compares the scene's
// clip with the playing one and switches only when they differ.
#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "shell/music_table.h"

namespace aq {

class MusicManager_CS final : public Behaviour {
 public:
  const AudioClip* audioClip_Menu = nullptr;
  const AudioClip* audioClip_Shop = nullptr;
  const AudioClip* audioClip_BonusRound = nullptr;
  // One per tank world, at least four.
  std::vector<const AudioClip*> audioClip_PlayList;
  Ref<AudioSource> musicPlayer;
  // Build index of the active scene.
  int CurrentScene = -1;
  // Entry 0 of the play list, set at creation (kept for the record; nothing reads it).
  const AudioClip* currentPlayingClip = nullptr;

  void OnCreate() override;
  void Frame() override { TrackManager(); }
  // Picks the active scene's music.
  void TrackManager();
  // Applies one choice of the music table.
  void Apply(MusicChoice choice);
  void MusicControl_Play();
  void MusicControl_Stop();
  // The clip a slot names (null for Unchanged or a clip that was not baked).
  const AudioClip* ClipFor(MusicSlot slot) const;
};

// Template "MusicManager": the player with its source on the "Music" group and the clips.
inline constexpr const char* kMusicManagerTemplate = "MusicManager";

}  // namespace aq
