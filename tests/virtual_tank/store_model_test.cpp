// The virtual tank's store: the store day, the prices of every slot, buying and the Santa guppy.
#include "platform/date.h"
#include "platform/prefs.h"
#include "shell/pref_keys.h"
#include "support/scene_test.h"
#include "virtual_tank/store_catalogue.h"
#include "virtual_tank/store_model.h"

namespace aq::test {
namespace {

// Drives the fish store as a player would over one or more visits, with the preferences as the
// state that lasts between visits. A test sets shells, upgrades and the clock, builds a FishStore,
// and calls StoreInit, which draws the day's stock or reads back the stored one. Buying a fish
// then takes two steps: StoreBuyCheck picks the slot and InitNewVirtualFish confirms with a name.
// A second FishStore on the same preferences stands for reopening the store. Prices, traits and
// texts are also checked directly through tables of cases.
constexpr int kBackdrops = 4;
const DateTime kSpeedyDay{2027, 1, 5, 9, 0, 0};     // cycle day 5
const DateTime kPreNamedDay{2027, 1, 8, 9, 0, 0};   // cycle day 8
// An "Exotic Diet" day, which the notes test relies on. The day before it is 28 February, so
// stepping back a day also crosses a month end.
const DateTime kExoticDay{2027, 3, 1, 9, 0, 0};

class StoreModelTest : public SceneTest {
 protected:
  // Set in the constructor because that runs before the fixture's SetUp.
  StoreModelTest() { pinnedNow = kExoticDay; }
  // Only the name is written, and that is enough for a record to count as taken. A range such as 1
  // to 0 writes nothing.
  static void FillRecords(int from, int to) {
    for (int n = from; n <= to; ++n) Prefs::SetString(VirtualFishKey(n, "name"), "Fish " + std::to_string(n));
  }
  static std::string Record(int n, const char* field) { return Prefs::GetString(VirtualFishKey(n, field)); }
};

TEST_F(StoreModelTest, ANewStockIsDrawnOnAnyOtherCalendarDayOrAnUnreadableDate) {
  struct Case { std::string stored; DateTime now; bool draws; };
  const Case cases[] = {
      {"", kExoticDay, true},
      {"not a date", kExoticDay, true},
      {"13/45/2027 1:00:00 AM", kExoticDay, true},
      {"3/1/2027 12:00:01 AM", {2027, 3, 1, 23, 59, 59}, false},   // same day
      {"2/28/2027 11:59:59 PM", {2027, 3, 1, 0, 0, 1}, true},      // across midnight
      {"3/2/2027 9:00:00 AM", kExoticDay, true},                   // clock moved back a day
      {"3/1/2027 9:00:00 PM", kExoticDay, false},                  // later the same day
      {"03/01/2027 21:00:00", kExoticDay, false},                  // the 24-hour form parses too
  };
  for (const Case& c : cases) {
    FishStore fresh(kBackdrops);
    // The case before may have moved the clock, so each one first goes back to the same day.
    SetFakeNow(kExoticDay);
    fresh.StoreInit();  // valid draws in the keys
    // Has to come after StoreInit, which writes today's date itself. With valid draws already
    // stored, the date alone decides the answer.
    Prefs::SetString(keys::kVtStoreLastInitDate, c.stored);
    SetFakeNow(c.now);
    EXPECT_EQ(FishStore(kBackdrops).CheckIfStoreNeedInit(), c.draws) << "'" << c.stored << "'";
  }
}

TEST_F(StoreModelTest, TheStockStaysTheSameAllDayAndADayMovedBackDrawsAgain) {
  FishStore a(kBackdrops);
  a.StoreInit();
  EXPECT_EQ(Prefs::GetString(keys::kVtStoreLastInitDate), "3/1/2027 9:00:00 AM") << "US form, by hand";
  // Thirteen hours later but the same calendar day, so the second store must read the first one's
  // draws instead of making its own.
  SetFakeNow(DateTime{2027, 3, 1, 22, 0, 0});
  FishStore b(kBackdrops);
  EXPECT_FALSE(b.CheckIfStoreNeedInit());
  b.StoreInit();
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(a.Slot(n).templateName, b.Slot(n).templateName) << n;
    EXPECT_EQ(a.Slot(n).price, b.Slot(n).price) << n;
  }
  // Works on the stored date alone, without a store object: 1 March becomes 28 February and the
  // time of day stays 9:00.
  FishStore::SubtractOneDayFromLastInitDate();
  EXPECT_EQ(Prefs::GetString(keys::kVtStoreLastInitDate), "2/28/2027 9:00:00 AM");
  EXPECT_TRUE(FishStore(kBackdrops).CheckIfStoreNeedInit());
}

TEST_F(StoreModelTest, AStoredDrawOutsideItsListIsDrawnAnew) {
  FishStore(kBackdrops).StoreInit();
  struct Case { std::string key; int value; };
  // Values above and below a list's range, one key at a time. F holds a kind, and 7 is one past
  // the last kind; the G entry is an index inside a kind's list.
  const Case cases[] = {{StoreRandomKey('C'), 99}, {StoreRandomKey('E'), -1}, {StoreRandomKey('F'), 7},
                        {StoreRandomIdKey('G'), 50}};
  for (const Case& c : cases) {
    FishStore(kBackdrops).StoreInit();
    Prefs::SetInt(c.key, c.value);
    FishStore s(kBackdrops);
    // The stored date is still today's, so only the bad draw can ask for a new stock.
    EXPECT_TRUE(s.CheckIfStoreNeedInit()) << c.key;
    s.StoreInit();
    // Slots 7 and 8 are left out because they may offer an upgrade, which is not a fish.
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(s.Slot(n).templateName.empty()) << c.key << " slot " << n;
  }
}

TEST_F(StoreModelTest, TheTraitCycleRestartsEveryFirstOfJanuary) {
  struct Case { DateTime day; int cycle; const char* trait; int price; };
  // The two December rows are days 365 and 366 of their years, so the leap day moves the cycle
  // from 5 to 6. The count starts again at 1 on 1 January and does not run on from the year
  // before.
  const Case cases[] = {{{2027, 1, 1}, 1, "Voracious", 25000},       {{2027, 1, 5}, 5, "Speedy", 30000},
                        {{2027, 1, 8}, 8, "Pre-named", 50000},       {{2027, 1, 7}, 7, "Invisible", 50000},
                        {{2027, 1, 17}, 17, "Forwardly Challenged", 25000},
                        {{2027, 1, 3}, 3, "Musical Genius", 30000},  {{2027, 1, 2}, 2, "Exotic Diet", 25000},
                        {{2027, 12, 31}, 5, "Speedy", 30000},        {{2028, 12, 31}, 6, "Exotic Diet", 25000}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckDayInCycle(c.day), c.cycle) << c.day.ToString();
    EXPECT_EQ(GetAttributesName(c.day), c.trait) << c.day.ToString();
    EXPECT_EQ(GetAttributesPrice(c.day), c.price) << c.day.ToString();
  }
}

