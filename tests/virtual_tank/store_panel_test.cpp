// The store panel in the virtual tank: what each slot shows, buying through the buttons and the
// naming dialog, the upgrades, the test-mode day back, and fish from records in their skins and
// with their traits.
#include <string>

#include "fish/colored_fish_sprite_manager.h"
#include "fish/traits/fish_traits.h"
#include "platform/audio.h"
#include "platform/date.h"
#include "platform/locale.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "support/scene_test.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/store_catalogue.h"
#include "virtual_tank/store_notes_text.h"
#include "virtual_tank/store_panel.h"

namespace aq::test {
namespace {

// Drives the store as a player would: prefs and a fake clock are set, Open loads the virtual tank
// scene and taps the store button, and the buying is done by clicking buttons found by name.
// Results are then read back from the panel's widgets, the fish records in prefs and the tank
// controller's fish. The stock depends on the day, so the clock has to be right before the panel
// opens. Loops that open the store once per case wipe prefs first, so no case sees the sales of
// the one before. The later tests leave the panel alone and write records before loading the tank,
// or only translate stored text.
const DateTime kSpeedyDay{2027, 1, 5, 9, 0, 0};   // cycle day 5
const DateTime kExoticDay{2027, 1, 2, 9, 0, 0};   // cycle day 2

class StorePanelTest : public SceneTest {
 protected:
  // The day is set before a test body runs; a test that wants another one calls SetFakeNow ahead
  // of Open.
  StorePanelTest() { pinnedNow = kExoticDay; }
  // The checks in here are EXPECTs because gtest's ASSERT macros return without a value, which
  // only a void function allows. Frames are stepped after the load and again after the tap, so the
  // panel is looked at once the scene has had time to react.
  StorePanel& Open() {
    EXPECT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
    StepFrames(2);
    StorePanel* p = FindStorePanel();
    EXPECT_NE(p, nullptr);
    Click(Find("BtnStore"));
    StepFrames(1);
    EXPECT_TRUE(p->IsOpen());
    return *p;
  }
  // Inactive objects are passed over, so nullptr means either absent or hidden. The tests rely on
  // that to tell which notice is up and that a button is not on show.
  static SceneObject* Find(std::string_view name) {
    for (SceneObject* o : Engine::Current().AllObjects())
      if (o->name == name && o->ActiveInHierarchy()) return o;
    return nullptr;
  }
  // Presses the Button component directly and does not ask whether the object is active. A failed
  // ASSERT leaves only this helper; the calling test carries on.
  static void Click(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << o->name;
    b->Click();
  }
  // Buys slot n through its buy button and types name into the dialog's field.
  void Buy(StorePanel& p, int n, const std::string& name) {
    // Btn_Buy is looked up under the slot's own button because the name alone would not say which
    // slot is meant.
    Click(p.SlotButton[static_cast<size_t>(n)]->transform.Find("Btn_Buy"));
    StepFrames(1);
    // If the dialog did not open, nothing is typed or confirmed, and whatever notice came up
    // instead stays there for the caller to check.
    if (!p.Canvas_NameYourFish->ActiveSelf()) return;
    // The text goes in raw, so trimming and cleaning are left to the code behind BtnNameOK.
    p.NewFishNameOJ->text = name;
    Click(Find("BtnNameOK"));
    StepFrames(1);
  }
  // Fills records from 1 upward without gaps, so the next free one is count + 1. A name and a type
  // are enough for a record to count as taken.
  static void FillRecords(int count) {
    for (int n = 1; n <= count; ++n) {
      Prefs::SetString(VirtualFishKey(n, "name"), "F" + std::to_string(n));
      Prefs::SetInt(VirtualFishKey(n, "type"), 1);
    }
  }
};

TEST_F(StorePanelTest, EverySlotShowsItsFishOrUpgradeWithItsPrice) {
  StorePanel& p = Open();
  FishStore& s = *p.Model();
  // Slots are numbered from 1 and the panel's arrays use the same numbers, so index 0 is not
  // looked at.
  for (int n = 1; n <= 8; ++n) {
    const StoreSlot& slot = s.Slot(n);
    const size_t i = static_cast<size_t>(n);
    EXPECT_EQ(p.Text_SlotPrice[i]->text, std::to_string(slot.price)) << n;
    EXPECT_TRUE(p.SlotButton[i]->ActiveSelf()) << n;
    EXPECT_EQ(p.SlotSpecialBadge[i]->ActiveSelf(), slot.special && slot.offer == StoreOffer::Fish) << n;
    EXPECT_FALSE(p.SlotButtonSold[i]->ActiveSelf()) << n;
    // An upgrade slot must hold no fish icon, and the icon checks below do not apply to it.
    if (slot.offer != StoreOffer::Fish) {
      EXPECT_EQ(p.StoreSlotFishObject[i].Get(), nullptr) << n;
      continue;
    }
    SceneObject* icon = p.StoreSlotFishObject[i].Get();
    ASSERT_NE(icon, nullptr) << n;
    // An instance carries its template's name plus "(Clone)", so the name tells which template the
    // icon was built from.
    EXPECT_EQ(icon->name, slot.templateName + "(Clone)");
    const Image* img = icon->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_NE(img->sprite, nullptr) << slot.templateName;
    // An icon can have a sprite and still be transparent or switched off, so alpha and the enabled
    // state are checked as well.
    EXPECT_GT(img->color.a, 0.5f) << slot.templateName;
    EXPECT_TRUE(img->Enabled() && icon->ActiveInHierarchy()) << slot.templateName;
  }
  // Nothing in this test's prefs says an upgrade is owned, so slots 7 and 8 still offer them.
  EXPECT_EQ(s.Slot(7).offer, StoreOffer::Bubbulator);
  EXPECT_TRUE(p.StoreBubbulator->ActiveSelf());
  EXPECT_EQ(s.Slot(8).offer, StoreOffer::Backdrop);
  EXPECT_TRUE(p.StoreBackdrop->Object().ActiveSelf());
  // A tap on a card shows its text.
  Click(p.SlotButton[1].Get());
  EXPECT_EQ(p.Text_StoreFishDescription->text, "These adorable little fish are a mainstay of any aquarium!");
  Click(p.SlotButton[7].Get());
  EXPECT_EQ(p.Text_StoreFishDescription->text, "Want to keep more fish in your tank? Buy the bubbulator!");
}

TEST_F(StorePanelTest, BuyingAGuppyByShellsRoomAndName) {
  struct Case {
    const char* what;
    int shells;
    // Records taken before the purchase, counted from 1; with 3 taken the new fish must land in
    // record 4.
    int recordsTaken;
    std::string typed;
    int record;             // the record made, 0 for none
    const char* notice;     // the notice that shows, "" for none
    std::string storedName;
  };
  // 25 shells buy and 24 do not, which pins the price and the comparison. The full tank gets 500
  // shells so that price cannot be the reason for the refusal. In the last row the control
  // character and the outer spaces go first and the cut to 20 characters comes after: "Finny the
  // Fast and F" is exactly 20 long, while cutting before trimming would leave fewer.
  const Case cases[] = {
      {"exact price", 25, 0, "Bubbles", 1, "", "Bubbles"},
      {"one shell short", 24, 0, "Bubbles", 0, "Canvas_Fish_NotEnoughShell", ""},
      {"every record taken", 500, 10, "Bubbles", 0, "Canvas_FishSlotFull", ""},
      {"blank name", 25, 0, " \t ", 0, "Canvas_Fish_PlsNameFish", ""},
      {"a name cleaned", 25, 3, "  Finn\x01y the Fast and Furious Fish  ", 4, "", "Finny the Fast and F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The wipe has to come before the shells and records are written, or it would take them too.
    Prefs::DeleteAll();
    SetFakeNow(kExoticDay);
    Prefs::SetInt(keys::kShells, c.shells);
    FillRecords(c.recordsTaken);
    StorePanel& p = Open();
    SceneManager_VirtualTank* vt = FindVirtualTankController();
    Buy(p, 1, c.typed);
    if (c.record) {
      EXPECT_EQ(Prefs::GetString(VirtualFishKey(c.record, "name")), c.storedName);
      EXPECT_EQ(Prefs::GetInt(keys::kShells), c.shells - 25);
      // The price paid is kept in the record because the sale value is later worked out from it.
      EXPECT_EQ(Prefs::GetInt(VirtualFishKey(c.record, "purchasedPrice")), 25);
      EXPECT_FALSE(p.Canvas_NameYourFish->ActiveSelf());
      EXPECT_TRUE(p.SlotButtonSold[1]->ActiveSelf());
      EXPECT_FALSE(p.SlotButton[1]->ActiveSelf());
      ASSERT_NE(vt->VirtualFishes[static_cast<size_t>(c.record)].Get(), nullptr) << "the fish joins the tank";
      EXPECT_EQ(vt->Text_StoreShell->text, std::to_string(c.shells - 25));
    } else {
      EXPECT_EQ(Prefs::GetInt(keys::kShells), c.shells) << "nothing is taken";
      // With ten records taken this reads record 11, so a fish written past the limit would show
      // up here.
      EXPECT_EQ(Prefs::GetString(VirtualFishKey(c.recordsTaken + 1, "name")), "");
      SceneObject* notice = Find(c.notice);
      ASSERT_NE(notice, nullptr) << c.notice;
      EXPECT_TRUE(notice->ActiveInHierarchy());
    }
  }
}

TEST_F(StorePanelTest, TheSantaGuppyIsTheFirstGuppyNamedSanta) {
  Prefs::SetInt(keys::kShells, 100);
  StorePanel& p = Open();
  // The odd capitals show that the name is matched without regard to case.
  Buy(p, 1, "sAnTa");
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(1, "home")), std::string(kSantaHome));
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(1, "prefab")), 1);
  SceneObject* santa = FindVirtualTankController()->VirtualFishes[1].Get();
  ASSERT_NE(santa, nullptr);
  EXPECT_EQ(santa->name, "Santa Guppy(Clone)");
  // The next day's guppy named Santa is an ordinary one.
  SetFakeNow(kExoticDay.AddDays(1));
  // Slot 1 was sold to the first Santa. Reopening on a new date draws fresh stock, which makes the
  // slot's buy button usable again.
  p.Close();
  p.Open();
  Buy(p, 1, "Santa");
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(2, "prefab")), 0);
  EXPECT_NE(Prefs::GetString(VirtualFishKey(2, "home")), std::string(kSantaHome));
}

