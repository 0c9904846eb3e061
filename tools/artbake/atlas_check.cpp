/*
 * Turns sprite sheet text into structs and reports what is wrong with the sheets as readable
 * strings. CheckDirectory drives the work: each .atlas file goes through ParseAtlas, then
 * CheckAtlas on the numbers alone, then LoadPng and CheckPixels on the picture, and last
 * CheckUniqueNames compares the sheets that parsed. Parsing stops at the first bad line, while the
 * checks gather their findings in a vector that stays empty when there is nothing to report. No
 * state is kept between calls.
 */
#include "atlas_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace aq {

namespace {

bool ReadAll(std::istringstream& in, std::vector<std::string>& words) {
  words.clear();
  std::string w;
  while (in >> w) words.push_back(w);
  return !words.empty();
}

// The whole word has to be a number: for "12px" stoi stops after 2 of 4 characters, so the result
// is false although v already holds 12. Words that are no number or overflow an int throw, which
// also ends as false.
bool ToInt(const std::string& s, int& v) {
  try {
    size_t used = 0;
    v = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

bool ToDouble(const std::string& s, double& v) {
  try {
    size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ParseAtlas(const std::string& text, Atlas& out, std::string& error) {
  // Clears what an earlier parse left. After a failure out still holds the lines read before the
  // bad one, so callers must go by the return value.
  out = Atlas{};
  std::istringstream lines(text);
  std::string line;
  int n = 0;
  bool haveImage = false;
  std::vector<std::string> w;
  while (std::getline(lines, line)) {
    ++n;
    std::istringstream in(line);
    if (!ReadAll(in, w)) continue;
    auto fail = [&](const char* why) {
      error = "line " + std::to_string(n) + ": " + why + ": " + line;
      return false;
    };
    const std::string& kind = w[0];
    if (kind == "image") {
      if (haveImage) return fail("second image line");
      // The word count is tested first, so the short circuit keeps w[2] and w[3] from being read
      // on a short line. The other kinds follow the same order.
      if (w.size() != 4 || !ToInt(w[2], out.width) || !ToInt(w[3], out.height)) return fail("bad image line");
      if (out.width <= 0 || out.height <= 0) return fail("empty image");
      out.image = w[1];
      haveImage = true;
    } else if (!haveImage) {
      return fail("image line must come first");
    } else if (kind == "sprite") {
      AtlasSprite s;
      if (w.size() != 9 || !ToInt(w[2], s.x) || !ToInt(w[3], s.y) || !ToInt(w[4], s.w) || !ToInt(w[5], s.h) ||
          !ToDouble(w[6], s.pivotX) || !ToDouble(w[7], s.pivotY) || !ToInt(w[8], s.pixelsPerUnit))
        return fail("bad sprite line");
      if (s.w <= 0 || s.h <= 0 || s.pixelsPerUnit <= 0) return fail("sprite without size");
      s.name = w[1];
      out.sprites.push_back(s);
    } else if (kind == "clip") {
      AtlasClip c;
      int loop = 0;
      // Five words are the least a clip can have: kind, name, fps, loop and one frame.
      if (w.size() < 5 || !ToDouble(w[2], c.fps) || !ToInt(w[3], loop) || (loop != 0 && loop != 1) || c.fps <= 0)
        return fail("bad clip line");
      c.name = w[1];
      c.loop = loop == 1;
      // Frame names are only stored here. Their sprites may stand further down in the text, so
      // CheckAtlas looks them up once everything is read.
      c.frames.assign(w.begin() + 4, w.end());
      out.clips.push_back(c);
    } else if (kind == "border") {
      AtlasBorder b;
      if (w.size() != 6 || !ToInt(w[2], b.left) || !ToInt(w[3], b.bottom) || !ToInt(w[4], b.right) ||
          !ToInt(w[5], b.top))
        return fail("bad border line");
      b.sprite = w[1];
      out.borders.push_back(b);
    } else {
      return fail("unknown line kind");
    }
  }
  // Reached with no image when the text is empty or has only blank lines, as any other first line
  // has failed above.
  if (!haveImage) {
    error = "no image line";
    return false;
  }
  return true;
}

std::vector<std::string> CheckAtlas(const Atlas& a) {
  std::vector<std::string> bad;
  std::map<std::string, const AtlasSprite*> byName;
  for (const auto& s : a.sprites) {
    // emplace keeps the first sprite of a name, so a border on a duplicated name is measured
    // against that first one. The pointers lead into a.sprites, which must not change during the
    // check.
    if (!byName.emplace(s.name, &s).second) bad.push_back("duplicate sprite " + s.name);
    // Each side needs 2 px of padding: a sprite at x 2 with width 10 needs an image at least 14
    // wide.
    if (s.x - 2 < 0 || s.y - 2 < 0 || s.x + s.w + 2 > a.width || s.y + s.h + 2 > a.height)
      bad.push_back("sprite " + s.name + " or its padding leaves the image");
  }
  // Sorting by x lets the overlap scan stop early; with padding, frames need 4 px between them.
  std::vector<const AtlasSprite*> byX;
  for (const auto& s : a.sprites) byX.push_back(&s);
  std::sort(byX.begin(), byX.end(), [](auto* p, auto* q) { return p->x < q->x; });
  for (size_t i = 0; i < byX.size(); ++i) {
    const AtlasSprite& p = *byX[i];
    // The first q that starts at or beyond p's right edge plus 4 ends the scan, since later ones
    // start no further left. With p at x 2 and width 10, a q at 15 is compared and one at 16 is
    // not.
    for (size_t j = i + 1; j < byX.size() && byX[j]->x < p.x + p.w + 4; ++j) {
      const AtlasSprite& q = *byX[j];
      // Frames with identical pixels may share one rectangle.
      if (q.x == p.x && q.y == p.y && q.w == p.w && q.h == p.h) continue;
      // The list is not ordered by y, so the 4 px gap is tested with either sprite on top.
      if (q.y < p.y + p.h + 4 && p.y < q.y + q.h + 4)
        bad.push_back("sprites " + p.name + " and " + q.name + " overlap or share padding");
    }
  }
  std::set<std::string> clipNames;
  for (const auto& c : a.clips) {
    if (!clipNames.insert(c.name).second) bad.push_back("duplicate clip " + c.name);
    for (const auto& f : c.frames)
      if (!byName.count(f)) bad.push_back("clip " + c.name + " names missing frame " + f);
  }
  for (const auto& b : a.borders) {
    auto it = byName.find(b.sprite);
    if (it == byName.end()) {
      bad.push_back("border for missing sprite " + b.sprite);
      continue;
    }
    const AtlasSprite& s = *it->second;
    // At least one pixel must remain between opposite borders: on a sprite 20 wide, 10 and 10 are
    // reported while 10 and 9 pass.
    if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 || b.left + b.right >= s.w || b.top + b.bottom >= s.h)
      bad.push_back("border of " + b.sprite + " leaves no centre");
  }
  return bad;
}

std::vector<std::string> CheckUniqueNames(const std::vector<Atlas>& atlases) {
  std::map<std::string, std::string> seen;
  std::vector<std::string> bad;
  for (const auto& a : atlases) {
    for (const auto& s : a.sprites) {
      auto [it, fresh] = seen.emplace(s.name, a.image);
      // The entry keeps the first image seen, so later sheets are compared with that one. A repeat
      // under the same image is passed over here; CheckAtlas reports those within one atlas.
      if (!fresh && it->second != a.image) bad.push_back("frame " + s.name + " in " + it->second + " and " + a.image);
    }
  }
  return bad;
}

std::vector<std::string> CheckPixels(const Atlas& a, const Image& img) {
  std::vector<std::string> bad;
  if (img.width != a.width || img.height != a.height) {
    bad.push_back(a.image + " is " + std::to_string(img.width) + "x" + std::to_string(img.height) +
                  ", atlas says " + std::to_string(a.width) + "x" + std::to_string(a.height));
    return bad;
  }
  for (const auto& s : a.sprites) {
    int opaque = 0;
    for (int y = s.y - 2; y < s.y + s.h + 2; ++y) {
      for (int x = s.x - 2; x < s.x + s.w + 2; ++x) {
        bool inside = x >= s.x && x < s.x + s.w && y >= s.y && y < s.y + s.h;
        // The bounds are tested before At, so a sprite at the image's edge never reads outside it.
        // Index 3 is alpha; a 10 x 10 sprite has 14 * 14 - 100 = 96 padding pixels to look at.
        if (!inside && x >= 0 && y >= 0 && x < img.width && y < img.height && img.At(x, y)[3] != 0) ++opaque;
      }
    }
    if (opaque) bad.push_back("sprite " + s.name + " has " + std::to_string(opaque) + " visible padding pixels");
  }
  return bad;
}

bool LoadPng(const std::string& path, Image& out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns a surface in an error state rather than null, so the status has to be
  // asked. out is left untouched in that case.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
    // An opaque PNG decodes to RGB24; redraw it into ARGB32 so one converter serves both.
    cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                    cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(t);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    s = t;
  }
  out = Image(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  CopyUnpremultiplied(s, out, 0, 0);
  cairo_surface_destroy(s);
  return true;
}

std::vector<std::string> CheckDirectory(const std::string& dir, int* sheets, int* sprites) {
  std::vector<std::string> bad;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".atlas") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the report in the same order from run to run.
  std::sort(files.begin(), files.end());
  std::vector<Atlas> atlases;
  int spriteCount = 0;
  for (const auto& p : files) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    // A file that is empty or cannot be opened gives empty text here, which ParseAtlas then
    // reports as having no image line.
    ss << f.rdbuf();
    Atlas a;
    std::string err;
    if (!ParseAtlas(ss.str(), a, err)) {
      bad.push_back(p.filename().string() + ": " + err);
      continue;
    }
    for (auto& e : CheckAtlas(a)) bad.push_back(p.filename().string() + ": " + e);
    Image img;
    if (!LoadPng((p.parent_path() / a.image).string(), img)) {
      bad.push_back(p.filename().string() + ": cannot read " + a.image);
    } else {
      for (auto& e : CheckPixels(a, img)) bad.push_back(p.filename().string() + ": " + e);
    }
    // Counted before the move below empties a. Sheets that failed to parse never get here, but
    // those with other problems do count.
    spriteCount += static_cast<int>(a.sprites.size());
    atlases.push_back(std::move(a));
  }
  for (auto& e : CheckUniqueNames(atlases)) bad.push_back(e);
  if (sheets) *sheets = static_cast<int>(atlases.size());
  if (sprites) *sprites = spriteCount;
  return bad;
}

}  // namespace aq
