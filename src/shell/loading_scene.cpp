// Scene "02_Loading": the loading screen behind the loader.
#include "platform/scene.h"
#include "shell/loading_screen.h"
#include "shell/menu_swimmer.h"
#include "shell/scene_flow.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

// Builds the static picture first, then hands the fill image and the percent label to
// LoadingScreen_CS, which looks up its target scene and drives both from its own Frame.
void BuildLoading(Scene& scene) {
  SceneObject& root = MakeCanvas(scene.Create("Canvas_Loading"), 0);
  AddImage(Fill(root, "Backdrop"), "bg_loading", Color::White()).raycastTarget = true;
  SceneObject& logo = Node(root, "Logo", {0.5f, 0.62f}, {520.0f, 165.0f});
  AddImage(logo, "ui_logo").preserveAspect = true;
  AddText(Node(root, "Text_Loading", {0.5f, 0.36f}, {600.0f, 56.0f}), "loading.text", 40.0f);
  SceneObject& bar = Node(root, "Bar", {0.5f, 0.27f}, {560.0f, 36.0f});
  AddImage(bar, "ui_slider_track");
  SceneObject& fill = Fill(bar, "Fill");
  Image& fillImg = AddImage(fill, "ui_slider_fill");
  // Empty like the "0%" text until the controller's first Frame. Halfway through its show time the
  // eased value is 1 - 0.5 * 0.5 = 0.75, so the label reads 75%.
  fillImg.fillAmount = 0.0f;
  Label& pct = AddPlainText(Node(root, "Text_Percent", {0.5f, 0.2f}, {200.0f, 40.0f}), "0%", 28.0f);
  auto* c = root.AddComponent<LoadingScreen_CS>();
  c->progressFill = &fillImg;
  c->percentLabel = &pct;
  // A few bubbles rising keep the screen alive on a slow device.
  const float xs[] = {0.12f, 0.3f, 0.71f, 0.88f};
  for (int i = 0; i < 4; ++i) {
    // Size, start height and speed all grow with i: the last bubble is 54 units wide, starts 360
    // up and rises at 135.
    SceneObject& b = Node(root, "Bubble", {xs[i], 0.0f}, {30.0f + 8.0f * i, 30.0f + 8.0f * i}, {0.0f, 120.0f * i});
    AddImage(b, "bubble_" + std::to_string(i % 4)).color.a = 0.8f;
    auto* s = b.AddComponent<MenuSwimmer_CS>();
    s->velocity = {0.0f, 90.0f + 15.0f * i};
    s->bobAmplitude = 8.0f;
    s->phase = 0.7f * i;
  }
}

SceneDefRegistrar g_loading{{std::string(scenes::kLoading), BuildIndexOf(scenes::kLoading), BuildLoading}};

}  // namespace
}  // namespace aq