TEST_F(StorePanelTest, TheUpgradesAskFirstAndNeedTheirFullPrice) {
  struct Case {
    int slot;
    int shells;
    const char* notice;
    bool bought;
  };
  // Each upgrade is tried at its exact price and at one shell less: 20000 buys the bubbulator and
  // 19999 does not.
  const Case cases[] = {{7, 20000, "Canvas_Bub_ConfirmPurchase", true},
                        {7, 19999, "Canvas_Bub_NotEnoughShell", false},
                        {8, 15000, "Canvas_BDrop_ConfirmPurchase", true},
                        {8, 14999, "Canvas_BDrop_NotEnoughShell", false}};
  for (const Case& c : cases) {
    // Packs slot and shells into one number for the failure message: slot 7 with 19999 shells
    // reads 719999.
    SCOPED_TRACE(c.slot * 100000 + c.shells);
    Prefs::DeleteAll();
    SetFakeNow(kExoticDay);
    Prefs::SetInt(keys::kShells, c.shells);
    StorePanel& p = Open();
    // Buy is not used here, since an upgrade asks for confirmation and has no naming dialog.
    Click(p.SlotButton[static_cast<size_t>(c.slot)]->transform.Find("Btn_Buy"));
    SceneObject* notice = Find(c.notice);
    ASSERT_NE(notice, nullptr);
    if (!c.bought) {
      EXPECT_EQ(Prefs::GetInt(keys::kShells), c.shells);
      continue;
    }
    // The notice is kept from before the tap because Find would not return it once closed, while
    // the lookup through its transform still reaches the button for the second tap.
    Click(notice->transform.Find("Box")->transform.Find("BtnConfirm"));
    // A second tap on a closed confirmation pays nothing more.
    Click(notice->transform.Find("Box")->transform.Find("BtnConfirm"));
    EXPECT_EQ(Prefs::GetInt(keys::kShells), 0);
    EXPECT_FALSE(notice->ActiveSelf());
    if (c.slot == 7) {
      EXPECT_EQ(Prefs::GetInt(keys::kHasBubbulator), 1);
      EXPECT_FALSE(FindVirtualTankController()->Canvas_BubMask->ActiveSelf());
      EXPECT_TRUE(p.SlotButtonSold[7]->ActiveSelf());
    } else {
      // The value counts owned backdrops including the one a tank starts with, so the first
      // purchase stores 2 even though the wiped prefs held no count.
      EXPECT_EQ(Prefs::GetInt(keys::kVtBackgroundUnlocked), 2);
      EXPECT_TRUE(p.StoreBackdrop->Object().ActiveSelf()) << "the next backdrop is for sale";
    }
    // From the next opening on the bubbulator's slot sells a fish.
    p.Close();
    // The clock has not moved, so reopening alone must change what slot 7 offers.
    p.Open();
    if (c.slot == 7) {
      EXPECT_EQ(p.Model()->Slot(7).offer, StoreOffer::Fish);
    }
  }
}

