#pragma once
// Fish skins: a fish whose animation shows in other colours than the stock art. The prepared
// sheets (one per animation: swim, eat, turn) are cut into sprites once at creation; every frame,
// after the animator has picked the stock frame, the matching skin frame takes its place.
// Sheets are built from grey-scale layers (body, eyes, fins) tinted one colour each; the game
// only builds them once per skin, the development tool writes them out as files.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace aq {

class SpriteRenderer;
struct Sprite;

// The frames of one animation in one skin.
struct Skins {
  std::vector<const Sprite*> sprites;
};

class ColoredFishSpriteManager_ : public Behaviour {
 public:
  using TexturePtr = std::shared_ptr<const Texture>;

  int skinNr = -1;
  std::vector<Skins> skinsSwim, skinsEat, skinsTurn;
  SpriteRenderer* spriteRenderer = nullptr;
  TexturePtr bodyTexture_Swim, eyesTexture_Swim, finsTexture_Swim;
  TexturePtr bodyTexture_Eat, eyesTexture_Eat, finsTexture_Eat;
  TexturePtr bodyTexture_Turn, eyesTexture_Turn, finsTexture_Turn;
  std::string bodyColorHex = "#FFFFFF", eyesColorHex = "#FFFFFF", finsColorHex = "#FFFFFF";
  int rows = 3, columns = 10;
  TexturePtr runtimeCombinedTexture_Swim, runtimeCombinedTexture_Eat, runtimeCombinedTexture_Turn;
  // The stock frames' names are prefix + "_" + number; frame number - frameOffset is the skin
  // frame. Template data: the art decides them.
  std::string swimName = "smallswim", eatName = "smalleat", turnName = "smallturn";
  int frameOffset = 0;

  void OnCreate() override;
  void LateFrame() override { SkinChoice(); }

  void SkinChoice();
  // The sheet cut into rows x columns sprites, top-left cell first, left to right, top to bottom.
  std::vector<const Sprite*> GenerateSprites(const TexturePtr& texture) const;
  // Builds the three sheets from the layers and cuts them into entry skinNr.
  void GenerateSkins();
  // One sheet from its layers (body layers first, then eyes, then fins) and their colours, in
  // the same order. Null (with an error logged) when a layer is missing or of another size.
  TexturePtr GenerateCombinedTexture(const std::vector<TexturePtr>& layers, const std::vector<Color>& colors) const;
  // White, with the error logged, for text that is not a web colour.
  Color HexToColor(std::string_view hex) const;
  static Texture RemoveBlackBackground(const Texture& texture);
  static Texture ApplyColor(const Texture& texture, Color color);
  // Sums the layers into output, made the first layer's size. False when sizes differ.
  static bool CombineTextures(const std::vector<const Texture*>& layers, Texture& output);

  // Shows skin nr from now on, cutting the prepared sheets into it (for fish given a skin after
  // their creation).
  void ApplySkin(int nr);

  // The file name base the development tool writes under: the object's name without "(Clone)",
  // trimmed, keeping [A-Za-z0-9 ._-] and "_" for anything else; "fish" when nothing is left.
  static std::string FileBase(std::string_view objectName);
#ifdef AQ_SKIN_TOOL
  // Development builds only: builds the sheets and writes them as PNG files under dataFolder
  // (the assets folder when empty) in "/runtimeCombinedTextures".
  void CombineTexturesDevOnly();
  bool SaveTextureToFile(const Texture& texture, const std::string& fileName);
  std::string dataFolder;
#endif

 protected:
  // Layers of each animation's sheet, body layers first, and their colours.
  virtual std::vector<TexturePtr> Layers(int anim) const;
  virtual std::vector<std::string> ColorTexts() const;

 private:
  void CutInto(int nr);
  bool Swap(std::string_view prefix, const std::vector<Skins>& skins);
};

// The carnivore's art: two body layers per sheet, a second body colour, one row of ten frames
// standing for the stock frames 40 to 49.
class ColoredFishSpriteManager_Oscar : public ColoredFishSpriteManager_ {
 public:
  TexturePtr bodyTexture1_Swim, bodyTexture2_Swim;
  TexturePtr bodyTexture1_Eat, bodyTexture2_Eat;
  TexturePtr bodyTexture1_Turn, bodyTexture2_Turn;
  std::string bodyColor2Hex = "#FFFFFF";

  ColoredFishSpriteManager_Oscar() {
    rows = 1;
    columns = 10;
    frameOffset = 40;
  }

 protected:
  std::vector<TexturePtr> Layers(int anim) const override;
  std::vector<std::string> ColorTexts() const override;
};

}  // namespace aq
