// Scene "11_Minigame_FlappyBird" (build index 27): the fish floats until the first tap on the
// prompt, obstacle pairs and shells scroll in from the right, and the game-over panel offers
// another go or the way back to the menu.
#include <memory>
#include <string>

#include "minigames/bird.h"
#include "minigames/column_pool.h"
#include "minigames/game_control.h"
#include "minigames/minigame_shells.h"
#include "minigames/scene_manager_flappy_fish.h"
#include "minigames/scene_manager_minigame.h"
#include "minigames/scrolling_object.h"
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

// Shared by the registration in g_column and the lookup in BuildFlappyFish, which must use the
// same name.
constexpr const char* kColumnTemplate = "flappy_column";
constexpr Vec3 kFishAt{-0.5f, 0.3f, 0.0f};
constexpr float kGap = 1.6f;           // height of the opening between the two obstacles
constexpr float kPillar = 4.0f;        // each obstacle's height
constexpr float kPillarWidth = 0.8f;
constexpr float kFloorY = -1.95f;      // top of the floor
constexpr float kTileWidth = 4.0f;
constexpr int kTiles = 5;

// Adds one obstacle as a child, placed so that its inner edge meets the opening. The centre lies
// (1.6 + 4.0) / 2 = 2.8 from the column's middle, and half the obstacle's height is 2.0, so the
// edge is at 0.8, half the gap. The top one uses the same sprite turned upside down.
void Pillar(SceneObject& column, const char* name, bool top) {
  SceneObject& p = column.AddChild(name);
  const float y = (kGap + kPillar) * 0.5f * (top ? 1.0f : -1.0f);
  p.transform.localPosition = {0.0f, y, 0.0f};
  auto* r = p.AddComponent<SpriteRenderer>();
  r->SetSprite("mg_column");
  r->SetSortingLayer("Decor");
  r->flipY = top;
  // Slightly narrower than drawn, so a graze of the rounded top is not a crash.
  p.AddComponent<Collider>()->SetBox({kPillarWidth * 0.82f, kPillar - 0.1f});
}

// Builds an obstacle pair with a scoring strip between. Only the parent has a body and a
// ScrollingObject; both pillars and the strip are its children and so travel with it.
void BuildColumn(SceneObject& o) {
  auto* b = o.AddComponent<Body>();
  b->type = BodyType::Kinematic;
  b->SetGravityScale(0.0f);
  o.AddComponent<ScrollingObject>();
  Pillar(o, "Top", true);
  Pillar(o, "Bottom", false);
  SceneObject& gap = o.AddChild("Gap");
  auto* c = gap.AddComponent<Collider>();
  c->SetBox({0.2f, kGap});
  // The strip must be a trigger: a solid one would block the opening, and Bird treats a solid
  // contact as a crash.
  c->isTrigger = true;
  gap.AddComponent<Column>();
}

// Registers the builder under its name, so that the pool can later make copies from the template.
TemplateDef g_column{kColumnTemplate, BuildColumn};

// Swims by default and goes over to "die" on the trigger "Die", which Bird sets at a crash. No
// transition leads back to "swim".
std::shared_ptr<const AnimatorController> FishController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("swim", "flappyswim");
  c->AddState("die", "flappydie", false);
  c->AddTransition("", "die").conditions.push_back({"Die", ConditionOp::If, 0.0f});
  c->defaultState = "swim";
  return c;
}

SceneObject& Fish(Scene& scene) {
  SceneObject& f = scene.Create("Fish", kFishAt);
  auto* r = f.AddComponent<SpriteRenderer>();
  r->SetSprite("flappyswim_0");
  r->SetSortingLayer("Fish");
  f.AddComponent<Animator>()->controller = FishController();
  auto* b = f.AddComponent<Body>();
  b->SetGravityScale(0.0f);  // weightless until the start
  b->fixedRotation = true;
  f.AddComponent<Collider>()->SetCircle(0.2f);
  f.AddComponent<AudioSource>();
  // Bird is added last, so the animator, body and audio source that its OnCreate looks up are
  // already on the object.
  auto* bird = f.AddComponent<Bird>();
  // Replaces Bird's default kick of 200.
  bird->upForce = 190.0f;
  bird->au_flap = Assets::GetAudio("fx_flap");
  bird->au_die = Assets::GetAudio("fx_fish_bump");
  return f;
}