TEST_F(StorePanelTest, ASpecialFishCarriesTheTraitOfTheDay) {
  SetFakeNow(kSpeedyDay);
  Prefs::SetInt(keys::kShells, 60000);
  StorePanel& p = Open();
  // Read from the model before the purchase, while the slot still describes the fish on sale.
  const int price = p.Model()->Slot(6).price;
  Buy(p, 6, "Zoom");
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(1, "attribute1")), "Speedy");
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 60000 - price);
  SceneObject* fish = FindVirtualTankController()->VirtualFishes[1].Get();
  ASSERT_NE(fish, nullptr);
  // The record holds the trait only as a word; the component shows that building the fish acted on
  // it. The search includes children, so it may sit below the fish's root.
  EXPECT_NE(fish->GetComponentInChildren<Attribute_Speedy_>(), nullptr);
}

// The day's trait as the store shows and sells it: a faint icon on an invisible day, a pre-named
// fish with its own notes on a pre-named day, the trait itself on the others.
TEST_F(StorePanelTest, SlotFFollowsTheTraitOfTheDay) {
  struct Case {
    DateTime day;
    float iconAlpha;
    // Compared only when it is not 0; the other rows leave the slot's kind open.
    int kind;
    std::string trait;  // stored in the record
  };
  const Case cases[] = {{DateTime{2027, 1, 7, 9, 0, 0}, FishStore::kInvisibleIconAlpha, 0, "Invisible"},
                        {DateTime{2027, 1, 8, 9, 0, 0}, 1.0f, store_kind::kPreNamed, "Pre-named"},
                        {kSpeedyDay, 1.0f, 0, "Speedy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trait);
    Prefs::DeleteAll();
    SetFakeNow(c.day);
    Prefs::SetInt(keys::kShells, 100000);
    StorePanel& p = Open();
    // Taken as a copy, so the checks after the purchase still see the price and icon as they were
    // offered, whatever buying does to the model's slot.
    const StoreSlot slot = p.Model()->Slot(6);
    ASSERT_NE(p.StoreSlotFishObject[6].Get(), nullptr);
    EXPECT_FLOAT_EQ(p.StoreSlotFishObject[6]->GetComponent<Image>()->color.a, c.iconAlpha);
    if (c.kind) {
      EXPECT_EQ(slot.kind, c.kind);
    }
    Buy(p, 6, "Special");
    EXPECT_EQ(Prefs::GetString(VirtualFishKey(1, "attribute1")), c.trait);
    EXPECT_EQ(Prefs::GetInt(keys::kShells), 100000 - slot.price);
    const std::string notes = Prefs::GetString(VirtualFishKey(1, "notes"));
    if (c.kind == store_kind::kPreNamed) {
      EXPECT_EQ(slot.price, 50000);
      // The expected notes are looked up by the slot's icon name, not by the name typed in the
      // dialog.
      EXPECT_EQ(notes, std::string(PreNamedNotes(slot.IconName())));
    } else if (c.trait == "Invisible") {
      // Only the ending is fixed, so the likes before it are left open.
      EXPECT_TRUE(notes.ends_with(", and Stealth.")) << notes;
    }
  }
}

TEST_F(StorePanelTest, TestModeMovesTheStoreDayBack) {
  Prefs::SetInt(keys::kShells, 100);
  StorePanel& p = Open();
  EXPECT_EQ(Find("Btn_TestDayBack"), nullptr) << "players never see it";
  Buy(p, 1, "Early");
  // Prefs name the slots by letter: slot 1 is 'A', as slot 6 is F.
  ASSERT_EQ(Prefs::GetInt(StoreSlotSoldKey('A')), 1);
  // The panel is closed and opened after the flag goes on, so the opening is what has to bring the
  // button up.
  FindVirtualTankController()->Flag_TestMode->SetActive(true);
  p.Close();
  p.Open();
  EXPECT_TRUE(p.SlotButtonSold[1]->ActiveSelf()) << "the same day keeps what was sold";
  Click(Find("Btn_TestDayBack"));
  // The day moved back is another day: the stock is drawn anew at once, with nothing sold.
  EXPECT_EQ(Prefs::GetInt(StoreSlotSoldKey('A')), 0);
  EXPECT_TRUE(p.SlotButton[1]->ActiveSelf());
  // The redraw stamps the stock with the clock's day, so the stored date is today's again and not
  // the one it was moved back to. Comparing ToDays leaves the time of day out.
  const auto day = DateTime::Parse(Prefs::GetString(keys::kVtStoreLastInitDate));
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(day->ToDays(), kExoticDay.ToDays());
}

// Fish built from records wear the skin of their template; the rest keep their stock art.
TEST_F(StorePanelTest, FishFromRecordsWearTheirSkins) {
  struct Case {
    int type, prefab;
    int skinNr;  // -1: no skin
  };
  // Skin numbers do not follow prefab order: for type 3, prefab 4 wears skin 1 and prefab 3 wears
  // skin 2. That is why they are listed and not computed.
  const Case cases[] = {{3, 2, 0}, {3, 4, 1}, {3, 3, 2}, {4, 1, 0}, {4, 2, 1}, {1, 0, -1}, {3, 1, -1}};
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    Prefs::SetString(VirtualFishKey(n, "name"), "S" + std::to_string(n));
    Prefs::SetInt(VirtualFishKey(n, "type"), c.type);
    Prefs::SetInt(VirtualFishKey(n, "prefab"), c.prefab);
    Prefs::SetString(VirtualFishKey(n, "dob"), kExoticDay.ToString());
  }
  ASSERT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
  StepFrames(3);
  SceneManager_VirtualTank* vt = FindVirtualTankController();
  // Counting starts over so that each case meets the record it was written to.
  n = 0;
  for (const Case& c : cases) {
    SceneObject* fish = vt->VirtualFishes[static_cast<size_t>(++n)].Get();
    ASSERT_NE(fish, nullptr) << c.type << "/" << c.prefab;
    ColoredFishSpriteManager_* skin = fish->GetComponent<ColoredFishSpriteManager_>();
    // Oscar's manager is looked up by its own type but converts to the base pointer, so skinNr is
    // read the same way for both. Null after both lookups means the fish has no skin.
    if (!skin) skin = fish->GetComponent<ColoredFishSpriteManager_Oscar>();
    if (c.skinNr < 0) {
      EXPECT_EQ(skin, nullptr) << fish->name;
      continue;
    }
    ASSERT_NE(skin, nullptr) << fish->name;
    EXPECT_EQ(skin->skinNr, c.skinNr) << fish->name;
    // The drawn frame is a skin frame, not the stock one.
    const std::string& shown = fish->GetComponent<SpriteRenderer>()->SpriteName();
    // Stock frames are recognised by "small" in the sprite name.
    EXPECT_EQ(shown.find("small"), std::string::npos) << fish->name << " shows " << shown;
  }
}

