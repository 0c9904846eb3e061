#pragma once
// A texture utility of the virtual tank: one fish picture from separate body, eyes and fins
// pictures, each tinted its own colour, built once at creation. Nothing shows it by itself; the
// result is there for whoever wants it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace aq {

class CombinedTexture_CS final : public Behaviour {
 public:
  std::shared_ptr<const Texture> bodyTexture, eyesTexture, finsTexture;
  std::shared_ptr<Texture> outputTexture;  // its size gives the result's size
  std::string bodyColorHex = "#FFFFFF", eyesColorHex = "#FFFFFF", finsColorHex = "#FFFFFF";

  void OnCreate() override;

  static Color HexToColor(std::string_view hex);
  // Pixels darker than 0.1 in all of red, green and blue become fully transparent.
  static Texture RemoveBlackBackground(const Texture& texture);
  static Texture ApplyColor(const Texture& texture, Color color);
  // A new texture of output's size holding the three parts summed, aligned at the top edge. Only
  // the pixels all three parts and the output share are read and written.
  static Texture CombineTextures(const Texture& body, const Texture& eyes, const Texture& fins, const Texture& output);
  // The result of the last build (the output texture's new contents); null before.
  std::shared_ptr<const Texture> combined;
};

}  // namespace aq
