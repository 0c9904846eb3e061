// The money droppers and the magic pets: Vert, Shrapnel, Nostradamus, Blip and Presto.
#include "aliens/alien_cs.h"
#include "pet_test.h"
#include "pets/special/blip.h"
#include "pets/special/nostradamus.h"
#include "pets/special/presto.h"
#include "pets/special/shrapnel.h"
#include "pets/special/vert.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "tank/money_cs.h"
#include "tank/tank_links.h"

namespace aq::test {
namespace {

// The fixture adds lookups by component and by exact object name, and puts the time scale back
// after each test. The tests mostly cut a pet's timer short or wait for its own delay, then read
// the result from the tank, the aliens or the objects created.
class PetMagic : public PetTest {
 protected:
  template <class T>
  T* Pet(const std::string& name) {
    SceneObject* o = PetObject(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The name must match in full, with "(Clone)" for copies of a template. Objects already
  // destroyed but still listed are left out.
  int Count(const std::string& objectName) {
    int n = 0;
    for (SceneObject* o : AllObjects()) n += o->name == objectName && !o->IsDestroyed();
    return n;
  }
  // Presto's menu stops time. A test that ends with it open would otherwise leave the next one
  // standing still.
  void TearDown() override {
    Time::SetScale(1.0f);
    PetTest::TearDown();
  }
};

TEST_F(PetMagic, VertDropsGoldInTanksAndGoldShellsInTheVirtualTankMoreSlowly) {
  const struct {
    bool virtualTank;
    int lo, hi;
  } cases[] = {{false, 7, 9}, {true, 18, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.virtualTank);
    EnterTank({"vert"});
    ClearCreatures();
    auto* v = Pet<Vert_CS>("vert");
    // Set after the pet has drawn its first wait, so the flag only affects the coin and the wait
    // drawn after it.
    v->IsInVirtualTank = c.virtualTank;
    EXPECT_GE(v->MoneyDropTimer, 7.0f);  // the first drop comes after 7 to 9 s either way
    EXPECT_LE(v->MoneyDropTimer, 9.0f);
    // Runs out within the single 0.02 s step below, which gives exactly one drop and a new wait.
    v->MoneyDropTimer = 0.01f;
    StepPhysics(1);
    EXPECT_EQ(Count(c.virtualTank ? "shell_3(Clone)" : "gold(Clone)"), 1);
    EXPECT_GE(v->MoneyDropTimer, static_cast<float>(c.lo));
    EXPECT_LE(v->MoneyDropTimer, static_cast<float>(c.hi));
  }
}

TEST_F(PetMagic, ShrapnelBombIsWorthFiveShellsOnlyInTheVirtualTank) {
  // The ordinary value is read from a throwaway copy, so the test holds no number that would have
  // to follow the template.
  const int templateValue = [] {
    SceneObject* probe = Instantiate("bomb");
    const int v = probe->GetComponent<Money_CS>()->MoneyValue;
    Destroy(probe);
    return v;
  }();
  for (bool virtualTank : {true, false}) {
    SCOPED_TRACE(virtualTank);
    SceneManager_Adventure& tank = EnterTank({"shrapnel"});
    ClearCreatures();
    // Shrapnel goes by the tank's flag, where Vert goes by one of its own.
    tank.isVirtualTankMode = virtualTank;
    Pet<Shrapnel_CS>("shrapnel")->MoneyDropTimer = 0.01f;
    StepPhysics(1);
    SceneObject* bomb = Find("bomb(Clone)");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->GetComponent<Money_CS>()->MoneyValue, virtualTank ? Shrapnel_CS::kVirtualValue : templateValue);
  }
}

TEST_F(PetMagic, NostradamusSlowNeverOutlivesItsFiveSeconds) {
  // A fight's first sneeze comes 1 s in and slows for 5 s.
  const struct {
    const char* what;
    float extraSneezeAt;  // a second sneeze overlapping the first; < 0: none
    bool removeNostradamus;
    // Seconds from the start at which speed must return. A second sneeze at 3 s starts a new five
    // seconds and moves the end from 6 to 8; the first sneeze's end must not cut it short.
    double slowUntil;
  } cases[] = {
      {"one sneeze", -1.0f, false, 6.0},
      {"two sneezes overlapping", 3.0f, false, 8.0},
      {"nostradamus removed mid-slow", -1.0f, true, 6.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EnterTank({"nostradamus"});
    ClearCreatures();
    auto* n = Pet<Nostradamus_CS>("nostradamus");
    auto* alien = Spawn("sylv", {2.0f, 1.0f})->GetComponent<Alien_CS>();
    // Read before the first sneeze, as the speed to be given back.
    const float own = alien->speed;
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(alien->speed, Nostradamus_CS::kCrawlSpeed);
    // The alien must get its speed back at 6 s even though the pet that slowed it is gone.
    if (c.removeNostradamus) Destroy(&n->Object());
    if (c.extraSneezeAt > 0.0f) {
      StepSeconds(c.extraSneezeAt - 2.0);
      n->SneezeOfPower();
    }
    // Stops 0.3 s before the end and then 0.3 s after it. One sneeze: 6.0 - 0.3 - 2.0 = 3.7 s
    // more, so the checks fall at 5.7 and 6.3 s. Two sneezes: 8.0 - 0.3 - 3.0 = 4.7 s more, so at
    // 7.7 and 8.3 s.
    StepSeconds(c.slowUntil - 0.3 - (c.extraSneezeAt > 0.0f ? c.extraSneezeAt : 2.0));
    EXPECT_FLOAT_EQ(alien->speed, Nostradamus_CS::kCrawlSpeed);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(alien->speed, own);
  }
}

TEST_F(PetMagic, NostradamusSneezesOneSecondIntoEachFight) {
  SceneManager_Adventure& tank = EnterTank({"nostradamus"});
  ClearCreatures();
  auto* n = Pet<Nostradamus_CS>("nostradamus");
  // The second round shows that the end of a fight readies him for the next.
  for (int fight = 0; fight < 2; ++fight) {
    SCOPED_TRACE(fight);
    SceneObject& stand = CreateObject("Alien");
    stand.SetTag("Enemy");
    stand.transform.SetPosition({2.5f, 1.0f, 0.0f});
    StepFrames(1);
    ASSERT_EQ(tank.actionMode, "Fighting");
    StepPhysics(2);
    EXPECT_TRUE(n->isSneezing);
    ClearSounds();
    // The fight is now about 0.85 s old, too early for the sneeze; 0.4 s more takes it past the
    // one second.
    StepSeconds(0.8);
    EXPECT_EQ(PlayedCount("fx_sneeze"), 0);
    StepSeconds(0.4);
    EXPECT_EQ(PlayedCount("fx_sneeze"), 1);
    Destroy(&stand);
    StepFrames(3);
    EXPECT_FALSE(n->isSneezing);
  }
}

TEST_F(PetMagic, BlipOpensTheShopAfterFiveSecondsWhereItMay) {
  const struct {
    const char* tank;
    bool challenge;
  } cases[] = {{"Adventure_Tank1_3", false}, {"Adventure_Tank1_3", true}, {"Adventure_Tank2_1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tank << " challenge " << c.challenge);
    EnterMenu();
    GameManager* gm = Manager();
    ASSERT_NE(gm, nullptr);
    // Mode and pets are set before the tank is loaded, because it creates its pets from the
    // manager's list as it starts.
    gm->ChallengeMode = c.challenge;
    gm->pets = {Templates::Find("blip")};
    ASSERT_TRUE(LoadScene(c.tank));
    StepFrames(1);
    SceneManager_Adventure& tank = *FindObject<SceneManager_Adventure>();
    EXPECT_FALSE(tank.hasBlipInScene);
    StepSeconds(4.5);
    EXPECT_FALSE(tank.hasBlipInScene);
    StepSeconds(1.0);
    EXPECT_TRUE(tank.hasBlipInScene);
    for (ShopSlot s : {ShopSlot::Slot1, ShopSlot::Slot2, ShopSlot::Slot3, ShopSlot::Gun, ShopSlot::Egg})
      EXPECT_TRUE(tank.IsSlotUnlocked(s)) << static_cast<int>(s);
    // Slots 4 and 5 have to be open only in tanks that have them on screen.
    EXPECT_EQ(tank.IsSlotUnlocked(ShopSlot::Slot4), tank.Slot4ObjectUI != nullptr);
    EXPECT_EQ(tank.IsSlotUnlocked(ShopSlot::Slot5), tank.Slot5ObjectUI != nullptr);
    // The aim mark is asked of a live Blip.
    EXPECT_NE(tank_links::FindAimMark(), nullptr);
    Destroy(PetObject("blip"));
    StepFrames(1);
    EXPECT_EQ(tank_links::FindAimMark(), nullptr);
    // The manager outlives the scene, so the mode would carry over into the next case.
    gm->ChallengeMode = false;
  }
}

TEST_F(PetMagic, BlipOnlySwimsInTheBossRoomAndTheVirtualTank) {
  for (const char* scene : {"Adventure_Tank_BossRoom", "10_Virtual Tank"}) {
    SCOPED_TRACE(scene);
    if (!Scenes::Find(scene)) continue;  // the virtual tank comes with its own work
    ASSERT_TRUE(LoadScene(scene));
    StepFrames(1);
    auto* tank = FindObject<SceneManager_Adventure>();
    std::vector<bool> before;
    // Records each slot before Blip comes in. A scene without an adventure manager leaves the list
    // empty, and there only Blip's survival is checked.
    for (int k = 0; tank && k < kShopSlotCount; ++k) before.push_back(tank->IsSlotUnlocked(static_cast<ShopSlot>(k)));
    ASSERT_NE(Instantiate("blip"), nullptr);
    // Past the five seconds after which Blip opens the shop elsewhere.
    StepSeconds(6.0);
    ASSERT_NE(PetObject("blip"), nullptr);
    if (!tank) continue;
    EXPECT_FALSE(tank->hasBlipInScene);
    for (int k = 0; k < kShopSlotCount; ++k) EXPECT_EQ(tank->IsSlotUnlocked(static_cast<ShopSlot>(k)), before[static_cast<size_t>(k)]) << k;
  }
}

TEST_F(PetMagic, PrestoMenuPausesOnceAndTurnsIntoThePetPicked) {
  EnterTank({"stinky", "presto"});
  ClearCreatures();
  auto* p = Pet<Presto_CS>("presto");
  StepPhysics(2);
  Tap(p->swim.Position());
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(p->MenuOpen());
  // Opening the menu moves Presto to the middle of the tank.
  EXPECT_EQ(p->swim.Position(), Vec2{});
  // Tapped again while paused: nothing more happens.
  p->OpenMenu();
  EXPECT_TRUE(p->MenuOpen());
  EXPECT_EQ(Time::Scale(), 0.0f);
  // A press on the tank beside the menu is swallowed: no food drops.
  Tap({-5.5f, -2.5f});
  EXPECT_TRUE(p->MenuOpen());
  EXPECT_EQ(FindWithTag("Food"), nullptr);
  int buttons = 0;
  Button* stinky = nullptr;
  for (PrestoPetButton_CS* b : FindAll<PrestoPetButton_CS>()) {
    ++buttons;
    // Each button's object carries the name of the pet it offers.
    if (b->Object().name == "stinky") stinky = b->GetComponent<Button>();
  }
  EXPECT_EQ(buttons, Presto_CS::kOfferedPets);
  ASSERT_NE(stinky, nullptr);
  stinky->Click();
  StepFrames(1);
  EXPECT_FALSE(p->MenuOpen());
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(Count("stinky(Clone)"), 2);  // the chosen one and Presto's
  StepPhysics(5);
  const Vec2 pet = p->currentPet->transform.Position().xy();
  // Once turned, Presto rides a fixed distance below the pet's centre, so taps on the pet's lower
  // edge still reach it.
  EXPECT_NEAR(p->swim.Position().y, pet.y - Presto_CS::kRideBelow, 1e-4f);
  // Tapped again at its lower edge, then cancelled: the pet stays what it was, where it was.
  p->OpenMenu();
  EXPECT_TRUE(p->MenuOpen());
  p->CanvasButtonCancel();
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(Count("stinky(Clone)"), 2);
  // An exact comparison works because no step runs between opening the menu and cancelling it.
  EXPECT_EQ(p->currentPet->transform.Position().xy(), pet);
}

TEST_F(PetMagic, PrestosNameStandsUnderItThenOnThePetAndATapThereOpensTheMenu) {
  EnterTank({"presto"});
  ClearCreatures();
  auto* p = Pet<Presto_CS>("presto");
  SceneObject* name = Find("Text_PrestoName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<Label>()->text, "Presto");
  // Where the name is drawn, as a world point.
  auto shownAt = [&] {
    const Rect r = name->GetComponent<RectTransform>()->CanvasRect();
    return Camera::ScreenToWorld(Canvas::CanvasToScreen(r.Center()));
  };
  // Under Presto's centre before it turns, under the pet's after.
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned into stinky" : "itself");
    if (turned) {
      p->OpenMenu();
      EXPECT_FALSE(name->ActiveInHierarchy()) << "the menu hides the name";
      // Turns Presto directly, without going through a menu button.
      p->CreatePet(*Templates::Find("stinky"));
    }
    StepPhysics(3);
    // The frame comes after the physics steps so that the name can catch up with where they moved
    // the pet.
    StepFrames(1);
    const SceneObject* under = turned ? p->currentPet.Get() : &p->Object();
    ASSERT_NE(under, nullptr);
    ASSERT_TRUE(name->ActiveInHierarchy());
    const Vec2 at = shownAt();
    EXPECT_NEAR(at.x, under->transform.Position().x, 0.02f);
    EXPECT_NEAR(at.y, under->transform.Position().y - Presto_CS::kNameBelow, 0.02f);
    // The name lies on Presto's tap area, hidden or not.
    Tap(at);
    EXPECT_TRUE(p->MenuOpen());
    // Also starts time again; the next round's OpenMenu would do nothing while it stands still.
    p->CanvasButtonCancel();
  }
  Destroy(&p->Object());
  StepFrames(1);
  EXPECT_EQ(Find("Text_PrestoName"), nullptr) << "the name goes with Presto";
}

TEST_F(PetMagic, PrestoIgnoresTapsWhileTheGameIsPaused) {
  EnterTank({"presto"});
  ClearCreatures();
  auto* p = Pet<Presto_CS>("presto");
  // Time is stopped by the test and not by the menu, as another pause would do it; TearDown starts
  // it again.
  Time::SetScale(0.0f);
  p->OpenMenu();
  EXPECT_FALSE(p->MenuOpen());
}

}  // namespace
}  // namespace aq::test
