/*
 * Keeps the music matched to the active scene. TrackManager, run at creation and on every frame,
 * passes the scene's index and name to MusicForScene; ClipFor turns the resulting slot into a
 * clip, and Apply puts that on the audio source. The template at the end supplies the source and
 * the clips.
 */
#include "shell/music_manager.h"

#include "platform/object.h"
#include "platform/scene.h"
#include "shell/dont_destroy_on_load.h"

namespace aq {

void MusicManager_CS::OnCreate() {
  if (!musicPlayer) musicPlayer = GetComponent<AudioSource>();
  currentPlayingClip = audioClip_PlayList.empty() ? nullptr : audioClip_PlayList[0];
  TrackManager();
}

void MusicManager_CS::TrackManager() {
  CurrentScene = Scenes::ActiveIndex();
  Apply(MusicForScene(CurrentScene, Scenes::ActiveName()));
}

const AudioClip* MusicManager_CS::ClipFor(MusicSlot slot) const {
  // A play list shorter than four gives null for the absent entries instead of reading past its
  // end.
  auto list = [&](size_t i) { return i < audioClip_PlayList.size() ? audioClip_PlayList[i] : nullptr; };
  switch (slot) {
    case MusicSlot::Unchanged: return nullptr;
    case MusicSlot::Menu: return audioClip_Menu;
    case MusicSlot::PlayList0: return list(0);
    case MusicSlot::PlayList1: return list(1);
    case MusicSlot::PlayList2: return list(2);
    case MusicSlot::PlayList3: return list(3);
    case MusicSlot::Shop: return audioClip_Shop;
    case MusicSlot::BonusRound: return audioClip_BonusRound;
  }
  return nullptr;
}

void MusicManager_CS::Apply(MusicChoice choice) {
  AudioSource* src = musicPlayer.Get();
  if (!src || choice.slot == MusicSlot::Unchanged) return;
  const AudioClip* clip = ClipFor(choice.slot);
  // This is reached each frame, so without the test the track would restart over and over. It also
  // means that a track halted by MusicControl_Stop stays silent until MusicControl_Play or a
  // change of clip.
  if (src->clip == clip) return;  // the same track runs on
  src->Stop();
  src->clip = clip;
  if (choice.start) src->Play();
}

void MusicManager_CS::MusicControl_Play() {
  if (AudioSource* src = musicPlayer.Get()) src->Play();
}

void MusicManager_CS::MusicControl_Stop() {
  if (AudioSource* src = musicPlayer.Get()) src->Stop();
}

namespace {

void BuildMusicManager(SceneObject& o) {
  // Keeping-alive first, so a later copy is gone before anything looks for the player.
  o.AddComponent<DontDestroyOnLoad_CS>();
  auto* src = o.AddComponent<AudioSource>();
  src->group = "Music";
  src->loop = true;
  auto* m = o.AddComponent<MusicManager_CS>();
  m->musicPlayer = src;
  m->audioClip_Menu = Assets::GetAudio("music_menu");
  m->audioClip_Shop = Assets::GetAudio("music_shop");
  m->audioClip_BonusRound = Assets::GetAudio("music_bonus");
  // Load order is slot order: PlayList0 takes music_world1 and PlayList3 takes music_world4.
  for (const char* name : {"music_world1", "music_world2", "music_world3", "music_world4"})
    m->audioClip_PlayList.push_back(Assets::GetAudio(name));
}

TemplateDef g_musicManager{kMusicManagerTemplate, BuildMusicManager};

}  // namespace
}  // namespace aq
