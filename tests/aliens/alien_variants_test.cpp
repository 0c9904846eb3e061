// The alien variants: Gus and the player's shots, missiles and their marks, the squid's healing,
// Bilaterus losing its heads, Cyrax's brood, finishing blow and game over, the energy ball.
#include <cmath>

#include "alien_test.h"
#include "aliens/alien_links.h"
#include "aliens/bilaterus_cs.h"
#include "aliens/cyrax_cs.h"
#include "aliens/destructor_cs.h"
#include "aliens/gus_cs.h"
#include "aliens/psychosquid_cs.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/scene.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "tank/food_cs.h"
#include "tank/tank_table.h"

namespace aq::test {
namespace {

// Runs the special aliens and their missiles and energy balls through timed scenes in a tank or
// the boss room, and checks health, tags, speeds, object counts and sounds at moments placed just
// before and just after an expected change. Many tests skip a long fight by writing health or
// flags straight into a component and then stepping a frame or two for the behaviour to react.
// Shots, taps and food act through the tank controller, whose money, mode and weapon strength are
// shared with the aliens. Objects expected to vanish are held in Refs, since raw pointers to them
// cannot be used afterwards.
int CountAliveAliens() {
  int n = 0;
  for (Alien_CS* a : FindAll<Alien_CS>()) n += a->heathPoint > 0 ? 1 : 0;
  return n;
}

// ---- Gus ----

TEST_F(AlienTest, AShotIntoGusDropsFreeFoodWhichHurtsHimUntilHeDiesAndTheFlagClears) {
  SceneManager_Adventure& tank = LoadQuiet();
  Alien_CS& gus = SpawnAlien({-2.0f, -1.0f}, "gus");
  Ref<SceneObject> gusRef = &gus.Object();
  // Besides growth, these frames run Gus's creation code, after which the tank has to know that he
  // is there.
  Grow();
  tank.money = 0;  // the food is free: no money needed
  EXPECT_TRUE(tank.hasGusInScene);
  EXPECT_TRUE(gus.isGus);
  // Fighting is the mode in which a tap would otherwise fire, so the missing Laser objects below
  // are down to Gus.
  tank.actionMode = "Fighting";
  const int start = gus.heathPoint;
  // The pointer stays down until the Release below, which is what keeps the food coming.
  Press({2.0f, 1.0f});
  StepFrames(1);
  EXPECT_EQ(Count("Laser"), 0) << "no shot while Gus lives";
  EXPECT_GE(Count("Food"), 1) << "a tap drops food instead";
  EXPECT_EQ(tank.money, 0);
  // Holding on: Gus eats piece after piece, each taking its food points off his health.
  const int frames = FramesUntil([&] { return gus.heathPoint <= 0; }, 60 * 30);
  // Released before the ASSERT, so that a failure does not leave the pointer held down.
  Release({2.0f, 1.0f});
  ASSERT_GT(frames, 0) << "fed to death";
  EXPECT_LT(gus.heathPoint, start);
  EXPECT_GE(PlayedCount("fx_gus_eat"), 1);
  StepFrames(2);
  EXPECT_FALSE(tank.hasGusInScene);
  StepSeconds(2.5);
  EXPECT_FALSE(gusRef);
}

// ---- Destructor and missiles ----

TEST_F(AlienTest, ADestructorFiresTwoMissilesASecondInThenEveryFiveStandingStillWhileItFires) {
  LoadQuiet();
  PlaceTagged({-2.0f, 0.5f});
  Alien_CS& d = SpawnAlien({1.0f, -1.32f}, "destructor");
  // Taken before any step, since the walker's speed drops to zero while it fires.
  const float speed = d.speed;
  // 0.95 s and then 1.05 s lie on either side of the first volley at one second.
  StepSeconds(0.95);
  EXPECT_EQ(CountNamed("missile(Clone)"), 0);
  StepSeconds(0.1);
  EXPECT_EQ(CountNamed("missile(Clone)"), 2);
  EXPECT_EQ(d.speed, 0.0f) << "stands while it fires";
  StepSeconds(1.0);
  EXPECT_EQ(d.speed, speed) << "and walks on a second later";
  // Brings the total to 6.05 s, just past the second volley at 6 s. Four missiles give a count of
  // two, so the sound plays once a volley.
  StepSeconds(4.0);
  EXPECT_EQ(PlayedCount("fx_missile_launch"), 2) << "two volleys";
}

// A slow that overlaps the stand, however the two fall, leaves the walker at its own speed.
struct StandSlowCase {
  double slowAt;     // seconds after creation
  float slowFor;
};
class DestructorStandAndSlow : public AlienTest, public ::testing::WithParamInterface<StandSlowCase> {};

TEST_P(DestructorStandAndSlow, EndsAtItsOwnSpeed) {
  LoadQuiet();
  Alien_CS& d = SpawnAlien({1.0f, -1.32f}, "destructor");
  // Read before both the stand and the slow, as each of them changes this same field.
  const float speed = d.speed;
  StepSeconds(GetParam().slowAt);
  // The last case is the hard one: at 1.5 s the speed is already 0, so a slow that saved the
  // current value and put it back at 3.0 s would leave the walker standing.
  d.SlowDown(0.1f, GetParam().slowFor);
  // It also has to end before the next volley at 6 s stops the walker again: the latest case ends
  // at 1.5 + 4.0 = 5.5 s.
  StepSeconds(4.0);  // the stand (1 to 2 s) and the slow are both over
  EXPECT_FLOAT_EQ(d.speed, speed);
}

INSTANTIATE_TEST_SUITE_P(Overlaps, DestructorStandAndSlow,
                         ::testing::Values(StandSlowCase{0.5, 1.0},    // slow before, ends during the stand
                                           StandSlowCase{0.5, 2.0},    // slow covers the whole stand
                                           StandSlowCase{1.3, 0.3},    // slow inside the stand
                                           StandSlowCase{1.5, 1.5}));  // slow from the stand on

struct MissileCase {
  const char* what;
  bool fishDiesFirst;  // another alien takes the fish while the missile flies
  bool noFish;
};
class MissileFlight : public AlienTest, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(MissileFlight, FliesToItsMarkAndBurstsThere) {
  LoadQuiet();
  const Vec2 fishAt{1.5f, 0.5f};
  // Without a fish both the pointer and the Ref are null, so fishRef is false from the start.
  SceneObject* fish = GetParam().noFish ? nullptr : &PlaceTagged(fishAt);
  Ref<SceneObject> fishRef = fish;
  SceneObject* m = Spawn("missile", {-1.5f, -0.5f});
  Ref<SceneObject> missile = m;
  // The mark is made by the missile's own code, so it does not exist until frames have run.
  StepFrames(2);
  auto* mc = m->GetComponent<Missile_CS>();
  // Copied into a local Ref, because the component that holds it goes with the missile and must
  // not be read after the burst.
  Ref<SceneObject> mark = mc->_crosshair;
  ASSERT_TRUE(mark) << "the aim mark shows where it will land";
  const Vec2 markAt = Pos(*mark);
  if (!GetParam().noFish) {
    EXPECT_LT(Vec2::Distance(markAt, fishAt), 0.01f);
  }
  // Destroyed directly rather than eaten, so the tally stays at 0 and the missile has to carry on
  // to the mark.
  if (GetParam().fishDiesFirst) Destroy(fish);
  const int frames = FramesUntil([&] { return !missile; }, 60 * 15);
  ASSERT_GT(frames, 0) << GetParam().what;
  EXPECT_FALSE(mark) << "the mark goes with it";
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, GetParam().fishDiesFirst || GetParam().noFish ? 0 : 1);
  // False in all three cases for different reasons: taken by the missile, destroyed in flight, or
  // never placed.
  EXPECT_FALSE(fishRef);
  EXPECT_GE(PlayedCount("fx_missile_boom"), 1);
}

// Cases are named by index, since the descriptions hold spaces and colons that a test name may not
// contain.
INSTANTIATE_TEST_SUITE_P(Missiles, MissileFlight,
                         ::testing::Values(MissileCase{"takes its fish", false, false},
                                           MissileCase{"fish eaten on the way: bursts on the mark", true, false},
                                           MissileCase{"no fish: a mark in open water", false, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AlienTest, AMissileShotDownSinksAndGoesASecondLaterWithItsMark) {
  SceneManager_Adventure& tank = LoadQuiet();
  PlaceTagged({2.5f, 1.0f});
  SceneObject* m = Spawn("missile", {-2.0f, -1.0f});
  Ref<SceneObject> missile = m;
  StepFrames(2);
  auto* mc = m->GetComponent<Missile_CS>();
  Ref<SceneObject> mark = mc->_crosshair;
  // One shot now takes exactly the missile's whole health.
  tank.weaponHitPoint = mc->heathPoint;
  Shoot(Pos(*m));
  StepFrames(3);
  // The component can still be read here because the missile outlives its death by about a second.
  EXPECT_TRUE(mc->isDeath);
  EXPECT_FALSE(mark);
  const float y = Pos(*m).y;
  // Half a second in it must still be there; the 0.6 s further down carries it past the full
  // second.
  StepSeconds(0.5);
  ASSERT_TRUE(missile);
  EXPECT_LT(Pos(*m).y, y) << "sinks";
  StepSeconds(0.6);
  EXPECT_FALSE(missile);
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 0);
}

// ---- Psychosquid ----

struct SquidCase {
  bool regenerating;
  int health;  // before the shot; the maximum is the template's
  int after;
};
class SquidShot : public AlienTest, public ::testing::WithParamInterface<SquidCase> {};

TEST_P(SquidShot, HealsByOneShotWhileRegeneratingBelowFullElseHurts) {
  SceneManager_Adventure& tank = LoadQuiet();
  Alien_CS& a = SpawnAlien({0.0f, 0.0f}, "psychosquid");
  Grow();
  a.isBottomEnemy = true;  // keeps it still under the shot
  // With shots of 10, a hit at 400 gives 390, or 410 while regenerating.
  tank.weaponHitPoint = 10;
  auto* squid = a.GetComponent<Psychosquid_CS>();
  // Set by hand after growth, which saves waiting ten seconds for the squid's own switch.
  squid->isRegenerating = GetParam().regenerating;
  a.heathPoint = GetParam().health;
  Shoot({0.0f, 0.0f});
  StepFrames(2);
  EXPECT_EQ(a.heathPoint, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Squids, SquidShot,
                         ::testing::Values(SquidCase{false, 400, 390}, SquidCase{true, 400, 410},
                                           SquidCase{true, 500, 490},  // full health: a shot still hurts
                                           SquidCase{true, 0, -10}));  // beaten: no heal brings it back

TEST_F(AlienTest, ASquidHuntsTenSecondsThenRegeneratesEightWanderingWithAHintInTheEarlierTanks) {
  // The tank matters here: the hint depends on which scene is loaded.
  LoadQuiet("Adventure_Tank3_3");
  Alien_CS& a = SpawnAlien({0.0f, 0.0f}, "psychosquid");
  auto* squid = a.GetComponent<Psychosquid_CS>();
  // 9.9 s and 10.1 s lie on either side of the switch. The later checks fall at 13.1 s, when the
  // hint is gone, and at 18.1 s, just after the eight seconds of healing.
  StepSeconds(9.9);
  EXPECT_FALSE(squid->isRegenerating);
  EXPECT_FALSE(a.forceCantAttack);
  StepSeconds(0.2);
  EXPECT_TRUE(squid->isRegenerating);
  EXPECT_TRUE(a.forceCantAttack);
  EXPECT_EQ(a.anim->CurrentState(), "squid_regen") << "it glows while it heals";
  EXPECT_EQ(CountNamed("Canvas_RegenAlert(Clone)"), 1);
  StepSeconds(3.0);
  EXPECT_EQ(CountNamed("Canvas_RegenAlert(Clone)"), 0);
  StepSeconds(5.0);
  EXPECT_FALSE(squid->isRegenerating);
  EXPECT_FALSE(a.forceCantAttack);
  EXPECT_EQ(a.anim->CurrentState(), "alien_swim");
}

TEST_F(AlienTest, NoRegenerationHintAfterTank4_1) {
  LoadQuiet("Adventure_Tank4_2");
  SpawnAlien({0.0f, 0.0f}, "psychosquid");
  // Past the ten-second switch at which Tank 3-3 already shows the hint, so its absence is not a
  // matter of timing.
  StepSeconds(10.2);
  EXPECT_EQ(CountNamed("Canvas_RegenAlert(Clone)"), 0);
}

// ---- Bilaterus ----

TEST_F(AlienTest, BilaterusLeadsWithItsTailWhenTheHeadDiesAndFallsApartWhenThatDiesToo) {
  LoadQuiet();
  PlaceTagged({-2.5f, 0.0f});
  SceneObject* root = Spawn("bilaterus", {0.0f, 0.0f});
  Ref<SceneObject> rootRef = root;
  StepFrames(12);
  SceneObject* head = root->transform.Find("Head");
  SceneObject* tail = root->transform.Find("Tail");
  ASSERT_TRUE(head && tail);
  auto* tailAlien = tail->GetComponent<Alien_CS>();
  EXPECT_TRUE(head->CompareTag("Enemy"));
  // The tail is held back in two ways, by its tag and by its disabled component, and both have to
  // change when it takes over.
  EXPECT_FALSE(tail->CompareTag("Enemy")) << "the tail sleeps";
  EXPECT_FALSE(tailAlien->Enabled());
  auto* seg1 = root->transform.Find("Segment1")->GetComponent<Bilaterus_CS>();
  // The links are what reverse later: the first segment follows the head now and the second
  // segment once the tail leads.
  EXPECT_EQ(seg1->FollowPart.Get(), head);
  // The segments trail the head as it swims.
  const Vec2 before = Pos(*root->transform.Find("Segment3"));
  StepSeconds(1.0);
  EXPECT_GT(Vec2::Distance(before, Pos(*root->transform.Find("Segment3"))), 0.05f);

  head->GetComponent<Alien_CS>()->heathPoint = 0;
  StepFrames(2);
  EXPECT_TRUE(tail->CompareTag("Enemy"));
  EXPECT_TRUE(tailAlien->Enabled());
  EXPECT_EQ(seg1->FollowPart.Get(), root->transform.Find("Segment2")) << "the chain runs the other way";
  // The head at zero health no longer counts, so the one left is the tail.
  EXPECT_EQ(CountAliveAliens(), 1);
  StepSeconds(1.0);
  // The maximum has to be filled in even though this component was enabled late.
  EXPECT_GT(tailAlien->MaxHeathPoint, 0);

  tailAlien->heathPoint = 0;
  StepFrames(2);
  SceneObject* s3 = root->transform.Find("Segment3");
  ASSERT_NE(s3, nullptr);
  auto* body = s3->GetComponent<Body>();
  // Gravity moves only a dynamic body, so this change of type is what lets the segment fall.
  EXPECT_EQ(body->type, BodyType::Dynamic);
  EXPECT_FLOAT_EQ(body->GravityScale(), 0.5f);
  const float y = Pos(*s3).y;
  StepSeconds(1.0);
  EXPECT_LT(Pos(*s3).y, y - 0.05f) << "the body falls";
  // About 3.1 s after the second death the root, and its parts with it, must be gone.
  StepSeconds(2.1);
  EXPECT_FALSE(rootRef);
}

// ---- Cyrax ----

class BossRoomTest : public AlienTest {
 protected:
  // The room as built, with its fish and panel, but without its schedule: the test brings the boss.
  SceneManager_Adventure& LoadRoom() {
    SceneManager_Adventure& tank = Load(std::string(kBossRoomScene), 0.8f, true);
    // Removed before the first step, so it never hands its entries to the controller and there are
    // no lists to clear as in LoadQuiet.
    if (SceneObject* schedule = Find("AlienSchedule")) Destroy(schedule);
    return tank;
  }
  // The alien has to carry a Cyrax_CS, since the result is dereferenced without a check.
  Cyrax_CS& Boss(Alien_CS& a) { return *a.GetComponent<Cyrax_CS>(); }
};

TEST_F(BossRoomTest, TheRoomShowsOnlyTheEggSlotAndItsFishUntilTheBossComes) {
  SceneManager_Adventure& tank = LoadRoom();
  StepFrames(2);
  EXPECT_EQ(Count("Fish"), 10);
  SceneObject* bar = Find("MenuBar");
  ASSERT_NE(bar, nullptr);
  // The backing and the slot are separate objects, and both have to be hidden.
  for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "SlotGun"}) {
    EXPECT_FALSE(bar->transform.Find(std::string("SlotBack_") + slot)->ActiveSelf()) << slot;
    EXPECT_FALSE(bar->transform.Find(slot)->ActiveSelf()) << slot;
  }
  EXPECT_TRUE(bar->transform.Find("SlotBack_SlotEgg")->ActiveSelf());
  // The egg's backing is visible while the slot itself is not, so the place shows but cannot be
  // used yet.
  EXPECT_FALSE(tank.SlotEgg->ActiveSelf()) << "the egg opens with the boss's death";
  EXPECT_EQ(tank.EggPiecesPrice, 500);
}

TEST_F(BossRoomTest, TheBossArmsTheGunAndBringsTwoSmallAliensEveryTenAndAChildEveryTen) {
  SceneManager_Adventure& tank = LoadRoom();
  Alien_CS& boss = SpawnAlien({0.0f, 0.3f}, "cyrax");
  boss.speed = 0.0f;
  // The repeating check has to be started before it can be cancelled, hence one frame first.
  StepFrames(1);
  Boss(boss).CancelInvoke("CheckForGameOver");  // the brood may eat every fish: keep counting
  EXPECT_EQ(tank.weaponHitPoint, 30);
  EXPECT_EQ(tank.weaponLevel, 10);
  EXPECT_EQ(tank.EggState, 3);
  EXPECT_EQ(Boss(boss).ChildAliens.size(), 5u);
  // The small pair comes at 3 s and the child at 5 s, so the count is 1 + 2 = 3 here and 4 after
  // the next two seconds.
  StepSeconds(3.1);
  EXPECT_EQ(CountNamed("smallsylv(Clone)"), 2);
  StepSeconds(2.0);
  EXPECT_EQ(alien_links::CurrentTally().arrived, 4) << "boss, two small ones and a child";
  StepSeconds(10.0);
  // By 15.1 s another pair (13 s) and another child (15 s) have come: 4 + 2 + 1 = 7.
  EXPECT_EQ(alien_links::CurrentTally().arrived, 7);
}

TEST_F(BossRoomTest, WithoutChildAliensTheBossBringsNone) {
  LoadRoom();
  Alien_CS& boss = SpawnAlien({0.0f, 0.3f}, "cyrax");
  // Both sources are emptied before the first step, ahead of the first calls at 3 and 5 s.
  Boss(boss).ChildAliens.clear();
  Boss(boss).SmallSylvPrefab = nullptr;
  // Covers the first turn of both brood calls; the single arrival is the boss itself.
  StepSeconds(6.0);
  EXPECT_EQ(alien_links::CurrentTally().arrived, 1);
}

TEST_F(BossRoomTest, KillingTheBossKillsItsBroodOpensTheEggAndOnePieceCompletesTheRoom) {
  SceneManager_Adventure& tank = LoadRoom();
  Alien_CS& boss = SpawnAlien({0.0f, 0.3f}, "cyrax");
  // Just past the first child, so boss, pair and child are all there to be killed.
  StepSeconds(5.2);
  ASSERT_GE(CountAliveAliens(), 4);
  boss.heathPoint = 0;
  StepFrames(2);
  EXPECT_TRUE(Boss(boss).isGameCompleted);
  EXPECT_EQ(CountAliveAliens(), 0) << "every child loses 5000";
  EXPECT_TRUE(tank.SlotEgg->ActiveSelf());
  // Its three calls end with it: no more brood.
  const int arrived = alien_links::CurrentTally().arrived;
  // Longer than the ten-second period, so any brood call still running would have fired by now.
  StepSeconds(12.0);
  EXPECT_EQ(alien_links::CurrentTally().arrived, arrived);
  EXPECT_EQ(Count("Enemy"), 0);
  // Exactly the price of one piece; the boss has already moved the egg on to where one more
  // completes it.
  tank.money = 500;
  tank.BuyEggPieces();
  StepFrames(2);
  EXPECT_EQ(Prefs::GetInt(keys::kLevelPassed), 21);
  EXPECT_EQ(Scenes::ActiveName(), scenes::kLevelCompleted);
}

TEST_F(BossRoomTest, TheLastFishGoneOpensTheGameOverPanelWithinASecondAndPauses) {
  LoadRoom();
  Alien_CS& boss = SpawnAlien({0.0f, 0.3f}, "cyrax");
  boss.speed = 0.0f;
  StepSeconds(0.5);
  SceneObject* panel = Find("UI_Container")->transform.Find("Canvas_GameOver");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveSelf());
  // Destroyed rather than eaten: the check looks for living fish, not at the tally.
  for (SceneObject* f : FindAllWithTag("Fish")) Destroy(f);
  const int frames = FramesUntil([&] { return panel->ActiveSelf(); }, 70);
  ASSERT_GT(frames, 0);
  // The check runs once a second, so the worst wait is 60 frames, with one more for the panel to
  // show.
  EXPECT_LE(frames, 61);
  EXPECT_EQ(Time::Scale(), 0.0f);
  // Restart puts time back and loads the room again.
  auto* restart = panel->transform.Find("Box")->transform.Find("BtnRestart");
  ASSERT_NE(restart, nullptr);
  // Fires the handler directly, which also works while the game's time scale is zero.
  restart->GetComponent<Button>()->onClick.Fire();
  StepFrames(2);
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(Scenes::ActiveName(), kBossRoomScene);
}

