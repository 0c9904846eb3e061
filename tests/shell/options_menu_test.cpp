// The options panel: volumes, the pause screen of play scenes, back key and lost focus.
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "shell_test.h"

namespace aq::test {
namespace {

// Exercises the options panel in its two roles: plain settings in the main menu, and the pause
// screen in a play scene. Opening it in a play scene stops time, and resume, restart, the back key
// and the return to the menu must each bring it back to normal speed. Slider moves travel to the
// mixer in decibels and to the store at once, but only while the panel is shown. Play scenes are
// entered by way of the menu, since that is how the game manager comes into being.
class ShellOptions : public ShellTest {
 protected:
  // A play scene entered from the menu, as a player would get there.
  void EnterPlayScene() {
    EnterMenu();
    ASSERT_TRUE(LoadScene(PlayScene()));
    StepFrames(1);
    ASSERT_NE(Options(), nullptr);
  }
  void Back() {
    engine().Input().QueueBack();
    StepFrames(1);
  }
};

TEST_F(ShellOptions, SlidersShowTheStoredVolumesWithoutWritingThem) {
  Prefs::SetFloat("MusicVol", 0.25f);
  Prefs::SetFloat("SoundFXVol", 0.6f);
  EnterMenu();
  EXPECT_FLOAT_EQ(Options()->MusicSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(Options()->SoundFxSlider->Value(), 0.6f);
  // A linear volume becomes 20 * log10(volume) decibels, so 0.25 is about -12.04 dB.
  EXPECT_NEAR(Mixer::Decibels("Music"), 20.0f * std::log10(0.25f), 1e-3f);
}

// One slider position and the level expected from it: 0.8 gives 20 * log10(0.8), about -1.94 dB.
// Zero has no finite logarithm and is held at -80 dB.
struct SliderCase {
  bool music;
  float value;
  float db;
};

TEST_F(ShellOptions, SliderSetsMixerAndStoreOnlyWhileThePanelIsShown) {
  const SliderCase cases[] = {{true, 0.0f, -80.0f},   {true, 0.8f, -1.9382f},   {true, 1.0f, 0.0f},
                              {false, 0.0f, -80.0f},  {false, 0.8f, -1.9382f},  {false, 1.0f, 0.0f},
                              {true, 0.3f, -10.4576f}};
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(std::string(c.music ? "music " : "sound ") + std::to_string(c.value));
    EnterPlayScene();
    Canvas_OptionsMenu_CS* o = Options();
    Slider* s = c.music ? o->MusicSlider.Get() : o->SoundFxSlider.Get();
    const char* param = c.music ? "Music" : "SoundFX";
    const char* key = c.music ? "MusicVol" : "SoundFXVol";
    s->SetValue(0.5f);  // a move first, so setting the case value is a change
    // The stored 0.55 and the 3 dB are markers that no row produces, since a slider never goes
    // above 0 dB. If either changes while the panel is hidden, the hidden slider has written
    // something.
    Prefs::SetFloat(key, 0.55f);
    Mixer::SetFloat(param, 3.0f);
    // Hidden: nothing changes.
    s->SetValue(c.value);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(key), 0.55f);
    EXPECT_FLOAT_EQ(Mixer::Decibels(param), 3.0f);
    // Shown: mixer in decibels, the store at once, the field.
    o->Open();
    // The hidden slider already stands at the case value, so setting it again would be no change.
    // It is moved to 0.42 first to make the next call count.
    s->SetValue(0.42f);
    s->SetValue(c.value);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(key), c.value);
    EXPECT_NEAR(Mixer::Decibels(param), c.db, 1e-3f);
    EXPECT_FLOAT_EQ(c.music ? o->MusicVolume : o->SoundFxVolume, c.value);
    o->CloseInstructions();
  }
}

TEST_F(ShellOptions, DraggingTheSliderWritesTheVolume) {
  EnterPlayScene();
  Options()->Open();
  StepFrames(1);
  Slider* s = Options()->MusicSlider.Get();
  const Rect r = s->GetComponent<RectTransform>()->CanvasRect();
  // The slider's rectangle is in canvas units while presses are given in screen pixels, so both
  // points are converted. The drag runs from the middle to a quarter of the width, which stands
  // for a volume of 0.25.
  const Vec2 start = Canvas::CanvasToScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  const Vec2 end = Canvas::CanvasToScreen({r.x + r.w * 0.25f, r.y + r.h * 0.5f});
  PressScreen(start);
  // A frame between press, move and release lets the slider see them as three separate events.
  StepFrames(1);
  MoveScreen(end);
  StepFrames(1);
  ReleaseScreen(end);
  StepFrames(1);
  EXPECT_NEAR(Prefs::GetFloat("MusicVol"), 0.25f, 0.01f);
  // The decibel tolerance is wider because the scale is steep at low volumes: 0.26 instead of 0.25
  // is already about 0.34 dB off.
  EXPECT_NEAR(Mixer::Decibels("Music"), 20.0f * std::log10(0.25f), 0.5f);
}

