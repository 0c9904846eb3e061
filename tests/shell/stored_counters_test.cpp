// Damaged progress counters at their extremes: the menu's run buttons still lead somewhere, and
// nothing overflows on the way (the sanitizer build aborts on that).
#include <climits>
#include <string>

#include "platform/prefs.h"
#include "shell/canvas_main_menu.h"
#include "shell_test.h"

namespace aq::test {
namespace {

class StoredCounters : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int i = 1; i <= 22; ++i) SceneAt(i);
    StandIn(std::string(scenes::kPetSelection), BuildIndexOf(scenes::kPetSelection));
  }
  std::vector<std::string> Press(const std::string& button) {
    const size_t before = LoadCount();
    Click(button);
    StepSeconds(1.0);
    return LoadsSince(before);
  }
};

struct Extreme {
  int levelPassed, gameCompleted, challengePassed;
  const char* adventureGoesTo;  // the last scene loaded by the adventure button
};

TEST_F(StoredCounters, RunButtonsLeadSomewhereAtEveryExtreme) {
  const std::string pets(scenes::kPetSelection);
  const Extreme cases[] = {
      {INT_MAX, 0, 0, "03_Pet Chosse"},  // read as 21: past the boss room, so the pet selection
      {INT_MIN, 0, 0, "#1"},              // read as 0: the first tank
      {-1, 0, 0, "#1"},
      {1000, 0, 0, "03_Pet Chosse"},
      {3, -1, 0, "#4"},                   // not finished
      {3, 2, INT_MAX, "03_Pet Chosse"},   // finished: every run goes through the pet selection
      {3, INT_MIN, INT_MIN, "#4"},
  };
  for (const Extreme& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelPassed) + " " + std::to_string(c.gameCompleted) + " " +
                 std::to_string(c.challengePassed));
    Prefs::SetInt("LevelPassed", c.levelPassed);
    Prefs::SetInt("GameCompleted", c.gameCompleted);
    Prefs::SetInt("ChallengeLevelPassed", c.challengePassed);
    EnterMenu();
    const std::string want = c.adventureGoesTo[0] == '#' ? SceneAt(std::stoi(c.adventureGoesTo + 1)) : c.adventureGoesTo;
    auto loads = Press("BtnAdventure");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back(), want);
    EnterMenu();
    if (Prefs::GetInt("GameCompleted") == 1) {
      loads = Press("BtnChallenge");
      ASSERT_FALSE(loads.empty());
      EXPECT_EQ(loads.back(), pets);
    }
  }
}

}  // namespace
}  // namespace aq::test
