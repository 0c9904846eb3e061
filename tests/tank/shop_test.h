#pragma once
// A tank's shop under test: opens a real tank scene, sets its money, taps the bar's buttons as a
// finger would and puts creatures of a chosen kind and size into the tank.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fish/guppy.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/game_manager.h"
#include "tank/shop_reveal_rules.h"
#include "tank/shop_stock.h"
#include "tank/tank_table.h"
#include "tank/tank_test.h"

namespace aq::test {

inline constexpr const char* kShopSlotNames[] = {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "SlotGun", "SlotEgg"};
inline const char* SlotName(ShopSlot s) { return kShopSlotNames[static_cast<int>(s)]; }

class ShopTest : public TankTest {
 protected:
  // Loads the tank and runs its creation hooks (the shop's set-up included).
  SceneManager_Adventure& Open(const std::string& scene = kPlainTank) {
    auto& tank = Load(scene);
    StepFrames(1);
    return tank;
  }
  // Loads the tank with a game manager as the menu leaves it (on the run asked for), found by the
  // tank's creation. It is made after the load, which takes out what is not the tank's own.
  SceneManager_Adventure& OpenWithGameManager(const std::string& scene, bool challenge) {
    auto& tank = Load(scene);
    SceneObject& o = CreateObject("GameManager");
    DontDestroyOnLoad(&o);
    o.AddComponent<GameManager>()->ChallengeMode = challenge;
    StepFrames(1);
    return tank;
  }
  GameManager* Manager() { return FindObject<GameManager>(); }
  void SetMoney(int amount) { Tank().UpdateMoney(amount - Tank().money); }
  // Takes out Tank 1-1's lesson popups, which would pause the tank after two seconds.
  void NoLessons() {
    if (SceneObject* cues = Find("LessonCues")) Destroy(cues);
  }

  // Presses and releases at the centre of a UI object, one frame apart.
  void TapUi(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    auto* rt = o->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr) << o->name;
    const Vec2 px = Canvas::CanvasToScreen(rt->CanvasRect().Center());
    PressScreen(px);
    StepFrames(1);
    ReleaseScreen(px);
    StepFrames(1);
  }

  SceneObject* Slot(ShopSlot s) {
    SceneObject* bar = Find("MenuBar");
    return bar ? bar->transform.Find(SlotName(s)) : nullptr;
  }
  // The button a finger presses on a slot: the stocked copy on slots 1, 4, 5, the slot's own
  // button elsewhere.
  SceneObject* SlotButton(ShopSlot s) {
    SceneObject* slot = Slot(s);
    if (!slot) return nullptr;
    for (SceneObject* c : slot->Children())
      if (!c->IsDestroyed() && c->GetComponent<Button>()) return c;
    return nullptr;
  }
  Label* PriceOf(ShopSlot s) {
    SceneObject* b = SlotButton(s);
    SceneObject* t = b ? b->transform.Find("Text_Price") : nullptr;
    return t ? t->GetComponent<Label>() : nullptr;
  }
  std::string PriceText(ShopSlot s) {
    Label* l = PriceOf(s);
    return l ? l->text : "<none>";
  }
  // Unlocks and waits for the slot's buttons to be created.
  void Reveal(std::initializer_list<ShopSlot> slots) {
    for (ShopSlot s : slots) Tank().UnlockSlot(s);
    StepFrames(1);
  }
  std::vector<ShopSlot> Revealed() {
    std::vector<ShopSlot> out;
    for (int i = 0; i < kShopSlotCount; ++i) {
      const auto s = static_cast<ShopSlot>(i);
      if (Tank().IsSlotUnlocked(s)) out.push_back(s);
    }
    return out;
  }

  // A guppy that shows the growth state: fed and created, so it stays as it is for a while.
  SceneObject* GuppyIn(int state) {
    SceneObject* o = Spawn("guppy", {0.0f, -0.5f});
    EXPECT_NE(o, nullptr);
    if (!o) return nullptr;
    StepFrames(1);
    auto* g = o->GetComponent<Guppy_CS>();
    g->FishState = state;
    g->HungryMeter = 60.0f;
    if (auto* a = o->GetComponent<Animator>()) a->SetInteger("State", state);
    return o;
  }
  // A live creature made from a template of that name. Creatures still to come have no template
  // yet: a stand-in of the same name (not registered) is made instead.
  SceneObject* CreatureFrom(std::string_view templateName, int animState = 0) {
    SceneObject* o = nullptr;
    if (const Template* t = Templates::Find(templateName)) {
      o = Instantiate(*t, Vec3(0.0f, -1.0f));
    } else {
      standIns_.push_back(std::make_unique<Template>(Template{std::string(templateName), [](SceneObject& s) {
                                                               s.SetTag("Fish");
                                                               s.AddComponent<Animator>();
                                                             }}));
      o = Instantiate(*standIns_.back(), Vec3(0.0f, -1.0f));
    }
    if (animState)
      if (auto* a = o->GetComponent<Animator>()) a->SetInteger("State", animState);
    return o;
  }
  SceneObject* FirstNamed(const std::string& name) {
    for (SceneObject* o : engine().AllObjects())
      if (!o->IsDestroyed() && o->name == name) return o;
    return nullptr;
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (SceneObject* o : engine().AllObjects()) n += !o->IsDestroyed() && o->name == name ? 1 : 0;
    return n;
  }

  std::vector<std::unique_ptr<Template>> standIns_;
};

}  // namespace aq::test
