#include "sheet.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "image.h"
#include "quantize.h"

namespace aq {

void Sheet::Add(FrameDef f) {
  if (f.w <= 0 || f.h <= 0) throw std::runtime_error("frame " + f.name + " has no size");
  if (f.w + 2 * kPad > (maxWidth_ > 0 ? maxWidth_ : kMaxSide)) throw std::runtime_error("frame " + f.name + " is wider than its sheet");
  for (const auto& g : frames_)
    if (g.name == f.name) throw std::runtime_error("frame " + f.name + " added twice");
  frames_.push_back(std::move(f));
}

void Sheet::Pad(const std::string& prefix, int px) {
  for (FrameDef& f : frames_) {
    if (f.name.rfind(prefix, 0) != 0) continue;
    f.pivotX = (f.pivotX * f.w + px) / (f.w + 2.0 * px);
    f.pivotY = (f.pivotY * f.h + px) / (f.h + 2.0 * px);
    f.w += 2 * px;
    f.h += 2 * px;
    f.draw = [draw = std::move(f.draw), px](cairo_t* cr) {
      cairo_translate(cr, px, px);
      draw(cr);
    };
  }
}

void Sheet::AddAnim(const std::string& clip, int n, int w, int h, int ppu, double fps, bool loop, const AnimFn& fn,
                    double pivotX, double pivotY, int bakePpu) {
  ClipDef c{clip, fps, loop, {}};
  for (int i = 0; i < n; ++i) {
    std::string name = clip + "_" + std::to_string(i);
    Add({name, w, h, pivotX, pivotY, ppu, [fn, i, n](cairo_t* cr) { fn(cr, i, n); }, bakePpu});
    c.frames.push_back(name);
  }
  AddClip(std::move(c));
}

void Sheet::AddBorder(const std::string& sprite, int left, int bottom, int right, int top) {
  borders_.push_back({sprite, left, bottom, right, top});
}

// One frame as drawn: its pixels and where its rectangle ends up.
struct Sheet::Baked {
  Image pixels;
  double pivotX = 0.5, pivotY = 0.5;
  int ppu = 0;
  size_t owner = 0;  // index of the frame whose pixels this one shares (itself if none)
  int x = 0, y = 0;  // top-left in the sheet, inside the padding
};

namespace {

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

uint64_t Fingerprint(const Image& img) {
  uint64_t h = 1469598103934665603ull ^ (static_cast<uint64_t>(img.width) << 32 | static_cast<uint32_t>(img.height));
  for (uint8_t v : img.rgba) h = (h ^ v) * 1099511628211ull;
  return h;
}

// Bounding box of the visible pixels, as x0, y0, x1, y1 (exclusive); x0 >= x1 when empty.
std::array<int, 4> VisibleBox(const Image& img) {
  std::array<int, 4> b = {img.width, img.height, 0, 0};
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.At(x, y)[3] == 0) continue;
      b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
      b[2] = std::max(b[2], x + 1), b[3] = std::max(b[3], y + 1);
    }
  }
  return b;
}

Image Crop(const Image& src, int x0, int y0, int w, int h) {
  Image out(w, h);
  for (int y = 0; y < h; ++y) std::copy_n(src.At(x0, y0 + y), static_cast<size_t>(w) * 4, out.At(0, y));
  return out;
}

}  // namespace

std::vector<Sheet::Baked> Sheet::DrawFrames(std::string& error) const {
  std::vector<Baked> baked(frames_.size());
  std::vector<std::string> errors(frames_.size());
  auto draw = [&](size_t i) {
    const FrameDef& f = frames_[i];
    Baked& b = baked[i];
    b.ppu = f.bakePpu > 0 ? f.bakePpu : f.pixelsPerUnit;
    const double scale = static_cast<double>(b.ppu) / f.pixelsPerUnit;
    const int w = std::max(1, static_cast<int>(std::lround(f.w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(f.h * scale)));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_scale(cr, scale, scale);
    f.draw(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
      errors[i] = "cairo failed in " + f.name + ": " + cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    b.pixels = Image(w, h);
    CopyUnpremultiplied(s, b.pixels, 0, 0);
    cairo_surface_destroy(s);
    b.pivotX = f.pivotX;
    b.pivotY = f.pivotY;
    b.owner = i;
  };
  // Frames draw into surfaces of their own, so a few threads share the work; the result does not
  // depend on which thread drew what.
  std::atomic<size_t> next{0};
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < frames_.size();) draw(i);
    });
  for (auto& t : pool) t.join();
  for (const auto& e : errors) {
    if (e.empty()) continue;
    error = e;
    return {};
  }
  return baked;
}

