// Scene "04_Level Completed" (build index 24): the egg of the completed tank bursts into three
// shards at 2.9 s and the creature it held comes out, named with a line of what it does;
// continue opens a second later.
#include <string>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/egg_shards.h"
#include "shell/localized_label.h"
#include "shell/scene_flow.h"
#include "shell/scene_manager_level_completed.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

constexpr Vec3 kEggAt{0.0f, 0.05f, 0.0f};
constexpr float kCreatureScale = 2.2f;
constexpr std::string_view kDefaultCreature = "stinky";
// The pushes that send the shards away: up-left, up-right and down.
constexpr Vec2 kShardForces[] = {{-9.0f, 7.0f}, {9.0f, 7.0f}, {0.0f, -11.0f}};

constexpr std::string_view kCreatures[] = {
    "stinky", "niko", "itchy", "prego", "zorf", "clyde", "vert", "rufus", "meryl", "wadsworth", "seymour",
    "shrapnel", "gumbo", "blip", "rhubarb", "nimbus", "amp", "gash", "angie", "boss", "presto"};

void Egg(Scene& scene) {
  for (int i = 0; i < 3; ++i) {
    SceneObject& s = scene.Create("EggShard" + std::to_string(i + 1), kEggAt);
    auto* r = s.AddComponent<SpriteRenderer>();
    r->SetSprite("hatch_shard_" + std::to_string(i));
    r->SetSortingLayer("Effects");
    r->sortingOrder = i;
    auto* b = s.AddComponent<Body>();
    b->SetGravityScale(0.0f);
    b->angularDamping = 0.0f;
    auto* e = s.AddComponent<EggShards_CS>();
    e->force = kShardForces[i];
  }
}

// The creature as it swims in a tank, held in place: its look comes from its template, built on
// an object that never runs, so none of its behaviour comes along. The boss borrows an alien's look.
SceneObject& Creature(SceneObject& characters, std::string_view name) {
  SceneObject& c = characters.AddChild(name);
  c.transform.localScale = {kCreatureScale, kCreatureScale};
  auto* r = c.AddComponent<SpriteRenderer>();
  r->SetSortingLayer("Pets");
  auto* animator = c.AddComponent<Animator>();
  if (name == "boss") {
    const std::string clip = Assets::GetClip("cyrax_swim") ? "cyrax_swim" : "alien2_swim";
    r->SetSprite(clip + "_0");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("boss", clip);
    animator->controller = ctl;
  } else if (const Template* t = Templates::Find(name)) {
    SceneObject& model = characters.AddChild("Model");
    model.SetActive(false);
    t->build(model);
    if (const auto* look = model.GetComponent<SpriteRenderer>()) r->sprite = look->sprite;
    if (const auto* moves = model.GetComponent<Animator>()) animator->controller = moves->controller;
    Destroy(&model);
  }
  auto* a = c.AddComponent<AudioSource>();
  a->SetClip("fx_egg_crack");
  a->playOnAwake = true;  // cracks as it comes out
  c.SetActive(false);
  return c;
}

void BuildLevelCompleted(Scene& scene) {
  auto* bg = scene.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite("bg_loading");
  bg->SetSortingLayer("Background");
  auto* jingle = scene.Create("Jingle").AddComponent<AudioSource>();
  jingle->SetClip("fx_level_complete");
  jingle->playOnAwake = true;

  auto* c = scene.Create("SceneManager").AddComponent<SceneManager_LevelCompleted>();
  c->unlockedCharacterName = std::string(kDefaultCreature);
  SceneObject& characters = scene.Create("Characters", kEggAt);
  for (std::string_view n : kCreatures) Creature(characters, n);
  Egg(scene);

  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  AddText(Node(canvas, "Title", {0.5f, 1.0f}, {900.0f, 80.0f}, {0.0f, -70.0f}), "level_done.title", 60.0f, kGold);
  c->Subtitle = &AddText(Node(canvas, "Subtitle", {0.5f, 1.0f}, {900.0f, 44.0f}, {0.0f, -130.0f}),
                         "level_done.subtitle", 34.0f, kCream);
  // What the creature does, shown once it is out: up to three lines of the pet selection's text.
  // Each line a label of its own, so each centres on its own.
  SceneObject& info = Node(canvas, "Info", {0.5f, 1.0f}, {900.0f, 96.0f}, {0.0f, -200.0f});
  for (int i = 0; i < 3; ++i) {
    AddText(Node(info, "Line" + std::to_string(i), {0.5f, 1.0f}, {900.0f, 32.0f}, {0.0f, -16.0f - 32.0f * i}), "",
            26.0f, kCream);
    info.transform.Find("Line" + std::to_string(i))->GetComponent<LocalizedLabel>()->line = i;
  }
  c->Info = &info;
  info.SetActive(false);
  SceneObject& go = Node(canvas, "ButtonContinue", {0.5f, 0.0f}, {520.0f, 86.0f}, {0.0f, 80.0f});
  AddImage(go, "ui_button");
  auto* button = go.AddComponent<Button>();
  button->pressedSprite = Assets::GetSprite("ui_button_pressed");
  button->disabledSprite = Assets::GetSprite("ui_button_disabled");
  button->interactable = false;  // until the creature is out
  button->onClick.Add(c, [c] { c->LoadNextLevel(); });
  SceneObject& text = go.AddChild("Text");
  text.AddComponent<RectTransform>()->Stretch(12.0f, 8.0f, 12.0f, 12.0f);
  c->ButtonContinue = button;
  c->ButtonContinueText = &AddText(text, "level_done.hatching", 32.0f, kCream);
}

SceneDefRegistrar g_levelCompleted{
    {std::string(scenes::kLevelCompleted), BuildIndexOf(scenes::kLevelCompleted), BuildLevelCompleted}};

}  // namespace
}  // namespace aq
