// What pets do when the tank switches between feeding and fighting, and Walter's beetle fetch.
#include "pet_test.h"
#include "pets/coin/stinky.h"
#include "pets/fight/stanley.h"
#include "pets/special/walter.h"
#include "platform/render.h"
#include "tank/money_cs.h"

namespace aq::test {
namespace {

class PetModes : public PetTest {
 protected:
  // The tank fights while an "Enemy" exists: a bare tagged object stands in for an alien.
  void StartFight(Vec2 at = {2.0f, 0.5f}) {
    SceneObject& alien = CreateObject("Alien");
    alien.SetTag("Enemy");
    alien.transform.SetPosition(Vec3(at));
    alien_ = &alien;
  }
  void EndFight() { Destroy(alien_.Get()); }
  Ref<SceneObject> alien_;
};

TEST_F(PetModes, StinkyHidesInFightsAndComesOutASecondAfter) {
  SceneManager_Adventure& tank = EnterTank({"stinky"});
  ClearCreatures();
  auto* s = PetObject("stinky")->GetComponent<Stinky_CS>();
  StepPhysics(5);
  EXPECT_EQ(s->StinkyStatus, Stinky_CS::kWandering);
  // Wait out any pending turn so the hide is not held back.
  for (int i = 0; i < 100 && s->swim.IsTurning(); ++i) StepPhysics(1);
  StartFight();
  StepPhysics(2);  // the tank sees the alien in its frame, Stinky at the next step
  EXPECT_EQ(tank.actionMode, "Fighting");
  EXPECT_EQ(s->StinkyStatus, Stinky_CS::kHidden);
  EXPECT_EQ(s->swim.anim->CurrentState(), "stinky_hide");
  const Vec3 at = s->GetTransform().Position();
  StepPhysics(50);
  EXPECT_EQ(s->GetTransform().Position().x, at.x);  // stays put while hidden
  EndFight();
  StepPhysics(2);
  EXPECT_EQ(s->swim.anim->CurrentState(), "stinky_unhide");
  StepPhysics(44);
  EXPECT_EQ(s->StinkyStatus, Stinky_CS::kHidden);
  StepPhysics(10);
  EXPECT_EQ(s->StinkyStatus, Stinky_CS::kWandering);
  EXPECT_FLOAT_EQ(s->swim.speed, 0.3f);
}

TEST_F(PetModes, StinkyFinishesAPendingTurnBeforeHiding) {
  SceneManager_Adventure& tank = EnterTank({"stinky"});
  ClearCreatures();
  auto* s = PetObject("stinky")->GetComponent<Stinky_CS>();
  s->swim.anim->SetBool("isTurning", true);
  StartFight();
  StepPhysics(3);
  EXPECT_EQ(tank.actionMode, "Fighting");
  EXPECT_NE(s->StinkyStatus, Stinky_CS::kHidden);
  s->swim.anim->SetBool("isTurning", false);
  StepPhysics(1);
  EXPECT_EQ(s->StinkyStatus, Stinky_CS::kHidden);
}

TEST_F(PetModes, StanleyTransformsOnlyWhenAFightHasAnAlien) {
  const struct { bool alien; bool transforms; } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SceneManager_Adventure& tank = EnterTank({"stanley"});
    ClearCreatures();
    auto* st = PetObject("stanley")->GetComponent<Stanley_CS>();
    if (c.alien) StartFight();
    // Without an alien the tank would feed again at its next frame: the mode is set for the step.
    tank.actionMode = "Fighting";
    StepPhysics(1);
    EXPECT_EQ(st->FishStatus, Stanley_CS::kFighting);
    EXPECT_EQ(st->swim.anim->GetBool("isFighting"), c.transforms);
    EXPECT_EQ(st->IsInvoking("MoveUpAndDown"), c.transforms);
    const Vec3 at = st->GetTransform().Position();
    for (int i = 0; i < 10; ++i) {
      tank.actionMode = "Fighting";
      StepPhysics(1);
    }
    EXPECT_NEAR(st->GetTransform().Position().x, at.x, 1e-3f);  // no gliding while fighting
    if (c.alien) EndFight();
    tank.actionMode = "Feeding";
    StepPhysics(1);
    EXPECT_EQ(st->FishStatus, Stanley_CS::kWandering);
    EXPECT_FALSE(st->swim.anim->GetBool("isFighting"));
    EXPECT_FALSE(st->IsInvoking("MoveUpAndDown"));
  }
}

TEST_F(PetModes, WalterFetchesBeetlesUnlessAGekkoEatsThem) {
  SceneManager_Adventure& tank = EnterTank({"walter"});
  (void)tank;
  ClearCreatures();
  auto* w = PetObject("walter")->GetComponent<Walter_CS>();
  const Vec3 rest = w->GetTransform().Position();
  StepPhysics(100);
  EXPECT_EQ(w->GetTransform().Position().x, rest.x);  // rests in a tank
  const float beetleX = rest.x > 0.0f ? rest.x - 2.0f : rest.x + 2.0f;
  SceneObject* beetle = Spawn("beetle", {beetleX, -1.5f});
  StepPhysics(1);
  EXPECT_EQ(w->FishStatus, Walter_CS::kFetching);
  Money_CS* m = beetle->GetComponent<Money_CS>();
  int steps = 0;
  while (!m->Clicked && steps < 400) {
    StepPhysics(1);
    ++steps;
  }
  EXPECT_TRUE(m->Clicked);
  // 2 units at 1 unit/s, less the 0.25 reach: about 1.75 s.
  EXPECT_NEAR(steps * 0.02, 1.8, 0.25);
  EXPECT_EQ(w->FishStatus, Walter_CS::kResting);

  // With a gekko in the tank the beetles are left to it.
  SceneObject& gekko = CreateObject("gekko(Clone)");
  gekko.SetTag("Fish");
  EXPECT_FALSE(Walter_CS::HasGekkoInScene());  // made by hand: no gekko template behind it
  if (!Templates::Find("zzTest_gekko")) Templates::Register({"zzTest_gekko", [](SceneObject& o) { o.SetTag("Fish"); }});
  Spawn("zzTest_gekko");
  EXPECT_TRUE(Walter_CS::HasGekkoInScene());
  Spawn("beetle", {w->GetTransform().Position().x + 1.0f, -1.5f});
  StepPhysics(20);
  EXPECT_EQ(w->FishStatus, Walter_CS::kResting);
}

}  // namespace
}  // namespace aq::test
