#pragma once
// Aliens under test: a real tank scene with nothing else in it (no starting fish, no schedule),
// with helpers to place aliens, still stand-in fish and shots.
#include <stdexcept>
#include <string>

#include "aliens/alien_cs.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/time.h"
#include "tank/tank_test.h"

namespace aq::test {

class AlienTest : public TankTest {
 protected:
  // A tank whose own schedule is cleared, so only the aliens a test places are in it.
  SceneManager_Adventure& LoadQuiet(const std::string& scene = kPlainTank) {
    SceneManager_Adventure& tank = Load(scene);
    tank.enemies.clear();
    tank.enemiesSpawnTime.clear();
    tank.enemiesSpawned.clear();
    tank.dialoguePopups.clear();
    return tank;
  }
  // An alien from its template; nothing of it has run yet, so fields set now are seen by its
  // creation hook.
  Alien_CS& SpawnAlien(Vec2 at, const std::string& templateName = "smallsylv") {
    SceneObject* o = Spawn(templateName, at);
    Alien_CS* a = o ? o->GetComponent<Alien_CS>() : nullptr;
    if (!a) throw std::runtime_error("template '" + templateName + "' made no alien");
    return *a;
  }
  // A stand-in for a fish: an object with the tag and a position, and nothing that moves it.
  SceneObject& PlaceTagged(Vec2 at, const std::string& tag = "Fish", const std::string& name = "TestFish") {
    SceneObject& o = CreateObject(name);
    o.SetTag(tag);
    o.transform.SetPosition(Vec3(at));
    return o;
  }
  // One shot of a gun band at a point, living as long as the spawner's do.
  SceneObject* Shoot(Vec2 at, int band = 1) {
    SceneObject* s = Spawn("laser" + std::to_string(band), at);
    if (s) Destroy(s, 0.3);
    return s;
  }
  // Steps frames until the alien is fully grown (ten frames of 0.1).
  void Grow() { StepFrames(11); }
  static Vec2 Pos(const SceneObject& o) { return o.transform.Position().xy(); }
  static Vec2 Pos(const Behaviour& b) { return b.GetTransform().Position().xy(); }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (SceneObject* o : engine().AllObjects()) n += !o->IsDestroyed() && o->name == name ? 1 : 0;
    return n;
  }
};

}  // namespace aq::test
