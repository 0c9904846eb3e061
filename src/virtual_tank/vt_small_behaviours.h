#pragma once
// Small behaviours the virtual tank's content carries: its feeding panel's food pieces, a label
// that cycles tips, the talking fish's bubble, a timed removal, and an upright lock for labels
// riding on turning fish.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class Label;

// A food piece of the feeding panel. It sits next to the piece's Food_CS, which fish read.
class VT_Food_CS final : public Behaviour {
 public:
  int FoodPoint = 0;
  int FoodPrice = 0;
  bool IsAvaiable = true;

  void OnCreate() override { IsAvaiable = true; }
  void OnCollisionEnter(Collision& collision) override;

 private:
  bool landed_ = false;
};

// Shows its tips one after another every time its label is switched on, then switches it off.
class TipsText_CS final : public Behaviour {
 public:
  std::vector<std::string> tips;
  static constexpr double kTipTime = 8.0, kEmptyTime = 6.0;

  void OnEnable() override;

 private:
  Routine ShowTips();
};

// The bubble over a talking fish: while it eats, one talk in three shows its messages.
class Text_JohnnyVTalk_CS final : public Behaviour {
 public:
  std::vector<std::string> FishMessages;
  Ref<SceneObject> FishObject, TextObject;
  bool IsSaying = false;
  static constexpr double kMessageTime = 5.0;

  void OnCreate() override;
  void Frame() override;

 private:
  Routine ShowTextMessages();
};

class AutoDestroyAfterDelay_CS final : public Behaviour {
 public:
  float DestroyDelayTime = 0.0f;
  void OnCreate() override;
};

// Keeps its object's world rotation and facing as they were at creation, after every frame.
class FixRotation final : public Behaviour {
 public:
  float rotation = 0.0f;
  bool turned = false;
  void OnCreate() override;
  void LateFrame() override;
};

}  // namespace aq

namespace aq {

// A fish's name drawn on the canvas under the fish: it shows the text of the fish's own name
// label, follows it, hides while the fish is hidden and goes with it.
class VT_NameTag final : public Behaviour {
 public:
  Ref<SceneObject> fish;
  static constexpr float kBelow = 0.42f;  // world units under the fish's centre
  void LateFrame() override;
};

}  // namespace aq
