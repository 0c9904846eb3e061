/*
 * Forwards one-shot sounds, by clip or by name, to a single audio source and drops the request
 * when that source is gone. The template builds source and player on one object.
 */
#include "shell/sound_fx_manager.h"

#include "platform/object.h"
#include "platform/scene.h"

namespace aq {

void SoundFxManager_CS::Awake() {
  // A source that is already wired is kept.
  if (!musicPlayer) musicPlayer = GetComponent<AudioSource>();
}

void SoundFxManager_CS::PlayAudio(const AudioClip* clip) {
  if (AudioSource* src = musicPlayer.Get()) src->PlayOneShot(clip);
}

void SoundFxManager_CS::PlayAudio(std::string_view clipName) {
  if (AudioSource* src = musicPlayer.Get()) src->PlayOneShot(clipName);
}

namespace {

void BuildSoundFxManager(SceneObject& o) {
  auto* src = o.AddComponent<AudioSource>();
  src->group = "SoundFX";
  auto* fx = o.AddComponent<SoundFxManager_CS>();
  fx->musicPlayer = src;
  fx->fx_eat = Assets::GetAudio("fx_eat");
}

TemplateDef g_soundFx{kSoundFxManagerTemplate, BuildSoundFxManager};

}  // namespace
}  // namespace aq
