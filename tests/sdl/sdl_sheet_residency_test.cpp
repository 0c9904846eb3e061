// Sheets as textures: loaded when a frame first draws them (several at once side by side), freed
// once idle, and loaded again when drawn again, so memory follows what the scene shows; while
// streaming, small pictures wait for their sheet instead of the frame.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_renderer.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

class SdlSheetResidency : public SdlSceneTest {
 protected:
  void SetUp() override {
    SdlSceneTest::SetUp();
    if (!Assets::GetSprite("bg_world1")) Assets::Load();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
    Camera::SetScreenSize(320, 180);
  }
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    Camera::SetScreenSize(1280, 720);
    SdlSceneTest::TearDown();
  }
  void Draw() {
    list_.Build(engine());
    renderer_->Draw(list_);
  }
  Rgb At(Vec2 world) {
    const Vec2 at = Camera::WorldToScreen(world);
    const SDL_Rect px{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
    uint32_t argb = 0;
    EXPECT_EQ(SDL_RenderReadPixels(sdl_, &px, SDL_PIXELFORMAT_ARGB8888, &argb, 4), 0);
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
  }
  static int SheetOf(std::string_view sprite) { return Assets::GetSprite(sprite)->sheet; }
  static size_t Bytes(std::string_view sprite) {
    const SpriteSheet& s = Assets::Sheets()[static_cast<size_t>(Assets::GetSprite(sprite)->sheet)];
    return static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  DrawList list_;
};

TEST_F(SdlSheetResidency, SheetsLoadWhenDrawnGoWhenIdleAndComeBack) {
  AddSprite("Backdrop", "bg_world1", {0, 0}, "Background");
  AddSprite("Fish", "smallswim_0", {0, 0});
  SpriteRenderer* shot = AddSprite("Shot", "sdltest_red", {1, 0});
  EXPECT_EQ(renderer_->SheetsLoaded(), 0u);
  Draw();  // three sheets new at once: decoded side by side
  ASSERT_EQ(renderer_->SheetsLoaded(), 3u);
  EXPECT_EQ(renderer_->SheetTextureBytes(), Bytes("bg_world1") + Bytes("smallswim_0") + Bytes("sdltest_red"));

  // The shot stops drawing; its sheet stays while it has been idle for fewer draws than allowed.
  shot->SetEnabled(false);
  for (int i = 0; i < 3; ++i) Draw();
  renderer_->ReleaseIdleSheets(5);
  EXPECT_EQ(renderer_->SheetsLoaded(), 3u);
  renderer_->ReleaseIdleSheets(2);
  EXPECT_EQ(renderer_->SheetsLoaded(), 2u);
  EXPECT_EQ(renderer_->SheetTextureBytes(), Bytes("bg_world1") + Bytes("smallswim_0"));

  // Everything the last draw used survives a full release; what comes back loads again.
  renderer_->ReleaseIdleSheets(0);
  EXPECT_EQ(renderer_->SheetsLoaded(), 2u);
  shot->SetEnabled(true);
  Draw();
  EXPECT_EQ(renderer_->SheetsLoaded(), 3u);
  // And it draws: the red square is back over the backdrop.
  EXPECT_TRUE(Near(At({1, 0}), kRed, 24)) << Str(At({1, 0}));
}

TEST_F(SdlSheetResidency, StreamingLoadsBigPicturesAtOnceAndLetsSmallOnesFollow) {
  renderer_->SetStreaming(true);
  AddSprite("Backdrop", "bg_world1", {0, 0}, "Background");
  AddSprite("Shot", "sdltest_red", {1, 0});
  Draw();
  EXPECT_TRUE(renderer_->HasSheet(SheetOf("bg_world1"))) << "a picture over the whole screen cannot wait";
  EXPECT_FALSE(renderer_->HasSheet(SheetOf("sdltest_red"))) << "a small one decodes meanwhile";
  EXPECT_EQ(renderer_->SheetsPending(), 1u);
  const Rgb before = At({1, 0});
  EXPECT_FALSE(Near(before, kRed, 24)) << "drawn without its sheet: " << Str(before);
  // It shows within a few frames, without anyone waiting for it.
  int frames = 0;
  while (!renderer_->HasSheet(SheetOf("sdltest_red")) && frames < 200) {
    SDL_Delay(5);
    Draw();
    ++frames;
  }
  EXPECT_TRUE(renderer_->HasSheet(SheetOf("sdltest_red"))) << frames << " frames";
  EXPECT_EQ(renderer_->SheetsPending(), 0u);
  EXPECT_TRUE(Near(At({1, 0}), kRed, 24)) << Str(At({1, 0}));
}

// Sheets decoded before the renderer existed (a start decodes while the window's renderer is
// made) are taken over and draw the very frame a renderer decoding them itself draws. A picture
// still fully transparent is among them: it is about to fade in, though no painted list holds it.
TEST_F(SdlSheetResidency, SheetsDecodedAheadAreTakenOverAndDrawTheSame) {
  AddSprite("Backdrop", "bg_world1", {0, 0}, "Background");
  SpriteRenderer* shot = AddSprite("Shot", "sdltest_red", {1, 0});
  shot->color.a = 0.0f;
  list_.Build(engine());
  EXPECT_TRUE(std::none_of(list_.Batches().begin(), list_.Batches().end(),
                           [](const DrawBatch& b) { return b.sheet == SheetOf("sdltest_red"); }));
  DrawList ahead;
  ahead.keepClear = true;
  ahead.Build(engine());
  std::vector<SdlRenderer::SheetDecode> decodes = SdlRenderer::PrefetchSheetsOf(ahead);
  ASSERT_EQ(decodes.size(), 2u);
  renderer_->AdoptDecodes(std::move(decodes));
  EXPECT_EQ(renderer_->SheetsPending(), 2u);
  EXPECT_EQ(renderer_->SheetsLoaded(), 0u) << "nothing is made into a texture before a frame draws it";

  shot->color.a = 1.0f;
  Draw();
  EXPECT_EQ(renderer_->SheetsPending(), 0u);
  EXPECT_TRUE(renderer_->HasSheet(SheetOf("bg_world1")));
  EXPECT_TRUE(renderer_->HasSheet(SheetOf("sdltest_red")));
  EXPECT_TRUE(Near(At({1, 0}), kRed, 24)) << Str(At({1, 0}));
  const size_t bytes = static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h);
  const std::vector<uint8_t> aheadFrame(static_cast<uint8_t*>(surface_->pixels),
                                         static_cast<uint8_t*>(surface_->pixels) + bytes);

  renderer_ = std::make_unique<SdlRenderer>(sdl_);  // decodes what it draws itself
  Draw();
  EXPECT_EQ(std::memcmp(aheadFrame.data(), surface_->pixels, bytes), 0);
}

}  // namespace
}  // namespace aq::test