TEST_F(StoreModelTest, BaseAndSpecialPricesByKindAndTemplate) {
  struct Case { const char* slot; int i; int base; int speedySpecial; };
  // A slot can be given by letter or by the number of its kind: A and 1 both cost 25. On a Speedy
  // day the trait costs 30000. A base of 5000 or less is not added to it, so 5000 gives 30000,
  // while 10000 gives 40000 and 20000 gives 50000. A base of 0 leaves the trait's price alone.
  const Case cases[] = {{"A", 0, 25, 30000},     {"1", 0, 25, 30000},     {"B", 0, 100, 30000},
                        {"3", 0, 2500, 30000},   {"C", 2, 500, 30000},    {"4", 0, 5000, 30000},
                        {"D", 1, 1000, 30000},   {"E", 0, 5000, 30000},   {"5", 1, 2500, 30000},
                        {"5", 3, 3500, 30000},   {"5", 4, 10000, 40000},  {"5", 7, 15000, 45000},
                        {"5", 11, 20000, 50000}, {"5", 12, 0, 30000},     {"6", 1, 0, 30000},
                        {"F", 0, 0, 30000}};
  for (const Case& c : cases) {
    const int base = StoreSlotPriceCheckAE(c.slot, c.i);
    EXPECT_EQ(base, c.base) << c.slot << c.i;
    EXPECT_EQ(StoreSpecialPrice(base, kSpeedyDay), c.speedySpecial) << c.slot << c.i;
  }
}

