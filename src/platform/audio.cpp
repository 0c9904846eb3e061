/*
 * Keeps the mixer's levels, a log of started sounds and the play state of sources, and passes
 * requests on to the current AudioDevice. A source works out its position from clock times rather
 * than asking the device, so timing is the same with the silent default device. Play, Pause and
 * UnPause set the times that PlaybackTime and IsPlaying read. One-shots are logged and forwarded
 * but leave that state alone.
 */
#include "platform/audio.h"

#include <map>

#include "platform/engine.h"

namespace aq {
namespace {
AudioDevice g_nullDevice;
AudioDevice* g_device = &g_nullDevice;
std::map<std::string, float, std::less<>> g_params;
std::vector<PlayedSound> g_played;
constexpr size_t kMaxRecorded = 4096;

// Unscaled, so that sound time runs on when game time is slowed or stopped; 0 without an engine.
double Clock() { return Engine::HasCurrent() ? Time::UnscaledNow() : 0.0; }
}  // namespace

void Mixer::SetFloat(std::string_view p, float db) {
  g_params[std::string(p)] = db;
  g_device->SetGroupVolume(p, db);
}
bool Mixer::GetFloat(std::string_view p, float& db) {
  auto it = g_params.find(p);
  if (it == g_params.end()) return false;
  db = it->second;
  return true;
}
float Mixer::Decibels(std::string_view g) {
  float v = 0.0f;
  GetFloat(g, v);
  return v;
}
// Null selects the silent device, so g_device can be used without a check.
void Mixer::SetDevice(AudioDevice* d) { g_device = d ? d : &g_nullDevice; }
AudioDevice& Mixer::Device() { return *g_device; }
const std::vector<PlayedSound>& Mixer::Played() { return g_played; }
void Mixer::ClearPlayed() { g_played.clear(); }
void Mixer::Record(PlayedSound s) {
  // Dropping the older 2048 entries at once, rather than one per call, keeps the shifting of the
  // vector rare.
  if (g_played.size() >= kMaxRecorded) g_played.erase(g_played.begin(), g_played.begin() + kMaxRecorded / 2);
  g_played.push_back(std::move(s));
}

void Mixer::PlayGlobal(std::string_view name, std::string_view objectName) {
  Record({std::string(name), std::string(objectName), "SoundFX", true, Engine::HasCurrent() ? Time::FrameCount() : 0});
  if (const AudioClip* c = Assets::GetAudio(name)) g_device->PlayGlobal(*c);
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = Clock();
  Mixer::Record({clip->name, Object().name, group, false, Engine::HasCurrent() ? Time::FrameCount() : 0});
  Mixer::Device().Play(*this, *clip, false);
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
  if (!c || !IsActiveAndEnabled()) return;
  Mixer::Record({c->name, Object().name, group, true, Engine::HasCurrent() ? Time::FrameCount() : 0});
  Mixer::Device().Play(*this, *c, true, volumeScale);
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
  const AudioClip* c = Assets::GetAudio(name);
  if (!c) {
    // Unknown clips are still recorded so game logic can be checked without baked sound.
    if (IsActiveAndEnabled())
      Mixer::Record({std::string(name), Object().name, group, true, Engine::HasCurrent() ? Time::FrameCount() : 0});
    return;
  }
  PlayOneShot(c, volumeScale);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Clock();
  Mixer::Device().Pause(*this);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 20
  // gives 18, so playback goes on at 2 seconds.
  startedAt_ += Clock() - pausedAt_;
  Mixer::Device().Resume(*this);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  Mixer::Device().Stop(*this);
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || paused_ || !clip) return false;
  if (loop) return true;
  // playing_ stays true when a clip runs out, so the end is found by time.
  return PlaybackTime() < clip->length;
}

float AudioSource::PlaybackTime() const {
  if (!playing_) return 0.0f;
  double t = (paused_ ? pausedAt_ : Clock()) - startedAt_;
  if (clip && loop && clip->length > 0) t = std::fmod(t, static_cast<double>(clip->length));
  return static_cast<float>(t);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  Mixer::Device().SourceVolumeChanged(*this);
}

void AudioSource::OnAttached() {
  if (playOnAwake) Play();
}
void AudioSource::OnDetached() {
  Stop();
  Mixer::Device().Released(*this);
}
void AudioSource::OnActiveChanged(bool on) {
  // The test of playing_ keeps a sound already started by OnAttached from starting again.
  if (!on) Stop();
  else if (playOnAwake && !playing_) Play();
}

}  // namespace aq