void Floor(Scene& scene) {
  // The box is 2 high, so its centre lies 1 below the floor's top edge. This wide static body
  // takes the collisions and stays put, while the tiles below have no collider and only show the
  // floor moving.
  SceneObject& ground = scene.Create("Ground", {0.0f, kFloorY - 1.0f, 0.0f});
  ground.SetTag("Ground");
  auto* b = ground.AddComponent<Body>();
  b->type = BodyType::Static;
  ground.AddComponent<Collider>()->SetBox({60.0f, 2.0f});
  ground.AddComponent<Ground_CS>();
  for (int i = 0; i < kTiles; ++i) {
    // The tile centres are -8, -4, 0, 4 and 8, which together cover -10 to 10 without a gap.
    const float x = -8.0f + kTileWidth * static_cast<float>(i);
    SceneObject& t = scene.Create("FloorTile" + std::to_string(i), {x, kFloorY - 0.6f, 0.0f});
    auto* r = t.AddComponent<SpriteRenderer>();
    r->SetSprite("mg_floor");
    r->SetSortingLayer("Foreground");
    auto* tb = t.AddComponent<Body>();
    tb->type = BodyType::Kinematic;
    t.AddComponent<ScrollingObject>();
    auto* rep = t.AddComponent<RepeatingTile>();
    // The row is 4 * 5 = 20 wide. A tile that has scrolled one width, from -8 to the limit at -12,
    // fits at -12 + 20 = 8, right behind the last tile, which by then stands at 4. Changing the
    // tile count or width without the start position would upset this match.
    rep->rowWidth = kTileWidth * kTiles;
    rep->leftLimit = -8.0f - kTileWidth;
  }
}

// Builds the panel switched off and returns it, so that the caller can hand it to GameControl; the
// label for the final text is handed over here.
SceneObject& GameOverPanel(SceneObject& canvas, SceneManager_FlappyFish& c, GameControl& control) {
  SceneObject& panel = Fill(canvas, "GameOver");
  Blocker(panel);
  SceneObject& box = Node(panel, "Box", {0.5f, 0.5f}, {620.0f, 330.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {560.0f, 70.0f}, {0.0f, -70.0f}), "flappy.game_over", 50.0f, kGold);
  control.finalText =
      &AddPlainText(Node(box, "Text_Final", {0.5f, 1.0f}, {560.0f, 44.0f}, {0.0f, -140.0f}), "", 32.0f, kInk);
  auto again = TextButton(box, "BtnRestart", "flappy.again", {0.5f, 0.0f}, {260.0f, 84.0f}, {-145.0f, 80.0f},
                          "icon_restart");
  // The captured reference names the manager component itself, not a local of this function, so it
  // outlasts this call.
  OnClick(again, &c, [&c] { c.RestartFlappy(); });
  auto menu = TextButton(box, "BtnMenu", "flappy.menu", {0.5f, 0.0f}, {260.0f, 84.0f}, {145.0f, 80.0f}, "icon_home");
  OnClick(menu, &c, [&c] { c.BackToMenu(); });
  panel.SetActive(false);
  return panel;
}

