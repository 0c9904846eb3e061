// Transforms: the half-turn about the vertical axis mirrors sprites, children and colliders and
// composes with the parent's; up and right directions; reparenting that keeps world placement.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// The defaults stand for no rotation, no turn and unit scale, so a test table writes just the
// leading values it needs: {{1, 1}} is a bare position and {{0, 0}, 90} adds a rotation in
// degrees.
struct Placement {
  Vec2 pos;
  float rotation = 0;
  bool turned = false;
  Vec2 scale{1, 1};
};

// Writes the local fields directly, without the world-space setters, so the result doesn't depend
// on the parent's placement or on the order in which parent and child are set.
void Apply(SceneObject& o, const Placement& p) {
  o.transform.localPosition = p.pos;
  o.transform.localRotation = p.rotation;
  o.transform.localTurned = p.turned;
  o.transform.localScale = p.scale;
}

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

// Brings an angle into the range above -180 up to and including 180, so equal directions compare
// equal. fmod keeps the sign of its input, hence a correction on both sides: 270 becomes -90, -270
// becomes 90 and -180 becomes 180.
float Wrap(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

class EngineTransform : public test::SceneTest {};

// Local placements of a parent and its child, with the world position, rotation and mirroring
// expected for the child.
struct ChildCase {
  const char* name;
  Placement parent;
  Placement child;
  Vec2 expectWorld;
  float expectRotation;
  bool expectTurned;
};

void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.name; }

class EngineTransformChild : public EngineTransform, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(EngineTransformChild, ChildPlacementComposesWithTheParent) {
  const ChildCase& c = GetParam();
  auto& parent = CreateObject("parent");
  auto& child = CreateObject("child", &parent);
  Apply(parent, c.parent);
  Apply(child, c.child);
  ExpectNear(child.transform.Position().xy(), c.expectWorld, "position");
  EXPECT_NEAR(Wrap(child.transform.Rotation()), c.expectRotation, 1e-3);
  EXPECT_EQ(child.transform.Turned(), c.expectTurned);
  // The child's own origin, sent through the full point transform, has to land where Position()
  // says; this ties the two ways of computing it together.
  ExpectNear(child.transform.TransformPoint({0, 0}), c.expectWorld, "origin");
}

