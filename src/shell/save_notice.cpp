#include "shell/save_notice.h"

#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/ui_kit.h"

namespace aq {

using namespace ui;

void SaveNotice::Ensure() {
  if (FindObject<SaveNotice>()) return;
  SceneObject& root = MakeCanvas(CreateObject("SaveNotice"), 900);  // above every scene's canvas
  DontDestroyOnLoad(&root);
  auto* notice = root.AddComponent<SaveNotice>();
  (void)notice;  // seen_ starts at 0: a failure before the notice existed (a full disk at start) is still told
  // Bottom middle, between the corner buttons: clear of the shop bar, the title and the menu's
  // buttons; taps pass through.
  SceneObject& box = Node(root, "Box", {0.5f, 0.0f}, {720.0f, 54.0f}, {0.0f, 40.0f});
  AddSolid(box, Color::Bytes(96, 24, 30));
  SceneObject& text = Fill(box, "Text", 10.0f);
  AddText(text, "save_notice.cannot_save", 24.0f, kCream);
  box.SetActive(false);
}

void SaveNotice::Frame() {
  SceneObject* box = GetTransform().Find("Box");
  if (!box) return;
  const int failures = Prefs::SaveFailures();
  if (failures > seen_ && !Prefs::Saving()) {
    seen_ = failures;
    left_ = kShowSeconds;
  }
  if (left_ > 0.0f) {
    left_ -= Time::UnscaledDelta();
    // Saving works again: the notice has nothing more to say.
    if (Prefs::Saving()) left_ = 0.0f;
  }
  if (box->ActiveSelf() != (left_ > 0.0f)) box->SetActive(left_ > 0.0f);
}

}  // namespace aq
