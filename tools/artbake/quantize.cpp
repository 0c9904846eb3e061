#include "quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace aq {

namespace {

// Premultiplied colour and alpha in 0..255. Green weighs most and blue least, roughly as the eye
// does; alpha weighs like a colour so edges keep their softness.
using Vec4 = std::array<double, 4>;
constexpr Vec4 kWeight = {1.0, 1.25, 0.75, 1.0};

double Dist(const Vec4& a, const Vec4& b) {
  double d = 0;
  for (int i = 0; i < 4; ++i) d += kWeight[i] * (a[i] - b[i]) * (a[i] - b[i]);
  return d;
}

Vec4 Premultiplied(const uint8_t* p) {
  double a = p[3];
  return {p[0] * a / 255.0, p[1] * a / 255.0, p[2] * a / 255.0, a};
}

// A group of near-equal colours; the quantizer works on these instead of on every pixel.
struct Bin {
  Vec4 sum{0, 0, 0, 0};
  double count = 0;
  Vec4 Mean() const { return {sum[0] / count, sum[1] / count, sum[2] / count, sum[3] / count}; }
};

struct Box {
  std::vector<const Bin*> bins;
  double sse = 0;  // weighted squared spread, the error this box costs as one colour
  Vec4 mean{};
};

void Measure(Box& b) {
  Vec4 s{0, 0, 0, 0};
  double n = 0;
  for (const Bin* bin : b.bins) {
    for (int i = 0; i < 4; ++i) s[i] += bin->sum[i];
    n += bin->count;
  }
  for (int i = 0; i < 4; ++i) b.mean[i] = s[i] / n;
  b.sse = 0;
  for (const Bin* bin : b.bins) b.sse += bin->count * Dist(bin->Mean(), b.mean);
}

// Median cut: split the costliest box at the weighted median of its widest channel until there
// are k boxes or nothing left to split. Each group starts as a box of its own, so no box mixes
// two groups. Returns the box means.
std::vector<Vec4> MedianCut(const std::vector<const std::vector<Bin>*>& groups, int k) {
  std::vector<Box> boxes;
  for (const auto* g : groups) {
    if (g->empty()) continue;
    boxes.push_back({});
    for (const Bin& b : *g) boxes.back().bins.push_back(&b);
    Measure(boxes.back());
  }
  if (boxes.empty() || k <= 0) return {};
  while (static_cast<int>(boxes.size()) < k) {
    size_t pick = boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].bins.size() > 1 && (pick == boxes.size() || boxes[i].sse > boxes[pick].sse)) pick = i;
    if (pick == boxes.size() || boxes[pick].sse <= 0) break;
    Box& b = boxes[pick];
    int axis = 0;
    double best = -1;
    for (int c = 0; c < 4; ++c) {
      double v = 0;
      for (const Bin* bin : b.bins) v += bin->count * std::pow(bin->Mean()[c] - b.mean[c], 2);
      v *= kWeight[c];
      if (v > best) best = v, axis = c;
    }
    std::stable_sort(b.bins.begin(), b.bins.end(),
                     [axis](const Bin* p, const Bin* q) { return p->Mean()[axis] < q->Mean()[axis]; });
    double total = 0, run = 0;
    for (const Bin* bin : b.bins) total += bin->count;
    size_t cut = 1;
    for (; cut < b.bins.size() - 1; ++cut) {
      run += b.bins[cut - 1]->count;
      if (run >= total / 2) break;
    }
    Box other;
    other.bins.assign(b.bins.begin() + static_cast<long>(cut), b.bins.end());
    b.bins.resize(cut);
    Measure(b);
    Measure(other);
    boxes.push_back(std::move(other));
  }
  std::vector<Vec4> means;
  for (const Box& b : boxes) means.push_back(b.mean);
  return means;
}

