#pragma once
// Traits a special store fish carries: each is a small behaviour on a child object of the fish
// that changes how it looks, sounds or moves. Also the tank-level check that lets only one
// musical fish sing at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class AudioSource;
class Collider;
class SceneObject;
struct Template;

// A colour of four 8-bit channels.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  // Each channel clamped to 0..1, times 255, rounded half to even.
  static Color32 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// Template names of the trait objects.
namespace trait_template {
inline constexpr std::string_view kSpeedy = "Attrib_Speedy";
inline constexpr std::string_view kInvisible = "Attrib_Invisible";
inline constexpr std::string_view kMusicalGenius = "Attrib_Musical_Genius";
inline constexpr std::string_view kVoracious = "Attrib_Voracious";
inline constexpr std::string_view kForwardlyChallenged = "Attrib_ForwardlyChallenged";
inline constexpr std::string_view kSongNote = "fish_song_note";
}  // namespace trait_template

// The trait template for an "attribute1" text; empty for none ("Pre-named", "Exotic Diet", any
// other text: those attach no trait object).
std::string_view TraitTemplateFor(std::string_view attribute1);
// Makes a copy of the trait for `attribute1` at the fish's position, unrotated, as a child of
// the fish. The new trait object, or null when the text names no trait.
SceneObject* AttachFishTrait(SceneObject& fish, std::string_view attribute1);

// At most one fish song at a time: a singing fish hands its source over, and a check every 3 s
// clears the flag once that source is gone or silent.
class FishSongCheck final : public Behaviour {
 public:
  bool IsPlayingMidiSong = false;
  Ref<AudioSource> MidiAudioSourceFish;

  static constexpr double kCheckPeriod = 3.0;

  void PlayMidiSongStopCheck(AudioSource* auSource);
  void MidiStopCheck();
  // The tank's check, made on a tank object of its own when the scene has none.
  static FishSongCheck& Get();
};

// Swims tail first: the host's sprite is mirrored.
class Attribute_ForwardlyChallenged_CS final : public Behaviour {
 public:
  Ref<SceneObject> FishObject;
  void OnCreate() override;
};

// Nearly see-through; shows itself while eating and for 1 to 10 s after, then fades again.
class Attribute_Invisible_CS final : public Behaviour {
 public:
  Ref<SceneObject> FishObject;
  Color32 OriginalAlpha;
  Color TargetColor = Color::White();
  float smoothness = 5.0f;
  bool isShowing = false;

  static constexpr float kHiddenAlpha = 0.07f;
  static constexpr int kStartAlpha = 25;

  void OnCreate() override;
  void Frame() override;

 private:
  Routine HideAgain();
};

// Bursts of speed now and then; a burst dies at the sides of the tank.
class Attribute_Speedy_ final : public Behaviour {
 public:
  Ref<SceneObject> FishObject;
  float leftBoundary = -3.0f;
  float rightBoundary = 3.0f;
  float nitroTime = 0.0f;

  static constexpr float kNitroSpeed = 3.5f;
  // A fish without a physics body of its own carries the burst here, slowed by water drag.
  static constexpr float kBurstDrag = 2.0f;

  void OnCreate() override;
  void FixedStep() override;
  void NitroModeOn();
  void CancelNitroMode() {}
  // The host's speed from bursts: its body's velocity, or the carried burst.
  Vec2 BurstVelocity() const;

 private:
  Vec2 burst_;
};

// A louder, greedier eating sound.
class Attribute_Voracious_CS final : public Behaviour {
 public:
  Ref<SceneObject> FishObject;
  std::string fx_Voracious = "fx_Voracious";

  void OnCreate() override;

  // A creature class outside the fish folder registers how to swap its eating sound; the
  // setter returns true when the object is of its class.
  using EatSoundSetter = std::function<bool(SceneObject&, const std::string&)>;
  static void RegisterEater(EatSoundSetter setter);
};

// Hums a song of its style now and then, notes rising; a tap hushes it.
class MusicalGenius_CS final : public Behaviour {
 public:
  Ref<SceneObject> FishObject;
  std::vector<std::string> ClassicSongs{"fx_song_classic_1", "fx_song_classic_2"};
  std::vector<std::string> ClassicSongs_Extended{"fx_song_classic_long"};
  std::vector<std::string> SantaSongs{"fx_song_santa_1"};
  std::vector<std::string> LudwigSongs{"fx_song_ludwig_1"};
  std::vector<std::string> LudwigSongs_Extended{"fx_song_ludwig_long"};
  std::string KilgoreSong = "fx_song_kilgore";
  std::string KilgoreSong_Extended = "fx_song_kilgore_long";
  std::string MusicalGeniusStyle = "Classic";
  float PlayTimer = 0.0f;
  int PlayCount = 0;
  int SongBeforeExt = 3;
  Ref<AudioSource> au;
  std::string fx_TouchStop = "fx_TouchStop";
  const Template* NotesPrefab = nullptr;
  Ref<SceneObject> NotesPos;
  Ref<FishSongCheck> sceneManager_VirtualTank;

  static constexpr double kNotePeriod = 1.5;
  static constexpr double kNoteLife = 3.0;

  // "Santa", "Ludwig", "Kilgore" or "Classic" from the host's object name.
  static std::string StyleFor(std::string_view objectName);

  void OnCreate() override;
  void Frame() override;
  void OnPointerDown(PointerEvent& e) override;
  void PlayMidiSong(const std::string& style);
  void StopPlaying();
  void ForceStopPlaying();
  void CreateNotes();
  // The clip of the song now playing (empty before the first).
  const std::string& CurrentSong() const { return current_; }

 private:
  void SetTapArea(bool on);
  std::string current_;
  bool paused_ = false;
};

}  // namespace aq
