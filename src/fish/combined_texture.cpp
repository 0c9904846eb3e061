/*
 * Combines three grey-scale part pictures into one tinted texture when the component is created.
 * OnCreate parses the three colours, clears each part's near-black pixels, tints it, then adds the
 * parts together channel by channel. The output texture must be supplied beforehand, because its
 * size and name shape the result that replaces its contents.
 */
#include "fish/combined_texture.h"

#include <algorithm>

#include "platform/colour_parse.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace aq {

Color CombinedTexture_CS::HexToColor(std::string_view hex) {
  Color c;
  if (ParseHtmlColor(hex, c)) return c;
  LogError("Invalid hex color code: " + std::string(hex));
  return Color::White();
}

// 0.1 of 255 is 25.5: a channel of 25 is below it, 26 is not.
Texture CombinedTexture_CS::RemoveBlackBackground(const Texture& texture) { return WithDarkCleared(texture, 25); }

Texture CombinedTexture_CS::ApplyColor(const Texture& texture, Color color) { return Tinted(texture, color); }

Texture CombinedTexture_CS::CombineTextures(const Texture& body, const Texture& eyes, const Texture& fins,
                                             const Texture& output) {
  Texture out(output.Width(), output.Height());
  out.name = output.name;
  // Only the body's height sets the shift. With an output 100 high and a body 80 high, row 0 lands
  // on row 20. A shorter output makes the shift negative, and the rows that fall outside are
  // skipped.
  const int shift = output.Height() - body.Height();  // the parts sit at the top edge
  const int w = std::min({body.Width(), eyes.Width(), fins.Width(), output.Width()});
  const int h = std::min({body.Height(), eyes.Height(), fins.Height()});
  for (int y = 0; y < h; ++y) {
    const int oy = y + shift;
    if (oy < 0 || oy >= out.Height()) continue;
    for (int x = 0; x < w; ++x) {
      const uint8_t* p[3] = {body.PixelBytes(x, y), eyes.PixelBytes(x, y), fins.PixelBytes(x, y)};
      uint8_t* o = out.PixelBytes(x, oy);
      // The bytes add as ints, so 200 + 100 gives 300 and is held at 255 instead of wrapping to
      // 44. Alpha is summed the same way.
      for (int c = 0; c < 4; ++c) o[c] = static_cast<uint8_t>(std::min(p[0][c] + p[1][c] + p[2][c], 255));
    }
  }
  return out;
}

void CombinedTexture_CS::OnCreate() {
  const Color body = HexToColor(bodyColorHex), eyes = HexToColor(eyesColorHex), fins = HexToColor(finsColorHex);
  if (!bodyTexture || !eyesTexture || !finsTexture || !outputTexture) {
    LogError("CombinedTexture_CS on " + gameObject().name + ": a source or the output texture is missing");
    return;
  }
  // Clearing comes before tinting so that the threshold is measured on the untinted art. After a
  // dark tint, visible pixels could fall under it and vanish.
  const Texture b = ApplyColor(RemoveBlackBackground(*bodyTexture), body);
  const Texture e = ApplyColor(RemoveBlackBackground(*eyesTexture), eyes);
  const Texture f = ApplyColor(RemoveBlackBackground(*finsTexture), fins);
  *outputTexture = CombineTextures(b, e, f, *outputTexture);
  // Both pointers now share one texture, so later changes made through outputTexture also show in
  // combined.
  combined = outputTexture;
  LogInfo("Combined texture created and ready to use.");
}

}  // namespace aq
