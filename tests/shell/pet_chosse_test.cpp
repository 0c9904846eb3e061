// The pet selection: which buttons open, choosing up to the limit, the label, the notice and
// where continue leads; and the same buttons on the virtual tank's pet screen.
#include "platform/prefs.h"
#include "platform/render.h"
#include "shell/pet_select_button.h"
#include "shell/pref_keys.h"
#include "shell/scene_manager_pet_chosse.h"
#include "shell_test.h"

namespace aq::test {
namespace {

using namespace keys;

// Covers the pet selection from the stored unlocks to the tank that continue leads to. On entry
// the scene empties the game manager's pet list and sets each button open or locked; taps then
// fill or free slots in that list, and the label counts what is left. The manager outlives the
// scene, so the choice is still there afterwards. The last test switches the same buttons to
// virtual tank mode, where the slots live in the store and a host screen takes the place of the
// scene's controller.
class PetChosse : public ShellTest {
 protected:
  SceneManager_PetChosse& Enter() {
    EnterMenu();
    EXPECT_TRUE(LoadScene(std::string(scenes::kPetSelection)));
    StepFrames(1);
    return *FindObject<SceneManager_PetChosse>();
  }
  static PetSelectButton_CS* Btn(SceneObject* o) { return o->GetComponent<PetSelectButton_CS>(); }
  // Regular buttons count from 1, because entry 0 of the list is empty; bonus buttons count from
  // 0. The controller is looked up on each call, so the helpers still work after the scene has
  // been entered again.
  PetSelectButton_CS* Regular(int k) { return Btn(FindObject<SceneManager_PetChosse>()->PetButtons[size_t(k)].Get()); }
  PetSelectButton_CS* Bonus(int i) { return Btn(FindObject<SceneManager_PetChosse>()->BonusPetButtons[size_t(i)].Get()); }
  // An open button that is not chosen rests a quarter of the way through its animation, and a
  // chosen one at half, so a chosen button does not count as open here.
  static bool Open(PetSelectButton_CS* b) {
    auto* a = b->GetComponent<Animator>();
    return b->IsInteractable() && a->CurrentState() == "petbutton" && std::abs(a->NormalizedTime() - 0.25f) < 1e-4f &&
           b->GetComponent<SpriteRenderer>()->sortingOrder != 4;
  }
  // Not simply the opposite of Open: a half set-up button fails both, which is why the tests check
  // locked buttons with this one.
  static bool Locked(PetSelectButton_CS* b) {
    return !b->IsInteractable() && b->GetComponent<SpriteRenderer>()->sortingOrder == 4;
  }
  static float Look(PetSelectButton_CS* b) { return b->GetComponent<Animator>()->NormalizedTime(); }
  // An empty slot becomes an empty string, so gaps and their positions stay visible in the
  // comparison.
  std::vector<std::string> Slots() {
    std::vector<std::string> out;
    for (const Template* t : Manager()->pets) out.push_back(t ? t->name : "");
    return out;
  }
  std::string Remaining() { return LabelText("Text_FishBox"); }
};

TEST_F(PetChosse, ButtonsCarryTheUnlockedPets) {
  SceneManager_PetChosse& s = Enter();
  ASSERT_EQ(s.PetButtons.size(), 21u);
  EXPECT_FALSE(s.PetButtons[0]);  // entry 0 is the scene's own: nothing
  // The empty first entry keeps the array in step with the button numbers, so k indexes both.
  const char* want[] = {"",        "stinky",   "niko",  "itchy",   "prego",  "zorf",    "clyde",
                        "vert",    "rufus",    "meryl", "wadsworth", "seymour", "shrapnel", "gumbo",
                        "blip",    "rhubarb",  "nimbus", "amp",    "gash",   "angie",   "presto"};
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(s.PetButtons[size_t(k)]->name, want[k]);
    ASSERT_NE(Regular(k)->petPrefab, nullptr) << k;
    EXPECT_EQ(Regular(k)->petPrefab->name, want[k]);
  }
  const char* bonus[] = {"brinkley", "nostradamus", "stanley", "walter"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Bonus(i)->petPrefab->name, bonus[i]);
  // One information box for each of the 20 regular and 4 bonus pets.
  ASSERT_EQ(s.FishBoxes.size(), 24u);
}

TEST_F(PetChosse, RegularButtonsOpenByTheAdventureCounter) {
  // Button k is open when k is at most the adventure's counter. In the last row the challenge
  // stands at 15, yet only 3 buttons may open.
  const struct { int passed, completed, challengePassed; bool challenge; int openUpTo; } cases[] = {
      {0, 0, 0, false, 0}, {1, 0, 0, false, 1}, {7, 0, 0, false, 7}, {19, 0, 0, false, 19}, {20, 0, 0, false, 20},
      {0, 1, 0, false, 20},  // a finished adventure opens all 20
      {3, 0, 15, true, 3},   // the challenge opens by the adventure's counter
  };
  for (const auto& c : cases) {
    Prefs::SetInt(kLevelPassed, c.passed);
    Prefs::SetInt(kGameCompleted, c.completed);
    Prefs::SetInt(kChallengeLevelPassed, c.challengePassed);
    Enter();
    Manager()->ChallengeMode = c.challenge;
    for (int k = 1; k <= 20; ++k) {
      if (k <= c.openUpTo) EXPECT_TRUE(Open(Regular(k))) << c.passed << " button " << k;
      else EXPECT_TRUE(Locked(Regular(k))) << c.passed << " button " << k;
    }
  }
}

TEST_F(PetChosse, BonusButtonsOpenByTheirKeysOnly) {
  const std::string_view keys[] = {kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked, kWalterUnlocked};
  Prefs::SetInt(kGameCompleted, 1);  // not enough on its own
  // The round with -1 sets no key at all, so a finished adventure alone must leave the four bonus
  // buttons locked. Each round writes all four keys, which clears the one opened before.
  for (int open = -1; open < 4; ++open) {
    for (int i = 0; i < 4; ++i) Prefs::SetInt(keys[i], i == open ? 1 : 0);
    Enter();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Open(Bonus(i)), i == open) << open << " " << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Locked(Bonus(i)), i != open) << open << " " << i;
  }
}

