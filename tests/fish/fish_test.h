#pragma once
// Fish under test: a bare tank (just its controller) with helpers to place fish and food.
#include <stdexcept>
#include <string>

#include "fish/guppy.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/time.h"
#include "support/scene_test.h"
#include "tank/scene_manager_adventure.h"

namespace aq::test {

class FishTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    tank_ = CreateObject("SceneManager").AddComponent<SceneManager_Adventure>();
  }

  SceneManager_Adventure& Tank() { return *tank_.Get(); }

  // A fish from its template; nothing of it has run yet, so fields set now are seen by its
  // creation hook.
  template <class T = Guppy_CS>
  T& SpawnFish(Vec2 pos, const std::string& templateName = "guppy") {
    SceneObject* o = Spawn(templateName, pos);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("template '" + templateName + "' made no such fish");
    return *c;
  }
  // A food piece that stays where it is put (no sinking).
  SceneObject& SpawnFood(Vec2 pos, const std::string& templateName = "food_0") {
    SceneObject* o = Spawn(templateName, pos);
    EXPECT_NE(o, nullptr) << templateName;
    o->GetComponent<Body>()->SetGravityScale(0.0f);
    return *o;
  }

  // Physics steps of 0.02 s; each frame runs exactly one.
  void StepFor(double seconds) { StepPhysics(static_cast<int>(seconds / Engine::kFixedStep + 0.5)); }
  // Steps until pred holds; the steps taken, or -1 after maxSteps.
  template <class P>
  int StepsUntil(P pred, int maxSteps) {
    for (int i = 1; i <= maxSteps; ++i) {
      StepPhysics(1);
      if (pred()) return i;
    }
    return -1;
  }
  int Count(const std::string& tag) { return static_cast<int>(CountWithTag(tag)); }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (SceneObject* o : engine().AllObjects()) n += !o->IsDestroyed() && o->name == name ? 1 : 0;
    return n;
  }
  static Color Tint(const Behaviour& b) { return b.GetComponent<SpriteRenderer>()->color; }
  static float Alpha(const Behaviour& b) { return b.GetComponent<SpriteRenderer>()->materialColor.a; }

 private:
  Ref<SceneManager_Adventure> tank_;
};

}  // namespace aq::test
