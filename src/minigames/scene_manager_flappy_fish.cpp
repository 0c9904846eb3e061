/*
 * Drives a flappy fish round from waiting to leaving. The shell timer runs from OnCreate, but
 * SpawnShells returns early until StartGame sets GameStarted, which also gives the bird its
 * gravity and wakes the column pool. GameOver is only read here: once set, it freezes the camera
 * and stops new shells. Both ways out are scene loads.
 */
#include "minigames/scene_manager_flappy_fish.h"

#include <string>

#include "minigames/scene_manager_minigame.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"

namespace aq {

namespace {
constexpr double kShellPeriod = 3.0;
constexpr float kShellSpread = 2.0f;
constexpr float kCameraLead = 0.5f;
}  // namespace

void SceneManager_FlappyFish::OnCreate() {
  // The timer counts from scene creation, not from the start of play: after a start at 4 s the
  // first shell comes at the 6 s tick.
  InvokeRepeating("SpawnShells", 0.0, kShellPeriod, &SceneManager_FlappyFish::SpawnShells);
  if (Label* l = TextShells.Get()) l->text = std::to_string(Prefs::GetInt(keys::kShells));
  if (Label* l = TextBest.Get()) {
    // With no best stored yet the label is hidden instead of showing 0.
    const bool has = Prefs::HasKey(keys::kFlappyFishBest);
    l->text = has ? Tr("flappy.best") + std::to_string(Prefs::GetInt(keys::kFlappyFishBest)) : "";
    l->Object().SetActive(has);
  }
}

void SceneManager_FlappyFish::Frame() {
  if (GameOver) return;
  // Follows x alone; y stays 0, so the view does not bob with the fish.
  if (SceneObject* p = Player.Get()) Camera::SetCenter({p->transform.Position().x + kCameraLead, 0.0f});
}

void SceneManager_FlappyFish::OnDestroy() {
  // The camera is shared by every scene; the next one expects it centred.
  Camera::SetCenter({0.0f, 0.0f});
}

void SceneManager_FlappyFish::StartGame() {
  // Later calls in the same round change nothing.
  if (GameStarted) return;
  if (SceneObject* s = StartText.Get()) s->SetActive(false);
  GameStarted = true;
  if (SceneObject* b = Bird.Get())
    if (Body* body = b->GetComponent<Body>()) body->SetGravityScale(1.0f);
  if (SceneObject* pool = ColumnPoolObject.Get()) pool->SetActive(true);
}

void SceneManager_FlappyFish::RestartFlappy() { Scenes::Load(Scenes::ActiveIndex()); }

void SceneManager_FlappyFish::BackToMenu() { Scenes::Load(scenes::kMainMenu); }

void SceneManager_FlappyFish::SpawnShells() {
  if (!GameStarted || GameOver || shells.empty()) return;
  SceneObject* at = ShellSpawnPos.Get();
  if (!at) return;
  // The integer range leaves out its upper end, so the pick is a valid index; the empty list was
  // turned away above.
  const int pick = Random::Range(0, static_cast<int>(shells.size()));
  const Template* t = shells[static_cast<size_t>(pick)];
  if (!t) return;
  Instantiate(*t, Vec3{at->transform.Position().x, Random::Range(-kShellSpread, kShellSpread), 0.0f});
}

void SceneManager_FlappyFish::UpdateShells(int value) {
  const int stored = AddStoredShells(value);
  if (Label* l = TextShells.Get()) l->text = std::to_string(stored);
}

}  // namespace aq