TEST_F(StoreModelTest, EverySlotIsPricedByItsKindAndTheDay) {
  struct Case { DateTime day; bool bubbulator; int backdrops; };
  const Case cases[] = {{kSpeedyDay, false, 1}, {kPreNamedDay, true, 3}, {kExoticDay, true, 99}};
  for (const Case& c : cases) {
    SetFakeNow(c.day);
    // An empty date forces a fresh draw for this case's day. The upgrades below must also be set
    // before StoreInit, which settles what slots 7 and 8 offer.
    Prefs::SetString(keys::kVtStoreLastInitDate, "");
    Prefs::SetInt(keys::kHasBubbulator, c.bubbulator ? 1 : 0);
    Prefs::SetInt(keys::kVtBackgroundUnlocked, c.backdrops);
    FishStore s(kBackdrops);
    s.StoreInit();
    const std::string day = c.day.ToString();
    EXPECT_EQ(s.Slot(1).price, 25) << day;
    EXPECT_EQ(s.Slot(2).price, 100) << day;
    // The fish in these slots are drawn at random, so the expected price is worked out from the
    // index that was drawn.
    for (int n = 3; n <= 5; ++n) EXPECT_EQ(s.Slot(n).price, StoreBasePrice(n, s.Slot(n).templateIndex)) << day << n;
    EXPECT_TRUE(s.Slot(6).special);
    // The sixth slot draws a kind as well as an index, and is sold with the day's trait at the
    // special price.
    EXPECT_EQ(s.Slot(6).price, StoreSpecialPrice(StoreBasePrice(s.randomF, s.randomF_PrefabID), c.day)) << day;
    if (GetAttributesName(c.day) == "Pre-named") {
      EXPECT_EQ(s.Slot(6).kind, store_kind::kPreNamed);
      EXPECT_GE(s.Slot(6).templateIndex, 1) << "the first pre-named fish is never offered";
      EXPECT_EQ(s.Slot(6).price, 50000);
    }
    if (!c.bubbulator) {
      EXPECT_EQ(s.Slot(7).offer, StoreOffer::Bubbulator);
      EXPECT_EQ(s.Slot(7).price, 20000);
    } else {
      const StoreSlot& g = s.Slot(7);
      EXPECT_EQ(g.offer, StoreOffer::Fish);
      const int base = StoreBasePrice(g.kind, g.templateIndex);
      // Whether this fish is a special one is left to the draw, so either price may be right and
      // the flag says which.
      EXPECT_EQ(g.price, g.special ? StoreSpecialPrice(base, c.day) : base) << day;
    }
    // With four backdrops the counter ends at 3. An owner at 1 is still offered one; 3 and 99 both
    // count as owning them all.
    if (c.backdrops < kBackdrops - 1) {
      EXPECT_EQ(s.Slot(8).offer, StoreOffer::Backdrop);
      EXPECT_EQ(s.Slot(8).price, 15000);
    } else {
      EXPECT_EQ(s.Slot(8).offer, StoreOffer::Fish) << "the counter is clamped to what exists";
      EXPECT_EQ(s.BackdropsOwned(), kBackdrops - 1);
    }
  }
}