size_t Nearest(const std::vector<Vec4>& centres, const Vec4& c) {
  size_t best = 0;
  double bestD = Dist(centres[0], c);
  for (size_t i = 1; i < centres.size(); ++i) {
    double d = Dist(centres[i], c);
    if (d < bestD) bestD = d, best = i;
  }
  return best;
}

// Lloyd refinement of the centres over the bins, weighted by pixel count.
void Refine(std::vector<Vec4>& centres, const std::vector<Bin>& bins, int iterations) {
  if (centres.empty()) return;
  for (int it = 0; it < iterations; ++it) {
    std::vector<Vec4> sum(centres.size(), Vec4{0, 0, 0, 0});
    std::vector<double> n(centres.size(), 0);
    for (const Bin& b : bins) {
      size_t k = Nearest(centres, b.Mean());
      for (int i = 0; i < 4; ++i) sum[k][i] += b.sum[i];
      n[k] += b.count;
    }
    bool moved = false;
    for (size_t k = 0; k < centres.size(); ++k) {
      if (n[k] == 0) continue;  // an empty centre stays where it was
      Vec4 c{sum[k][0] / n[k], sum[k][1] / n[k], sum[k][2] / n[k], sum[k][3] / n[k]};
      moved |= Dist(c, centres[k]) > 1e-6;
      centres[k] = c;
    }
    if (!moved) break;
  }
}

std::vector<Bin> SortedBins(std::unordered_map<uint32_t, Bin>& map) {
  std::vector<std::pair<uint32_t, Bin>> v(map.begin(), map.end());
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Bin> out;
  for (auto& [key, bin] : v) out.push_back(bin);
  return out;
}

uint8_t Clamp8(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

struct Entry {
  std::array<uint8_t, 4> rgba;
  Vec4 centre;  // where it sits in the premultiplied space (RGB for clear entries)
  int kind;     // 0 clear, 1 translucent, 2 opaque
};

}  // namespace

