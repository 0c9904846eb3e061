// The software painter's sheets: what it keeps of each baked sheet reads the same pixels SDL_image
// decodes, palette sheets stay one byte a pixel, and the true-colour backdrops read their picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/assets.h"
#include "platform/sdl/sdl_sheet_pixels.h"
#include "platform/sdl/sdl_shot.h"

namespace aq {
namespace {

// SDL_image's straight RGBA at (x, y), premultiplied the way the painter keeps it.
uint32_t Decoded(SDL_Surface* s, int x, int y) {
  // Steps four bytes a pixel, so the surface must be in a 32-bit format. Rows advance by `pitch`,
  // which can be longer than the width times four.
  Uint32 raw = 0;
  std::memcpy(&raw, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
  // A fully clear pixel is zero in every channel, whatever colour the file holds beneath it.
  if (a == 0) return 0;
  // Adding 127 rounds to the nearest step: 201 at alpha 128 gives 25855 / 255 = 101, where plain
  // division would give 100.
  auto pm = [a](Uint8 c) { return static_cast<uint32_t>((c * a + 127) / 255); };
  return static_cast<uint32_t>(a) << 24 | pm(r) << 16 | pm(g) << 8 | pm(b);
}

// Allows one step of rounding in each channel. The bytes are compared one by one because 0x00FF
// and 0x0100 differ by one as numbers but by 255 in the lowest channel.
bool Close(uint32_t p, uint32_t q) {
  for (int shift : {24, 16, 8, 0})
    if (std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)) > 1) return false;
  return true;
}

class SheetPixelsRead : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(InitHeadlessSdl(error)) << error;
    // The backdrop serves as the sign that the sheets are loaded, so later tests in the same
    // process skip the load.
    if (!Assets::GetSprite("bg_world1")) Assets::Load();
  }
  // Returns the list's own entry, not a copy, or null for an unknown name; the tests assert on
  // that before using it.
  static const SpriteSheet* Sheet(std::string_view name) {
    for (const SpriteSheet& s : Assets::Sheets())
      if (s.name == name) return &s;
    return nullptr;
  }
};

TEST_P(SheetPixelsRead, SamePixelsAsSdlImageAtEverySprite) {
  const SpriteSheet* sheet = Sheet(GetParam());
  ASSERT_NE(sheet, nullptr) << GetParam();
  SheetPixels pixels(sheet->imagePath);
  std::string error;
  ASSERT_TRUE(pixels.Open(error)) << error;
  SDL_Surface* sdl = IMG_Load(sheet->imagePath.c_str());
  ASSERT_NE(sdl, nullptr);
  ASSERT_EQ(pixels.Width(), sdl->w);
  ASSERT_EQ(pixels.Height(), sdl->h);
  // A grid of points over the whole sheet.
  int checked = 0, wrong = 0;
  // Both strides are prime, so the points fall at varied offsets inside any regular grid of
  // sprites.
  for (int y = 7; y < sdl->h; y += 97)
    for (int x = 5; x < sdl->w; x += 89) {
      // Cuts the sampled box at the sheet's edge. On a sheet 1024 wide, x = 984 leaves rw = 40,
      // and the far corner reads column 1023, the last one.
      const int rw = std::min(160, sdl->w - x), rh = std::min(120, sdl->h - y);
      const SheetView v = pixels.View();
      ASSERT_TRUE(v.Ok());
      for (auto [dx, dy] : {std::pair{0, 0}, std::pair{rw - 1, rh - 1}, std::pair{rw / 2, rh / 3}}) {
        ++checked;
        // Mismatches are counted, not reported singly, so a wrong decode gives one total instead
        // of a failure for each point.
        if (!Close(v.At(x + dx, y + dy), Decoded(sdl, x + dx, y + dy))) ++wrong;
      }
    }
  SDL_FreeSurface(sdl);
  // Guards against a pass that compared almost nothing: with three samples a point, at least
  // eleven grid points are needed.
  EXPECT_GT(checked, 30);
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(, SheetPixelsRead, ::testing::Values("ui", "items", "fx", "fish_guppy", "alien2", "pet_wadsworth",
                                                                 "portraits", "pet_effects"),
                         [](const auto& info) { return std::string(info.param); });

// A plain TEST_F on the parameterised fixture gets SetUp and Sheet but has no parameter, so
// GetParam must not be called here.
TEST_F(SheetPixelsRead, PaletteSheetsStayOneByteAPixel) {
  const SpriteSheet* fish = Sheet("fish_guppy");
  ASSERT_NE(fish, nullptr);
  SheetPixels pixels(fish->imagePath);
  std::string error;
  ASSERT_TRUE(pixels.Open(error)) << error;
  const SheetView v = pixels.View();
  ASSERT_TRUE(v.Ok());
  EXPECT_NE(v.index, nullptr);
  const size_t area = static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height());
  // The allowance is fixed while the area grows. A 1000 by 1000 sheet may hold 1,001,024 bytes,
  // far below the 4,000,000 that four bytes a pixel would take.
  EXPECT_LE(pixels.Bytes(), area + 1024);
}

