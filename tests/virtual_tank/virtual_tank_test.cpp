// The virtual tank scene: fish records with odd values, the management screen's actions, the
// backdrops, the pets and the wall clock.
#include <string>
#include <vector>

#include "fish/guppy.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "support/scene_test.h"
#include "virtual_tank/scene_manager_virtual_tank.h"

namespace aq::test {
namespace {

// Writes fish records into prefs by hand, loads the virtual tank on a pinned clock and checks what
// the controller makes of them. Write and Guppy build the records, and Ago turns an age in days
// into a birth date measured from the same fixed moment. Loading the scene is when records are
// purged or built into fish, so they are written before Open. After that the tests call the
// controller's methods directly and compare its fields with the prefs, which are what remains for
// the next load.
const DateTime kNow{2027, 3, 4, 9, 0, 0};

// Both kinds of pref are held as text, so one table can mix strings and ints.
struct Field {
  std::string name;
  std::string value;  // "#n" writes an int
};

void Write(int n, const std::vector<Field>& fields) {
  for (const Field& f : fields) {
    // What follows the '#' goes through stoi, which accepts a sign: "#-1" stores the int -1. Text
    // without a number after the '#' would throw, and an empty value is written as a string.
    if (!f.value.empty() && f.value[0] == '#')
      Prefs::SetInt(VirtualFishKey(n, f.name), std::stoi(f.value.substr(1)));
    else
      Prefs::SetString(VirtualFishKey(n, f.name), f.value);
  }
}

// A sound, visible record of an ordinary guppy. It has no growth and no trait; tests that need
// them write those fields themselves.
std::vector<Field> Guppy(const std::string& name, const std::string& dob, int price = 25) {
  return {{"name", name}, {"home", "Reef"}, {"dob", dob}, {"type", "#1"}, {"prefab", "#0"}, {"hidden", "#0"},
          {"purchasedPrice", "#" + std::to_string(price)}};
}

class VirtualTankTest : public SceneTest {
 protected:
  VirtualTankTest() { pinnedNow = kNow; }
  SceneManager_VirtualTank& Open() {
    EXPECT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
    StepFrames(2);
    auto* vt = FindVirtualTankController();
    EXPECT_NE(vt, nullptr);
    return *vt;
  }
  // Fractions count: Ago(0.5) is twelve hours before kNow, 9 in the evening of the day before.
  static std::string Ago(double days) { return kNow.AddDays(-days).ToString(); }
};

// Odd records: which come alive, which are purged whole, and the name each shows.
TEST_F(VirtualTankTest, RecordsWithOddValues) {
  const std::string longName(10000, 'x');
  const struct {
    std::vector<Field> fields;
    bool alive;
    std::string shownName;
  } cases[] = {
      {Guppy("Bubbles", Ago(2)), true, "Bubbles"},
      {{{"name", "NoFields"}}, false, ""},  // no type: nothing to build
      {{{"name", "NoPrefab"}, {"type", "#1"}}, true, "NoPrefab"},  // the first fish of its kind
      {{{"name", "Zero"}, {"type", "#0"}, {"prefab", "#0"}}, false, ""},
      {{{"name", "Seven"}, {"type", "#7"}, {"prefab", "#0"}}, false, ""},
      {{{"name", "FarPrefab"}, {"type", "#1"}, {"prefab", "#99"}}, false, ""},
      {{{"name", "NegPrefab"}, {"type", "#2"}, {"prefab", "#-1"}}, false, ""},
      {{{"name", "   "}, {"type", "#1"}, {"prefab", "#0"}}, false, ""},  // blank: a free record
      {Guppy(longName, Ago(1)), true, std::string(20, 'x')},
      {Guppy("Bad\xff\xfeName\x01", Ago(1)), true, "BadName"},
      {Guppy("  Spaced  ", "garbage"), true, "Spaced"},
      {Guppy("Future", "1/1/2099 9:00:00 AM"), true, "Future"},
      {Guppy("Old", "1/1/1900 9:00:00 AM"), true, "Old"},
  };
  int n = 0;
  // Thirteen records are written and no bubbulator is owned, yet 11 to 13 must come alive too. The
  // limit of ten is about finding a free record for a new fish, not about loading those that
  // exist.
  for (const auto& c : cases) Write(++n, c.fields);
  SceneManager_VirtualTank& vt = Open();
  n = 0;
  for (const auto& c : cases) {
    ++n;
    SceneObject* fish = vt.VirtualFishes[static_cast<size_t>(n)].Get();
    EXPECT_EQ(fish != nullptr, c.alive) << "record " << n;
    // The controller's fish and the static check on prefs must agree, since the second decides
    // where a new fish may go.
    EXPECT_EQ(SceneManager_VirtualTank::IsRecordInUse(n), c.alive) << "record " << n;
    if (!c.alive) {
      // Purged whole: no leftover field leaks into the next fish of this record.
      for (std::string_view f : VirtualFishFields()) EXPECT_FALSE(Prefs::HasKey(VirtualFishKey(n, f))) << n << f;
      continue;
    }
    SceneObject* tag = fish->transform.Find("NameLabel");
    ASSERT_NE(tag, nullptr);
    // The label is compared with the cleaned name, although the record was written with the raw
    // one.
    EXPECT_EQ(tag->GetComponent<Label>()->text, c.shownName) << "record " << n;
    // The fish carries its record number, which ties it to the right prefs keys.
    EXPECT_EQ(fish->GetComponent<Guppy_CS>()->VirtualFishID, n);
  }
  EXPECT_TRUE(Prefs::IntegrityOk());
}

// A fed fish grows to its age cap and no further, whatever the clock says.
TEST_F(VirtualTankTest, GrowthStopsAtTheAgeCap) {
  const struct {
    std::string dob;
    // A hundred for each day of age, with 100 as the least: three days give 300 and half a day
    // gives 100. Birth dates in the future or unreadable ones get the least as well.
    int cap;
  } cases[] = {{Ago(3), 300}, {Ago(0.5), 100}, {"1/1/2099 9:00:00 AM", 100}, {"garbage", 100}};
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    Write(n, Guppy("Fish" + std::to_string(n), c.dob));
  }
  SceneManager_VirtualTank& vt = Open();
  // Sixty rounds of three seconds, 180 in all, give each fish far more chances to eat than one
  // meal. The food is dropped just above where the fish is at that moment, because it swims on
  // between rounds.
  for (int k = 0; k < 60; ++k) {
    for (int i = 1; i <= n; ++i)
      if (SceneObject* f = vt.VirtualFishes[static_cast<size_t>(i)].Get())
        Spawn("VT_Food_pizza", f->transform.Position().xy() + Vec2(0.0f, 0.4f));
    StepSeconds(3.0);
  }
  n = 0;
  for (const auto& c : cases) {
    const int growth = Prefs::GetInt(VirtualFishKey(++n, "growth"));
    // Without this check a fish that never ate would pass the cap test.
    EXPECT_GT(growth, 0) << c.dob;
    EXPECT_LE(growth, c.cap) << c.dob;
  }
}

TEST_F(VirtualTankTest, SaleValueByAgeAndStage) {
  // After the first day a guppy sells for half its price times its stage, with the fraction
  // dropped: 25 x 0.5 x 3 is 37.5 and pays 37, and stage 4 pays 50. The first two rows sit an hour
  // either side of the one-day mark.
  const struct {
    int type, growth, price;
    double ageDays;
    int value;
  } cases[] = {
      {1, 0, 25, 23.0 / 24.0, 25},   // within a day: full refund
      {1, 0, 25, 25.0 / 24.0, 12},   // stage 1: 25 x 0.5 x 1
      {1, 400, 25, 3, 25},           // stage 2
      {1, 700, 25, 9, 37},           // stage 3
      {1, 960, 25, 10, 50},          // stage 4
      {2, 0, 2500, 5, 1250},         // other fish: half
  };
  int n = 0;
  for (const auto& c : cases) {
    // Written out in full because Guppy fixes the type and has no growth, and both vary here.
    Write(++n, {{"name", "F" + std::to_string(n)}, {"dob", Ago(c.ageDays)}, {"type", "#" + std::to_string(c.type)},
                {"prefab", "#0"}, {"hidden", "#0"}, {"purchasedPrice", "#" + std::to_string(c.price)},
                {"growth", "#" + std::to_string(c.growth)}});
  }
  SceneManager_VirtualTank& vt = Open();
  n = 0;
  for (const auto& c : cases) EXPECT_EQ(vt.SaleValue(++n), c.value) << "record " << n;
}

TEST_F(VirtualTankTest, SellDeletesTheWholeRecordAndPays) {
  Write(1, Guppy("Bubbles", Ago(5), 40));
  // The trait and the growth are fields that Guppy does not write, so the sale has to clear more
  // than the basic record.
  Prefs::SetString(VirtualFishKey(1, "attribute1"), "Speedy");
  Prefs::SetInt(VirtualFishKey(1, "growth"), 10);
  Prefs::SetInt(keys::kShells, 7);
  SceneManager_VirtualTank& vt = Open();
  vt.FishesManageInit();
  // Selecting the fish sets the ID and sale value that SellFish works from, so it must come first.
  // The price of 40 at stage 1 gives 40 x 0.5 x 1 = 20, and the 7 shells become 27.
  vt.DisplaySelectedFishInfo(1);
  EXPECT_EQ(vt.fmanager_SelectedFishSaleValue, 20);
  vt.SellFish();
  for (std::string_view f : VirtualFishFields()) EXPECT_FALSE(Prefs::HasKey(VirtualFishKey(1, f))) << f;
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 27);
  // Records count from 1, so 0 stands for no selection.
  EXPECT_EQ(vt.fmanager_SelectedFishID, 0);
  // The prefs are gone at once, but the fish's object is only looked for after a frame has passed.
  StepFrames(1);
  EXPECT_EQ(vt.VirtualFishes[1].Get(), nullptr);
  EXPECT_EQ(SceneManager_VirtualTank::LowestFreeRecord(10), 1);
}

