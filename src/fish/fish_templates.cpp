// The fish as content: looks, sounds, coin lists and prices of every fish template.
#include "fish/fish_templates.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "fish/basic_swim.h"
#include "fish/fish_animators.h"
#include "fish/fish_basic_ai.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/ultravore.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace aq {
namespace {

// Coin lists are indexed by growth state: an adventure guppy pays from index 2 (medium) to 5
// (star); a virtual guppy from 5 (tank-born small) to 8 (crowned), in shells.
const std::vector<std::string_view> kAdventureGuppyCoins = {"", "", "silver", "gold", "diamond", "money_star"};
const std::vector<std::string_view> kVirtualGuppyCoins = {"",        "",        "",        "",       "",
                                                           "shell_1", "shell_2", "shell_3", "shell_4"};
constexpr std::string_view kOscarCoin = "diamond";
constexpr std::string_view kOscarShell = "shell_3";
constexpr std::string_view kUltravoreChest = "treasurechest";
constexpr std::string_view kUltravoreBag = "shell_4";  // until a bag of shells of its own exists
constexpr std::string_view kNostradamus = "nostradamus";

// Prices as template data; the shop buttons carry the prices the player pays.
constexpr int kGuppyPrice = 100;
constexpr int kOscarPrice = 1000;
constexpr int kUltravorePrice = 10000;

std::vector<const Template*> Resolve(const std::vector<std::string_view>& names) {
  std::vector<const Template*> out;
  out.reserve(names.size());
  for (std::string_view n : names) out.push_back(n.empty() ? nullptr : Templates::Find(n));
  return out;
}

void Look(SceneObject& o, std::shared_ptr<const AnimatorController> controller, std::string_view sprite,
          std::string_view layer = "Fish") {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayer(layer);
  o.AddComponent<Animator>()->controller = std::move(controller);
  o.AddComponent<AudioSource>();
}

// A small bubble over the head, shown while hungry where hunger is revealed.
SceneObject& HungrySign(SceneObject& o, float height) {
  SceneObject& sign = o.AddChild("HungrySign");
  sign.transform.localPosition = {0.0f, height, 0.0f};
  auto* r = sign.AddComponent<SpriteRenderer>();
  r->SetSprite("bubble_2");
  r->SetSortingLayer("Fish");
  r->sortingOrder = 1;
  sign.SetActive(false);
  return sign;
}

void BuildGuppy(SceneObject& o, bool isVirtual) {
  o.SetTag(isVirtual ? "VirtualTankFish" : "Fish");
  Look(o, GuppyController(), "smallswim_0");
  auto* g = o.AddComponent<Guppy_CS>();
  g->IsVirtualFish = isVirtual;
  g->FishPrice = kGuppyPrice;
  g->Mat_starGuppy = "starswim";
  g->NostradamusPrefab = Templates::Find(kNostradamus);
  g->GuppyMoneyPrefabs = Resolve(isVirtual ? kVirtualGuppyCoins : kAdventureGuppyCoins);
  g->hungrySign = &HungrySign(o, 0.3f);
}

void BuildOscar(SceneObject& o, bool isVirtual) {
  o.SetTag(isVirtual ? "VirtualTankFish" : "Fish");
  Look(o, OneSizeController("oscar", "oscar"), "oscarswim_0");
  o.GetComponent<Animator>()->SetInteger("State", 1);  // a carnivore has one size
  auto* c = o.AddComponent<Oscar_CS>();
  c->IsVirtualFish = isVirtual;
  c->FishPrice = kOscarPrice;
  c->OscarMoneyPrefab = Templates::Find(kOscarCoin);
  c->OscarShellPrefab = Templates::Find(kOscarShell);
  c->hungrySign = &HungrySign(o, 0.45f);
}

void BuildUltravore(SceneObject& o, bool isVirtual) {
  o.SetTag(isVirtual ? "VirtualTankFish" : "Fish");
  Look(o, OneSizeController("ultravore", "ultra"), "ultraswim_0");
  o.GetComponent<Animator>()->SetInteger("State", 1);
  auto* u = o.AddComponent<Ultravore_CS>();
  u->IsVirtualFish = isVirtual;
  u->FishPrice = kUltravorePrice;
  u->TreasureChestPrefab = Templates::Find(kUltravoreChest);
  u->BagOfShellPrefab = Templates::Find(kUltravoreBag);
  u->hungrySign = &HungrySign(o, 0.6f);
}

void BuildFishBasic(SceneObject& o) {
  o.SetTag("Fish");
  Look(o, GuppyController(), "smallswim_0");
  o.GetComponent<Animator>()->SetInteger("State", 1);  // its size lives in the animation
  o.AddComponent<FishBasicAI_CS>()->FishPrice = kGuppyPrice;
}

// Decorative wanderers borrow the small fish's frames, shrunk and tinted, behind the real fish.
void BuildWanderer(SceneObject& o, std::string_view codeName, Color tint, float scale) {
  Look(o, WandererController(codeName, "smallswim", "smallturn"), "smallswim_0", "Decor");
  o.GetComponent<SpriteRenderer>()->color = tint;
  o.transform.localScale = {scale, scale};
  o.AddComponent<BasicSwim_CS>()->codeName = std::string(codeName);
}

TemplateDef g_guppy{std::string(fish_templates::kGuppy), [](SceneObject& o) { BuildGuppy(o, false); }};
TemplateDef g_vguppy{std::string(fish_templates::kVirtualGuppy), [](SceneObject& o) { BuildGuppy(o, true); }};
TemplateDef g_oscar{std::string(fish_templates::kOscar), [](SceneObject& o) { BuildOscar(o, false); }};
TemplateDef g_voscar{std::string(fish_templates::kVirtualOscar), [](SceneObject& o) { BuildOscar(o, true); }};
TemplateDef g_ultra{std::string(fish_templates::kUltravore), [](SceneObject& o) { BuildUltravore(o, false); }};
TemplateDef g_vultra{std::string(fish_templates::kVirtualUltravore), [](SceneObject& o) { BuildUltravore(o, true); }};
TemplateDef g_basic{std::string(fish_templates::kFishBasic), BuildFishBasic};
TemplateDef g_minnow{std::string(fish_templates::kWandererMinnow),
                     [](SceneObject& o) { BuildWanderer(o, "minnow", Color::Bytes(150, 200, 255, 200), 0.45f); }};
TemplateDef g_tetra{std::string(fish_templates::kWandererTetra),
                    [](SceneObject& o) { BuildWanderer(o, "tetra", Color::Bytes(255, 170, 120, 200), 0.35f); }};

// The tank-born guppy: a virtual guppy carrying its name under it.
void BuildGuppyJR(SceneObject& o) {
  BuildGuppy(o, true);
  SceneObject& tag = o.AddChild("NameLabel");
  tag.transform.localPosition = {0.0f, -0.35f, 0.0f};
  auto* label = tag.AddComponent<Label>();
  label->fontSize = 0.18f;
}
TemplateDef g_guppyJR{std::string(fish_templates::kGuppyJR), BuildGuppyJR};

}  // namespace
}  // namespace aq
