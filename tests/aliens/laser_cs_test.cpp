// The player's shots: the three templates, the push and the flee, damage by gun level, and shots
// fired through the tank's touch surface.
#include "alien_test.h"
#include "aliens/laser_cs.h"
#include "platform/audio.h"
#include "platform/physics.h"

namespace aq::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AlienShotTest : public AlienTest {
 protected:
  // A tank whose mode follows its aliens, as a tank with a schedule does, with no entry ever due.
  SceneManager_Adventure& LoadFighting() {
    SceneManager_Adventure& tank = LoadQuiet();
    tank.enemies = {nullptr};
    tank.enemiesSpawnTime = {1e9f};
    tank.enemiesSpawned = {false};
    return tank;
  }
  // A grown alien that stays where it is put.
  Alien_CS& StillAlien(Vec2 at, const std::string& kind = "sylv") {
    Alien_CS& a = SpawnAlien(at, kind);
    a.speed = 0.0f;
    Grow();
    return a;
  }
};

struct LaserTemplateCase {
  const char* name;
  const char* sound;
};
class AlienLaserTemplates : public AlienShotTest, public ::testing::WithParamInterface<LaserTemplateCase> {};

TEST_P(AlienLaserTemplates, IsATaggedTriggerThatSoundsAndLastsAsTheSpawnerKeepsIt) {
  LoadQuiet();
  SceneObject* s = Spawn(GetParam().name, {0.5f, 0.5f});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Tag(), "Laser");
  ASSERT_NE(s->GetComponent<Laser_CS>(), nullptr);
  auto* hit = s->GetComponent<Collider>();
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->isTrigger);
  StepFrames(1);
  EXPECT_EQ(PlayedCount(GetParam().sound), 1);
}

INSTANTIATE_TEST_SUITE_P(AlienBands, AlienLaserTemplates,
                         ::testing::Values(LaserTemplateCase{"laser1", "fx_laser"},
                                           LaserTemplateCase{"laser2", "fx_laser2"},
                                           LaserTemplateCase{"laser3", "fx_laser3"}));

TEST_F(AlienShotTest, StrongerGunsHitAWiderArea) {
  LoadQuiet();
  float last = 0.0f;
  for (const char* name : {"laser1", "laser2", "laser3"}) {
    SceneObject* s = Spawn(name);
    const float r = s->GetComponent<Collider>()->radius;
    EXPECT_GT(r, last) << name;
    last = r;
  }
}

// ---- Push ----

