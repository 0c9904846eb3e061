#pragma once
// A sheet as the software painter keeps it, small: palette sheets stay one byte a pixel with a
// premultiplied palette beside them, true-colour sheets become premultiplied ARGB, and a large
// true-colour sheet (the backdrops) keeps only the rectangles drawn from it, each cut out while
// the file streams past, so the whole picture is never in memory at once.
#include <cstdint>
#include <string>
#include <vector>

namespace aq {

// One picture to sample: a whole sheet, or a rectangle cut from one (pixels then start at x0, y0).
struct SheetView {
  int x0 = 0, y0 = 0, w = 0, h = 0;   // in sheet pixels
  const uint8_t* index = nullptr;     // palette pictures: w x h indices
  const uint32_t* palette = nullptr;  // 256 premultiplied ARGB colours
  const uint32_t* argb = nullptr;     // true-colour pictures: w x h premultiplied ARGB
  bool Ok() const { return index || argb; }
  // The premultiplied ARGB pixel at sheet pixel (x, y), clamped into the picture.
  uint32_t At(int x, int y) const {
    x = x < x0 ? 0 : x >= x0 + w ? w - 1 : x - x0;
    y = y < y0 ? 0 : y >= y0 + h ? h - 1 : y - y0;
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    return index ? palette[index[i]] : argb[i];
  }
};

class SheetPixels {
 public:
  // True-colour sheets above this many decoded bytes are kept as cut rectangles.
  static constexpr size_t kCutAbove = 8u << 20;

  explicit SheetPixels(std::string path) : path_(std::move(path)) {}
  // Reads the file's header; false (with a reason) when it is not a PNG this can read.
  bool Open(std::string& error);
  // The picture holding the source rectangle (x, y, w, h in sheet pixels): the whole sheet, or
  // the rectangle cut out on first use. Not Ok() when the file could not be read.
  SheetView View(int x, int y, int w, int h);
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Bytes of pixels held now.
  size_t Bytes() const;

 private:
  struct Cut {
    int x, y, w, h;
    std::vector<uint32_t> argb;
  };
  bool ReadWhole();
  bool ReadCut(Cut& c);

  std::string path_;
  int w_ = 0, h_ = 0;
  bool indexed_ = false;  // a palette sheet
  bool cut_ = false;      // kept as rectangles
  bool read_ = false, failed_ = false;
  std::vector<uint8_t> index_;
  std::vector<uint32_t> palette_;
  std::vector<uint32_t> argb_;
  std::vector<Cut> cuts_;
};

}  // namespace aq
