/*
 * Renders the current engine's scene into memory and saves it as a PNG, with no window needed. The
 * installed callback checks the size and engine, brings up SDL, then has a SoftwareTarget build a
 * DrawList, paint it and write the file. SDL must be initialised before a target is made. The
 * camera's screen size is shared with the rest of the program, so the callback puts it back
 * afterwards.
 */
#include "platform/sdl/sdl_shot.h"

#include <SDL_image.h>

#include <cstdlib>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sim_hooks.h"

namespace aq {

bool InitHeadlessSdl(std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Without a chosen driver, never reach for a real display: shots must work on any box.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!chosen || !*chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
      }
    }
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error = std::string("SDL_image: ") + IMG_GetError();
    return false;
  }
  if (!Fonts::Init()) {
    error = "no fonts";
    return false;
  }
  return true;
}

// Sizes below 1 become 1. A failed step leaves the later pointers null, and the destructor frees
// whatever was made.
SoftwareTarget::SoftwareTarget(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)) {
  // The renderer's own texture format, so SDL's fast same-format blitters do the blending.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdl_) {
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
    renderer_->UseSoftRaster(surface_);
  }
}

SoftwareTarget::~SoftwareTarget() {
  renderer_.reset();  // its textures belong to the renderer below
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareTarget::Draw(Engine& engine) {
  if (!Ok()) return;
  // Set before Build, so the list is made with this target's size in force.
  Camera::SetScreenSize(w_, h_);
  list_.Build(engine);
  renderer_->Draw(list_);
  // SDL queues render commands; without the flush, Pixel and SavePng could read the surface before
  // they have run.
  SDL_RenderFlush(sdl_);
}

uint32_t SoftwareTarget::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  const auto* row =
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
  const uint32_t argb = row[x];
  // ARGB turned to RGBA: 0xFF102030 becomes 0x102030FF. Outside the picture the result is 0.
  return (argb << 8) | (argb >> 24);
}

bool SoftwareTarget::SavePng(const std::string& path, std::string& error) const {
  if (!surface_) {
    error = "no surface";
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

void InstallScreenshotMaker() {
  sim::SetScreenshotMaker([](const std::string& path, int w, int h, std::string& error) {
    if (w <= 0 || h <= 0) return error = "bad size", false;
    if (!Engine::HasCurrent()) return error = "no engine", false;
    if (!InitHeadlessSdl(error)) return false;
    const int oldW = Camera::ScreenWidth(), oldH = Camera::ScreenHeight();
    bool ok = false;
    {
      SoftwareTarget target(w, h);
      if (!target.Ok()) {
        error = std::string("software renderer: ") + SDL_GetError();
      } else {
        target.Draw(Engine::Current());
        ok = target.SavePng(path, error);
      }
    }
    // Draw changed the shared camera size; it is restored even when saving failed.
    Camera::SetScreenSize(oldW, oldH);
    return ok;
  });
}

}  // namespace aq
