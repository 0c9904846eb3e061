#pragma once
// Sound sources routed to the mixer groups "Music" and "SoundFX"; the mixer takes decibels.
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/object.h"

namespace aq {

class AudioSource;

// What a backend does with sound. The headless device only keeps time and records.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // volumeScale multiplies the source's volume for this sound alone (one-shots).
  virtual void Play(AudioSource& s, const AudioClip& clip, bool oneShot, float volumeScale = 1.0f) {}
  virtual void Stop(AudioSource& s) {}
  virtual void Pause(AudioSource& s) {}
  virtual void Resume(AudioSource& s) {}
  virtual void SetGroupVolume(std::string_view group, float decibels) {}
  virtual void SourceVolumeChanged(AudioSource& s) {}
  virtual void Released(AudioSource& s) {}
  // A sound without a source (UI clicks), on the "SoundFX" group.
  virtual void PlayGlobal(const AudioClip& clip) {}
};

// Every sound started, for tests and the simulator.
struct PlayedSound {
  std::string clip;
  std::string object;  // name of the source's object
  std::string group;
  bool oneShot = false;
  uint64_t frame = 0;
};

class AudioSource final : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  std::string group = "SoundFX";  // "Music" or "SoundFX"

  void SetClip(std::string_view name) { clip = Assets::GetAudio(name); }
  void Play();
  void PlayOneShot(const AudioClip* c, float volumeScale = 1.0f);
  void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  float ClipLength() const { return clip ? clip->length : 0.0f; }
  // Seconds into the current clip (unscaled; pauses hold it).
  float PlaybackTime() const;
  void SetVolume(float v);

 private:
  void OnAttached() override;
  void OnDetached() override;
  void OnActiveChanged(bool on) override;
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;
  double pausedAt_ = 0;
};

// The game's mixer: exposed parameters in decibels, one per group.
class Mixer {
 public:
  static void SetFloat(std::string_view parameter, float decibels);
  static bool GetFloat(std::string_view parameter, float& decibels);
  static float Decibels(std::string_view group);  // 0 when never set
  static void SetDevice(AudioDevice* device);
  static AudioDevice& Device();
  static const std::vector<PlayedSound>& Played();
  static void ClearPlayed();
  static void Record(PlayedSound s);
  // Plays a UI sound by clip name without a source; recorded like any other.
  static void PlayGlobal(std::string_view clipName, std::string_view objectName = "");
};

}  // namespace aq
