#pragma once
// Niko: a clam at a fixed place of each world's backdrop (in the virtual tank, of the chosen
// backdrop). It does not wander. Its pearl cycle is added with the coin pets' abilities.
#include <string>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class Animator;
class AudioSource;

class Niko_CS final : public Behaviour {
 public:
  static constexpr float kFirstHatch = 34.0f;
  static constexpr float kOpenTime = 5.0f;

  bool IsInVirtualTank = false;
  bool isOpen = false;
  bool HasPearl = false;
  float HatchTimer = kFirstHatch;
  float CloseTimer = kOpenTime;
  Ref<Animator> anim;
  const Template* PearlPrefab = nullptr;  // template data: a coin
  Ref<SceneObject> Pearl;
  Ref<AudioSource> au;
  std::string nikoOpen, nikoClose;        // template data

  void OnCreate() override;
  // Places Niko by the stored virtual-tank backdrop; other backdrops leave it where it is.
  void VirtualTankPositionCheck();
  // Where Niko sits in a scene of this name; false when the name names no world.
  static bool PlaceForScene(std::string_view sceneName, Vec2& out);
  static bool PlaceForBackdrop(int backdrop, Vec2& out);
};

}  // namespace aq
