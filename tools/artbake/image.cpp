/*
 * Turns cairo surfaces into straight-alpha pixels, adjusts them and packs them as PNG bytes.
 * Pixels enter through CopyUnpremultiplied, can be changed in place by BleedEdges and Posterize,
 * and leave through one of the two EncodePng overloads as a byte vector that WriteBytes can store.
 * Both encoders share one path: SmallestIdat tries two filterings, each through FilterRows and
 * Deflate, and Assemble wraps the winner in chunks. An empty vector is the failure signal from
 * Deflate up through EncodePng.
 */
#include "image.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>

namespace aq {

// dst must have room for the whole surface at (dx, dy), as no bounds are checked here.
void CopyUnpremultiplied(cairo_surface_t* src, Image& dst, int dx, int dy) {
  cairo_surface_flush(src);
  const int w = cairo_image_surface_get_width(src);
  const int h = cairo_image_surface_get_height(src);
  const int stride = cairo_image_surface_get_stride(src);
  const unsigned char* data = cairo_image_surface_get_data(src);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint8_t* o = dst.At(dx + x, dy + y);
      // Also keeps the division below from dividing by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      uint32_t c[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
      for (int i = 0; i < 3; ++i) {
        // Undoes cairo's premultiplication with rounding: a stored 64 at alpha 128 becomes (16320
        // + 64) / 128 = 128.
        uint32_t v = (c[i] * 255 + a / 2) / a;
        o[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
      }
      o[3] = static_cast<uint8_t>(a);
    }
  }
}

// Gives transparent pixels near the shape the mean colour of their filled neighbours and leaves
// alpha alone, so filtered sampling at the edge does not mix in black. Neighbours outside the
// given rectangle are ignored, which keeps the colours of adjoining areas out.
void BleedEdges(Image& img, int x0, int y0, int w, int h, int passes) {
  // filled marks pixels whose colour is meaningful; it grows outward by one ring per pass.
  std::vector<uint8_t> filled(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) filled[static_cast<size_t>(y) * w + x] = img.At(x0 + x, y0 + y)[3] > 0;
  // New pixels are marked in a second mask, so a pass reads just the rings finished before it.
  // With one mask the colour would run on in scan order within a single pass.
  std::vector<uint8_t> next = filled;
  for (int pass = 0; pass < passes; ++pass) {
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (filled[static_cast<size_t>(y) * w + x]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int oy = -1; oy <= 1; ++oy) {
          for (int ox = -1; ox <= 1; ++ox) {
            int nx = x + ox, ny = y + oy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            if (!filled[static_cast<size_t>(ny) * w + nx]) continue;
            const uint8_t* q = img.At(x0 + nx, y0 + ny);
            sum[0] += q[0], sum[1] += q[1], sum[2] += q[2], ++n;
          }
        }
        if (n == 0) continue;
        uint8_t* p = img.At(x0 + x, y0 + y);
        for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>((sum[i] + n / 2) / n);
        next[static_cast<size_t>(y) * w + x] = 1;
        changed = true;
      }
    }
    filled = next;
    // Either the area is full or it held no visible pixel to start from, so further passes would
    // change nothing.
    if (!changed) break;
  }
}

