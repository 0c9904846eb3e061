#pragma once
// A tank scene under test: loads one of the real tank scenes, with helpers to reach its pieces.
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "support/scene_test.h"
#include "tank/food_spawner.h"
#include "tank/scene_manager_adventure.h"

namespace aq::test {

class TankTest : public SceneTest {
 protected:
  // A tank without lessons or slots that could get in the way.
  static constexpr const char* kPlainTank = "Adventure_Tank1_3";

  // Loads the scene; nothing has run yet, so fields set now are seen by the creation hooks.
  // Unless asked for, what other subsystems add to the tank (fish, aliens...) is taken out, so
  // nothing eats the food or drops coins behind the test's back.
  SceneManager_Adventure& Load(const std::string& scene = kPlainTank, float musicVol = 0.8f,
                               bool withAdditions = false) {
    Prefs::SetFloat("MusicVol", musicVol);
    EXPECT_TRUE(LoadScene(scene)) << scene;
    if (!withAdditions) RemoveAdditions();
    SceneManager_Adventure* tank = FindObject<SceneManager_Adventure>();
    EXPECT_NE(tank, nullptr);
    return *tank;
  }
  void RemoveAdditions() {
    static const std::set<std::string> kOwn = {"Background", "Ground", "Wall_Left", "Wall_Right", "SceneManager",
                                               "GamePrefabsContainer", "FoodSpawner", "Canvas", "Canvas_Options"};
    for (SceneObject* o : engine().AllObjects())
      if (!o->Parent() && !kOwn.count(o->name)) Destroy(o);
  }
  SceneManager_Adventure& Tank() { return *FindObject<SceneManager_Adventure>(); }
  FoodSpawner& Spawner() { return *FindObject<FoodSpawner>(); }
  int Count(const std::string& tag) { return static_cast<int>(CountWithTag(tag)); }
  // Steps frames until pred holds; returns the frames taken, or -1 after maxFrames.
  template <class P>
  int FramesUntil(P pred, int maxFrames, double dt = 1.0 / 60.0) {
    for (int i = 1; i <= maxFrames; ++i) {
      StepFrames(1, dt);
      if (pred()) return i;
    }
    return -1;
  }
};

}  // namespace aq::test
