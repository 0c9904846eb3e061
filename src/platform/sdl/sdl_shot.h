#pragma once
// Drawing without a display: the engine's frame painted by SDL's software renderer into an RGBA
// surface, for screenshots, tests and render timing.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/draw_list.h"
#include "platform/sdl/sdl_renderer.h"

namespace aq {

class Engine;

// Starts SDL video (offscreen when no driver was chosen), SDL_image and the fonts; idempotent.
bool InitHeadlessSdl(std::string& error);

// A w x h 32-bit surface with a software renderer and its own texture and text caches.
class SoftwareTarget {
 public:
  SoftwareTarget(int w, int h);
  ~SoftwareTarget();
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  // Builds the engine's draw list at this target's size and paints it.
  void Draw(Engine& engine);
  // Reads one pixel as 0xRRGGBBAA.
  uint32_t Pixel(int x, int y) const;
  bool SavePng(const std::string& path, std::string& error) const;

  SDL_Surface* Surface() const { return surface_; }
  SdlRenderer& Renderer() { return *renderer_; }
  const DrawList& List() const { return list_; }
  DrawList& List() { return list_; }
  int Width() const { return w_; }
  int Height() const { return h_; }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  DrawList list_;
};

// Registers the maker aqsim's --shot uses: draws the current engine state at W x H into a PNG.
void InstallScreenshotMaker();

}  // namespace aq