TEST_F(StoreModelTest, BuyingNeedsThePriceAndAFreeRecord) {
  struct Case { int shells; bool bubbulator; int filled; StoreNotice notice; int record; };
  const Case cases[] = {
      {100, false, 0, StoreNotice::NameYourFish, 1},         // exactly the price
      {99, false, 0, StoreNotice::FishNotEnoughShell, 0},    // one shell short
      {5000, false, 10, StoreNotice::FishSlotFull, 0},       // all ten records taken
      {5000, true, 10, StoreNotice::NameYourFish, 11},       // the bubbulator's room
      {5000, true, 20, StoreNotice::FishSlotFull, 0},
  };
  for (const Case& c : cases) {
    // Wipes records, sold marks and draws, so no case inherits a purchase from the one before.
    Prefs::DeleteAll();
    Prefs::SetInt(keys::kShells, c.shells);
    Prefs::SetInt(keys::kHasBubbulator, c.bubbulator ? 1 : 0);
    FillRecords(1, c.filled);
    FishStore s(kBackdrops);
    s.StoreInit();
    // Slot 2 costs 100. This step takes no shells; it only says whether the purchase may go on to
    // the naming dialog.
    EXPECT_EQ(s.StoreBuyCheck(2), c.notice) << c.shells << " " << c.filled;
    StoreNotice after = StoreNotice::None;
    // Returns the number of the record filled, the first free one: 1 in an empty tank, 11 when ten
    // are taken. After a refused check it must return 0 and leave the shells alone.
    const int made = s.InitNewVirtualFish("Chomper", &after);
    EXPECT_EQ(made, c.record) << c.shells << " " << c.filled;
    if (c.record) {
      EXPECT_EQ(Prefs::GetInt(keys::kShells), c.shells - 100);
      EXPECT_EQ(Record(made, "name"), "Chomper");
      EXPECT_EQ(Prefs::GetInt(VirtualFishKey(made, "type")), store_kind::kCarnivore);
      EXPECT_EQ(Prefs::GetInt(VirtualFishKey(made, "purchasedPrice")), 100);
      EXPECT_EQ(Record(made, "dob"), "3/1/2027 9:00:00 AM");
      // A result of 0 from this search means that the notes begin with "Likes ".
      EXPECT_EQ(Record(made, "notes").rfind("Likes ", 0), 0u);
      EXPECT_EQ(Prefs::GetInt(StoreSlotSoldKey('B')), 1);
      // A sale must not make the stock count as out of date, since a new draw would put the sold
      // slot back on sale.
      EXPECT_TRUE(FishStore(kBackdrops).CheckIfStoreNeedInit() == false);
      EXPECT_EQ(s.InitNewVirtualFish("Again"), 0) << "a second confirm does nothing";
      EXPECT_EQ(Prefs::GetInt(keys::kShells), c.shells - 100);
      // A new store object shows that the sold mark is read back from the preferences and not just
      // remembered by the first one.
      FishStore again(kBackdrops);
      again.StoreInit();
      EXPECT_TRUE(again.Slot(2).sold) << "stays sold all day";
    } else {
      EXPECT_EQ(Prefs::GetInt(keys::kShells), c.shells);
    }
  }
}

TEST_F(StoreModelTest, ConfirmRechecksShellsAndRoomAndWantsAName) {
  Prefs::SetInt(keys::kShells, 100);
  FishStore s(kBackdrops);
  s.StoreInit();
  ASSERT_EQ(s.StoreBuyCheck(2), StoreNotice::NameYourFish);
  StoreNotice n = StoreNotice::None;
  // A name of nothing but spaces counts as no name. The purchase stays pending, so the player can
  // type another.
  EXPECT_EQ(s.InitNewVirtualFish("   ", &n), 0);
  EXPECT_EQ(n, StoreNotice::PlsNameFish);
  EXPECT_EQ(s.PendingSlot(), 2) << "the dialog stays open";
  // The check passed with exactly 100 shells, but confirming looks at the balance again: 40 is too
  // little, so no record is written and nothing is taken.
  Prefs::SetInt(keys::kShells, 40);  // spent elsewhere meanwhile
  EXPECT_EQ(s.InitNewVirtualFish("Late", &n), 0);
  EXPECT_EQ(n, StoreNotice::FishNotEnoughShell);
  EXPECT_TRUE(Record(1, "name").empty());
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 40);
}

TEST_F(StoreModelTest, TheFirstGuppyNamedSantaComesFromTheNorthPole) {
  Prefs::SetInt(keys::kShells, 1000);
  struct Case { const char* name; bool santa; };
  // The name is compared without outer spaces or upper and lower case. The rows share one save and
  // run in order, which is what makes the second SANTA an ordinary guppy.
  const Case cases[] = {{" sAnTa ", true}, {"SANTA", false}, {"Santa Claus", false}};
  int record = 0;
  for (const Case& c : cases) {
    FishStore s(kBackdrops);
    // The guppy bought in the round before is marked sold for the day. The mark must be cleared
    // before StoreInit reads it, or slot 1 could not be bought again.
    Prefs::SetInt(StoreSlotSoldKey('A'), 0);
    s.StoreInit();
    ASSERT_EQ(s.StoreBuyCheck(1), StoreNotice::NameYourFish);
    record = s.InitNewVirtualFish(c.name);
    ASSERT_GT(record, 0) << c.name;
    EXPECT_EQ(Record(record, "home") == "North Pole", c.santa) << c.name;
    EXPECT_EQ(Prefs::GetInt(VirtualFishKey(record, "prefab")), c.santa ? 1 : 0) << c.name;
    if (c.santa) {
      EXPECT_EQ(Record(record, "notes"), kSantaNotes);
    }
  }
}