TEST_F(ShellOptions, PauseScreenPausesAndEveryWayOutResumes) {
  EnterPlayScene();
  Canvas_OptionsMenu_CS* o = Options();
  EXPECT_TRUE(o->pauseButton->ActiveSelf());
  TapUi("BtnPause");
  EXPECT_TRUE(o->IsOpen());
  EXPECT_EQ(Time::Scale(), 0.0f);
  Click("BtnResume");
  EXPECT_FALSE(o->IsOpen());
  EXPECT_EQ(Time::Scale(), 1.0f);

  // Restart must set time going before the new scene is in place, so the scale is checked ahead of
  // the settling.
  o->Open();
  const size_t before = LoadCount();
  Click("BtnRestart");
  EXPECT_EQ(Time::Scale(), 1.0f);
  Settle();
  EXPECT_EQ(LoadsSince(before), std::vector<std::string>{PlayScene()});
  // The panel is fetched anew, since the old pointer belongs to the scene that was just replaced.
  EXPECT_FALSE(Options()->IsOpen());
}

TEST_F(ShellOptions, ReturnToMenuAsksFirstAndTheMenuResumesTime) {
  EnterPlayScene();
  Canvas_OptionsMenu_CS* o = Options();
  o->Open();
  Click("BtnMainMenu");
  EXPECT_TRUE(o->IsConfirmOpen());
  // Answering no must close only the question and leave the pause screen up, ready to be asked
  // again.
  Click("BtnNo");
  EXPECT_FALSE(o->IsConfirmOpen());
  EXPECT_TRUE(o->IsOpen());
  Click("BtnMainMenu");
  Click("BtnYes");
  EXPECT_EQ(Time::Scale(), 0.0f);  // the loader leaves time alone...
  Settle();
  EXPECT_EQ(Scenes::ActiveName(), scenes::kMainMenu);
  EXPECT_EQ(Time::Scale(), 1.0f);  // ...and the menu sets it back
  // The manager survives scene changes, so returning to the menu must not add a second one.
  EXPECT_EQ(FindAll<GameManager>().Count(), 1u);
}

TEST_F(ShellOptions, BackKeyInAPlaySceneWalksThePauseScreen) {
  EnterPlayScene();
  Canvas_OptionsMenu_CS* o = Options();
  Back();
  EXPECT_TRUE(o->IsOpen());
  EXPECT_EQ(Time::Scale(), 0.0f);
  // With the question open, the first back answers it with no, and only the next one closes the
  // pause screen and resumes time.
  o->ReturnMenuConfirm();
  Back();
  EXPECT_FALSE(o->IsConfirmOpen());
  EXPECT_TRUE(o->IsOpen());
  Back();
  EXPECT_FALSE(o->IsOpen());
  EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ShellOptions, LosingFocusPausesAPlaySceneButNotTheMenu) {
  EnterMenu();
  // In the menu there is no play to interrupt, so losing focus must neither open the panel nor
  // stop time.
  NotifyAppFocusLost();
  StepFrames(1);
  EXPECT_FALSE(Options()->IsOpen());
  EXPECT_EQ(Time::Scale(), 1.0f);

  ASSERT_TRUE(LoadScene(PlayScene()));
  StepFrames(1);
  NotifyAppFocusLost();
  StepFrames(1);
  EXPECT_TRUE(Options()->IsOpen());
  EXPECT_EQ(Time::Scale(), 0.0f);
  // A second loss while paused keeps it paused, not toggled.
  NotifyAppFocusLost();
  StepFrames(1);
  EXPECT_TRUE(Options()->IsOpen());
}

TEST_F(ShellOptions, MenuSettingsHaveNoPauseButton) {
  EnterMenu();
  EXPECT_FALSE(Options()->pauseScreen);
  EXPECT_FALSE(Options()->pauseButton->ActiveSelf());
}

}  // namespace
}  // namespace aq::test
