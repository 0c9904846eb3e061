// The virtual tank's pet screen: which cards open, taps placing and removing pets in the stored
// slots, the places-left label, odd stored slot values, and Done keeping the pets that stay.
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/pet_select_button.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "support/scene_test.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/vt_pets.h"

namespace aq::test {
namespace {

using namespace keys;

class VtPets : public SceneTest {
 protected:
  SceneManager_VirtualTank& Open() {
    EXPECT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
    StepFrames(2);
    vt = FindVirtualTankController();
    return *vt;
  }
  // Opens the pet screen as its button does.
  void OpenScreen() {
    auto* screen = FindObject<VT_PetScreen>();
    if (!screen) {
      // Hidden objects are not found: reach it through a card's parents.
      SceneObject* card = vt->PetButtons[1].Get();
      for (SceneObject* o = card; o && !screen; o = o->transform.Parent()) screen = o->GetComponent<VT_PetScreen>();
    }
    ASSERT_NE(screen, nullptr);
    screen_ = screen;
    screen->Open();
    StepFrames(1);
  }
  void Done() {
    screen_->Done();
    StepFrames(1);
  }
  PetSelectButton_CS* Card(std::string_view pet) {
    for (const auto* list : {&vt->PetButtons, &vt->BonusPetButtons})
      for (const auto& b : *list)
        if (SceneObject* o = b.Get(); o && o->name == pet) return o->GetComponent<PetSelectButton_CS>();
    ADD_FAILURE() << "no card for " << pet;
    return nullptr;
  }
  // A tap as the player makes it, through the card's button.
  void TapCard(std::string_view pet) {
    if (PetSelectButton_CS* c = Card(pet)) c->GetComponent<Button>()->Click();
  }
  std::vector<std::string> Slots(int n) const {
    std::vector<std::string> s;
    for (int i = 0; i < n; ++i) s.push_back(Prefs::GetString(VirtualPetKey(i)));
    return s;
  }
  std::string Label() const { return vt->Text_FishBox.Get()->text; }
  SceneManager_VirtualTank* vt = nullptr;
  VT_PetScreen* screen_ = nullptr;
};

TEST_F(VtPets, CardsOpenByProgressAndBonusKeys) {
  struct Case {
    int levelPassed, gameCompleted, brinkley;
    int openRegular;  // cards 1 to this one open
    bool brinkleyOpen;
  } cases[] = {{0, 0, 0, 0, false}, {7, 0, 0, 7, false}, {7, 0, 1, 7, true}, {3, 1, 0, 20, false}, {25, 0, 1, 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("LevelPassed " + std::to_string(c.levelPassed) + " completed " + std::to_string(c.gameCompleted));
    Prefs::SetInt(kLevelPassed, c.levelPassed);
    Prefs::SetInt(kGameCompleted, c.gameCompleted);
    Prefs::SetInt(kBrinkleyUnlocked, c.brinkley);
    Open();
    OpenScreen();
    for (int k = 1; k <= 20; ++k) {
      auto* b = vt->PetButtons[static_cast<size_t>(k)].Get()->GetComponent<PetSelectButton_CS>();
      EXPECT_EQ(b->IsInteractable(), k <= c.openRegular) << "card " << k;
      if (k > c.openRegular) {
        EXPECT_EQ(b->GetComponent<SpriteRenderer>()->sortingOrder, 5) << "card " << k;
      }
    }
    EXPECT_EQ(Card("brinkley")->IsInteractable(), c.brinkleyOpen);
    // Bonus pets need their own keys, whatever the progress.
    EXPECT_FALSE(Card("walter")->IsInteractable());
  }
}

TEST_F(VtPets, TapsPlaceAndRemovePets) {
  struct Case {
    const char* name;
    const char* limitKey;  // "" for the plain limit of 3
    std::vector<std::string> before;
    std::vector<std::string> taps;
    std::vector<std::string> after;
    std::string label;
  } cases[] = {
      {"three chosen, one out, a fourth takes its place", "", {}, {"stinky", "niko", "itchy", "niko", "prego"},
       {"stinky", "prego", "itchy"}, ""},
      {"a full tank takes no more", "", {"stinky", "niko", "itchy"}, {"prego"}, {"stinky", "niko", "itchy"}, ""},
      {"the gap between two goes to the next", "", {"stinky", "", "itchy"}, {}, {"stinky", "", "itchy"},
       "You can place 1 more pet"},
      {"the gap is filled first", "", {"stinky", "", "itchy"}, {"niko"}, {"stinky", "niko", "itchy"}, ""},
      {"a locked card does nothing", "", {}, {"rufus"}, {"", "", ""}, "You can place 3 more pets"},
      {"four with the bought place", "4PetLimitUnlocked", {}, {"stinky"}, {"stinky", "", "", ""},
       "You can place 3 more pets"},
      {"seven with the bigger place", "7PetLimitUnlocked", {}, {"stinky", "niko"},
       {"stinky", "niko", "", "", "", "", ""}, "You can place 5 more pets"},
      {"out and in again", "", {"niko"}, {"niko", "niko"}, {"niko", "", ""}, "You can place 2 more pets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteAll();
    Prefs::SetInt(kLevelPassed, 7);  // stinky, niko, itchy, prego are cards 1 to 4; rufus, card 8, is locked
    if (*c.limitKey) Prefs::SetInt(c.limitKey, 1);
    for (size_t i = 0; i < c.before.size(); ++i) Prefs::SetString(VirtualPetKey(static_cast<int>(i)), c.before[i]);
    Open();
    OpenScreen();
    for (const std::string& t : c.taps) TapCard(t);
    EXPECT_EQ(Slots(static_cast<int>(c.after.size())), c.after);
    EXPECT_EQ(Label(), c.label);
    for (const std::string& pet : {"stinky", "niko", "itchy", "prego"}) {
      bool stored = false;
      for (const std::string& s : c.after) stored = stored || s == pet;
      EXPECT_EQ(Card(pet)->selected, stored) << pet;
    }
    // Done: the tank holds exactly the stored pets, in their slots.
    Done();
    ASSERT_EQ(vt->VirtualPets.size(), c.after.size());
    for (size_t i = 0; i < c.after.size(); ++i) {
      SceneObject* p = vt->VirtualPets[i].Get();
      EXPECT_EQ(p ? p->name : "", c.after[i].empty() ? "" : c.after[i] + "(Clone)") << "slot " << i;
    }
  }
}

TEST_F(VtPets, OddStoredSlotsAreEmptiedAtStart) {
  const std::string longName(10000, 'n');
  struct Case {
    std::vector<std::string> stored;
    std::vector<std::string> kept;
  } cases[] = {
      {{"nosuchpet", "niko", ""}, {"", "niko", ""}},
      {{"niko", "niko", "stinky"}, {"niko", "", "stinky"}},  // one pet, one place
      {{"NIKO", "niko(Clone)", " niko"}, {"", "", ""}},
      {{longName, "\xff\xfe", "stinky"}, {"", "", "stinky"}},
  };
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    Prefs::SetInt(kLevelPassed, 7);
    Prefs::SetString(VirtualPetKey(5), "niko");  // past the limit: left alone, never placed
    for (size_t i = 0; i < c.stored.size(); ++i) Prefs::SetString(VirtualPetKey(static_cast<int>(i)), c.stored[i]);
    Open();
    EXPECT_EQ(Slots(3), c.kept);
    EXPECT_EQ(Prefs::GetString(VirtualPetKey(5)), "niko");
    int pets = 0;
    for (const auto& p : vt->VirtualPets) pets += p.Get() ? 1 : 0;
    int stored = 0;
    for (const std::string& s : c.kept) stored += s.empty() ? 0 : 1;
    EXPECT_EQ(pets, stored);
    OpenScreen();
    EXPECT_EQ(Card("niko")->selected, c.kept[0] == "niko" || c.kept[1] == "niko");
  }
}

TEST_F(VtPets, DoneKeepsThePetsThatStayAndPlacesNiko) {
  Prefs::SetInt(kLevelPassed, 7);
  Prefs::SetInt(kVtBackground, 1);
  Prefs::SetString(VirtualPetKey(0), "niko");
  Prefs::SetString(VirtualPetKey(1), "stinky");
  Open();
  SceneObject* niko = vt->VirtualPets[0].Get();
  Ref<SceneObject> stinky = vt->VirtualPets[1].Get();
  ASSERT_NE(niko, nullptr);
  ASSERT_NE(stinky.Get(), nullptr);
  niko->transform.SetPosition({3.9f, 2.2f, 0.0f});
  OpenScreen();
  Done();  // no change: the same objects stay
  EXPECT_EQ(vt->VirtualPets[0].Get(), niko);
  EXPECT_EQ(vt->VirtualPets[1].Get(), stinky.Get());
  int pets = 0;
  for (SceneObject* p : FindAllWithTag("Pet")) pets += p ? 1 : 0;
  EXPECT_EQ(pets, 2);  // no copy of a kept pet is left behind
  // Niko goes back to its place on the backdrop.
  EXPECT_NE(niko->transform.Position(), Vec3(3.9f, 2.2f, 0.0f));
  OpenScreen();
  TapCard("stinky");
  TapCard("itchy");
  Done();
  EXPECT_EQ(vt->VirtualPets[0].Get(), niko);
  EXPECT_EQ(vt->VirtualPets[1].Get()->name, "itchy(Clone)");
  EXPECT_EQ(stinky.Get(), nullptr);  // taken out of the tank
}

}  // namespace
}  // namespace aq::test
