// Physics: body types, gravity scale, velocities, forces for one step, the simulated flag, and
// contacts for every body-type pair, delivered to both sides after the step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// Runs small scenes through the physics step and checks where bodies end up and which contact
// hooks are called. Make builds an object with a box collider, an optional body with gravity off,
// and a Contacts behaviour that logs the names of what it touched; Hooks and BodyOf fetch these
// parts again. A test places objects, steps, then compares positions, velocities or logs. The
// expected numbers rest on a step of 0.02 s, so 50 steps are one second. Changes to a shape or
// transform show in contacts after the next step, so a step must come between change and check.
class Contacts final : public Behaviour {
 public:
  std::vector<std::string> triggers, collisions;
  std::vector<Vec2> otherPositionAtHook;
  bool stepDoneAtHook = true;
  std::function<void(Collider&)> onTrigger;
  void OnTriggerEnter(Collider& other) override {
    // The name is stored as text and before onTrigger runs, so the log stays readable even when
    // that hook removes the other object.
    triggers.push_back(other.Object().name);
    otherPositionAtHook.push_back(other.GetTransform().Position().xy());
    if (onTrigger) onTrigger(other);
  }
  void OnCollisionEnter(Collision& c) override {
    collisions.push_back(c.other->name);
    // The collision is told from the receiver's side: collider belongs to this object and
    // otherCollider to the object in other. Both objects of a pair get the hook, so the two sides
    // must be swapped for the second one.
    EXPECT_EQ(c.collider->Object().name, Object().name);
    EXPECT_EQ(&c.otherCollider->Object(), c.other);
  }
};

// Pushes its body on every step, as egg shards do.
class Pusher final : public Behaviour {
 public:
  Vec2 force;
  // Adds the force again in each step because a force is spent by the step that uses it. The
  // object needs a Body before its first step, as the pointer is not checked.
  void FixedStep() override { GetComponent<Body>()->AddForce(force); }
};

enum class Kind { None, Dynamic, Kinematic, Static };

const char* KindName(Kind k) {
  switch (k) {
    case Kind::None:
      return "None";
    case Kind::Dynamic:
      return "Dynamic";
    case Kind::Kinematic:
      return "Kinematic";
    case Kind::Static:
      return "Static";
  }
  return "?";
}

class EnginePhysics : public test::SceneTest {
 protected:
  // An object with a unit box collider and, unless None, a body of that kind without gravity.
  SceneObject& Make(const std::string& name, Kind kind, Vec2 pos, bool trigger = false) {
    auto& o = CreateObject(name);
    o.transform.localPosition = pos;
    if (kind != Kind::None) {
      auto* b = o.AddComponent<Body>();
      b->type = kind == Kind::Dynamic     ? BodyType::Dynamic
                : kind == Kind::Kinematic ? BodyType::Kinematic
                                          : BodyType::Static;
      // No gravity, so that positions change through the test's own moves, velocities or contacts;
      // tests about falling set the scale back to 1.
      b->SetGravityScale(0.0f);
    }
    auto* c = o.AddComponent<Collider>();
    c->SetBox({1, 1});
    c->isTrigger = trigger;
    o.AddComponent<Contacts>();
    return o;
  }
  // Hooks works on anything built by Make, but BodyOf must not be used on an object of Kind::None,
  // which has no Body to dereference.
  static Contacts& Hooks(SceneObject& o) { return *o.GetComponent<Contacts>(); }
  static Body& BodyOf(SceneObject& o) { return *o.GetComponent<Body>(); }
};

