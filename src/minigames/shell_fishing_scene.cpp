// Scene "12_Minigame_Shell Fishing" (build index 28): a four-second intro, a minute of fishing
// with the swinging hook, two seconds' grace, the catch for five seconds, then the menu.
#include <memory>
#include <string>

#include "minigames/decor_fish.h"
#include "minigames/minigame_shells.h"
#include "minigames/scene_manager_minigame.h"
#include "minigames/shell_fishing.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

constexpr Vec3 kPivot{0.0f, 3.0f, 0.0f};
constexpr float kArmLength = 1.0f;
// Has to stay below kHookHomeLength (0.77), so that a hook at rest counts as home. At rest the
// hook hangs at y = 3 - 1 - 0.72 = 1.28.
constexpr float kRopeAtRest = 0.72f;
constexpr float kFloorY = -1.9f;

// What the scene builder needs from Arm to wire up the round and the tap area; the pointers refer
// to objects the scene holds.
struct Hook {
  ShellFishing_Rufus* rufus;
  ShellFishing_Pendulum* arm;
  SceneObject* armObject;
};

// Builds the swinging assembly. Stick, hook and arm end are all children of the pendulum object,
// so turning that one object swings them together, and the hook's local up axis keeps pointing
// along the arm.
Hook Arm(Scene& scene) {
  SceneObject& arm = scene.Create("Pendulum", kPivot);
  auto* pendulum = arm.AddComponent<ShellFishing_Pendulum>();
  SceneObject& stick = arm.AddChild("Arm");
  auto* sr = stick.AddComponent<SpriteRenderer>();
  sr->SetSprite("mg_arm");
  sr->SetSortingLayer("Pets");
  sr->sortingOrder = 2;
  stick.transform.localPosition = {0.0f, -kArmLength * 0.5f, 0.0f};

  SceneObject& hook = arm.AddChild("Hook");
  hook.transform.localPosition = {0.0f, -kArmLength - kRopeAtRest, 0.0f};
  auto* hr = hook.AddComponent<SpriteRenderer>();
  hr->SetSprite("mg_hook");
  hr->SetSortingLayer("Pets");
  hr->sortingOrder = 1;
  auto* body = hook.AddComponent<Body>();
  // Kinematic, because ShellFishing_Rufus moves the hook itself; gravity must not pull it off the
  // rope.
  body->type = BodyType::Kinematic;
  auto* col = hook.AddComponent<Collider>();
  // The circle reaches 0.28 below the hook's origin, so a dive straight down meets the floor at y
  // = -1.62. The rope is then 3.62 long, far from the 9 at which GoDown gives up.
  col->SetCircle(0.16f, {0.0f, -0.12f});
  // As a trigger the hook reports what it overlaps without pushing shells aside.
  col->isTrigger = true;
  hook.AddComponent<AudioSource>();
  auto* rufus = hook.AddComponent<ShellFishing_Rufus>();
  rufus->au_touchGround = Assets::GetAudio("fx_hook_ground");
  // The diving pet that carries the hook down, riding just above it.
  SceneObject& pet = hook.AddChild("Rufus");
  pet.transform.localPosition = {0.0f, 0.3f, 0.0f};
  pet.transform.localScale = {0.7f, 0.7f};
  auto* pr = pet.AddComponent<SpriteRenderer>();
  pr->SetSprite("rufusswim_0");
  pr->SetSortingLayer("Pets");

  SceneObject& end = arm.AddChild("ArmEnd");
  end.transform.localPosition = {0.0f, -kArmLength, 0.0f};
  auto* line = end.AddComponent<LineRenderer>();
  line->width = 0.035f;
  line->color = Color::Bytes(250, 244, 226);
  line->SetSortingLayer("Pets");
  auto* rope = end.AddComponent<ShellFishing_LineRope>();
  // The rope is measured from the arm's end, not from the pivot, so the length compared with
  // kHookHomeLength leaves out the arm.
  rope->other = &hook;
  return {rufus, pendulum, &arm};
}

void Floor(Scene& scene) {
  // The box is 2 high and centred 1 below kFloorY, which puts its upper face at -1.9, under the
  // lowest shell position of -1.5.
  SceneObject& ground = scene.Create("Ground", {0.0f, kFloorY - 1.0f, 0.0f});
  // The hook's touch handlers recognise the floor by this tag and turn the hook round.
  ground.SetTag("Ground");
  ground.AddComponent<Body>()->type = BodyType::Static;
  ground.AddComponent<Collider>()->SetBox({20.0f, 2.0f});
}

// Left active, so it shows from the start; HideStartCanvas switches it off when the intro is over.
SceneObject& Intro(SceneObject& canvas) {
  SceneObject& panel = Fill(canvas, "Canvas_BonusRound");
  SceneObject& box = Node(panel, "Box", {0.5f, 0.5f}, {720.0f, 250.0f}, {0.0f, -40.0f});
  AddImage(box, "ui_panel_dark");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {660.0f, 64.0f}, {0.0f, -56.0f}), "fishing.title", 48.0f, kGold);
  AddText(Node(box, "Line1", {0.5f, 1.0f}, {660.0f, 36.0f}, {0.0f, -122.0f}), "fishing.how_to", 26.0f);
  AddText(Node(box, "Line2", {0.5f, 1.0f}, {660.0f, 36.0f}, {0.0f, -170.0f}), "fishing.minute", 26.0f);
  return panel;
}

