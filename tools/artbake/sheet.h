#pragma once
// A sprite sheet being assembled: frames with their draw functions, clips and 9-slice borders.
// Bake packs the frames, draws each into its own cell and writes <name>.png and <name>.atlas.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace aq {

// Draws one frame; the origin is the frame's top-left pixel, y down, clipped to the frame.
using DrawFn = std::function<void(cairo_t*)>;
// Draws frame i of n of an animation.
using AnimFn = std::function<void(cairo_t*, int i, int n)>;

struct FrameDef {
  std::string name;
  int w = 0, h = 0;
  double pivotX = 0.5, pivotY = 0.5;  // from the bottom-left, normalised
  int pixelsPerUnit = 200;
  DrawFn draw;
  // Density the frame is baked at; 0 keeps pixelsPerUnit. The drawing is scaled to match, so
  // the frame keeps its size in the world and draw code stays in the px of pixelsPerUnit.
  int bakePpu = 0;
};

struct ClipDef {
  std::string name;
  double fps = 10;
  bool loop = true;
  std::vector<std::string> frames;
};

struct BorderDef {
  std::string sprite;
  int left = 0, bottom = 0, right = 0, top = 0;
};

struct BakeStats {
  std::string sheet;
  int width = 0, height = 0, frames = 0;
  int storedFrames = 0;  // frames with pixels of their own; the rest repeat an earlier one
  int colours = 0;       // palette entries, 0 for a true-colour sheet
  size_t pngBytes = 0;
  bool ok = false;
  std::string error;
};

// Transparent pixels kept around every frame so neighbours never bleed into each other.
inline constexpr int kPad = 2;
// Phones commonly cap textures at 4096 px a side.
inline constexpr int kMaxSide = 4096;

class Sheet {
 public:
  // maxWidth 0 lets the bake pick the width that packs into the smallest area.
  explicit Sheet(std::string name, int maxWidth = 2048) : name_(std::move(name)), maxWidth_(maxWidth) {}

  const std::string& Name() const { return name_; }
  const std::vector<FrameDef>& Frames() const { return frames_; }
  const std::vector<ClipDef>& Clips() const { return clips_; }

  // Writes the sheet with a palette of colours entries (2..256), diffusing that share of each
  // pixel's error (see QuantizeOptions). This is the default, with 256 entries.
  void SetPalette(int colours, double dither) {
    colours_ = colours;
    dither_ = dither;
  }
  // Writes the sheet in true colour, channels rounded to multiples of posterize (1 keeps all).
  void SetTrueColour(int posterize) {
    colours_ = 0;
    posterize_ = posterize;
  }
  // Crops the frames of each clip to what any frame of that clip draws, moving the pivot so the
  // drawing stays where it was. Frames outside clips keep their size.
  void SetTrimClips(bool trim) { trimClips_ = trim; }

  void Add(FrameDef f);
  // Frames "<clip>_0" .. "<clip>_<n-1>" plus the clip of them; the pivot is shared by all frames.
  // bakePpu as in FrameDef.
  void AddAnim(const std::string& clip, int n, int w, int h, int ppu, double fps, bool loop, const AnimFn& fn,
               double pivotX = 0.5, double pivotY = 0.5, int bakePpu = 0);
  void AddClip(ClipDef c) { clips_.push_back(std::move(c)); }
  void AddBorder(const std::string& sprite, int left, int bottom, int right, int top);
  // Grows every frame whose name starts with prefix by px on each side, around its drawing: the
  // pivot keeps its place on the drawing, so the frame sits where it did in the world.
  void Pad(const std::string& prefix, int px);

  // Writes the sheet into dir; zlibLevel trades bake time for file size. Frames whose pixels come
  // out identical are stored once and share one rectangle.
  BakeStats Bake(const std::string& dir, int zlibLevel = 9) const;

 private:
  struct Baked;
  std::vector<Baked> DrawFrames(std::string& error) const;
  void Trim(std::vector<Baked>& baked) const;

  std::string name_;
  int maxWidth_;
  int colours_ = 256;
  double dither_ = 0.6;
  int posterize_ = 1;
  bool trimClips_ = false;
  std::vector<FrameDef> frames_;
  std::vector<ClipDef> clips_;
  std::vector<BorderDef> borders_;
};

}  // namespace aq