IndexedImage Quantize(const Image& img, const QuantizeOptions& opt) {
  if (opt.colours < 2 || opt.colours > 256 || opt.clearColours < 1 || opt.clearColours >= opt.colours)
    throw std::invalid_argument("palette sizes out of range");
  // Opaque, translucent and clear pixels are binned apart so no entry mixes them.
  std::unordered_map<uint32_t, Bin> opaque, translucent, clear;
  const size_t n = static_cast<size_t>(img.width) * img.height;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &img.rgba[i * 4];
    if (p[3] == 255) {
      Bin& b = opaque[(p[0] >> 2) << 12 | (p[1] >> 2) << 6 | p[2] >> 2];
      for (int c = 0; c < 3; ++c) b.sum[c] += p[c];
      b.sum[3] += 255;
      b.count += 1;
    } else if (p[3] > 0) {
      Vec4 v = Premultiplied(p);
      uint32_t key = 0;
      for (int c = 0; c < 4; ++c) key = key << 5 | static_cast<uint32_t>(v[c]) >> 3;
      Bin& b = translucent[key];
      for (int c = 0; c < 4; ++c) b.sum[c] += v[c];
      b.count += 1;
    } else if (p[0] | p[1] | p[2]) {
      Bin& b = clear[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | p[2] >> 3];
      for (int c = 0; c < 3; ++c) b.sum[c] += p[c];
      b.count += 1;
    }
  }

  std::vector<Entry> entries;
  entries.push_back({{0, 0, 0, 0}, {0, 0, 0, 0}, 0});
  {
    // The bleed only tints what a filtering renderer blends in at edges, so a few shades do.
    std::vector<Bin> bins = SortedBins(clear);
    std::vector<Vec4> centres = MedianCut({&bins}, opt.clearColours - 1);
    Refine(centres, bins, opt.iterations);
    for (const Vec4& c : centres) entries.push_back({{Clamp8(c[0]), Clamp8(c[1]), Clamp8(c[2]), 0}, c, 0});
  }
  // A sheet with few enough visible colours keeps every one of them exactly.
  const size_t visible = static_cast<size_t>(opt.colours) - entries.size();
  std::vector<uint32_t> exact;
  {
    std::unordered_map<uint32_t, bool> seen;
    for (size_t i = 0; i < n && seen.size() <= visible; ++i) {
      const uint8_t* p = &img.rgba[i * 4];
      if (p[3] > 0) seen[static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]] = true;
    }
    if (seen.size() <= visible)
      for (const auto& [key, unused] : seen) exact.push_back(key);
    std::sort(exact.begin(), exact.end());
  }
  if (!exact.empty() || (opaque.empty() && translucent.empty())) {
    for (uint32_t key : exact) {
      const uint8_t px[4] = {uint8_t(key >> 24), uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
      entries.push_back({{px[0], px[1], px[2], px[3]}, Premultiplied(px), px[3] == 255 ? 2 : 1});
    }
  } else {
    // Opaque and translucent pixels share the rest; median cut hands each side entries by the
    // error it would cost.
    std::vector<Bin> op = SortedBins(opaque), tr = SortedBins(translucent);
    std::vector<Vec4> centres = MedianCut({&op, &tr}, static_cast<int>(visible));
    std::vector<Vec4> co, ct;
    for (const Vec4& c : centres) (c[3] == 255 ? co : ct).push_back(c);
    Refine(co, op, opt.iterations);
    Refine(ct, tr, opt.iterations);
    for (Vec4& c : co) entries.push_back({{Clamp8(c[0]), Clamp8(c[1]), Clamp8(c[2]), 255}, {c[0], c[1], c[2], 255}, 2});
    for (Vec4& c : ct) {
      const double a = std::clamp(c[3], 1.0, 254.0);
      entries.push_back({{Clamp8(c[0] * 255 / a), Clamp8(c[1] * 255 / a), Clamp8(c[2] * 255 / a), Clamp8(a)}, c, 1});
    }
  }
  // Centres that round to one colour would waste entries; keep the first of each.
  {
    std::vector<Entry> unique;
    for (const Entry& e : entries)
      if (std::none_of(unique.begin(), unique.end(), [&](const Entry& u) { return u.rgba == e.rgba; })) unique.push_back(e);
    entries = std::move(unique);
  }
  if (entries.size() > 256) entries.resize(256);
  // Clear entries first, then translucent by alpha, then opaque by brightness: the tRNS chunk
  // stays short and neighbouring shades get neighbouring indices.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.rgba[3] != b.rgba[3]) return a.rgba[3] < b.rgba[3];
    auto luma = [](const Entry& e) { return 299 * e.rgba[0] + 587 * e.rgba[1] + 114 * e.rgba[2]; };
    return luma(a) < luma(b);
  });

  IndexedImage out;
  out.width = img.width;
  out.height = img.height;
  for (const Entry& e : entries) out.palette.insert(out.palette.end(), e.rgba.begin(), e.rgba.end());
  std::vector<size_t> kindStart(4, entries.size());
  for (size_t i = entries.size(); i-- > 0;) kindStart[entries[i].kind] = i;
  kindStart[3] = entries.size();
  for (int k = 2; k >= 0; --k) kindStart[k] = std::min(kindStart[k], kindStart[k + 1]);
  // Opaque pixels choose among opaque entries; translucent ones among translucent and opaque
  // entries and the empty one; clear ones among clear entries by colour alone.
  const size_t clearEnd = kindStart[1], opaqueFrom = kindStart[2], end = entries.size();
  auto nearestIn = [&](const Vec4& v, size_t from, size_t to) {
    size_t best = to;
    double bestD = 0;
    for (size_t i = from; i < to; ++i) {
      double d = Dist(entries[i].centre, v);
      if (best == to || d < bestD) bestD = d, best = i;
    }
    return best;
  };
  auto pick = [&](const Vec4& v, int kind) -> size_t {
    if (kind == 0) return std::min(nearestIn(v, 0, clearEnd), clearEnd - 1);
    if (kind == 2 && opaqueFrom < end) return nearestIn(v, opaqueFrom, end);
    size_t e = nearestIn(v, clearEnd, end);
    return e == end || Dist(entries[0].centre, v) < Dist(entries[e].centre, v) ? 0 : e;
  };
  auto kindOf = [&](int x, int y) {
    uint8_t a = img.At(x, y)[3];
    return a == 0 ? 0 : a == 255 ? 2 : 1;
  };

  // Error diffusion (Floyd-Steinberg, scaled by opt.dither) spreads what an entry misses onto the
  // next pixels of the same kind, so soft glows and long gradients do not break into bands; flat
  // fills that match an entry carry no error and stay flat.
  std::unordered_map<uint32_t, uint8_t> pixelCache, carriedCache;
  std::vector<Vec4> err(static_cast<size_t>(img.width) + 2, Vec4{0, 0, 0, 0}), below = err;
  out.index.resize(n);
  for (int y = 0; y < img.height; ++y) {
    std::swap(err, below);
    std::fill(below.begin(), below.end(), Vec4{0, 0, 0, 0});
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.At(x, y);
      const int kind = kindOf(x, y);
      Vec4 v = kind == 0 ? Vec4{double(p[0]), double(p[1]), double(p[2]), 0} : Premultiplied(p);
      const Vec4& carry = err[static_cast<size_t>(x) + 1];
      const bool carried = kind != 0 && opt.dither > 0 && (carry[0] || carry[1] || carry[2] || carry[3]);
      uint32_t key = static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
      if (carried) {
        v[3] = kind == 2 ? 255 : std::clamp(v[3] + carry[3] * opt.dither, 0.0, 254.0);
        for (int c = 0; c < 3; ++c) v[c] = std::clamp(v[c] + carry[c] * opt.dither, 0.0, v[3]);
        // Carried colours are matched on whole levels, so near-equal ones share a lookup.
        for (double& c : v) c = std::round(c);
        key = static_cast<uint32_t>(v[0]) << 24 | static_cast<uint32_t>(v[1]) << 16 |
              static_cast<uint32_t>(v[2]) << 8 | static_cast<uint32_t>(v[3]);
      }
      auto& cache = carried ? carriedCache : pixelCache;
      auto it = cache.find(key);
      const size_t e = it != cache.end() ? it->second : pick(v, kind);
      if (it == cache.end()) cache.emplace(key, static_cast<uint8_t>(e));
      out.index[static_cast<size_t>(y) * img.width + x] = static_cast<uint8_t>(e);
      if (kind == 0 || opt.dither <= 0) continue;
      Vec4 miss;
      for (int c = 0; c < 4; ++c) miss[c] = v[c] - entries[e].centre[c];
      if (e == 0) miss = {0, 0, 0, 0};  // vanishing into clear is the gradient's end, not an error
      auto spread = [&](std::vector<Vec4>& row, int nx, int ny, double w) {
        if (nx < 0 || nx >= img.width || ny >= img.height || kindOf(nx, ny) != kind) return;
        for (int c = 0; c < 4; ++c) row[static_cast<size_t>(nx) + 1][c] += miss[c] * w;
      };
      spread(err, x + 1, y, 7.0 / 16);
      spread(below, x - 1, y + 1, 3.0 / 16);
      spread(below, x, y + 1, 5.0 / 16);
      spread(below, x + 1, y + 1, 1.0 / 16);
    }
  }
  return out;
}

Image Expand(const IndexedImage& img) {
  Image out(img.width, img.height);
  for (size_t i = 0; i < img.index.size(); ++i)
    std::copy_n(&img.palette[static_cast<size_t>(img.index[i]) * 4], 4, &out.rgba[i * 4]);
  return out;
}

}  // namespace aq