TEST_F(VirtualTankTest, HideShowOneAndAll) {
  Write(1, Guppy("A", Ago(1)));
  Write(2, Guppy("B", Ago(1)));
  SceneManager_VirtualTank& vt = Open();
  vt.FishesManageInit();
  vt.DisplaySelectedFishInfo(1);
  vt.DisplaySelectedFishInfo(1);  // the same fish again toggles it
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(1, "hidden")), 1);
  EXPECT_FALSE(vt.VirtualFishes[1]->ActiveSelf());
  vt.HiddenFishToggle();
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(1, "hidden")), 0);
  vt.FManagerHideAll();
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(2, "hidden")), 1);
  // The count also covers fish 1, whose own flag is not read after hiding all.
  EXPECT_EQ(vt.CountShownFish(), 0);
  vt.FManagerShowAll();
  EXPECT_EQ(vt.CountShownFish(), 2);
  // A stored value other than 0 or 1 is left alone.
  Prefs::SetInt(VirtualFishKey(2, "hidden"), 5);
  // Fish 1 was the one selected by hand, so this call only selects fish 2. The toggle after it is
  // what meets the 5.
  vt.DisplaySelectedFishInfo(2);
  vt.HiddenFishToggle();
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(2, "hidden")), 5);
}

TEST_F(VirtualTankTest, RenameCleansAndRefusesBlank) {
  Write(1, Guppy("Old", Ago(1)));
  SceneManager_VirtualTank& vt = Open();
  vt.FishesManageInit();
  vt.DisplaySelectedFishInfo(1);
  // The cut counts characters, not bytes: 魚 takes three bytes in UTF-8, so a cut at 20 bytes would
  // keep six and break the seventh. Bytes that are not valid UTF-8 are dropped, and the text
  // around them closes up.
  const struct {
    std::string typed;
    std::string stored;
  } cases[] = {
      {"   ", "Old"},
      {"\t\n", "Old"},
      {"  Nemo  ", "Nemo"},
      {std::string(10000, 'y'), std::string(20, 'y')},
      {"Bad\xc0\xafName", "BadName"},
      {"\xed\xa0\x80Z", "Z"},  // a lone surrogate goes
      {"魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚", std::string("魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚魚")},
  };
  for (const auto& c : cases) {
    // A successful rename closes the dialog, so each case opens it again.
    vt.RenameFishInit();
    vt.fmanager_RenameInputField->text = c.typed;
    vt.RenameFish();
    EXPECT_EQ(Prefs::GetString(VirtualFishKey(1, "name")), c.stored);
    // Works because the blank names come first, while the record still says "Old"; a refused case
    // placed after a successful one would need another test for refusal.
    const bool refused = c.stored == "Old";
    EXPECT_EQ(vt.Canvas_FishManage_PlsNameFish->ActiveSelf(), refused);
    EXPECT_EQ(vt.Canvas_FishManage_RenameYourFish->ActiveSelf(), refused);
    // Closed by hand so that the notice of a refused name is not still up for the next case.
    vt.Canvas_FishManage_PlsNameFish->SetActive(false);
  }
}