// Builds the result panel and hands its count label to the manager. The "0" is a placeholder that
// BonusRoundEnd overwrites just before it shows the panel.
SceneObject& Result(SceneObject& canvas, ShellFishing_SceneManager& c) {
  SceneObject& panel = Fill(canvas, "Canvas_BonusRoundEnd");
  Blocker(panel);
  SceneObject& box = Node(panel, "Box", {0.5f, 0.5f}, {600.0f, 300.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {540.0f, 60.0f}, {0.0f, -64.0f}), "fishing.caught", 40.0f, kGold);
  AddImage(Node(box, "Icon", {0.5f, 0.5f}, {80.0f, 80.0f}, {-70.0f, -30.0f}), "icon_shell").preserveAspect = true;
  c.Text_Collected =
      &AddPlainText(Node(box, "Text_Collected", {0.5f, 0.5f}, {160.0f, 80.0f}, {40.0f, -30.0f}), "0", 64.0f, kCream);
  // Hidden until BonusRoundEnd activates it.
  panel.SetActive(false);
  return panel;
}

std::shared_ptr<const AnimatorController> Swimming() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("swim", "flappyswim");
  return c;
}

// Two fish pass now and then, behind the shells.
void Fishes(Scene& scene, ShellFishing_SceneManager& c) {
  // The speeds have opposite signs, and the heights of 1.55 and -1.65 lie outside the band from
  // -1.5 to 0.68 where shells appear.
  const struct { Vec3 at; float speed, scale; Color tint; } fish[] = {
      {{-3.0f, 1.55f, 0.0f}, 0.45f, 0.6f, Color::Bytes(255, 214, 170)},
      {{2.5f, -1.65f, 0.0f}, -0.35f, 0.7f, Color::Bytes(190, 240, 255)}};
  int i = 0;
  for (const auto& f : fish) {
    SceneObject& o = scene.Create("Fish" + std::to_string(++i), f.at);
    o.transform.localScale = {f.scale, f.scale};
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite("flappyswim_0");
    r->SetSortingLayer("Decor");
    r->color = f.tint;
    o.AddComponent<Animator>()->controller = Swimming();
    auto* d = o.AddComponent<DecorFish>();
    d->speed = f.speed;
    // i has already been raised for the name, so the phases are 1 and 2 and the two fish differ.
    d->phase = static_cast<float>(i);
    c.Fishes.emplace_back(&o);
  }
}

// Assembles the scene and joins its parts by pointer. The manager and the arm come before the tap
// area, which needs both, and the canvas comes last because its labels and panels are stored in
// components made earlier.
void BuildShellFishing(Scene& scene) {
  auto* bg = scene.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite("bg_shellfishing");
  bg->SetSortingLayer("Background");
  Floor(scene);

  // A separate object from the round's manager: each shell looks this component up in its OnCreate
  // and pays into it.
  auto* balance = scene.Create("SceneManager_Minigame").AddComponent<SceneManager_Minigame>();
  auto* c = scene.Create("SceneManager").AddComponent<ShellFishing_SceneManager>();
  c->Shells = FishingShellTemplates();
  const Hook hook = Arm(scene);
  // The manager gets the arm's object, through which GoUp finds the pendulum to enable again.
  c->pendulum = hook.armObject;
  Fishes(scene, *c);

  SceneObject& area = scene.Create("TouchArea");
  auto* box = area.AddComponent<Collider>();
  // Large enough to take taps across the playfield. It is given neither the "Ground" nor the
  // "Shell" tag, so the hook passes through it without reacting.
  box->SetBox({24.0f, 14.0f});
  box->isTrigger = true;
  auto* touch = area.AddComponent<ShellFishing_TouchArea>();
  touch->Rufus = hook.rufus;
  touch->pendulum = hook.arm;
  touch->shellFishing_SceneManager = c;

  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  SceneObject& counter = Node(canvas, "ShellCounter", {0.0f, 1.0f}, {230.0f, 72.0f}, {140.0f, -56.0f});
  AddImage(counter, "ui_money_counter");
  AddImage(Node(counter, "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {40.0f, 2.0f}), "icon_shell").preserveAspect = true;
  // Besides showing the balance, this label is where caught shells fly to. Its text starts empty
  // and is filled from the stored value in OnCreate.
  balance->TextShells =
      &AddPlainText(Node(counter, "Text_Shells", {0.5f, 0.5f}, {140.0f, 56.0f}, {28.0f, 2.0f}), "", 34.0f);
  // Right of the arm, which hangs from the top middle.
  c->TextTimer = &AddPlainText(Node(canvas, "Text_Timer", {1.0f, 1.0f}, {460.0f, 56.0f}, {-340.0f, -56.0f}), "", 34.0f,
                               kCream);
  auto end = IconButton(canvas, "BtnForceEnd", "icon_close", {1.0f, 1.0f}, 76.0f, {-60.0f, -56.0f});
  // Leaving early takes the same path as running out of time, with grace and result, and further
  // presses do nothing because ForceEnd checks BonusRoundEnded.
  OnClick(end, c, [c] { c->ForceEnd(); });
  // Both panels are made after the counter, timer and button on the same canvas.
  c->Canvas_BonusRound = &Intro(canvas);
  c->Canvas_BonusRoundEnd = &Result(canvas, *c);
}

SceneDefRegistrar g_fishing{
    {std::string(scenes::kShellFishing), BuildIndexOf(scenes::kShellFishing), BuildShellFishing}};

}  // namespace
}  // namespace aq
