// A locked menu button answers a tap with a short shake and the refusal sound.
#include <algorithm>
#include <cmath>

#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/ui_kit.h"
#include "shell_test.h"

namespace aq::test {
namespace {

// Taps the challenge button of the main menu in both of its states, set by the stored completion
// flag before the menu is entered. Locked, it must swing sideways within its amplitude, play the
// refusal sound once and return to its place; open, it must do neither.
class LockedButton : public ShellTest {};

TEST_F(LockedButton, TheLockedChallengeShakesAndSaysNo) {
  Prefs::SetInt(keys::kGameCompleted, 0);
  EnterMenu();
  auto* shake = Find("BtnChallenge")->GetComponent<ui::LockedFeedback>();
  auto* rt = Find("BtnChallenge")->GetComponent<RectTransform>();
  ASSERT_NE(shake, nullptr);
  const float rest = rt->anchoredPosition.x;
  Click("BtnChallenge");
  float farthest = 0.0f;
  // The swing passes through its resting place, so a single frame could show almost no offset. The
  // largest distance over ten frames is kept instead, to either side.
  for (int i = 0; i < 10; ++i) {
    StepFrames(1);
    farthest = std::max(farthest, std::abs(rt->anchoredPosition.x - rest));
  }
  EXPECT_GT(farthest, 2.0f);
  EXPECT_LE(farthest, ui::LockedFeedback::kAmplitude);
  EXPECT_EQ(PlayedCount("fx_nomoney"), 1);
  // A full shake length is waited on top of the ten frames already stepped, so the motion must be
  // over by then.
  StepSeconds(ui::LockedFeedback::kSeconds);
  EXPECT_FALSE(shake->Shaking());
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, rest) << "it comes to rest where it was";
}

TEST_F(LockedButton, TheOpenChallengeJustStarts) {
  Prefs::SetInt(keys::kGameCompleted, 1);
  EnterMenu();
  auto* shake = Find("BtnChallenge")->GetComponent<ui::LockedFeedback>();
  Click("BtnChallenge");
  EXPECT_FALSE(shake->Shaking());
  EXPECT_EQ(PlayedCount("fx_nomoney"), 0);
}

}  // namespace
}  // namespace aq::test
