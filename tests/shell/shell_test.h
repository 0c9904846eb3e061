#pragma once
// Fixture for the shell suites: a headless engine with the real menu scene, stand-in scenes
// where the game has none yet, and helpers to press the menu's controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/app_services.h"
#include "shell/canvas_main_menu.h"
#include "shell/canvas_options_menu.h"
#include "shell/game_manager.h"
#include "shell/scene_flow.h"
#include "support/log_lines.h"
#include "support/scene_test.h"

namespace aq::test {

class ShellTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Locales::Select("en");
    EnsureClips();
    SetOpenUrlHandler({});
    SetQuitAppHandler({});
  }
  void TearDown() override {
    // The focused field is a process-wide pointer; a test that ends mid-edit must not leave it
    // to resolve against the next test's engine.
    if (app)
      if (TextInput* f = FocusedTextInput()) f->EndEdit();
    SetOpenUrlHandler({});
    SetQuitAppHandler({});
    Locales::Select("en");
    SceneTest::TearDown();
  }

  // Sound may not be baked on every machine; the music logic only needs named clips.
  static void EnsureClips() {
    for (const char* n : {"music_menu", "music_world1", "music_world2", "music_world3", "music_world4", "music_shop",
                          "music_bonus", "fx_click", "fx_eat"})
      if (!Assets::GetAudio(n)) Assets::AddAudio({n, "", 30.0f, std::string_view(n).starts_with("music")});
  }

  // Registers a scene with an empty build under name at index unless the game has one there.
  static void StandIn(const std::string& name, int index, std::function<void(Scene&)> build = {}) {
    if (Scenes::Find(name)) return;
    // A real scene keeps its index; an index stand-in gives way to a named one.
    if (const SceneDef* at = index >= 0 ? Scenes::AtIndex(index) : nullptr; at && !at->name.starts_with("zzTest_"))
      return;
    Scenes::Register({name, index, build ? std::move(build) : [](Scene&) {}});
  }
  // The scene at a build index, registering "zzTest_Index<N>" there when the game has none yet.
  static std::string SceneAt(int index) {
    StandIn("zzTest_Index" + std::to_string(index), index);
    return Scenes::AtIndex(index)->name;
  }
  // A play scene with nothing but the pause screen, outside the build order.
  static std::string PlayScene() {
    StandIn("zzTest_PlayScene", -1, [](Scene& s) { s.Place(kOptionsTemplate, "Canvas_Options"); });
    return "zzTest_PlayScene";
  }

  // Loads the real menu and runs its creation hooks.
  void EnterMenu() {
    ASSERT_TRUE(LoadScene(std::string(scenes::kMainMenu)));
    StepFrames(1);
  }
  // Runs the scene load a control requested (loads happen at the end of a frame).
  void Settle(int frames = 2) { StepFrames(frames); }

  Canvas_MainMenu_CS* Menu() { return FindObject<Canvas_MainMenu_CS>(); }
  GameManager* Manager() { return GameManager::Find(); }
  Canvas_OptionsMenu_CS* Options() { return FindObject<Canvas_OptionsMenu_CS>(); }

  Button* ButtonNamed(const std::string& name) {
    SceneObject* o = Find(name);
    return o ? o->GetComponent<Button>() : nullptr;
  }
  void Click(const std::string& name) {
    Button* b = ButtonNamed(name);
    ASSERT_NE(b, nullptr) << name;
    b->Click();
  }
  // A real press and release at the centre of a UI object.
  void TapUi(const std::string& name) {
    SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    const Vec2 p = Canvas::CanvasToScreen(o->GetComponent<RectTransform>()->CanvasRect().Center());
    PressScreen(p);
    StepFrames(1);
    ReleaseScreen(p);
    StepFrames(1);
  }
  std::string LabelText(const std::string& objectName) {
    SceneObject* o = Find(objectName);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->text : "<no label " + objectName + ">";
  }
  // Scenes loaded after the first entry of `from`, in order.
  std::vector<std::string> LoadsSince(size_t from) const {
    const auto& h = app->GetEngine().loadHistory;
    return {h.begin() + static_cast<long>(std::min(from, h.size())), h.end()};
  }
  size_t LoadCount() const { return app->GetEngine().loadHistory.size(); }
};

}  // namespace aq::test
