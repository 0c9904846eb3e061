// The tank controller: schedule, mode, music ducking, popups, money and what a tank leaves behind.
#include <cmath>

#include "platform/audio.h"
#include "platform/ui.h"
#include "tank/tank_links.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

// Stands in for the aliens' component: the bottom flag, and how often a copy woke.
class TestAlienMark final : public Behaviour {
 public:
  // Set by the template's build function and read by the test that SetUp installs.
  bool bottom = false;
  // One count for all copies, so SetUp has to reset it before each test.
  static inline int awakened = 0;
  void Awake() override { ++awakened; }
};

// The returned template tags each copy as "Enemy", which is how the tank counts aliens. The flag
// is captured by value because the build function runs at later spawns, after this call has
// returned.
Template MakeAlien(const char* name, bool bottom) {
  return {name, [bottom](SceneObject& o) {
            o.SetTag("Enemy");
            o.AddComponent<TestAlienMark>()->bottom = bottom;
          }};
}
// Not registered, so they never stand in for the aliens' own templates elsewhere.
const Template kAlien = MakeAlien("test_alien", false);
const Template kBottomAlien = MakeAlien("test_bottom_alien", true);
// Carries the bottom flag as well, so only its name can make the tank send it in at another
// height.
const Template kBilaterus = MakeAlien("bilaterus", true);

// Gives the tank fixture a way to tell bottom dwellers apart, plus lookups for the warning, the
// attack music and the aliens.
class TankControllerTest : public TankTest {
 protected:
  void SetUp() override {
    TankTest::SetUp();
    TestAlienMark::awakened = 0;
    // The setter returns the test it replaces, which is kept for TearDown. An object without the
    // mark counts as no bottom dweller.
    previousTest_ = tank_links::SetBottomEnemyTest([](const SceneObject& o) {
      auto* m = o.GetComponent<TestAlienMark>();
      return m && m->bottom;
    });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the shared test is put back before the base fixture
    // closes.
    tank_links::SetBottomEnemyTest(previousTest_);
    TankTest::TearDown();
  }
  // Null while no warning is up, which the tests use as the sign that a warning has ended.
  SceneObject* Warning() { return Find("Text_EnemyApproaching"); }
  SceneObject* AttackMusic() { return FindWithTag("Main Canvas")->transform.Find("AliensAttackMusic"); }
  // The tank notices the loss only when it next updates, so callers step at least one frame before
  // checking.
  void KillAliens() {
    for (SceneObject* o : FindAllWithTag("Enemy")) Destroy(o);
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    // The conditional takes the whole && expression as its test, so an object adds 1 only if it is
    // both alive and of that name.
    for (SceneObject* o : engine().AllObjects()) n += !o->IsDestroyed() && o->name == name ? 1 : 0;
    return n;
  }
  tank_links::BottomEnemyTest previousTest_;
};

struct AnnounceCase {
  float spawnTime;
  double dt;
  int frame;  // first frame in which the entry is announced
};
class TankScheduleTiming : public TankControllerTest, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(TankScheduleTiming, AnnouncesOnceSceneTimeIsStrictlyPastTheEntry) {
  const AnnounceCase c = GetParam();
  auto& tank = Load();
  tank.enemies = {&kAlien};
  tank.enemiesSpawnTime = {c.spawnTime};
  // The flags may not be filled in yet: in the row with frame 1 no frame has run at the first
  // check. The size is therefore tested before the index.
  auto announced = [&] { return !tank.enemiesSpawned.empty() && tank.enemiesSpawned[0]; };
  // Stops one frame short. For an entry at 0.5 with 0.25 s frames, two frames bring the time to
  // exactly 0.5, which is not past it; the third reaches 0.75 and announces.
  StepFrames(c.frame - 1, c.dt);
  EXPECT_FALSE(announced());
  EXPECT_EQ(Warning(), nullptr);
  StepFrames(1, c.dt);
  EXPECT_TRUE(announced());
  ASSERT_NE(Warning(), nullptr);
  EXPECT_EQ(tank.actionMode, "Feeding") << "the mode stays feeding through the warning";
}

