#pragma once
// Bilaterus: a chain of 8 segments with a head at each end. The segments follow the one before
// them; the leading head hunts with its own Alien_CS. When it dies the tail head wakes, takes
// the "Enemy" tag and leads the chain the other way; when that one dies too, the body falls apart.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class Alien_CS;
class Body;

class Bilaterus_CS final : public Behaviour {
 public:
  bool isHead = false, isTail = false;
  Ref<SceneObject> FollowPart;
  float followSpeed = 0.0f;
  Ref<Body> rb;
  bool isDeath = false;
  std::vector<Ref<SceneObject>> Parts;  // head first, tail last
  Ref<SceneObject> SelfObject;          // the creature's root
  Ref<Alien_CS> aliencs;

  static constexpr int kSegments = 8;
  static constexpr float kFollowSpeed = 2.0f;
  static constexpr float kFallGravity = 0.5f;
  static constexpr double kFallApart = 3.0;

  void OnCreate() override;
  void Frame() override;

 private:
  Bilaterus_CS* Segment(int i) const;
  void TailTakesOver();
  void FallApart();
};

}  // namespace aq
