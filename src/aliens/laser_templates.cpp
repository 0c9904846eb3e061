// The player's three shots, one per gun band (levels 1-3, 4-7, 8-10): a flash at the finger with
// its sound and a trigger circle over the area it hits. Stronger guns hit a wider area.
#include <array>
#include <memory>
#include <string>

#include "aliens/laser_cs.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tank/tank_scene_builder.h"

namespace aq {
namespace {

struct LaserLook {
  const char* clip;   // "laser_1": frames laser_1_0 ...
  const char* sound;
  float radius;
};
constexpr std::array<LaserLook, 3> kLooks = {{
    {"laser_1", "fx_laser", 0.22f},
    {"laser_2", "fx_laser2", 0.29f},
    {"laser_3", "fx_laser3", 0.37f},
}};

// One controller per band, shared by every shot; remade if it was built before the art loaded.
std::shared_ptr<const AnimatorController> FlashController(const LaserLook& look) {
  static std::array<std::shared_ptr<AnimatorController>, kLooks.size()> cache;
  static uint64_t generation = Assets::Generation();
  if (generation != Assets::Generation()) {  // the clips were freed: build again
    cache = {};
    generation = Assets::Generation();
  }
  auto& slot = cache[static_cast<size_t>(&look - kLooks.data())];
  if (slot && (slot->states[0].clip || !Assets::GetClip(look.clip))) return slot;
  slot = std::make_shared<AnimatorController>();
  slot->name = look.clip;
  slot->AddState("flash", look.clip, false);
  return slot;
}

void BuildLaser(SceneObject& o, const LaserLook& look) {
  o.SetTag("Laser");
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(look.clip) + "_0");
  r->SetSortingLayer("Effects");
  o.AddComponent<Animator>()->controller = FlashController(look);
  auto* hit = o.AddComponent<Collider>();
  hit->SetCircle(look.radius);
  hit->isTrigger = true;
  o.AddComponent<Laser_CS>();
  auto* au = o.AddComponent<AudioSource>();
  au->SetClip(look.sound);
  au->playOnAwake = true;
}

struct Registrar {
  Registrar() {
    for (size_t i = 0; i < kLooks.size(); ++i)
      Templates::Register({kLaserTemplates[i], [&look = kLooks[i]](SceneObject& o) { BuildLaser(o, look); }});
  }
} g_registrar;

}  // namespace
}  // namespace aq
