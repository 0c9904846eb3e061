#pragma once
// What the world draws: sprite renderers, animators, line renderers and sorting layers.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/object.h"

namespace aq {

class Engine;

// Sorting layers from back to front; unknown names sort as "Default".
class SortingLayers {
 public:
  static int IndexOf(std::string_view name);
  static const std::vector<std::string>& Names();
};

class SpriteRenderer final : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();          // tint
  Color materialColor = Color::White();  // the material's colour; fades write its alpha
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  // World size to draw at, overriding the sprite's own (0: the sprite's size).
  Vec2 drawSize;

  void SetSprite(std::string_view name);
  const std::string& SpriteName() const;
  void SetSortingLayer(std::string_view name);
  const std::string& SortingLayer() const;
  int SortingLayerIndex() const { return layer_; }

 private:
  int layer_ = 0;
};

// A state of an animator: a clip (or none), its speed and whether it loops.
struct AnimatorState {
  std::string name;
  const AnimationClip* clip = nullptr;
  float speed = 1.0f;
  bool loop = true;
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  ConditionOp op = ConditionOp::If;
  float threshold = 0.0f;
};

// A transition from a state ("" = any state) to another when all its conditions hold.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time at which an exit-time transition may fire
};

// Shared description of an animator: states, default state, transitions. Built by templates.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
  AnimatorState& AddState(std::string_view name, std::string_view clip, bool loop = true, float speed = 1.0f);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  const AnimatorState* FindState(std::string_view name) const;

  // The controller by index, built from the names once it is complete (on its first run) and
  // rebuilt if states or transitions are added later: what each state may leave by, in order,
  // and each condition's parameter slot.
  struct Resolved {
    size_t states = 0, transitions = 0;  // what it was built from
    std::vector<std::vector<int>> leaving;  // per state: its own and any-state transitions
    std::vector<int> target;                // per transition: state index, -1 if unknown
    std::vector<std::vector<int>> slots;    // per transition, per condition: parameter slot
    std::vector<std::string> parameters;    // the names conditions read, by slot
  };
  const Resolved& Resolve() const;
  int StateIndex(const AnimatorState* s) const { return s ? static_cast<int>(s - states.data()) : -1; }
  int ParameterSlot(std::string_view name) const;

 private:
  mutable Resolved resolved_;
};

class Animator final : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  bool unscaledTime = false;
  float speed = 1.0f;

  void SetBool(std::string_view name, bool v);
  void SetInteger(std::string_view name, int v);
  void SetFloat(std::string_view name, float v);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  // Plays a state. Without a start time a state already playing keeps running; with one it
  // restarts there.
  void Play(std::string_view state, int layer = -1, float normalizedTime = -1.0f);
  const std::string& CurrentState() const { return current_; }
  bool IsInState(std::string_view state) const { return current_ == state; }
  float NormalizedTime() const;
  // Advances time, fires transitions and shows the current frame.
  void Advance(float dt);

 private:
  friend void UpdateAnimators(Engine& engine);
  struct Param {
    float value = 0.0f;
    bool trigger = false;
  };
  void OnAttached() override;
  void Enter(const AnimatorState* s, float normalizedTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool SlotsHold(const AnimatorTransition& t, const std::vector<int>& slots) const;
  void ShowFrame();
  // Parameters the controller's conditions read live in slots; any other name in the map.
  void Bind();
  Param& ParamRef(std::string_view name);
  const Param* FindParam(std::string_view name) const;
  // The few parameters no condition reads (or set before the controller came), by name.
  // Recycled storage: a creature made in steady play takes a gone one's memory.
  using Name = std::basic_string<char, std::char_traits<char>, Recycled<char>>;
  using Loose = std::pair<Name, Param>;
  std::vector<Loose, Recycled<Loose>> params_;
  Loose* FindLoose(std::string_view name);
  const Loose* FindLoose(std::string_view name) const;
  // The slots live in the animator itself up to a handful (every controller of the game): the
  // frame's pass over a crowd's animators then reads no block of memory beside each animator.
  class Slots {
   public:
    size_t size() const { return size_; }
    void assign(size_t n, Param p) {
      size_ = n;
      if (n > kInline) {
        spill_.assign(n, p);
      } else {
        spill_.clear();
        for (size_t i = 0; i < n; ++i) inline_[i] = p;
      }
    }
    Param& operator[](size_t i) { return size_ > kInline ? spill_[i] : inline_[i]; }
    const Param& operator[](size_t i) const { return size_ > kInline ? spill_[i] : inline_[i]; }

   private:
    static constexpr size_t kInline = 6;
    size_t size_ = 0;
    Param inline_[kInline];
    std::vector<Param, Recycled<Param>> spill_;
  };
  const AnimatorState* state_ = nullptr;
  float time_ = 0.0f;  // seconds into the current state
  Handle renderer_;
  std::shared_ptr<const AnimatorController> bound_;
  Slots slots_;
  std::string current_;
};

// A two-point line in world space.
class LineRenderer final : public Component {
 public:
  Vec2 points[2];
  float width = 0.02f;
  Color color = Color::White();
  int sortingOrder = 0;
  bool useWorldSpace = true;
  void SetPosition(int i, Vec2 p) { if (i >= 0 && i < 2) points[i] = p; }
  void SetSortingLayer(std::string_view name);
  int SortingLayerIndex() const { return layer_; }

 private:
  int layer_ = 0;
};

// Sort key of an object for picking: its sprite renderer's layer and order; false if none.
bool SortKeyOf(const SceneObject& o, int& layer, int& order);

// Advances every active animator (scaled or unscaled time). Called by the loop.
void UpdateAnimators(Engine& engine);

}  // namespace aq