INSTANTIATE_TEST_SUITE_P(TankTimes, TankScheduleTiming,
                         ::testing::Values(AnnounceCase{0.0f, 1.0 / 60.0, 1},  // the very first frame
                                           AnnounceCase{0.5f, 0.25, 3},        // 0.5 itself is not past 0.5
                                           AnnounceCase{0.75f, 0.25, 4}));

TEST_F(TankControllerTest, EntriesDueInOneFrameAreAllAnnouncedAndEachBringsItsAlien) {
  auto& tank = Load();
  tank.enemies = {&kAlien, &kAlien, &kAlien, &kAlien};
  tank.enemiesSpawnTime = {0.1f, 0.2f, 0.2f, 5.0f};
  // One long frame of 0.25 s passes 0.1 and both entries at 0.2 together, but not 5.0.
  StepFrames(1, 0.25);
  EXPECT_EQ(tank.enemiesSpawned, (std::vector<bool>{true, true, true, false}));
  // 400 frames are about 6.7 s, enough for the five seconds between a warning and its alien.
  ASSERT_GT(FramesUntil([&] { return Count("Enemy") == 3; }, 400), 0);
  EXPECT_EQ(CountNamed("warp_portal(Clone)"), 3);
  EXPECT_EQ(TestAlienMark::awakened, 3) << "probing a template must not wake a copy";
  EXPECT_EQ(CountNamed("EnemyProbe"), 0);
  StepSeconds(1.05);
  EXPECT_EQ(CountNamed("warp_portal(Clone)"), 0) << "portals go after a second";
  // Scene time is now about 0.25 + 5 + 1.05 = 6.3 s, so the fourth entry has been announced too,
  // though its alien is still to come.
  EXPECT_TRUE(tank.enemiesSpawned[3]);
}

TEST_F(TankControllerTest, AnEntryWithoutATimeIsSkipped) {
  auto& tank = Load();
  tank.enemies = {&kAlien, &kAlien};
  // One time for two entries: the second still gets a flag in enemiesSpawned, but the flag stays
  // false.
  tank.enemiesSpawnTime = {0.0f};
  StepSeconds(6.0);
  EXPECT_EQ(Count("Enemy"), 1);
  EXPECT_EQ(tank.enemiesSpawned, (std::vector<bool>{true, false}));
}

struct EntryCase {
  const Template* alien;
  bool atFloor;
};
class TankEntryHeight : public TankControllerTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TankEntryHeight, BottomDwellersEnterAtTheFloorExceptBilaterus) {
  auto& tank = Load();
  tank.enemies = {GetParam().alien};
  tank.enemiesSpawnTime = {0.0f};
  ASSERT_GT(FramesUntil([&] { return Count("Enemy") == 1; }, 400), 0);
  const Vec3 p = FindWithTag("Enemy")->transform.Position();
  EXPECT_GE(p.x, -2.8f);
  EXPECT_LE(p.x, 2.8f);
  if (GetParam().atFloor) {
    EXPECT_EQ(p.y, -1.32f);
  } else {
    // The open range from -1.5 to 0.68 includes the floor height, so the bounds alone would not
    // tell the two cases apart.
    EXPECT_NE(p.y, -1.32f);
    EXPECT_GE(p.y, -1.5f);
    EXPECT_LE(p.y, 0.68f);
  }
}

INSTANTIATE_TEST_SUITE_P(TankTemplates, TankEntryHeight,
                         ::testing::Values(EntryCase{&kAlien, false}, EntryCase{&kBottomAlien, true},
                                           EntryCase{&kBilaterus, false}));

TEST_F(TankControllerTest, ModeAndAlienMusicFollowTheAliensFrameByFrame) {
  auto& tank = Load();
  tank.enemies = {&kAlien};
  tank.enemiesSpawnTime = {0.0f};
  // Just short of the five seconds of warning, so the alien is not there yet.
  StepSeconds(4.9);
  EXPECT_EQ(tank.actionMode, "Feeding");
  EXPECT_FALSE(AttackMusic()->ActiveSelf());
  ASSERT_GT(FramesUntil([&] { return Count("Enemy") == 1; }, 60), 0);
  // The tank needs one more frame to see the new alien and change its mode.
  StepFrames(1);
  EXPECT_EQ(tank.actionMode, "Fighting");
  EXPECT_TRUE(AttackMusic()->ActiveSelf());
  KillAliens();
  StepFrames(1);
  EXPECT_EQ(tank.actionMode, "Feeding") << "back in the first frame without aliens";
  EXPECT_FALSE(AttackMusic()->ActiveSelf());
}