struct FallCase {
  const char* name;
  BodyType type;
  float gravityScale;
  float expectY;  // after 50 steps from y = 0
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class EnginePhysicsFall : public EnginePhysics, public ::testing::WithParamInterface<FallCase> {};

TEST_P(EnginePhysicsFall, GravityMovesOnlyDynamicBodies) {
  auto& o = CreateObject("faller");
  auto* b = o.AddComponent<Body>();
  b->type = GetParam().type;
  b->SetGravityScale(GetParam().gravityScale);
  StepPhysics(50);
  // Semi-implicit Euler: y = g * scale * dt^2 * n(n+1)/2.
  EXPECT_NEAR(o.transform.Position().y, GetParam().expectY, 1e-3);
  EXPECT_NEAR(o.transform.Position().x, 0.0f, 1e-6);
}

// 50 steps of 0.02 s give 0.0004 * 50 * 51 / 2 = 0.51, and 0.51 * 9.81 = 5.0031. The continuous
// formula would give 4.905, so these values depend on the step size and on the order of
// integration.
INSTANTIATE_TEST_SUITE_P(, EnginePhysicsFall,
                         ::testing::Values(FallCase{"Dynamic", BodyType::Dynamic, 1.0f, -5.0031f},
                                           FallCase{"DynamicDoubleGravity", BodyType::Dynamic, 2.0f, -10.0062f},
                                           FallCase{"DynamicNoGravity", BodyType::Dynamic, 0.0f, 0.0f},
                                           FallCase{"DynamicNegativeGravity", BodyType::Dynamic, -1.0f, 5.0031f},
                                           FallCase{"Kinematic", BodyType::Kinematic, 1.0f, 0.0f},
                                           FallCase{"Static", BodyType::Static, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MotionCase {
  const char* name;
  BodyType type;
  Vec2 velocity;
  float angularVelocity;  // degrees a second
  Vec2 expectPosition;    // after one second
  float expectRotation;
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class EnginePhysicsMotion : public EnginePhysics, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(EnginePhysicsMotion, VelocitiesMoveTheTransform) {
  const MotionCase& c = GetParam();
  auto& o = CreateObject("mover");
  auto* b = o.AddComponent<Body>();
  b->type = c.type;
  b->SetGravityScale(0.0f);
  // Damping would slow the spin during the 50 steps; without it, 90 degrees a second for one
  // second ends at 90.
  b->angularDamping = 0.0f;
  b->SetVelocity(c.velocity);
  b->SetAngularVelocity(c.angularVelocity);
  const bool still = c.type == BodyType::Static;  // reads 0 whatever it was given
  EXPECT_FLOAT_EQ(b->Velocity().x, still ? 0.0f : c.velocity.x) << "readable before the first step";
  EXPECT_FLOAT_EQ(b->Velocity().y, still ? 0.0f : c.velocity.y);
  EXPECT_FLOAT_EQ(b->AngularVelocity(), still ? 0.0f : c.angularVelocity);
  StepPhysics(50);
  EXPECT_NEAR(o.transform.Position().x, c.expectPosition.x, 1e-3);
  EXPECT_NEAR(o.transform.Position().y, c.expectPosition.y, 1e-3);
  EXPECT_NEAR(o.transform.Rotation(), c.expectRotation, 1e-2);
  EXPECT_NEAR(b->AngularVelocity(), still ? 0.0f : c.angularVelocity, 1e-3);
}

// After one second the distance equals the velocity, so the expected positions repeat the velocity
// column. StaticStays is given both velocities and must ignore them.
INSTANTIATE_TEST_SUITE_P(
    , EnginePhysicsMotion,
    ::testing::Values(MotionCase{"DynamicSlide", BodyType::Dynamic, {1, -2}, 0, {1, -2}, 0},
                      MotionCase{"DynamicSpinCounterClockwise", BodyType::Dynamic, {}, 90, {}, 90},
                      MotionCase{"DynamicSpinClockwise", BodyType::Dynamic, {}, -45, {}, -45},
                      MotionCase{"KinematicSlide", BodyType::Kinematic, {0.5f, 0.25f}, 0, {0.5f, 0.25f}, 0},
                      MotionCase{"KinematicSpin", BodyType::Kinematic, {}, 30, {}, 30},
                      MotionCase{"StaticStays", BodyType::Static, {1, 1}, 90, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnginePhysics, AKinematicBodyStillFollowsItsTransform) {
  auto& o = CreateObject("k");
  auto* b = o.AddComponent<Body>();
  b->type = BodyType::Kinematic;
  StepPhysics(2);
  // Writes the transform, not the body: the next step must take the body there and not put the old
  // position back.
  o.transform.localPosition = {2, 1};
  StepPhysics(1);
  EXPECT_EQ(o.transform.Position(), (Vec3{2, 1}));
  auto& probe = Make("probe", Kind::None, {2, 1}, true);
  StepPhysics(1);
  EXPECT_EQ(Hooks(probe).triggers, std::vector<std::string>{}) << "k has no collider";
  // The collider joins a body that has already been stepped. It keeps its default shape and must
  // overlap the probe at {2, 1}, so a body left behind at the origin would make the check fail.
  o.AddComponent<Collider>();
  StepPhysics(1);
  EXPECT_EQ(Hooks(probe).triggers, std::vector<std::string>{"k"}) << "its collider sits where the transform is";
}

struct ForceCase {
  const char* name;
  float mass;
  Vec2 force;
  int pushes;  // AddForce calls before the step
  bool simulated;
  BodyType type;
  Vec2 expectVelocity;
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class EnginePhysicsForce : public EnginePhysics, public ::testing::WithParamInterface<ForceCase> {};

// A force acts for one step: dv = F * step / mass, then it is gone.
TEST_P(EnginePhysicsForce, ActsForOneStepOnly) {
  const ForceCase& c = GetParam();
  auto& o = CreateObject("pushed");
  auto* b = o.AddComponent<Body>();
  b->type = c.type;
  b->mass = c.mass;
  b->SetGravityScale(0.0f);
  b->SetSimulated(c.simulated);
  o.AddComponent<Collider>()->SetCircle(0.25f);             // the shape's own mass must not count
  for (int i = 0; i < c.pushes; ++i) b->AddForce(c.force);  // before the body's first step
  StepPhysics(1);
  // Switched on before the checks, so that a force kept from the unsimulated step would show up in
  // the five steps that follow. The NotSimulated case expects it to be dropped.
  b->SetSimulated(true);
  EXPECT_NEAR(b->Velocity().x, c.expectVelocity.x, 1e-5);
  EXPECT_NEAR(b->Velocity().y, c.expectVelocity.y, 1e-5);
  StepPhysics(5);
  EXPECT_NEAR(b->Velocity().x, c.expectVelocity.x, 1e-5) << "no force left over";
  EXPECT_NEAR(b->Velocity().y, c.expectVelocity.y, 1e-5);
}

// With a step of 0.02 s, HeavyBody gets 20 * 0.02 / 4 = 0.1, and PushesAddUp gets 3 * 5 * 0.02 / 2
// = 0.15.
INSTANTIATE_TEST_SUITE_P(
    , EnginePhysicsForce,
    ::testing::Values(ForceCase{"UnitMass", 1.0f, {10, 0}, 1, true, BodyType::Dynamic, {0.2f, 0}},
                      ForceCase{"HeavyBody", 4.0f, {0, 20}, 1, true, BodyType::Dynamic, {0, 0.1f}},
                      ForceCase{"LightBody", 0.25f, {-1, 1}, 1, true, BodyType::Dynamic, {-0.08f, 0.08f}},
                      ForceCase{"PushesAddUp", 2.0f, {5, 0}, 3, true, BodyType::Dynamic, {0.15f, 0}},
                      ForceCase{"NotSimulated", 1.0f, {10, 0}, 1, false, BodyType::Dynamic, {0, 0}},
                      ForceCase{"Kinematic", 1.0f, {10, 0}, 1, true, BodyType::Kinematic, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnginePhysics, AForceEveryStepKeepsAccelerating) {
  auto& o = CreateObject("shard");
  auto* b = o.AddComponent<Body>();
  b->SetGravityScale(0.0f);
  o.AddComponent<Pusher>()->force = {1, 0};
  StepPhysics(10);
  EXPECT_NEAR(b->Velocity().x, 10 * 0.02f, 1e-5);
}

TEST_F(EnginePhysics, WritingAPositionKeepsTheVelocity) {
  auto& o = CreateObject("mover");
  auto* b = o.AddComponent<Body>();
  b->SetGravityScale(0.0f);
  b->SetVelocity({1, 0});
  StepPhysics(10);
  EXPECT_NEAR(o.transform.Position().x, 0.2f, 1e-4);
  // A jump in the transform moves the body but leaves its velocity alone: ten steps at 1 unit a
  // second add 0.2, from -1 to -0.8.
  o.transform.SetPosition({-1, 3});
  StepPhysics(10);
  EXPECT_NEAR(o.transform.Position().x, -0.8f, 1e-4);
  EXPECT_NEAR(o.transform.Position().y, 3.0f, 1e-4);
  EXPECT_NEAR(b->Velocity().x, 1.0f, 1e-6);
}

TEST_F(EnginePhysics, AnUnsimulatedBodyStandsStillAndResumes) {
  auto& o = CreateObject("coin");
  auto* b = o.AddComponent<Body>();
  StepPhysics(5);
  const float y = o.transform.Position().y;
  b->SetSimulated(false);
  StepPhysics(20);
  // Exact equality is meant: nothing may write the position during these 20 steps.
  EXPECT_EQ(o.transform.Position().y, y);
  o.transform.localPosition = {1, 1};  // moved by hand while not simulated
  // Resuming must start from the transform as it is now; starting from the body's old position
  // would put x back near 0.
  b->SetSimulated(true);
  StepPhysics(1);
  EXPECT_NEAR(o.transform.Position().x, 1.0f, 1e-5);
  EXPECT_LT(o.transform.Position().y, 1.0f);
}

// ---- contacts ----

struct PairCase {
  Kind a, b;  // a carries the trigger
};

class EnginePhysicsTriggerPairs : public EnginePhysics, public ::testing::WithParamInterface<PairCase> {};

TEST_P(EnginePhysicsTriggerPairs, EnterOncePerNewOverlapOnBothSides) {
  auto& a = Make("a", GetParam().a, {0, 0}, true);
  auto& b = Make("b", GetParam().b, {0.5f, 0});  // made already overlapping
  StepPhysics(1);
  EXPECT_EQ(Hooks(a).triggers, std::vector<std::string>{"b"});
  EXPECT_EQ(Hooks(b).triggers, std::vector<std::string>{"a"});
  StepPhysics(5);
  EXPECT_EQ(Hooks(a).triggers.size(), 1u) << "staying inside is no new enter";
  // Moves b clear of a by 2 units and then back. The two steps away let the overlap end first; a
  // move straight from one overlapping place to another would be the same contact and bring no
  // second enter.
  b.transform.localPosition = {3, 0};
  StepPhysics(2);
  b.transform.localPosition = {-0.5f, 0.5f};
  StepPhysics(2);
  EXPECT_EQ(Hooks(a).triggers, (std::vector<std::string>{"b", "b"}));
  EXPECT_EQ(Hooks(b).triggers, (std::vector<std::string>{"a", "a"}));
  EXPECT_TRUE(Hooks(a).collisions.empty()) << "a trigger never collides";
}

// Gives all 16 ordered pairs. Both orders are needed because a alone is the trigger, so None with
// Dynamic is a different case from Dynamic with None.
std::vector<PairCase> AllPairs() {
  std::vector<PairCase> v;
  for (Kind a : {Kind::None, Kind::Dynamic, Kind::Kinematic, Kind::Static})
    for (Kind b : {Kind::None, Kind::Dynamic, Kind::Kinematic, Kind::Static}) v.push_back({a, b});
  return v;
}

INSTANTIATE_TEST_SUITE_P(, EnginePhysicsTriggerPairs, ::testing::ValuesIn(AllPairs()), [](const auto& info) {
  return std::string(KindName(info.param.a)) + "Trigger_" + KindName(info.param.b);
});

struct SolidCase {
  Kind a, b;
  bool collide;
};

class EnginePhysicsSolidPairs : public EnginePhysics, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(EnginePhysicsSolidPairs, CollisionContactsNeedADynamicBody) {
  auto& a = Make("a", GetParam().a, {0, 0});
  // Unit boxes 0.9 apart overlap by 0.1, so the pair touches from the first step and no movement
  // is needed.
  auto& b = Make("b", GetParam().b, {0.9f, 0});
  StepPhysics(3);
  const std::vector<std::string> none;
  EXPECT_EQ(Hooks(a).collisions, GetParam().collide ? std::vector<std::string>{"b"} : none);
  EXPECT_EQ(Hooks(b).collisions, GetParam().collide ? std::vector<std::string>{"a"} : none);
  EXPECT_TRUE(Hooks(a).triggers.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , EnginePhysicsSolidPairs,
    ::testing::Values(SolidCase{Kind::Dynamic, Kind::Dynamic, true}, SolidCase{Kind::Dynamic, Kind::Kinematic, true},
                      SolidCase{Kind::Dynamic, Kind::Static, true}, SolidCase{Kind::Dynamic, Kind::None, true},
                      SolidCase{Kind::Kinematic, Kind::Kinematic, false},
                      SolidCase{Kind::Kinematic, Kind::Static, false}, SolidCase{Kind::None, Kind::None, false},
                      SolidCase{Kind::Static, Kind::None, false}),
    [](const auto& info) { return std::string(KindName(info.param.a)) + "_" + KindName(info.param.b); });

TEST_F(EnginePhysics, AFallingBodyHitsTheGroundOnce) {
  auto& ground = Make("Ground", Kind::None, {0, -2});
  ground.GetComponent<Collider>()->SetBox({8, 0.5f});
  auto& coin = Make("coin", Kind::Dynamic, {0, 0});
  BodyOf(coin).SetGravityScale(1.0f);
  // The fall of 1.25 units takes about half a second. The rest of the time the coin lies on the
  // ground, where a repeated enter would show.
  StepSeconds(2.0);
  EXPECT_EQ(Hooks(coin).collisions, std::vector<std::string>{"Ground"});
  EXPECT_EQ(Hooks(ground).collisions, std::vector<std::string>{"coin"});
  // Ground centre at -2, plus half its height, 0.25, plus half the coin's box, 0.5, gives -1.25.
  // SetBox therefore takes full sizes, not half extents.
  EXPECT_NEAR(coin.transform.Position().y, -1.25f, 0.05f) << "resting on the ground";
}

// Categories and masks: a pair meets only when each mask holds the other's category, for solid
// contacts and trigger overlaps alike.
struct FilterCase {
  const char* name;
  uint16_t categoryA, maskA, categoryB, maskB;
  bool trigger, meet;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class EnginePhysicsFilter : public EnginePhysics, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(EnginePhysicsFilter, PairsMeetOnlyWhereBothMasksAgree) {
  const FilterCase& f = GetParam();
  auto& a = Make("a", Kind::Dynamic, {0, 0}, f.trigger);
  auto& b = Make("b", Kind::Dynamic, {0.9f, 0});
  // Set after Make but before the first step, so the filter is in place when the overlapping pair
  // is first tested.
  a.GetComponent<Collider>()->category = f.categoryA;
  a.GetComponent<Collider>()->mask = f.maskA;
  b.GetComponent<Collider>()->category = f.categoryB;
  b.GetComponent<Collider>()->mask = f.maskB;
  StepPhysics(3);
  const std::vector<std::string> heard = f.trigger ? Hooks(a).triggers : Hooks(a).collisions;
  EXPECT_EQ(heard, f.meet ? std::vector<std::string>{"b"} : std::vector<std::string>{});
  if (!f.trigger) {
    // The boxes start 0.1 into each other, so a real contact pushes a to the left; a filtered pair
    // stays where it was put.
    EXPECT_EQ(a.transform.Position().x < -0.01f, f.meet) << "only a contact pushes them apart";
  }
}

// 0xFFF9 has the bits 2 and 4 cleared, so 2 & 0xFFF9 is 0 and the pair is ignored, while 1 &
// 0xFFF9 is 1 and the pair can meet. In OneSidedRefusalIsEnough, 0xFFFF accepts 2 but 0xFFFE lacks
// bit 1, and that one refusal decides.
INSTANTIATE_TEST_SUITE_P(, EnginePhysicsFilter,
                         ::testing::Values(FilterCase{"Defaults", 1, 0xFFFF, 1, 0xFFFF, false, true},
                                           FilterCase{"SameKindIgnored", 2, 0xFFF9, 2, 0xFFF9, false, false},
                                           FilterCase{"OtherKindIgnored", 2, 0xFFF9, 4, 0xFFF9, false, false},
                                           FilterCase{"OneSidedRefusalIsEnough", 1, 0xFFFF, 2, 0xFFFE, false, false},
                                           FilterCase{"FilteredMeetsDefault", 2, 0xFFF9, 1, 0xFFFF, false, true},
                                           FilterCase{"TriggerIgnored", 2, 0xFFF9, 4, 0xFFFF, true, false},
                                           FilterCase{"TriggerMeets", 2, 0xFFF9, 1, 0xFFFF, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnginePhysics, PiecesWithoutContinuousCollisionStillLandAndPassEachOther) {
  auto& ground = Make("Ground", Kind::None, {0, -2});
  ground.GetComponent<Collider>()->SetBox({8, 0.5f});
  std::vector<SceneObject*> pieces;
  for (int i = 0; i < 2; ++i) {
    auto& p = Make("piece" + std::to_string(i), Kind::Dynamic, {0, static_cast<float>(i) * 1.5f});
    BodyOf(p).SetGravityScale(1.0f);
    // The pieces are slow enough to land without it: the upper one falls 2.75 units and arrives at
    // about 7.3 units a second, or 0.15 a step, which is less than the ground's height of 0.5, so
    // it cannot skip past.
    BodyOf(p).continuous = false;
    p.GetComponent<Collider>()->category = 2;
    // 0xFFFD lacks bit 2, the pieces' own category, and keeps the rest. If they collided, the
    // upper one, which starts straight above, would come to rest a box higher, at about -0.25.
    p.GetComponent<Collider>()->mask = 0xFFFD;
    pieces.push_back(&p);
  }
  StepSeconds(3.0);
  for (SceneObject* p : pieces) {
    EXPECT_EQ(Hooks(*p).collisions, std::vector<std::string>{"Ground"}) << p->name;
    EXPECT_NEAR(p->transform.Position().y, -1.25f, 0.05f) << p->name << " rests on the ground, not on the other";
  }
}

enum class Off { BodyNotSimulated, ColliderDisabled, BehaviourDisabled, ObjectInactive };
struct OffCase {
  const char* name;
  Off what;
  // True when the contact itself still happens and just b's own hooks are silent, as with a
  // disabled behaviour.
  bool otherSideHears;
};

void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }

class EnginePhysicsOff : public EnginePhysics, public ::testing::WithParamInterface<OffCase> {};

TEST_P(EnginePhysicsOff, SwitchedOffPartsGetNoContacts) {
  auto& a = Make("a", Kind::Dynamic, {0, 0}, true);
  auto& b = Make("b", Kind::Dynamic, {5, 0});
  // Lets b take part normally first, so the cases test switching off a running object, not one
  // that was off from the start.
  StepPhysics(1);
  switch (GetParam().what) {
    case Off::BodyNotSimulated:
      BodyOf(b).SetSimulated(false);
      break;
    case Off::ColliderDisabled:
      b.GetComponent<Collider>()->SetEnabled(false);
      break;
    case Off::BehaviourDisabled:
      Hooks(b).SetEnabled(false);
      break;
    case Off::ObjectInactive:
      b.SetActive(false);
      break;
  }
  // Moves b into a's trigger after the switch, so that an enter would be due if the part were
  // still on.
  b.transform.localPosition = {0.2f, 0};
  StepPhysics(3);
  EXPECT_TRUE(Hooks(b).triggers.empty());
  EXPECT_EQ(Hooks(a).triggers.size(), GetParam().otherSideHears ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, EnginePhysicsOff,
                         ::testing::Values(OffCase{"BodyNotSimulated", Off::BodyNotSimulated, false},
                                           OffCase{"ColliderDisabled", Off::ColliderDisabled, false},
                                           OffCase{"BehaviourDisabled", Off::BehaviourDisabled, true},
                                           OffCase{"ObjectInactive", Off::ObjectInactive, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnginePhysics, ContactHooksComeAfterTheStep) {
  auto& a = Make("a", Kind::None, {1.2f, 0}, true);
  auto& b = Make("b", Kind::Dynamic, {0, 0});
  // The gap at the start is 1.2 - 1 = 0.2. One step moves b by 25 * 0.02 = 0.5, which leaves an
  // overlap of 0.3.
  BodyOf(b).SetVelocity({25, 0});  // half a unit a step: overlaps only after moving
  StepPhysics(1);
  ASSERT_EQ(Hooks(a).triggers, std::vector<std::string>{"b"});
  EXPECT_NEAR(Hooks(a).otherPositionAtHook[0].x, 0.5f, 1e-4) << "the mover is already where the step put it";
}

TEST_F(EnginePhysics, ContactHooksMayCreateAndRemoveObjects) {
  auto& eater = Make("eater", Kind::Kinematic, {0, 0}, true);
  Template food{"zz_food", [](SceneObject& o) {
                  auto* b = o.AddComponent<Body>();
                  b->SetGravityScale(0.0f);
                  o.AddComponent<Collider>()->SetCircle(0.2f);
                  o.AddComponent<Contacts>();
                }};
  int eaten = 0;
  Hooks(eater).onTrigger = [&](Collider& other) {
    ++eaten;
    Destroy(&other.Object());
    // The counter is raised first, so meals 1 and 2 each place another food and meals 3 and 4 do
    // not: two foods at the start plus two from the hook make 4.
    if (eaten < 3) Instantiate(food, {0.1f * static_cast<float>(eaten), 0});  // lands inside the eater
  };
  Instantiate(food, {0, 0});
  Instantiate(food, {0.2f, 0});  // two enters in one step; the hook removes each
  StepPhysics(10);
  EXPECT_EQ(eaten, 4);
  // Removed foods drop out of the tag count at once; the live object count is read after the frame
  // whose sweep frees them.
  EXPECT_EQ(CountWithTag("Untagged"), 1u);
  StepFrames(1);
  EXPECT_EQ(engine().Stats().liveObjects, 1u);
}

// Two mouths touch the same food in one step: the first eats it, the second never hears of it.
TEST_F(EnginePhysics, AnObjectRemovedByOneContactHookIsNotReportedToTheNext) {
  Make("food", Kind::Dynamic, {0, 0});
  int meals = 0;
  for (const char* name : {"fishA", "fishB"}) {
    auto& fish = Make(name, Kind::Kinematic, {0, 0.3f}, true);
    Hooks(fish).onTrigger = [&](Collider& other) {
      if (other.Object().name != "food") return;  // the two mouths touch each other too
      ++meals;
      Destroy(&other.Object());
    };
  }
  StepPhysics(2);
  EXPECT_EQ(meals, 1);
  EXPECT_EQ(Find("food"), nullptr);
}

struct ReshapeCase {
  const char* name;
  bool circle;
  Vec2 size;
  float radius;
  Vec2 offset;
};

void PrintTo(const ReshapeCase& c, std::ostream* os) { *os << c.name; }

class EnginePhysicsReshape : public EnginePhysics, public ::testing::WithParamInterface<ReshapeCase> {};

// A collider changed after its first step takes its new shape in the next one.
TEST_P(EnginePhysicsReshape, ChangedShapesApplyFromTheNextStep) {
  const ReshapeCase& c = GetParam();
  auto& grower = Make("grower", Kind::Kinematic, {0, 0}, true);
  grower.GetComponent<Collider>()->SetBox({0.2f, 0.2f});
  auto& probe = Make("probe", Kind::None, {2, 0});
  probe.GetComponent<Collider>()->SetCircle(0.1f);
  StepPhysics(2);
  // Guards the premise: a 0.2 box at the origin does not reach the probe, whose near edge is at
  // 1.9.
  ASSERT_TRUE(Hooks(grower).triggers.empty());
  auto* col = grower.GetComponent<Collider>();
  if (c.circle)
    col->SetCircle(c.radius, c.offset);
  else
    col->SetBox(c.size, c.offset);
  StepPhysics(1);
  EXPECT_EQ(Hooks(grower).triggers, std::vector<std::string>{"probe"});
  // In the ToCircle case the point lies right on the rim, 2 units from the centre with a radius of
  // 2, so the edge must count as inside.
  EXPECT_TRUE(col->ContainsPoint({2, 0}));
}

INSTANTIATE_TEST_SUITE_P(, EnginePhysicsReshape,
                         ::testing::Values(ReshapeCase{"WiderBox", false, {5, 0.2f}, 0, {}},
                                           ReshapeCase{"BoxOffset", false, {0.2f, 0.2f}, 0, {2, 0}},
                                           ReshapeCase{"ToCircle", true, {}, 2.0f, {}},
                                           ReshapeCase{"CircleOffset", true, {}, 0.2f, {1.9f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnginePhysics, RemovingTheBodyLeavesTheColliderWorking) {
  auto& a = Make("a", Kind::Dynamic, {0, 0}, true);
  auto& b = Make("b", Kind::None, {5, 0});
  StepPhysics(1);
  // The body goes while the collider stays, so the shape must carry on as that of an object
  // without a body. The step that follows applies the removal before b moves in.
  Destroy(a.GetComponent<Body>());
  StepPhysics(1);
  b.transform.localPosition = {0, 0};
  StepPhysics(1);
  EXPECT_EQ(Hooks(a).triggers, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace aq
