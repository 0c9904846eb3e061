// Every text of every screen fits its box in every language: within the width at no less than
// the floor of its size, on no more lines than the box holds. Widths are the menu fonts' estimate.
#include <string>
#include <vector>

#include "platform/locale.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/canvas_main_menu.h"
#include "shell/canvas_options_menu.h"
#include "shell/localized_label.h"
#include "shell/strings.h"
#include "shell_test.h"

namespace aq::test {
namespace {

class LabelFit : public ShellTest {
 protected:
  // Every localized label of the scene, hidden ones included, measured against its box.
  void Measure(const std::string& screen, const std::string& locale) {
    int measured = 0;
    for (SceneObject* o : engine().AllObjects()) {
      auto* loc = o->GetComponent<LocalizedLabel>();
      auto* label = o->GetComponent<Label>();
      auto* rt = o->GetComponent<RectTransform>();
      if (!loc || !label || !rt || loc->key.empty()) continue;
      loc->Refresh();
      ++measured;
      const auto box = rt->CanvasRect();
      const std::string where = screen + " " + locale + " " + o->name + " (" + loc->key + ") \"" + label->text + "\"";
      const auto lines = static_cast<size_t>(std::count(label->text.begin(), label->text.end(), '\n')) + 1;
      for (size_t n = 0; n < lines; ++n)
        EXPECT_LE(EstimateTextWidth(LineOf(label->text, n), label->fontSize), box.w + 0.5f) << where;
      if (!loc->fitWidth) continue;
      EXPECT_GE(label->fontSize, kFitFloor * loc->BaseFontSize() - 0.01f) << where << " shrinks too far";
      if (lines > 1) {
        EXPECT_LE(lines * kLineHeight * label->fontSize, box.h + 1.0f) << where << " is too tall";
      }
    }
    EXPECT_GT(measured, 0) << screen;
  }
};

TEST_F(LabelFit, EveryLabelOfEveryScreenFitsItsBoxInEveryLanguage) {
  for (const std::string& locale : Locales::Available()) {
    ASSERT_TRUE(Locales::Select(locale));
    Prefs::SetString("playername", "WWWWWWWWWWWWWWWWWWWW");  // the widest name allowed
    Prefs::SetInt("Shells", 99999999);
    EnterMenu();
    Instantiate(kOptionsTemplate);
    Measure("menu", locale);
    StepFrames(1);
    // Texts of the player's own: the widest name and an eight-digit balance keep to their boxes,
    // and the name with its pencil centres under the title.
    for (const char* name : {"Text_PlayerName", "Text_Shells"}) {
      SceneObject* o = Find(name);
      ASSERT_NE(o, nullptr) << name;
      const auto* l = o->GetComponent<Label>();
      EXPECT_LE(EstimateTextWidth(l->text, l->fontSize), o->GetComponent<RectTransform>()->CanvasRect().w + 0.5f)
          << locale << " " << name << " \"" << l->text << "\"";
    }
    const auto* name = Find("Text_PlayerName")->GetComponent<Label>();
    const auto nameBox = name->GetComponent<RectTransform>()->CanvasRect();
    const auto pencil = Find("BtnRename")->GetComponent<RectTransform>()->CanvasRect();
    const float textLeft = nameBox.x + 0.5f * nameBox.w - 0.5f * EstimateTextWidth(name->text, name->fontSize);
    const float centre = Find("Canvas_MainMenu")->GetComponent<RectTransform>()->CanvasRect().w * 0.5f;
    EXPECT_NEAR(0.5f * (textLeft + pencil.x + pencil.w), centre, 16.0f) << locale;
    for (const char* scene : {"02_Loading", "03_Pet Chosse", "04_Level Completed", "06_Thank For Playing",
                              "Adventure_Tank1_1", "Adventure_Tank1_2", "Adventure_Tank_BossRoom",
                              "11_Minigame_FlappyBird", "12_Minigame_Shell Fishing"}) {
      if (!Scenes::Find(scene)) continue;  // a screen this build does not have
      ASSERT_TRUE(LoadScene(scene)) << scene;
      StepFrames(1);
      Measure(scene, locale);
    }
  }
  Locales::Select("en");
}

TEST_F(LabelFit, TheTickOfTheChosenLanguageLeavesItsNameClear) {
  EnterMenu();
  Menu()->ButtonOptionsClick();
  StepFrames(1);
  for (const std::string& code : Locales::Available()) {
    SceneObject* button = Find("Btn_" + code);
    ASSERT_NE(button, nullptr) << code;
    const Label* name = button->transform.Find("Text")->GetComponent<Label>();
    const auto box = name->GetComponent<RectTransform>()->CanvasRect();
    const float textLeft = box.x + 0.5f * (box.w - EstimateTextWidth(name->text, name->fontSize));
    const auto tick = button->transform.Find("Check")->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_LE(tick.x + tick.w, textLeft) << code << " \"" << name->text << "\"";
  }
}

}  // namespace
}  // namespace aq::test