TEST_F(VirtualTankTest, BackdropsKeepToOwnedOnes) {
  const struct {
    int unlocked;
    std::vector<std::string> ops;
    int shown;
  } cases[] = {
      {1, {"next"}, 1}, {1, {"prev"}, 1}, {3, {"next", "next"}, 3}, {3, {"next", "next", "next"}, 1},
      {3, {"prev"}, 3}, {99, {"prev"}, 4},  // more owned than exist: the last that exists
      {-5, {"next"}, 1}, {2, {"bogus"}, 1},
  };
  for (const auto& c : cases) {
    // Each case starts from backdrop 1, and the choice wraps among the owned ones. With 3 owned,
    // three steps forward go 2, 3, 1, and one step back goes straight to 3. A count below 1 is
    // treated as one owned, and an unknown operation changes nothing.
    Prefs::SetInt(keys::kVtBackground, 1);
    Prefs::SetInt(keys::kVtBackgroundUnlocked, c.unlocked);
    SceneManager_VirtualTank& vt = Open();
    vt.TankSettingsOpen();
    for (const std::string& op : c.ops) vt.ChangeBackground(op);
    EXPECT_EQ(vt.SelectedBackdropID, c.shown) << c.unlocked << " " << c.ops.size();
    // Browsing moves only the selection; saving is what writes it to prefs, so both are compared.
    vt.ChangeBackground("save");
    EXPECT_EQ(Prefs::GetInt(keys::kVtBackground), c.shown);
  }
}

