#pragma once
// Niko: a clam at a fixed place of each world's backdrop (in the virtual tank, of the chosen
// backdrop). It does not wander. 34 s after it arrives, and 40 s after each closing, it opens for
// 5 s holding out a pearl; a tap takes the pearl, which then flies to the money like a tapped coin.
#include <string>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace aq {

class Animator;
class AudioSource;

class Niko_CS final : public Behaviour {
 public:
  static constexpr float kFirstHatch = 34.0f;
  static constexpr float kNextHatch = 40.0f;
  static constexpr float kOpenTime = 5.0f;
  static constexpr int kVirtualPearlValue = 10;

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
  // Timers run in frame time.
  void Frame() override;
  void OnPointerClick(PointerEvent& e) override;
  // Places Niko by the stored virtual-tank backdrop; other backdrops leave it where it is.
  void VirtualTankPositionCheck();
  // Where Niko sits in a scene of this name; false when the name names no world.
  static bool PlaceForScene(std::string_view sceneName, Vec2& out);
  static bool PlaceForBackdrop(int backdrop, Vec2& out);

 private:
  // The frame after the tap: the pearl leaves the shell and is collected.
  Routine SendPearl(Ref<SceneObject> pearl);
  void SetLayer(std::string_view layer);
  void SetTapArea();
};

}  // namespace aq
