// The swirl an alien comes through: the "portal" clip over the entry point with its sound.
#include <memory>

#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tank/tank_scene_builder.h"

namespace aq {
namespace {

TemplateDef g_portal{kWarpPortalTemplate, [](SceneObject& o) {
  auto* sprite = o.AddComponent<SpriteRenderer>();
  sprite->SetSprite("portal_0");
  sprite->SetSortingLayer("Effects");
  auto c = std::make_shared<AnimatorController>();
  c->name = "portal";
  c->AddState("portal", "portal");
  o.AddComponent<Animator>()->controller = c;
  auto* au = o.AddComponent<AudioSource>();
  au->SetClip("fx_alien_spawn");
  au->playOnAwake = true;
}};

}  // namespace
}  // namespace aq
