// A disk that stops taking writes mid-session: the game plays on from memory, says so once, and
// the save catches up at a scene change once the disk takes writes again.
#include <sqlite3.h>

#include <string>

#include "platform/prefs.h"
#include "shell/game_manager.h"
#include "shell/save_notice.h"
#include "shell/strings.h"
#include "shell_test.h"
#include "support/fault_vfs.h"

namespace aq::test {
namespace {

int64_t OnDisk(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  int64_t v = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

class SaveNoticeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int i = 1; i <= 5; ++i) SceneAt(i);
    StandIn(std::string(scenes::kPetSelection), BuildIndexOf(scenes::kPetSelection));
  }
  std::string SavePath() const { return (saveDir / "prefs.db").string(); }
  bool BoxShown() {
    SaveNotice* n = FindObject<SaveNotice>();
    SceneObject* box = n ? n->GetTransform().Find("Box") : nullptr;
    return box && box->ActiveInHierarchy();
  }
  FaultVfs vfs;
};

TEST_F(SaveNoticeTest, FullDiskKeepsProgressInPlayAndWritesItLater) {
  EnterMenu();
  Prefs::SetInt("LevelPassed", 4);
  EXPECT_FALSE(BoxShown());
  vfs.faults.writes = true;
  Manager()->SaveLevelPassed(5);  // Tank 1-5's egg, on a full disk
  StepFrames(2);
  EXPECT_EQ(Prefs::GetInt("LevelPassed"), 5);
  EXPECT_TRUE(BoxShown());
  EXPECT_NE(Tr("save_notice.cannot_save"), "save_notice.cannot_save");
  // Once told, the notice goes; more failing writes do not bring it back.
  StepSeconds(SaveNotice::kShowSeconds + 0.5);
  EXPECT_FALSE(BoxShown());
  Prefs::SetInt("shells", 300);
  ASSERT_TRUE(LoadScene(std::string(scenes::kMainMenu)));  // a retry, still refused
  StepFrames(2);
  EXPECT_FALSE(BoxShown());
  // The next tank is the one after Tank 1-5, not Tank 1-5 again.
  const size_t before = LoadCount();
  Click("BtnAdventure");
  StepSeconds(1.0);
  ASSERT_GT(LoadCount(), before);
  EXPECT_EQ(app->GetEngine().loadHistory.back(), std::string(scenes::kPetSelection));
  EXPECT_EQ(OnDisk(SavePath(), "LevelPassed"), 4);

  vfs.faults.Clear();
  ASSERT_TRUE(LoadScene(std::string(scenes::kMainMenu)));
  EXPECT_TRUE(Prefs::Saving());
  EXPECT_EQ(OnDisk(SavePath(), "LevelPassed"), 5);
  EXPECT_EQ(OnDisk(SavePath(), "shells"), 300);
  // A second failure later in the session is told again.
  vfs.faults.writes = true;
  Prefs::SetInt("shells", 301);
  StepFrames(2);
  EXPECT_TRUE(BoxShown());
}

}  // namespace
}  // namespace aq::test
