#include "minigames/bird.h"

#include "minigames/flappy_shell_cs.h"
#include "minigames/game_control.h"
#include "minigames/scene_manager_flappy_fish.h"
#include "platform/input.h"
#include "platform/world.h"

namespace aq {

void Bird::OnCreate() {
  sceneManager_FlappyFish = FindObject<SceneManager_FlappyFish>();
  anim = GetComponent<Animator>();
  rb2d = GetComponent<Body>();
  au = GetComponent<AudioSource>();
}

void Bird::Frame() {
  if (isDead || !Input().PressedThisFrame()) return;
  // Before the start the fish floats weightless: a kick then would carry it off for good.
  SceneManager_FlappyFish* s = sceneManager_FlappyFish.Get();
  if (s && !s->GameStarted) return;
  if (AudioSource* a = au.Get()) a->PlayOneShot(au_flap);
  if (Body* b = rb2d.Get()) {
    b->SetVelocity({0.0f, 0.0f});
    b->AddForce({0.0f, upForce});
  }
}

void Bird::OnCollisionEnter(Collision&) {
  if (Body* b = rb2d.Get()) b->SetVelocity({0.0f, 0.0f});
  // Landing on the floor after a crash is not a second death.
  if (isDead) return;
  isDead = true;
  if (SceneManager_FlappyFish* s = sceneManager_FlappyFish.Get()) s->GameOver = true;
  if (Animator* a = anim.Get()) a->SetTrigger("Die");
  if (AudioSource* a = au.Get()) a->PlayOneShot(au_die);
  if (GameControl* g = GameControl::Instance()) g->BirdDied();
}

void Bird::OnTriggerEnter(Collider& other) {
  if (!other.Object().CompareTag("Shell")) return;
  if (auto* shell = other.Object().GetComponent<FlappyShell_CS>()) shell->Clicked = true;
}

}  // namespace aq
