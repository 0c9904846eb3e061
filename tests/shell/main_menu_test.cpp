// The main menu: run buttons by stored progress, the greeting, renaming, odd saves, keys.
#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/locale.h"
#include "platform/scene.h"
#include "shell/canvas_main_menu.h"
#include "shell/link_button.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"
#include "shell_test.h"

namespace aq::test {
namespace {

// Plays through the main menu as a player would: stored values are written first, then the menu is
// entered and reads them, then buttons are pressed and the loaded scenes, labels and stored values
// are compared. Because the menu picks its values up on entry, tests that change the store enter
// it again before looking. The rest covers dialogs, the back key, the link button and the splash
// that lies over the menu on the first entry only.
class ShellMainMenu : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The returned names are not needed here; the calls are made so that the first four tanks can
    // be loaded when a run button leads to them. The base set-up has to run before any scene is
    // put in place.
    for (int i = 1; i <= 4; ++i) SceneAt(i);
    StandIn(std::string(scenes::kPetSelection), BuildIndexOf(scenes::kPetSelection));
    StandIn(std::string(scenes::kBossRoom), scenes::kBossRoomIndex);
    StandIn(std::string(scenes::kVirtualTank), BuildIndexOf(scenes::kVirtualTank));
  }
  // Presses a run button and lets the loader (if any) finish; returns the scenes loaded.
  std::vector<std::string> Press(const std::string& button) {
    // Only loads after this count are returned, so the menu's own load does not appear in the
    // result. One second is enough for a run that goes through the loader to list both the loading
    // scene and its target.
    const size_t before = LoadCount();
    Click(button);
    StepSeconds(1.0);
    return LoadsSince(before);
  }
  // The field opens with the stored name in it, so it is emptied first. The text then goes in
  // through Insert, as typing does, and the cut at 20 code points applies to it.
  void TypeName(const std::string& text) {
    TextInput* field = Menu()->PlayernameField.Get();
    while (!field->text.empty()) field->Backspace();
    field->Insert(text);
  }
};

struct RunCase {
  int gameCompleted;
  int levelPassed;
  std::string expected;  // a scene name, or "#N" for the scene at build index N
  bool viaLoader;
};

TEST_F(ShellMainMenu, AdventureButtonFollowsTheStoredProgress) {
  // An unfinished adventure loads the tank after the counter: 3 gives build index 4, by way of the
  // loader. From 4 on the pets are chosen first, 20 goes straight to the boss room, and 999,
  // beyond the last tank, falls back to the pet selection. Once the adventure is finished the
  // counter no longer matters.
  const RunCase cases[] = {
      {0, 0, "#1", true},   {0, 3, "#4", true},
      {0, 4, std::string(scenes::kPetSelection), false},  {0, 19, std::string(scenes::kPetSelection), false},
      {0, 20, std::string(scenes::kBossRoom), false},     {0, 999, std::string(scenes::kPetSelection), false},
      {1, 0, std::string(scenes::kPetSelection), false},  {1, 20, std::string(scenes::kPetSelection), false},
      {2, 3, std::string(scenes::kPetSelection), false},  // a damaged flag reads as the nearest state, finished
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE("GameCompleted " + std::to_string(c.gameCompleted) + ", LevelPassed " + std::to_string(c.levelPassed));
    Prefs::SetInt("GameCompleted", c.gameCompleted);
    Prefs::SetInt("LevelPassed", c.levelPassed);
    EnterMenu();
    // Set to the wrong run on purpose, so the press itself has to switch it back.
    Manager()->ChallengeMode = true;
    const auto loads = Press("BtnAdventure");
    EXPECT_FALSE(Manager()->ChallengeMode);
    // For "#4" the part after the sign is read as 4 and turned into the name of the scene at that
    // build index.
    const std::string want = c.expected.starts_with("#") ? SceneAt(std::stoi(c.expected.substr(1))) : c.expected;
    std::vector<std::string> expected;
    // With an empty name the expected list stays empty, which means that the press must load
    // nothing.
    if (!want.empty()) {
      if (c.viaLoader) expected.push_back(std::string(scenes::kLoading));
      expected.push_back(want);
    }
    EXPECT_EQ(loads, expected);
  }
}

