// The bonus round: the clock and how it grows, shells tapped in the air and on the sand, the end
// step, the balance counting up, the shop's states and purchases, and where the scene leads.
#include <cmath>

#include "bonus/bonus_shop.h"
#include "bonus/scene_manager_bonus_round.h"
#include "bonus/shells_cs.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "shell/pet_select_button.h"
#include "shell/pref_keys.h"
#include "shell/scene_manager_level_completed.h"
#include "shell/scene_manager_pet_chosse.h"
#include "shell/shell_test.h"

namespace aq::test {
namespace {

using namespace keys;
using Round = SceneManager_BonusRound;

// Tests here enter the round through the menu, move time forward past its constants, and compare
// the round's public fields with what Prefs holds. Enter stops at the intro and EnterRunning goes
// on until the clock runs, while Drop and TapShell supply a catch of known worth without waiting
// for the random drops. Prefs outlive a scene load, which lets a test enter several rounds in a
// row and see what one leaves for the next.
class BonusRound : public ShellTest {
 protected:
  // The frame after the load lets the round set itself up before its fields are read. Every call
  // loads the scene again, so a reference from an earlier call should not be used afterwards.
  Round& Enter() {
    EnterMenu();
    EXPECT_TRUE(LoadScene(std::string(scenes::kBonusRound)));
    StepFrames(1);
    return *FindObject<Round>();
  }
  // Into the round proper: intro over, clock running.
  Round& EnterRunning() {
    // The clock starts at kBucketFreezeAt; the extra 0.05 seconds, three frames at 60 a second,
    // puts the test safely past that moment.
    Round& r = Enter();
    StepSeconds(Round::kBucketFreezeAt + 0.05);
    return r;
  }
  // A shell of a kind placed at a point, its creation hook run.
  Shells_CS& Drop(const char* kind, Vec2 at) {
    SceneObject* o = Spawn(kind, at);
    EXPECT_NE(o, nullptr) << kind;
    StepFrames(1);
    return *o->GetComponent<Shells_CS>();
  }
  // The position is read at the moment of the tap, so a shell that has been falling since Drop is
  // still hit.
  void TapShell(const Shells_CS& s) { Tap(s.Object().transform.Position().xy()); }
  // ActiveSelf reads the object's own flag and ignores its parents, so this tells whether the
  // round switched the object on, not whether it can be seen. An empty reference counts as hidden.
  static bool Shown(const Ref<SceneObject>& o) { return o && o->ActiveSelf(); }
  int Live() {
    int n = 0;
    for (Shells_CS* s : FindAll<Shells_CS>()) n += s ? 1 : 0;
    return n;
  }
};

// The passes depend on one another: each round starts with the length the one before it stored, so
// 15 leads to 20, then 25, then 30.
TEST_F(BonusRound, EachRoundRunsFiveSecondsLongerThanTheLast) {
  // No shell is tapped: nothing is stored but the longer clock, and the balance does not count.
  Prefs::SetInt(kShells, 777);
  for (float want : {15.0f, 20.0f, 25.0f, 30.0f}) {
    Round& r = Enter();
    EXPECT_FLOAT_EQ(r.timeRemaining, want);
    EXPECT_EQ(r.TextTimer->text, want == 15.0f ? "00:15" : want == 20.0f ? "00:20" : want == 25.0f ? "00:25" : "00:30");
    // The checks sit 0.1 seconds before and after the expected end, measured from when the clock
    // starts and not from scene entry.
    StepSeconds(Round::kBucketFreezeAt + want - 0.1);
    EXPECT_FALSE(r.BonusRoundEnded) << want;
    StepSeconds(0.2);
    EXPECT_TRUE(r.BonusRoundEnded) << want;
    EXPECT_EQ(r.TextTimer->text, "00:00");
    StepSeconds(Round::kGraceSeconds);
    EXPECT_TRUE(r.RoundStored());
    EXPECT_FLOAT_EQ(Prefs::GetFloat(kBonusRoundTime), want + 5.0f);
    EXPECT_EQ(Prefs::GetInt(kShells), 777);
    StepSeconds(2.5);
    EXPECT_EQ(r.TextBonusReward->text, "0");
    EXPECT_EQ(r.TextNewBalance->text, "777");
  }
}

TEST_F(BonusRound, AStoredLengthOutsideWhatARoundCanBeIsClamped) {
  // Zero, negative and NaN fall back to the shortest round of 15 seconds, while infinity and huge
  // values are cut to kLongestRound. 42.5 lies between them and passes unchanged, so lengths need
  // not be multiples of five.
  const struct { float stored; float want; } cases[] = {
      {0.0f, 15.0f}, {-3.0f, 15.0f}, {NAN, 15.0f}, {INFINITY, Round::kLongestRound}, {1e9f, Round::kLongestRound},
      {42.5f, 42.5f}};
  LogLines quiet;
  for (const auto& c : cases) {
    Prefs::SetFloat(kBonusRoundTime, c.stored);
    EXPECT_FLOAT_EQ(Round::StoredRoundTime(), c.want) << c.stored;
  }
  // A save whose first run skipped the key (another of the four was there) still gets a round.
  Prefs::DeleteKey(kBonusRoundTime);
  Prefs::SetInt(kLevelPassed, 5);
  EXPECT_FLOAT_EQ(Enter().timeRemaining, 15.0f);
}

TEST_F(BonusRound, TheClockShowsMinutesAndSeconds) {
  Round& r = Enter();
  // Fractions are cut, not rounded: 14.99 shows 00:14 and 59.99 shows 00:59. There is no hour
  // field, so 6000 seconds run on to 100:00.
  const struct { float t; const char* shown; } cases[] = {
      {15.0f, "00:15"}, {14.99f, "00:14"}, {59.99f, "00:59"}, {60.0f, "01:00"}, {75.5f, "01:15"}, {0.0f, "00:00"},
      {3599.0f, "59:59"}, {6000.0f, "100:00"}};
  for (const auto& c : cases) {
    r.DisplayTime(c.t);
    EXPECT_EQ(r.TextTimer->text, c.shown) << c.t;
  }
}

TEST_F(BonusRound, IntroBucketAndDropsFollowTheirTimes) {
  Round& r = Enter();
  EXPECT_TRUE(Shown(r.Canvas_Bonus));
  EXPECT_FALSE(Shown(r.bucket));
  EXPECT_FALSE(Shown(r.Canvas_BonusRoundEnd));
  // The checks at 3.9 and 4.05 seconds close in on the change at about four seconds, when the
  // intro makes way for the bucket and the first shell.
  StepSeconds(3.9);
  EXPECT_EQ(Live(), 0);
  StepSeconds(0.15);
  EXPECT_FALSE(Shown(r.Canvas_Bonus));
  EXPECT_TRUE(Shown(r.bucket));
  EXPECT_EQ(Live(), 1);  // the first drop comes at once
  for (Shells_CS* s : FindAll<Shells_CS>()) {
    const Vec3 p = s->Object().transform.Position();
    EXPECT_LE(std::fabs(p.x), Round::kDropHalfWidth);
  }
  EXPECT_FALSE(r.BonusRoundStarted);
  EXPECT_FLOAT_EQ(r.timeRemaining, 15.0f);  // the clock waits for the bucket
  StepSeconds(2.0);
  EXPECT_TRUE(r.BonusRoundStarted);
  // Once the round has started the bucket is kinematic and its collider is off, so physics no
  // longer moves it and shells do not strike it.
  EXPECT_EQ(r.bucket->GetComponent<Body>()->type, BodyType::Kinematic);
  EXPECT_FALSE(r.bucket->GetComponent<Collider>()->Enabled());
  EXPECT_LT(r.timeRemaining, 15.0f);
}

TEST_F(BonusRound, NothingDropsOnceTheRoundIsOver) {
  // Ended while falling, and ended during the intro.
  for (double endAt : {8.0, 1.0}) {
    Round& r = Enter();
    StepSeconds(endAt);
    r.EndNow();
    StepFrames(1);
    EXPECT_TRUE(r.BonusRoundEnded);
    EXPECT_FALSE(Shown(r.ButtonEndNow));
    // Seven seconds is long enough for the early case too: ended at 1 second, the watch runs to
    // about 8, well past the four-second mark where drops would have begun.
    for (int i = 0; i < 60 * 7; ++i) {
      const int before = Live();
      StepFrames(1);
      // Only removals from here on, never a new shell.
      EXPECT_LE(Live(), before) << "frame " << i << " after ending at " << endAt;
    }
    EXPECT_TRUE(r.RoundStored());
    EXPECT_TRUE(Shown(r.Canvas_BonusRoundEnd));
  }
}

TEST_F(BonusRound, ATappedShellFliesToTheCounterAndCountsOnce) {
  Round& r = EnterRunning();
  Shells_CS& s = Drop("bonusshell_whelk", {0.0f, 0.5f});
  // The Ref is kept because it turns empty when the object is destroyed, which the end of the test
  // checks.
  Ref<SceneObject> obj = &s.Object();
  ClearSounds();
  TapShell(s);
  EXPECT_TRUE(s.Clicked);
  // Taking the body out of the simulation keeps gravity from pulling on the shell while it flies
  // to the counter.
  EXPECT_FALSE(s.GetComponent<Body>()->Simulated());
  EXPECT_EQ(PlayedCount("fx_bonus_pick"), 1);
  StepSeconds(0.6);
  EXPECT_TRUE(s.Collected);
  EXPECT_EQ(r.shellCollected, 25);
  EXPECT_EQ(LabelText("Text_Shell"), "25");
  StepSeconds(1.0);
  EXPECT_FALSE(obj);  // gone a second after it counted
  // Checked again after the shell's removal, so neither its last second nor its destruction may
  // add the 25 a second time.
  EXPECT_EQ(r.shellCollected, 25);
}

TEST_F(BonusRound, AShellOnTheSandFadesAndGoesButCanStillBeTapped) {
  Round& r = EnterRunning();
  // Both passes share one round. The untapped pearl must leave the count at 0, so the 100 after
  // the second pass comes from the tapped one alone.
  for (bool tap : {false, true}) {
    Shells_CS& s = Drop("bonusshell_pearl", {1.0f, -1.5f});
    Ref<SceneObject> obj = &s.Object();
    auto* sprite = s.GetComponent<SpriteRenderer>();
    // The wait is capped at 120 frames, about two seconds, so a shell that does not land fails the
    // assertion below instead of hanging the test.
    int frames = 0;
    while (sprite->materialColor.a >= 1.0f && frames++ < 120) StepFrames(1);
    ASSERT_LT(sprite->materialColor.a, 1.0f) << "never reached the sand";
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(sprite->materialColor.a, 0.0f);  // faded within 0.1 s
    if (tap) {
      StepSeconds(0.3);  // well after the contact, before its removal
      TapShell(s);
      EXPECT_FLOAT_EQ(sprite->materialColor.a, 1.0f);
      StepSeconds(0.8);
      EXPECT_EQ(r.shellCollected, 100);
    } else {
      // With the 0.12 seconds above, this is about 0.8 seconds after contact, by which time an
      // untapped shell is gone.
      StepSeconds(0.7);
      EXPECT_FALSE(obj);
      EXPECT_EQ(r.shellCollected, 0);
    }
  }
}

TEST_F(BonusRound, TheEndStoresTheCatchOnTopOfTheBalanceAndCountsItIn) {
  Prefs::SetInt(kShells, 1000);
  Round& r = EnterRunning();
  // One shell arrives, one is still on its way when the round closes: both count.
  Shells_CS& first = Drop("bonusshell_scallop", {-1.0f, 0.0f});
  TapShell(first);
  StepSeconds(0.8);
  r.EndNow();
  // Stopping 0.05 seconds short leaves about three frames of grace. Drop uses one of them, so the
  // tap still comes before the round is stored.
  StepSeconds(Round::kGraceSeconds - 0.05);
  Shells_CS& late = Drop("bonusshell_cowrie", {1.0f, -1.0f});
  TapShell(late);
  EXPECT_FALSE(r.RoundStored());
  StepFrames(3);
  ASSERT_TRUE(r.RoundStored());
  // The second shell had only three frames after its tap, too few to reach the counter, so its
  // worth is added by the closing step.
  EXPECT_EQ(r.shellCollected, 60);
  EXPECT_EQ(Prefs::GetInt(kShells), 1060);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(kBonusRoundTime), 20.0f);
  EXPECT_EQ(r.TextBonusReward->text, "60");
  // The stored balance is already 1060 while the label still shows 1000. The counting that follows
  // is display only, so leaving the scene early loses nothing.
  EXPECT_EQ(r.TextNewBalance->text, "1000");
  // Taps after the end are ignored.
  Shells_CS& after = Drop("bonusshell_pearl", {0.0f, 0.5f});
  TapShell(after);
  EXPECT_FALSE(after.Clicked);
  ClearSounds();
  StepSeconds(Round::kCountDelay + 0.05);
  EXPECT_EQ(PlayedCount("fx_bonus_tally"), 1);
  // Just after the delay the count must be under way, so a strictly intermediate number proves
  // that the label climbs and does not jump from 1000 to 1060.
  const int midway = std::stoi(r.TextNewBalance->text);
  EXPECT_GT(midway, 1000);
  EXPECT_LT(midway, 1060);
  StepSeconds(1.0);
  EXPECT_EQ(r.TextNewBalance->text, "1060");
  EXPECT_EQ(Prefs::GetInt(kShells), 1060);  // stored once
}

TEST_F(BonusRound, ShopStateComesFromTheLastUnlockKeySet) {
  // The furthest key in the shop's order decides and gaps before it are ignored: with Nostradamus
  // and the 4-pet limit set, the state is 6 although Brinkley is missing. State 7 means everything
  // is sold, hence the price of 0.
  const struct { std::vector<std::string_view> set; int state, price; } cases[] = {
      {{}, 1, 20000},
      {{kBrinkleyUnlocked}, 2, 25000},
      {{kBrinkleyUnlocked, kNostradamusUnlocked}, 3, 30000},
      {{kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked}, 4, 35000},
      {{kWalterUnlocked}, 5, 40000},  // Walter without Stanley still offers the 4-pet limit
      {{kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked, kWalterUnlocked, k4PetLimitUnlocked}, 6, 45000},
      {{k7PetLimitUnlocked}, 7, 0},
      {{kNostradamusUnlocked, k4PetLimitUnlocked}, 6, 45000},
  };
  const std::string_view all[] = {kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked, kWalterUnlocked,
                                  k4PetLimitUnlocked, k7PetLimitUnlocked};
  for (const auto& c : cases) {
    // All six keys are cleared first, since one left over from the previous row could push the
    // state further than this row expects.
    for (std::string_view k : all) Prefs::DeleteKey(k);
    for (std::string_view k : c.set) Prefs::SetInt(k, 1);
    Round& r = Enter();
    EXPECT_EQ(r.BonusPetState, c.state);
    EXPECT_EQ(r.BonusPetPrice, c.price);
    // The button and character arrays are indexed by state, from 1 to 7, and exactly the entry for
    // the current state may be lit.
    for (int s = 1; s <= 7; ++s) {
      EXPECT_EQ(Shown(r.BonusPetButtons[size_t(s)]), s == c.state) << "state " << c.state << " entry " << s;
      EXPECT_FALSE(Shown(r.BonusPetCharacters[size_t(s)]));
    }
  }
}

TEST_F(BonusRound, BuyingWritesTheBalanceAndTheUnlockTogether) {
  // The amounts sit on the edges: 20000 is just enough and leaves 0, 40001 leaves 1, and 24999 is
  // one short of 25000. With the 7-pet limit owned the price is 0, so the balance alone must not
  // be what permits a purchase.
  const struct { std::string_view owned; int shells; std::string_view unlocks; int left; } cases[] = {
      {"", 20000, kBrinkleyUnlocked, 0},
      {kBrinkleyUnlocked, 90000, kNostradamusUnlocked, 65000},  // enough for two: a second tap buys nothing
      {kWalterUnlocked, 40001, k4PetLimitUnlocked, 1},
      {k4PetLimitUnlocked, 45000, k7PetLimitUnlocked, 0},
      {kBrinkleyUnlocked, 24999, "", 24999},  // short: nothing happens
      {k7PetLimitUnlocked, 99999, "", 99999},  // nothing left to buy
      {"", -50, "", -50},
  };
  for (const auto& c : cases) {
    Prefs::DeleteAll();
    if (!c.owned.empty()) Prefs::SetInt(c.owned, 1);
    Prefs::SetInt(kShells, c.shells);
    Round& r = Enter();
    // The state is noted before buying, because the checks below need the entry that was on offer
    // at that time.
    const int state = r.BonusPetState;
    ClearSounds();
    r.BuyBonusPet();
    // The second call stands for a quick double tap. With 90000 shells it could pay for another
    // pet, yet 65000 must remain, one price of 25000 taken off.
    r.BuyBonusPet();
    EXPECT_EQ(Prefs::GetInt(kShells), c.left) << c.shells;
    const bool bought = !c.unlocks.empty();
    if (bought) {
      EXPECT_EQ(Prefs::GetInt(c.unlocks), 1);
    }
    EXPECT_EQ(Shown(r.ShellWindow), !bought);
    EXPECT_EQ(Shown(r.BonusPetButtons[size_t(state)]), !bought);
    EXPECT_EQ(Shown(r.BonusPetCharacters[size_t(state)]), bought);
    EXPECT_EQ(PlayedCount("fx_buy"), bought ? 1 : 0);
    // The buy button is lit only while the balance covers the offer.
    for (const Ref<Button>& b : r.BuyButtons)
      if (b && b->Object().ActiveInHierarchy()) {
        // After a purchase the button must be unlit even when the remaining balance would cover
        // the price. Inactive buttons are skipped, since they belong to offers not on show.
        EXPECT_EQ(b->interactable, c.shells >= r.BonusPetPrice && !bought);
      }
  }
}

TEST_F(BonusRound, APurchaseDuringTheRoundChargesAtOnceAndTheRewardAddsOnTop) {
  Prefs::SetInt(kShells, 25000);
  Round& r = EnterRunning();
  TapUi("ButtonBuy");
  EXPECT_EQ(Prefs::GetInt(kShells), 5000);
  EXPECT_EQ(Prefs::GetInt(kBrinkleyUnlocked), 1);
  EXPECT_EQ(r.TextNewBalance->text, "5000");
  Shells_CS& s = Drop("bonusshell_pearl", {0.0f, 0.0f});
  TapShell(s);
  StepSeconds(0.8);
  r.EndNow();
  StepSeconds(Round::kGraceSeconds + Round::kCountDelay + 1.2);
  // 25000 less 20000 leaves 5000, and the pearl adds 100. The reward has to go on top of the
  // balance as stored at the end; using the one from the start of the round would undo the
  // purchase.
  EXPECT_EQ(Prefs::GetInt(kShells), 5100);
  EXPECT_EQ(r.TextNewBalance->text, "5100");
  // The next visit offers the next pet.
  EXPECT_EQ(Enter().BonusPetState, 2);
}

TEST_F(BonusRound, TheShopSellsThePetsThePetSelectionsBonusButtonsOpen) {
  Prefs::SetInt(kLevelPassed, 5);
  EnterMenu();
  ASSERT_TRUE(LoadScene(std::string(scenes::kPetSelection)));
  StepFrames(1);
  auto* pets = FindObject<SceneManager_PetChosse>();
  ASSERT_EQ(pets->BonusPetButtons.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Offers count from 1 and the buttons from 0, hence the shift by one. The comparison ties two
    // separately kept lists together, so reordering one without the other fails here.
    const BonusOffer& o = BonusOfferFor(static_cast<int>(i) + 1);
    const auto* b = pets->BonusPetButtons[i]->GetComponent<PetSelectButton_CS>();
    EXPECT_EQ(b->petPrefab->name, o.pet);
  }
  // Buying the first one opens its button.
  Prefs::SetInt(kShells, 20000);
  Enter().BuyBonusPet();
  // The pet selection is loaded again so that its buttons are set up with the unlock key that was
  // just written.
  ASSERT_TRUE(LoadScene(std::string(scenes::kPetSelection)));
  StepFrames(1);
  auto* b = FindObject<SceneManager_PetChosse>()->BonusPetButtons[0]->GetComponent<PetSelectButton_CS>();
  EXPECT_TRUE(b->IsInteractable());
}

TEST_F(BonusRound, ArrivesAfterEveryFifthTankAndLeadsToThePetSelection) {
  Prefs::SetInt(kLevelPassed, 5);
  EnterMenu();
  // The level-completed scene goes by this index when it picks the next scene, and five is the
  // first count that leads to a bonus round.
  Manager()->CompletedSceneIndex = 5;
  ASSERT_TRUE(LoadScene(std::string(scenes::kLevelCompleted)));
  StepFrames(1);
  FindObject<SceneManager_LevelCompleted>()->LoadNextLevel();
  Settle(2);
  ASSERT_EQ(Scenes::ActiveName(), scenes::kBonusRound);
  StepFrames(1);
  FindObject<Round>()->EndNow();
  StepSeconds(Round::kGraceSeconds + 0.1);
  // Counted just before the clicks, so the list below holds only the loads they caused. A second
  // load of the same scene would show up as an extra entry.
  const size_t before = LoadCount();
  Click("ButtonContinue");
  Click("ButtonContinue");  // one load, however quick the second tap
  Settle(2);
  EXPECT_EQ(LoadsSince(before), std::vector<std::string>{std::string(scenes::kPetSelection)});
}

}  // namespace
}  // namespace aq::test