TEST_F(TankControllerTest, ATankWithoutScheduleNeverFights) {
  auto& tank = Load();
  SceneObject& intruder = CreateObject("Intruder");
  // The tag alone would make this an alien to the tank, but with no enemies listed the mode is
  // left as it is.
  intruder.SetTag("Enemy");
  StepFrames(3);
  EXPECT_EQ(tank.actionMode, "Feeding");
}

// Volumes are counted in thousandths: ducking takes 10 a step and the return gives back 1 a frame.
// A stored 0.8 is 800, so it takes 80 steps down and 800 frames up. A stored 0 still takes one
// step, to -10, and needs 10 frames to return.
struct DuckCase {
  float stored;
  int downSteps;
  int restoreFrames;
};
class TankDucking : public TankControllerTest, public ::testing::WithParamInterface<DuckCase> {};

TEST_P(TankDucking, DucksInWholeStepsAndReturnsOneThousandthAFrame) {
  const DuckCase c = GetParam();
  auto& tank = Load(kPlainTank, c.stored);
  tank.enemies = {nullptr};  // an entry whose alien never comes: the warning and the music only
  tank.enemiesSpawnTime = {0.0f};
  // Rounded, because a float product can fall just under the whole number and a plain cast would
  // then lose one.
  const int stored = static_cast<int>(std::lround(c.stored * 1000));
  int lowest = stored;
  ASSERT_GT(FramesUntil(
                [&] {
                  // The lowest value is recorded inside the condition because that runs on every
                  // frame stepped.
                  lowest = std::min(lowest, tank.slowDownVolMilli);
                  return tank.enemiesSpawned[0] && Warning() == nullptr;
                },
                400),
            0);
  EXPECT_EQ((stored - lowest) / 10, c.downSteps);
  EXPECT_EQ(tank.slowDownVolMilli, lowest) << "ducking stops at the bottom";
  EXPECT_FALSE(tank.IsInvoking("DownVol"));
  EXPECT_FLOAT_EQ(Mixer::Decibels("Music"), -80.0f);
  EXPECT_EQ(FramesUntil([&] { return tank.slowDownVolMilli >= stored; }, 2000), c.restoreFrames);
  // A few frames more, to show that the return stops at the stored volume and does not climb past
  // it.
  StepFrames(5);
  EXPECT_EQ(tank.slowDownVolMilli, stored);
  EXPECT_FALSE(tank.IsInvoking("UpVol"));
  EXPECT_FLOAT_EQ(Mixer::Decibels("Music"), SceneManager_Adventure::ConvertToDecibel(c.stored));
}

INSTANTIATE_TEST_SUITE_P(TankStoredVolumes, TankDucking,
                         ::testing::Values(DuckCase{0.8f, 80, 800}, DuckCase{0.0f, 1, 10}, DuckCase{0.5f, 50, 500}));

TEST_F(TankControllerTest, APauseDuringTheRestoreDoesNotPileUpSteps) {
  auto& tank = Load();
  tank.enemies = {nullptr};
  tank.enemiesSpawnTime = {0.0f};
  ASSERT_GT(FramesUntil([&] { return tank.enemiesSpawned[0] && Warning() == nullptr; }, 400), 0);
  StepFrames(10);
  const int before = tank.slowDownVolMilli;
  tank.PauseGame();
  // If each paused frame queued a step, resuming would jump by about 30 instead of 1.
  StepFrames(30);
  EXPECT_EQ(tank.slowDownVolMilli, before);
  tank.ResumeGame();
  StepFrames(1);
  EXPECT_EQ(tank.slowDownVolMilli, before + 1) << "one step, not one per paused frame";
}

