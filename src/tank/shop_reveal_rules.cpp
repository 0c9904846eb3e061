/*
 * Picks a rule set by scene name and, when called with it, shows the shop slots whose conditions
 * hold at that moment. Each ApplyRevealRules call makes a fresh Facts and Revealer: the Revealer
 * first asks the controller whether a slot is still hidden, and only then runs the condition,
 * which Facts answers from the scene and remembers for the rest of that call. Nothing is kept here
 * between calls, so the record of open slots lives in the controller alone. The rules only unlock:
 * a fish that dies later does not close a slot again.
 */
#include "tank/shop_reveal_rules.h"

#include <array>
#include <initializer_list>
#include <optional>

#include "tank/creature_census.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

using S = ShopSlot;
constexpr std::string_view kGuppy = "guppy";
constexpr int kMedium = 2, kLarge = 3;  // a guppy's animation "State" once it has grown

struct SceneRules {
  std::string_view scene;
  RevealRules rules;
};
// A scene without a row gets RevealRules::None, so a new tank needs one here before its shop opens
// by rule. The size is written out, and a row beyond it does not compile until the number is
// raised.
constexpr std::array<SceneRules, 20> kSceneRules = {{
    {"Adventure_Tank1_1", RevealRules::Tank1_1}, {"Adventure_Tank1_2", RevealRules::Tank1_2},
    {"Adventure_Tank1_3", RevealRules::World1},  {"Adventure_Tank1_4", RevealRules::World1},
    {"Adventure_Tank1_5", RevealRules::World1},  {"Adventure_Tank2_1", RevealRules::Tank2_1},
    {"Adventure_Tank2_2", RevealRules::World2},  {"Adventure_Tank2_3", RevealRules::World2},
    {"Adventure_Tank2_4", RevealRules::World2},  {"Adventure_Tank2_5", RevealRules::World2},
    {"Adventure_Tank3_1", RevealRules::Tank3_1}, {"Adventure_Tank3_2", RevealRules::World3},
    {"Adventure_Tank3_3", RevealRules::World3},  {"Adventure_Tank3_4", RevealRules::World3},
    {"Adventure_Tank3_5", RevealRules::World3},  {"Adventure_Tank4_1", RevealRules::Tank4_1},
    {"Adventure_Tank4_2", RevealRules::World4},  {"Adventure_Tank4_3", RevealRules::World4},
    {"Adventure_Tank4_4", RevealRules::World4},  {"Adventure_Tank4_5", RevealRules::World4},
}};

// One frame's look at the tank: each question is asked of the scene at most once.
class Facts {
 public:
  bool G2() { return Ask(g2_, [] { return HasLiveGuppyInState(kMedium); }); }
  bool G3() { return Ask(g3_, [] { return HasLiveGuppyInState(kLarge); }); }
  bool B2() { return Ask(b2_, [] { return HasLiveBreederInState(2); }); }
  bool Exists(Creature c) {
    return Ask(exists_[static_cast<size_t>(c)], [c] { return HasLiveCreature(c); });
  }

 private:
  template <class F>
  static bool Ask(std::optional<bool>& memo, F&& f) {
    // An empty optional means not asked yet, so a false answer is remembered just like a true one
    // and the scene is not searched again.
    if (!memo) memo = f();
    return *memo;
  }
  std::optional<bool> g2_, g3_, b2_;
  // Indexed by the value of Creature, whose five kinds run from 0 to 4. A sixth kind needs a sixth
  // entry, or Exists reads past the end.
  std::array<std::optional<bool>, 5> exists_;
};

class Revealer {
 public:
  explicit Revealer(SceneManager_Adventure& tank) : tank_(tank) {}
  // Reveals the slot when it is hidden and the condition holds; the condition is not asked
  // about a slot already shown.
  template <class F>
  void On(ShopSlot s, F&& condition) {
    if (!tank_.IsSlotUnlocked(s) && condition()) tank_.UnlockSlot(s);
  }
  bool NoneOf(std::initializer_list<ShopSlot> slots) const {
    for (ShopSlot s : slots)
      if (tank_.IsSlotUnlocked(s)) return false;
    return true;
  }
  // Several slots that open together, when none of `guard` is shown yet.
  template <class F>
  void Together(std::initializer_list<ShopSlot> guard, std::initializer_list<ShopSlot> slots, F&& condition) {
    // Where On judges a slot alone, one shown guard slot here stops the whole group, and the
    // condition is then not asked.
    if (NoneOf(guard) && condition())
      for (ShopSlot s : slots) tank_.UnlockSlot(s);
  }
  // The group rule: food, food limit and slot 4 open together on a large guppy.
  void GroupRule(Facts& f) {
    // Slot5 is not in the guard, so having it open early does not hold these three back.
    Together({S::Slot2, S::Slot3, S::Slot4}, {S::Slot2, S::Slot3, S::Slot4}, [&] { return f.G3(); });
  }
  int FoodLevel() const { return tank_.foodLevel; }

