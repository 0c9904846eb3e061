/*
 * Gives tank objects their timed and follow-along behaviour. Timed work mostly runs in routines
 * started from a hook, which wait between changes to text, visibility or a busy flag; plain
 * removals use a delayed Destroy instead. The rotation lock and the name tag correct themselves in
 * LateFrame, from values saved at creation or read afresh from the fish. The types share no state
 * with one another.
 */
#include "virtual_tank/vt_small_behaviours.h"

#include "platform/camera.h"
#include "platform/world.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/fade_out.h"
#include "tank/food_cs.h"

namespace aq {
namespace {
constexpr float kGroundFadeSpeed = 1.0f;
constexpr double kGroundLife = 2.0;
}  // namespace

void VT_Food_CS::OnCollisionEnter(Collision& collision) {
  // landed_ makes the first touch of the ground the one that counts, so later contacts can't start
  // a second fade or removal.
  if (!collision.other || collision.other->name != "Ground" || landed_) return;
  landed_ = true;
  IsAvaiable = false;
  // The piece's Food_CS fades and removes it on the same contact; alone, this does it.
  if (Food_CS* food = GetComponent<Food_CS>()) {
    food->IsAvaiable = false;
    return;
  }
  StartRoutine(FadeOutMaterial(GetComponent<SpriteRenderer>(), kGroundFadeSpeed));
  Destroy(&Object(), kGroundLife);
}

void TipsText_CS::OnEnable() {
  // A run left from an earlier showing would otherwise go on changing the text and switch the
  // object off in the middle of the new one.
  StopAllRoutines();
  StartRoutine(ShowTips());
}

Routine TipsText_CS::ShowTips() {
  Label* label = GetComponent<Label>();
  if (tips.empty()) {
    co_await Wait(kEmptyTime);
  } else {
    for (const std::string& tip : tips) {
      if (label) label->SetText(tip);
      co_await Wait(kTipTime);
    }
  }
  Object().SetActive(false);
}

void Text_JohnnyVTalk_CS::OnCreate() {
  FishObject = Object().transform.Parent();
  TextObject = Object().transform.ChildCount() > 0 ? Object().transform.Child(0) : nullptr;
  if (SceneObject* t = TextObject.Get()) t->SetActive(false);
}

void Text_JohnnyVTalk_CS::Frame() {
  SceneObject* fish = FishObject.Get();
  if (!fish || IsSaying) return;
  const Animator* a = fish->GetComponent<Animator>();
  if (a && a->GetBool("isEating")) {
    IsSaying = true;
    StartRoutine(ShowTextMessages());
  }
}

Routine Text_JohnnyVTalk_CS::ShowTextMessages() {
  // A failed draw still holds IsSaying for five seconds, so a fish that goes on eating draws again
  // after that wait and not on the next frame. An empty message list takes the same path.
  if (Random::Range(1, 4) != 3 || FishMessages.empty()) {
    co_await Wait(kMessageTime);
    IsSaying = false;
    co_return;
  }
  SceneObject* bubble = TextObject.Get();
  if (bubble) bubble->SetActive(true);
  for (const std::string& m : FishMessages) {
    if (SceneObject* b = TextObject.Get())
      if (Label* l = b->GetComponentInChildren<Label>()) l->SetText(m);
    co_await Wait(kMessageTime);
    IsSaying = false;
  }
  if (SceneObject* b = TextObject.Get()) b->SetActive(false);
}

void AutoDestroyAfterDelay_CS::OnCreate() { Destroy(&Object(), DestroyDelayTime); }

void FixRotation::OnCreate() {
  rotation = Object().transform.Rotation();
  turned = Object().transform.Turned();
}

void FixRotation::LateFrame() {
  Object().transform.SetRotation(rotation);
  Object().transform.SetTurned(turned);
}

}  // namespace aq

namespace aq {

void VT_NameTag::LateFrame() {
  SceneObject* f = fish.Get();
  if (!f || f->IsDestroyed()) {
    Destroy(&Object());
    return;
  }
  Label* mine = GetComponent<Label>();
  SceneObject* tag = f->transform.Find("NameLabel");
  const Label* source = tag ? tag->GetComponent<Label>() : nullptr;
  if (mine) {
    // Only the label is switched, so the object stays active and goes on following a hidden fish.
    if (mine->Enabled() != f->ActiveInHierarchy()) mine->SetEnabled(f->ActiveInHierarchy());
    if (source && mine->text != source->text) mine->SetText(source->text);
  }
  const Vec2 at = Camera::WorldToScreen(f->transform.Position().xy() - Vec2(0.0f, kBelow));
  if (auto* rt = GetComponent<RectTransform>()) rt->anchoredPosition = Canvas::ScreenToCanvas(at);
}

}  // namespace aq