TEST_F(StoreModelTest, TheUpgradesNeedTheirFullPrice) {
  struct Case { int shells; StoreNotice bub; StoreNotice bdrop; };
  // The bubbulator costs 20000 and a backdrop 15000. One shell short of the first still buys the
  // second, and 14999 buys neither.
  const Case cases[] = {{20000, StoreNotice::BubConfirmPurchase, StoreNotice::BDropConfirmPurchase},
                        {19999, StoreNotice::BubNotEnoughShell, StoreNotice::BDropConfirmPurchase},
                        {14999, StoreNotice::BubNotEnoughShell, StoreNotice::BDropNotEnoughShell}};
  for (const Case& c : cases) {
    Prefs::SetInt(keys::kShells, c.shells);
    Prefs::SetInt(keys::kHasBubbulator, 0);
    FishStore s(kBackdrops);
    s.StoreInit();
    // Checking spends nothing, so both upgrades can be asked about in turn against the same
    // balance.
    EXPECT_EQ(s.StoreBuyCheck(7), c.bub) << c.shells;
    EXPECT_EQ(s.StoreBuyCheck(8), c.bdrop) << c.shells;
  }
  Prefs::SetInt(keys::kShells, 20000);
  FishStore s(kBackdrops);
  s.StoreInit();
  ASSERT_TRUE(s.PurchaseBubbulator());
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 0);
  // Capacity needs no store object and sees the upgrade at once: room goes from ten records to
  // twenty.
  EXPECT_EQ(FishStore::Capacity(), 20);
  EXPECT_TRUE(s.Slot(7).sold);
  EXPECT_FALSE(s.PurchaseBubbulator());
  // The open store keeps showing slot 7 as sold; its offer changes only when a store is set up
  // again.
  FishStore reopened(kBackdrops);
  reopened.StoreInit();
  EXPECT_EQ(reopened.Slot(7).offer, StoreOffer::Fish) << "a fish from the next opening on";
  EXPECT_FALSE(reopened.Slot(7).sold);
}

TEST_F(StoreModelTest, BuyingTheLastBackdropTurnsSlotHIntoAFishSlot) {
  Prefs::SetInt(keys::kShells, 30000);
  // The counter starts at 1, with shells for exactly two backdrops at 15000 each.
  Prefs::SetInt(keys::kVtBackgroundUnlocked, kBackdrops - 3);
  FishStore s(kBackdrops);
  s.StoreInit();
  ASSERT_TRUE(s.PurchaseBackdrop());
  EXPECT_FALSE(s.Slot(8).sold) << "one more for sale";
  // The backdrop on sale is the one after the counter: the first purchase raised it to 2, so
  // number 3 is next. The second purchase reaches the end and marks the slot sold.
  EXPECT_EQ(s.BackdropOnSale(), kBackdrops - 1);
  ASSERT_TRUE(s.PurchaseBackdrop());
  EXPECT_TRUE(s.Slot(8).sold);
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 0);
  EXPECT_FALSE(s.PurchaseBackdrop());
  FishStore reopened(kBackdrops);
  reopened.StoreInit();
  EXPECT_EQ(reopened.Slot(8).offer, StoreOffer::Fish);
}

