// The bot and the alien variants: what it makes of each look, and in a real tank that it feeds
// Gus instead of shooting him, shoots a missile down before it reaches its fish, holds its fire
// while a squid heals and takes both heads of Bilaterus. It only ever saw the screen.
#include <gtest/gtest.h>

#include <string>

#include "aliens/alien_cs.h"
#include "aliens/alien_links.h"
#include "aliens/destructor_cs.h"
#include "aliens/psychosquid_cs.h"
#include "aqsim/bot.h"
#include "platform/render.h"
#include "aqsim/bot_aliens.h"
#include "aqsim/bot_view.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

struct LookCase {
  const char* frame;
  sim::AlienLook look;
};
class BotReadsAliens : public ::testing::TestWithParam<LookCase> {};

TEST_P(BotReadsAliens, KnowsEachVariantByItsFrame) {
  sim::SeenSprite s;
  s.kind = sim::SeenKind::Alien;
  s.name = GetParam().frame;
  s.size = {0.8f, 0.8f};
  EXPECT_EQ(sim::ReadAlien(s), GetParam().look) << GetParam().frame;
}

using L = sim::AlienLook;
INSTANTIATE_TEST_SUITE_P(Frames, BotReadsAliens,
                         ::testing::Values(LookCase{"alien1_swim_3", L::Plain}, LookCase{"alien2_hurt_1", L::Plain},
                                           LookCase{"alien1_die_2", L::None}, LookCase{"gus_swim_0", L::Gus},
                                           LookCase{"gus_eat_3", L::Gus}, LookCase{"squid_swim_4", L::Plain},
                                           LookCase{"squid_regen_2", L::HealingSquid},
                                           LookCase{"bilaterus_swim_1", L::Plain},
                                           LookCase{"bilaterus_tail_0", L::None},
                                           LookCase{"bilaterus_segment_0", L::None},
                                           LookCase{"destructor_attack_2", L::Plain},
                                           LookCase{"cyrax_hurt_0", L::Boss}, LookCase{"missile_1", L::Missile},
                                           LookCase{"crosshair_3", L::None}, LookCase{"energyball_4", L::Ball},
                                           LookCase{"energyball_spent_0", L::None}));

class BotFightsVariants : public TankTest {
 protected:
  sim::Bot bot{sim::BotOptions{7, true}};
  template <class Done>
  bool PlayUntil(Done done, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0);
    for (int i = 0; i < frames; ++i) {
      bot.Step(engine(), 1.0 / 60.0);
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  // A tank with its fish and schedule (which turns it to fighting while an alien is in).
  SceneManager_Adventure& Tank(const std::string& scene = "Adventure_Tank1_3") {
    SceneManager_Adventure& tank = Load(scene, 0.8f, true);
    StepFrames(1);
    return tank;
  }
};

TEST_F(BotFightsVariants, FeedsGusToDeathWithoutEverFiring) {
  SceneManager_Adventure& tank = Tank();
  Ref<Alien_CS> gus = Spawn("gus", {1.5f, 0.0f})->GetComponent<Alien_CS>();
  ClearSounds();
  EXPECT_TRUE(PlayUntil([&] { return !gus || gus->heathPoint <= 0; }, 40.0));
  EXPECT_FALSE(tank.hasGusInScene);
  EXPECT_EQ(PlayedCount("fx_laser"), 0) << "no shot leaves the gun while Gus lives";
  EXPECT_GE(PlayedCount("fx_gus_eat"), 1);
}

TEST_F(BotFightsVariants, TriesAgainWhenThePressForGusLandsOnACoin) {
  Tank();
  Ref<Alien_CS> gus = Spawn("gus", {1.5f, 0.0f})->GetComponent<Alien_CS>();
  // Right where the finger goes to feed him: the coin takes the press, and no food drops.
  Spawn("silver", {1.5f, 0.55f});
  ClearSounds();
  // Fed to death, before he has eaten his way through the tank and left.
  EXPECT_TRUE(PlayUntil([&] { return gus && gus->heathPoint <= 0; }, 40.0));
  EXPECT_GE(PlayedCount("fx_gus_eat"), 1);
}

TEST_F(BotFightsVariants, ShootsTheDestructorsMissilesDownBeforeTheyReachTheirFish) {
  SceneManager_Adventure& tank = Tank();
  tank.weaponHitPoint = 20;  // a missile falls to one shot; the walker takes its time
  Spawn("destructor", {2.5f, -1.32f});
  const int fish = static_cast<int>(CountWithTag("Fish"));
  ASSERT_GT(fish, 0);
  ClearSounds();
  PlayUntil([] { return false; }, 7.0);
  EXPECT_EQ(PlayedCount("fx_missile_launch"), 2) << "two volleys of two";
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 0) << "every missile shot down on its way";
  EXPECT_EQ(static_cast<int>(CountWithTag("Fish")), fish);
}

TEST_F(BotFightsVariants, HoldsFireWhileASquidHealsAndFinishesItAfter) {
  SceneManager_Adventure& tank = Tank();
  tank.weaponHitPoint = 100;  // a late-world gun
  Ref<Alien_CS> squid = Spawn("psychosquid", {1.0f, 0.2f})->GetComponent<Alien_CS>();
  auto* regen = squid->GetComponent<Psychosquid_CS>();
  StepFrames(1);
  regen->ChangeState();  // healing, and glowing once it is through its portal
  StepSeconds(1.0);
  ASSERT_EQ(squid->anim->CurrentState(), "squid_regen");
  squid->heathPoint = 300;  // hurt, so a shot would heal it
  PlayUntil([] { return false; }, 4.0);
  EXPECT_EQ(squid->heathPoint, 300) << "no shot healed it";
  regen->ChangeState();
  EXPECT_TRUE(PlayUntil([&] { return !squid || squid->heathPoint <= 0; }, 10.0)) << "and then it is shot";
}

TEST_F(BotFightsVariants, TakesBothHeadsOfBilaterus) {
  SceneManager_Adventure& tank = Tank();
  tank.weaponHitPoint = 50;
  SceneObject* root = Spawn("bilaterus", {1.0f, 0.0f});
  Ref<SceneObject> ref = root;
  EXPECT_TRUE(PlayUntil([&] { return !ref; }, 40.0)) << "both heads beaten: the body falls apart and goes";
}

}  // namespace
}  // namespace aq::test
