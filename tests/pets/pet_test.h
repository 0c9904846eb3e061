#pragma once
// Fixture for the pet suites: the real menu (so a game manager survives into the tanks) and
// helpers to enter a tank with chosen pets and to find the pets there.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene.h"
#include "shell/game_manager.h"
#include "shell/shell_test.h"
#include "tank/scene_manager_adventure.h"

namespace aq::test {

class PetTest : public ShellTest {
 protected:
  // The menu, then the tank with these pets in the game manager's slots ("" leaves a slot empty).
  SceneManager_Adventure& EnterTank(const std::vector<std::string>& slots, const std::string& tank = "Adventure_Tank1_3") {
    EnterMenu();
    GameManager* gm = Manager();
    EXPECT_NE(gm, nullptr);
    gm->pets = {};
    for (size_t i = 0; i < slots.size() && i < gm->pets.size(); ++i)
      gm->pets[i] = slots[i].empty() ? nullptr : Templates::Find(slots[i]);
    EXPECT_TRUE(LoadScene(tank));
    StepFrames(1);
    return *FindObject<SceneManager_Adventure>();
  }
  // The live pets in creation order, by template name.
  std::vector<std::string> PetNames() {
    std::vector<std::string> out;
    for (SceneObject* o : FindAllWithTag("Pet"))
      if (const Template* t = o->SourceTemplate()) out.push_back(t->name);
    return out;
  }
  SceneObject* PetObject(const std::string& name) { return Find(name + "(Clone)"); }
  // Takes out every fish, coin and alien the tank brought, so pets are alone with the test's objects.
  void ClearCreatures() {
    for (const char* tag : {"Fish", "Money", "Beetle", "Enemy", "Food"})
      for (SceneObject* o : FindAllWithTag(tag)) Destroy(o);
  }
};

}  // namespace aq::test
