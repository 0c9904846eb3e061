// When each tank's shop slots open: the rules by tank, the group rule, what never opens a slot.
#include <set>

#include "fish/fish_templates.h"
#include "fish/grub_grubber.h"
#include "shop_test.h"

namespace aq::test {
namespace {

using S = ShopSlot;

// What a case puts into the tank before the check.
enum Put : unsigned {
  kG2 = 1u << 0,            // a medium guppy
  kG3 = 1u << 1,            // a large guppy
  kB2 = 1u << 2,            // a medium breeder
  kCarnivore = 1u << 3,
  kStarCatcher = 1u << 4,
  kGrubGrubber = 1u << 5,
  kGekko = 1u << 6,
  kFoodLevel2 = 1u << 7,
  kCrowned = 1u << 8,       // a crowned guppy (state 4), neither G2 nor G3
  kDeadG2 = 1u << 9,        // a starved medium guppy
  kSmallB = 1u << 10,       // a small breeder
};

struct RevealCase {
  const char* scene;
  unsigned put;
  std::set<S> revealed;
};

void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.scene << " put=" << c.put; }

class ShopRevealBase : public ShopTest {
 protected:
  void PutIn(unsigned put) {
    if (put & kG2) GuppyIn(guppy_state::kMedium);
    if (put & kG3) GuppyIn(guppy_state::kLarge);
    if (put & kCrowned) GuppyIn(guppy_state::kCrowned);
    if (put & kDeadG2) {
      auto* g = GuppyIn(guppy_state::kMedium)->GetComponent<Guppy_CS>();
      g->HungryMeter = -1.0f;  // starves on its next step, before the frame's check
      StepPhysics(1);
      EXPECT_EQ(g->FishStatus, 2);
    }
    if (put & kB2) CreatureFrom(CreatureTemplate(Creature::Breeder), 2);
    if (put & kCarnivore) CreatureFrom(fish_templates::kOscar);
    if (put & kStarCatcher) CreatureFrom(CreatureTemplate(Creature::StarCatcher));
    if (put & kGrubGrubber) CreatureFrom(CreatureTemplate(Creature::GrubGrubber));
    if (put & kGekko) CreatureFrom(CreatureTemplate(Creature::Gekko));
    if (put & kFoodLevel2) Tank().foodLevel = 2;
    if (put & kSmallB) CreatureFrom(CreatureTemplate(Creature::Breeder), 1);
  }
  std::set<S> RevealedSet() {
    auto v = Revealed();
    return {v.begin(), v.end()};
  }
};
class ShopReveal : public ShopRevealBase, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(ShopReveal, OpensWhatTheTanksRulesAllow) {
  const RevealCase& c = GetParam();
  Open(c.scene);
  EXPECT_TRUE(Revealed().empty()) << "every slot starts hidden";
  PutIn(c.put);
  StepFrames(2);
  EXPECT_EQ(RevealedSet(), c.revealed);
  for (int i = 0; i < kShopSlotCount; ++i) {
    const auto s = static_cast<S>(i);
    EXPECT_EQ(Slot(s)->ActiveSelf(), c.revealed.count(s) == 1) << SlotName(s);
  }
}

const RevealCase kRevealCases[] = {
    // Tank 1-1: guppies open the guppy slot and the egg; a large guppy alone is no medium one.
    {"Adventure_Tank1_1", 0, {}},
    {"Adventure_Tank1_1", kG2, {S::Slot1}},
    {"Adventure_Tank1_1", kG3, {S::Egg}},
    {"Adventure_Tank1_1", kG2 | kG3, {S::Slot1, S::Egg}},
    {"Adventure_Tank1_1", kCrowned, {}},
    {"Adventure_Tank1_1", kDeadG2, {}},
    {"Adventure_Tank1_1", kCarnivore | kFoodLevel2, {}},
    // Tank 1-2: food on a large guppy; the food limit and the egg with the second food level.
    {"Adventure_Tank1_2", kG3, {S::Slot2}},
    {"Adventure_Tank1_2", kFoodLevel2, {S::Slot3, S::Egg}},
    {"Adventure_Tank1_2", kG2 | kG3 | kFoodLevel2, {S::Slot1, S::Slot2, S::Slot3, S::Egg}},
    // Tanks 1-3 to 1-5: the carnivore opens the gun and the egg.
    {"Adventure_Tank1_3", kG3, {S::Slot2, S::Slot3, S::Slot4}},
    {"Adventure_Tank1_4", kCarnivore, {S::Gun, S::Egg}},
    {"Adventure_Tank1_5", kG2 | kG3 | kCarnivore, {S::Slot1, S::Slot2, S::Slot3, S::Slot4, S::Gun, S::Egg}},
    // Tank 2-1: no gun; the egg comes with the food slots.
    {"Adventure_Tank2_1", kG3, {S::Slot2, S::Slot3, S::Slot4, S::Egg}},
    {"Adventure_Tank2_1", kG2 | kStarCatcher, {S::Slot1}},
    // Tanks 2-2 to 2-5: slot 5 too; the star catcher opens the gun and the egg.
    {"Adventure_Tank2_2", kG3, {S::Slot2, S::Slot3, S::Slot4, S::Slot5}},
    {"Adventure_Tank2_5", kStarCatcher, {S::Gun, S::Egg}},
    {"Adventure_Tank2_3", kCarnivore, {}},
    // Tank 3-1: group rule; the grub grubber opens the egg.
    {"Adventure_Tank3_1", kG3, {S::Slot2, S::Slot3, S::Slot4}},
    {"Adventure_Tank3_1", kGrubGrubber, {S::Egg}},
    // Tanks 3-2 to 3-5: the grub grubber opens slot 5, the gekko the gun and the egg.
    {"Adventure_Tank3_2", kGrubGrubber, {S::Slot5}},
    {"Adventure_Tank3_4", kGekko, {S::Gun, S::Egg}},
    {"Adventure_Tank3_5", kG2 | kG3 | kGrubGrubber | kGekko,
     {S::Slot1, S::Slot2, S::Slot3, S::Slot4, S::Slot5, S::Gun, S::Egg}},
    // Tank 4-1: the breeder opens slot 1, a guppy does not; the carnivore opens the egg.
    {"Adventure_Tank4_1", kB2, {S::Slot1}},
    {"Adventure_Tank4_1", kG2, {}},
    {"Adventure_Tank4_3", kSmallB, {}},
    {"Adventure_Tank4_1", kCarnivore, {S::Egg}},
    {"Adventure_Tank4_1", kG3, {S::Slot2, S::Slot3, S::Slot4}},
    // Tanks 4-2 to 4-5: the carnivore opens slot 5, the gun and the egg together.
    {"Adventure_Tank4_2", kCarnivore, {S::Slot5, S::Gun, S::Egg}},
    {"Adventure_Tank4_5", kB2 | kG3, {S::Slot1, S::Slot2, S::Slot3, S::Slot4}},
    // No rules: the boss room's egg is the boss's to open.
    {"Adventure_Tank_BossRoom", kG2 | kG3 | kCarnivore | kFoodLevel2, {}},
};
INSTANTIATE_TEST_SUITE_P(Shop, ShopReveal, ::testing::ValuesIn(kRevealCases));

// A starved creature no longer counts, even one whose tag stays "Fish" as it sinks.
TEST_F(ShopRevealBase, AStarvedCreatureIsNotLive) {
  Open("Adventure_Tank3_3");
  auto* g = CreatureFrom(CreatureTemplate(Creature::GrubGrubber))->GetComponent<GrubGrubber_CS>();
  StepPhysics(1);
  EXPECT_TRUE(HasLiveCreature(Creature::GrubGrubber));
  g->HungryMeter = -1.0f;
  StepPhysics(1);
  ASSERT_EQ(g->FishStatus, 2);
  EXPECT_EQ(g->Object().Tag(), "Fish");
  EXPECT_FALSE(HasLiveCreature(Creature::GrubGrubber));
}

// Without a guppy that was ever medium, slot 1 never opens in worlds 1 to 3, whatever else lives.
class ShopNoMediumGuppy : public ShopTest, public ::testing::WithParamInterface<TankRow> {};

TEST_P(ShopNoMediumGuppy, NeverOpensSlotOne) {
  Open(std::string(GetParam().scene));
  GuppyIn(guppy_state::kLarge);
  GuppyIn(guppy_state::kCrowned);
  for (Creature c : {Creature::Carnivore, Creature::StarCatcher, Creature::GrubGrubber, Creature::Gekko})
    CreatureFrom(CreatureTemplate(c));
  Tank().foodLevel = 2;
  StepSeconds(1.0);
  EXPECT_FALSE(Tank().Slot1Unlocked);
  EXPECT_FALSE(Slot(S::Slot1)->ActiveSelf());
}

std::vector<TankRow> WorldsOneToThree() {
  std::vector<TankRow> rows;
  for (const TankRow& r : TankTable())
    if (r.world >= 1 && r.world <= 3) rows.push_back(r);
  return rows;
}
INSTANTIATE_TEST_SUITE_P(Shop, ShopNoMediumGuppy, ::testing::ValuesIn(WorldsOneToThree()),
                         [](const auto& info) { return std::string(info.param.scene); });

// Rules that open several slots together hold back once one of them is open (a pet that opens
// slots, say): the rest wait for good.
struct HeldBackCase {
  const char* scene;
  S openedBefore;
  unsigned put;
  std::set<S> revealed;
};
class ShopHeldBack : public ShopRevealBase, public ::testing::WithParamInterface<HeldBackCase> {};

TEST_P(ShopHeldBack, AGroupDoesNotOpenAroundASlotAlreadyOpen) {
  const HeldBackCase& c = GetParam();
  Open(c.scene);
  Tank().UnlockSlot(c.openedBefore);
  PutIn(c.put);
  StepFrames(2);
  EXPECT_EQ(RevealedSet(), c.revealed);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopHeldBack,
    ::testing::Values(HeldBackCase{"Adventure_Tank3_1", S::Slot3, kG3, {S::Slot3}},         // the group rule
                      HeldBackCase{"Adventure_Tank4_3", S::Slot2, kG3, {S::Slot2}},
                      HeldBackCase{"Adventure_Tank2_1", S::Egg, kG3, {S::Egg}},
                      HeldBackCase{"Adventure_Tank2_2", S::Slot5, kG3, {S::Slot5}},
                      HeldBackCase{"Adventure_Tank2_4", S::Egg, kStarCatcher, {S::Egg}},
                      HeldBackCase{"Adventure_Tank1_3", S::Gun, kCarnivore, {S::Gun}},
                      HeldBackCase{"Adventure_Tank4_2", S::Slot5, kCarnivore, {S::Slot5}},
                      // Single rules still open around an opened slot.
                      HeldBackCase{"Adventure_Tank1_3", S::Slot2, kG3, {S::Slot2, S::Slot3, S::Slot4}}));

TEST_F(ShopTest, BuyingTheFoodUpgradeInTank1_2OpensTheFoodLimitAndTheEggAtOnce) {
  auto& tank = Open("Adventure_Tank1_2");
  GuppyIn(guppy_state::kLarge);
  StepFrames(1);
  ASSERT_TRUE(tank.Slot2Unlocked);
  StepSeconds(1.0);  // the slot has settled
  ASSERT_GE(tank.money, 200);
  TapUi(SlotButton(S::Slot2));
  EXPECT_EQ(tank.foodLevel, 2);
  EXPECT_TRUE(tank.Slot3Unlocked);
  EXPECT_TRUE(tank.SlotEggUnlocked);
  EXPECT_TRUE(Slot(S::Slot3)->ActiveSelf());
  EXPECT_TRUE(Slot(S::Egg)->ActiveSelf());
}

TEST_F(ShopTest, SlotsThatOpenTogetherMakeOneSoundAndEachOpeningShowsItsRim) {
  Open("Adventure_Tank2_2");
  ClearSounds();
  GuppyIn(guppy_state::kLarge);
  StepFrames(1);
  EXPECT_EQ(Revealed().size(), 4u);
  EXPECT_EQ(PlayedCount("fx_slot_reveal"), 1);
  SceneObject* glow = Find("MenuBar")->transform.Find("SlotGlow_Slot5");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->ActiveSelf());
  StepSeconds(1.0);
  EXPECT_FALSE(glow->ActiveSelf()) << "the rim fades out";
  EXPECT_EQ(PlayedCount("fx_slot_reveal"), 1) << "an open slot stays open and silent";
}

TEST_F(ShopTest, ARevealedSlotDropsIntoItsPlace) {
  Open("Adventure_Tank1_1");
  SceneObject* slot = Slot(S::Slot1);
  const Vec2 home = slot->GetComponent<RectTransform>()->anchoredPosition;
  GuppyIn(guppy_state::kMedium);
  StepFrames(2);
  ASSERT_TRUE(slot->ActiveSelf());
  EXPECT_GT(slot->GetComponent<RectTransform>()->anchoredPosition.y, home.y) << "still above its place";
  EXPECT_LT(slot->GetComponent<Panel>()->alpha, 1.0f);
  StepSeconds(1.0);
  EXPECT_EQ(slot->GetComponent<RectTransform>()->anchoredPosition.y, home.y);
  EXPECT_EQ(slot->GetComponent<Panel>()->alpha, 1.0f);
}

}  // namespace
}  // namespace aq::test
