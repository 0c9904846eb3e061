// How pets come into a tank: the tank creates the game manager's pets in slot order, whether or
// not the pet selection came first.
#include "pet_test.h"
#include "pets/special/nostradamus.h"
#include "platform/prefs.h"
#include "shell/pref_keys.h"
#include "shell/pet_select_button.h"
#include "shell/scene_manager_pet_chosse.h"

namespace aq::test {
namespace {

class PetEntry : public PetTest {};

TEST_F(PetEntry, TankCreatesTheListedPetsInSlotOrder) {
  const struct { std::vector<std::string> slots; std::vector<std::string> want; } cases[] = {
      {{}, {}},
      {{"stinky", "itchy", "clyde"}, {"stinky", "itchy", "clyde"}},
      {{"", "zorf", "", "niko"}, {"zorf", "niko"}},                 // holes: filled slots only
      {{"amp", "amp", "walter", "nostradamus"}, {"amp", "amp", "walter", "nostradamus"}},  // two copies
  };
  for (const auto& c : cases) {
    EnterTank(c.slots);
    EXPECT_EQ(PetNames(), c.want);
  }
}

TEST_F(PetEntry, PetsStartFromTheirTemplatePlacement) {
  // Nostradamus is not placed: it stays where PetInit made it, the template's own position.
  EnterTank({"nostradamus", "stinky"});
  SceneObject* n = PetObject("nostradamus");
  ASSERT_NE(n, nullptr);
  EXPECT_NEAR(n->transform.Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(n->transform.Position().y, 0.0f, 0.01f);
  EXPECT_NEAR(PetObject("stinky")->transform.Position().y, -1.7f, 1e-4f);
}

TEST_F(PetEntry, ChosenPetsEnterTheNextTankThroughTheSelection) {
  Prefs::SetInt(keys::kLevelPassed, 4);
  EnterMenu();
  ASSERT_TRUE(LoadScene("03_Pet Chosse"));
  StepFrames(1);
  auto* scene = FindObject<SceneManager_PetChosse>();
  ASSERT_NE(scene, nullptr);
  // Buttons 3, 1, 4 in that order: itchy, stinky, prego.
  for (int k : {3, 1, 4}) scene->PetButtons[static_cast<size_t>(k)]->GetComponent<PetSelectButton_CS>()->Tap();
  scene->LoadNextLevel();
  Settle(4);
  // Through the loading screen to tank 1-5.
  for (int i = 0; i < 600 && Scenes::ActiveName() != "Adventure_Tank1_5"; ++i) StepFrames(1);
  ASSERT_EQ(Scenes::ActiveName(), "Adventure_Tank1_5");
  StepFrames(2);
  EXPECT_EQ(PetNames(), (std::vector<std::string>{"itchy", "stinky", "prego"}));
}

TEST_F(PetEntry, ATankEnteredWithoutTheSelectionKeepsTheList) {
  EnterTank({"vert", "gumbo", "blip"});
  // A restart of the tank, or the next of the first four tanks, passes no pet selection.
  ASSERT_TRUE(LoadScene("Adventure_Tank1_4"));
  StepFrames(1);
  EXPECT_EQ(PetNames(), (std::vector<std::string>{"vert", "gumbo", "blip"}));
}

}  // namespace
}  // namespace aq::test
