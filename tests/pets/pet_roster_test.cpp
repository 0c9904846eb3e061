// The roster: every pet template builds with its class, carries no searched tag, and starts where
// its row says; the wander keeps each pet inside its box.
#include <cmath>

#include "pets/coin/niko.h"
#include "pets/pet_motion.h"
#include "pets/pet_roster.h"
#include "pets/pet_search.h"
#include "pets/pet_templates.h"
#include "pet_test.h"
#include "platform/render.h"

namespace aq::test {
namespace {

class PetTemplates : public PetTest {};

TEST_F(PetTemplates, EveryRowHasATemplateWithItsClassAndAnUnsearchedTag) {
  EXPECT_EQ(aq::PetRoster().size(), 24u);
  EnterTank({});
  ClearCreatures();
  for (const PetRow& row : aq::PetRoster()) {
    SceneObject* o = Spawn(std::string(row.name));
    ASSERT_NE(o, nullptr) << row.name;
    EXPECT_EQ(o->name, std::string(row.name) + "(Clone)");
    EXPECT_EQ(o->Tag(), pet_templates::kPetTag) << row.name;
    for (const char* searched : {"Fish", "DeathFish", "Food", "Money", "Beetle", "Enemy", "Ground", "Wall"})
      EXPECT_NE(o->Tag(), searched);
    EXPECT_NE(o->GetComponent<Animator>(), nullptr) << row.name;
    EXPECT_EQ(FindPetRow(row.name), &row);
    EXPECT_EQ(&PetRowOf(row.className), &row);
  }
  EXPECT_EQ(FindPetRow("guppy"), nullptr);
  EXPECT_NE(Templates::Find(pet_templates::kStanleyBalls), nullptr);
}

TEST_F(PetTemplates, PlacementAtCreation) {
  EnterTank({});
  ClearCreatures();
  const struct { const char* pet; float xMin, xMax, yMin, yMax; } cases[] = {
      {"stinky", -3, 3, -1.7f, -1.7f},  {"nimbus", -3, 3, -1.6f, -1.6f},   {"rhubarb", -3, 3, -1.75f, -1.75f},
      {"rufus", -3, 3, -1.75f, -1.75f}, {"clyde", -3, 3, -1, 1},           {"amp", -2.75f, 2.75f, -1.5f, 1},
      {"brinkley", -3, 3, -1, 1},       {"presto", -3, 3, -1, 1},          {"walter", -3, 3, -1.6f, -1.6f},
      {"niko", -2.05f, -2.05f, -0.6f, -0.6f},  // Tank1 place
  };
  for (int round = 0; round < 8; ++round)
    for (const auto& c : cases) {
      SceneObject* o = Spawn(c.pet, {3.9f, 1.9f});
      StepFrames(1);
      // One frame of gliding at most 1 unit/s has followed the placement.
      constexpr float kSlack = 0.05f;
      const Vec3 p = o->transform.Position();
      EXPECT_GE(p.x, c.xMin - kSlack) << c.pet;
      EXPECT_LE(p.x, c.xMax + kSlack) << c.pet;
      EXPECT_GE(p.y, c.yMin - kSlack) << c.pet;
      EXPECT_LE(p.y, c.yMax + kSlack) << c.pet;
      Destroy(o);
    }
  // Not placed: keeps the point where it was made.
  SceneObject* n = Spawn("nostradamus", {1.5f, 0.5f});
  StepFrames(1);
  EXPECT_NEAR(n->transform.Position().x, 1.5f, 0.01f);
}

TEST_F(PetTemplates, NikoPlacesByWorldAndKeepsItsPlaceElsewhere) {
  const struct { const char* scene; float x, y; bool placed; } cases[] = {
      {"Adventure_Tank1_2", -2.05f, -0.6f, true}, {"Adventure_Tank2_4", -1.18f, 0.33f, true},
      {"Adventure_Tank3_1", -1.48f, -0.68f, true}, {"Adventure_Tank4_4", -2.39f, 0.06f, true},
      {"Adventure_Tank_BossRoom", 0.7f, 0.2f, false}};
  for (const auto& c : cases) {
    Vec2 p;
    EXPECT_EQ(Niko_CS::PlaceForScene(c.scene, p), c.placed) << c.scene;
    if (c.placed) {
      EXPECT_EQ(p, Vec2(c.x, c.y)) << c.scene;
    }
  }
  Vec2 p{9.0f, 9.0f};
  EXPECT_TRUE(Niko_CS::PlaceForBackdrop(3, p));
  EXPECT_EQ(p, Vec2(1.92f, 0.4f));
  EXPECT_FALSE(Niko_CS::PlaceForBackdrop(7, p));
  EXPECT_FALSE(Niko_CS::PlaceForBackdrop(0, p));
}

TEST_F(PetTemplates, FloorDwellersSettleOnTheirLines) {
  EnterTank({});
  ClearCreatures();
  SceneObject* stinky = Spawn("stinky");
  SceneObject* rufus = Spawn("rufus");
  SceneObject* rhubarb = Spawn("rhubarb");
  StepPhysics(1500);  // long enough for a first target up to 3 units away at 0.2 units/s
  // Stinky's targets are never clamped: it stays on -1.7. The others rise to the box floor.
  EXPECT_NEAR(stinky->transform.Position().y, -1.7f, 1e-4f);
  EXPECT_NEAR(rufus->transform.Position().y, -1.62f, 1e-3f);
  EXPECT_NEAR(rhubarb->transform.Position().y, -1.62f, 1e-3f);
}

TEST_F(PetTemplates, WanderStaysInsideEachBox) {
  EnterTank({});
  ClearCreatures();
  std::vector<std::pair<SceneObject*, const PetRow*>> pets;
  for (const PetRow& row : aq::PetRoster())
    if (row.placement != PetPlacement::Own) pets.emplace_back(Spawn(std::string(row.name)), &row);
  for (int s = 0; s < 1500; ++s) {
    StepPhysics(1);
    for (auto& [o, row] : pets) {
      const Vec3 p = o->transform.Position();
      // A pet starts inside its box or on its line; the glide never leaves the hull of both.
      ASSERT_GE(p.x, row->boxXMin - 1e-3f) << row->name;
      ASSERT_LE(p.x, row->boxXMax + 1e-3f) << row->name;
      if (row->clampY && row->name != "clyde" && row->name != "stanley" && row->placement != PetPlacement::Bottom) {
        ASSERT_GE(p.y, row->boxYMin - 1e-3f) << row->name;
        ASSERT_LE(p.y, row->boxYMax + 1e-3f) << row->name;
      }
    }
  }
}

TEST_F(PetTemplates, ClydeNeverTurnsAndOthersDo) {
  EnterTank({});
  ClearCreatures();
  SceneObject* clyde = Spawn("clyde");
  SceneObject* gash = Spawn("gash");
  bool clydeTurned = false, gashTurned = false;
  for (int s = 0; s < 3000; ++s) {
    StepPhysics(1);
    clydeTurned |= clyde->transform.Turned();
    gashTurned |= gash->transform.Turned();
  }
  EXPECT_FALSE(clydeTurned);
  EXPECT_TRUE(gashTurned);
}

TEST_F(PetTemplates, SearchesPickTheFirstOnATie) {
  EnterTank({});
  ClearCreatures();
  SceneObject& a = CreateObject("A");
  a.SetTag("Money");
  a.transform.SetPosition({1.0f, 0.0f, 0.0f});
  SceneObject& b = CreateObject("B");
  b.SetTag("Money");
  b.transform.SetPosition({-1.0f, 0.0f, 0.0f});
  SceneObject& c = CreateObject("C");
  c.SetTag("Money");
  c.transform.SetPosition({0.0f, -1.0f, 0.0f});
  EXPECT_EQ(pet_search::ClosestWithTag("Money", {0.0f, 0.0f}), &a);  // a, b, c tie: first found
  EXPECT_EQ(pet_search::ClosestWithTag("Money", {-0.6f, 0.0f}), &b);
  EXPECT_EQ(pet_search::ClosestWithTag("Money", {0.0f, 0.0f}, [&](const SceneObject& o) { return &o != &a; }), &b);
  EXPECT_EQ(pet_search::LowestWithTag("Money"), &c);
  b.transform.SetPosition({-1.0f, -1.0f, 0.0f});
  EXPECT_EQ(pet_search::LowestWithTag("Money"), &b);  // b and c tie at -1: b came first
  EXPECT_EQ(pet_search::ClosestWithTag("Enemy", {}), nullptr);
  EXPECT_EQ(pet_search::LowestWithTag("Money", [](const SceneObject&) { return false; }), nullptr);
}

}  // namespace
}  // namespace aq::test