TEST_F(PetChosse, ChoosingUpToTheLimit) {
  const struct { int limitKey; int limit; } cases[] = {{0, 3}, {1, 4}};
  for (const auto& c : cases) {
    Prefs::SetInt(kGameCompleted, 1);
    Prefs::SetInt(k4PetLimitUnlocked, c.limitKey);
    SceneManager_PetChosse& s = Enter();
    EXPECT_EQ(s.PetLimit, c.limit);
    EXPECT_EQ(Remaining(), "Choose " + std::to_string(c.limit) + " more pets");
    // Six taps go past either limit: with 3 the last three must be refused, with 4 the last two.
    for (int k = 1; k <= 6; ++k) Regular(k)->Tap();
    // Only the first `limit` taps took; the rest changed nothing.
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(Regular(k)->selected, k <= c.limit) << k;
      EXPECT_NEAR(Look(Regular(k)), k <= c.limit ? 0.5f : 0.25f, 1e-4f) << k;
    }
    // With no pet left to choose the label is empty and does not say zero.
    EXPECT_EQ(Remaining(), "");
  }
}

TEST_F(PetChosse, AnUnchosenSlotGoesToTheNextChoice) {
  Prefs::SetInt(kLevelPassed, 7);
  SceneManager_PetChosse& s = Enter();
  Regular(1)->Tap();  // A
  Regular(2)->Tap();  // B
  Regular(3)->Tap();  // C
  Regular(2)->Tap();  // B again: unchosen
  // Taking out the second pet leaves a gap at slot 1, and itchy is not moved up. The fourth slot
  // stays empty because the limit is 3.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"stinky", "", "itchy", ""}));
  EXPECT_EQ(Remaining(), "Choose 1 more pet");
  EXPECT_NEAR(Look(Regular(2)), 0.25f, 1e-4f);
  // The next choice goes into the first free slot, not behind the last pet.
  Regular(4)->Tap();  // D takes slot 1
  EXPECT_EQ(Slots(), (std::vector<std::string>{"stinky", "prego", "itchy", ""}));
  EXPECT_EQ(Remaining(), "");
  // A tapped button shows its own information box and no other.
  for (auto& box : s.FishBoxes) EXPECT_EQ(box->ActiveSelf(), box->name == "prego") << box->name;
  // A locked button does nothing.
  Regular(9)->Tap();
  EXPECT_FALSE(Regular(9)->selected);
}

