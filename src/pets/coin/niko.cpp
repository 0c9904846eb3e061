#include "pets/coin/niko.h"

#include "pets/pet_tally.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/world.h"
#include "shell/pref_keys.h"
#include "tank/money_cs.h"

namespace aq {

bool Niko_CS::PlaceForScene(std::string_view name, Vec2& out) {
  // Tested in this order, so "Tank1" wins over any later match.
  static constexpr std::pair<std::string_view, Vec2> kByWorld[] = {
      {"Tank1", {-2.05f, -0.6f}}, {"Tank2", {-1.18f, 0.33f}}, {"Tank3", {-1.48f, -0.68f}}, {"Tank4", {-2.39f, 0.06f}}};
  for (const auto& [part, place] : kByWorld)
    if (name.find(part) != std::string_view::npos) {
      out = place;
      return true;
    }
  return false;
}

bool Niko_CS::PlaceForBackdrop(int backdrop, Vec2& out) {
  static constexpr Vec2 kByBackdrop[] = {{-2.05f, -0.6f}, {-1.18f, 0.33f}, {1.92f, 0.4f},
                                         {-1.48f, -0.68f}, {-2.39f, 0.06f}, {-1.3f, 0.12f}};
  if (backdrop < 1 || backdrop > 6) return false;
  out = kByBackdrop[backdrop - 1];
  return true;
}

void Niko_CS::OnCreate() {
  anim = GetComponent<Animator>();
  au = GetComponent<AudioSource>();
  const std::string& scene = Scenes::ActiveName();
  if (Vec2 p; PlaceForScene(scene, p)) GetTransform().SetPosition(Vec3(p));
  if (scene.find("Virtual Tank") != std::string::npos) {
    IsInVirtualTank = true;
    Invoke("VirtualTankPositionCheck", 0.0, &Niko_CS::VirtualTankPositionCheck);
  }
  isOpen = false;
  HasPearl = false;
  HatchTimer = kFirstHatch;
  CloseTimer = kOpenTime;
  if (auto* r = GetComponent<SpriteRenderer>()) r->sortingOrder = -1;
  SetTapArea();
}

void Niko_CS::Frame() {
  const float dt = Time::Delta();
  HatchTimer -= dt;
  if (HatchTimer <= 0.0f && !isOpen) {
    isOpen = true;
    HasPearl = true;
    SetLayer("Money");
    if (AudioSource* s = au.Get()) s->PlayOneShot(nikoOpen);
    if (Animator* a = anim.Get()) a->Play("niko_open_pearl");
    SetTapArea();
  }
  if (!isOpen) return;
  CloseTimer -= dt;
  if (CloseTimer > 0.0f) return;
  // A pearl not taken by now is lost with the closing.
  if (AudioSource* s = au.Get()) s->PlayOneShot(nikoClose);
  if (Animator* a = anim.Get()) a->Play(HasPearl ? "niko_close_pearl" : "niko_close");
  isOpen = false;
  HasPearl = false;
  HatchTimer = kNextHatch;
  CloseTimer = kOpenTime;
  SetLayer("Default");
  SetTapArea();
}

void Niko_CS::OnPointerClick(PointerEvent&) {
  if (!HasPearl || !PearlPrefab) return;
  HasPearl = false;
  SetTapArea();
  Pearl = Instantiate(*PearlPrefab, Object());
  if (SceneObject* p = Pearl.Get(); p && IsInVirtualTank)
    if (auto* m = p->GetComponent<Money_CS>()) m->MoneyValue = kVirtualPearlValue;
  if (Animator* a = anim.Get()) a->Play("niko_open", 0, 0.9f);
  SetLayer("Default");
  StartRoutine(SendPearl(Pearl));
}

Routine Niko_CS::SendPearl(Ref<SceneObject> pearl) {
  co_await NextFrame();
  SceneObject* p = pearl.Get();
  if (!p) co_return;
  // It leaves the shell: the flight to the counter is its own, not the clam's.
  p->transform.SetParent(nullptr, true);
  pet_tally::Collect(*p);
}

void Niko_CS::SetTapArea() {
  // Only a clam holding out its pearl takes a tap: otherwise the tap is for the water behind it
  // (food, or a shot at an alien passing the clam).
  if (auto* c = GetComponent<Collider>()) c->SetEnabled(HasPearl);
}

void Niko_CS::SetLayer(std::string_view layer) {
  if (auto* r = GetComponent<SpriteRenderer>()) r->SetSortingLayer(std::string(layer));
}

void Niko_CS::VirtualTankPositionCheck() {
  if (Vec2 p; PlaceForBackdrop(Prefs::GetInt(keys::kVtBackground), p)) GetTransform().SetPosition(Vec3(p));
}

}  // namespace aq
