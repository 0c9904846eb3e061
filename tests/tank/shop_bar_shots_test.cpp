// Every tank's shop with all its slots open, drawn by the software renderer at a phone's and a
// tablet's size: each open slot must draw over its locked back. The pictures are written to
// $AQ_SHOP_SHOTS (or the temp folder) for a person to look at.
#include <cstdlib>
#include <filesystem>

#include "platform/camera.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_shot.h"
#include "shop_test.h"

namespace aq::test {
namespace {

using S = ShopSlot;

struct ShotSize {
  const char* name;
  int w, h;
};
constexpr ShotSize kSizes[] = {{"phone", 2340, 1080}, {"tablet", 2048, 1536}};

std::filesystem::path ShotDir() {
  const char* env = std::getenv("AQ_SHOP_SHOTS");
  std::filesystem::path dir = env && *env ? env : std::filesystem::temp_directory_path() / "aq_shop_shots";
  std::filesystem::create_directories(dir);
  return dir;
}

class ShopShotTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    std::string error;
    ASSERT_TRUE(Fonts::Init(std::string(AQ_ASSET_DIR) + "/fonts")) << "fonts";
    ASSERT_TRUE(InitHeadlessSdl(error)) << error;
  }
  // The slot's rectangle in pixels of a w x h screen (y down).
  static SDL_Rect PixelRect(SceneObject* slot, int w, int h) {
    Camera::SetScreenSize(w, h);
    const Rect r = slot->GetComponent<RectTransform>()->CanvasRect();
    const Vec2 a = Canvas::CanvasToScreen({r.x, r.y + r.h}), b = Canvas::CanvasToScreen({r.x + r.w, r.y});
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x), static_cast<int>(b.y - a.y)};
  }
  // Share of the pixels inside the rectangle that differ between two pictures.
  static double Changed(const SoftwareTarget& a, const SoftwareTarget& b, SDL_Rect r) {
    int changed = 0, total = 0;
    for (int y = r.y; y < r.y + r.h; y += 2)
      for (int x = r.x; x < r.x + r.w; x += 2, ++total) changed += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    return total ? static_cast<double>(changed) / total : 0.0;
  }
};
class ShopBarShots : public ShopShotTest, public ::testing::WithParamInterface<TankRow> {};

TEST_P(ShopBarShots, EveryOpenSlotShowsItsGoodsAtPhoneAndTabletSizes) {
  const TankRow& row = GetParam();
  auto& tank = Open(std::string(row.scene));
  NoLessons();
  const int oldW = Camera::ScreenWidth(), oldH = Camera::ScreenHeight();
  std::vector<S> open;
  for (int i = 0; i < kShopSlotCount; ++i) {
    const auto s = static_cast<S>(i);
    // Slots 4 and 5 open only where they sell something.
    if ((s == S::Slot4 && !tank.Slot4Clone) || (s == S::Slot5 && !tank.Slot5Clone)) continue;
    open.push_back(s);
  }
  std::vector<std::unique_ptr<SoftwareTarget>> locked;
  for (const ShotSize& size : kSizes) {
    locked.push_back(std::make_unique<SoftwareTarget>(size.w, size.h));
    ASSERT_TRUE(locked.back()->Ok());
    locked.back()->Draw(engine());
  }
  for (S s : open) tank.UnlockSlot(s);
  StepSeconds(1.0);  // the slots have dropped into place
  const std::string tankName = std::string(row.scene).substr(std::string("Adventure_").size());
  for (size_t k = 0; k < std::size(kSizes); ++k) {
    const ShotSize& size = kSizes[k];
    SoftwareTarget shot(size.w, size.h);
    shot.Draw(engine());
    std::string error;
    const auto path = ShotDir() / ("shop_" + tankName + "_" + size.name + ".png");
    EXPECT_TRUE(shot.SavePng(path.string(), error)) << error;
    for (S s : open) {
      const double changed = Changed(*locked[k], shot, PixelRect(Slot(s), size.w, size.h));
      EXPECT_GT(changed, 0.3) << row.scene << " " << SlotName(s) << " at " << size.name;
    }
  }
  Camera::SetScreenSize(oldW, oldH);
}

std::vector<TankRow> AdventureTanks() {
  std::vector<TankRow> rows;
  for (const TankRow& r : TankTable())
    if (r.world >= 1) rows.push_back(r);
  return rows;
}
INSTANTIATE_TEST_SUITE_P(Shop, ShopBarShots, ::testing::ValuesIn(AdventureTanks()),
                         [](const auto& info) { return std::string(info.param.scene); });

// The bar later in a tank: food and food limit at MAX, the gun at level 7, two egg pieces.
TEST_F(ShopShotTest, UpgradesShowOnTheBar) {
  auto& tank = Open("Adventure_Tank1_5");
  Reveal({S::Slot1, S::Slot2, S::Slot3, S::Slot4, S::Slot5, S::Gun, S::Egg});
  SetMoney(100000);
  for (int i = 0; i < 2; ++i) TapUi(SlotButton(S::Slot2));
  for (int i = 0; i < 9; ++i) TapUi(SlotButton(S::Slot3));
  for (int i = 0; i < 6; ++i) TapUi(SlotButton(S::Gun));
  for (int i = 0; i < 2; ++i) TapUi(SlotButton(S::Egg));
  StepSeconds(1.0);
  EXPECT_EQ(PriceText(S::Slot2), "MAX");
  EXPECT_EQ(PriceText(S::Slot3), "MAX");
  EXPECT_EQ(tank.weaponLevel, 7);
  EXPECT_EQ(tank.EggState, 2);
  const int oldW = Camera::ScreenWidth(), oldH = Camera::ScreenHeight();
  for (const ShotSize& size : kSizes) {
    SoftwareTarget shot(size.w, size.h);
    ASSERT_TRUE(shot.Ok());
    shot.Draw(engine());
    std::string error;
    EXPECT_TRUE(shot.SavePng((ShotDir() / (std::string("shop_upgraded_") + size.name + ".png")).string(), error))
        << error;
  }
  Camera::SetScreenSize(oldW, oldH);
}

}  // namespace
}  // namespace aq::test
