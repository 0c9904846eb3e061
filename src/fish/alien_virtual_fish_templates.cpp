// The alien creatures the store sells: the small sylvester, which grows into its big form, and
// the little bilaterus that hunts carnivores.
#include <memory>

#include "fish/alien_virtual_fish_cs.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "platform/render.h"

namespace aq {
namespace {

// Shells by value; entry 5 is the big sylvester's drop.
constexpr std::string_view kShells[] = {"shell_1", "shell_1", "shell_2", "shell_2", "shell_3", "shell_4"};

// The controller is built on the first call and shared by every later creature. "State" picks the
// size and "isEating" the clip within it; both are set by the creature's own code.
std::shared_ptr<const AnimatorController> SylvController() {
  static const auto c = [] {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->name = "smallsylv";
    ctl->AddState("small", "smallsylv_swim");
    ctl->AddState("small_eat", "smallsylv_eat", false);
    ctl->AddState("big", "bigsylv_swim");
    ctl->AddState("big_eat", "bigsylv_eat", false);
    ctl->defaultState = "small";
    auto when = [&](std::string_view from, std::string_view to, std::string_view p, ConditionOp op, float v) {
      ctl->AddTransition(from, to).conditions.push_back({std::string(p), op, v});
    };
    when("small", "big", "State", ConditionOp::Equals, 2);
    // The growth check comes a quarter second after the bite, when the eating clip may still be
    // showing, so that state needs its own way to the big form.
    when("small_eat", "big", "State", ConditionOp::Equals, 2);
    when("small", "small_eat", "isEating", ConditionOp::If, 0);
    when("big", "big_eat", "isEating", ConditionOp::If, 0);
    for (const char* s : {"small", "big"}) {
      AnimatorTransition& back = ctl->AddTransition(std::string(s) + "_eat", s);
      // Going back to swimming takes both the end of the clip and a cleared isEating, so a short
      // bite is still shown in full.
      back.hasExitTime = true;
      back.conditions.push_back({"isEating", ConditionOp::IfNot, 0});
    }
    return ctl;
  }();
  return c;
}

// With a single state and no transitions, the "State" and "isEating" values set on this creature
// change nothing on screen.
std::shared_ptr<const AnimatorController> SmallBilaterusController() {
  static const auto c = [] {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->name = "smallbilaterus";
    ctl->AddState("swim", "bilaterus_swim");
    ctl->defaultState = "swim";
    return ctl;
  }();
  return c;
}

SceneObject& Sign(SceneObject& o, float height) {
  SceneObject& sign = o.AddChild("HungrySign");
  sign.transform.localPosition = {0.0f, height, 0.0f};
  auto* r = sign.AddComponent<SpriteRenderer>();
  r->SetSprite("bubble_2");
  r->SetSortingLayer("Fish");
  r->sortingOrder = 1;
  // The sign starts hidden; the creature's hunger step turns it on and off.
  sign.SetActive(false);
  return sign;
}

Alien_VirtualFish_CS& Build(SceneObject& o, std::shared_ptr<const AnimatorController> ctl, std::string_view sprite,
                            float signHeight) {
  // This tag also keeps the creature off the menu of other aliens, whose prey search skips it.
  o.SetTag("VirtualTankFish");
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayer("Fish");
  auto* anim = o.AddComponent<Animator>();
  anim->controller = std::move(ctl);
  // Growth is only granted from state 1, so this value has to match the initial FishState.
  anim->SetInteger("State", 1);
  // The creature looks its audio source up once, in OnCreate, and stays silent if there is none by
  // then.
  o.AddComponent<AudioSource>();
  auto* a = o.AddComponent<Alien_VirtualFish_CS>();
  a->IsVirtualFish = true;
  // The order of kShells is kept, as the builders and the growth step pick shells by index.
  for (std::string_view s : kShells) a->ShellPrefabs.push_back(Templates::Find(s));
  a->hungrySign = &Sign(o, signHeight);
  return *a;
}

void BuildSmallSylvester(SceneObject& o) {
  Alien_VirtualFish_CS& a = Build(o, SylvController(), "smallsylv_swim_0", 0.35f);
  a.AlienFishName = std::string(Alien_VirtualFish_CS::kMiniSylvester);
  a.FoodType = "Guppy";
  a.FishPrice = 3000;
  // Entry 3 is "shell_2"; on reaching the big form the growth step swaps it for entry 5,
  // "shell_4".
  a.FishShellPrefab = a.ShellPrefabs[3];
}

void BuildSmallBilaterus(SceneObject& o) {
  o.transform.localScale = {0.55f, 0.55f};
  // The sign is a child and shrinks with the body: 0.6 times 0.55 puts it 0.33 above the centre,
  // close to the sylvester's 0.35.
  Alien_VirtualFish_CS& a = Build(o, SmallBilaterusController(), "bilaterus_swim_0", 0.6f);
  a.AlienFishName = "Mini-Bilaterus";
  a.FoodType = "Oscar";
  a.FishPrice = 5000;
  a.FishShellPrefab = a.ShellPrefabs[4];
}

TemplateDef g_sylv{std::string(alien_fish_templates::kSmallSylvester), BuildSmallSylvester};
TemplateDef g_bilaterus{std::string(alien_fish_templates::kSmallBilaterus), BuildSmallBilaterus};

}  // namespace
}  // namespace aq
