#pragma once
// Gus: an alien that eats food before fish and is hurt by every piece it eats. While it lives the
// player's taps drop free food instead of shooting, so feeding it is the way to beat it.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class Alien_CS;
class Animator;
class AudioSource;
class SceneManager_Adventure;

class Gus_CS final : public Behaviour {
 public:
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<AudioSource> au;
  Ref<Animator> anim;
  std::string fx_eat = "fx_gus_eat";

  void OnCreate() override;
  // Called by the alien when it reaches a food piece.
  void GusEat();
};

}  // namespace aq
