/*
 * Stores run-time pictures as bytes and turns parts of them into sprites. GetPixel and SetPixel
 * convert between bytes and 0..1 floats, while Tinted and WithDarkCleared change a copy and leave
 * their source alone. CutSprite registers the texture as a sheet with Assets, then adds a sprite
 * that names it by sheet number.
 */
#include "platform/texture.h"

#include <cmath>
#include <unordered_map>

#include "platform/assets.h"

namespace aq {

// One size of zero or less makes both 0, so 5 by -1 gives an empty texture.
Texture::Texture(int width, int height)
    : w_(width > 0 && height > 0 ? width : 0),
      h_(width > 0 && height > 0 ? height : 0),
      rgba_(static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4, 0) {}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color::Clear();
  const uint8_t* p = PixelBytes(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  uint8_t* p = PixelBytes(x, y);
  p[0] = ColorByte(c.r);
  p[1] = ColorByte(c.g);
  p[2] = ColorByte(c.b);
  p[3] = ColorByte(c.a);
}

const Sprite* CutSprite(const std::shared_ptr<const Texture>& texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                        std::string name) {
  if (!texture || texture->Empty() || pixelsPerUnit <= 0) return nullptr;
  const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
  const int w = static_cast<int>(std::lround(rect.w)), h = static_cast<int>(std::lround(rect.h));
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > texture->Width() || y + h > texture->Height()) return nullptr;
  // One sheet per texture, however many sprites are cut from it.
  static std::unordered_map<const Texture*, int> sheetOf;
  auto it = sheetOf.find(texture.get());
  int sheet = it != sheetOf.end() ? it->second : -1;
  // The map is keyed by bare address, so an entry counts only while its sheet still holds this
  // same texture.
  if (sheet < 0 || Assets::Sheets()[static_cast<size_t>(sheet)].texture != texture) {
    sheet = Assets::AddTextureSheet(texture);
    sheetOf[texture.get()] = sheet;
  }
  Sprite s;
  s.name = name.empty() ? texture->name + "@" + std::to_string(x) + "," + std::to_string(y) : std::move(name);
  s.sheet = sheet;
  // Sheets count rows from the top.
  s.x = x;
  // In a texture 100 high, a rect at y 10 and 30 high has its top edge at 40, so it starts 60 rows
  // from the top.
  s.y = texture->Height() - (y + h);
  s.w = w;
  s.h = h;
  s.pivot = pivot;
  s.pixelsPerUnit = pixelsPerUnit;
  return Assets::AddSprite(std::move(s));
}

Texture Tinted(const Texture& texture, Color color) {
  Texture out = texture;
  const float k[4] = {color.r, color.g, color.b, color.a};
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      uint8_t* p = out.PixelBytes(x, y);
      // A byte of 200 tinted by 0.5 becomes 100; factors above 1 stop at 255.
      for (int c = 0; c < 4; ++c) p[c] = ColorByte(p[c] / 255.0f * k[c]);
    }
  return out;
}

Texture WithDarkCleared(const Texture& texture, uint8_t maxChannel) {
  Texture out = texture;
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      uint8_t* p = out.PixelBytes(x, y);
      if (p[0] <= maxChannel && p[1] <= maxChannel && p[2] <= maxChannel) p[3] = 0;
    }
  return out;
}

}  // namespace aq