void Sheet::Trim(std::vector<Baked>& baked) const {
  // Frames that share a clip share a crop, so a clip's frames keep one size; a frame in two clips
  // joins them into one group.
  std::vector<size_t> group(frames_.size());
  std::iota(group.begin(), group.end(), 0);
  std::function<size_t(size_t)> root = [&](size_t i) { return group[i] == i ? i : group[i] = root(group[i]); };
  std::vector<bool> inClip(frames_.size(), false);
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < frames_.size(); ++i) index[frames_[i].name] = i;
  for (const auto& c : clips_) {
    size_t first = frames_.size();
    for (const auto& name : c.frames) {
      auto it = index.find(name);
      if (it == index.end()) continue;
      inClip[it->second] = true;
      if (first == frames_.size()) first = it->second;
      group[root(it->second)] = root(first);
    }
  }
  std::map<size_t, std::array<int, 4>> box;
  for (size_t i = 0; i < frames_.size(); ++i) {
    if (!inClip[i]) continue;
    std::array<int, 4> b = VisibleBox(baked[i].pixels);
    if (b[0] >= b[2]) continue;
    auto [it, fresh] = box.emplace(root(i), b);
    if (!fresh) {
      auto& u = it->second;
      u = {std::min(u[0], b[0]), std::min(u[1], b[1]), std::max(u[2], b[2]), std::max(u[3], b[3])};
    }
  }
  for (size_t i = 0; i < frames_.size(); ++i) {
    auto it = box.find(root(i));
    if (!inClip[i] || it == box.end()) continue;
    const auto& u = it->second;
    Baked& b = baked[i];
    // Frames of a group can differ in size when they were added apart; crop each within itself.
    const int x0 = std::min(u[0], b.pixels.width - 1), y0 = std::min(u[1], b.pixels.height - 1);
    const int x1 = std::min(u[2], b.pixels.width), y1 = std::min(u[3], b.pixels.height);
    if (x1 <= x0 || y1 <= y0) continue;
    const int W = b.pixels.width, H = b.pixels.height, w = x1 - x0, h = y1 - y0;
    b.pivotX = (b.pivotX * W - x0) / w;
    b.pivotY = (b.pivotY * H - (H - y1)) / h;
    b.pixels = Crop(b.pixels, x0, y0, w, h);
  }
}

