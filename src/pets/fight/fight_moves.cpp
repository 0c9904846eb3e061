/*
 * Finds the nearest object tagged "Enemy", pushes a pet into its bite and spawns short-lived
 * effect objects for hits. BiteMark goes through PlayMark, which takes its animation from a cache
 * that holds one controller per clip name.
 */
#include "pets/fight/fight_moves.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "pets/pet_search.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"

namespace aq::fight_moves {
namespace {

constexpr double kBiteSeconds = 0.35;

// One controller per clip, shared by every mark.
std::shared_ptr<const AnimatorController> OnceController(std::string_view clip) {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
  static uint64_t generation = Assets::Generation();
  if (generation != Assets::Generation()) {  // the clips were freed: build again
    cache.clear();
    generation = Assets::Generation();
  }
  // The first request for a clip inserts an empty slot, which is then filled in place; later
  // requests find it set and skip the build.
  auto& slot = cache[std::string(clip)];
  if (!slot) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(clip);
    c->AddState(clip, clip, false);
    c->defaultState = std::string(clip);
    slot = c;
  }
  return slot;
}

}  // namespace

SceneObject* ClosestEnemy(Vec2 from) { return pet_search::ClosestWithTag("Enemy", from); }

void Lunge(Body* body, float petX, float targetX, float speed) {
  if (body) body->SetVelocity({petX <= targetX ? speed : -speed, 0.0f});
}

// The clip's state does not loop, and the object is removed after the given seconds however long
// the clip is. For "petbite" the starting sprite is "petbite_0".
void PlayMark(std::string_view clip, Vec2 at, double seconds) {
  SceneObject& o = CreateObject(clip);
  o.transform.SetPosition(Vec3(at));
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(clip) + "_0");
  r->SetSortingLayer("Effects");
  o.AddComponent<Animator>()->controller = OnceController(clip);
  Destroy(&o, seconds);
}

void BiteMark(const SceneObject& target) { PlayMark("petbite", target.transform.Position().xy(), kBiteSeconds); }

}  // namespace aq::fight_moves
