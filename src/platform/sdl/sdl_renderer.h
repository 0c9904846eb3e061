#pragma once
// Rasterises a DrawList with SDL_Renderer: one geometry call per batch of quads that share a
// sheet texture (single copies on the software renderer); labels through the text cache.
#include <SDL.h>

#include <future>
#include <memory>
#include <vector>

#include "platform/draw_list.h"
#include "platform/sdl/sdl_soft_raster.h"
#include "platform/sdl/sdl_text.h"

namespace aq {

// Sheet images decoded on worker threads from launch on, so the first frame does not wait for
// each one in turn. Textures are still made on the main thread, from what this hands over.
class SheetPreload {
 public:
  SheetPreload() = default;
  ~SheetPreload();
  SheetPreload(const SheetPreload&) = delete;
  SheetPreload& operator=(const SheetPreload&) = delete;
  // Starts decoding every sheet of Assets::Sheets().
  void Start();
  // The decoded image of a sheet (waits for it); null when it failed, was taken or never started.
  SDL_Surface* Take(int sheet);
  // The sheet's image is decoded and not yet taken.
  bool Ready(int sheet) const;
  bool AllTaken() const;
  size_t Count() const { return jobs_.size(); }

 private:
  std::vector<std::future<SDL_Surface*>> jobs_;
};

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears to the list's clear colour and draws every item; the caller presents.
  void Draw(const DrawList& list);
  // Forgets every texture, e.g. after the device lost them; they reload on next use.
  void DropTextures();
  // Takes sheets from a preload instead of decoding them on first use.
  void UsePreload(std::unique_ptr<SheetPreload> preload) { preload_ = std::move(preload); }
  // Turns the preloaded sheets that are decoded by now into textures (once a frame after the
  // first, so nothing waits) and drops the preload when all are in.
  void FinishPreload();

  SDL_Renderer* Raw() const { return renderer_; }
  TextCache& Text() { return text_; }
  // Geometry calls issued by the last Draw (one per quad batch on the batched path).
  int GeometryCalls() const { return geometryCalls_; }
  // Quads as single copies (the default on the software renderer) or batched geometry.
  void SetCopyQuads(bool on) { copyQuads_ = on; }
  // On a software renderer over this surface, copies are painted by our own rasteriser straight
  // into it (SDL still draws the texts); null goes back to SDL's own copies.
  void UseSoftRaster(SDL_Surface* target) { raster_ = target ? std::make_unique<SoftRaster>(target) : nullptr; }
  const SoftRaster* Raster() const { return raster_.get(); }
  bool CopyQuads() const { return copyQuads_; }
  size_t SheetsLoaded() const;

 private:
  SDL_Texture* SheetTexture(int sheet, int& w, int& h);
  void AddQuad(const DrawItem& it, float texW, float texH);
  void AddSliced(const DrawItem& it, float texW, float texH);
  void AddGridQuad(const DrawItem& it, float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1);
  void PaintText(const DrawList& list, const DrawItem& it);
  void CopyItem(const DrawItem& it, SDL_Texture* tex);
  void CopyPiece(const DrawItem& it, SDL_Texture* tex, const SDL_FRect& src, float x0, float x1, float y0, float y1);
  void FlushGeometry(SDL_Texture* tex);
  void DrawRaster(const DrawList& list);

  struct Sheet {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool failed = false;
  };
  SDL_Renderer* renderer_;
  std::vector<Sheet> sheets_;
  SDL_Texture* white_ = nullptr;  // solid quads on the copy path
  std::unique_ptr<SheetPreload> preload_;
  std::unique_ptr<SoftRaster> raster_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  TextCache text_;
  int geometryCalls_ = 0;
  bool copyQuads_ = false;
};

}  // namespace aq