TEST_F(TankControllerTest, MusicStaysDuckedWhileASecondWarningShows) {
  auto& tank = Load();
  tank.enemies = {&kAlien, &kAlien};
  // The first alien arrives at about 5 s and the second is announced just after 6 s, so at 6.5 s
  // one alien and the second warning exist together.
  tank.enemiesSpawnTime = {0.0f, 6.0f};
  StepSeconds(6.5);
  ASSERT_EQ(Count("Enemy"), 1);
  ASSERT_NE(Warning(), nullptr) << "the second warning is up";
  KillAliens();
  int previous = tank.slowDownVolMilli;
  // Through the rest of the warning and while the second alien lives, nothing comes back up.
  for (int f = 0; f < 60 * 6; ++f) {
    StepFrames(1);
    // Equal is allowed, since the volume stays level once it has reached the bottom.
    ASSERT_LE(tank.slowDownVolMilli, previous) << "frame " << f;
    previous = tank.slowDownVolMilli;
  }
  // The six seconds of the loop outlast the 4.5 s left of the warning, so the second alien has
  // arrived by now.
  ASSERT_EQ(Count("Enemy"), 1);
  EXPECT_EQ(tank.slowDownVolMilli, 0);
  KillAliens();
  StepFrames(3);
  EXPECT_EQ(tank.slowDownVolMilli, 3) << "one step a frame once the alien is gone";
}

TEST_F(TankControllerTest, APopupPausesTheScheduleUntilClosed) {
  auto& tank = Load("Adventure_Tank1_2");
  ASSERT_EQ(tank.dialoguePopups.size(), 1u);
  tank.enemies = {&kAlien};
  tank.enemiesSpawnTime = {0.0f};
  StepFrames(2);
  SceneObject* popup = tank.dialoguePopups[0].Get();
  ASSERT_TRUE(popup && popup->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0.0f);
  // Twice the length of the spawn wait, so an alien would be here if the wait ran on during the
  // pause.
  StepSeconds(10.0);
  EXPECT_EQ(Count("Enemy"), 0) << "the spawn wait stands still while paused";
  EXPECT_TRUE(tank.IsInvoking("DownVol"));
  popup->GetComponentInChildren<Button>()->Click();
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(popup->ActiveSelf());
  const int frames = FramesUntil([&] { return Count("Enemy") == 1; }, 600);
  // The full five seconds are still to run after closing, so none of the wait was used up behind
  // the popup.
  EXPECT_NEAR(frames / 60.0, 5.0, 0.05);
}

TEST_F(TankControllerTest, LeavingWhileDuckedHandsTheNextSceneTheStoredVolume) {
  auto& tank = Load(kPlainTank, 0.8f);
  tank.enemies = {nullptr};
  tank.enemiesSpawnTime = {0.0f};
  StepSeconds(1.0);
  // The stored 0.8 is about -1.94 dB, so a level under -3 proves that ducking is under way before
  // the scene changes.
  ASSERT_LT(Mixer::Decibels("Music"), -3.0f);
  // The reference to the old tank must not be used after this, as its scene is replaced.
  Scenes::Load("Adventure_Tank1_4");
  StepFrames(1);
  ASSERT_EQ(Scenes::ActiveName(), "Adventure_Tank1_4");
  EXPECT_NEAR(Mixer::Decibels("Music"), SceneManager_Adventure::ConvertToDecibel(0.8f), 1e-5f);
  // The conversion is 20 * log10(volume), here 20 * log10(0.8) = -1.938.
  EXPECT_NEAR(SceneManager_Adventure::ConvertToDecibel(0.8f), -1.9382f, 1e-3f);
}

