#pragma once
// The player's fish in flappy fish: each press stops its fall and kicks it up; touching anything
// solid ends the game; swimming into a shell collects it.
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace aq {

class SceneManager_FlappyFish;

class Bird final : public Behaviour {
 public:
  float upForce = 200.0f;
  bool isDead = false;
  Ref<SceneManager_FlappyFish> sceneManager_FlappyFish;
  Ref<Animator> anim;
  Ref<Body> rb2d;
  Ref<AudioSource> au;
  const AudioClip* au_flap = nullptr;
  const AudioClip* au_die = nullptr;

  void OnCreate() override;
  void Frame() override;
  void OnCollisionEnter(Collision& c) override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace aq
