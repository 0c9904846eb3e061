// The boss room as a scene: the fish the player defends, a shop bar that shows only the egg
// slot (opened by the boss's death), and the game-over panel "Canvas_GameOver" under
// "UI_Container" that the boss opens when the last fish is gone.
#include <string>
#include <string_view>

#include "aliens/game_over_box.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/canvas_options_menu.h"
#include "shell/scene_flow.h"
#include "shell/ui_kit.h"
#include "tank/tank_canvas.h"
#include "tank/tank_scene_hooks.h"
#include "tank/tank_table.h"

namespace aq {
namespace {

// Ten guppies spread over the tank, so a fight that goes badly still has fish to save.
constexpr Vec2 kFish[] = {{-2.6f, 0.6f}, {-2.0f, -0.9f}, {-1.4f, -0.2f}, {-0.8f, 0.5f}, {-0.2f, -1.0f},
                          {0.4f, 0.7f},  {1.0f, -0.4f},  {1.6f, 0.3f},   {2.1f, -0.8f}, {2.6f, 0.5f}};

// The panel's buttons: the game is paused under it, so both put time back first.
class BossGameOver_CS final : public Behaviour {
 public:
  void Restart() {
    if (auto* options = FindObject<Canvas_OptionsMenu_CS>()) {
      options->RestartLevel();
      return;
    }
    Time::SetScale(1.0f);
    Scenes::Load(Scenes::ActiveName());
  }
  void MainMenu() {
    Time::SetScale(1.0f);
    Scenes::Load(scenes::kMainMenu);
  }
};

void PlaceFish(Scene& scene) {
  for (const Vec2& at : kFish) scene.Place("guppy", "Guppy (Initial)", Vec3(at));
}

// The room sells nothing but the egg: the other slots' backs go, the egg's stays locked-looking
// until the boss's death opens the slot over it.
void OnlyTheEggSlot(SceneObject& canvas) {
  SceneObject* bar = canvas.transform.Find("MenuBar");
  if (!bar) return;
  for (const char* slot : kSlotNames) {
    if (std::string_view(slot) == "SlotEgg") continue;
    if (SceneObject* back = bar->transform.Find(std::string("SlotBack_") + slot)) back->SetActive(false);
    if (SceneObject* s = bar->transform.Find(slot)) s->SetActive(false);
  }
}

void BuildGameOverPanel(Scene& scene) {
  SceneObject& container = ui::MakeCanvas(scene.Create("UI_Container"), 20);
  SceneObject& panel = ui::Fill(container, "Canvas_GameOver");
  auto* behaviour = panel.AddComponent<BossGameOver_CS>();
  ui::Blocker(panel);
  BuildGameOverBox(panel, {"Box", {640.0f, 340.0f}, {}, "boss.gameover_title", "boss.gameover_body"}, behaviour,
                   [behaviour] { behaviour->Restart(); }, [behaviour] { behaviour->MainMenu(); });
  auto* au = panel.AddComponent<AudioSource>();
  au->SetClip("fx_gameover");
  au->playOnAwake = true;
  panel.SetActive(false);
}

TankSceneAdditionDef g_bossRoom{std::string(kBossRoomScene), [](TankSceneParts& p) {
                                  PlaceFish(p.scene);
                                  OnlyTheEggSlot(p.canvas);
                                  BuildGameOverPanel(p.scene);
                                }};

}  // namespace
}  // namespace aq