TEST_F(AlienTest, TheLevelCompletedScreenShowsTheBossInItsOwnLook) {
  ASSERT_TRUE(LoadScene(std::string(scenes::kLevelCompleted)));
  SceneObject* characters = Find("Characters");
  ASSERT_NE(characters, nullptr);
  SceneObject* boss = characters->transform.Find("boss");
  ASSERT_NE(boss, nullptr);
  const Sprite* look = boss->GetComponent<SpriteRenderer>()->sprite;
  ASSERT_NE(look, nullptr);
  // rfind with position 0 can match only at the start, so this tests for a prefix: a name with
  // cyrax_swim further in would fail.
  EXPECT_EQ(look->name.rfind("cyrax_swim", 0), 0u) << look->name;
}

// ---- Energy ball ----

TEST_F(AlienTest, AShotSpendsAnEnergyBallAndKnocksItAwayFromTheFingerIntoAnAlienThatLosesFifty) {
  SceneManager_Adventure& tank = LoadQuiet();
  PlaceTagged({-2.5f, 1.0f});
  Alien_CS& alien = SpawnAlien({2.0f, 0.0f}, "brute");
  alien.isBottomEnemy = true;  // holds its place
  alien.speed = 0.0f;
  SceneObject* ball = Spawn("energyball", {0.5f, 0.0f});
  Ref<SceneObject> ballRef = ball;
  StepFrames(2);
  auto* e = ball->GetComponent<EnergyBall_CS>();
  tank.weaponHitPoint = 10;  // the ball takes a fixed 100 whatever the gun
  const int health = alien.heathPoint;
  // The finger at 0.3 is left of the ball at 0.5 and the alien is right of it at 2.0, so a push
  // away from the finger sends the ball into the alien.
  Press({0.3f, 0.0f});
  tank.actionMode = "Fighting";
  StepFrames(1);
  Shoot({0.45f, 0.0f});
  StepFrames(2);
  Release({0.3f, 0.0f});
  EXPECT_LE(e->heathPoint, 0);
  EXPECT_TRUE(e->isDeath);
  const Vec2 v = ball->GetComponent<Body>()->Velocity();
  // The knock has a fixed speed of 5 whatever the distance to the finger; the next check only asks
  // that nearly all of it points right.
  EXPECT_NEAR(v.Length(), 5.0f, 0.05f);
  EXPECT_GT(v.x, 4.5f) << "away from the finger";
  // About 1.5 units at speed 5 takes some 0.3 s, or 18 frames, well inside the limit of 120.
  const int frames = FramesUntil([&] { return !ballRef; }, 120);
  ASSERT_GT(frames, 0);
  // Fifty, neither the gun's 10 nor the 100 the ball itself lost.
  EXPECT_EQ(alien.heathPoint, health - 50);
}

}  // namespace
}  // namespace aq::test
