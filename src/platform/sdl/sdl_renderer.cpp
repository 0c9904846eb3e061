#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <string>
#include <system_error>
#include <thread>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/texture.h"

namespace aq {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A texture made at run time, as a surface the sheets' way up (its rows count from the bottom).
SDL_Surface* SurfaceOf(const Texture& t) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t.Width(), t.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < t.Height(); ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch, t.PixelBytes(0, t.Height() - 1 - y),
                static_cast<size_t>(t.Width()) * 4);
  return s;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r) : renderer_(r), text_(r) {
  SDL_RendererInfo info{};
  copyQuads_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() { DropTextures(); }

void SdlRenderer::DropTextures() {
  if (raster_) raster_->DropSheets();
  for (auto& s : sheets_) {
    if (s.pending.valid())
      if (SDL_Surface* image = s.pending.get()) SDL_FreeSurface(image);
    if (s.texture) SDL_DestroyTexture(s.texture);
  }
  sheets_.clear();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
  text_.Clear();
}

void SdlRenderer::ReleaseIdleSheets(int idleDraws) {
  const uint64_t keepFrom = draws_ > static_cast<uint64_t>(idleDraws) ? draws_ - static_cast<uint64_t>(idleDraws) : 0;
  for (Sheet& s : sheets_) {
    if (!s.texture || s.lastDraw >= keepFrom) continue;
    SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
  }
}

size_t SdlRenderer::SheetTextureBytes() const {
  size_t n = 0;
  for (const auto& s : sheets_)
    if (s.texture) n += static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4;
  return n;
}

void SdlRenderer::Adopt(int sheet, SDL_Surface* image) {
  Sheet& s = sheets_[static_cast<size_t>(sheet)];
  if (image) {
    s.texture = SDL_CreateTextureFromSurface(renderer_, image);
    SDL_FreeSurface(image);
  }
  if (!s.texture) {
    s.failed = true;
    std::string why = image ? SDL_GetError() : s.why && !s.why->empty() ? *s.why : "unknown reason";
    LogError("renderer: cannot load " + Assets::Sheets()[static_cast<size_t>(sheet)].imagePath + ": " + why);
    return;
  }
  SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  SDL_QueryTexture(s.texture, nullptr, nullptr, &s.w, &s.h);
}

SdlRenderer::SheetDecode::~SheetDecode() {
  if (image.valid())
    if (SDL_Surface* s = image.get()) SDL_FreeSurface(s);
}

SdlRenderer::SheetDecode SdlRenderer::Decode(int sheet) {
  const std::string path = Assets::Sheets()[static_cast<size_t>(sheet)].imagePath;
  std::shared_ptr<const Texture> pixels = Assets::Sheets()[static_cast<size_t>(sheet)].texture;
  SheetDecode d;
  d.sheet = sheet;
  d.why = std::make_shared<std::string>();
  auto decode = [path, pixels, why = d.why, caller = std::this_thread::get_id()] {
    SDL_Surface* image = pixels ? SurfaceOf(*pixels) : IMG_Load(path.c_str());
    if (!image) *why = IMG_GetError();
    // SDL's error text lives per thread; a worker frees its own before it ends.
    if (std::this_thread::get_id() != caller) SDL_TLSCleanup();
    return image;
  };
  try {
    d.image = std::async(std::launch::async, decode);
  } catch (const std::system_error&) {
    d.image = std::async(std::launch::deferred, decode);  // no thread to be had: decode on get()
  }
  return d;
}

void SdlRenderer::StartDecode(int sheet) {
  SheetDecode d = Decode(sheet);
  Sheet& s = sheets_[static_cast<size_t>(sheet)];
  s.pending = std::move(d.image);
  s.why = std::move(d.why);
}

std::vector<SdlRenderer::SheetDecode> SdlRenderer::PrefetchSheetsOf(const DrawList& list) {
  const auto& all = Assets::Sheets();
  std::vector<SheetDecode> out;
  for (const DrawBatch& b : list.Batches()) {
    if (b.kind == DrawKind::Text || b.sheet < 0 || b.sheet >= static_cast<int>(all.size())) continue;
    if (all[static_cast<size_t>(b.sheet)].broken) continue;  // told at load
    if (std::any_of(out.begin(), out.end(), [&](const SheetDecode& d) { return d.sheet == b.sheet; })) continue;
    out.push_back(Decode(b.sheet));
  }
  return out;
}

void SdlRenderer::AdoptDecodes(std::vector<SheetDecode> decodes) {
  if (raster_ && copyQuads_) return;  // the decodes free their images as they go
  const auto& all = Assets::Sheets();
  if (sheets_.size() < all.size()) sheets_.resize(all.size());
  for (SheetDecode& d : decodes) {
    if (d.sheet < 0 || d.sheet >= static_cast<int>(sheets_.size()) || !d.image.valid()) continue;
    Sheet& s = sheets_[static_cast<size_t>(d.sheet)];
    if (s.texture || s.failed || s.pending.valid()) continue;
    s.pending = std::move(d.image);
    s.why = std::move(d.why);
  }
}

void SdlRenderer::LoadSheetsOf(const DrawList& list) {
  const auto& all = Assets::Sheets();
  if (sheets_.size() < all.size()) sheets_.resize(all.size());
  // Decodes started on earlier frames that are done by now.
  for (size_t i = 0; i < sheets_.size(); ++i) {
    std::future<SDL_Surface*>& job = sheets_[i].pending;
    if (job.valid() && job.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      Adopt(static_cast<int>(i), job.get());
  }
  // The sheets this frame draws that are not in yet, with how much of the screen they cover.
  missing_.clear();
  const auto& items = list.Items();
  for (const DrawBatch& b : list.Batches()) {
    if (b.kind == DrawKind::Text || b.sheet < 0 || b.sheet >= static_cast<int>(all.size())) continue;
    const Sheet& s = sheets_[static_cast<size_t>(b.sheet)];
    if (s.texture || s.failed || all[static_cast<size_t>(b.sheet)].broken) continue;  // broken: told at load
    float area = 0.0f;
    for (uint32_t i = b.first; i < b.first + b.count; ++i) area += std::fabs(items[i].size.x * items[i].size.y);
    auto it = std::find_if(missing_.begin(), missing_.end(), [&](const Missing& m) { return m.sheet == b.sheet; });
    if (it == missing_.end())
      missing_.push_back({b.sheet, area});
    else
      it->area += area;
  }
  if (missing_.empty()) return;
  // While streaming, a sheet that only small pictures need (an alien coming in, a fish just
  // bought) decodes on a worker and they show a frame or two later instead of the frame
  // stalling. Anything big (a backdrop) loads now: a hole in the picture would be seen.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const float small = kStreamShare * static_cast<float>(std::max(outW, 1)) * static_cast<float>(std::max(outH, 1));
  size_t now = 0;
  for (const Missing& m : missing_) {
    if (streaming_ && m.area < small) {
      if (!sheets_[static_cast<size_t>(m.sheet)].pending.valid()) StartDecode(m.sheet);
    } else {
      missing_[now++] = m;
    }
  }
  missing_.resize(now);
  // The rest is needed this frame. Decoding is most of a sheet's cost and needs no renderer, so a
  // few run side by side; textures are made here, on the renderer's thread, and each decoded
  // image is freed as soon as its texture exists, so few are held at once.
  constexpr size_t kAtOnce = 3;
  auto job = [&](size_t k) -> std::future<SDL_Surface*>& { return sheets_[static_cast<size_t>(missing_[k].sheet)].pending; };
  for (size_t k = 0; k < std::min(kAtOnce, missing_.size()); ++k)
    if (!job(k).valid()) StartDecode(missing_[k].sheet);
  for (size_t k = 0; k < missing_.size(); ++k) {
    if (!job(k).valid()) StartDecode(missing_[k].sheet);
    SDL_Surface* image = job(k).get();
    if (k + kAtOnce < missing_.size() && !job(k + kAtOnce).valid()) StartDecode(missing_[k + kAtOnce].sheet);
    Adopt(missing_[k].sheet, image);
  }
}

size_t SdlRenderer::SheetsLoaded() const {
  size_t n = raster_ ? raster_->SheetsLoaded() : 0;
  for (const auto& s : sheets_) n += s.texture ? 1 : 0;
  return n;
}

SDL_Texture* SdlRenderer::SheetTexture(int sheet, int& w, int& h) {
  const auto& all = Assets::Sheets();
  if (sheet < 0 || sheet >= static_cast<int>(all.size())) return nullptr;
  if (sheets_.size() < all.size()) sheets_.resize(all.size());
  Sheet& s = sheets_[static_cast<size_t>(sheet)];
  // LoadSheetsOf has loaded what this frame needs, or left it decoding (the batch waits).
  s.lastDraw = draws_;
  w = s.w;
  h = s.h;
  return s.texture;
}

// (lx, ly) are pixels from the quad's bottom-left corner; the item's pivot, mirror and rotation
// place them on screen.
void SdlRenderer::AddGridQuad(const DrawItem& it, float x0, float x1, float y0, float y1, float u0, float u1, float v0,
                              float v1) {
  if (x1 <= x0 || y1 <= y0) return;
  const float rad = it.rotation * kDeg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float px = it.pivot.x * it.size.x, py = it.pivot.y * it.size.y;
  const SDL_Color col = ToSdl(it.color);
  const int base = static_cast<int>(vertices_.size());
  auto put = [&](float lx, float ly, float u, float v) {
    float rx = lx - px, ry = ly - py;
    if (it.mirrorX) rx = -rx;
    if (it.mirrorY) ry = -ry;
    const float sx = rx * cs - ry * sn, sy = rx * sn + ry * cs;
    vertices_.push_back({{it.pos.x + sx, it.pos.y - sy}, col, {u, v}});
  };
  // Top-left first: SDL's software renderer then sees an upright quad as a plain copy.
  put(x0, y1, u0, v1);
  put(x1, y1, u1, v1);
  put(x1, y0, u1, v0);
  put(x0, y0, u0, v0);
  if (std::fabs(sn) < 1e-4f && !it.mirrorX && !it.mirrorY) {
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int q : quad) indices_.push_back(base + q);
    return;
  }
  // Turned or mirrored quads go as a fan around their centre: SDL's software renderer takes
  // two triangles that make an upright rectangle for a plain copy, which loses a quarter turn's
  // mapping and crashes on big mirrored ones.
  put((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (u0 + u1) * 0.5f, (v0 + v1) * 0.5f);
  const int fan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  for (int q : fan) indices_.push_back(base + q);
}

void SdlRenderer::AddQuad(const DrawItem& it, float tw, float th) {
  const float u0 = it.src.x / tw, u1 = (it.src.x + it.src.w) / tw;
  // Image rows run top-down: the quad's bottom edge samples the bottom of the source rect.
  const float vBottom = (it.src.y + it.src.h) / th, vTop = it.src.y / th;
  AddGridQuad(it, 0, it.size.x, 0, it.size.y, u0, u1, vBottom, vTop);
}

void SdlRenderer::AddSliced(const DrawItem& it, float tw, float th) {
  DrawPiece pieces[9];
  SlicePieces(it, it.src, pieces);
  for (const DrawPiece& p : pieces)
    AddGridQuad(it, p.x0, p.x1, p.y0, p.y1, p.sx / tw, (p.sx + p.sw) / tw, (p.sy + p.sh) / th, p.sy / th);
}

void SdlRenderer::FlushGeometry(SDL_Texture* tex) {
  if (indices_.empty()) return;
  if (!tex) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++geometryCalls_;
  vertices_.clear();
  indices_.clear();
}

// One piece of an item, (x0..x1, y0..y1) pixels from its bottom-left, copied from src: mirrored
// about the item's pivot first, then turned about it.
void SdlRenderer::CopyPiece(const DrawItem& it, SDL_Texture* tex, const SDL_FRect& src, float x0, float x1, float y0,
                            float y1) {
  if (x1 <= x0 || y1 <= y0 || src.w <= 0 || src.h <= 0) return;
  const float px = it.pivot.x * it.size.x, py = it.pivot.y * it.size.y;
  const float l = it.mirrorX ? px - x1 : x0 - px, r = it.mirrorX ? px - x0 : x1 - px;
  const float b = it.mirrorY ? py - y1 : y0 - py, t = it.mirrorY ? py - y0 : y1 - py;
  SDL_FRect dst{it.pos.x + l, it.pos.y - t, r - l, t - b};
  if (it.rotation == 0.0f) {
    // Upright pieces snap to whole pixels, so the nine parts of a sliced image meet without seams.
    const float x0s = std::round(dst.x), y0s = std::round(dst.y);
    dst = {x0s, y0s, std::round(dst.x + dst.w) - x0s, std::round(dst.y + dst.h) - y0s};
    if (dst.w <= 0 || dst.h <= 0) return;
  }
  const SDL_FPoint centre{it.pos.x - dst.x, it.pos.y - dst.y};  // the pivot, inside dst
  const int flip = (it.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (it.mirrorY ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect whole{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                       std::max(1, static_cast<int>(std::lround(src.w))),
                       std::max(1, static_cast<int>(std::lround(src.h)))};
  // SDL turns clockwise on screen; our angles run counter-clockwise.
  SDL_RenderCopyExF(renderer_, tex, &whole, &dst, -it.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

// The software renderer copies every quad itself: copies are faster there than triangles, and
// SDL's own conversion of geometry to copies loses quarter turns and crashes on big mirrored quads.
void SdlRenderer::CopyItem(const DrawItem& it, SDL_Texture* tex) {
  if (it.size.x <= 0.0f || it.size.y <= 0.0f) return;
  if (!tex) {
    if (!white_) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!s) return;
      SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
      white_ = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (!white_) return;
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    tex = white_;
  }
  const SDL_Color c = ToSdl(it.color);
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  const SDL_FRect src = tex == white_ ? SDL_FRect{1, 1, 2, 2} : SDL_FRect{it.src.x, it.src.y, it.src.w, it.src.h};
  if (it.kind != DrawKind::Sliced) {
    CopyPiece(it, tex, src, 0, it.size.x, 0, it.size.y);
  } else {
    DrawPiece pieces[9];
    SlicePieces(it, {src.x, src.y, src.w, src.h}, pieces);
    for (const DrawPiece& p : pieces) CopyPiece(it, tex, {p.sx, p.sy, p.sw, p.sh}, p.x0, p.x1, p.y0, p.y1);
  }
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

// Quads go straight into the surface; texts through SDL, whose queued copies are flushed before
// the next quad so everything lands in the list's order.
void SdlRenderer::DrawRaster(const DrawList& list) {
  SDL_RenderFlush(renderer_);
  const auto& items = list.Items();
  // An opaque backdrop over everything paints every pixel anyway.
  if (!items.empty() && raster_->Covers(items.front()))
    raster_->Begin();
  else
    raster_->Clear(list.clearColor);
  bool queued = false;
  for (const DrawBatch& b : list.Batches()) {
    if (b.kind == DrawKind::Text) {
      for (uint32_t i = b.first; i < b.first + b.count; ++i) PaintText(list, items[i]);
      queued = true;
      continue;
    }
    if (queued) {
      SDL_RenderFlush(renderer_);
      queued = false;
    }
    for (uint32_t i = b.first; i < b.first + b.count; ++i) raster_->Paint(items[i]);
  }
}

bool SdlRenderer::CoversAsColour(const DrawItem& it) const {
  if (it.kind != DrawKind::Quad || it.sheet >= 0 || it.rotation != 0.0f || it.mirrorX || it.mirrorY ||
      Byte(it.color.a) != 255)
    return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float left = it.pos.x - it.pivot.x * it.size.x, top = it.pos.y - (1.0f - it.pivot.y) * it.size.y;
  return left <= 0.0f && top <= 0.0f && left + it.size.x >= static_cast<float>(w) && top + it.size.y >= static_cast<float>(h);
}

void SdlRenderer::Draw(const DrawList& list) {
  geometryCalls_ = 0;
  ++draws_;
  if (raster_ && copyQuads_) return DrawRaster(list);
  LoadSheetsOf(list);
  const auto& items = list.Items();
  // A plain opaque colour over the whole window (a splash's backdrop) is the clear itself.
  const bool solidFirst = !items.empty() && CoversAsColour(items.front());
  const SDL_Color clear = ToSdl(solidFirst ? items.front().color : list.clearColor);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  for (const DrawBatch& b : list.Batches()) {
    if (b.kind == DrawKind::Text) {
      for (uint32_t i = b.first; i < b.first + b.count; ++i) PaintText(list, items[i]);
      continue;
    }
    int w = 1, h = 1;
    SDL_Texture* tex = b.sheet >= 0 ? SheetTexture(b.sheet, w, h) : nullptr;
    if (b.sheet >= 0 && !tex) continue;  // a sheet that failed to load draws nothing, not a white box
    const float tw = static_cast<float>(std::max(w, 1)), th = static_cast<float>(std::max(h, 1));
    vertices_.clear();
    indices_.clear();
    for (uint32_t i = b.first == 0 && solidFirst ? 1 : b.first; i < b.first + b.count; ++i) {
      const DrawItem& it = items[i];
      if (copyQuads_)
        CopyItem(it, tex);
      else if (it.kind == DrawKind::Sliced)
        AddSliced(it, tw, th);
      else
        AddQuad(it, tw, th);
    }
    FlushGeometry(tex);
  }
}

void SdlRenderer::PaintText(const DrawList& list, const DrawItem& item) {
  const DrawText& t = list.Texts()[item.text];
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(t.pixelSize)));
  style.rgb =
      (static_cast<uint32_t>(Byte(t.color.r)) << 16) | (static_cast<uint32_t>(Byte(t.color.g)) << 8) | Byte(t.color.b);
  style.outline = t.outline ? std::max(1, static_cast<int>(std::lround(style.pixelSize / 14.0f))) : 0;
  style.bold = t.bold;
  const Uint8 alpha = Byte(t.color.a);
  const TextCache::Entry* main = text_.Get(t.text, style);
  const TextCache::Entry* comp = text_.Get(t.composition, style);
  const int mainW = main ? main->w : 0, compW = comp ? comp->w : 0;
  const int width = mainW + compW;
  const int height = std::max({main ? main->h : 0, comp ? comp->h : 0, style.pixelSize});
  float x = t.box.x;
  if (t.align == TextAlign::Center)
    x = t.box.x + (t.box.w - width) * 0.5f;
  else if (t.align == TextAlign::Right)
    x = t.box.x + t.box.w - width;
  const float y = t.box.y + (t.box.h - height) * 0.5f;
  auto blit = [&](const TextCache::Entry* e, float at) {
    if (!e || !e->texture) return;
    SDL_SetTextureAlphaMod(e->texture, alpha);
    const SDL_FRect dst{std::round(at), std::round(y + (height - e->h) * 0.5f), static_cast<float>(e->w),
                        static_cast<float>(e->h)};
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
  };
  blit(main, x);
  blit(comp, x + mainW);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(t.color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const float thin = std::max(1.0f, std::round(style.pixelSize / 14.0f));
  if (comp) {
    // Text still being composed by the input method is underlined.
    const SDL_FRect line{x + mainW, y + height * 0.5f + style.pixelSize * 0.55f, static_cast<float>(compW), thin};
    SDL_RenderFillRectF(renderer_, &line);
  }
  if (t.caret) {
    const SDL_FRect caret{std::round(x + width + 1), y + (height - style.pixelSize) * 0.5f, thin,
                          static_cast<float>(style.pixelSize)};
    SDL_RenderFillRectF(renderer_, &caret);
  }
}

}  // namespace aq
