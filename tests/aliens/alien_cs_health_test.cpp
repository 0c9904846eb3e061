// The alien's health: a shot's tint, the health bar, dying once, slowing, and turning with its bar.
#include "alien_test.h"
#include "aliens/alien_links.h"
#include "platform/audio.h"
#include "platform/ui.h"

namespace aq::test {
namespace {

// Turns frame counts into seconds: 12 frames make 0.2 s.
constexpr float kFrame = 1.0f / 60.0f;

// ---- Shots, the health bar and death ----

TEST_F(AlienTest, AShotTintsItForAFifthOfASecond) {
  LoadQuiet();
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  // Held still, so that the shot at the origin meets it.
  a.speed = 0.0f;
  Grow();
  Shoot({0.0f, 0.0f});
  const auto* r = a.GetComponent<SpriteRenderer>();
  ASSERT_GT(FramesUntil([&] { return r->color == Alien_CS::kHitTint; }, 10), 0);
  EXPECT_EQ(PlayedCount("fx_alien_hurt"), 1);
  const int back = FramesUntil([&] { return r->color == Color::White(); }, 60);
  // The tolerance is just under two frames, so 11 to 13 frames pass and 10 or 14 fail.
  EXPECT_NEAR(back * kFrame, 0.2f, 0.03f);
}

struct BarCase {
  int health;
  float value;  // the bar's slider
};
class AlienHealthBar : public AlienTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(AlienHealthBar, ShowsTheFractionOfHealthLeftWhileBlipHelps) {
  auto& tank = LoadQuiet();
  // Raised before the spawn, since an alien that started without Blip keeps its bar hidden.
  tank.hasBlipInScene = true;
  Alien_CS& a = SpawnAlien({0.0f, 0.0f}, "sylv");  // 250 health
  a.speed = 0.0f;
  Grow();
  ASSERT_TRUE(a.CanvasHeathBar->ActiveSelf());
  a.heathPoint = GetParam().health;
  StepFrames(1);
  EXPECT_NEAR(a.HeathBarSlider->Value(), GetParam().value, 1e-5f);
  // The fill's width must follow the slider's value, so both are checked against the same
  // fraction.
  SceneObject* fill = a.CanvasHeathBar->transform.Find("Fill");
  EXPECT_NEAR(fill->transform.localScale.x, GetParam().value, 1e-5f);
}

// Each value is health over 250: 1 / 250 = 0.004 and 249 / 250 = 0.996. Health below zero must
// stop at an empty bar, not give a negative width.
INSTANTIATE_TEST_SUITE_P(AlienBars, AlienHealthBar,
                         ::testing::Values(BarCase{250, 1.0f}, BarCase{125, 0.5f}, BarCase{1, 0.004f},
                                           BarCase{249, 0.996f}, BarCase{-40, 0.0f}));

TEST_F(AlienTest, TheHealthBarIsHiddenWithoutBlipAndKeptWhenTheMaximumIsNotPositive) {
  auto& tank = LoadQuiet();
  Alien_CS& plain = SpawnAlien({-1.0f, 0.0f});
  // This frame passes before the flag goes up, so the first alien starts without Blip and the
  // second with it.
  StepFrames(1);
  tank.hasBlipInScene = true;
  Alien_CS& shown = SpawnAlien({1.0f, 0.0f});
  shown.speed = plain.speed = 0.0f;
  Grow();
  EXPECT_FALSE(plain.CanvasHeathBar->ActiveSelf()) << "Blip came after it";
  ASSERT_TRUE(shown.CanvasHeathBar->ActiveSelf());
  shown.heathPoint = 50;
  StepFrames(1);
  const float before = shown.HeathBarSlider->Value();
  // With a maximum of 0 the fraction 10 / 0 has no meaning, so the bar must stay at the value it
  // had for 50 health.
  shown.MaxHeathPoint = 0;
  shown.heathPoint = 10;
  StepFrames(1);
  EXPECT_EQ(shown.HeathBarSlider->Value(), before);
}

TEST_F(AlienTest, DyingItSinksFadesSmokesAndGoesTwoSecondsLater) {
  LoadQuiet();
  Alien_CS& a = SpawnAlien({0.0f, 0.5f});
  // The reference to the alien can't be used once it is removed; this Ref turns empty then, which
  // is how the end of the test sees it go.
  Ref<SceneObject> obj = &a.Object();
  a.speed = 0.0f;
  Grow();
  a.heathPoint = 0;
  StepFrames(1);
  EXPECT_TRUE(a.isDeath);
  EXPECT_EQ(PlayedCount("fx_alien_die"), 1);
  // With the frame above this makes 60 frames, one second of dying, which the position, fade and
  // smoke figures below rest on.
  StepFrames(59);
  ASSERT_TRUE(obj);
  EXPECT_NEAR(Pos(a).y, 0.5f - 0.5f * 1.0f, 0.01f) << "half a unit a second";
  EXPECT_NEAR(a.GetComponent<SpriteRenderer>()->materialColor.a, 0.5f, 0.02f) << "fade speed 2";
  EXPECT_GE(CountNamed("alien_smoke(Clone)"), 4) << "a puff every 0.2 s, each living 1 s";
  EXPECT_EQ(a.Object().Tag(), "Enemy") << "still an alien while it dies";
  const int gone = FramesUntil([&] { return !obj; }, 120);
  // The first dead frame counts as time zero, hence the minus one: gone = 61 gives 120 frames,
  // exactly 2 s.
  EXPECT_NEAR((60 + gone - 1) * kFrame, 2.0f, 0.04f) << "removed two seconds after its first dead frame";
}

TEST_F(AlienTest, ShotsWhileItSinksLowerItsHealthButTheRewardDropsOnce) {
  auto& tank = LoadQuiet();
  Alien_CS& a = SpawnAlien({0.0f, 0.5f});  // a diamond inside
  a.speed = 0.0f;
  Grow();
  a.heathPoint = tank.weaponHitPoint;  // the next shot kills it
  int lastHealth = a.heathPoint;
  int hits = 0;
  // Eight shots 0.15 s apart take 1.2 s, less than the two seconds a dying alien stays, so it is
  // still there for the last one.
  for (int i = 0; i < 8; ++i) {
    Shoot(Pos(a));
    StepSeconds(0.15);
    hits += a.heathPoint < lastHealth ? 1 : 0;
    lastHealth = a.heathPoint;
  }
  EXPECT_TRUE(a.isDeath);
  EXPECT_EQ(hits, 8) << "a dying alien still takes every hit";
  // The first shot brings health to exactly 0 and the other seven each take one more hit's worth
  // below it.
  EXPECT_EQ(a.heathPoint, -7 * tank.weaponHitPoint);
  EXPECT_EQ(CountNamed("diamond(Clone)"), 1);
  EXPECT_EQ(PlayedCount("fx_alien_die"), 1);
  EXPECT_EQ(alien_links::CurrentTally().killed, 1);
}

// ---- Slowing ----

TEST_F(AlienTest, OverlappingSlowsGiveBackTheSpeedFromBeforeTheFirst) {
  LoadQuiet();
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  const float own = a.speed;
  StepFrames(1);
  a.SlowDown(0.2f, 5.0f);
  StepSeconds(2.0);
  // Restarts the five seconds, so the slow ends at 7 s and not at 5; the checks fall at 6.9 s and
  // 7.1 s. Had this call saved the current speed as the one to give back, the alien would stay at
  // 0.2 for good.
  a.SlowDown(0.2f, 5.0f);  // a second sneeze while still slow
  EXPECT_FLOAT_EQ(a.speed, 0.2f);
  StepSeconds(4.9);
  EXPECT_TRUE(a.IsSlowed());
  EXPECT_FLOAT_EQ(a.speed, 0.2f);
  StepSeconds(0.2);
  EXPECT_FALSE(a.IsSlowed());
  EXPECT_FLOAT_EQ(a.speed, own);
}

// ---- Turning ----

TEST_F(AlienTest, TurnsHalfASecondAfterItsPreyIsBehindItAndTheBarStaysReadable) {
  auto& tank = LoadQuiet();
  tank.hasBlipInScene = true;
  // The prey stands to the right of the alien, which starts out facing left.
  PlaceTagged({2.5f, 0.0f});
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  StepFrames(1);
  EXPECT_TRUE(a.isFacingRight) << "committed at once";
  EXPECT_TRUE(a.IsTurning());
  // The facing flag changes at the start of the turn but the picture only at its end, so the two
  // disagree for half a second.
  EXPECT_FALSE(a.GetTransform().localTurned);
  const int frames = FramesUntil([&] { return a.GetTransform().localTurned; }, 60);
  EXPECT_NEAR(frames * kFrame, 0.5f, 0.03f);
  EXPECT_FALSE(a.IsTurning());
  EXPECT_TRUE(a.GetTransform().Turned());
  // Turned() takes the parents into account: the bar's own turn must cancel the one it gets from
  // the alien.
  EXPECT_FALSE(a.CanvasHeathBar->transform.Turned()) << "the bar is turned back within the alien";
}

}  // namespace
}  // namespace aq::test
