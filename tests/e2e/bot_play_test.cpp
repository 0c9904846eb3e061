// The bot in real scenes, one skill at a time: it reads the shop as drawn, closes a lesson popup,
// keeps a hungry guppy alive, takes coins in one slide, shoots an alien, chooses pets and
// presses play. The checks look at the game's state; the bot only ever saw the screen.
#include <gtest/gtest.h>

#include <string>

#include "aliens/alien_cs.h"
#include "aqsim/bot.h"
#include "aqsim/bot_shop.h"
#include "aqsim/bot_view.h"
#include "fish/guppy.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "shell/canvas_options_menu.h"
#include "shell/game_manager.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

class BotPlay : public TankTest {
 protected:
  sim::Bot bot{sim::BotOptions{7, true}};

  // Frames of play with the bot's finger on the screen; stops early once done() holds.
  template <class Done>
  bool PlayUntil(Done done, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0);
    for (int i = 0; i < frames; ++i) {
      bot.Step(engine(), 1.0 / 60.0);
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  void Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
  }
  GameManager& MakeGameManager() {
    SceneObject& o = CreateObject("GameManager");
    DontDestroyOnLoad(&o);
    return *o.AddComponent<GameManager>();
  }
  const std::string& LastLoaded() { return engine().loadHistory.back(); }
};

TEST_F(BotPlay, ReadsTheShopBarAsDrawn) {
  SceneManager_Adventure& tank = Load("Adventure_Tank1_3");
  StepFrames(1);
  for (ShopSlot s : {ShopSlot::Slot1, ShopSlot::Slot2, ShopSlot::Slot3, ShopSlot::Slot4, ShopSlot::Gun, ShopSlot::Egg})
    tank.UnlockSlot(s);
  StepFrames(2);
  sim::BotView view;
  view.Look(engine());
  sim::ShopReading shop;
  sim::ReadShop(view, shop);
  EXPECT_EQ(shop.money, 200);
  struct Want {
    sim::Good good;
    int price, level;
  };
  for (const Want& w :
       {Want{sim::Good::Guppy, 100, 0}, Want{sim::Good::Food, 250, 0}, Want{sim::Good::MaxFeed, 300, 1},
        Want{sim::Good::Carnivore, 1000, 0}, Want{sim::Good::Gun, 500, 1}, Want{sim::Good::Egg, 2000, 0}}) {
    const sim::Offer* o = shop.Find(w.good);
    ASSERT_NE(o, nullptr) << "good " << static_cast<int>(w.good);
    EXPECT_EQ(o->price, w.price) << "good " << static_cast<int>(w.good);
    EXPECT_EQ(o->level, w.level) << "good " << static_cast<int>(w.good);
    EXPECT_TRUE(o->open);
  }
  // Hidden slots are not read: slot 5 was never revealed.
  EXPECT_EQ(shop.offers.size(), 6u);
}

TEST_F(BotPlay, ClosesTheLessonPopupItIsShown) {
  Load("Adventure_Tank1_1", 0.8f, true);
  SceneObject* lesson = Find("Canvas")->transform.Find("Dialogue_Feeding");
  ASSERT_NE(lesson, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return lesson->ActiveSelf() && Time::Scale() == 0.0f; }, 5.0))
      << "the lesson never paused the tank";
  EXPECT_TRUE(PlayUntil([&] { return !lesson->ActiveSelf(); }, 3.0)) << "the bot left the popup open";
  EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(BotPlay, KeepsAHungryGuppyFedUntilItGrows) {
  Load();
  StepFrames(1);
  Guppy_CS* g = Spawn("guppy", {0.0f, -0.5f})->GetComponent<Guppy_CS>();
  Ref<Guppy_CS> guppy = g;
  // A new guppy starves within half a minute unless fed.
  Play(70.0);
  ASSERT_TRUE(guppy) << "starved or gone";
  EXPECT_NE(guppy->FishStatus, 2);
  EXPECT_GE(guppy->GrowthMeter, 50) << "too few meals";
  EXPECT_LT(Tank().money, 200 + 1) << "it never paid for food";
}