// A turned parent at (1, 1) with a child at (1, 0.5) gives x = 1 - 1 = 0 and y = 1.5. With both
// turned, the two mirrorings cancel for the child's look, but its position is still mirrored by
// the parent, so it sits at -1. Rotations add up, 90 + 10 = 100, and scale multiplies the child's
// offset, (1, 1) to (2, 3).
INSTANTIATE_TEST_SUITE_P(
    , EngineTransformChild,
    ::testing::Values(ChildCase{"Plain", {{1, 1}}, {{1, 0}}, {2, 1}, 0, false},
                      ChildCase{"TurnedParentMirrorsChildX", {{1, 1}, 0, true}, {{1, 0.5f}}, {0, 1.5f}, 0, true},
                      ChildCase{"TurnedChildAloneIsMirrored", {{1, 1}}, {{1, 0}, 0, true}, {2, 1}, 0, true},
                      ChildCase{"TwoTurnsShowUnmirrored", {{0, 0}, 0, true}, {{1, 0}, 0, true}, {-1, 0}, 0, false},
                      ChildCase{"RotatedParent", {{0, 0}, 90}, {{1, 0}, 10}, {0, 1}, 100, false},
                      // Turned then rotated: the mirrored parent's +x points left, its rotation turns it about z.
                      ChildCase{"TurnedRotatedParent", {{0, 0}, 90, true}, {{1, 0}}, {0, 1}, 90, true},
                      ChildCase{"TurnedParentRotatedChild", {{0, 0}, 0, true}, {{0, 0}, 30}, {0, 0}, 30, true},
                      ChildCase{"ScaledParent", {{0, 0}, 0, false, {2, 3}}, {{1, 1}}, {2, 3}, 0, false},
                      ChildCase{"NegativeScaleMirrorsToo", {{0, 0}, 0, false, {-1, 1}}, {{1, 0}}, {-1, 0}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A rotation in degrees with an optional turn, and the up and right directions expected in world
// space.
struct UpCase {
  const char* name;
  float rotation;
  bool turned;
  Vec2 expectUp, expectRight;
};

void PrintTo(const UpCase& c, std::ostream* os) { *os << c.name; }

class EngineTransformUp : public EngineTransform, public ::testing::WithParamInterface<UpCase> {};

// Up = (-sin t, cos t) for rotation t counter-clockwise; mirroring flips only x.
TEST_P(EngineTransformUp, UpAndRightFollowTheRotation) {
  auto& o = CreateObject("o");
  o.transform.localRotation = GetParam().rotation;
  o.transform.localTurned = GetParam().turned;
  ExpectNear(o.transform.Up(), GetParam().expectUp, "up");
  ExpectNear(o.transform.Right(), GetParam().expectRight, "right");
}

// Sine and cosine of 30 degrees. In TurnedThirty the rotation gives up = (-0.5, 0.87) and the
// mirroring then flips x to (0.5, 0.87); right goes from (0.87, 0.5) to (-0.87, 0.5) in the same
// way.
const float kS30 = 0.5f, kC30 = std::sqrt(3.0f) / 2.0f;
INSTANTIATE_TEST_SUITE_P(, EngineTransformUp,
                         ::testing::Values(UpCase{"Zero", 0, false, {0, 1}, {1, 0}},
                                           UpCase{"Quarter", 90, false, {-1, 0}, {0, 1}},
                                           UpCase{"Half", 180, false, {0, -1}, {-1, 0}},
                                           UpCase{"MinusQuarter", -90, false, {1, 0}, {0, -1}},
                                           UpCase{"Thirty", 30, false, {-kS30, kC30}, {kC30, kS30}},
                                           UpCase{"TurnedZero", 0, true, {0, 1}, {-1, 0}},
                                           UpCase{"TurnedThirty", 30, true, {kS30, kC30}, {-kC30, kS30}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Local placements for two parents and one child, which is moved from the first parent to the
// second and then to the root.
struct ReparentCase {
  const char* name;
  Placement oldParent, newParent, child;
};

void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }

class EngineTransformReparent : public EngineTransform, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(EngineTransformReparent, KeepsTheWorldPlacement) {
  const ReparentCase& c = GetParam();
  auto& a = CreateObject("a");
  auto& b = CreateObject("b");
  auto& child = CreateObject("child", &a);
  Apply(a, c.oldParent);
  Apply(b, c.newParent);
  Apply(child, c.child);
  // The world placement is recorded before the first move, and the later checks compare with these
  // values, so an error in the first move can't hide in the second.
  const Vec2 pos = child.transform.Position().xy();
  const float rot = child.transform.Rotation();
  const bool turned = child.transform.Turned();
  // A point off the child's origin also moves when rotation, mirroring or scale is wrong, which
  // the position alone wouldn't show.
  const Vec2 probe = child.transform.TransformPoint({0.3f, 0.7f});

  child.transform.SetParent(&b);
  EXPECT_EQ(child.Parent(), &b);
  ExpectNear(child.transform.Position().xy(), pos, "to the new parent");
  // The difference is wrapped, not the two angles, so values just either side of a full turn count
  // as close.
  EXPECT_NEAR(Wrap(child.transform.Rotation() - rot), 0.0f, 1e-3);
  EXPECT_EQ(child.transform.Turned(), turned);
  ExpectNear(child.transform.TransformPoint({0.3f, 0.7f}), probe, "a point of the child");

  child.transform.SetParent(nullptr);
  EXPECT_EQ(child.Parent(), nullptr);
  ExpectNear(child.transform.Position().xy(), pos, "to the root");
  EXPECT_EQ(child.transform.Turned(), turned);
  ExpectNear(child.transform.TransformPoint({0.3f, 0.7f}), probe, "a point at the root");
}

// In the Scaled case the child's world scale is 2 under the first parent. Under the second, scaled
// by 0.5, its local scale has to become 4 for the probe point to stay where it was. Both parents
// scale x and y equally; unequal factors under a rotated child would shear it, and a position,
// rotation and scale can't express that.
INSTANTIATE_TEST_SUITE_P(
    , EngineTransformReparent,
    ::testing::Values(ReparentCase{"Moved", {{1, 2}}, {{-3, 0}}, {{0.5f, 0.5f}}},
                      ReparentCase{"Rotated", {{1, 2}, 45}, {{-3, 0}, -60}, {{0.5f, 0.5f}, 10}},
                      ReparentCase{"FromTurned", {{1, 2}, 0, true}, {{-3, 0}}, {{0.5f, 0.5f}, 20}},
                      ReparentCase{"ToTurned", {{1, 2}}, {{-3, 0}, 30, true}, {{0.5f, 0.5f}, 20}},
                      ReparentCase{"TurnedChildToTurned", {{1, 2}}, {{-3, 0}, 0, true}, {{0.5f, 0.5f}, 0, true}},
                      ReparentCase{
                          "Scaled", {{1, 2}, 0, false, {2, 2}}, {{-3, 0}, 0, false, {0.5f, 0.5f}}, {{0.5f, 0.5f}, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTransform, ReparentingWithoutKeepingWorldKeepsTheLocalPlacement) {
  auto& a = CreateObject("a");
  a.transform.localPosition = {5, 5};
  auto& child = CreateObject("child");
  child.transform.localPosition = {1, 0};
  // With false the local values stay as they are and the world position changes: (1, 0) under a
  // parent at (5, 5) ends up at (6, 5).
  child.transform.SetParent(&a, false);
  EXPECT_EQ(child.transform.localPosition, (Vec3{1, 0}));
  EXPECT_EQ(child.transform.Position(), (Vec3{6, 5}));
  child.transform.SetParent(&child);  // a cycle is refused
  EXPECT_EQ(child.Parent(), &a);
  // The longer cycle, a parent placed under its own child, is refused as well, and a stays at the
  // root.
  a.transform.SetParent(&child);
  EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(EngineTransform, WorldSettersUnderATurnedRotatedParent) {
  auto& parent = CreateObject("parent");
  Apply(parent, {{2, 1}, 40, true});
  auto& child = CreateObject("child", &parent);
  // The setter has to undo the parent's offset, 40 degree rotation and mirroring to find the local
  // position that gives this world point.
  child.transform.SetPosition({-1, 3});
  ExpectNear(child.transform.Position().xy(), {-1, 3}, "SetPosition");
  child.transform.SetRotation(25);
  EXPECT_NEAR(Wrap(child.transform.Rotation()), 25.0f, 1e-3);
  EXPECT_TRUE(child.transform.Turned()) << "SetRotation keeps the mirroring";
  child.transform.SetTurned(false);
  EXPECT_FALSE(child.transform.Turned());
  EXPECT_TRUE(child.transform.localTurned) << "unmirrored under a mirrored parent means turned locally";
  // The step is added in world space: (-1, 3) plus (1, 0) is (0, 3). Added to the local position
  // it would be mirrored and rotated by the parent.
  child.transform.Translate({1, 0});
  ExpectNear(child.transform.Position().xy(), {0, 3}, "Translate moves in world space");
}

TEST_F(EngineTransform, TurnedObjectsMirrorTheirColliders) {
  auto& fish = CreateObject("fish");
  fish.transform.localPosition = {1, 0};
  auto* mouth = fish.AddComponent<Collider>();
  // The offset is in the fish's own space. With the fish at x = 1 the circle is centred at 1 + 0.5
  // = 1.5, and after the turn at 1 - 0.5 = 0.5, so the two test points swap their results.
  mouth->SetCircle(0.2f, {0.5f, 0});  // the mouth sits ahead of the body
  mouth->isTrigger = true;
  EXPECT_TRUE(mouth->ContainsPoint({1.5f, 0}));
  fish.transform.localTurned = true;
  EXPECT_FALSE(mouth->ContainsPoint({1.5f, 0}));
  EXPECT_TRUE(mouth->ContainsPoint({0.5f, 0}));

  // The physics shape turns with it: food behind the unturned mouth is in front of the turned one.
  auto& food = CreateObject("food");
  food.transform.localPosition = {0.5f, 0};
  food.AddComponent<Collider>()->SetCircle(0.1f);
  // Lets the overlap of mouth and food begin before the counting component is added. The next
  // step, with the hook in place, must not report that old overlap again.
  StepPhysics(1);
  struct Hit final : Behaviour {
    int n = 0;
    void OnTriggerEnter(Collider&) override { ++n; }
  };
  auto* hit = fish.AddComponent<Hit>();
  StepPhysics(1);
  fish.transform.localTurned = false;  // mouth moves to x = 1.5, away from the food
  // This step lets physics see mouth and food apart, so that the turn back counts as a new
  // overlap.
  StepPhysics(1);
  fish.transform.localTurned = true;
  StepPhysics(1);
  EXPECT_EQ(hit->n, 1) << "the first overlap was before the hook existed; turning back is a new one";
}

// Three switches that each mirror the sprite, and whether the drawn item should come out mirrored.
struct MirrorCase {
  const char* name;
  bool parentTurned, childTurned, flipX;
  bool expectMirror;
};

void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class EngineTransformDraw : public EngineTransform, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(EngineTransformDraw, TheDrawnSpriteMirrorsWithTheTurn) {
  // The body runs once per case, but a static is initialised once, so all the cases share a single
  // added sprite.
  static const Sprite* sprite = [] {
    Sprite s;
    s.name = "zz_mirror_probe";
    s.sheet = 0;
    s.w = s.h = 50;
    return Assets::AddSprite(s);
  }();
  auto& parent = CreateObject("parent");
  parent.transform.localTurned = GetParam().parentTurned;
  auto& child = CreateObject("child", &parent);
  child.transform.localTurned = GetParam().childTurned;
  child.transform.localPosition = {1, 0};
  auto* r = child.AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->flipX = GetParam().flipX;
  DrawList list;
  list.Build(engine());
  // The parent has no renderer, so the child's sprite is the one item in the list and index 0
  // below is valid.
  ASSERT_EQ(list.WorldCount(), 1u);
  EXPECT_EQ(list.Items()[0].mirrorX, GetParam().expectMirror);
  // The child sits one unit to the side of its parent. The parent's turn moves it to the other
  // side, while the child's own turn and flipX mirror the picture where it stands.
  const float x = GetParam().parentTurned ? -1.0f : 1.0f;
  ExpectNear(list.Items()[0].pos, Camera::WorldToScreen({x, 0}), "drawn where the child is");
}

// The picture is mirrored when an odd number of the three switches is on: Turned has one and is
// mirrored, while BothTurned and TurnedAndFlipped have two, which cancel out.
INSTANTIATE_TEST_SUITE_P(, EngineTransformDraw,
                         ::testing::Values(MirrorCase{"None", false, false, false, false},
                                           MirrorCase{"Turned", false, true, false, true},
                                           MirrorCase{"ParentTurned", true, false, false, true},
                                           MirrorCase{"BothTurned", true, true, false, false},
                                           MirrorCase{"FlipOnly", false, false, true, true},
                                           MirrorCase{"TurnedAndFlipped", false, true, true, false},
                                           MirrorCase{"ParentTurnedAndFlipped", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aq