TEST_F(StorePanelTest, ExoticDietShowsTheFoodItsNotesNameAndTheTankHasOneSongCheck) {
  Prefs::SetString(VirtualFishKey(1, "name"), "Gourmet");
  Prefs::SetInt(VirtualFishKey(1, "type"), 1);
  Prefs::SetString(VirtualFishKey(1, "attribute1"), "Exotic Diet");
  Prefs::SetString(VirtualFishKey(1, "notes"), "Likes Techno, Haikus, and Pizza.");
  ASSERT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
  StepFrames(2);
  SceneManager_VirtualTank* vt = FindVirtualTankController();
  // The food is the last like in the notes. Comparing for every entry also proves that the other
  // foods are off.
  for (SceneObject* b : vt->ExoticDietFoods) EXPECT_EQ(b->ActiveSelf(), b->name == "Pizza") << b->name;
  // The tank's song flag is the musical fish's.
  EXPECT_FALSE(vt->IsPlayingMidiSong());
  // The flag sits in a shared object, and the tank only reports it, so setting it there must show
  // through the controller.
  FishSongCheck::Get().IsPlayingMidiSong = true;
  EXPECT_TRUE(vt->IsPlayingMidiSong());
  SceneObject& singer = CreateObject("Singer");
  auto* au = singer.AddComponent<AudioSource>();
  // This source was given no clip and never started, so the check has to find it silent and drop
  // the flag within the 3.5 seconds stepped below.
  vt->PlayMidiSongStopCheck(au);
  StepSeconds(3.5);
  EXPECT_FALSE(vt->IsPlayingMidiSong()) << "a silent source frees the song for the next fish";
}

