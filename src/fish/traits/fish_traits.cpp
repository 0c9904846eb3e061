/*
 * Gives a fish a special trait through a child object whose component acts on its parent.
 * AttachFishTrait creates the child under the fish, and each trait's OnCreate looks up that parent
 * as its host. Some traits change the host once; others keep working in Frame or FixedStep.
 * Singing fish also share one FishSongCheck, whose flag keeps a fish from starting a song on its
 * timer while another song is marked as playing.
 */
#include "fish/traits/fish_traits.h"

#include <algorithm>
#include <cmath>

#include "fish/breeder.h"
#include "fish/gekko.h"
#include "fish/grub_grubber.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/star_catcher.h"
#include "fish/ultravore.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"

namespace aq {
namespace {

SpriteRenderer* HostSprite(SceneObject* fish) { return fish ? fish->GetComponent<SpriteRenderer>() : nullptr; }

// A list inside the function is built on first use, so registrations made during static
// initialization in other sources can find it ready.
std::vector<Attribute_Voracious_CS::EatSoundSetter>& Eaters() {
  static std::vector<Attribute_Voracious_CS::EatSoundSetter> list;
  return list;
}

// For 0.5 the product is 127.5, which rounds to the even 128 in the default rounding mode. The
// clamp keeps out-of-range colours from wrapping in the byte.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));  // half to even
}

// The empty string is static because the result is a reference that must stay valid after the
// return.
const std::string& Pick(const std::vector<std::string>& clips) {
  static const std::string kNone;
  return clips.empty() ? kNone : clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

Color32 Color32::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The match is exact, including case and spaces; other text gives an empty name, and
// AttachFishTrait then returns null.
std::string_view TraitTemplateFor(std::string_view attribute1) {
  if (attribute1 == "Speedy") return trait_template::kSpeedy;
  if (attribute1 == "Invisible") return trait_template::kInvisible;
  if (attribute1 == "Musical Genius") return trait_template::kMusicalGenius;
  if (attribute1 == "Voracious") return trait_template::kVoracious;
  if (attribute1 == "Forwardly Challenged") return trait_template::kForwardlyChallenged;
  return {};
}

SceneObject* AttachFishTrait(SceneObject& fish, std::string_view attribute1) {
  const std::string_view name = TraitTemplateFor(attribute1);
  const Template* t = name.empty() ? nullptr : Templates::Find(name);
  if (!t) return nullptr;
  return Instantiate(*t, fish.transform.Position(), 0.0f, &fish);
}

// ---- one song at a time ----

void FishSongCheck::PlayMidiSongStopCheck(AudioSource* auSource) {
  // The old poll is cancelled first, so one repeat watches the newest source. Call this after the
  // song has started: the first check has no delay and clears the flag if the source is silent.
  MidiAudioSourceFish = auSource;
  CancelInvoke("MidiStopCheck");
  InvokeRepeating("MidiStopCheck", 0.0, kCheckPeriod, &FishSongCheck::MidiStopCheck);
}

void FishSongCheck::MidiStopCheck() {
  AudioSource* s = MidiAudioSourceFish.Get();
  if (!s || !s->IsPlaying()) {
    IsPlayingMidiSong = false;
    CancelInvoke("MidiStopCheck");
  }
}

// Created on first request, so singers share one flag without the scene having to place it.
FishSongCheck& FishSongCheck::Get() {
  if (FishSongCheck* c = FindObject<FishSongCheck>()) return *c;
  return *CreateObject("FishSongCheck").AddComponent<FishSongCheck>();
}

// ---- forwardly challenged ----

void Attribute_ForwardlyChallenged_CS::OnCreate() {
  FishObject = Object().Parent();
  if (SpriteRenderer* r = HostSprite(FishObject.Get())) r->flipX = !r->flipX;
}

// ---- invisible ----

void Attribute_Invisible_CS::OnCreate() {
  // TargetColor takes the fish's own colour before the start alpha is written, so the fish first
  // eases from that alpha back to its own. The hidden alpha becomes the target only after a meal.
  FishObject = Object().Parent();
  SpriteRenderer* r = HostSprite(FishObject.Get());
  if (!r) return;
  OriginalAlpha = Color32::From(r->color);
  OriginalAlpha.a = kStartAlpha;
  TargetColor = r->color;
  r->color = OriginalAlpha.ToColor();
}

void Attribute_Invisible_CS::Frame() {
  SceneObject* fish = FishObject.Get();
  SpriteRenderer* r = HostSprite(fish);
  if (!r) return;
  const Animator* anim = fish->GetComponent<Animator>();
  // isShowing lets one meal start one HideAgain routine, however many frames "isEating" stays set.
  if (anim && anim->GetBool("isEating") && !isShowing) {
    TargetColor.a = 1.0f;
    isShowing = true;
    StartRoutine(HideAgain());
  }
  // Each frame closes a share t of the remaining gap: with t at 0.1, a gap of 1 becomes 0.9, then
  // 0.81. The clamp prevents overshoot on a long frame. Red, green and blue are eased too, so a
  // tint applied later is pulled back to the colour stored at creation.
  const float t = std::clamp(smoothness * Time::Delta(), 0.0f, 1.0f);
  Color& c = r->color;
  c.r += (TargetColor.r - c.r) * t;
  c.g += (TargetColor.g - c.g) * t;
  c.b += (TargetColor.b - c.b) * t;
  c.a += (TargetColor.a - c.a) * t;
  if (TargetColor.a == kHiddenAlpha) isShowing = false;
}

Routine Attribute_Invisible_CS::HideAgain() {
  co_await Wait(Random::Range(1.0f, 10.0f));
  TargetColor.a = kHiddenAlpha;
}

// ---- speedy ----

void Attribute_Speedy_::OnCreate() {
  FishObject = Object().Parent();
  nitroTime = Random::Range(10.0f, 30.0f);
}

void Attribute_Speedy_::FixedStep() {
  const float dt = Time::FixedDelta();
  nitroTime -= dt;
  if (nitroTime <= 0.0f) {
    // Draws 1 to 3 bursts, spaced a second apart: a draw of 3 fires at 0, 1 and 2 s.
    const int n = Random::Range(1, 4);
    for (int i = 0; i < n; ++i) Invoke("NitroModeOn", i, &Attribute_Speedy_::NitroModeOn);
    nitroTime = Random::Range(10.0f, 30.0f);
  }
  SceneObject* fish = FishObject.Get();
  if (!fish) return;
  Body* body = fish->GetComponent<Body>();
  const float x = fish->transform.Position().x;
  if (x <= leftBoundary || x >= rightBoundary) {
    if (body) body->SetVelocity({});
    burst_ = {};
  }
  // The burst moves the fish after the check, as a body's step would.
  if (!body && burst_.SqrLength() > 0.0f) {
    fish->transform.Translate(burst_ * dt);
    // The max keeps a long step from reversing the burst. Below a speed of 0.01, whose square is
    // 1e-4, it is dropped to zero.
    burst_ = burst_ * std::max(0.0f, 1.0f - kBurstDrag * dt);
    if (burst_.SqrLength() < 1e-4f) burst_ = {};
  }
}

void Attribute_Speedy_::NitroModeOn() {
  SceneObject* fish = FishObject.Get();
  if (!fish) return;
  // The fish faces its local −x; the trait object turns with it.
  const Vec2 v = GetTransform().Right() * -kNitroSpeed;
  // Velocity is replaced, not added, so bursts in a row restore full speed without stacking. A
  // fish without a Body is moved by FixedStep through burst_ instead.
  if (Body* b = fish->GetComponent<Body>()) b->SetVelocity(v);
  else burst_ = v;
}

Vec2 Attribute_Speedy_::BurstVelocity() const {
  const SceneObject* fish = FishObject.Get();
  if (const Body* b = fish ? fish->GetComponent<Body>() : nullptr) return b->Velocity();
  return burst_;
}

// ---- voracious ----

void Attribute_Voracious_CS::RegisterEater(EatSoundSetter setter) { Eaters().push_back(std::move(setter)); }

// The fish's own component must exist before the trait is created, since the lookup runs just
// once.
void Attribute_Voracious_CS::OnCreate() {
  FishObject = Object().Parent();
  SceneObject* fish = FishObject.Get();
  if (!fish) return;
  if (auto* f = fish->GetComponent<Guppy_CS>()) { f->fx_chomp = fx_Voracious; return; }
  if (auto* f = fish->GetComponent<Oscar_CS>()) { f->fx_chomp = fx_Voracious; return; }
  if (auto* f = fish->GetComponent<Breeder_CS>()) { f->fx_chomp = fx_Voracious; return; }
  if (auto* f = fish->GetComponent<Gekko_CS>()) { f->fx_chomp = fx_Voracious; return; }
  if (auto* f = fish->GetComponent<GrubGrubber_CS>()) { f->fx_chomp = fx_Voracious; return; }
  if (auto* f = fish->GetComponent<Ultravore_CS>()) { f->fx_chomp = fx_Voracious; return; }
  // The star catcher has no fx_chomp, so its toss sound is replaced instead.
  if (auto* f = fish->GetComponent<StarCatcher_CS>()) { f->fx_toss = fx_Voracious; return; }
  // Reached only by classes not tested above; the first setter to return true ends the search.
  for (const EatSoundSetter& set : Eaters())
    if (set(*fish, fx_Voracious)) return;
}

// ---- musical genius ----

std::string MusicalGenius_CS::StyleFor(std::string_view objectName) {
  std::string lower(objectName);
  // The cast matters because std::tolower is undefined for negative char values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("santa") != std::string::npos) return "Santa";
  if (lower.find("ludwig") != std::string::npos) return "Ludwig";
  if (lower.find("kilgore") != std::string::npos) return "Kilgore";
  return "Classic";
}

void MusicalGenius_CS::OnCreate() {
  FishObject = Object().Parent();
  sceneManager_VirtualTank = &FishSongCheck::Get();
  au = GetComponent<AudioSource>();
  if (FishObject) MusicalGeniusStyle = StyleFor(FishObject->name);
  // The first song waits 5 to 19 s, and an extended one comes after 3 or 4 normal songs.
  PlayTimer = static_cast<float>(Random::Range(5, 20));
  SongBeforeExt = Random::Range(3, 5);
  SetTapArea(false);
}

void MusicalGenius_CS::SetTapArea(bool on) {
  if (Collider* c = GetComponent<Collider>()) c->SetEnabled(on);
}

void MusicalGenius_CS::Frame() {
  AudioSource* source = au.Get();
  if (!source) return;
  if (!source->IsPlaying()) {
    // Counts down only while this fish is silent, so the timer measures the gap between songs. If
    // another fish is singing it runs below zero, and this one may start as soon as the flag
    // clears.
    PlayTimer -= Time::Delta();
    FishSongCheck* tank = sceneManager_VirtualTank.Get();
    if (PlayTimer <= 0.0f && tank && !tank->IsPlayingMidiSong) {
      PlayMidiSong(MusicalGeniusStyle);
      SetTapArea(true);
      tank->PlayMidiSongStopCheck(source);
    }
  }
  // Only scales of exactly 0 and 1 switch the pause; at other scales the source stays as it was.
  if (Time::Scale() == 0.0f && !paused_) {
    source->Pause();
    paused_ = true;
  } else if (Time::Scale() == 1.0f && paused_) {
    source->UnPause();
    paused_ = false;
  }
}

void MusicalGenius_CS::PlayMidiSong(const std::string& style) {
  if (FishSongCheck* tank = sceneManager_VirtualTank.Get()) tank->IsPlayingMidiSong = true;
  const bool extendable = style != "Santa";
  // With SongBeforeExt at 3, three normal songs raise PlayCount to 3 and the fourth is extended,
  // which resets the count. Santa songs never take this branch.
  if (extendable && PlayCount >= SongBeforeExt) {
    current_ = style == "Ludwig" ? Pick(LudwigSongs_Extended) : style == "Kilgore" ? KilgoreSong_Extended
                                                                                   : Pick(ClassicSongs_Extended);
    PlayCount = 0;
    PlayTimer = static_cast<float>(Random::Range(30, 60));
  } else {
    current_ = style == "Santa"    ? Pick(SantaSongs)
               : style == "Ludwig" ? Pick(LudwigSongs)
               : style == "Kilgore" ? KilgoreSong
                                    : Pick(ClassicSongs);
    ++PlayCount;
    PlayTimer = static_cast<float>(Random::Range(25, 30));
  }
  AudioSource* source = au.Get();
  if (!source) return;
  source->SetClip(current_);
  source->loop = false;
  source->Play();
  // The clip does not loop and ends by itself; this call only ends the notes and the tap area
  // along with it.
  Invoke("StopPlaying", source->ClipLength(), &MusicalGenius_CS::StopPlaying);
  InvokeRepeating("CreateNotes", 0.0, kNotePeriod, &MusicalGenius_CS::CreateNotes);
}

void MusicalGenius_CS::CreateNotes() {
  AudioSource* source = au.Get();
  // The repeat may tick while the source is silent, and no note should rise then.
  if (!source || !source->IsPlaying() || !NotesPrefab) return;
  const Vec3 at = NotesPos ? NotesPos->transform.Position() : GetTransform().Position();
  SceneObject* note = Instantiate(*NotesPrefab, at);
  if (!note) return;
  if (Body* b = note->GetComponent<Body>()) b->AddForce({0.0f, 50.0f});
  Destroy(note, kNoteLife);
}

void MusicalGenius_CS::StopPlaying() {
  SetTapArea(false);
  CancelInvoke("CreateNotes");
}

// The pending StopPlaying must be cancelled too, or it could fire during a later song and cut off
// its notes and tap area. Stop comes before the touch sound because both use the same source. The
// shared flag is left for MidiStopCheck to clear.
void MusicalGenius_CS::ForceStopPlaying() {
  CancelInvoke("CreateNotes");
  CancelInvoke("StopPlaying");
  if (AudioSource* source = au.Get()) {
    source->Stop();
    source->PlayOneShot(fx_TouchStop);
  }
  SetTapArea(false);
}

void MusicalGenius_CS::OnPointerDown(PointerEvent&) {
  if (AudioSource* source = au.Get(); source && source->IsPlaying()) ForceStopPlaying();
}

}  // namespace aq
