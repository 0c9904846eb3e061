/*
 * Runs the options panel, which also serves as the pause screen where pauseScreen is set. Opening
 * stops scaled time, and closing or restarting sets it running again, so panel and clock change
 * together. Volume changes pass from slider to field, mixer and preferences in one step.
 */
#include "shell/canvas_options_menu.h"

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/app_services.h"
#include "shell/pref_keys.h"

namespace aq {

void Canvas_OptionsMenu_CS::OnCreate() {
  // Set-up shows the stored values without treating them as a change.
  if (Slider* s = MusicSlider.Get()) s->SetValueWithoutNotify(Prefs::GetFloat(keys::kMusicVol));
  if (Slider* s = SoundFxSlider.Get()) s->SetValueWithoutNotify(Prefs::GetFloat(keys::kSoundFXVol));
  if (pauseButton) pauseButton->SetActive(pauseScreen);
  // Taking the current count as the baseline keeps focus losses from before this scene from
  // opening the panel.
  focusLostSeen_ = AppFocusLostCount();
  if (pauseScreen) Input().back.Add(this, [this] { Back(); });
}

void Canvas_OptionsMenu_CS::Frame() {
  // The app going to the background pauses a play scene; progress is already stored.
  if (AppFocusLostCount() == focusLostSeen_) return;
  // Updated even if the panel is already open, so an old loss cannot reopen it later. Several
  // losses between two frames count as one.
  focusLostSeen_ = AppFocusLostCount();
  if (pauseScreen && !IsOpen()) Open();
}

void Canvas_OptionsMenu_CS::Open() {
  if (SceneObject* p = panel.Get()) p->SetActive(true);
  Time::SetScale(0.0f);
}

void Canvas_OptionsMenu_CS::CloseInstructions() {
  Time::SetScale(1.0f);
  // Closed along with the panel, or the confirmation would still be switched on at the next
  // opening.
  CloseReturnMenuConfirm();
  if (SceneObject* p = panel.Get()) p->SetActive(false);
}

void Canvas_OptionsMenu_CS::RestartLevel() {
  Time::SetScale(1.0f);
  Scenes::Load(Scenes::ActiveName());
}

void Canvas_OptionsMenu_CS::ReturnMenuConfirm() {
  if (SceneObject* c = Canvas_ReturnMenuConfirm.Get()) c->SetActive(true);
}

void Canvas_OptionsMenu_CS::CloseReturnMenuConfirm() {
  if (SceneObject* c = Canvas_ReturnMenuConfirm.Get()) c->SetActive(false);
}

void Canvas_OptionsMenu_CS::SetVolume(Slider* slider, float& field, std::string_view parameter,
                                      std::string_view key) {
  SceneObject* p = panel.Get();
  // Slider events that arrive while the panel is hidden change neither the mixer nor the stored
  // volume.
  if (!slider || !p || !p->ActiveInHierarchy()) return;
  const float v = slider->Value();
  field = v;
  // The mixer value is computed from a fraction: 5 on a slider up to 10 gives 0.5. A maximum of
  // zero or less is replaced by 1 to avoid a bad division.
  const float max = slider->maxValue > 0.0f ? slider->maxValue : 1.0f;
  Mixer::SetFloat(parameter, ConvertToDecibel(v / max));
  // Stores the raw slider position, not decibels, since OnCreate puts it straight back into the
  // slider.
  Prefs::SetFloat(key, v);
}

void Canvas_OptionsMenu_CS::SetMusicVol() { SetVolume(MusicSlider.Get(), MusicVolume, "Music", keys::kMusicVol); }
void Canvas_OptionsMenu_CS::SetSoundFxVol() {
  SetVolume(SoundFxSlider.Get(), SoundFxVolume, "SoundFX", keys::kSoundFXVol);
}

float Canvas_OptionsMenu_CS::ConvertToDecibel(float value) { return Mathf::LinearToDecibel(value); }

void Canvas_OptionsMenu_CS::SceneLoader(const std::string& sceneName) { Scenes::Load(sceneName); }

bool Canvas_OptionsMenu_CS::IsOpen() const {
  SceneObject* p = panel.Get();
  return p && p->ActiveSelf();
}

bool Canvas_OptionsMenu_CS::IsConfirmOpen() const {
  SceneObject* c = Canvas_ReturnMenuConfirm.Get();
  // Unlike IsOpen, this also needs active parents, so a confirmation under a hidden parent counts
  // as closed.
  return c && c->ActiveInHierarchy();
}

void Canvas_OptionsMenu_CS::Back() {
  if (IsConfirmOpen()) CloseReturnMenuConfirm();
  else if (IsOpen()) CloseInstructions();
  else Open();
}

}  // namespace aq