BakeStats Sheet::Bake(const std::string& dir, int zlibLevel) const {
  BakeStats st;
  st.sheet = name_;
  st.frames = static_cast<int>(frames_.size());
  for (const auto& b : borders_) {
    auto it = std::find_if(frames_.begin(), frames_.end(), [&](const FrameDef& f) { return f.name == b.sprite; });
    if (it == frames_.end()) {
      st.error = "border for unknown sprite " + b.sprite;
      return st;
    }
  }
  std::vector<Baked> baked = DrawFrames(st.error);
  if (baked.size() != frames_.size()) return st;
  if (trimClips_) Trim(baked);

  // A frame identical to an earlier one (a held pose, a clip that ends where another starts)
  // points at that one's pixels instead of storing them again.
  std::unordered_map<uint64_t, std::vector<size_t>> seen;
  std::vector<size_t> stored;
  for (size_t i = 0; i < baked.size(); ++i) {
    auto& list = seen[Fingerprint(baked[i].pixels)];
    for (size_t j : list) {
      const Image &p = baked[i].pixels, &q = baked[j].pixels;
      if (p.width == q.width && p.height == q.height && p.rgba == q.rgba) {
        baked[i].owner = j;
        break;
      }
    }
    if (baked[i].owner == i) {
      list.push_back(i);
      stored.push_back(i);
    }
  }
  st.storedFrames = static_cast<int>(stored.size());

  // Shelf packing, tallest first; the stable sort keeps the layout fixed from bake to bake.
  std::stable_sort(stored.begin(), stored.end(),
                   [&](size_t a, size_t b) { return baked[a].pixels.height > baked[b].pixels.height; });
  // Packs at one width; gives the height, or -1 when a frame does not fit across.
  auto pack = [&](int limit, bool place, int& width) {
    int x = 0, y = 0, shelf = 0;
    width = 0;
    for (size_t i : stored) {
      const int cw = baked[i].pixels.width + 2 * kPad, ch = baked[i].pixels.height + 2 * kPad;
      if (cw > limit) return -1;
      if (x + cw > limit) {
        y += shelf;
        x = 0;
        shelf = 0;
      }
      if (place) {
        baked[i].x = x + kPad;
        baked[i].y = y + kPad;
      }
      x += cw;
      shelf = std::max(shelf, ch);
      width = std::max(width, x);
    }
    return y + shelf;
  };
  int limit = maxWidth_;
  if (limit <= 0) {
    // No fixed width: the one of the smallest area, on a 16 px grid, with no side over 2048 px
    // where the frames allow (older phone GPUs stop there), else over kMaxSide.
    long best = -1;
    for (int side : {kMaxSide / 2, kMaxSide}) {
      for (int w = 16; w <= side; w += 16) {
        int used = 0;
        const int h = pack(w, false, used);
        if (h < 0 || h > side) continue;
        const long area = static_cast<long>(used) * h;
        if (best < 0 || area < best) best = area, limit = w;
      }
      if (best >= 0) break;
    }
    if (best < 0) {
      st.error = "frames of " + name_ + " do not fit in " + std::to_string(kMaxSide) + " px a side";
      return st;
    }
  }
  int width = 0;
  const int height = pack(limit, true, width);
  if (height < 0) {
    st.error = "a frame of " + name_ + " is wider than its sheet";
    return st;
  }
  st.width = width;
  st.height = height;
  Image img(std::max(width, 1), std::max(height, 1));
  for (size_t i : stored) {
    const Baked& b = baked[i];
    for (int row = 0; row < b.pixels.height; ++row)
      std::copy_n(b.pixels.At(0, row), static_cast<size_t>(b.pixels.width) * 4, img.At(b.x, b.y + row));
    // One ring of bleed is all a bilinear sampler reaches; more only costs bytes.
    BleedEdges(img, b.x - kPad, b.y - kPad, b.pixels.width + 2 * kPad, b.pixels.height + 2 * kPad, 1);
  }

  std::vector<uint8_t> png;
  if (colours_ > 0) {
    IndexedImage q = Quantize(img, {.colours = colours_, .clearColours = std::min(12, colours_ / 8 + 1), .dither = dither_});
    st.colours = q.Colours();
    png = EncodePng(q, zlibLevel);
  } else {
    Posterize(img, posterize_);
    png = EncodePng(img, zlibLevel);
  }

  std::string atlas = "image " + name_ + ".png " + std::to_string(width) + " " + std::to_string(height) + "\n";
  for (size_t i = 0; i < frames_.size(); ++i) {
    const Baked& b = baked[i];
    const Baked& at = baked[b.owner];
    atlas += "sprite " + frames_[i].name + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
             std::to_string(b.pixels.width) + " " + std::to_string(b.pixels.height) + " " + Num(b.pivotX) + " " +
             Num(b.pivotY) + " " + std::to_string(b.ppu) + "\n";
  }
  for (const auto& b : borders_)
    atlas += "border " + b.sprite + " " + std::to_string(b.left) + " " + std::to_string(b.bottom) + " " +
             std::to_string(b.right) + " " + std::to_string(b.top) + "\n";
  for (const auto& c : clips_) {
    atlas += "clip " + c.name + " " + Num(c.fps) + " " + (c.loop ? "1" : "0");
    for (const auto& f : c.frames) atlas += " " + f;
    atlas += "\n";
  }
  if (png.empty() || !WriteBytes(dir + "/" + name_ + ".png", png) || !WriteText(dir + "/" + name_ + ".atlas", atlas)) {
    st.error = "could not write " + name_ + " into " + dir;
    return st;
  }
  st.pngBytes = png.size();
  st.ok = true;
  return st;
}

}  // namespace aq
