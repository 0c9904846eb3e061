#pragma once
// Pictures made or changed at run time: 8-bit RGBA pixels (straight alpha) with row 0 at the
// bottom, and sprites cut from them that any backend draws like baked art.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace aq {

struct Sprite;

class Texture {
 public:
  Texture() = default;
  // A new texture is fully clear: (0, 0, 0, 0) everywhere. Sizes below 0 count as 0.
  Texture(int width, int height);

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Empty() const { return w_ == 0 || h_ == 0; }
  // Out-of-range reads give Clear(); out-of-range writes are ignored. Channels are clamped to
  // 0..1 and rounded to the nearest of 256 steps.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Byte access: 4 bytes a pixel, rows from the bottom.
  const uint8_t* Data() const { return rgba_.data(); }
  uint8_t* Data() { return rgba_.data(); }
  const uint8_t* PixelBytes(int x, int y) const { return &rgba_[Index(x, y)]; }
  uint8_t* PixelBytes(int x, int y) { return &rgba_[Index(x, y)]; }
  bool SamePixels(const Texture& o) const { return w_ == o.w_ && h_ == o.h_ && rgba_ == o.rgba_; }

  std::string name;

 private:
  size_t Index(int x, int y) const { return (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4; }
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> rgba_;
};

inline uint8_t ColorByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// A copy with every channel multiplied by the colour's: tints a grey-scale layer.
Texture Tinted(const Texture& texture, Color color);
// A copy in which pixels whose red, green and blue are all at most maxChannel are clear.
Texture WithDarkCleared(const Texture& texture, uint8_t maxChannel);

// Cuts a sprite from rect (pixels, origin bottom-left) of the texture. The texture becomes a
// sheet the renderers draw from; its pixels as they are now are what shows (later changes need
// a new cut). Only the rect is sampled, so neighbours never bleed in. Null when rect is not
// inside the texture or the texture is null or empty.
const Sprite* CutSprite(const std::shared_ptr<const Texture>& texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                        float pixelsPerUnit = 100.0f, std::string name = "");

}  // namespace aq
