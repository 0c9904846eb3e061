/*
 * Redraws the frames of a set of sheets and reports those whose alpha reaches the border.
 * CheckFrameEdges gathers pointers to the frames not named as seamless, then worker threads render
 * each with DrawFrame and pass it to TouchedEdges. Draw callbacks therefore run at the same time
 * on several threads and must not share state that they change.
 */
#include "frame_edges.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace aq {
namespace {

// Draws a frame at its own density into straight RGBA.
Image DrawFrame(const FrameDef& f) {
  const int w = std::max(1, f.w), h = std::max(1, f.h);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
  f.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Image img(w, h);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // ARGB32 pixels are native-endian words with alpha in the top byte. Alpha is the one channel
      // copied, as TouchedEdges reads nothing else.
      const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      img.At(x, y)[3] = static_cast<uint8_t>(p >> 24);
    }
  cairo_surface_destroy(s);
  return img;
}

}  // namespace

std::string TouchedEdges(const Image& img, int minAlpha) {
  auto opaque = [&](int x, int y) { return img.At(x, y)[3] > minAlpha; };
  bool left = false, right = false, top = false, bottom = false;
  for (int y = 0; y < img.height; ++y) {
    left |= opaque(0, y);
    right |= opaque(img.width - 1, y);
  }
  for (int x = 0; x < img.width; ++x) {
    top |= opaque(x, 0);
    bottom |= opaque(x, img.height - 1);
  }
  std::string sides;
  for (auto [on, name] : {std::pair{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}})
    if (on) sides += sides.empty() ? name : std::string(" ") + name;
  return sides;
}

std::vector<std::string> CheckFrameEdges(const std::vector<Sheet>& sheets, const std::set<std::string>& seamless) {
  std::vector<const FrameDef*> frames;
  for (const Sheet& s : sheets)
    if (!seamless.count(s.Name()))
      for (const FrameDef& f : s.Frames())
        if (!seamless.count(f.name)) frames.push_back(&f);
  std::vector<std::string> found(frames.size());
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0, which the clamp turns into one worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // Each fetch of next hands out an index once, so a slot in found has a single writer and
      // needs no lock.
      for (size_t i; (i = next++) < frames.size();)
        if (std::string sides = TouchedEdges(DrawFrame(*frames[i])); !sides.empty())
          found[i] = frames[i]->name + " touches its frame at " + sides;
    });
  for (auto& t : pool) t.join();
  // The remaining lines keep frame order, so the report does not depend on thread timing.
  std::erase(found, std::string());
  return found;
}

}  // namespace aq