TEST_F(PetChosse, LabelTemplateReadsWithTheCount) {
  // The count replaces each placeholder, and for a count of 1 each "pets" loses its s, not just
  // the first.
  const struct { const char* pattern; int r; const char* want; } cases[] = {
      {"Choose [number] more pets", 3, "Choose 3 more pets"},
      {"Choose [number] more pets", 1, "Choose 1 more pet"},
      {"[number] pets, [number] pets!", 1, "1 pet, 1 pet!"},
      {"[number] pets left", 4, "4 pets left"},
  };
  for (const auto& c : cases) EXPECT_EQ(SceneManager_PetChosse::RemainingText(c.pattern, c.r), c.want);
  // The same on screen with a limit of 4: one pet chosen leaves 3 and three chosen leave 1, where
  // the singular has to appear.
  Prefs::SetInt(k4PetLimitUnlocked, 1);
  Prefs::SetInt(kLevelPassed, 4);
  Enter();
  Regular(1)->Tap();
  EXPECT_EQ(Remaining(), "Choose 3 more pets");
  Regular(2)->Tap();
  Regular(3)->Tap();
  EXPECT_EQ(Remaining(), "Choose 1 more pet");
}

TEST_F(PetChosse, ContinueNeedsThreePetsAndLeadsToTheRunsNextTank) {
  // The target is the tank after the run's counter: 4 + 1 = 5 is the last tank of the first world,
  // 12 + 1 = 13 the third of the third, and 9 + 1 = 10 the last of the second. In the challenge
  // rows the adventure's 7 would lead to tank 8, so a mix-up shows.
  const struct { bool challenge; int passed, challengePassed, chosen, limitKey; std::string want; } cases[] = {
      {false, 4, 0, 2, 0, ""},  // too few: notice, stay
      {false, 4, 0, 2, 1, ""},  // three are needed with a limit of four too
      {false, 4, 0, 3, 0, "Adventure_Tank1_5"},
      {false, 12, 0, 4, 1, "Adventure_Tank3_3"},
      {true, 7, 9, 3, 0, "Adventure_Tank2_5"},  // challenge: its own counter
      {true, 7, 21, 3, 0, "06_Thank For Playing"},  // 21 + 1 = 22
  };
  for (const auto& c : cases) {
    Prefs::SetInt(kLevelPassed, c.passed);
    Prefs::SetInt(kChallengeLevelPassed, c.challengePassed);
    Prefs::SetInt(kGameCompleted, 1);
    Prefs::SetInt(k4PetLimitUnlocked, c.limitKey);
    SceneManager_PetChosse& s = Enter();
    // The run has to be set before continue is called, because that is when the counter is picked.
    Manager()->ChallengeMode = c.challenge;
    for (int k = 1; k <= c.chosen; ++k) Regular(k)->Tap();
    const size_t before = LoadCount();
    s.LoadNextLevel();
    Settle(3);
    // With too few pets the notice must appear and nothing may load; the buttons stay up so that
    // the choice can go on.
    if (c.want.empty()) {
      EXPECT_TRUE(Find("NoficationText")->ActiveSelf());
      EXPECT_EQ(LoadCount(), before);
      EXPECT_TRUE(s.PetButtons[1]->ActiveSelf());
      continue;
    }
    const auto loads = LoadsSince(before);
    ASSERT_FALSE(loads.empty()) << c.want;
    EXPECT_EQ(loads.front(), std::string(scenes::kLoading));
    EXPECT_EQ(Scenes::LoadingTarget(), c.want);
  }
}

