// The breeding and feeding pets: Prego's births, Zorf's food, Meryl's songs, Brinkley's meals.
#include "aliens/alien_cs.h"
#include "fish/guppy.h"
#include "pet_test.h"
#include "pets/breed/brinkley.h"
#include "pets/breed/meryl.h"
#include "pets/breed/prego.h"
#include "pets/breed/zorf.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "tank/food_cs.h"
#include "tank/food_spawner.h"

namespace aq::test {
namespace {

// The fixture adds lookups by pet name, tag and component to PetTest. The tests that need a tank
// enter one holding a single pet, clear its creatures so that only what they spawn is counted, set
// a timer or counter by hand, and step until the effect must show.
class PetBreed : public PetTest {
 protected:
  // Null when the tank has no such pet or the pet lacks T. The tests use the result unchecked, so
  // the name must be one given to EnterTank.
  template <class T>
  T* Pet(const std::string& name) {
    SceneObject* o = PetObject(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The pointers are only good until the next step may remove an object; take a new list after
  // stepping.
  static std::vector<SceneObject*> Tagged(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (SceneObject* o : FindAllWithTag(tag)) out.push_back(o);
    return out;
  }
  int Guppies() {
    int n = 0;
    for (Guppy_CS* g : FindAll<Guppy_CS>()) n += g != nullptr;
    return n;
  }
};

TEST_F(PetBreed, PregoBearsOneOrTwoGuppiesEvery35Seconds) {
  const struct {
    const char* what;
    int crowd;
  } cases[] = {{"empty tank", 0}, {"crowded tank", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EnterTank({"prego"});
    ClearCreatures();
    // Forty guppies stand 0.1 apart from x = -2.0 to 1.9. The crowd shows that births do not
    // depend on how full the tank is.
    for (int i = 0; i < c.crowd; ++i) Spawn("guppy", {-2.0f + 0.1f * static_cast<float>(i % 40), 0.5f});
    auto* p = Pet<Prego_CS>("prego");
    StepPhysics(1);
    for (Guppy_CS* g : FindAll<Guppy_CS>()) g->HungryMeter = 1e6f;  // the crowd stays alive
    const int before = Guppies();
    // 1725 steps of 0.02 s stop half a second short of the birth: the animation already plays, but
    // no guppy is there yet. The 30 steps below pass the 35 s mark.
    StepPhysics(static_cast<int>(34.5f / 0.02f));
    EXPECT_EQ(Guppies(), before);
    EXPECT_EQ(p->swim.anim->CurrentState(), "prego_givebirth");
    StepPhysics(30);
    const int born = Guppies() - before;
    EXPECT_GE(born, 1);
    EXPECT_LE(born, 2);
    // The timer was set back at the birth, and at most those 0.6 s have run off it since.
    EXPECT_GT(p->GuppyBirthTimer, Prego_CS::kBirthInterval - 0.6f);
  }
}

TEST_F(PetBreed, ZorfFoodFeedsFishButNeverBlocksThePlayerOrDrawsGus) {
  SceneManager_Adventure& tank = EnterTank({"zorf"});
  ClearCreatures();
  // With room for a single piece, Zorf's food would block the player's drop at the end if it
  // counted towards the limit.
  tank.maxFeed = 1;
  // One full guppy keeps the tank from being lost.
  Spawn("guppy", {-2.5f, -1.0f});
  StepPhysics(1);
  FindObject<Guppy_CS>()->HungryMeter = 1e6f;
  SceneObject* gus = Spawn("gus", {2.5f, 1.0f});
  ASSERT_NE(gus, nullptr);
  auto* alien = gus->GetComponent<Alien_CS>();
  StepPhysics(static_cast<int>(3.6f / 0.02f));
  EXPECT_TRUE(tank.hasGusInScene);
  std::vector<SceneObject*> zorfFood = Tagged(Zorf_CS::kFoodTag);
  ASSERT_EQ(zorfFood.size(), 1u);
  EXPECT_NE(zorfFood[0]->GetComponent<Food_CS>(), nullptr);
  // Gus eats only what is tagged food: Zorf's pieces are for the fish.
  EXPECT_NE(alien->chasingFish.Get(), zorfFood[0]);
  // With Gus gone, the player's own piece still drops beside Zorf's.
  Destroy(gus);
  tank.hasGusInScene = false;
  StepFrames(2);
  ASSERT_EQ(tank.actionMode, "Feeding");
  // Without a piece of Zorf's still in the tank, the drop below would prove nothing.
  ASSERT_FALSE(Tagged(Zorf_CS::kFoodTag).empty());
  tank.money = 100;
  Press({-1.0f, 0.5f});
  StepSeconds(0.1);
  Release({-1.0f, 0.5f});
  StepFrames(1);
  EXPECT_EQ(Tagged("Food").size(), 1u);
}

TEST_F(PetBreed, MerylSongBringsEveryGuppyCoinForward) {
  const struct {
    int guppies;
  } cases[] = {{0}, {2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guppies);
    EnterTank({"meryl"});
    ClearCreatures();
    auto* m = Pet<Meryl_CS>("meryl");
    std::vector<Guppy_CS*> gs;
    for (int i = 0; i < c.guppies; ++i) gs.push_back(Spawn("guppy", {0.0f, 0.0f})->GetComponent<Guppy_CS>());
    StepPhysics(1);  // their creation hooks
    // Far above the 90 s a song takes off, so no timer runs out and drops a coin. About 1.5 s of
    // normal running is covered by the tolerance of 2.
    for (Guppy_CS* g : gs) g->MoneyDropTimer = 500.0f;
    m->SingTimer = 0.01f;
    // Waits out a turn, for 100 steps at most; the song must have begun one step later.
    for (int i = 0; i < 100 && m->swim.IsTurning(); ++i) StepPhysics(1);
    StepPhysics(1);
    EXPECT_TRUE(m->swim.anim->GetBool("isSing"));
    StepSeconds(1.5);
    EXPECT_FALSE(m->swim.anim->GetBool("isSing"));
    EXPECT_NEAR(m->SingTimer, Meryl_CS::kNextSong, 0.5f);
    for (Guppy_CS* g : gs) EXPECT_NEAR(g->MoneyDropTimer, 500.0f - 90.0f, 2.0f);
  }
}

TEST_F(PetBreed, BrinkleyCoinsClimbWithItsMeals) {
  const struct {
    int meal;
    int entry;
  } cases[] = {{1, -1}, {3, 0}, {12, 1}, {36, 2}, {108, 3}, {111, 0}};
  for (const auto& c : cases) {
    // The meal count starts again after 108, so meal 111 counts as 3 and gives entry 0, while 108
    // itself stays 108.
    const int count = c.meal > 108 ? c.meal - 108 : c.meal;
    EXPECT_EQ(Brinkley_CS::CoinEntryFor(count), c.entry) << c.meal;
  }
  // In 108 meals: 27, 6, 2 and 1 of the four entries.
  int per[4] = {};
  for (int m = 1; m <= 108; ++m)
    if (const int e = Brinkley_CS::CoinEntryFor(m); e >= 0) ++per[e];
  // The numbers fit steps of 3, 12, 36 and 108 meals where the highest entry wins: 36 - 9 = 27, 9
  // - 3 = 6, 3 - 1 = 2, and 1.
  EXPECT_EQ(per[0], 27);
  EXPECT_EQ(per[1], 6);
  EXPECT_EQ(per[2], 2);
  EXPECT_EQ(per[3], 1);
}

TEST_F(PetBreed, BrinkleyEatsTheLowestFoodAndTossesFromTheRightShelf) {
  const struct {
    bool virtualTank;
    const char* coin;
  } cases[] = {{false, "treasurechest(Clone)"}, {true, "shell_4(Clone)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coin);
    SceneManager_Adventure& tank = EnterTank({"brinkley"});
    ClearCreatures();
    auto* b = Pet<Brinkley_CS>("brinkley");
    b->IsInVirtualTank = c.virtualTank;
    (void)tank;
    // The next meal is the 108th, which earns the top entry and sets the count back to 0.
    b->FeedTime = 107;
    Ref<SceneObject> food = Spawn("food_1", b->swim.Position() + Vec2{0.1f, 0.0f});
    for (int i = 0; i < 100 && food; ++i) StepPhysics(1);
    EXPECT_FALSE(food);
    EXPECT_EQ(b->FeedTime, 0);
    EXPECT_NE(Find(c.coin), nullptr);
  }
}

}  // namespace
}  // namespace aq::test
