// Scene "06_Thank For Playing" (build index 22): the credits at the end of a run, and the
// control that finishes it. Its controller has no "Characters" object, so nothing hatches here;
// FinishRun finishes whichever run the game manager is on and returns to the menu.
#include <string>

#include "platform/assets.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/menu_swimmer.h"
#include "shell/scene_flow.h"
#include "shell/scene_manager_level_completed.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

constexpr std::string_view kCredits[] = {"thanks.title", "thanks.line1", "thanks.line2", "thanks.line3"};

void BuildThankForPlaying(Scene& scene) {
  auto* bg = scene.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite("bg_menu");
  bg->SetSortingLayer("Background");
  auto* c = scene.Create("SceneManager").AddComponent<SceneManager_LevelCompleted>();

  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  AddImage(Node(canvas, "Logo", {0.5f, 1.0f}, {560.0f, 180.0f}, {0.0f, -120.0f}), "ui_logo").preserveAspect = true;
  SceneObject& box = Node(canvas, "Credits", {0.5f, 0.5f}, {900.0f, 250.0f}, {0.0f, -10.0f});
  AddImage(box, "ui_panel_dark");
  for (size_t i = 0; i < std::size(kCredits); ++i) {
    const bool head = i == 0;
    AddText(Node(box, "Line" + std::to_string(i), {0.5f, 1.0f}, {840.0f, head ? 56.0f : 40.0f},
                 {0.0f, head ? -48.0f : -64.0f - 46.0f * static_cast<float>(i)}),
            kCredits[i], head ? 42.0f : 26.0f, head ? kGold : kCream);
  }
  SceneObject& go = Node(canvas, "ButtonFinishRun", {0.5f, 0.0f}, {380.0f, 90.0f}, {0.0f, 90.0f});
  AddImage(go, "ui_button");
  auto* b = go.AddComponent<Button>();
  b->pressedSprite = Assets::GetSprite("ui_button_pressed");
  b->onClick.Add(c, [c] { c->FinishRun(); });
  SceneObject& t = go.AddChild("Text");
  t.AddComponent<RectTransform>()->Stretch(12.0f, 8.0f, 12.0f, 12.0f);
  AddText(t, "thanks.finish", 34.0f, kCream);

  // A few bubbles rising behind the credits.
  const float xs[] = {0.1f, 0.24f, 0.76f, 0.9f};
  for (int i = 0; i < 4; ++i) {
    SceneObject& bub = Node(canvas, "Bubble", {xs[i], 0.0f}, {28.0f + 8.0f * i, 28.0f + 8.0f * i}, {0.0f, 90.0f * i});
    AddImage(bub, "bubble_" + std::to_string(i % 4)).color.a = 0.8f;
    auto* s = bub.AddComponent<MenuSwimmer_CS>();
    s->velocity = {0.0f, 60.0f + 12.0f * i};
    s->bobAmplitude = 8.0f;
    s->phase = 0.9f * i;
  }
}

SceneDefRegistrar g_thanks{
    {std::string(scenes::kThankForPlaying), BuildIndexOf(scenes::kThankForPlaying), BuildThankForPlaying}};

}  // namespace
}  // namespace aq
