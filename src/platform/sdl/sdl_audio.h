#pragma once
// The SDL_mixer sound device: effects as chunks on channels, music streamed for "Music" sources,
// group volumes from the mixer's decibels times each source's own volume.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace aq {

// 10^(dB / 20): 0 dB is 1, -6.02 dB one half, -80 dB (the game's silence) 0.0001.
float DecibelsToLinear(float decibels);
// A linear volume as SDL_mixer's 0..128, rounded and clamped.
int MixVolume(float linear);

class SdlAudio final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // Opens the audio device; on failure logs one line and returns null (the game runs silent).
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;

  void Play(AudioSource& s, const AudioClip& clip, bool oneShot, float volumeScale = 1.0f) override;
  void Stop(AudioSource& s) override;
  void Pause(AudioSource& s) override;
  void Resume(AudioSource& s) override;
  void SetGroupVolume(std::string_view group, float decibels) override;
  void SourceVolumeChanged(AudioSource& s) override;
  void Released(AudioSource& s) override;
  void PlayGlobal(const AudioClip& clip) override;

  // Linear volume of a mixer group ("Music", "SoundFX").
  float GroupVolume(std::string_view group) const;
  // Channels a source is sounding on right now (for tests and the debug overlay).
  std::vector<int> ChannelsOf(const AudioSource& s) const;
  // The source that owns the music stream is this one.
  bool OwnsMusic(const AudioSource& s) const;

 private:
  SdlAudio() = default;
  enum Group { kMusic = 0, kSoundFx = 1 };
  struct Channel {
    Handle owner;  // null for sounds without a source
    Group group = kSoundFx;
    float volume = 1.0f;
  };
  static Group GroupOf(std::string_view name) { return name == "Music" ? kMusic : kSoundFx; }
  Mix_Chunk* Chunk(const AudioClip& clip);
  Mix_Music* Music(const AudioClip& clip);
  void PlayChunk(Handle owner, Group g, float volume, const AudioClip& clip, bool loop);
  void ApplyVolumes();

  float groupLinear_[2] = {1.0f, 1.0f};
  Channel channels_[kChannels];
  Handle musicOwner_;
  float musicVolume_ = 1.0f;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<std::string, Mix_Music*> music_;
};

}  // namespace aq
