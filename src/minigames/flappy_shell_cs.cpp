/*
 * Carries a caught shell from the playfield to the balance label and pays it in. OnCreate finds
 * the body, the balance keeper and its label; Frame idles until other code sets Clicked, then
 * takes the shell out of the simulation and steps it towards the label. Arrival sets Collected,
 * which stops further steps and keeps UpdateShells to one call.
 */
#include "minigames/flappy_shell_cs.h"

#include "minigames/scene_manager_minigame.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/game_manager.h"

namespace aq {

namespace {
constexpr float kLeftEdge = -10.0f;
constexpr float kFlightShare = 0.18f;
constexpr float kArrival = 0.05f;
constexpr double kRemoveAfter = 1.0;
}  // namespace

Vec2 WorldPointUnder(const SceneObject& o) {
  if (auto* rt = o.GetComponent<RectTransform>())
    return Camera::ScreenToWorld(Canvas::CanvasToScreen(rt->CanvasRect().Center()));
  return o.transform.Position().xy();
}

void FlappyShell_CS::OnCreate() {
  rb2d = GetComponent<Body>();
  if (GameManager* gm = GameManager::Find()) gameManager = &gm->Object();
  if (auto* m = FindObject<SceneManager_Minigame>()) {
    sceneManager_Minigame = m;
    if (Label* l = m->TextShells.Get()) ShellTextObject = &l->Object();
  }
}

void FlappyShell_CS::Frame() {
  SceneObject& o = Object();
  if (o.transform.Position().x < kLeftEdge) {
    Destroy(&o);
    return;
  }
  if (!Clicked || Collected) return;
  if (!flying_) {
    flying_ = true;
    if (Body* b = rb2d.Get()) b->SetSimulated(false);
    if (auto* a = GetComponent<AudioSource>()) a->Play();
  }
  SceneObject* label = ShellTextObject.Get();
  if (!label) return;
  const Vec2 target = WorldPointUnder(*label);
  const Vec3 at = o.transform.Position();
  // Covers 18 % of the gap, so 10 units shrink to 8.2, then 6.72, without reaching zero; kArrival
  // is what ends the flight.
  const Vec2 next = at.xy() + (target - at.xy()) * kFlightShare;
  o.transform.SetPosition({next.x, next.y, at.z});
  if (Vec2::Distance(next, target) > kArrival) return;
  Collected = true;
  if (auto* r = GetComponent<SpriteRenderer>()) r->SetEnabled(false);
  if (SceneManager_Minigame* m = sceneManager_Minigame.Get()) m->UpdateShells(MoneyValue);
  // The hidden object lives one second longer, so its AudioSource is not cut off at the moment of
  // arrival.
  Destroy(&o, kRemoveAfter);
}

}  // namespace aq
