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
  size_t pngBytes = 0;
  bool ok = false;
  std::string error;
};

// Transparent pixels kept around every frame so neighbours never bleed into each other.
inline constexpr int kPad = 2;

class Sheet {
 public:
  // posterize is the colour step Bake rounds to (1 keeps every level).
  explicit Sheet(std::string name, int maxWidth = 2048, int posterize = 4)
      : name_(std::move(name)), maxWidth_(maxWidth), posterize_(posterize) {}

  const std::string& Name() const { return name_; }
  const std::vector<FrameDef>& Frames() const { return frames_; }

  void Add(FrameDef f);
  // Frames "<clip>_0" .. "<clip>_<n-1>" plus the clip of them; the pivot is shared by all frames.
  void AddAnim(const std::string& clip, int n, int w, int h, int ppu, double fps, bool loop, const AnimFn& fn,
               double pivotX = 0.5, double pivotY = 0.5);
  void AddClip(ClipDef c) { clips_.push_back(std::move(c)); }
  void AddBorder(const std::string& sprite, int left, int bottom, int right, int top);

  // Writes the sheet into dir; zlibLevel trades bake time for file size.
  BakeStats Bake(const std::string& dir, int zlibLevel = 6) const;

 private:
  struct Placed {
    int x = 0, y = 0;  // frame top-left in the sheet (inside its padding)
  };
  std::vector<Placed> Pack(int& width, int& height) const;
  std::string AtlasText(const std::vector<Placed>& at, int width, int height) const;

  std::string name_;
  int maxWidth_;
  int posterize_;
  std::vector<FrameDef> frames_;
  std::vector<ClipDef> clips_;
  std::vector<BorderDef> borders_;
};

}  // namespace aq
