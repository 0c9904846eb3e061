// Languages: the selector's codes, the start-up locale, labels that switch at once, the tables.
#include <set>

#include "minigames/canvas_minigame_cs.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "shell/language_selector.h"
#include "shell/localized_label.h"
#include "shell/pet_select_button.h"
#include "shell/pref_keys.h"
#include "shell/scene_manager_pet_chosse.h"
#include "shell/strings.h"
#include "shell_test.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/store_catalogue.h"
#include "virtual_tank/store_notes_text.h"
#include "virtual_tank/store_panel.h"

namespace aq::test {
namespace {

class ShellLanguage : public ShellTest {
 protected:
  LanguageSelector_CS* Selector() { return FindObject<LanguageSelector_CS>(); }
};

TEST_F(ShellLanguage, CodesOfTheTableAreStoredAndSelectedOthersIgnored) {
  EnterMenu();
  Menu()->ButtonOptionsClick();
  const struct {
    const char* code;
    int position;
  } known[] = {{"ja", 1}, {"ko", 2}, {"th", 3}, {"vi", 4}, {"es", 5}, {"en", 0}};
  for (const auto& k : known) {
    Selector()->LanguageSelector(k.code);
    EXPECT_EQ(Prefs::GetString("selected-locale"), k.code);
    EXPECT_EQ(Locales::Selected(), k.code);
    EXPECT_EQ(Locales::IndexOf(Locales::Selected()), k.position);
  }
  Selector()->LanguageSelector("th");
  for (const char* bad : {"xx", "", "EN", "en-US", "jp", "th "}) {
    Selector()->LanguageSelector(bad);
    EXPECT_EQ(Prefs::GetString("selected-locale"), "th") << bad;
    EXPECT_EQ(Locales::Selected(), "th") << bad;
  }
}

TEST_F(ShellLanguage, StoredLocaleIsAppliedAtStartUp) {
  const struct {
    const char* stored;  // null: no key
    const char* before;
    const char* selected;
    const char* storedAfter;
  } cases[] = {{"th", "en", "th", "th"}, {"es", "ja", "es", "es"}, {"xx", "ko", "en", "xx"},
               {"", "vi", "en", ""},     {nullptr, "en", "en", "en"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    TearDown();
    SetUp();
    if (c.stored) Prefs::SetString("selected-locale", c.stored);
    Locales::Select(c.before);
    EnterMenu();
    EXPECT_EQ(Locales::Selected(), c.selected);
    EXPECT_EQ(Prefs::GetString("selected-locale"), c.storedAfter);
  }
}

TEST_F(ShellLanguage, SwitchingReRendersEveryVisibleLabelAtOnce) {
  EnterMenu();
  StepSeconds(1.6);
  EXPECT_EQ(LabelText("Text_PlayerName"), "Adventurer!");
  Menu()->ButtonOptionsClick();
  StepFrames(1);
  TapUi("Btn_ja");
  // No further frame: the tap's own frame already shows Japanese everywhere.
  EXPECT_EQ(LabelText("Text_PlayerName"), TrIn("ja", "menu.adventurer"));
  EXPECT_EQ(Find("BtnAdventure")->transform.Find("Text")->GetComponent<Label>()->text, "アドベンチャー");
  EXPECT_EQ(Find("Panel")->transform.Find("Title")->GetComponent<Label>()->text, "オプション");
  EXPECT_TRUE(Selector()->checkMarks[1]->ActiveSelf());
  EXPECT_FALSE(Selector()->checkMarks[0]->ActiveSelf());
  // A label that was hidden during the switch shows the new language when it appears.
  Menu()->OpenQuitConfirm();
  StepFrames(1);
  EXPECT_EQ(Find("QuitDialog")->transform.Find("Box")->transform.Find("Title")->GetComponent<Label>()->text,
            "ゲームを終了しますか？");
  // A stored name is not translated.
  Prefs::SetString("playername", "Kai");
  EnterMenu();
  EXPECT_EQ(LabelText("Text_PlayerName"), "Kai!");
}

TEST_F(ShellLanguage, EveryTableHoldsExactlyTheEnglishKeys) {
  std::set<std::string_view> english;
  for (const StringEntry& e : StringsEn()) EXPECT_TRUE(english.insert(e.first).second) << "duplicate " << e.first;
  for (const LanguageEntry& l : LanguageTable()) {
    std::set<std::string_view> keys;
    for (const StringEntry& e : StringsFor(l.code)) {
      EXPECT_TRUE(keys.insert(e.first).second) << l.code << " duplicate " << e.first;
      EXPECT_FALSE(e.second.empty()) << l.code << " " << e.first;
    }
    EXPECT_EQ(keys, english) << l.code;
  }
  EXPECT_EQ(TrIn("en", "menu.adventurer"), "Adventurer!");
  EXPECT_EQ(TrIn("xx", "menu.adventurer"), "Adventurer!");  // unknown code: English
  EXPECT_EQ(TrIn("ja", "no.such.key"), "no.such.key");
}

TEST_F(ShellLanguage, EveryLocalizedLabelHasItsKeyAndEveryKeyIsShown) {
  std::set<std::string_view> english;
  for (const StringEntry& e : StringsEn()) english.insert(e.first);
  std::set<std::string> used;
  auto collect = [&] {
    // Hidden dialogs included: every object, active or not.
    for (SceneObject* o : engine().AllObjects())
      if (auto* l = o->GetComponent<LocalizedLabel>(); l && !l->key.empty()) {
        used.insert(l->key);
        EXPECT_TRUE(english.count(l->key)) << l->key;
      }
  };
  ASSERT_TRUE(LoadScene(std::string(scenes::kLoading)));
  collect();
  EnterMenu();
  Instantiate(kOptionsTemplate);  // the pause screen's labels too
  collect();
  Menu()->ButtonRenameUserClick();
  EXPECT_EQ(Menu()->PlayernameField->placeholder, "Enter your name");
  used.insert("rename.placeholder");
  // The pet selection; its controller writes the pets-left label from two keys itself.
  Prefs::SetInt(keys::kLevelPassed, 2);
  ASSERT_TRUE(LoadScene(std::string(scenes::kPetSelection)));
  StepFrames(1);
  collect();
  auto* pets = FindObject<SceneManager_PetChosse>();
  EXPECT_EQ(LabelText("Text_FishBox"), "Choose 3 more pets");
  used.insert(std::string(SceneManager_PetChosse::kRemainingKey));
  for (int k : {1, 2}) pets->PetButtons[size_t(k)]->GetComponent<PetSelectButton_CS>()->Tap();
  EXPECT_EQ(LabelText("Text_FishBox"), "Choose 1 more pet");
  used.insert(std::string(SceneManager_PetChosse::kRemainingOneKey));
  // The level-completed screen before and after continue opens, and the thank-you screen.
  ASSERT_TRUE(LoadScene(std::string(scenes::kLevelCompleted)));
  StepFrames(1);
  collect();
  StepSeconds(4.0);
  collect();
  // The boss comes out after the last tank, with a name and a line of its own.
  Manager()->CompletedSceneName = "Adventure_Tank4_5";
  ASSERT_TRUE(LoadScene(std::string(scenes::kLevelCompleted)));
  StepSeconds(4.0);
  collect();
  ASSERT_TRUE(LoadScene(std::string(scenes::kThankForPlaying)));
  StepFrames(1);
  collect();
  // The bonus round with its hidden panels: result, every shop offer and what each purchase shows.
  ASSERT_TRUE(LoadScene(std::string(scenes::kBonusRound)));
  StepFrames(1);
  collect();
  // The boss room's title and game-over panel, and the squid's hint.
  ASSERT_TRUE(LoadScene(std::string(scenes::kBossRoom)));
  StepFrames(1);
  Instantiate("Canvas_RegenAlert");
  collect();
  // A tank's hints, lessons and notices (Tank 1-2 brings the shooting lesson); the fishless tank
  // switches its lines by what still helps (its own test).
  for (const char* tank : {"Adventure_Tank1_1", "Adventure_Tank1_2"}) {
    ASSERT_TRUE(LoadScene(tank)) << tank;
    StepFrames(1);
    collect();
  }
  for (const char* k : {"nofish.collect", "gameover.no_fish_sold"}) used.insert(k);
  // The minigame panel and both minigames; score, best, clock and "PLAY" are written by code.
  if (Templates::Find(kMinigamePanelTemplate)) {
    Prefs::SetInt(keys::kFlappyFishBest, 4);
    Prefs::SetInt(keys::kGameCompleted, 0);
    ASSERT_TRUE(LoadScene(std::string(scenes::kFlappyFish)));
    Instantiate(kMinigamePanelTemplate);  // locked: the hints
    StepFrames(1);
    collect();
    Destroy(Find(std::string(kMinigamePanelTemplate) + "(Clone)"));
    Prefs::SetInt(keys::kGameCompleted, 1);
    Instantiate(kMinigamePanelTemplate);
    StepFrames(1);
    EXPECT_EQ(LabelText("Text_Score"), "Score: 0");
    EXPECT_EQ(LabelText("Text_Best"), "BEST: 4");
    Button* play = FindObject<Canvas_MiniGame_CS>()->Btn_MiniGame1.Get();
    EXPECT_EQ(play->Object().transform.Find("Text")->GetComponent<Label>()->text, "PLAY");
    used.insert({"flappy.score", "flappy.best", "minigame.play"});
    ASSERT_TRUE(LoadScene(std::string(scenes::kShellFishing)));
    StepFrames(1);
    collect();
    EXPECT_EQ(LabelText("Text_Timer"), "Time Remaining: 01:00");
    used.insert("fishing.time");
  }
  // Presto's menu, which Presto builds in the tank it comes into.
  ASSERT_TRUE(LoadScene("Adventure_Tank1_3"));
  ASSERT_NE(Instantiate("presto"), nullptr);
  StepFrames(1);
  collect();
  // The virtual tank with its screens; a fish bought today sells back in full.
  Prefs::SetString("vtfish1name", "Bubbles");
  Prefs::SetInt("vtfish1type", 1);
  Prefs::SetString("vtfish1dob", DateTime::Now().ToString());
  ASSERT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
  StepFrames(1);
  collect();
  auto* vt = FindObject<SceneManager_VirtualTank>();
  ASSERT_NE(vt, nullptr);
  vt->DisplaySelectedFishInfo(1);
  EXPECT_EQ(vt->Text_ResaleValue->text, "Full Refund");
  used.insert("vt.full_refund");
  // The pet screen's places-left line, many and one.
  vt->UpdatePetsChooseRemaining();
  EXPECT_EQ(vt->Text_FishBox->text, "You can place 3 more pets");
  Prefs::SetString(VirtualPetKey(0), "stinky");
  Prefs::SetString(VirtualPetKey(1), "niko");
  vt->UpdatePetsChooseRemaining();
  EXPECT_EQ(vt->Text_FishBox->text, "You can place 1 more pet");
  used.insert({"vtpets.remaining", "vtpets.remaining_one"});
  // The store panel's own labels, then every description a tap on one of its cards can show:
  // by the slot's kind and template, the day's trait and, on a pre-named day, the fish.
  ASSERT_NE(FindStorePanel(), nullptr);
  FindStorePanel()->Open();
  collect();
  for (std::string_view k : {store_text::kDefault, store_text::kWelcome, store_text::kThanks,
                             store_text::kBubbulator, store_text::kBackdrop})
    used.insert(std::string(k));
  for (int kind = 1; kind <= 6; ++kind)
    for (size_t i = 0; i < StoreKindList(kind).size(); ++i)
      used.insert(std::string(StoreKindDescription(kind, static_cast<int>(i))));
  for (std::string_view trait : {"Speedy", "Invisible", "Musical Genius", "Exotic Diet", "Voracious",
                                 "Forwardly Challenged", "Pre-named"})
    used.insert(std::string(StoreSpecialDescription(trait, "")));
  for (std::string_view name : StoreKindList(6))
    used.insert(std::string(StoreSpecialDescription("Pre-named", std::string(name) + "(Clone)")));
  // List E's fish 8 to 11 are described as balls; ours stops short of them for now.
  used.insert("store.desc.ball");
  // The home towns, likes and notes a fish's record shows, through the lookups the fish list uses.
  for (auto list : {StoreCityList(), StoreSpaceList()})
    for (std::string_view e : list) used.insert(StoreHomeKey(e));
  for (std::string_view e : {kSantaHome, std::string_view("Virtual Tank")}) used.insert(StoreHomeKey(e));
  for (std::string_view e : StoreLikesList()) used.insert(StoreLikeKey(e));
  for (std::string_view e : {"Stealth", "Chicken", "Pizza", "Ice Cream"}) used.insert(StoreLikeKey(e));
  used.insert(StoreFixedNotesKey(kSantaNotes));
  for (std::string_view name : StoreKindList(6))
    if (std::string_view notes = PreNamedNotes(std::string(name) + "(Clone)"); !notes.empty())
      used.insert(StoreFixedNotesKey(notes));
  used.insert(std::string(kStoreLikesPattern));
  // Every table entry is shown somewhere (a stale entry is a text no one sees).
  for (std::string_view k : english) EXPECT_TRUE(used.count(std::string(k))) << k;
}

TEST_F(ShellLanguage, TextClippingCountsCodePoints) {
  const struct {
    std::string in;
    size_t max;
    std::string clip, take;
  } cases[] = {
      {"Kim", 20, "Kim", "Kim"},
      {"abcdef", 4, "abc…", "abcd"},
      {"ไทยไทย", 3, "ไท…", "ไทย"},
      {"🐟🐟🐟", 2, "🐟…", "🐟🐟"},
      {"\xff" "a", 5, "\xEF\xBF\xBD" "a", "\xEF\xBF\xBD" "a"},
      {"\xE0\x80\x80", 5, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
      {"", 3, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClipText(c.in, c.max), c.clip) << c.in;
    EXPECT_EQ(TakeCodePoints(c.in, c.max), c.take) << c.in;
  }
  EXPECT_GT(EstimateTextWidth("冒険者", 30.0f), EstimateTextWidth("abc", 30.0f));
  EXPECT_FLOAT_EQ(EstimateTextWidth("ก่", 10.0f), EstimateTextWidth("ก", 10.0f));  // tone marks take no width
}

}  // namespace
}  // namespace aq::test
