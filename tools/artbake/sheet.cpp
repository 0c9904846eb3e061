#include "sheet.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "image.h"

namespace aq {

void Sheet::Add(FrameDef f) {
  if (f.w <= 0 || f.h <= 0) throw std::runtime_error("frame " + f.name + " has no size");
  if (f.w + 2 * kPad > maxWidth_) throw std::runtime_error("frame " + f.name + " is wider than its sheet");
  for (const auto& g : frames_)
    if (g.name == f.name) throw std::runtime_error("frame " + f.name + " added twice");
  frames_.push_back(std::move(f));
}

void Sheet::AddAnim(const std::string& clip, int n, int w, int h, int ppu, double fps, bool loop, const AnimFn& fn,
                    double pivotX, double pivotY) {
  ClipDef c{clip, fps, loop, {}};
  for (int i = 0; i < n; ++i) {
    std::string name = clip + "_" + std::to_string(i);
    Add({name, w, h, pivotX, pivotY, ppu, [fn, i, n](cairo_t* cr) { fn(cr, i, n); }});
    c.frames.push_back(name);
  }
  AddClip(std::move(c));
}

void Sheet::AddBorder(const std::string& sprite, int left, int bottom, int right, int top) {
  borders_.push_back({sprite, left, bottom, right, top});
}

std::vector<Sheet::Placed> Sheet::Pack(int& width, int& height) const {
  // Shelf packing, tallest first; the stable sort keeps the layout fixed from bake to bake.
  std::vector<size_t> order(frames_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames_[a].h > frames_[b].h; });
  std::vector<Placed> at(frames_.size());
  int x = 0, y = 0, shelf = 0;
  width = 0;
  for (size_t i : order) {
    int cw = frames_[i].w + 2 * kPad, ch = frames_[i].h + 2 * kPad;
    if (x + cw > maxWidth_) {
      y += shelf;
      x = 0;
      shelf = 0;
    }
    at[i] = {x + kPad, y + kPad};
    x += cw;
    shelf = std::max(shelf, ch);
    width = std::max(width, x);
  }
  height = y + shelf;
  return at;
}

namespace {

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

std::string Sheet::AtlasText(const std::vector<Placed>& at, int width, int height) const {
  std::string t = "image " + name_ + ".png " + std::to_string(width) + " " + std::to_string(height) + "\n";
  for (size_t i = 0; i < frames_.size(); ++i) {
    const FrameDef& f = frames_[i];
    t += "sprite " + f.name + " " + std::to_string(at[i].x) + " " + std::to_string(at[i].y) + " " +
         std::to_string(f.w) + " " + std::to_string(f.h) + " " + Num(f.pivotX) + " " + Num(f.pivotY) + " " +
         std::to_string(f.pixelsPerUnit) + "\n";
  }
  for (const auto& b : borders_)
    t += "border " + b.sprite + " " + std::to_string(b.left) + " " + std::to_string(b.bottom) + " " +
         std::to_string(b.right) + " " + std::to_string(b.top) + "\n";
  for (const auto& c : clips_) {
    t += "clip " + c.name + " " + Num(c.fps) + " " + (c.loop ? "1" : "0");
    for (const auto& f : c.frames) t += " " + f;
    t += "\n";
  }
  return t;
}

BakeStats Sheet::Bake(const std::string& dir, int zlibLevel) const {
  BakeStats st;
  st.sheet = name_;
  st.frames = static_cast<int>(frames_.size());
  int width = 0, height = 0;
  std::vector<Placed> at = Pack(width, height);
  st.width = width;
  st.height = height;
  Image img(width, height);
  for (size_t i = 0; i < frames_.size(); ++i) {
    const FrameDef& f = frames_[i];
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.w, f.h);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_clip(cr);
    cairo_new_path(cr);
    f.draw(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      st.error = "cairo failed in " + f.name + ": " + cairo_status_to_string(cairo_status(cr));
      cairo_destroy(cr);
      cairo_surface_destroy(s);
      return st;
    }
    cairo_destroy(cr);
    CopyUnpremultiplied(s, img, at[i].x, at[i].y);
    cairo_surface_destroy(s);
    // One ring of bleed is all a bilinear sampler reaches; more only costs bytes.
    BleedEdges(img, at[i].x - kPad, at[i].y - kPad, f.w + 2 * kPad, f.h + 2 * kPad, 1);
  }
  for (const auto& b : borders_) {
    auto it = std::find_if(frames_.begin(), frames_.end(), [&](const FrameDef& f) { return f.name == b.sprite; });
    if (it == frames_.end()) {
      st.error = "border for unknown sprite " + b.sprite;
      return st;
    }
  }
  Posterize(img, posterize_);
  std::vector<uint8_t> png = EncodePng(img, zlibLevel);
  if (png.empty() || !WriteBytes(dir + "/" + name_ + ".png", png) ||
      !WriteText(dir + "/" + name_ + ".atlas", AtlasText(at, width, height))) {
    st.error = "could not write " + name_ + " into " + dir;
    return st;
  }
  st.pngBytes = png.size();
  st.ok = true;
  return st;
}

}  // namespace aq
