/*
 * Turns the stored adventure progress into usable minigame cards. OnCreate asks OpenMinigames once
 * and unlocks the buttons it allows; the others stay as the panel was built. Close only
 * deactivates the object, and OnDisable then destroys it.
 */
#include "minigames/canvas_minigame_cs.h"

#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/localized_label.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"

namespace aq {

namespace {
// Tank 2-5 opens flappy fish, tank 3-5 shell fishing; a finished adventure opens both.
constexpr int kFirstOpensAfter = 9;
constexpr int kSecondOpensAfter = 14;

void Open(Button* b) {
  if (!b) return;
  b->interactable = true;
  SceneObject& o = b->Object();
  // A label with a translation key gets a new key, and only a plain label gets the fixed English
  // word.
  if (SceneObject* text = o.transform.Find("Text")) {
    if (auto* loc = text->GetComponent<LocalizedLabel>()) loc->SetKey("minigame.play");
    else if (auto* l = text->GetComponent<Label>()) l->text = "PLAY";
  }
  if (SceneObject* lock = o.transform.Find("Lock")) lock->SetActive(false);
}
}  // namespace

MinigamesOpen OpenMinigames() {
  using namespace keys;
  // If either key is missing, both games stay shut, even when the other key alone would open them.
  if (!Prefs::HasKey(kLevelPassed) || !Prefs::HasKey(kGameCompleted)) return {};
  const int passed = Prefs::GetInt(kLevelPassed);
  const bool completed = Prefs::GetInt(kGameCompleted) == 1;
  // Both limits are exclusive: without a finished adventure, a stored 9 opens nothing, 10 opens
  // the first game and 15 opens the second too.
  return {passed > kFirstOpensAfter || completed, passed > kSecondOpensAfter || completed};
}

void Canvas_MiniGame_CS::OnCreate() {
  const MinigamesOpen open = OpenMinigames();
  if (open.first) Open(Btn_MiniGame1.Get());
  if (open.second) Open(Btn_MiniGame2.Get());
}

void Canvas_MiniGame_CS::OnDisable() { Destroy(&Object()); }

void Canvas_MiniGame_CS::LoadMiniGame1() { Scenes::Load(scenes::kFlappyFish); }
void Canvas_MiniGame_CS::LoadMiniGame2() { Scenes::Load(scenes::kShellFishing); }
void Canvas_MiniGame_CS::Close() { Object().SetActive(false); }

}  // namespace aq