// Creates the control object and the managers first, because the fish, the pool, the labels and
// the panels made afterwards are all wired into them by pointer.
void BuildFlappyFish(Scene& scene) {
  auto* bg = scene.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite("bg_flappy");
  bg->SetSortingLayer("Background");

  SceneObject& controlObject = scene.Create("GameControl");
  auto* control = controlObject.AddComponent<GameControl>();
  auto* au = controlObject.AddComponent<AudioSource>();
  control->au = au;
  control->au_score = Assets::GetAudio("fx_score");
  auto* balance = scene.Create("SceneManager_Minigame").AddComponent<SceneManager_Minigame>();
  auto* c = scene.Create("SceneManager").AddComponent<SceneManager_FlappyFish>();

  SceneObject& fish = Fish(scene);
  // Both fields refer to the same fish object.
  c->Player = &fish;
  c->Bird = &fish;
  Floor(scene);
  c->shells = FlappyShellTemplates();
  c->ShellSpawnPos = &scene.Create("ShellSpawnPos", {10.0f, 0.0f, 0.0f});

  SceneObject& poolObject = scene.Create("ColumnPool");
  auto* pool = poolObject.AddComponent<ColumnPool>();
  // A failed lookup would leave the pool without a template, and ColumnPool::OnCreate then makes
  // no obstacles.
  pool->columnPrefab = Templates::Find(kColumnTemplate);
  // Gap centres that keep the whole opening between the floor and the top of the view.
  pool->columnMin = -0.85f;
  // With half the gap at 0.8, the lowest opening begins at -0.85 - 0.8 = -1.65, which is 0.3 above
  // the floor, and the highest ends at 1.25 + 0.8 = 2.05. A change to kGap or kFloorY calls for
  // new limits here.
  pool->columnMax = 1.25f;
  // The pool waits switched off, and the manager gets its object, so that obstacles need not come
  // while the prompt is up.
  poolObject.SetActive(false);
  c->ColumnPoolObject = &poolObject;

  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  SceneObject& counter = Node(canvas, "ShellCounter", {0.0f, 1.0f}, {230.0f, 72.0f}, {140.0f, -56.0f});
  AddImage(counter, "ui_money_counter");
  AddImage(Node(counter, "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {40.0f, 2.0f}), "icon_shell").preserveAspect = true;
  Label& shells = AddPlainText(Node(counter, "Text_Shells", {0.5f, 0.5f}, {140.0f, 56.0f}, {28.0f, 2.0f}), "", 34.0f);
  c->TextShells = &shells;
  // Both managers hold the same label, so whatever either one writes shows in this one counter.
  balance->TextShells = &shells;
  Label& score = AddPlainText(Node(canvas, "Text_Score", {0.5f, 1.0f}, {500.0f, 64.0f}, {0.0f, -50.0f}),
                              Tr("flappy.score") + "0", 48.0f, kCream);
  control->scoreText = &score;
  c->TextBest = &AddPlainText(Node(canvas, "Text_Best", {0.5f, 1.0f}, {500.0f, 40.0f}, {0.0f, -100.0f}), "", 28.0f,
                              kGold);
  auto home = IconButton(canvas, "BtnHome", "icon_home", {1.0f, 1.0f}, 76.0f, {-60.0f, -56.0f});
  OnClick(home, c, [c] { c->BackToMenu(); });

  // The prompt covers the water: a tap anywhere starts.
  SceneObject& prompt = Fill(canvas, "StartText");
  auto* start = prompt.AddComponent<Button>();
  // The prompt is a button in function only, so its press makes no click sound.
  start->clickSound.clear();
  start->onClick.Add(c, [c] { c->StartGame(); });
  // Fully transparent, yet still a target for taps: this image is what lets the whole screen, and
  // not just the card, start the game.
  AddSolid(prompt, {0.0f, 0.0f, 0.0f, 0.0f}).raycastTarget = true;
  SceneObject& card = Node(prompt, "Card", {0.5f, 0.5f}, {620.0f, 170.0f}, {0.0f, -150.0f});
  AddImage(card, "ui_panel_dark");
  AddText(Node(card, "Title", {0.5f, 1.0f}, {580.0f, 60.0f}, {0.0f, -50.0f}), "flappy.tap_to_start", 42.0f, kGold);
  AddText(Node(card, "Hint", {0.5f, 1.0f}, {580.0f, 40.0f}, {0.0f, -110.0f}), "flappy.how_to", 24.0f, kCream);
  c->StartText = &prompt;

  // Comes last because the panel needs the canvas, the manager and the control object, all made
  // above.
  control->gameOvertext = &GameOverPanel(canvas, *c, *control);
}

// Registers the builder under the same scene name that the minigame panel's LoadMiniGame1 loads.
SceneDefRegistrar g_flappy{{std::string(scenes::kFlappyFish), BuildIndexOf(scenes::kFlappyFish), BuildFlappyFish}};

}  // namespace
}  // namespace aq
