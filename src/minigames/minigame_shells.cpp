/*
 * Makes the shell templates of both minigames from one table and finds them again by name. During
 * static initialisation Register turns each row of kKinds into a numbered TemplateDef whose
 * builder calls BuildShell; the two public functions go through Find, which puts the same names
 * together again. Both sides count from 1 and share the prefixes, so a change to the naming has to
 * be made in both.
 */
#include "minigames/minigame_shells.h"

#include <memory>
#include <string>

#include "minigames/flappy_shell_cs.h"
#include "minigames/scrolling_object.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace aq {

namespace {

struct ShellKind {
  const char* art;  // the shell coin's clip
  // An even draw over the four rows of kKinds yields 1.75 on average: (1 + 1 + 2 + 3) / 4.
  int value;
  float scale;
};
// Plain shells come most often: the pick among templates is even, so the list weights them.
constexpr ShellKind kKinds[] = {{"shell_1", 1, 1.0f}, {"shell_1", 1, 1.0f}, {"shell_2", 2, 1.05f}, {"shell_3", 3, 1.1f}};

std::shared_ptr<const AnimatorController> Shine(const char* clip) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("spin", clip);
  return c;
}

void BuildShell(SceneObject& o, const ShellKind& k, bool scrolls) {
  o.SetTag("Shell");
  o.transform.localScale = {k.scale, k.scale};
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(k.art) + "_0");
  r->SetSortingLayer("Money");
  o.AddComponent<Animator>()->controller = Shine(k.art);
  auto* b = o.AddComponent<Body>();
  // Without gravity a shell stays at the height where it was placed.
  b->SetGravityScale(0.0f);
  b->fixedRotation = true;
  auto* c = o.AddComponent<Collider>();
  c->SetCircle(0.2f);
  c->isTrigger = true;
  auto* a = o.AddComponent<AudioSource>();
  a->SetClip("fx_shell");
  auto* s = o.AddComponent<FlappyShell_CS>();
  s->MoneyValue = k.value;
  // Works through the Body added above: it sets that body's velocity to the level's scroll speed.
  if (scrolls) o.AddComponent<ScrollingObject>();
}

std::vector<TemplateDef> Register(const char* prefix, bool scrolls) {
  std::vector<TemplateDef> out;
  int i = 0;
  for (const ShellKind& k : kKinds)
    out.emplace_back(prefix + std::to_string(++i), [k, scrolls](SceneObject& o) { BuildShell(o, k, scrolls); });
  return out;
}

const std::vector<TemplateDef> g_flappy = Register("flappyshell_", true);
const std::vector<TemplateDef> g_fishing = Register("fishingshell_", false);

std::vector<const Template*> Find(const char* prefix) {
  std::vector<const Template*> out;
  // A name that is not found is skipped, so the list holds no nulls but can be shorter than
  // kKinds.
  for (size_t i = 1; i <= std::size(kKinds); ++i)
    if (const Template* t = Templates::Find(prefix + std::to_string(i))) out.push_back(t);
  return out;
}

}  // namespace

std::vector<const Template*> FlappyShellTemplates() { return Find("flappyshell_"); }
std::vector<const Template*> FishingShellTemplates() { return Find("fishingshell_"); }

}  // namespace aq
