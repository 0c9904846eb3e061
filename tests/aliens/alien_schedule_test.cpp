// The alien schedule of every tank: the table itself, what a loaded tank runs, and a tank left
// alone with its schedule.
#include <algorithm>
#include <map>

#include "alien_test.h"
#include "aliens/alien_links.h"
#include "aliens/alien_schedule.h"
#include "aliens/alien_templates.h"
#include "fish/guppy.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/tank_links.h"
#include "tank/tank_table.h"

namespace aq::test {
namespace {

// The health an entry brings: what its template's aliens start with (a chain counts both heads).
int HealthOf(const AlienAsk& ask) {
  const Template* t = ResolveAlien(ask);
  // An ask that resolves to no template, or a template that makes no object, counts as 0. The
  // object is placed above the area where aliens swim.
  SceneObject* o = t ? Instantiate(*t, Vec3(0.0f, 5.0f)) : nullptr;
  if (!o) return 0;
  // No frame is stepped between creation and Destroy, so the values read are the starting health,
  // before any hook or fight changes them.
  int health = 0;
  if (const auto* a = o->GetComponent<Alien_CS>()) health += a->heathPoint;
  // Looks one level down only, which is enough for heads that are direct children of the root.
  for (SceneObject* c : o->Children())
    if (const auto* a = c->GetComponent<Alien_CS>()) health += a->heathPoint;
  Destroy(o);
  return health;
}

class AlienScheduleTable : public AlienTest, public ::testing::WithParamInterface<TankRow> {};

TEST_P(AlienScheduleTable, EveryEntryIsOnTimeAndHasAnAlienToday) {
  const TankRow& row = GetParam();
  const auto entries = ScheduleFor(row.scene);
  // This is the one scene allowed an empty schedule, so it has to leave before the ASSERT below.
  if (row.scene == "Adventure_Tank1_1") {
    EXPECT_TRUE(entries.empty()) << "the first tank teaches feeding in peace";
    return;
  }
  ASSERT_FALSE(entries.empty()) << row.scene;
  // Starting below zero lets a first entry at 0 pass. The comparison is strict, so two entries at
  // the same time, say 40 and 40, fail.
  float last = -1.0f;
  for (const ScheduleEntry& e : entries) {
    EXPECT_GT(e.at, last) << row.scene << ": in announcement order";
    last = e.at;
    // Every kind it names is built: none needs a stand-in any more.
    EXPECT_EQ(ResolveAlien(e.alien), Templates::Find(e.alien.name)) << row.scene << ": " << e.alien.name;
    EXPECT_NE(Templates::Find(e.alien.name), nullptr) << row.scene << ": " << e.alien.name;
    EXPECT_TRUE(e.alien.standIn.empty()) << e.alien.name;
    // Compares two booleans, so it fails both when the lesson is missing in Tank1_2 and when it
    // turns up in another tank.
    EXPECT_EQ(e.shootingLesson, row.scene == "Adventure_Tank1_2") << row.scene;
  }
}

// The scene names become test names, so they have to be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AlienTanks, AlienScheduleTable, ::testing::ValuesIn(TankTable()),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(AlienTest, TheFirstAlienComesLateInTank1_2AsItsOnlyOneWithTheShootingLesson) {
  const auto entries = ScheduleFor("Adventure_Tank1_2");
  // ASSERT, because the lines below index entry 0.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_GE(entries[0].at, 90.0f) << "late: the player has had time to grow fish";
  EXPECT_EQ(entries[0].alien.name, alien_templates::kSmallSylv) << "the light one";
  EXPECT_TRUE(entries[0].shootingLesson);
}

TEST_F(AlienTest, WorldByWorldTheAliensComeSoonerMoreOftenAndTougher) {
  // HealthOf instantiates aliens, which needs a loaded scene.
  LoadQuiet();
  struct Sums {
    int tanks = 0, entries = 0, health = 0;
    // The sum of the tanks' first arrival times, turned into an average by dividing by tanks.
    float first = 0.0f;
  };
  std::map<int, Sums> worlds;
  for (const TankRow& row : TankTable()) {
    // Besides world 0 this drops the first tank, whose empty schedule would make entries.front()
    // undefined.
    if (row.world == 0 || row.scene == "Adventure_Tank1_1") continue;
    Sums& s = worlds[row.world];
    const auto entries = ScheduleFor(row.scene);
    ++s.tanks;
    s.entries += static_cast<int>(entries.size());
    s.first += entries.front().at;
    for (const ScheduleEntry& e : entries) s.health += HealthOf(e.alien);
  }
  // Averages are compared, since worlds may differ in their number of tanks: 12 entries in 4 tanks
  // (3.0) beat 15 in 6 (2.5). Health is divided by entries, not tanks, so that more aliens alone
  // do not pass as tougher ones. The casts avoid integer division, where 7 / 4 would be 1.
  for (int w = 2; w <= 4; ++w) {
    const Sums& a = worlds[w - 1];
    const Sums& b = worlds[w];
    EXPECT_GT(float(b.entries) / b.tanks, float(a.entries) / a.tanks) << "world " << w << ": more aliens";
    EXPECT_GT(float(b.health) / b.entries, float(a.health) / a.entries) << "world " << w << ": tougher";
    EXPECT_LT(b.first / b.tanks, a.first / a.tanks) << "world " << w << ": sooner";
  }
}

TEST_F(AlienTest, EachWorldBringsItsVariantsByName) {
  const std::map<std::string_view, int> firstWorld = {{alien_templates::kGus, 2},
                                                      {alien_templates::kDestructor, 3},
                                                      {alien_templates::kPsychosquid, 3},
                                                      {alien_templates::kBilaterus, 4}};
  // Only the first row that names a variant is recorded, so this is its earliest world as long as
  // the table lists worlds in ascending order. A variant that is in no schedule stays out of the
  // map and fails the comparison.
  std::map<std::string_view, int> seen;
  for (const TankRow& row : TankTable())
    for (const ScheduleEntry& e : ScheduleFor(row.scene))
      if (firstWorld.count(e.alien.name) && !seen.count(e.alien.name) && row.world > 0) seen[e.alien.name] = row.world;
  EXPECT_EQ(seen, firstWorld);
  ASSERT_EQ(ScheduleFor(kBossRoomScene).size(), 1u);
  EXPECT_EQ(ScheduleFor(kBossRoomScene)[0].alien.name, alien_templates::kCyrax);
}

struct ResolveCase {
  AlienAsk ask;
  const char* expected;  // template name, or "" for none
};
class AlienResolve : public AlienTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(AlienResolve, TakesTheAlienAskedForElseItsStandIn) {
  const Template* t = ResolveAlien(GetParam().ask);
  // An empty expected name checks for null directly instead of looking up a template with that
  // name.
  if (std::string_view(GetParam().expected).empty()) EXPECT_EQ(t, nullptr);
  else EXPECT_EQ(t, Templates::Find(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(AlienAsks, AlienResolve,
                         ::testing::Values(ResolveCase{{"sylv", ""}, "sylv"},
                                           ResolveCase{{"smallsylv", "brute"}, "smallsylv"},
                                           ResolveCase{{"no_such_alien", "brute"}, "brute"},
                                           ResolveCase{{"no_such_alien", ""}, ""},
                                           ResolveCase{{"no_such_alien", "no_such_either"}, ""}));

// ---- A loaded tank ----

TEST_F(AlienTest, ALoadedTankRunsItsTableWithTheLessonAsEntryZero) {
  auto& tank = Load("Adventure_Tank1_2", 0.8f, true);
  StepFrames(1);
  const auto entries = ScheduleFor("Adventure_Tank1_2");
  // The controller's three lists run in parallel: index i is the template, the time and the
  // spawned flag of one alien, so they must have equal length.
  ASSERT_EQ(tank.enemies.size(), entries.size());
  EXPECT_EQ(tank.enemies[0], Templates::Find("smallsylv"));
  EXPECT_EQ(tank.enemiesSpawnTime[0], entries[0].at);
  EXPECT_EQ(tank.enemiesSpawned, std::vector<bool>(entries.size(), false));
  ASSERT_EQ(tank.dialoguePopups.size(), 1u);
  EXPECT_EQ(tank.dialoguePopups[0].Get(), FindWithTag("Main Canvas")->transform.Find("Dialogue_Shooting"));
}

TEST_F(AlienTest, TheLessonPausesTheTankAtTheWarningAndTheAlienComesAfterIt) {
  auto& tank = Load("Adventure_Tank1_2", 0.8f, true);
  StepFrames(1);  // the schedule reaches the controller at its creation
  ASSERT_EQ(tank.enemiesSpawnTime.size(), 1u);
  tank.enemiesSpawnTime[0] = 1.0f;  // no need to wait the two minutes
  StepSeconds(1.2);
  SceneObject* lesson = Find("Dialogue_Shooting");
  ASSERT_NE(lesson, nullptr) << "shown with the warning";
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_NE(Find("Text_EnemyApproaching"), nullptr);
  // Twice as long as the alien takes to come once the dialogue is closed, so only the pause can
  // explain its absence.
  StepSeconds(10.0);
  EXPECT_EQ(Count("Enemy"), 0) << "the paused tank waits for the player";
  lesson->GetComponent<Canvas_Dialogue_CS>()->CloseDialogue();
  // The five seconds of warning start to count only when time runs again; the 0.1 is slack.
  StepSeconds(5.1);
  ASSERT_EQ(Count("Enemy"), 1);
  EXPECT_NE(CountNamed("smallsylv(Clone)"), 0);
  EXPECT_EQ(Find("Text_EnemyApproaching"), nullptr);
  EXPECT_EQ(PlayedCount("fx_alien_spawn"), 1) << "through the portal";
}

TEST_F(AlienTest, ATankLeftAloneLosesItsFishWhileItsAlienLives) {
  // No feeding and no shots: the schedule of Tank 1-3 still brings its first alien, which stays.
  // The guppies are kept fed here so it is the alien, not hunger, that takes them.
  auto& tank = Load(kPlainTank, 0.8f, true);
  const int fish = Count("Fish");
  ASSERT_GE(fish, 2);
  bool sawEnemy = false;
  for (int s = 0; s < 120; ++s) {
    // Topped up once a second and only upwards: a meter at 10 becomes 25, one at 60 stays at 60.
    for (SceneObject* f : FindAllWithTag("Fish"))
      if (auto* g = f->GetComponent<Guppy_CS>()) g->HungryMeter = std::max(g->HungryMeter, 25.0f);
    StepSeconds(1.0);
    // Remembers any sighting during the two minutes, whatever the last count is.
    sawEnemy |= Count("Enemy") > 0;
  }
  EXPECT_TRUE(sawEnemy);
  EXPECT_EQ(Count("Enemy"), 1) << "nobody shoots it";
  EXPECT_EQ(tank.actionMode, "Fighting");
  EXPECT_EQ(alien_links::CurrentTally().arrived, 1);
  // Equal to the starting count, so no fish was lost to anything but the alien.
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, fish);
  EXPECT_EQ(Count("Fish"), 0);
}

TEST_F(AlienTest, TheTankAsksTheAlienComponentWhetherAnAlienLivesOnTheFloor) {
  // The kind is copied before bottom is set, so the shared sylv entry stays as it is for other
  // tests.
  const Template floorDweller{"test_floor_alien", [](SceneObject& o) {
                                AlienKind k = *FindAlienKind("sylv");
                                k.bottom = true;
                                BuildAlienBody(o, k);
                                AddAlienBehaviour(o, k);
                              }};
  LoadQuiet();
  // Both questions are put to templates, with no alien spawned by the test.
  EXPECT_FALSE(tank_links::IsBottomEnemy(*Templates::Find("sylv")));
  EXPECT_TRUE(tank_links::IsBottomEnemy(floorDweller));
}

}  // namespace
}  // namespace aq::test