TEST_F(BotPlay, TakesScatteredCoinsInOneSlideWithoutDroppingFood) {
  Load();
  StepFrames(1);
  for (float x : {-2.0f, -0.8f, 0.4f, 1.6f}) {
    SceneObject* c = Spawn("silver", {x, -0.4f + 0.1f * x});
    c->GetComponent<Body>()->SetGravityScale(0.0f);
  }
  StepFrames(1);
  int mostFood = 0;
  const bool taken = PlayUntil(
      [&] {
        mostFood = std::max(mostFood, Count("Food"));
        return Tank().money == 200 + 4 * 15;
      },
      3.0);
  EXPECT_TRUE(taken) << "money " << Tank().money;
  EXPECT_EQ(mostFood, 0);
  const auto figures = bot.Figures();
  EXPECT_EQ(figures[2].first, "bot.coins_touched");
  EXPECT_EQ(figures[2].second, "4");
}

TEST_F(BotPlay, ShootsAnAlienUntilItIsGone) {
  // With its schedule, which is what turns the tank to fighting while an alien is in.
  Load("Adventure_Tank1_3", 0.8f, true);
  StepFrames(1);
  Ref<Alien_CS> alien = Spawn("smallsylv", {1.5f, 0.3f})->GetComponent<Alien_CS>();
  ASSERT_TRUE(alien);
  const int health = alien->heathPoint;
  ClearSounds();
  EXPECT_TRUE(PlayUntil([&] { return !alien || alien->heathPoint <= 0; }, 15.0));
  // A shot takes ten: the bot kept its finger on the alien shot after shot.
  EXPECT_GE(PlayedCount("fx_laser"), health / 10);
  EXPECT_EQ(Count("Food"), 0) << "shots, not food, while the alien is in";
}

TEST_F(BotPlay, ResumesFromThePauseScreenRatherThanLeaving) {
  Load("Adventure_Tank1_3", 0.8f, true);
  StepFrames(1);
  auto* options = FindObject<Canvas_OptionsMenu_CS>();
  ASSERT_NE(options, nullptr);
  options->Open();  // as a lost focus would
  StepFrames(2);
  ASSERT_EQ(Time::Scale(), 0.0f);
  const size_t loads = engine().loadHistory.size();
  EXPECT_TRUE(PlayUntil([] { return Time::Scale() == 1.0f; }, 5.0)) << "still paused";
  Play(1.0);
  EXPECT_EQ(engine().loadHistory.size(), loads) << "left or restarted the tank: " << LastLoaded();
}

TEST_F(BotPlay, RestartsATankThatCannotGoOn) {
  SceneManager_Adventure& tank = Load("Adventure_Tank1_3", 0.8f, true);
  StepFrames(1);
  for (SceneObject* f : FindAllWithTag("Fish")) Destroy(f);
  tank.UpdateMoney(-tank.money);  // no fish and nothing to buy one with: game over
  const size_t loads = engine().loadHistory.size();
  ASSERT_TRUE(PlayUntil([&] { return engine().loadHistory.size() > loads; }, 10.0)) << "no restart";
  EXPECT_EQ(LastLoaded(), "Adventure_Tank1_3");
}

TEST_F(BotPlay, ChoosesThreePetsAndGoesOnToTheLastTank) {
  GameManager& gm = MakeGameManager();
  Prefs::SetInt("LevelPassed", 4);
  ASSERT_TRUE(LoadScene("03_Pet Chosse"));
  ASSERT_TRUE(PlayUntil([&] { return LastLoaded() == "Adventure_Tank1_5"; }, 20.0)) << LastLoaded();
  int chosen = 0;
  for (const Template* t : gm.pets) chosen += t != nullptr;
  EXPECT_EQ(chosen, 3);
}

TEST_F(BotPlay, PressesPlayOnTheMenuOnceTheSplashHasGone) {
  ASSERT_TRUE(LoadScene("01_Main Menu"));
  ASSERT_TRUE(PlayUntil([&] { return LastLoaded() == "Adventure_Tank1_1"; }, 20.0)) << LastLoaded();
  EXPECT_EQ(engine().loadHistory.size(), 3u) << "menu, loading screen, tank: no other screen on the way";
}

}  // namespace
}  // namespace aq::test
