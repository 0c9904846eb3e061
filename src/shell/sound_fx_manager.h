#pragma once
// A small one-shot sound player that controls of a scene play their sounds through.
#include <string_view>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class SoundFxManager_CS final : public Behaviour {
 public:
  Ref<AudioSource> musicPlayer;  // its own source, on the "SoundFX" group
  const AudioClip* fx_eat = nullptr;

  void Awake() override;
  // Plays a clip once on the source.
  void PlayAudio(const AudioClip* clip);
  void PlayAudio(std::string_view clipName);
};

// Template "SoundFxManager": the player with its source.
inline constexpr const char* kSoundFxManagerTemplate = "SoundFxManager";

}  // namespace aq
