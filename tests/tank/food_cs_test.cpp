// Food pieces: every food template's content, and the floor.
#include "platform/physics.h"
#include "platform/render.h"
#include "tank/food_cs.h"
#include "tank/food_templates.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

// Drops food pieces into a loaded tank and lets the physics run. The tests check what a template
// carries, how fast it sinks and what ends a piece. IsAvaiable turns false at the floor while the
// object lives on for its fade, so flag and lifetime are watched separately.
class TankFoodTest : public TankTest {};

TEST_F(TankFoodTest, EveryFoodTemplateIsFoodWithItsPointsAndSinksGently) {
  Load();
  StepFrames(1);
  float x = -3.0f;
  for (const FoodRow& row : FoodTable()) {
    // x grows before each spawn, so the pieces sink one unit apart, from x = -2 on.
    SceneObject* piece = Spawn(std::string(row.name), {x += 1.0f, 1.0f});
    ASSERT_NE(piece, nullptr) << row.name;
    auto* food = piece->GetComponent<Food_CS>();
    ASSERT_NE(food, nullptr) << row.name << ": fish find food by its component";
    EXPECT_EQ(food->FoodPoint, row.foodPoint);
    EXPECT_EQ(piece->Tag(), "Food");
    EXPECT_EQ(piece->GetComponent<SpriteRenderer>()->SpriteName(), row.sprite);
  }
  StepSeconds(3.0);
  for (SceneObject* piece : FindAllWithTag("Food")) {
    const float v = -piece->GetComponent<Body>()->Velocity().y;
    // Slow enough to chase, fast enough to reach the floor in a few seconds.
    EXPECT_GT(v, 0.3f) << piece->name;
    EXPECT_LT(v, 0.8f) << piece->name;
    EXPECT_TRUE(piece->GetComponent<Food_CS>()->IsAvaiable);
  }
}

TEST_F(TankFoodTest, OnTheFloorAPieceFadesOverASecondAndGoesAfterTwo) {
  Load();
  StepFrames(1);
  // A Ref turns false once its object is destroyed, which the last check needs.
  Ref<SceneObject> piece = Spawn("food_1", {0.5f, -1.5f});
  auto* food = piece->GetComponent<Food_CS>();
  ASSERT_GT(FramesUntil([&] { return !food->IsAvaiable; }, 120), 0);
  auto* sprite = piece->GetComponent<SpriteRenderer>();
  StepSeconds(0.5);
  EXPECT_NEAR(sprite->materialColor.a, 0.5f, 0.05f);
  StepSeconds(0.6);
  EXPECT_EQ(sprite->materialColor.a, 0.0f);
  ASSERT_TRUE(piece);
  // 0.5 + 0.6 + 0.95 = 2.05 s since landing, just past the two seconds.
  StepSeconds(0.95);
  EXPECT_FALSE(piece);
}

TEST_F(TankFoodTest, AnotherPieceIsNotTheFloor) {
  Load();
  StepFrames(1);
  Ref<SceneObject> lower = Spawn("food_0", {0.0f, 0.0f});
  Ref<SceneObject> upper = Spawn("food_0", {0.0f, 0.3f});
  // Without gravity this piece hangs clear of the floor, so only the contact could clear its flag.
  lower->GetComponent<Body>()->SetGravityScale(0.0f);
  StepSeconds(1.5);  // the upper piece has come down onto the lower one
  EXPECT_TRUE(lower->GetComponent<Food_CS>()->IsAvaiable);
  EXPECT_TRUE(upper->GetComponent<Food_CS>()->IsAvaiable);
}

}  // namespace
}  // namespace aq::test