TEST_F(SheetPixelsRead, BackdropsReadTheirPicture) {
  for (const char* name : {"bg_world1", "bg_menu"}) {
    SCOPED_TRACE(name);
    const SpriteSheet* sheet = Sheet(name);
    ASSERT_NE(sheet, nullptr);
    SheetPixels pixels(sheet->imagePath);
    std::string error;
    ASSERT_TRUE(pixels.Open(error)) << error;
    SDL_Surface* sdl = IMG_Load(sheet->imagePath.c_str());
    ASSERT_NE(sdl, nullptr);
    const Sprite* s = Assets::GetSprite(name);
    ASSERT_NE(s, nullptr);
    // Drawn twice, kept once.
    for (int pass = 0; pass < 2; ++pass) {
      const SheetView v = pixels.View();
      ASSERT_TRUE(v.Ok());
      EXPECT_EQ(v.w, pixels.Width());
      EXPECT_EQ(v.h, pixels.Height());
      for (auto [fx, fy] :
           {std::pair{0.0f, 0.0f}, std::pair{0.5f, 0.5f}, std::pair{0.99f, 0.99f}, std::pair{0.2f, 0.8f}}) {
        // Sprite coordinates are offsets into the sheet. The largest fraction is 0.99 and the cast
        // truncates, so the point stays inside the sprite: a width of 1280 gives column 1267.
        const int x = s->x + static_cast<int>(fx * s->w), y = s->y + static_cast<int>(fy * s->h);
        EXPECT_TRUE(Close(v.At(x, y), Decoded(sdl, x, y))) << x << "," << y;
      }
    }
    SDL_FreeSurface(sdl);
    // Checked after both passes, so a second full copy made by the repeated View would go over
    // four bytes a pixel.
    EXPECT_LE(pixels.Bytes(), static_cast<size_t>(pixels.Width()) * pixels.Height() * 4);
  }
}

TEST(SheetPixelsFile, MissingOrBrokenFilesFailToOpen) {
  std::string error;
  EXPECT_FALSE(SheetPixels("/nonexistent/sheet.png").Open(error));
  // The message has to name the path, so that a failed load can be traced to its file.
  EXPECT_NE(error.find("/nonexistent/sheet.png"), std::string::npos);
  const std::string bad = ::testing::TempDir() + "/aq_not_a_png.png";
  if (FILE* f = std::fopen(bad.c_str(), "wb")) {
    std::fputs("these bytes are no picture", f);
    std::fclose(f);
  }
  // Without this, text left from the first failure would satisfy the check for a message below.
  error.clear();
  EXPECT_FALSE(SheetPixels(bad).Open(error));
  EXPECT_NE(error, "");
  std::remove(bad.c_str());
}

}  // namespace
}  // namespace aq
