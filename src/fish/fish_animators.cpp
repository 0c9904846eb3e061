/*
 * Builds the state machines that animate the fish and other creatures, and shares one controller
 * among those asking for the same key. Each public function passes a key and a build step to
 * Cached, which runs the step only when it has no usable controller. States name their clips, and
 * transitions react to "State", "isTurning" and "isEating". Die states have no transitions in or
 * out, so they must be started by name and are left the same way.
 */
#include "fish/fish_animators.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fish/breeder.h"
#include "fish/guppy.h"
#include "platform/assets.h"

namespace aq {
namespace {

using Build = std::function<void(AnimatorController&)>;

// One controller per key, remade when the art was loaded after it was first built (tests and
// tools may load the sheets late), so copies never keep clip-less states.
std::shared_ptr<const AnimatorController> Cached(const std::string& key, const Build& build) {
  static std::unordered_map<std::string, std::shared_ptr<AnimatorController>> cache;
  static uint64_t generation = Assets::Generation();
  if (generation != Assets::Generation()) {  // the clips were freed: build again
    cache.clear();
    generation = Assets::Generation();
  }
  // The first request for a key creates an empty slot, so a null pointer here means not built yet.
  auto& slot = cache[key];
  if (slot) {
    const AnimatorState* first = slot->FindState(slot->defaultState);
    // Stale means the default state has no clip although sprites are loaded and the clip named by
    // the controller now exists. That last test stops a rebuild on every call when the art simply
    // lacks the clip. It relies on each build step setting the controller's name to its default
    // state's clip.
    const bool stale = first && !first->clip && !slot->states.empty() && Assets::SpriteCount() > 0 &&
                       Assets::GetClip(slot->name) != nullptr;
    if (!stale) return slot;
  }
  // A new object is made rather than the old one refilled, so creatures still holding the old
  // controller are not changed underneath.
  slot = std::make_shared<AnimatorController>();
  build(*slot);
  return slot;
}

void Cond(AnimatorTransition& t, std::string_view param, ConditionOp op, float threshold = 0.0f) {
  t.conditions.push_back({std::string(param), op, threshold});
}

// Entry 0 is a filler so that sizes 1 to 5 index directly: size 3 gives "large" and so the clip
// "largeswim".
constexpr std::array<std::string_view, 6> kSizeClips = {"", "small", "medium", "large", "king", "star"};

}  // namespace

std::shared_ptr<const AnimatorController> GuppyController() {
  return Cached("guppy", [](AnimatorController& c) {
    c.name = "smallswim";  // a clip of the first state: tells whether the art was there
    for (int n = 1; n <= 5; ++n) {
      const std::string clip(kSizeClips[static_cast<size_t>(n)]);
      c.AddState(GuppySwimState(n), clip + "swim");
      // The state name keeps "smallturn" for every size and only the clip changes: "smallturn_3"
      // plays "largeturn".
      c.AddState("smallturn_" + std::to_string(n), clip + "turn", false);
      c.AddState(GuppyEatState(n), clip + "eat");
      c.AddState(GuppyDieState(n), clip + "die", false);
    }
    c.defaultState = std::string(GuppySwimState(1));
    for (int n = 1; n <= 5; ++n) {
      const std::string swim(GuppySwimState(n)), turn = "smallturn_" + std::to_string(n);
      Cond(c.AddTransition(swim, turn), "isTurning", ConditionOp::If);
      Cond(c.AddTransition(turn, swim), "isTurning", ConditionOp::IfNot);
      // Only the way out of eating is wired; the eat state of the right size has to be started by
      // name.
      Cond(c.AddTransition(GuppyEatState(n), swim), "isEating", ConditionOp::IfNot);
      // Size changes leave from swim states only. A fish whose "State" becomes 2 while eating at
      // size 1 first returns to swim 1, then moves to swim 2. Skipping its own size avoids a
      // transition from a state to itself whose condition would keep holding.
      for (int m = 1; m <= 5; ++m)
        if (m != n) Cond(c.AddTransition(swim, GuppySwimState(m)), "State", ConditionOp::Equals, float(m));
    }
  });
}

std::shared_ptr<const AnimatorController> OneSizeController(std::string_view name, std::string_view clipPrefix) {
  const std::string n(name), p(clipPrefix);
  // The name alone is the key, so a second call with the same name and another prefix gets the
  // first controller back.
  return Cached(n, [n, p](AnimatorController& c) {
    c.name = p + "swim";
    c.AddState(n, p + "swim");
    c.AddState(n + "_turn", p + "turn", false);
    c.AddState(n + "_eat", p + "eat", false);
    c.AddState(n + "_die", p + "die", false);
    c.defaultState = n;
    Cond(c.AddTransition(n, n + "_turn"), "isTurning", ConditionOp::If);
    Cond(c.AddTransition(n + "_turn", n), "isTurning", ConditionOp::IfNot);
    // The bite plays through once, then swimming resumes.
    AnimatorTransition& back = c.AddTransition(n + "_eat", n);
    // Exit time and condition work together: the bite must have played to its end and "isEating"
    // must be down before swimming resumes.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    Cond(back, "isEating", ConditionOp::IfNot);
  });
}

std::shared_ptr<const AnimatorController> WandererController(std::string_view codeName, std::string_view swimClip,
                                                             std::string_view turnClip) {
  const std::string n(codeName), s(swimClip), t(turnClip);
  // The "wanderer:" prefix keeps this controller apart from a one-size controller of the same
  // name. Nothing here leads into the turn state, so it has to be started by name; lowering
  // "isTurning" ends it.
  return Cached("wanderer:" + n, [n, s, t](AnimatorController& c) {
    c.name = s;
    c.AddState(n, s);
    c.AddState(n + "_turn", t, false);
    c.defaultState = n;
    AnimatorTransition& back = c.AddTransition(n + "_turn", n);
    Cond(back, "isTurning", ConditionOp::IfNot);
  });
}

}  // namespace aq