struct PushCase {
  float alienY;
  float shotY;
  float moved;  // the alien's y change
  bool bottom;
};
class AlienPush : public AlienShotTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(AlienPush, PushesAwayFromTheShotInsideTheWater) {
  LoadQuiet();
  const PushCase c = GetParam();
  Alien_CS& a = SpawnAlien({0.4f, c.alienY}, "sylv");
  a.speed = 0.0f;
  a.isBottomEnemy = c.bottom;
  Grow();
  Shoot({0.4f, c.shotY});
  const int full = a.heathPoint;
  ASSERT_GT(FramesUntil([&] { return a.heathPoint < full; }, 10), 0) << "the shot hit";
  EXPECT_NEAR(Pos(a).y - c.alienY, c.moved, 1e-5f);
  EXPECT_FLOAT_EQ(Pos(a).x, 0.4f);
  EXPECT_EQ(a.GetTransform().Position().z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    AlienShots, AlienPush,
    ::testing::Values(PushCase{0.0f, 0.2f, -0.1f, false},   // above: down
                      PushCase{0.0f, -0.2f, 0.1f, false},   // below: up
                      PushCase{0.3f, 0.3f, 0.0f, false},    // level with its centre: stays
                      PushCase{0.8f, 0.6f, 0.0f, false},    // below, but not below 0.53
                      PushCase{0.8f, 0.5f, 0.1f, false},    // below 0.53: up
                      PushCase{-1.7f, -1.55f, 0.0f, false}, // above, but not above -1.53
                      PushCase{-1.6f, -1.5f, -0.1f, false}, // above -1.53: down
                      PushCase{-1.32f, -1.1f, 0.0f, true},  // a floor dweller never moves
                      PushCase{-1.32f, -1.5f, 0.0f, true}));

TEST_F(AlienShotTest, AShotSendsItFleeingForOneSecond) {
  LoadQuiet();
  PlaceTagged({-2.0f, 0.0f});
  Alien_CS& a = StillAlien({0.0f, 0.0f});
  Shoot({0.0f, 0.0f});
  ASSERT_GT(FramesUntil([&] { return a.isTurnWhenGetHit; }, 10), 0);
  const int frames = FramesUntil([&] { return !a.isTurnWhenGetHit; }, 120);
  EXPECT_NEAR(frames * kFrame, 1.0f, 0.04f);
}

TEST_F(AlienShotTest, ShotsPassOverWhatIsNotAnAlien) {
  LoadQuiet();
  SceneObject& fish = PlaceTagged({0.0f, 0.0f});
  fish.AddComponent<Collider>()->SetCircle(0.3f);
  SceneObject& fake = PlaceTagged({1.0f, 0.0f}, "Enemy", "missile(Clone)");
  fake.AddComponent<Collider>()->SetCircle(0.3f);
  Shoot({0.0f, 0.0f});
  Shoot({1.0f, 0.0f});
  StepFrames(5);
  EXPECT_FLOAT_EQ(Pos(fish).y, 0.0f);
  EXPECT_FLOAT_EQ(Pos(fake).y, 0.0f) << "no alien component, no push";
}

// ---- Damage through the touch surface ----

struct GunCase {
  int level;
  const char* shot;
};
class AlienGun : public AlienShotTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(AlienGun, EachShotTakesTheTanksWeaponDamage) {
  auto& tank = LoadFighting();
  Alien_CS& a = StillAlien({0.5f, 0.2f}, "brute");
  tank.weaponLevel = GetParam().level;
  tank.weaponHitPoint = 10 * GetParam().level;  // as the gun upgrades leave it
  ASSERT_EQ(tank.actionMode, "Fighting");
  const int full = a.heathPoint;
  Tap({0.5f, 0.2f});
  EXPECT_NE(CountNamed(std::string(GetParam().shot) + "(Clone)"), 0);
  StepFrames(3);
  EXPECT_EQ(a.heathPoint, full - 10 * GetParam().level);
  EXPECT_EQ(tank.money, 200) << "shooting is free";
}

INSTANTIATE_TEST_SUITE_P(AlienLevels, AlienGun,
                         ::testing::Values(GunCase{1, "laser1"}, GunCase{3, "laser1"}, GunCase{4, "laser2"},
                                           GunCase{7, "laser2"}, GunCase{8, "laser3"}, GunCase{10, "laser3"}));

TEST_F(AlienShotTest, AtGunLevelOneAHundredHealthGoesInTenHitsOver1_35Seconds) {
  auto& tank = LoadFighting();
  Alien_CS& a = StillAlien({-0.5f, 0.0f}, "smallsylv");
  // A floor dweller is never pushed, so the finger stays on it for all ten shots.
  a.isBottomEnemy = true;
  ASSERT_EQ(a.heathPoint, 100);
  ASSERT_EQ(tank.weaponHitPoint, 10);
  Press({-0.5f, 0.0f});
  ASSERT_GT(FramesUntil([&] { return a.heathPoint < 100; }, 10), 0) << "the first shot lands at once";
  const int frames = FramesUntil([&] { return a.heathPoint <= 0; }, 200);
  Release({-0.5f, 0.0f});
  ASSERT_GT(frames, 0);
  EXPECT_EQ(a.heathPoint, 0) << "exactly ten hits";
  // Hits at 0, 0.15, ..., 1.35 s of holding.
  EXPECT_NEAR(frames * kFrame, 1.35f, 0.04f);
}

struct OutsideCase {
  Vec2 at;
};
class AlienOutside : public AlienShotTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(AlienOutside, ShotsOutsideTheTankAreaStillFireAndHit) {
  auto& tank = LoadFighting();
  const Vec2 at = GetParam().at;
  Alien_CS& a = StillAlien(at);
  const int full = a.heathPoint;
  Press(at);
  StepFrames(1);
  SceneObject* shot = nullptr;
  for (SceneObject* o : FindAllWithTag("Laser")) shot = o;
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(Pos(*shot).x, at.x, 0.02f);
  EXPECT_NEAR(Pos(*shot).y, at.y, 0.02f);
  StepFrames(3);
  Release(at);
  EXPECT_EQ(a.heathPoint, full - tank.weaponHitPoint);
  EXPECT_EQ(Count("Food"), 0);
}

INSTANTIATE_TEST_SUITE_P(AlienEdges, AlienOutside,
                         ::testing::Values(OutsideCase{{3.7f, 0.2f}}, OutsideCase{{-3.75f, -0.5f}},
                                           OutsideCase{{1.0f, -2.0f}}, OutsideCase{{-3.5f, 0.0f}}));

TEST_F(AlienShotTest, TheModeReturnsToFeedingInTheFirstFrameWithoutAliens) {
  auto& tank = LoadFighting();
  Alien_CS& a = StillAlien({0.0f, 0.0f});
  Ref<SceneObject> obj = &a.Object();
  StepFrames(1);
  ASSERT_EQ(tank.actionMode, "Fighting");
  a.heathPoint = 0;
  // Through the two seconds of dying the alien is still there and the tank still fights; the
  // controller's frame after the alien's removal is the first to feed.
  bool seenBefore = true;
  int frames = 0;
  for (; frames < 200 && seenBefore; ++frames) {
    StepFrames(1);
    const bool seenAfter = static_cast<bool>(obj);
    if (seenAfter) {
      EXPECT_EQ(tank.actionMode, "Fighting") << "frame " << frames;
    }
    seenBefore = seenAfter;
  }
  ASSERT_FALSE(seenBefore);
  StepFrames(1);
  EXPECT_EQ(tank.actionMode, "Feeding");
  EXPECT_NEAR(frames * kFrame, 2.0f, 0.05f);
}

}  // namespace
}  // namespace aq::test
