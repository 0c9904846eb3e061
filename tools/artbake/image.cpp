#include "image.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace aq {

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
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      uint32_t c[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
      for (int i = 0; i < 3; ++i) {
        uint32_t v = (c[i] * 255 + a / 2) / a;
        o[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
      }
      o[3] = static_cast<uint8_t>(a);
    }
  }
}

void BleedEdges(Image& img, int x0, int y0, int w, int h, int passes) {
  // filled marks pixels whose colour is meaningful; it grows outward by one ring per pass.
  std::vector<uint8_t> filled(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) filled[static_cast<size_t>(y) * w + x] = img.At(x0 + x, y0 + y)[3] > 0;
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
    if (!changed) break;
  }
}

void Posterize(Image& img, int step) {
  if (step <= 1) return;
  for (size_t i = 0; i < img.rgba.size(); ++i) {
    if (i % 4 == 3) continue;
    int v = (img.rgba[i] + step / 2) / step * step;
    img.rgba[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
  }
}

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t len) {
  PutU32(out, static_cast<uint32_t>(len));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (len) out.insert(out.end(), data, data + len);
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(len + 4));
  PutU32(out, static_cast<uint32_t>(crc));
}

int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& img, int zlibLevel) {
  const size_t rowBytes = static_cast<size_t>(img.width) * 4;
  std::vector<uint8_t> filtered((rowBytes + 1) * img.height);
  std::vector<uint8_t> zero(rowBytes, 0), trial(rowBytes);
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* cur = img.rgba.data() + rowBytes * y;
    const uint8_t* prev = y > 0 ? cur - rowBytes : zero.data();
    // Pick the filter with the smallest sum of absolute residuals, the usual cheap heuristic.
    long best = -1;
    int bestType = 0;
    uint8_t* dst = filtered.data() + (rowBytes + 1) * y;
    for (int type = 0; type < 5; ++type) {
      long cost = 0;
      for (size_t i = 0; i < rowBytes; ++i) {
        int a = i >= 4 ? cur[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
        int pred = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : Paeth(a, b, c);
        uint8_t r = static_cast<uint8_t>(cur[i] - pred);
        trial[i] = r;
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

  // Z_FILTERED suits filtered image rows: a few percent smaller than the default strategy.
  std::vector<uint8_t> z(compressBound(static_cast<uLong>(filtered.size())));
  z_stream zs{};
  if (deflateInit2(&zs, zlibLevel, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) return {};
  zs.next_in = filtered.data();
  zs.avail_in = static_cast<uInt>(filtered.size());
  zs.next_out = z.data();
  zs.avail_out = static_cast<uInt>(z.size());
  int rc = deflate(&zs, Z_FINISH);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return {};
  z.resize(zs.total_out);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, static_cast<uint32_t>(img.width));
  PutU32(ihdr, static_cast<uint32_t>(img.height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  PutChunk(out, "IHDR", ihdr.data(), ihdr.size());
  PutChunk(out, "IDAT", z.data(), z.size());
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}

}  // namespace aq
