// The SDL_mixer device on SDL's dummy audio driver: decibels to volumes per group, per-source
// pause, resume and stop, streamed music, and a missing device.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "support/scene_test.h"

namespace aq::test {
namespace {

// A short sine tone as 16-bit mono WAV, made here.
std::string WriteTone(const std::filesystem::path& path, float seconds) {
  // The sample count n feeds both size fields below: 2 s gives 44100 samples, so 88200 data bytes
  // and a RIFF size of 88236.
  const int rate = 22050, n = static_cast<int>(rate * seconds);
  std::ofstream f(path, std::ios::binary);
  // WAV fields are little-endian and these helpers copy the value's bytes as they lie in memory,
  // so the host has to be little-endian too.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
  // data header make 36, plus two bytes per sample.
  u32(36 + n * 2);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(n * 2);
  // A step of 0.0626 radians per sample at 22050 Hz is a tone of about 220 Hz, at roughly a
  // quarter of full scale. Going through int16_t first keeps the two's complement bits of negative
  // samples.
  for (int i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.0626f))));
  return path.string();
}

TEST(SdlAudioVolume, DecibelsMapToLinearAndMixerVolumes) {
  struct Case {
    float db, linear;
    int mix;
  };
  // The mixer volume is the linear gain times 128, rounded: -20 dB gives 12.8 and so 13, while -80
  // dB gives 0.0128 and so 0.
  const Case cases[] = {
      {0.0f, 1.0f, 128},    {-6.0206f, 0.5f, 64}, {-20.0f, 0.1f, 13}, {-80.0f, 0.0001f, 0},  // the game's silence
      {6.0206f, 2.0f, 128},  // above unity clamps at SDL_mixer's maximum
  };
  for (const Case& c : cases) {
    // The tolerance is a thousandth of the expected gain, so 0.0001 is checked as strictly as 2.0.
    EXPECT_NEAR(DecibelsToLinear(c.db), c.linear, c.linear * 1e-3f) << c.db;
    EXPECT_EQ(MixVolume(DecibelsToLinear(c.db)), c.mix) << c.db;
  }
  EXPECT_EQ(MixVolume(-1.0f), 0);
}

class SdlAudioDevice : public SceneTest {
 protected:
  // The device must be open and handed to the mixer before a test plays anything. The fixture
  // keeps ownership; the mixer gets a plain pointer.
  void SetUp() override {
    SceneTest::SetUp();
    // A driver already chosen in the environment wins; the dummy is only the fallback.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
    device = SdlAudio::Open();
    ASSERT_NE(device, nullptr) << "the dummy driver always opens";
    Mixer::SetDevice(device.get());
    // The groups at 0 dB whatever the game's stored volumes or an earlier test left behind.
    Mixer::SetFloat("Music", 0.0f);
    Mixer::SetFloat("SoundFX", 0.0f);
    beep = Assets::AddAudio({"sdltest_beep", WriteTone(saveDir / "beep.wav", 2.0f), 2.0f, false});
    song = Assets::AddAudio({"sdltest_song", WriteTone(saveDir / "song.wav", 3.0f), 3.0f, true});
  }
  void TearDown() override {
    Mixer::SetFloat("Music", 0.0f);
    Mixer::SetFloat("SoundFX", 0.0f);
    app.reset();  // sources detach while the device still exists
    device.reset();
    SceneTest::TearDown();
  }
  // Builds a new object on each call, so two sources in one group stay separate. It loops, so a
  // sound cannot run out in the middle of a test, and it stays silent until the caller plays it.
  AudioSource* Source(const char* group, const AudioClip* clip, float volume = 1.0f) {
    SceneObject& o = CreateObject(group);
    auto* s = o.AddComponent<AudioSource>();
    s->group = group;
    s->clip = clip;
    s->loop = true;
    s->volume = volume;
    return s;
  }
  // Members of a derived fixture are destroyed before those of its base, so TearDown has to reset
  // app by hand ahead of this.
  std::unique_ptr<SdlAudio> device;
  const AudioClip* beep = nullptr;
  const AudioClip* song = nullptr;
};

TEST_F(SdlAudioDevice, GroupDecibelsTimesSourceVolumeReachTheChannels) {
  struct Case {
    const char* group;
    float db;
    float sourceVolume;
    int expected;  // SDL_mixer volume 0..128
  };
  // Group gain and source volume multiply before the scaling to 128: -20 dB with a source at 0.5
  // is 0.1 * 0.5 * 128 = 6.4, heard as 6.
  const Case cases[] = {
      {"SoundFX", 0.0f, 1.0f, 128}, {"SoundFX", -20.0f, 0.5f, 6},  {"SoundFX", -80.0f, 1.0f, 0},
      {"Music", 0.0f, 1.0f, 128},   {"Music", -6.0206f, 1.0f, 64}, {"Music", 0.0f, 0.25f, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.db));
    engine().Clear();
    // Set before the source exists, so Play itself has to pick up the group's current level.
    Mixer::SetFloat(c.group, c.db);
    const bool music = std::string(c.group) == "Music";
    AudioSource* s = Source(c.group, music ? song : beep, c.sourceVolume);
    s->Play();
    EXPECT_NEAR(device->GroupVolume(c.group), DecibelsToLinear(c.db), 1e-5f);
    // Streamed music has a volume of its own in SDL_mixer and takes no channel, hence the two ways
    // of reading it. Passing -1 as the volume only queries it.
    if (music) {
      EXPECT_TRUE(device->OwnsMusic(*s)) << "music streams";
      EXPECT_EQ(Mix_VolumeMusic(-1), c.expected);
    } else {
      const auto channels = device->ChannelsOf(*s);
      ASSERT_EQ(channels.size(), 1u);
      EXPECT_EQ(Mix_Volume(channels[0], -1), c.expected);
    }
    Mixer::SetFloat(c.group, 0.0f);
  }
}