TEST_F(StoreModelTest, NotesAndHomeTownsFollowTheFishAndTheDay) {
  FishStore s(kBackdrops);
  s.StoreInit();
  s.StoreFishSelect("A");
  const std::string notes = s.GetFishNotes();  // an "Exotic Diet" day
  EXPECT_FALSE(s.ExoticFood().empty());
  EXPECT_NE(notes.find(", and " + s.ExoticFood() + "."), std::string::npos) << notes;
  // Only the clock moves; the store and the selected fish stay the same. The notes must therefore
  // take the trait from the current day each time they are asked for.
  SetFakeNow(DateTime{2027, 1, 7, 9, 0, 0});  // "Invisible"
  EXPECT_NE(s.GetFishNotes().find(", and Stealth."), std::string::npos);
  SetFakeNow(kPreNamedDay);
  Prefs::SetString(keys::kVtStoreLastInitDate, "");
  FishStore p(kBackdrops);
  p.StoreInit();
  p.StoreFishSelect("F");
  // On a "Pre-named" day the notes and the description both go by the fish's icon name.
  EXPECT_EQ(p.GetFishNotes(), PreNamedNotes(p.Slot(6).IconName()));
  EXPECT_EQ(p.Description(), StoreSpecialDescription("Pre-named", p.Slot(6).IconName()));
  const auto cities = StoreCityList();
  // The town is not fixed, so the test only asks that it comes from the city list.
  EXPECT_NE(std::find(cities.begin(), cities.end(), p.GetFishHomeTown()), cities.end());
}

}  // namespace
}  // namespace aq::test

namespace aq::test {
namespace {

TEST_F(StoreModelTest, EveryFishTheStoreSellsCanBeMade) {
  for (int kind = 1; kind <= 6; ++kind) {
    ASSERT_FALSE(StoreKindList(kind).empty()) << kind;
    // Each name on sale must have a template behind it, or a purchase would leave a record whose
    // fish cannot be created.
    for (std::string_view name : StoreKindList(kind)) {
      SceneObject* o = Spawn(std::string(name));
      ASSERT_NE(o, nullptr) << name;
      EXPECT_EQ(o->name, std::string(name) + "(Clone)");
    }
  }
  EXPECT_LE(StoreKindList(store_kind::kListE).size(), kStoreListEMax);
  // 0 and 7 lie just outside the kinds 1 to 6 and must give an empty list.
  EXPECT_TRUE(StoreKindList(0).empty());
  EXPECT_TRUE(StoreKindList(7).empty());
}

}  // namespace
}  // namespace aq::test

#include "shell/strings.h"

namespace aq::test {
namespace {

TEST_F(StoreModelTest, EveryStoreDescriptionHasItsTextInEveryLanguage) {
  // The list holds views, so the description functions must return text that outlives the call.
  std::vector<std::string_view> keys = {store_text::kDefault, store_text::kWelcome, store_text::kThanks,
                                        store_text::kBubbulator, store_text::kBackdrop};
  // Each kind is asked for indexes 0 to 11 whatever the length of its list, so an index past the
  // end must still lead to a text.
  for (int kind = 1; kind <= 6; ++kind)
    for (int i = 0; i < 12; ++i) keys.push_back(StoreKindDescription(kind, i));
  for (const char* trait : {"Speedy", "Invisible", "Musical Genius", "Exotic Diet", "Voracious",
                            "Forwardly Challenged", "Pre-named"})
    for (const char* icon : {"Cookie(Clone)", "Johnny V(Clone)", "Kilgore(Clone)", "Ludwig(Clone)",
                             "Rocky(Clone)", "virtual_guppy(Clone)"})
      keys.push_back(StoreSpecialDescription(trait, icon));
  for (std::string_view key : keys)
    for (const char* lang : {"en", "ja", "ko", "th", "vi", "es"}) {
      const std::string text = TrIn(lang, key);
      // A lookup that hands back the key itself counts as a missing text.
      EXPECT_FALSE(text.empty() || text == key) << lang << " " << key;
      if (std::string_view(lang) != "en") {
        // Catches an English text copied into another language's column.
        EXPECT_NE(text, TrIn("en", key)) << lang << " " << key;
      }
    }
  // The expected text has a curly apostrophe here and a straight one in the next check; both must
  // match exactly.
  EXPECT_EQ(TrIn("en", StoreSpecialDescription("Invisible", "")), "You\u2019ve never seen a fish like this!");
  EXPECT_EQ(TrIn("en", StoreSpecialDescription("Forwardly Challenged", "")),
            "This fish is \"forwardly challenged\" but it's great otherwise!");
}

}  // namespace
}  // namespace aq::test
