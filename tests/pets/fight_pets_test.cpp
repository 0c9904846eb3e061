// The fighting pets at work: bites on the nearest alien, Rufus's floor snaps, Gash's guppy
// meals, Stanley's homing balls and Amp's charge. Aliens are held still where a case needs them
// put; only objects with the basic alien behaviour take damage.
#include "aliens/alien_cs.h"
#include "fish/guppy.h"
#include "pet_test.h"
#include "pets/fight/amp.h"
#include "pets/fight/gash.h"
#include "pets/fight/itchy.h"
#include "pets/fight/rufus.h"
#include "pets/fight/stanley.h"
#include "pets/fight/stanley_balls.h"
#include "pets/pet_tally.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace aq::test {
namespace {

class FightPets : public PetTest {
 protected:
  // A real alien that stays where it is put.
  Alien_CS& StillAlien(Vec2 at, int health = 1000) {
    auto* a = Spawn("smallsylv", at)->GetComponent<Alien_CS>();
    a->speed = 0.0f;
    a->heathPoint = health;
    return *a;
  }
  long long Damage() const { return pet_tally::Run().damage; }
};

TEST_F(FightPets, BitersHurtTheNearestAlienOnceASecond) {
  // Where the alien is put relative to the pet; the damage of three bites.
  const struct { const char* pet; Vec2 offset; int damage; } cases[] = {
      {"itchy", {0.6f, 0.3f}, 3 * 20},
      {"gash", {0.6f, 0.3f}, 3 * 50},
      {"rufus", {0.4f, 0.3f}, 3 * 60},  // down near the floor
  };
  for (const auto& c : cases) {
    SceneManager_Adventure& tank = EnterTank({c.pet});
    ClearCreatures();
    StepPhysics(2);
    SceneObject* pet = PetObject(c.pet);
    const Vec2 p = pet->transform.Position().xy();
    Alien_CS& alien = StillAlien({std::clamp(p.x + c.offset.x, -2.5f, 2.5f), p.y + c.offset.y});
    const long long before = Damage();
    ClearSounds();
    // Time to reach it, then the first bite and two more a second apart.
    int health = alien.heathPoint;
    for (int i = 0; i < 60 * 5 && health - alien.heathPoint < c.damage; ++i) StepFrames(1);
    EXPECT_EQ(tank.actionMode, "Fighting") << c.pet;
    EXPECT_EQ(health - alien.heathPoint, c.damage) << c.pet;
    EXPECT_EQ(Damage() - before, c.damage) << c.pet;
    EXPECT_EQ(PlayedCount("fx_pet_bite"), 3) << c.pet;
  }
}

TEST_F(FightPets, RufusSnapsAtAnAlienAboveTheFloorWithoutHurtingIt) {
  EnterTank({"rufus"});
  ClearCreatures();
  StepPhysics(2);
  auto* r = PetObject("rufus")->GetComponent<Rufus_CS>();
  const Vec2 p = r->swim.Position();
  Alien_CS& alien = StillAlien({p.x, p.y + 0.3f});
  for (int i = 0; i < 200 && !r->isAttacking; ++i) StepPhysics(1);
  ASSERT_TRUE(r->isAttacking);
  // It rises out of the claws' reach; the snaps go on every second.
  alien.GetTransform().SetPosition({p.x, -0.6f, 0.0f});
  StepSeconds(0.1);
  const int health = alien.heathPoint;
  ClearSounds();
  StepSeconds(2.05);
  EXPECT_EQ(alien.heathPoint, health);
  EXPECT_EQ(PlayedCount("fx_pet_bite"), 2);
  EXPECT_TRUE(r->IsInvoking("Attack"));
}

TEST_F(FightPets, AnEnemyWithoutTheAlienBehaviourIsChasedButNotHurt) {
  SceneManager_Adventure& tank = EnterTank({"itchy", "amp"});
  ClearCreatures();
  StepPhysics(2);
  auto* itchy = PetObject("itchy")->GetComponent<Itchy_CS>();
  SceneObject& decoy = CreateObject("Decoy");
  decoy.SetTag("Enemy");
  decoy.transform.SetPosition(Vec3(itchy->swim.Position() + Vec2{0.5f, 0.0f}));
  auto* amp = PetObject("amp")->GetComponent<Amp_CS>();
  amp->chargeState = 3;
  const long long before = Damage();
  StepSeconds(3.0);
  EXPECT_EQ(tank.actionMode, "Fighting");
  EXPECT_TRUE(itchy->isAttacking);  // it reached the decoy and lunges at it
  amp->ZapFish();
  EXPECT_EQ(Damage(), before);
}

TEST_F(FightPets, ABiteOnAnAlienThatDiesTheSameStepCountsNothingAndEndsTheChase) {
  EnterTank({"itchy"});
  ClearCreatures();
  StepPhysics(2);
  auto* itchy = PetObject("itchy")->GetComponent<Itchy_CS>();
  Alien_CS& alien = StillAlien(itchy->swim.Position() + Vec2{0.4f, 0.2f}, 20);
  const Ref<SceneObject> gone = &alien.Object();  // a dead alien is removed after its fall
  for (int i = 0; i < 300 && !itchy->isAttacking; ++i) StepPhysics(1);
  ASSERT_TRUE(itchy->isAttacking);
  // The first bite took its last 20: a dying alien is bitten on, but nothing more is counted.
  StepSeconds(1.5);
  EXPECT_LE(alien.heathPoint, 0);
  const long long before = Damage();
  StepSeconds(1.0);
  EXPECT_EQ(Damage(), before);
  // Removed: the chase ends in the next step, nothing points at it and the bites stop.
  if (SceneObject* o = gone.Get()) Destroy(o);
  StepPhysics(1);
  EXPECT_EQ(itchy->seekingTargetObject.Get(), nullptr);
  EXPECT_FALSE(itchy->isAttacking);
  EXPECT_FALSE(itchy->IsInvoking("Attack"));
  EXPECT_EQ(itchy->FishStatus, 0);
}

TEST_F(FightPets, GashEatsASmallGuppyUnlessItGrewFirst) {
  for (const bool grows : {false, true}) {
    EnterTank({"gash"});
    ClearCreatures();
    StepPhysics(2);
    auto* gash = PetObject("gash")->GetComponent<Gash_CS>();
    Ref<SceneObject> guppy = Spawn("guppy", gash->swim.Position() + Vec2{0.8f, 0.0f});
    StepPhysics(1);
    gash->GetClosestGuppy();  // as the 30-second call would
    ASSERT_EQ(gash->seekingGuppyObject.Get(), guppy.Get());
    if (grows) guppy->GetComponent<Guppy_CS>()->FishState = guppy_state::kMedium;
    ClearSounds();
    StepSeconds(3.0);
    EXPECT_EQ(guppy.Get() == nullptr, !grows) << grows;
    EXPECT_EQ(PlayedCount("fx_chomp"), grows ? 0 : 1) << grows;
    EXPECT_EQ(gash->seekingGuppyObject.Get(), nullptr) << grows;
    EXPECT_EQ(gash->FishStatus, 0) << grows;
  }
}

TEST_F(FightPets, StanleysBallsHomeOnAliensAndFlyOnWhenTheirAlienIsGone) {
  EnterTank({"stanley"});
  ClearCreatures();
  StepPhysics(2);
  auto* st = PetObject("stanley")->GetComponent<Stanley_CS>();
  Alien_CS& alien = StillAlien({st->swim.Position().x > 0 ? -2.0f : 2.0f, 0.5f});
  const int health = alien.heathPoint;
  StepSeconds(5.2);  // throws at 1, 3 and 5 s
  EXPECT_EQ(st->FishStatus, Stanley_CS::kFighting);
  EXPECT_GE(health - alien.heathPoint, 100);
  EXPECT_EQ((health - alien.heathPoint) % 50, 0);
  // A ball in flight when its alien goes keeps its heading and leaves the tank.
  for (int i = 0; i < 120 && FindAll<StanleyBalls_CS>().Count() == 0; ++i) StepFrames(1);
  StanleyBalls_CS* ball = FindAll<StanleyBalls_CS>().First();
  ASSERT_NE(ball, nullptr);
  Ref<StanleyBalls_CS> kept = ball;
  StepFrames(3);
  Destroy(&alien.Object());
  StepFrames(1);
  ASSERT_TRUE(kept);
  const Vec2 v = kept->rb->Velocity();
  StepFrames(10);
  ASSERT_TRUE(kept);
  EXPECT_NEAR(kept->rb->Velocity().x, v.x, 1e-4f);
  EXPECT_NEAR(kept->rb->Velocity().y, v.y, 1e-4f);
  StepSeconds(5.0);
  EXPECT_FALSE(kept) << "still in the tank";
}

TEST_F(FightPets, AmpChargesEveryThirtySecondsAndATapReleasesItOnce) {
  SceneManager_Adventure& tank = EnterTank({"amp"});
  ClearCreatures();
  StepPhysics(1);
  auto* amp = PetObject("amp")->GetComponent<Amp_CS>();
  auto* glow = amp->zapCharge->GetComponent<SpriteRenderer>();
  EXPECT_EQ(glow->color.a, 0.0f);
  StepSeconds(30.5);
  EXPECT_EQ(amp->chargeState, 1);
  EXPECT_EQ(glow->color.a, 1.0f);
  StepSeconds(30.0);
  EXPECT_EQ(amp->chargeState, 2);
  EXPECT_NEAR(glow->color.g, 0.843f, 1e-3f);  // gold
  // Two guppies, one of them dead, and two aliens.
  Ref<SceneObject> live = Spawn("guppy", {0.5f, 0.0f});
  Ref<SceneObject> dead = Spawn("guppy", {-0.5f, 0.0f});
  Alien_CS& a1 = StillAlien({1.5f, 0.8f});
  Alien_CS& a2 = StillAlien({-1.5f, 0.8f});
  StepFrames(1);
  dead->GetComponent<Guppy_CS>()->FishStatus = 2;
  const int diamonds = static_cast<int>(FindAllWithTag("Money").Count());
  ClearSounds();
  // Two taps reach it in one frame: one release.
  const Vec2 at = amp->swim.Position();
  Press(at);
  Release(at);
  Press(at);
  Release(at);
  StepFrames(1);
  EXPECT_EQ(PlayedCount("fx_amp_release"), 1);
  EXPECT_EQ(a1.heathPoint, 1000 - 400);
  EXPECT_EQ(a2.heathPoint, 1000 - 400);
  EXPECT_EQ(static_cast<int>(FindAllWithTag("Money").Count()) - diamonds, 1);
  EXPECT_EQ(live->GetComponent<Guppy_CS>()->HungryMeter, 0.0f);
  EXPECT_EQ(amp->chargeState, 0);
  EXPECT_EQ(glow->color.a, 0.0f);
  (void)tank;
}

TEST_F(FightPets, AFullyChargedAmpReleasesByItself) {
  EnterTank({"amp"});
  ClearCreatures();
  StepPhysics(1);
  auto* amp = PetObject("amp")->GetComponent<Amp_CS>();
  Alien_CS* alien = nullptr;
  for (int s = 0; s < 125; ++s) {
    StepSeconds(1.0);
    if (s == 100) alien = &StillAlien({1.5f, 0.8f});
  }
  ASSERT_NE(alien, nullptr);
  EXPECT_EQ(alien->heathPoint, 1000 - 600);
  EXPECT_EQ(amp->chargeState, 0);
  EXPECT_EQ(PlayedCount("fx_amp_charge"), 3);
}

}  // namespace
}  // namespace aq::test