void Posterize(Image& img, int step) {
  if (step <= 1) return;
  for (size_t i = 0; i < img.rgba.size(); ++i) {
    if (i % 4 == 3) continue;
    // Rounds to the nearest multiple of step, with a cap: at step 8, 250 becomes 248, while 253
    // becomes 256 and is stored as 255.
    int v = (img.rgba[i] + step / 2) / step * step;
    img.rgba[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
  }
}

namespace {

// PNG stores its integers with the high byte first.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t len) {
  PutU32(out, static_cast<uint32_t>(len));
  // Marks the spot after the length, since a chunk's checksum covers the type and data but not the
  // length.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (len) out.insert(out.end(), data, data + len);
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(len + 4));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Predicts from left a, above b and upper left c by taking whichever is nearest to a + b - c. Ties
// must go to a, then b, because a decoder repeats the same choice. For 10, 20 and 15 the estimate
// is 15, so c wins.
int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

namespace {

// Filters every row of raw (bpp bytes a pixel). Adaptive picks, per row, the filter with the
// smallest sum of absolute residuals; otherwise every row is left unfiltered, which usually
// suits palette indices better.
std::vector<uint8_t> FilterRows(const uint8_t* raw, size_t rowBytes, int rows, int bpp, bool adaptive) {
  // One more byte a row for the filter type that PNG puts in front.
  std::vector<uint8_t> filtered((rowBytes + 1) * rows);
  std::vector<uint8_t> zero(rowBytes, 0), trial(rowBytes);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* cur = raw + rowBytes * y;
    const uint8_t* prev = y > 0 ? cur - rowBytes : zero.data();
    uint8_t* dst = filtered.data() + (rowBytes + 1) * y;
    if (!adaptive) {
      dst[0] = 0;
      std::memcpy(dst + 1, cur, rowBytes);
      continue;
    }
    long best = -1;
    int bestType = 0;
    for (int type = 0; type < 5; ++type) {
      long cost = 0;
      for (size_t i = 0; i < rowBytes; ++i) {
        int a = i >= static_cast<size_t>(bpp) ? cur[i - bpp] : 0, b = prev[i];
        int c = i >= static_cast<size_t>(bpp) ? prev[i - bpp] : 0;
        int pred = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : Paeth(a, b, c);
        // Wraps modulo 256, which a decoder's addition undoes.
        uint8_t r = static_cast<uint8_t>(cur[i] - pred);
        trial[i] = r;
        // Counts the residual as a signed byte: 250 stands for -6 and costs 6.
        cost += r < 128 ? r : 256 - r;
      }
      if (best < 0 || cost < best) {
        best = cost;
        bestType = type;
        std::memcpy(dst + 1, trial.data(), rowBytes);
      }
    }
    dst[0] = static_cast<uint8_t>(bestType);
  }
  return filtered;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data, int level, int strategy) {
  std::vector<uint8_t> z(compressBound(static_cast<uLong>(data.size())));
  z_stream zs{};
  if (deflateInit2(&zs, level, Z_DEFLATED, 15, 9, strategy) != Z_OK) return {};
  zs.next_in = const_cast<uint8_t*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = z.data();
  zs.avail_out = static_cast<uInt>(z.size());
  // The whole input goes in one call, so a result other than Z_STREAM_END means the stream was not
  // completed, and the caller gets an empty vector.
  int rc = deflate(&zs, Z_FINISH);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return {};
  z.resize(zs.total_out);
  return z;
}

// The smaller stream of unfiltered and adaptively filtered rows. Palette sheets and posterized
// pictures repeat exact runs that deflate finds best unfiltered; smooth true colour does better
// filtered.
std::vector<uint8_t> SmallestIdat(const uint8_t* raw, size_t rowBytes, int rows, int bpp, int level) {
  auto attempt = [=](bool adaptive) {
    return Deflate(FilterRows(raw, rowBytes, rows, bpp, adaptive), level, Z_DEFAULT_STRATEGY);
  };
  // The task copies the raw pointer, not the pixels, so the caller's buffer has to stay alive
  // until get() below has waited for it.
  auto filtered = std::async(std::launch::async, attempt, true);
  std::vector<uint8_t> plain = attempt(false), other = filtered.get();
  if (plain.empty() || other.empty()) return {};
  // Ties go to the unfiltered stream, so the choice never depends on timing.
  return other.size() < plain.size() ? other : plain;
}

std::vector<uint8_t> Assemble(int width, int height, uint8_t colourType, const std::vector<uint8_t>& idat,
                              const std::vector<uint8_t>& plte, const std::vector<uint8_t>& trns) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, static_cast<uint32_t>(width));
  PutU32(ihdr, static_cast<uint32_t>(height));
  // Bit depth 8, the colour type, then zeros for standard compression, standard filtering and no
  // interlacing.
  ihdr.insert(ihdr.end(), {8, colourType, 0, 0, 0});
  PutChunk(out, "IHDR", ihdr.data(), ihdr.size());
  // PNG wants the palette before its transparency, and both before the image data.
  if (!plte.empty()) PutChunk(out, "PLTE", plte.data(), plte.size());
  if (!trns.empty()) PutChunk(out, "tRNS", trns.data(), trns.size());
  PutChunk(out, "IDAT", idat.data(), idat.size());
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& img, int zlibLevel) {
  bool opaque = true;
  for (size_t i = 3; i < img.rgba.size() && opaque; i += 4) opaque = img.rgba[i] == 255;
  if (!opaque) {
    std::vector<uint8_t> z = SmallestIdat(img.rgba.data(), static_cast<size_t>(img.width) * 4, img.height, 4, zlibLevel);
    // Colour type 6 is RGBA; 2 below is RGB, and 3 in the other overload is palette indices.
    return z.empty() ? z : Assemble(img.width, img.height, 6, z, {}, {});
  }
  // A picture without transparency drops the alpha bytes.
  std::vector<uint8_t> rgb;
  rgb.reserve(img.rgba.size() / 4 * 3);
  for (size_t i = 0; i < img.rgba.size(); i += 4) rgb.insert(rgb.end(), &img.rgba[i], &img.rgba[i] + 3);
  std::vector<uint8_t> z = SmallestIdat(rgb.data(), static_cast<size_t>(img.width) * 3, img.height, 3, zlibLevel);
  return z.empty() ? z : Assemble(img.width, img.height, 2, z, {}, {});
}

std::vector<uint8_t> EncodePng(const IndexedImage& img, int zlibLevel) {
  const int n = img.Colours();
  if (n < 1 || n > 256 || img.index.size() != static_cast<size_t>(img.width) * img.height) return {};
  std::vector<uint8_t> plte, trns;
  for (int i = 0; i < n; ++i) plte.insert(plte.end(), &img.palette[i * 4], &img.palette[i * 4] + 3);
  // Trailing opaque entries can be left out of tRNS, as a decoder takes missing ones for opaque.
  // Alphas 0, 255, 128, 255 give lastClear = 2 and three bytes; a fully opaque palette leaves -1
  // and no chunk.
  int lastClear = -1;
  for (int i = 0; i < n; ++i)
    if (img.palette[i * 4 + 3] != 255) lastClear = i;
  for (int i = 0; i <= lastClear; ++i) trns.push_back(img.palette[i * 4 + 3]);
  std::vector<uint8_t> z = SmallestIdat(img.index.data(), static_cast<size_t>(img.width), img.height, 1, zlibLevel);
  return z.empty() ? z : Assemble(img.width, img.height, 3, z, plte, trns);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also false when the file never opened, as writing to a failed stream leaves it failed.
  return static_cast<bool>(f);
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}

}  // namespace aq
