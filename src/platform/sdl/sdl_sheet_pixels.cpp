#include "platform/sdl/sdl_sheet_pixels.h"

#include <png.h>

#include <csetjmp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/log.h"

#include "platform/texture.h"

namespace aq {
namespace {

// x / 255 rounded, for x up to 255 * 255.
uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

uint32_t Premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return 0;
  if (a < 255) {
    r = Div255(r * a);
    g = Div255(g * a);
    b = Div255(b * a);
  }
  return a << 24 | r << 16 | g << 8 | b;
}

void RgbaRowToArgb(const uint8_t* rgba, uint32_t* out, int n) {
  for (int i = 0; i < n; ++i, rgba += 4) out[i] = Premultiplied(rgba[0], rgba[1], rgba[2], rgba[3]);
}

// libpng reports errors by jumping back to the reader's setjmp; warnings are not ours to show.
// The message is kept for the one log line a damaged sheet gets.
void OnPngError(png_structp png, png_const_charp message) {
  if (auto* why = static_cast<std::string*>(png_get_error_ptr(png))) *why = message ? message : "";
  std::longjmp(png_jmpbuf(png), 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// One pass over a PNG file. Only plain data lives between setjmp and the reads, so a jump back
// skips no destructor.
class PngFile {
 public:
  ~PngFile() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    if (file_) std::fclose(file_);
  }
  bool Start(const std::string& path) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, OnPngError, OnPngWarning);
    if (!png_) return false;
    info_ = png_create_info_struct(png_);
    return info_ != nullptr;
  }
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::FILE* file_ = nullptr;
  std::string why;
};

}  // namespace

bool SheetPixels::Open(std::string& error) {
  if (texture_) {
    w_ = texture_->Width();
    h_ = texture_->Height();
    return w_ > 0 && h_ > 0 ? true : (error = "empty texture " + texture_->name, false);
  }
  PngFile f;
  if (!f.Start(path_)) return error = "cannot open " + path_ + ": " + std::strerror(errno), false;
  if (setjmp(png_jmpbuf(f.png_))) return error = "not a readable PNG: " + path_ + ": " + f.why, false;
  png_init_io(f.png_, f.file_);
  png_read_info(f.png_, f.info_);
  w_ = static_cast<int>(png_get_image_width(f.png_, f.info_));
  h_ = static_cast<int>(png_get_image_height(f.png_, f.info_));
  const int type = png_get_color_type(f.png_, f.info_);
  indexed_ = type == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(f.png_, f.info_) <= 8;
  return w_ > 0 && h_ > 0;
}

size_t SheetPixels::Bytes() const {
  return index_.size() + palette_.size() * 4 + argb_.size() * 4;
}

SheetView SheetPixels::View() {
  SheetView v;
  if (failed_) return v;
  if (!read_) {
    read_ = true;
    std::string why;
    failed_ = !ReadWhole(why);
    if (failed_) {
      // A picture cut off halfway holds no memory and shows nothing.
      std::vector<uint32_t>().swap(argb_);
      std::vector<uint8_t>().swap(index_);
      std::vector<uint32_t>().swap(palette_);
      LogError("renderer: cannot read " + path_ + ": " + why);
      return v;
    }
  }
  v.w = w_;
  v.h = h_;
  if (indexed_) {
    v.index = index_.data();
    v.palette = palette_.data();
  } else {
    v.argb = argb_.data();
  }
  return v;
}

bool SheetPixels::ReadWhole(std::string& why) {
  if (texture_) {
    argb_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_));
    for (int y = 0; y < h_; ++y)  // sheet rows run down, texture rows up
      RgbaRowToArgb(texture_->PixelBytes(0, h_ - 1 - y), argb_.data() + static_cast<size_t>(y) * w_, w_);
    return true;
  }
  PngFile f;
  if (!f.Start(path_)) return why = std::strerror(errno), false;
  const size_t pixels = static_cast<size_t>(w_) * static_cast<size_t>(h_);
  std::vector<png_bytep> rows(static_cast<size_t>(h_));
  if (indexed_) {
    index_.assign(pixels, 0);
    palette_.assign(256, 0);
    for (int y = 0; y < h_; ++y) rows[static_cast<size_t>(y)] = index_.data() + static_cast<size_t>(y) * w_;
  } else {
    // Decoded as RGBA bytes straight into the pixels kept, then turned in place: a second
    // picture-sized buffer would be freed at once but stay with the process as memory.
    argb_.assign(pixels, 0);
    auto* bytes = reinterpret_cast<uint8_t*>(argb_.data());
    for (int y = 0; y < h_; ++y) rows[static_cast<size_t>(y)] = bytes + static_cast<size_t>(y) * w_ * 4;
  }
  if (setjmp(png_jmpbuf(f.png_))) return why = f.why.empty() ? "damaged picture" : f.why, false;
  png_init_io(f.png_, f.file_);
  png_read_info(f.png_, f.info_);
  if (indexed_) {
    png_set_packing(f.png_);  // fewer than 8 bits an index: one byte each all the same
    png_colorp plte = nullptr;
    int colours = 0;
    png_get_PLTE(f.png_, f.info_, &plte, &colours);
    png_bytep alpha = nullptr;
    int alphas = 0;
    if (png_get_valid(f.png_, f.info_, PNG_INFO_tRNS)) png_get_tRNS(f.png_, f.info_, &alpha, &alphas, nullptr);
    for (int i = 0; i < colours && i < 256; ++i)
      palette_[static_cast<size_t>(i)] =
          Premultiplied(plte[i].red, plte[i].green, plte[i].blue, i < alphas ? alpha[i] : 255);
  } else {
    png_set_expand(f.png_);
    png_set_strip_16(f.png_);
    png_set_gray_to_rgb(f.png_);
    png_set_filler(f.png_, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(f.png_);
  png_read_update_info(f.png_, f.info_);
  png_read_image(f.png_, rows.data());
  if (!indexed_)
    for (int y = 0; y < h_; ++y)  // each pixel is read whole before its word is written
      RgbaRowToArgb(rows[static_cast<size_t>(y)], argb_.data() + static_cast<size_t>(y) * w_, w_);
  return true;
}

}  // namespace aq
