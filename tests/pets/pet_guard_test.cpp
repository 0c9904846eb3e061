// The pets that look after fish: Angie's revival, Wadsworth's shelter, Gumbo's retreat and
// Rhubarb's toss.
#include "aliens/alien_links.h"
#include "aliens/game_over_hint.h"
#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "pet_test.h"
#include "pets/protect/angie.h"
#include "pets/protect/gumbo.h"
#include "pets/protect/rhubarb.h"
#include "pets/protect/wadsworth.h"
#include "platform/render.h"

namespace aq::test {
namespace {

// The fixture puts guppies, alive or starved, beside one guarding pet and stages fights with a
// bare object tagged as an enemy. A fight is started and ended through the tank's own action mode,
// so both helpers step a frame before the pet is looked at.
class PetGuard : public PetTest {
 protected:
  template <class T>
  T* Pet(const std::string& name) {
    SceneObject* o = PetObject(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // A guppy placed at a point; starved at once when dead is set.
  Guppy_CS* GuppyAt(Vec2 at, bool dead = false) {
    SceneObject* o = Spawn("guppy", at);
    auto* g = o->GetComponent<Guppy_CS>();
    StepPhysics(1);  // its creation hook
    if (dead) {
      // A meter below zero starves it, and two steps are enough for it to get the corpse tag that
      // the callers rely on. The whole tank runs during these steps, so the pet may already react
      // to the guppy.
      g->HungryMeter = -1.0f;
      StepPhysics(2);
    }
    // It has swum or sunk during the steps above, so it is put back on its point.
    o->transform.SetPosition(Vec3(at));
    return g;
  }
  // The tag alone makes the tank fight; the object has no behaviour and never moves or bites. It
  // stands on the left, which decides the side Gumbo flees to.
  void StartFight() {
    SceneObject& alien = CreateObject("Alien");
    alien.SetTag("Enemy");
    alien.transform.SetPosition({-2.0f, 0.5f, 0.0f});
    alien_ = &alien;
    StepFrames(1);
  }
  // Needs a StartFight before it. With its only enemy gone, the tank leaves the fight in the next
  // frame.
  void EndFight() {
    Destroy(alien_.Get());
    StepFrames(1);
  }
  Ref<SceneObject> alien_;
};

TEST_F(PetGuard, AngieRevivesADeadFishOnlyAboveTheCorpseFloor) {
  // The floor corpse lies closer to Angie than the sinking one, 0.11 against 0.4, so distance
  // cannot be why it stays dead.
  const struct {
    const char* what;
    Vec2 angie, corpse;
    bool revived;
  } cases[] = {
      {"sinking beside her", {0.0f, 0.5f}, {0.4f, 0.5f}, true},
      {"already on the floor", {0.0f, -1.8f}, {0.05f, -1.9f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EnterTank({"angie"});
    ClearCreatures();
    auto* a = Pet<Angie_CS>("angie");
    a->GetTransform().SetPosition(Vec3(c.angie));
    Guppy_CS* g = GuppyAt(c.corpse, true);
    ASSERT_TRUE(g->Object().CompareTag("DeathFish"));
    // The corpse offers itself to the idle Angie at once (one on the floor she drops at once).
    if (c.revived) {
      EXPECT_EQ(a->seekingObject.Get(), &g->Object());
    }
    StepPhysics(30);
    // A revival has to undo both marks of death, the tag and the status.
    const bool alive = g->Object().CompareTag("Fish") && g->FishStatus != fish_status::kDead;
    EXPECT_EQ(alive, c.revived);
    if (!c.revived) {
      EXPECT_EQ(a->seekingObject.Get(), nullptr);
    }
  }
}

TEST_F(PetGuard, AngieTurnsToTheNextDeadFishRightAfterARevival) {
  EnterTank({"angie"});
  ClearCreatures();
  auto* a = Pet<Angie_CS>("angie");
  a->GetTransform().SetPosition({0.0f, 0.8f, 0.0f});
  Guppy_CS* near = GuppyAt({0.3f, 0.8f}, true);
  // Too far to be reached in the 20 steps below, so it must still be her target when they end.
  Guppy_CS* far = GuppyAt({2.0f, 0.8f}, true);
  a->GetClosestFish();
  StepPhysics(20);
  EXPECT_TRUE(near->Object().CompareTag("Fish"));
  EXPECT_EQ(a->seekingObject.Get(), &far->Object());
  // Revived, it dies and fades again like any fish.
  near->HungryMeter = -1.0f;
  StepPhysics(1);
  EXPECT_TRUE(near->swim.FadeStarted() || near->Object().CompareTag("DeathFish"));
}

TEST_F(PetGuard, AngieVisitsAFishWithoutRevivalButLeavesItDead) {
  EnterTank({"angie"});
  ClearCreatures();
  auto* a = Pet<Angie_CS>("angie");
  a->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
  // It has the corpse tag but no fish component, so Angie can find it and reach it but has nothing
  // to revive. She keeps it as her target.
  SceneObject& odd = CreateObject("oddfish(Clone)");
  odd.SetTag("DeathFish");
  odd.transform.SetPosition({0.1f, 0.5f, 0.0f});
  a->GetClosestFish();
  StepPhysics(10);
  EXPECT_TRUE(odd.CompareTag("DeathFish"));
  EXPECT_EQ(a->seekingObject.Get(), &odd);
}

TEST_F(PetGuard, WadsworthSheltersSmallGuppiesInAFightAndLetsThemGo) {
  const struct {
    const char* what;
    bool removeWadsworth;  // else the fight ends
  } cases[] = {{"fight ends", false}, {"wadsworth removed", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneManager_Adventure& tank = EnterTank({"wadsworth"});
    ClearCreatures();
    auto* w = Pet<Wadsworth_CS>("wadsworth");
    EXPECT_EQ(alien_links::FindProtector(), &w->Object());
    Guppy_CS* small = GuppyAt(w->swim.Position());
    Guppy_CS* large = GuppyAt(w->swim.Position());
    // Set before the fight starts, since small guppies are taken in within its first steps. Both
    // guppies stand on Wadsworth, so only their size tells them apart.
    large->FishState = guppy_state::kLarge;
    StartFight();
    ASSERT_EQ(tank.actionMode, "Fighting");
    StepPhysics(2);
    // Losing the fish tag hides the guppy from whatever looks fish up by tag.
    EXPECT_TRUE(small->Object().CompareTag("Untagged"));
    EXPECT_TRUE(small->isProtected);
    EXPECT_TRUE(large->Object().CompareTag("Fish"));
    EXPECT_EQ(Wadsworth_CS::CountSheltered(), 1);
    EXPECT_TRUE(w->swim.anim->GetBool("isProtecting"));
    if (c.removeWadsworth) {
      // Nobody is left to release the guppies later, so his removal has to do it within a frame.
      Destroy(&w->Object());
      StepFrames(1);
      EXPECT_EQ(alien_links::FindProtector(), nullptr);
    } else {
      EndFight();
      // 25 steps are half a second, inside the delay; the 30 after them bring it to 1.1 s, past
      // the release.
      StepPhysics(25);
      EXPECT_TRUE(small->Object().CompareTag("Untagged"));  // released a second later
      StepPhysics(30);
      EXPECT_FALSE(w->swim.anim->GetBool("isProtecting"));
    }
    EXPECT_TRUE(small->Object().CompareTag("Fish"));
    EXPECT_FALSE(small->isProtected);
    EXPECT_EQ(Wadsworth_CS::CountSheltered(), 0);
  }
}

TEST_F(PetGuard, ShelteredGuppiesStillCountAsTheTanksFish) {
  SceneManager_Adventure& tank = EnterTank({"wadsworth"});
  ClearCreatures();
  auto* w = Pet<Wadsworth_CS>("wadsworth");
  Guppy_CS* only = GuppyAt(w->swim.Position());
  only->HungryMeter = 1e6f;
  // With no money and no object tagged as a fish, the tank would look lost if the sheltered guppy
  // were not counted.
  tank.money = 0;
  StartFight();
  StepPhysics(3);
  ASSERT_TRUE(only->Object().CompareTag("Untagged"));
  const GameOverHint_CS* hint = FindObject<GameOverHint_CS>();
  ASSERT_NE(hint, nullptr);
  StepSeconds(1.0);
  EXPECT_EQ(hint->Current(), GameOverHint_CS::State::Playing);
}

TEST_F(PetGuard, WadsworthWithNoSmallGuppyStillGuardsAndKeepsLooking) {
  SceneManager_Adventure& tank = EnterTank({"wadsworth"});
  ClearCreatures();
  auto* w = Pet<Wadsworth_CS>("wadsworth");
  StartFight();
  StepPhysics(2);
  EXPECT_TRUE(w->ListOfGuppy.empty());
  EXPECT_TRUE(w->swim.anim->GetBool("isProtecting"));
  Guppy_CS* late = GuppyAt({2.5f, -1.0f});
  // GuppyAt put the newcomer back at x = 2.5 after its own step, so this single step has to both
  // list it and move it.
  StepPhysics(1);
  ASSERT_EQ(tank.actionMode, "Fighting");
  EXPECT_EQ(w->ListOfGuppy.size(), 1u);
  EXPECT_NE(late->swim.Position().x, 2.5f);  // pulled toward Wadsworth
}

TEST_F(PetGuard, GumboLeadsBoughtFishToTheSideAwayFromTheAlien) {
  EnterTank({"gumbo"});
  ClearCreatures();
  auto* gb = Pet<Gumbo_CS>("gumbo");
  Guppy_CS* bought = GuppyAt({0.0f, 0.0f});
  SceneObject* initial = Spawn("guppy", {0.0f, -0.5f});
  // The name is what marks a starting fish. Gumbo leads only the other one, so this one stays left
  // of x = 2.
  initial->name = "Guppy (Initial)";
  StartFight();  // the alien is on the left
  StepSeconds(6.0);
  EXPECT_NEAR(gb->swim.Position().x, Gumbo_CS::kRightRefuge.x, 0.05f);
  EXPECT_NEAR(gb->swim.Position().y, Gumbo_CS::kRightRefuge.y, 0.05f);
  EXPECT_GT(bought->swim.Position().x, 2.0f);
  EXPECT_LT(initial->transform.Position().x, 2.0f);
}

TEST_F(PetGuard, RhubarbTossesATouchingFishUpUnlessInTheBossRoom) {
  const struct {
    bool bossRoom, removed;
    // How far the fish may have risen 60 steps after the first touch. A toss gives 1.5 to 2.6; in
    // the boss room, or with Rhubarb removed just after the touch, it stays within half a unit.
    float minRise, maxRise;
  } cases[] = {{false, false, 1.5f, 2.6f}, {true, false, -0.5f, 0.5f}, {false, true, -0.5f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "boss room " << c.bossRoom << " removed " << c.removed);
    EnterTank({"rhubarb"});
    ClearCreatures();
    auto* r = Pet<Rhubarb_CS>("rhubarb");
    r->isInBossRoom = c.bossRoom;
    // A bare object does not swim, so any rise comes from Rhubarb.
    SceneObject& fish = CreateObject("stand-in fish");
    fish.SetTag("Fish");
    fish.transform.SetPosition(Vec3(r->swim.Position()));
    StepPhysics(1);
    if (!c.bossRoom) {
      EXPECT_TRUE(r->IsTossing(fish));
    }
    if (c.removed) Destroy(&r->Object());
    // Taken after the first step and after the removal, so only the rise from here on is measured.
    const float y0 = fish.transform.Position().y;
    StepPhysics(60);
    const float rise = fish.transform.Position().y - y0;
    EXPECT_GE(rise, c.minRise);
    EXPECT_LE(rise, c.maxRise);
  }
}

}  // namespace
}  // namespace aq::test
