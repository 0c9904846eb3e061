// The one music player: the music table and the track across scene changes.
#include "platform/audio.h"
#include "shell/music_manager.h"
#include "shell/music_table.h"
#include "shell_test.h"

namespace aq::test {
namespace {

// Checks the rule that picks a track for a scene, first as a plain table lookup and then with the
// live player while scenes change. The player created with the menu lives on through later loads,
// and on each change it keeps the running track if the new scene wants the same one. The virtual
// tank is the exception: its track is set but waits for the play control.
class ShellMusic : public ShellTest {
 protected:
  MusicManager_CS* Player() { return FindObject<MusicManager_CS>(); }
  std::string Playing() {
    AudioSource* s = Player() ? Player()->musicPlayer.Get() : nullptr;
    if (!s || !s->clip) return "<none>";
    return s->clip->name + (s->IsPlaying() ? "" : " (stopped)");
  }
  void Go(const std::string& scene) {
    ASSERT_TRUE(LoadScene(scene));
    StepFrames(2);
  }
};

TEST_F(ShellMusic, TableByBuildIndexAndAbove24ByName) {
  using enum MusicSlot;
  // Up to index 24 the number decides: tanks go in blocks of five, so 5 is still in the first list
  // and 6 starts the second, while the boss room at 21 returns to the first. Above 24 the name
  // decides, and an unknown scene leaves the music as it is. The false for the virtual tank means
  // that the track is chosen but not started.
  const struct {
    int index;
    const char* name;
    MusicChoice want;
  } rows[] = {
      {0, "01_Main Menu", {Menu}},         {1, "", {PlayList0}},      {5, "", {PlayList0}},
      {6, "", {PlayList1}},                {10, "", {PlayList1}},     {11, "", {PlayList2}},
      {15, "", {PlayList2}},               {16, "", {PlayList3}},     {20, "", {PlayList3}},
      {21, "Adventure_Tank_BossRoom", {PlayList0}},                   {22, "", {Shop}},
      {24, "", {Shop}},                    {25, "05_Bonus Round", {BonusRound}},
      {27, "11_Minigame_FlappyBird", {BonusRound}},                   {28, "12_Minigame_Shell Fishing", {BonusRound}},
      {26, "10_Virtual Tank", {Shop, false}},                        {29, "02_Loading", {Unchanged}},
      {40, "Somewhere", {Unchanged}},      {-1, "zzTest_PlayScene", {Unchanged}},
      // The index decides up to 24, whatever the name says.
      {23, "05_Bonus Round", {Shop}},
  };
  for (const auto& r : rows) EXPECT_EQ(MusicForScene(r.index, r.name), r.want) << r.index << " " << r.name;
}

TEST_F(ShellMusic, TrackFollowsTheScenesAndRunsOnWhereTheyShareIt) {
  const std::string t1 = SceneAt(1), t5 = SceneAt(5), t6 = SceneAt(6), boss = SceneAt(21);
  EnterMenu();
  EXPECT_EQ(Playing(), "music_menu");
  Go(t1);
  EXPECT_EQ(Playing(), "music_world1");
  Go(t5);
  EXPECT_EQ(Playing(), "music_world1");
  // A restart on the way from the first tank to the fifth would have raised the count to 2.
  EXPECT_EQ(PlayedCount("music_world1"), 1);  // 1-1 to 1-5 did not restart it
  Go(t6);
  EXPECT_EQ(Playing(), "music_world2");
  Go(boss);
  EXPECT_EQ(Playing(), "music_world1");
  Go(PlayScene());  // outside the build order: the music stays
  EXPECT_EQ(Playing(), "music_world1");
  EnterMenu();
  StepFrames(1);
  EXPECT_EQ(Playing(), "music_menu");
  // Coming back from another track does start the menu music again, so here a second play is
  // right.
  EXPECT_EQ(PlayedCount("music_menu"), 2);
  // Entering the menu a second time must not leave another player beside the one that survived the
  // scene changes.
  EXPECT_EQ(FindAll<MusicManager_CS>().Count(), 1u);
  // Music played outside its group would ignore the music slider, so the group is checked for each
  // music clip played.
  for (const auto& s : Mixer::Played()) {
    if (s.clip.starts_with("music_")) {
      EXPECT_EQ(s.group, "Music");
    }
  }
}

TEST_F(ShellMusic, VirtualTankStaysSilentUntilPlayIsPressed) {
  StandIn(std::string(scenes::kVirtualTank), BuildIndexOf(scenes::kVirtualTank));
  const std::string t6 = SceneAt(6);
  EnterMenu();
  Go(t6);
  EXPECT_EQ(Playing(), "music_world2");
  Go(std::string(scenes::kVirtualTank));
  EXPECT_EQ(Playing(), "music_shop (stopped)");
  StepSeconds(1.0);
  EXPECT_EQ(Playing(), "music_shop (stopped)");  // each frame's check leaves it stopped
  // Play has to hold over the following frames, because the check made in each frame could
  // otherwise stop the track again; the same goes for Stop below.
  Player()->MusicControl_Play();
  StepFrames(3);
  EXPECT_EQ(Playing(), "music_shop");
  Player()->MusicControl_Stop();
  StepFrames(3);
  EXPECT_EQ(Playing(), "music_shop (stopped)");
}

}  // namespace
}  // namespace aq::test