TEST_F(VirtualTankTest, CoinsCountInShells) {
  Prefs::SetInt(keys::kShells, 5);
  SceneManager_VirtualTank& vt = Open();
  // Takes a difference, not a new total: 5 and 15 make 20, in prefs and on the label alike.
  vt.UpdateShells(15);
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 20);
  EXPECT_EQ(vt.Text_Shell->text, "20");
}

TEST_F(VirtualTankTest, FreeRecordsAndTheBubbulatorLimit) {
  for (int n = 1; n <= 10; ++n) Write(n, Guppy("G" + std::to_string(n), Ago(1)));
  Open();
  // The caller passes the limit, and 0 means no free record within it. The same ten fish give 11
  // once the larger limit is used.
  EXPECT_EQ(SceneManager_VirtualTank::LowestFreeRecord(SceneManager_VirtualTank::kFreeRecords), 0);
  EXPECT_EQ(SceneManager_VirtualTank::LowestFreeRecord(SceneManager_VirtualTank::kRecords), 11);
}

TEST_F(VirtualTankTest, PetsComeFromTheirSlotsAndStayWhenKept) {
  Prefs::SetString(VirtualPetKey(0), "stinky");
  Prefs::SetString(VirtualPetKey(1), "nosuchpet");
  Prefs::SetString(VirtualPetKey(5), "stinky");  // past the limit of 3
  SceneManager_VirtualTank& vt = Open();
  // The list has one entry per allowed slot, filled or not. An unknown name leaves its entry null
  // and does not shift the others, so index and slot stay matched.
  ASSERT_EQ(vt.VirtualPets.size(), 3u);
  SceneObject* stinky = vt.VirtualPets[0].Get();
  ASSERT_NE(stinky, nullptr);
  EXPECT_EQ(vt.VirtualPets[1].Get(), nullptr);
  vt.PetsSetup();
  // Comparing pointers shows that the pet was kept, not removed and built again.
  EXPECT_EQ(vt.VirtualPets[0].Get(), stinky);
  Prefs::SetString(VirtualPetKey(0), "");
  vt.PetsSetup();
  StepFrames(1);
  EXPECT_EQ(vt.VirtualPets[0].Get(), nullptr);
}

}  // namespace
}  // namespace aq::test