// The gun price follows the world, not the tank: 500, 1000, 2000 and 5000 for worlds 1 to 4, and 0
// in the boss room.
struct OpeningCase {
  const char* scene;
  int gunPrice;
  const char* title;
};
class TankOpening : public TankTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TankOpening, OpensWith200MoneyItsTitleAndGunPrice) {
  auto& tank = Load(GetParam().scene);
  // Money, prices and labels are read only after the first frame has set the tank up.
  StepFrames(1);
  EXPECT_EQ(tank.money, 200);
  EXPECT_EQ(Find("txt_Money")->GetComponent<Label>()->text, "$200");
  EXPECT_EQ(tank.SlotGunPrice, GetParam().gunPrice);
  EXPECT_EQ(tank.SlotMaxFeedPrice, 300);
  EXPECT_EQ(tank.maxFeed, 1);
  EXPECT_EQ(Find("txt_TankName")->GetComponent<Label>()->text, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Tanks, TankOpening,
                         ::testing::Values(OpeningCase{"Adventure_Tank1_1", 500, "Tank 1-1"},
                                           OpeningCase{"Adventure_Tank1_5", 500, "Tank 1-5"},
                                           OpeningCase{"Adventure_Tank2_1", 1000, "Tank 2-1"},
                                           OpeningCase{"Adventure_Tank3_5", 2000, "Tank 3-5"},
                                           OpeningCase{"Adventure_Tank4_1", 5000, "Tank 4-1"},
                                           OpeningCase{"Adventure_Tank4_5", 5000, "Tank 4-5"},
                                           OpeningCase{"Adventure_Tank_BossRoom", 0, "Boss Room"}));

// The virtual tank's controller in this test: it keeps what it is paid.
class FakeVirtualTank final : public Behaviour, public VirtualTankBank {
 public:
  int shells = 0;
  void UpdateShells(int amount) override { shells += amount; }
};

class TankVirtualMode : public TankTest {
 protected:
  void SetUp() override {
    TankTest::SetUp();
    // The lambda searches at each call, so it finds the bank that the test creates later.
    previous_ = tank_links::SetVirtualTankFinder([] { return FindObject<FakeVirtualTank>(); });
  }
  void TearDown() override {
    tank_links::SetVirtualTankFinder(previous_);
    TankTest::TearDown();
  }
  tank_links::VirtualTankFinder previous_;
};

TEST_F(TankVirtualMode, ServesFiveFoodAndForwardsMoneyToTheShells) {
  auto& tank = Load();
  auto* bank = CreateObject("VirtualTank").AddComponent<FakeVirtualTank>();
  tank.isVirtualTankMode = true;
  // Neither 0 nor the usual 200, so an unchanged 7 shows that opening the tank left the money
  // alone.
  tank.money = 7;
  StepFrames(1);
  EXPECT_EQ(tank.maxFeed, 5);
  EXPECT_EQ(tank.money, 7) << "no 200 in the virtual tank";
  EXPECT_EQ(tank.SlotGunPrice, 0);
  // Goes to the bank in full: shells rise by 25 while the tank's own money stays at 7.
  tank.UpdateMoney(25);
  EXPECT_EQ(bank->shells, 25);
  EXPECT_EQ(tank.money, 7);
}

struct NudgeCase {
  const char* tag;
  bool moves;
};
class TankGetClick : public TankTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(TankGetClick, NudgesOnlyAliens) {
  auto& tank = Load();
  StepFrames(1);
  SceneObject& o = CreateObject("Clicked");
  o.SetTag(GetParam().tag);
  // Placed at depth 2, so the reset of z to 0 shows whether the object was moved at all.
  o.transform.SetPosition({1.0f, 0.5f, 2.0f});
  tank.GetClick(&o);
  const Vec3 p = o.transform.Position();
  if (GetParam().moves) {
    const float moved = Vec2::Distance(p.xy(), {1.0f, 0.5f});
    // At a speed of 3 and 60 frames a second, one call may move the alien at most 0.05; the 1e-5
    // is for rounding.
    EXPECT_LE(moved, 3.0f / 60.0f + 1e-5f);
    EXPECT_LE(moved, 0.1415f) << "never past the nudge target";
    EXPECT_EQ(p.z, 0.0f);
  } else {
    EXPECT_EQ(p, Vec3(1.0f, 0.5f, 2.0f));
  }
  // A click on nothing has to return quietly; this passes by not crashing.
  tank.GetClick(nullptr);
}

INSTANTIATE_TEST_SUITE_P(TankTags, TankGetClick, ::testing::Values(NudgeCase{"Enemy", true}, NudgeCase{"Fish", false}));

}  // namespace
}  // namespace aq::test