namespace aq {

std::shared_ptr<const AnimatorController> BreederController() {
  // As with the guppy sizes, entry 0 is a filler: size 2 gives "breedermid", so "breederturn_2"
  // plays "breedermidturn".
  static constexpr std::array<std::string_view, 4> kClips = {"", "breeder", "breedermid", "breederbig"};
  return Cached("breeder", [](AnimatorController& c) {
    c.name = "breederswim";
    for (int n = 1; n <= 3; ++n) {
      const std::string clip(kClips[static_cast<size_t>(n)]);
      c.AddState(BreederSwimState(n), clip + "swim");
      c.AddState("breederturn_" + std::to_string(n), clip + "turn", false);
      c.AddState(BreederEatState(n), clip + "eat");
      c.AddState(BreederDieState(n), clip + "die", false);
    }
    c.defaultState = std::string(BreederSwimState(1));
    for (int n = 1; n <= 3; ++n) {
      const std::string swim(BreederSwimState(n)), turn = "breederturn_" + std::to_string(n);
      Cond(c.AddTransition(swim, turn), "isTurning", ConditionOp::If);
      Cond(c.AddTransition(turn, swim), "isTurning", ConditionOp::IfNot);
      Cond(c.AddTransition(BreederEatState(n), swim), "isEating", ConditionOp::IfNot);
      // Three sizes give six transitions, again from swim states only, so growth during a turn or
      // a bite shows once swimming resumes.
      for (int m = 1; m <= 3; ++m)
        if (m != n) Cond(c.AddTransition(swim, BreederSwimState(m)), "State", ConditionOp::Equals, float(m));
    }
  });
}

std::shared_ptr<const AnimatorController> OneSizeController(std::string_view name, std::string_view clipPrefix,
                                                            std::initializer_list<std::string_view> extras) {
  const std::string n(name), p(clipPrefix);
  std::vector<std::string> more(extras.begin(), extras.end());
  // The extras join the key: "grubgrubber" with "crunch" becomes "grubgrubber:crunch". With no
  // extras the key equals that of the two-argument overload, so use a given name with only one of
  // the two; otherwise whichever is built first serves both, with or without the transition into
  // eating.
  std::string key = n;
  for (const std::string& e : more) key += ":" + e;
  return Cached(key, [n, p, more](AnimatorController& c) {
    c.name = p + "swim";
    c.AddState(n, p + "swim");
    c.AddState(n + "_turn", p + "turn", false);
    c.AddState(n + "_eat", p + "eat", false);
    c.AddState(n + "_die", p + "die", false);
    for (const std::string& e : more) c.AddState(n + "_" + e, p + e, false);
    c.defaultState = n;
    Cond(c.AddTransition(n, n + "_turn"), "isTurning", ConditionOp::If);
    // These creatures only raise "isEating": the mouth opens by itself.
    Cond(c.AddTransition(n, n + "_eat"), "isEating", ConditionOp::If);
    Cond(c.AddTransition(n + "_turn", n), "isTurning", ConditionOp::IfNot);
    AnimatorTransition& back = c.AddTransition(n + "_eat", n);
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    Cond(back, "isEating", ConditionOp::IfNot);
    for (const std::string& e : more) {
      // An extra state returns to swimming after one full play, with no parameter to lower.
      AnimatorTransition& t = c.AddTransition(n + "_" + e, n);
      t.hasExitTime = true;
      t.exitTime = 1.0f;
    }
  });
}

}  // namespace aq