TEST_F(ShellMainMenu, ChallengeButtonOpensOnlyAfterTheAdventure) {
  Prefs::SetInt("GameCompleted", 0);
  // Progress in the challenge does not open the button; only the completion flag of the adventure
  // does.
  Prefs::SetInt("ChallengeLevelPassed", 2);
  EnterMenu();
  EXPECT_TRUE(Menu()->challengeLock->ActiveSelf());
  EXPECT_NE(Menu()->text_Challenge->color, ui::kGold);
  EXPECT_FALSE(Menu()->text_BonusAdventure->ActiveSelf());
  EXPECT_TRUE(Press("BtnChallenge").empty());
  EXPECT_FALSE(Manager()->ChallengeMode);

  Prefs::SetInt("GameCompleted", 1);
  // The menu is entered again because the flag was changed behind its back, and the lock, colour
  // and bonus label are set on entry.
  EnterMenu();
  EXPECT_FALSE(Menu()->challengeLock->ActiveSelf());
  EXPECT_EQ(Menu()->text_Challenge->color, ui::kGold);
  EXPECT_TRUE(Menu()->text_BonusAdventure->ActiveSelf());
  EXPECT_EQ(Press("BtnChallenge"), std::vector<std::string>{std::string(scenes::kPetSelection)});
  EXPECT_TRUE(Manager()->ChallengeMode);
}

TEST_F(ShellMainMenu, VirtualTankGoesThroughTheLoader) {
  EnterMenu();
  EXPECT_EQ(Press("BtnVirtualTank"),
            (std::vector<std::string>{std::string(scenes::kLoading), std::string(scenes::kVirtualTank)}));
}

TEST_F(ShellMainMenu, ButtonsToScreensTheBuildLacksSaySoInEveryLanguage) {
  // Whether a screen is built is looked up when the test runs, so the same rows hold for a build
  // with the screen and for one without it. The adventure button is fixed as built and must never
  // carry the note.
  const struct {
    const char* button;
    bool built;
  } cases[] = {{"BtnVirtualTank", Scenes::Find(scenes::kVirtualTank) != nullptr},
               {"BtnMinigames", Templates::Find(kMinigamePanelTemplate) != nullptr},
               {"BtnAdventure", true}};
  EnterMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    SceneObject* button = Find(c.button);
    ASSERT_NE(button, nullptr);
    SceneObject* note = button->transform.Find("ComingSoon");
    EXPECT_EQ(note != nullptr, !c.built);
    if (!note) continue;
    for (const char* locale : {"en", "ja", "th"}) {
      // The note has to follow a change of language while it is on screen, so one frame is stepped
      // after the selection before the label is read.
      Locales::Select(locale);
      StepFrames(1);
      const std::string text = note->transform.Find("Text_Hint")->GetComponent<Label>()->text;
      EXPECT_EQ(text, Tr("menu.coming_soon")) << locale;
      EXPECT_NE(text, "menu.coming_soon") << locale << " has the text";
    }
    // Back to English, so that the next button starts from the same language.
    Locales::Select("en");
  }
}

TEST_F(ShellMainMenu, CreationShowsProgressShellsAndTrophy) {
  // The tank to load is the counter plus one: 7 gives 8, and 20 gives 21, the boss room. The
  // trophy stays hidden both when its key is missing and when it is stored as 0, and a negative
  // shell count is shown as it is.
  const struct {
    int levelPassed, shells, trophy;
    bool trophyKey;
    int levelToLoad;
    bool trophyShown;
  } cases[] = {{0, 200, 0, false, 1, false}, {7, 12345, 1, true, 8, true}, {20, -5, 0, true, 21, false}};
  for (const auto& c : cases) {
    Prefs::SetInt("LevelPassed", c.levelPassed);
    Prefs::SetInt("shells", c.shells);
    if (c.trophyKey) Prefs::SetInt("7PetLimitUnlocked", c.trophy);
    else Prefs::DeleteKey("7PetLimitUnlocked");
    EnterMenu();
    EXPECT_EQ(Menu()->LevelToLoad, c.levelToLoad);
    EXPECT_EQ(Menu()->text_shells->text, std::to_string(c.shells));
    EXPECT_EQ(Menu()->SilverTrophy->ActiveSelf(), c.trophyShown);
  }
}

