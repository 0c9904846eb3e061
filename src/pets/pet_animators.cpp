#include "pets/pet_animators.h"

#include <string>
#include <vector>

namespace aq {
namespace {

enum class After {
  Swim,      // plays once, then back to swimming
  Hold,      // stays on its last frame until the code plays another state
  TurnEnd,   // a turn animation: back to swimming when "isTurning" clears
  WhileBool  // entered while a bool is set, left (to `next`) when it clears
};

struct PetStateDef {
  std::string_view pet;
  std::string_view state;
  After after;
  std::string_view param = {};  // WhileBool
  std::string_view next = {};   // WhileBool: where it goes when the bool clears; empty: swimming
};

// The states each pet's code plays or its parameters drive, beyond swimming and turning.
constexpr PetStateDef kStates[] = {
    {"stinky", "stinky_hide", After::Hold},
    {"stinky", "stinky_unhide", After::Swim},
    {"niko", "niko_open_pearl", After::Hold},
    {"niko", "niko_open", After::Hold},
    {"niko", "niko_close_pearl", After::Swim},
    {"niko", "niko_close", After::Swim},
    {"seymour", "seymour_turn", After::TurnEnd},
    {"itchy", "itchy_attack", After::Swim},
    {"rufus", "rufus_attack", After::Swim},
    {"gash", "gash_attack", After::Swim},
    {"wadsworth", "wadsworth_protect", After::WhileBool, "isProtecting", "wadsworth_release"},
    {"wadsworth", "wadsworth_release", After::Swim},
    {"rhubarb", "rhubarb_snap", After::Swim},
    {"prego", "prego_givebirth", After::Swim},
    {"zorf", "zorf_turn", After::TurnEnd},
    {"zorf", "zorf_fed", After::WhileBool, "isFed"},
    {"meryl", "meryl_turn", After::TurnEnd},
    {"meryl", "meryl_sing", After::WhileBool, "isSing"},
    {"shrapnel", "shrapnel_turn", After::TurnEnd},
    {"nostradamus", "nostradamus_sneeze", After::Swim},
};

void Cond(AnimatorTransition& t, std::string_view param, ConditionOp op, float threshold = 0.0f) {
  t.conditions.push_back({std::string(param), op, threshold});
}

AnimatorTransition& AtEnd(AnimatorController& c, const std::string& from, const std::string& to) {
  AnimatorTransition& t = c.AddTransition(from, to);
  t.hasExitTime = true;
  t.exitTime = 1.0f;
  return t;
}

// Stanley fights in another shape: "Transform" and "TransformBack" switch between the two.
void StanleyShapes(AnimatorController& c, const std::string& swim) {
  c.AddState("stanley_transform", "stanley_transform", false);
  c.AddState("stanley_fight", "stanley_fight");
  c.AddState("stanley_transformback", "stanley_transformback", false);
  c.AddState("stanley_attack", "stanley_attack", false);
  AtEnd(c, "stanley_attack", "stanley_fight");
  Cond(c.AddTransition("", "stanley_transform"), "Transform", ConditionOp::If);
  AtEnd(c, "stanley_transform", "stanley_fight");
  Cond(c.AddTransition("stanley_fight", "stanley_transformback"), "TransformBack", ConditionOp::If);
  Cond(c.AddTransition("stanley_attack", "stanley_transformback"), "TransformBack", ConditionOp::If);
  AtEnd(c, "stanley_transformback", swim);
}

}  // namespace

std::shared_ptr<const AnimatorController> PetController(std::string_view petName) {
  auto c = std::make_shared<AnimatorController>();
  const std::string swim(petName), turn = swim + "turn";
  c->name = swim;
  c->AddState(swim, swim + "swim");
  c->AddState(turn, turn, false);
  c->defaultState = swim;
  Cond(c->AddTransition(swim, turn), "isTurning", ConditionOp::If);
  Cond(c->AddTransition(turn, swim), "isTurning", ConditionOp::IfNot);
  for (const PetStateDef& d : kStates) {
    if (d.pet != petName) continue;
    const std::string state(d.state);
    c->AddState(state, state, d.after == After::WhileBool);
    switch (d.after) {
      case After::Swim: AtEnd(*c, state, swim); break;
      case After::Hold: break;
      case After::TurnEnd: Cond(c->AddTransition(state, swim), "isTurning", ConditionOp::IfNot); break;
      case After::WhileBool:
        Cond(c->AddTransition(swim, state), d.param, ConditionOp::If);
        Cond(c->AddTransition(state, d.next.empty() ? swim : std::string(d.next)), d.param, ConditionOp::IfNot);
        break;
    }
  }
  if (petName == "stanley") StanleyShapes(*c, swim);
  return c;
}

std::shared_ptr<const AnimatorController> PetEffectController(std::string_view clip) {
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(clip);
  c->AddState(clip, clip);
  c->defaultState = std::string(clip);
  return c;
}

std::shared_ptr<const AnimatorController> StanleyBallsController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "balls_0";
  for (int i = 0; i < 3; ++i) {
    const std::string s = "balls_" + std::to_string(i);
    c->AddState(s, s);
    // "State" 1 to 3 picks a virtual ball fish's look; 0 leaves it to the code.
    Cond(c->AddTransition("", s), "State", ConditionOp::Equals, static_cast<float>(i + 1));
  }
  c->defaultState = "balls_0";
  return c;
}

}  // namespace aq