 private:
  SceneManager_Adventure& tank_;
};

}  // namespace

RevealRules RevealRulesFor(std::string_view scene) {
  for (const SceneRules& r : kSceneRules)
    if (r.scene == scene) return r.rules;
  return RevealRules::None;
}

// The stock table sells its goods under the same strings, so a rename has to be made in both
// places.
std::string_view CreatureTemplate(Creature c) {
  switch (c) {
    case Creature::Carnivore: return "oscar";
    case Creature::Breeder: return "breeder";
    case Creature::StarCatcher: return "starcatcher";
    case Creature::GrubGrubber: return "grubgrubber";
    case Creature::Gekko: return "gekko";
  }
  return {};
}

bool HasLiveGuppyInState(int state) { return HasLive(kGuppy, state); }

bool HasLiveBreederInState(int state) { return HasLive(CreatureTemplate(Creature::Breeder), state); }

bool HasLiveCreature(Creature c) { return HasLive(CreatureTemplate(c)); }

void ApplyRevealRules(RevealRules rules, SceneManager_Adventure& tank) {
  if (rules == RevealRules::None) return;
  Facts f;
  Revealer r(tank);
  auto g2 = [&] { return f.G2(); };
  auto g3 = [&] { return f.G3(); };
  auto b2 = [&] { return f.B2(); };
  // The inner lambda copies c, because the parameter is gone by the time the condition runs; f
  // outlives both and is held by reference.
  auto exists = [&](Creature c) { return [&f, c] { return f.Exists(c); }; };
  switch (rules) {
    case RevealRules::None:
      break;
    case RevealRules::Tank1_1:
      r.On(S::Slot1, g2);
      r.On(S::Egg, g3);
      break;
    case RevealRules::Tank1_2:
      r.On(S::Slot1, g2);
      r.On(S::Slot2, g3);
      r.On(S::Slot3, [&] { return r.FoodLevel() == 2; });
      r.On(S::Egg, [&] { return r.FoodLevel() == 2; });
      break;
    case RevealRules::World1:
      r.On(S::Slot1, g2);
      // Three separate tests rather than a group, so a slot that is already open does not hold
      // back the other two.
      r.On(S::Slot2, g3);
      r.On(S::Slot3, g3);
      r.On(S::Slot4, g3);
      // Slot4, opened just above, sells the carnivore in these tanks.
      r.Together({S::Gun, S::Egg}, {S::Gun, S::Egg}, exists(Creature::Carnivore));
      break;
    case RevealRules::Tank2_1:
      r.On(S::Slot1, g2);
      r.Together({S::Slot2, S::Slot3, S::Slot4, S::Egg}, {S::Slot2, S::Slot3, S::Slot4, S::Egg}, g3);
      break;
    case RevealRules::World2:
      r.On(S::Slot1, g2);
      r.Together({S::Slot2, S::Slot3, S::Slot4, S::Slot5}, {S::Slot2, S::Slot3, S::Slot4, S::Slot5}, g3);
      r.Together({S::Gun, S::Egg}, {S::Gun, S::Egg}, exists(Creature::StarCatcher));
      break;
    case RevealRules::Tank3_1:
      r.On(S::Slot1, g2);
      r.GroupRule(f);
      r.On(S::Egg, exists(Creature::GrubGrubber));
      break;
    case RevealRules::World3:
      r.On(S::Slot1, g2);
      r.GroupRule(f);
      // The stock links these steps: Slot4 sells the grub grubber that opens Slot5, and Slot5
      // sells the gekko that opens the gun and the egg.
      r.On(S::Slot5, exists(Creature::GrubGrubber));
      r.Together({S::Gun, S::Egg}, {S::Gun, S::Egg}, exists(Creature::Gekko));
      break;
    case RevealRules::Tank4_1:
      // Slot1 sells the breeder in world 4 but opens on one that is already medium, while
      // GroupRule still waits for a large guppy.
      r.On(S::Slot1, b2);
      r.GroupRule(f);
      r.On(S::Egg, exists(Creature::Carnivore));
      break;
    case RevealRules::World4:
      r.On(S::Slot1, b2);
      r.GroupRule(f);
      r.Together({S::Slot5, S::Gun, S::Egg}, {S::Slot5, S::Gun, S::Egg}, exists(Creature::Carnivore));
      break;
  }
}

}  // namespace aq
