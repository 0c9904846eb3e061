/*
 * Turns textures into PNG bytes and back, in memory or as files. Decoding and encoding run inside
 * libpng, which pulls or pushes bytes through small callbacks and reports failure by a long jump
 * back into Decode or Encode, where it becomes a false return. The public functions own the libpng
 * structs and buffers, so those are released on success and failure alike. Rows are flipped in
 * both directions, because textures store the bottom row first.
 */
#include "platform/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace aq {
namespace {

// libpng requires that an error handler never return; the jump lands at the setjmp of whichever of
// Decode or Encode is running.
void OnError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void OnWarning(png_structp, png_const_charp) {}

struct Reader {
  const uint8_t* data;
  size_t size, at;
};
void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  // Subtracting keeps the test free of overflow, since at never passes size. png_error does not
  // return, so the copy is not reached.
  if (n > r->size - r->at) png_error(png, "truncated");
  std::memcpy(out, r->data + r->at, n);
  r->at += n;
}
void WriteBytes(png_structp png, png_bytep in, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), in, in + n);
}
void Flush(png_structp) {}

// Everything that must survive a longjmp lives outside the function that calls setjmp.
bool Decode(png_structp png, png_infop info, Reader& r, std::vector<uint8_t>& rgba, std::vector<png_bytep>& rows,
            int& w, int& h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &r, ReadBytes);
  png_read_info(png, info);
  const png_uint_32 pw = png_get_image_width(png, info), ph = png_get_image_height(png, info);
  // Checked before anything is allocated; at the limit the pixels take 16384 * 16384 * 4 bytes, or
  // 1 GiB.
  if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
  // Together these bring every PNG colour type to four 8-bit channels, the layout the buffer below
  // is sized for. The filler gives opaque alpha to images that have none. They must be set before
  // png_read_update_info.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  rows.resize(static_cast<size_t>(h));
  // PNG rows run down, texture rows up.
  for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;
  // With w = 2 and h = 3, PNG row 0 lands at byte 16 and row 2 at byte 0.
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

bool Encode(png_structp png, png_infop info, const Texture& t, std::vector<png_bytep>& rows, std::vector<uint8_t>& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, WriteBytes, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(t.Width()), static_cast<png_uint_32>(t.Height()), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  rows.resize(static_cast<size_t>(t.Height()));
  // The rows point straight into the texture, with no copy; the cast is needed because libpng
  // takes non-const row pointers.
  for (int y = 0; y < t.Height(); ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(t.PixelBytes(0, t.Height() - 1 - y));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
  std::vector<uint8_t> out;
  if (texture.Empty()) return out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  // A failed encode may have appended some bytes already; clearing them lets an empty result mean
  // failure.
  if (!info || !Encode(png, info, texture, rows, out)) out.clear();
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return out;
}

bool DecodePng(const uint8_t* data, size_t size, Texture& out) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  Reader r{data, size, 0};
  std::vector<uint8_t> rgba;
  std::vector<png_bytep> rows;
  int w = 0, h = 0;
  const bool ok = info && Decode(png, info, r, rgba, rows, w, h);
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!ok) return false;
  Texture t(w, h);
  std::memcpy(t.Data(), rgba.data(), rgba.size());
  // The assignment below replaces the whole texture, so the caller's name is carried over first.
  t.name = out.name;
  out = std::move(t);
  return true;
}

bool LoadPng(const std::string& path, Texture& out) {
  // Through the backend's files: on a phone the art lives inside the package.
  std::string bytes, why;
  if (!Files().Read(path, bytes, why)) return false;
  return DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

bool SavePng(const std::string& path, const Texture& texture) {
  const std::vector<uint8_t> bytes = EncodePng(texture);
  if (bytes.empty()) return false;
  const std::string temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so a full disk shows up in the stream state before the
    // rename.
    f.flush();
    if (!f) {
      f.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::remove(temp.c_str());
  return !ec;
}

}  // namespace aq
