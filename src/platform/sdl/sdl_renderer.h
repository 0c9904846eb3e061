#pragma once
// Rasterises a DrawList with SDL_Renderer: one geometry call per batch of quads that share a
// sheet texture (single copies on the software renderer); labels through the text cache.
// Sheets become textures when first drawn and can be freed once idle, so memory follows what
// the scene shows.
#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/sdl/sdl_soft_raster.h"
#include "platform/sdl/sdl_text.h"

namespace aq {

class SdlRenderer {
 public:
  // A sheet's image decoding on a worker before any renderer needs it (the window's renderer
  // takes a while to make, and decoding needs none). Frees its image if no renderer takes it.
  struct SheetDecode {
    int sheet = -1;
    std::future<SDL_Surface*> image;
    std::shared_ptr<std::string> why;  // the decoder's reason when it fails
    SheetDecode() = default;
    SheetDecode(SheetDecode&&) = default;
    SheetDecode& operator=(SheetDecode&&) = delete;  // would drop a pending image unfreed
    ~SheetDecode();
  };
  // Starts decoding every sheet this list draws, each on a worker.
  static std::vector<SheetDecode> PrefetchSheetsOf(const DrawList& list);
  // Takes decodes started before this renderer: a frame that draws one of those sheets waits for
  // it instead of decoding again. Our painter keeps its own copies, so it has no use for them.
  void AdoptDecodes(std::vector<SheetDecode> decodes);

  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears to the list's clear colour and draws every item; the caller presents.
  void Draw(const DrawList& list);
  // Forgets every texture, e.g. after the device lost them; they reload on next use.
  void DropTextures();
  // While streaming, sheets new to a frame that only small pictures need decode in the background
  // and those pictures wait for them; with it off (the default, and a scene's first frame)
  // everything a frame draws is loaded before it draws.
  void SetStreaming(bool on) { streaming_ = on; }
  // Sheets decoding in the background.
  size_t SheetsPending() const {
    size_t n = 0;
    for (const auto& s : sheets_) n += s.pending.valid() ? 1 : 0;
    return n;
  }
  // A sheet counts as small when the pictures needing it cover less than this share of the output.
  static constexpr float kStreamShare = 0.05f;
  // Frees the sheets no Draw has used in the last idleDraws draws (0: all but the last draw's).
  // They load again when next drawn.
  void ReleaseIdleSheets(int idleDraws);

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
  // The sheet (an Assets::Sheets() index) is held as a texture.
  bool HasSheet(int sheet) const {
    return sheet >= 0 && sheet < static_cast<int>(sheets_.size()) && sheets_[static_cast<size_t>(sheet)].texture;
  }
  // Decoded bytes of the sheets held as textures (32 bits a pixel).
  size_t SheetTextureBytes() const;

 private:
  SDL_Texture* SheetTexture(int sheet, int& w, int& h);
  // Loads the sheets this list draws that are not in yet (see SetStreaming).
  void LoadSheetsOf(const DrawList& list);
  void StartDecode(int sheet);
  static SheetDecode Decode(int sheet);
  // Makes the sheet's texture from its decoded image (freed here); null marks it failed.
  void Adopt(int sheet, SDL_Surface* image);
  void AddQuad(const DrawItem& it, float texW, float texH);
  void AddSliced(const DrawItem& it, float texW, float texH);
  void AddGridQuad(const DrawItem& it, float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1);
  void PaintText(const DrawList& list, const DrawItem& it);
  void CopyItem(const DrawItem& it, SDL_Texture* tex);
  void CopyPiece(const DrawItem& it, SDL_Texture* tex, const SDL_FRect& src, float x0, float x1, float y0, float y1);
  void FlushGeometry(SDL_Texture* tex);
  void DrawRaster(const DrawList& list);
  // A solid, opaque, upright quad over the whole output: painting it is the same as clearing to it.
  bool CoversAsColour(const DrawItem& it) const;

  struct Sheet {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool failed = false;
    uint64_t lastDraw = 0;  // the draw that last used it
    std::future<SDL_Surface*> pending;  // its image, decoding
    std::shared_ptr<std::string> why;   // the decoder's reason when it fails (SDL keeps errors per thread)
  };
  struct Missing {
    int sheet;
    float area;  // screen pixels its pictures cover this frame
  };
  SDL_Renderer* renderer_;
  std::vector<Sheet> sheets_;
  SDL_Texture* white_ = nullptr;  // solid quads on the copy path
  uint64_t draws_ = 0;
  std::vector<Missing> missing_;
  bool streaming_ = false;
  std::unique_ptr<SoftRaster> raster_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  TextCache text_;
  int geometryCalls_ = 0;
  bool copyQuads_ = false;
};

}  // namespace aq
