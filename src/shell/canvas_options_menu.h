#pragma once
// The options panel. In a play scene it is the pause screen: volumes, resume, restart and a
// confirmed return to the menu; the pause button, the back key and a lost window focus open it.
// In the menu it is the settings panel: volumes, language and player name.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class Canvas_OptionsMenu_CS final : public Behaviour {
 public:
  // The mixer is the engine's single Mixer; the volumes go to its "Music" and "SoundFX".
  float MusicVolume = 0.0f;    // last slider values
  float SoundFxVolume = 0.0f;
  Ref<Slider> MusicSlider;
  Ref<Slider> SoundFxSlider;
  Ref<SceneObject> Canvas_ReturnMenuConfirm;
  // The screen Open shows; this behaviour's own object stays active to hear the back key.
  Ref<SceneObject> panel;
  Ref<SceneObject> pauseButton;
  // Menu layout: the game manager's raw-name label inside the panel.
  Ref<Label> playerNameLabel;
  // Play scenes: back key and focus loss open the pause screen. The menu routes its own keys.
  bool pauseScreen = true;

  void OnCreate() override;
  void Frame() override;

  // Shows the panel and pauses the game.
  void Open();
  // Resumes and hides the panel.
  void CloseInstructions();
  // Resumes and reloads the active scene.
  void RestartLevel();
  void ReturnMenuConfirm();
  void CloseReturnMenuConfirm();
  // Slider handlers: only while the panel is shown (set-up moves sliders too).
  void SetMusicVol();
  void SetSoundFxVol();
  static float ConvertToDecibel(float value);
  // Loads a scene directly, leaving the time scale to the scene (the menu resets it).
  void SceneLoader(const std::string& sceneName);

  bool IsOpen() const;
  bool IsConfirmOpen() const;
  // The back key on the pause screen: closes the confirmation, else resumes, else pauses.
  void Back();

 private:
  void SetVolume(Slider* slider, float& field, std::string_view parameter, std::string_view key);
  uint64_t focusLostSeen_ = 0;
};

// How the options canvas is laid out.
enum class OptionsLayout { PauseScreen, MenuSettings };
// Builds the options canvas on root: canvas, dim layer, panel, rows and the behaviour.
Canvas_OptionsMenu_CS& BuildOptionsCanvas(SceneObject& root, OptionsLayout layout);
// Template of the pause screen that every play scene places.
inline constexpr const char* kOptionsTemplate = "Canvas_Options";

}  // namespace aq