TEST_F(SdlAudioDevice, AOneShotsVolumeScaleReachesItsChannelAlone) {
  AudioSource* s = Source("SoundFX", beep, 0.5f);
  // Play is never called here, so both channels counted below belong to one-shots.
  s->loop = false;
  s->PlayOneShot(beep, 0.5f);
  s->PlayOneShot(beep);
  // The indices below rely on ChannelsOf listing channels in the order they were started.
  const auto channels = device->ChannelsOf(*s);
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(Mix_Volume(channels[0], -1), 32) << "source 0.5 times scale 0.5";
  EXPECT_EQ(Mix_Volume(channels[1], -1), 64) << "source 0.5 alone";
}

TEST_F(SdlAudioDevice, ChangingAGroupOrASourceVolumeRetunesWhatPlays) {
  AudioSource* fx = Source("SoundFX", beep);
  AudioSource* music = Source("Music", song);
  fx->Play();
  music->Play();
  // The channel number is kept across the changes, so the checks show the playing channel being
  // retuned rather than a restarted sound.
  const int ch = device->ChannelsOf(*fx).at(0);
  Mixer::SetFloat("SoundFX", -6.0206f);
  EXPECT_EQ(Mix_Volume(ch, -1), 64);
  // The group is still at half, so 0.5 * 0.5 * 128 gives 32; a change that forgot the group would
  // read 64.
  fx->SetVolume(0.5f);
  EXPECT_EQ(Mix_Volume(ch, -1), 32);
  EXPECT_EQ(Mix_VolumeMusic(-1), 128) << "the other group is untouched";
  Mixer::SetFloat("Music", -80.0f);  // muted by the options screen
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

// Both effects share a group, so pausing or stopping by group instead of by source would show up
// on b.
TEST_F(SdlAudioDevice, PauseResumeAndStopAreKeptPerSource) {
  AudioSource* a = Source("SoundFX", beep);
  AudioSource* b = Source("SoundFX", beep);
  AudioSource* music = Source("Music", song);
  a->Play();
  b->Play();
  a->PlayOneShot(beep);  // a one-shot belongs to its source too
  music->Play();
  ASSERT_EQ(device->ChannelsOf(*a).size(), 2u);
  ASSERT_EQ(device->ChannelsOf(*b).size(), 1u);
  const int bch = device->ChannelsOf(*b)[0];

  a->Pause();
  for (int ch : device->ChannelsOf(*a)) EXPECT_TRUE(Mix_Paused(ch));
  EXPECT_FALSE(Mix_Paused(bch));
  EXPECT_FALSE(Mix_PausedMusic());
  a->UnPause();
  for (int ch : device->ChannelsOf(*a)) EXPECT_FALSE(Mix_Paused(ch));

  music->Pause();
  EXPECT_TRUE(Mix_PausedMusic());
  music->UnPause();
  EXPECT_FALSE(Mix_PausedMusic());

  a->Stop();
  EXPECT_TRUE(device->ChannelsOf(*a).empty());
  EXPECT_EQ(device->ChannelsOf(*b).size(), 1u) << "b keeps playing";
  // Playing again restarts the source's own sound instead of stacking a second copy.
  b->Play();
  EXPECT_EQ(device->ChannelsOf(*b).size(), 1u);
  // A removed object's sounds stop with it.
  Destroy(&b->Object());
  // From here b may be gone, so the last check uses the channel number saved earlier and not
  // ChannelsOf(*b).
  StepFrames(1);
  EXPECT_FALSE(Mix_Playing(bch));
  music->Stop();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(SdlAudioMissing, NoDeviceLogsOneLineAndTheGameRunsSilent) {
  struct Capture {
    int lines = 0;
  } capture;
  // The sink captures nothing, so the counter reaches it through the user pointer. It counts lines
  // of every level and must be removed before capture goes out of scope.
  SetLogSink(
      [](LogLevel, std::string_view, void* user) {
        ++static_cast<Capture*>(user)->lines;
        return true;
      },
      &capture);
  // Override priority beats the SDL_AUDIODRIVER variable, which the device tests may have set in
  // this same process.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  std::unique_ptr<SdlAudio> device = SdlAudio::Open();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  SetLogSink(nullptr, nullptr);
  EXPECT_EQ(device, nullptr);
  EXPECT_EQ(capture.lines, 1);
  // The mixer keeps working on its silent device.
  Mixer::SetDevice(device.get());
  // The device is null here, so the level read back must come from the mixer's own state. That
  // state outlives the test, hence the return to 0 dB at the end.
  Mixer::SetFloat("Music", -10.0f);
  EXPECT_FLOAT_EQ(Mixer::Decibels("Music"), -10.0f);
  Mixer::SetFloat("Music", 0.0f);
}

}  // namespace
}  // namespace aq::test
