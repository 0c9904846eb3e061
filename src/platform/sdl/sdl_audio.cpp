/*
 * Plays the game's sounds through SDL_mixer. Play sends the Music group's main clip to the mixer's
 * single music stream and other sounds to one of a fixed set of channels. channels_ and
 * musicOwner_ record which source handle started what, and Stop, Pause, Resume and volume changes
 * find their targets by comparing handles. A record outlives its sound, so queries about what is
 * sounding also ask the mixer.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace aq {

float DecibelsToLinear(float db) { return std::pow(10.0f, db / 20.0f); }

// The quiet end is coarse: 0.5 gives 64, but anything below 0.5 / 128 (about -48 dB) rounds to 0.
int MixVolume(float linear) {
  return std::clamp(static_cast<int>(std::lround(linear * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarn(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarn(std::string("audio: no sound device (") + Mix_GetError() + "); the game runs silent");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Must match the size of channels_, as mixer channel numbers index that array.
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<SdlAudio> a(new SdlAudio());
  // Volumes the game set before the device existed still hold.
  float db = 0.0f;
  if (Mixer::GetFloat("Music", db)) a->groupLinear_[kMusic] = DecibelsToLinear(db);
  if (Mixer::GetFloat("SoundFX", db)) a->groupLinear_[kSoundFx] = DecibelsToLinear(db);
  return a;
}

SdlAudio::~SdlAudio() {
  // Detach first, so the mixer is not left referring to a device that is being torn down.
  if (&Mixer::Device() == this) Mixer::SetDevice(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Null entries are remembered failed loads, hence the checks. Both caches must be emptied before
  // Mix_CloseAudio.
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [path, m] : music_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
  auto it = chunks_.find(clip.path);
  if (it != chunks_.end()) return it->second;
  if (clip.broken) return nullptr;  // already reported when the assets were read
  Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
  if (!c) LogError("audio: cannot load " + clip.path + ": " + Mix_GetError());
  chunks_[clip.path] = c;  // a failed load is remembered so it is not retried every play
  return c;
}

Mix_Music* SdlAudio::Music(const AudioClip& clip) {
  auto it = music_.find(clip.path);
  if (it != music_.end()) return it->second;
  if (clip.broken) return nullptr;  // already reported when the assets were read
  Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
  if (!m) LogError("audio: cannot open " + clip.path + ": " + Mix_GetError());
  music_[clip.path] = m;
  return m;
}

void SdlAudio::PlayChunk(Handle owner, Group g, float volume, const AudioClip& clip, bool loop) {
  Mix_Chunk* c = Chunk(clip);
  if (!c) return;
  // -1 asks for the first free channel; a loop count of -1 repeats until halted, 0 plays once. The
  // channel is known only now, so its record and volume are set after the start.
  const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return;  // every channel busy: this sound is dropped
  channels_[ch] = {owner, g, volume};
  Mix_Volume(ch, MixVolume(groupLinear_[g] * volume));
}

void SdlAudio::Play(AudioSource& s, const AudioClip& clip, bool oneShot, float volumeScale) {
  const Group g = GroupOf(s.group);
  // One-shots in the Music group fall through to a channel, so they do not replace the stream, yet
  // still follow the Music volume.
  if (g == kMusic && !oneShot) {
    Mix_Music* m = Music(clip);
    if (!m) return;
    musicOwner_ = s.GetHandle();
    musicVolume_ = s.volume;
    Mix_VolumeMusic(MixVolume(groupLinear_[kMusic] * musicVolume_));
    Mix_PlayMusic(m, s.loop ? -1 : 0);
    return;
  }
  // Play (not one-shot) restarts the source's own sound, as a source has one current clip.
  if (!oneShot) Stop(s);
  PlayChunk(s.GetHandle(), g, s.volume * std::max(0.0f, volumeScale), clip, s.loop && !oneShot);
}

void SdlAudio::PlayGlobal(const AudioClip& clip) { PlayChunk({}, kSoundFx, 1.0f, clip, false); }

void SdlAudio::Stop(AudioSource& s) {
  const Handle h = s.GetHandle();
  // Clearing the owner keeps a later Pause, Resume or volume change from matching a sound that was
  // stopped.
  for (int ch = 0; ch < kChannels; ++ch)
    if (channels_[ch].owner == h) {
      Mix_HaltChannel(ch);
      channels_[ch].owner = {};
    }
  if (musicOwner_ == h) {
    Mix_HaltMusic();
    musicOwner_ = {};
  }
}

void SdlAudio::Pause(AudioSource& s) {
  const Handle h = s.GetHandle();
  for (int ch = 0; ch < kChannels; ++ch)
    if (channels_[ch].owner == h) Mix_Pause(ch);
  if (musicOwner_ == h) Mix_PauseMusic();
}

void SdlAudio::Resume(AudioSource& s) {
  const Handle h = s.GetHandle();
  for (int ch = 0; ch < kChannels; ++ch)
    if (channels_[ch].owner == h) Mix_Resume(ch);
  if (musicOwner_ == h) Mix_ResumeMusic();
}

void SdlAudio::Released(AudioSource& s) { Stop(s); }

void SdlAudio::SetGroupVolume(std::string_view group, float decibels) {
  // GroupOf maps every name but "Music" to kSoundFx, so without this check an unknown group would
  // change the effects' volume.
  if (group != "Music" && group != "SoundFX") return;
  groupLinear_[GroupOf(group)] = DecibelsToLinear(decibels);
  ApplyVolumes();
}

void SdlAudio::SourceVolumeChanged(AudioSource& s) {
  const Handle h = s.GetHandle();
  for (auto& c : channels_)
    if (c.owner == h) c.volume = s.volume;
  if (musicOwner_ == h) musicVolume_ = s.volume;
  ApplyVolumes();
}

// Recomputes from the stored parts, so repeated changes do not accumulate: group 0.5 times source
// 0.5 gives 32. Idle channels are skipped because PlayChunk sets the volume of each new sound.
void SdlAudio::ApplyVolumes() {
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch)) Mix_Volume(ch, MixVolume(groupLinear_[channels_[ch].group] * channels_[ch].volume));
  Mix_VolumeMusic(MixVolume(groupLinear_[kMusic] * musicVolume_));
}

float SdlAudio::GroupVolume(std::string_view group) const { return groupLinear_[GroupOf(group)]; }

std::vector<int> SdlAudio::ChannelsOf(const AudioSource& s) const {
  std::vector<int> out;
  for (int ch = 0; ch < kChannels; ++ch)
    if (channels_[ch].owner == s.GetHandle() && Mix_Playing(ch)) out.push_back(ch);
  return out;
}

bool SdlAudio::OwnsMusic(const AudioSource& s) const { return musicOwner_ == s.GetHandle() && Mix_PlayingMusic(); }

}  // namespace aq
