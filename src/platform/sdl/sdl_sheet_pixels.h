#pragma once
// A sheet as the software painter keeps it, small: palette sheets stay one byte a pixel with a
// premultiplied palette beside them, true-colour sheets (the backdrops, one picture each) become
// premultiplied ARGB.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace aq {

class Texture;

// One picture to sample: a whole sheet.
struct SheetView {
  int w = 0, h = 0;                   // in sheet pixels
  const uint8_t* index = nullptr;     // palette pictures: w x h indices
  const uint32_t* palette = nullptr;  // 256 premultiplied ARGB colours
  const uint32_t* argb = nullptr;     // true-colour pictures: w x h premultiplied ARGB
  bool Ok() const { return index || argb; }
  // The premultiplied ARGB pixel at sheet pixel (x, y), clamped into the picture.
  uint32_t At(int x, int y) const {
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    return index ? palette[index[i]] : argb[i];
  }
};

class SheetPixels {
 public:
  explicit SheetPixels(std::string path) : path_(std::move(path)) {}
  // Pixels made at run time instead of a file.
  explicit SheetPixels(std::shared_ptr<const Texture> texture) : texture_(std::move(texture)) {}
  // Reads the file's header; false (with a reason) when it is not a PNG this can read.
  bool Open(std::string& error);
  // The whole sheet, decoded on first use. Not Ok() when the file could not be read.
  SheetView View();
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Bytes of pixels held now.
  size_t Bytes() const;

 private:
  bool ReadWhole(std::string& why);

  std::string path_;
  std::shared_ptr<const Texture> texture_;
  int w_ = 0, h_ = 0;
  bool indexed_ = false;  // a palette sheet
  bool read_ = false, failed_ = false;
  std::vector<uint8_t> index_;
  std::vector<uint32_t> palette_;
  std::vector<uint32_t> argb_;
};

}  // namespace aq