TEST_F(ShellMainMenu, RenameStoresWhatWasTypedAndGreetsWithIt) {
  // A name of blanks counts as a name and is greeted as typed; only the empty one becomes
  // Adventurer. The alphabet is cut after T, its 20th letter, and the quoted name ends after
  // TABLE, also at 20.
  const struct {
    std::string typed, stored, greeting, managerLabel;
  } cases[] = {
      {"Kim", "Kim", "Kim!", "Kim"},
      {"", "", "Adventurer!", ""},
      {"   ", "   ", "   !", "   "},
      {"สมชาย", "สมชาย", "สมชาย!", "สมชาย"},
      {"🐟 Nemo", "🐟 Nemo", "🐟 Nemo!", "🐟 Nemo"},
      // Stored through bound parameters as plain text; the field keeps 20 code points.
      {"Robert'); DROP TABLE prefs;--", "Robert'); DROP TABLE", "Robert'); DROP TABLE!", "Robert'); DROP TABLE"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST!", "ABCDEFGHIJKLMNOPQRST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The rows share one store, so each rename also has to replace the name before it: the empty
    // name must overwrite Kim and not leave it standing.
    EnterMenu();
    Menu()->ButtonRenameUserClick();
    ASSERT_TRUE(Menu()->RenameOpen());
    EXPECT_TRUE(Menu()->PlayernameField->Focused());
    TypeName(c.typed);
    Click("BtnRenameOK");
    EXPECT_FALSE(Menu()->RenameOpen());
    ASSERT_TRUE(Prefs::HasKey("playername"));
    const std::string stored = Prefs::GetString("playername");
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(Menu()->Text_PlayerName->text, c.greeting);
    // The manager's label carries the bare name, without the exclamation mark and without the
    // fallback for an empty one.
    EXPECT_EQ(Manager()->text_PlayerName->text, c.managerLabel);
    // A later menu entry greets with the stored name too.
    EnterMenu();
    EXPECT_EQ(Menu()->Text_PlayerName->text, stored.empty() ? "Adventurer!" : stored + "!");
    EXPECT_TRUE(Prefs::IntegrityOk());
  }
}

TEST_F(ShellMainMenu, RenameOpensWithTheStoredNameAndCancelKeepsIt) {
  Prefs::SetString("playername", "Mai");
  EnterMenu();
  Menu()->ButtonRenameUserClick();
  EXPECT_EQ(Menu()->PlayernameField->text, "Mai");
  // The field is changed before cancelling, so that keeping the old name is a real result and not
  // just an untouched field.
  TypeName("Someone else");
  Click("BtnRenameCancel");
  EXPECT_EQ(Prefs::GetString("playername"), "Mai");
  EXPECT_EQ(Menu()->Text_PlayerName->text, "Mai!");
}

TEST_F(ShellMainMenu, OddSaveValuesOpenTheMenu) {
  // Ten thousand letters test both ways of shortening: the greeting keeps 19 and adds an ellipsis,
  // 20 characters in all, while the rename field keeps the first 20 without one.
  const std::string longName(10000, 'w');
  Prefs::SetInt("shells", -5);
  Prefs::SetInt("LevelPassed", 999);
  Prefs::SetString("selected-locale", "xx");
  Prefs::SetString("playername", longName);
  Prefs::SetInt("GameCompleted", 7);
  Prefs::SetFloat("MusicVol", -3.0f);
  Prefs::SetFloat("SoundFXVol", 50.0f);
  Prefs::SetInt("7PetLimitUnlocked", 42);
  // Korean is selected first, so that ending up in English can only come from the menu's handling
  // of the unknown code. The stored code itself must stay as it was.
  Locales::Select("ko");
  EnterMenu();
  StepSeconds(2.0);
  EXPECT_EQ(Locales::Selected(), "en");  // an unknown stored code falls back to English
  EXPECT_EQ(Prefs::GetString("selected-locale"), "xx");
  EXPECT_EQ(Menu()->text_shells->text, "-5");
  EXPECT_EQ(Menu()->LevelToLoad, 22);  // read as the boss room, the last tank there is
  EXPECT_EQ(Menu()->Text_PlayerName->text, std::string(19, 'w') + "…!");
  EXPECT_TRUE(Menu()->SilverTrophy->ActiveSelf());  // 42 reads as the nearest flag value, 1
  // A stored volume of -3 is treated as 0, which is the mixer's floor of -80 dB. In the same way
  // the sound volume of 50 reads as 1, as the slider shows below.
  EXPECT_NEAR(Mixer::Decibels("Music"), -80.0f, 1e-3f);
  Menu()->ButtonOptionsClick();
  EXPECT_FLOAT_EQ(Options()->MusicSlider->Value(), 0.0f);
  EXPECT_FLOAT_EQ(Options()->SoundFxSlider->Value(), 1.0f);
  Options()->CloseInstructions();
  Menu()->ButtonRenameUserClick();
  EXPECT_EQ(Menu()->PlayernameField->text, std::string(20, 'w'));
  Menu()->ButtonRenameUserCancel();
  EXPECT_EQ(Press("BtnAdventure"), std::vector<std::string>{std::string(scenes::kPetSelection)});  // GameCompleted 7 reads as 1
}

TEST_F(ShellMainMenu, MalformedStoredNameShowsReplacementCharacters) {
  // The literal is split before the B because B is a hex digit and would otherwise be taken into
  // the escape. FF and FE can never occur in UTF-8, so each becomes its own replacement character,
  // EF BF BD, and the letters around them survive.
  Prefs::SetString("playername", std::string("A\xff\xfe" "B"));
  EnterMenu();
  EXPECT_EQ(Menu()->Text_PlayerName->text, "A\xEF\xBF\xBD\xEF\xBF\xBD" "B!");
}

TEST_F(ShellMainMenu, BackKeyClosesTheTopDialogOrAsksToQuit) {
  int quits = 0;
  // The handler stands in for leaving the app, so quitting can be counted and the test goes on.
  SetQuitAppHandler([&] { ++quits; });
  EnterMenu();
  auto back = [&] {
    // The key is only queued here and takes effect in the next frame, hence the step after it.
    engine().Input().QueueBack();
    StepFrames(1);
  };
  back();
  EXPECT_TRUE(Menu()->QuitConfirmOpen());
  back();
  EXPECT_FALSE(Menu()->QuitConfirmOpen());
  // Both dialogs are opened at once to check the order: the first back closes the rename dialog on
  // top and must leave the options open, the second closes the options.
  Menu()->ButtonOptionsClick();
  Menu()->ButtonRenameUserClick();
  back();
  EXPECT_FALSE(Menu()->RenameOpen());
  EXPECT_TRUE(Options()->IsOpen());
  back();
  EXPECT_FALSE(Options()->IsOpen());
  EXPECT_EQ(Time::Scale(), 1.0f);
  // Closing dialogs, the quit question included, must not have quit; only the yes button below
  // does.
  EXPECT_EQ(quits, 0);
  back();
  Click("BtnQuitYes");
  EXPECT_EQ(quits, 1);
}

TEST_F(ShellMainMenu, LinkButtonOpensItsAddressAndSurvivesAFailure) {
  std::vector<std::string> opened;
  bool works = true;
  // The handler records each address and reports success or failure through a flag, so the same
  // button can be tried with a browser that opens and one that does not.
  SetOpenUrlHandler([&](const std::string& url) {
    opened.push_back(url);
    return works;
  });
  EnterMenu();
  Click("BtnLink");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://example.org/aquarium");
  works = false;
  LogLines log;
  Click("BtnLink");
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(log.Contains("Could not open https://example.org/aquarium"));
  // An empty handler stands for a platform without a browser, and it also lets go of the function
  // that refers to this test's local variables.
  SetOpenUrlHandler({});
  Click("BtnLink");  // no browser at all: logged, the menu goes on
  StepFrames(2);
  EXPECT_EQ(Scenes::ActiveName(), scenes::kMainMenu);
}

TEST_F(ShellMainMenu, SplashSwallowsTapsOnceAndPlaysOnlyOnLaunch) {
  EnterMenu();
  ASSERT_NE(Find("Canvas_Splash"), nullptr);
  const size_t before = LoadCount();
  // The tap is sent through the screen, where the splash lies on top and takes it. Click reaches
  // the button even with the splash up, as the other tests do right after entering the menu, and
  // would prove nothing here.
  TapUi("BtnAdventure");  // lands on the splash, which skips to its fade
  StepFrames(2);
  EXPECT_EQ(LoadCount(), before);
  // Half a second lets the fade run out, and the same tap must then reach the button beneath.
  StepSeconds(0.5);
  EXPECT_EQ(Find("Canvas_Splash"), nullptr);
  TapUi("BtnAdventure");
  StepSeconds(1.0);
  EXPECT_EQ(LoadsSince(before), (std::vector<std::string>{std::string(scenes::kLoading), SceneAt(1)}));
  EXPECT_GE(PlayedCount("fx_click"), 1);

  EnterMenu();
  StepFrames(1);
  EXPECT_EQ(Find("Canvas_Splash"), nullptr);  // the second entry has no splash
}

}  // namespace
}  // namespace aq::test
