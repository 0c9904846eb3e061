// The minigame panel: which minigames the stored progress opens, and the way in from the menu.
#include "minigames/canvas_minigame_cs.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/shell_test.h"

namespace aq::test {
namespace {

using namespace keys;

// Checks the minigame panel on its own, spawned over a table of stored progress, and then as the
// player meets it, opened from the menu, closed with Back and used to load a game. The panel is
// given no progress directly: the tests write two prefs keys before it appears.
class MinigamePanel : public ShellTest {};

TEST_F(MinigamePanel, ProgressOpensTheMinigames) {
  // Never stored: it marks a case in which the key stays deleted.
  constexpr int kMissing = -1;
  // Both keys must exist, or both games stay shut. With gameCompleted at 0 the first opens at
  // level 10 and the second at 15; at 1 or more both are open whatever the level, as in 3/1.
  const struct {
    int levelPassed, gameCompleted;
    bool first, second;
  } cases[] = {
      {kMissing, kMissing, false, false}, {10, kMissing, false, false}, {kMissing, 1, false, false},
      {9, 0, false, false},  {10, 0, true, false}, {14, 0, true, false},  {15, 0, true, true},
      {0, 1, true, true},    {3, 1, true, true},   {20, 2, true, true},
  };
  for (const auto& c : cases) {
    Prefs::DeleteKey(kLevelPassed);
    Prefs::DeleteKey(kGameCompleted);
    if (c.levelPassed != kMissing) Prefs::SetInt(kLevelPassed, c.levelPassed);
    if (c.gameCompleted != kMissing) Prefs::SetInt(kGameCompleted, c.gameCompleted);
    SceneObject* panel = Spawn(kMinigamePanelTemplate);
    ASSERT_NE(panel, nullptr);
    StepFrames(1);
    auto* p = panel->GetComponent<Canvas_MiniGame_CS>();
    const std::string what = std::to_string(c.levelPassed) + "/" + std::to_string(c.gameCompleted);
    const bool open[] = {c.first, c.second};
    Button* buttons[] = {p->Btn_MiniGame1.Get(), p->Btn_MiniGame2.Get()};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(buttons[i]->interactable, open[i]) << what << " button " << i + 1;
      const Label* text = buttons[i]->Object().transform.Find("Text")->GetComponent<Label>();
      EXPECT_EQ(text->text == "PLAY", open[i]) << what << " button " << i + 1 << ": " << text->text;
      EXPECT_EQ(buttons[i]->Object().transform.Find("Lock")->ActiveSelf(), !open[i]) << what;
    }
    // The next case needs a new panel, created after its prefs are written.
    Destroy(panel);
    StepFrames(1);
  }
}

TEST_F(MinigamePanel, TheMenuButtonOpensThePanelAndPlayLoadsTheGame) {
  Prefs::SetInt(kLevelPassed, 15);
  Prefs::SetInt(kGameCompleted, 0);
  EnterMenu();
  EXPECT_EQ(Find("BtnMinigames")->transform.Find("ComingSoon"), nullptr);
  Click("BtnMinigames");
  StepFrames(1);
  SceneObject* panel = Find(kMinigamePanelTemplate);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  Ref<SceneObject> first = panel;
  Menu()->Back();  // the back key closes it first
  StepFrames(1);
  // Back destroys the panel rather than hiding it, so the second click has to make a new one.
  EXPECT_FALSE(first);
  Click("BtnMinigames");
  StepFrames(1);
  // Exactly one panel: reopening must not stack them.
  EXPECT_EQ(FindAll<Canvas_MiniGame_CS>().Count(), 1u);
  const size_t before = LoadCount();
  Click("Btn_MiniGame2");
  Settle();
  EXPECT_EQ(LoadsSince(before), std::vector<std::string>{std::string(scenes::kShellFishing)});
}

}  // namespace
}  // namespace aq::test