// A record keeps the store's English; the fish list shows it in the player's language, and what
// the store never wrote as it stands.
TEST_F(StorePanelTest, HomeTownsAndNotesShowInTheSelectedLanguage) {
  struct Case {
    const char* locale;
    std::string stored;
    bool home;
    std::string shown;
  };
  // Notes are translated whole or not at all: "Jellyfish" is not a known like, so that sentence
  // stays English although Techno and Pizza have translations. A place without a different text,
  // such as Atlantis in Thai, is shown as stored.
  const Case cases[] = {
      {"ja", "Tokyo, Japan", true, "東京（日本）"},
      {"es", "Helsinki, Finland", true, "Helsinki, Finlandia"},  // listed twice, one text
      {"ko", "Crab Nebula", true, "게 성운"},
      {"vi", "North Pole", true, "Bắc Cực"},
      {"th", "Atlantis", true, "Atlantis"},
      {"es", "Likes Techno, Haikus, and Pizza.", false, "Le gustan: el techno, los haikus y la pizza."},
      {"ja", "Likes Counting to 10, Stealth, and Ice Cream.", false, "好きなもの：10まで数えること、忍び足、アイスクリーム。"},
      {"ko", std::string(kSantaNotes), false, "착한 어린이들에게 장난감을 잔뜩 나눠 주는 걸 좋아해요."},
      {"es", "Likes Techno, Jellyfish, and Pizza.", false, "Likes Techno, Jellyfish, and Pizza."},
      {"vi", "Likes, and.", false, "Likes, and."},
      {"en", "Likes Techno, Haikus, and Pizza.", false, "Likes Techno, Haikus, and Pizza."},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Locales::Select(c.locale));
    // Homes and notes go through separate functions, and the row's flag picks one. No scene is
    // needed, since only text goes in and out.
    EXPECT_EQ(c.home ? StoreHomeShown(c.stored) : StoreNotesShown(c.stored), c.shown) << c.locale << " " << c.stored;
  }
  // The selected locale outlasts the loop, so English is put back whatever the last row chose.
  Locales::Select("en");
}

}  // namespace
}  // namespace aq::test