TEST_F(PetChosse, EnteringEmptiesTheListAndMenuKeepsTheChoice) {
  Prefs::SetInt(kLevelPassed, 5);
  EnterMenu();
  // A pet is put in beforehand, so that the empty list after entering is the work of the scene.
  Manager()->pets[0] = Templates::Find("zorf");
  ASSERT_TRUE(LoadScene(std::string(scenes::kPetSelection)));
  StepFrames(1);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
  // Button 5 carries zorf, which lands in the first slot and must still be there after going back
  // to the menu.
  Regular(5)->Tap();
  FindObject<SceneManager_PetChosse>()->LoadMenu();
  Settle(3);
  EXPECT_EQ(Scenes::ActiveName(), std::string(scenes::kMainMenu));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"zorf", "", "", ""}));
}

// The virtual tank's pet screen, served by a stand-in controller.
class FakePetScreen final : public Behaviour, public PetScreenHost {
 public:
  // How many stored slots the buttons may fill; the test leaves it at 3, so a fourth pet is
  // refused.
  int limit = 3;
  int refreshes = 0;
  const Template* shown = nullptr;
  int VirtualPetsLimit() const override { return limit; }
  void ShowFishBox(const Template* t) override { shown = t; }
  // Only counts the calls, so that the test can see the buttons ask for a new label.
  void UpdatePetsChooseRemaining() override { ++refreshes; }
};

TEST_F(PetChosse, VirtualTankButtonsWriteTheStoredSlots) {
  Prefs::SetInt(kGameCompleted, 1);
  Enter();
  SceneObject& host = CreateObject("VirtualTank");
  auto* screen = host.AddComponent<FakePetScreen>();
  std::vector<PetSelectButton_CS*> b;
  for (int k = 1; k <= 4; ++k) {
    b.push_back(Regular(k));
    // Mode and host have to be in place before the buttons are initialised again below, since that
    // call then reads the stored slots instead of the manager's list.
    b.back()->isVirtualTankMode = true;
    b.back()->sceneManager_VirtualTank = screen;
  }
  Prefs::SetString(VirtualPetKey(1), "niko");
  // With niko already stored in slot 1, the second button must come up chosen without a tap.
  for (auto* x : b) x->PetSelectButtonInit();
  EXPECT_TRUE(b[1]->selected);
  EXPECT_NEAR(Look(b[1]), 0.5f, 1e-4f);
  // Each choice takes the first free slot: stinky gets 0, and itchy skips 1, which niko holds, and
  // gets 2.
  b[0]->Tap();  // stinky into slot 0
  b[2]->Tap();  // itchy into slot 2
  b[3]->Tap();  // full: nothing
  EXPECT_EQ(Prefs::GetString(VirtualPetKey(0)), "stinky");
  EXPECT_EQ(Prefs::GetString(VirtualPetKey(2)), "itchy");
  EXPECT_FALSE(b[3]->selected);
  // A refused tap still shows the pet's information; it only leaves the slots alone.
  EXPECT_EQ(screen->shown, b[3]->petPrefab);
  // Three taps so far and three refreshes, the refused tap among them.
  EXPECT_EQ(screen->refreshes, 3);
  b[1]->Tap();  // niko out again
  // A freed slot is stored as an empty string, and the slots beside it keep their pets.
  EXPECT_EQ(Prefs::GetString(VirtualPetKey(1)), "");
  EXPECT_FALSE(b[1]->selected);
  // The game manager's list is untouched in this mode.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
}

}  // namespace
}  // namespace aq::test
