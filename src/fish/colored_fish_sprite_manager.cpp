/*
 * Recolours a fish by swapping its stock animation frames for sprites cut from tinted sheets.
 * GenerateSkins clears the black from each layer, tints it, adds the layers up into one sheet each
 * for swimming, eating and turning, and has CutInto fill the skin arrays at skinNr. SkinChoice
 * then reads the frame number out of the shown sprite's name and puts the skin's sprite of that
 * number in its place. Frames without a matching sprite stay as they are, so a fish with no usable
 * skin shows its stock art.
 */
#include "fish/colored_fish_sprite_manager.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>

#include "platform/assets.h"
#include "platform/colour_parse.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render.h"
#ifdef AQ_SKIN_TOOL
#include <filesystem>

#include "platform/png.h"
#endif

namespace aq {
namespace {

// These values also index the sheet and name arrays in GenerateSkins, so the order must stay the
// same there.
enum Anim { kSwim, kEat, kTurn };

// Every fish of a template shares its prepared sheets, so each sheet is cut once per grid and
// the sprites are shared too; a new fish costs no new sprites.
const std::vector<const Sprite*>& CutOnce(const std::shared_ptr<const Texture>& t, int rows, int columns) {
  struct Cut {
    std::shared_ptr<const Texture> keep;  // holds the address the key is made of
    std::vector<const Sprite*> sprites;
  };
  static std::map<std::tuple<const Texture*, int, int>, Cut> cuts;
  // The key is the texture's address plus the grid, so the same sheet cut another way gets its own
  // entry. Entries are never removed, and a map does not move its elements, so the returned
  // reference stays valid.
  auto [it, fresh] = cuts.try_emplace({t.get(), rows, columns});
  if (!fresh) return it->second.sprites;
  it->second.keep = t;
  // Whole-number division: a sheet 1000 wide in 3 columns gives cells of 333, and the last pixel
  // column is left out.
  const int w = t->Width() / columns, h = t->Height() / rows;
  std::vector<const Sprite*>& out = it->second.sprites;
  out.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  int k = 0;
  // Numbering starts at the row with the highest y. With 2 rows of 4, sprites 0 to 3 come from row
  // 1 and 4 to 7 from row 0.
  for (int row = rows - 1; row >= 0; --row)
    for (int column = 0; column < columns; ++column, ++k) {
      const Rect r{static_cast<float>(column * w), static_cast<float>(row * h), static_cast<float>(w),
                   static_cast<float>(h)};
      out.push_back(CutSprite(t, r, {0.5f, 0.5f}, 100.0f, t->name + "_" + std::to_string(k)));
    }
  return out;
}

// The number n of a name that is exactly prefix + "_" + n; false for any other name.
bool FrameNumber(std::string_view name, std::string_view prefix, int& n) {
  // At least one character must follow the underscore. For the prefix "swim", "swim_12" gives 12,
  // while "swim_" and "swimmer_1" are turned down here.
  if (name.size() <= prefix.size() + 1 || name.substr(0, prefix.size()) != prefix || name[prefix.size()] != '_')
    return false;
  const char* first = name.data() + prefix.size() + 1;
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, n);
  // The whole rest has to be a number: "swim_1a" parses as 1 but stops before the end, and so
  // fails.
  return ec == std::errc() && end == last;
}

}  // namespace

void ColoredFishSpriteManager_::OnCreate() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  // A fish without a prepared swim sheet has nothing to cut yet; GenerateSkins does its own
  // cutting later.
  if (!runtimeCombinedTexture_Swim) return;
  CutInto(skinNr);
}

void ColoredFishSpriteManager_::CutInto(int nr) {
  // A skin number the arrays do not hold shows the stock art.
  if (nr < 0 || static_cast<size_t>(nr) >= skinsSwim.size() || static_cast<size_t>(nr) >= skinsEat.size() ||
      static_cast<size_t>(nr) >= skinsTurn.size())
    return;
  // A missing sheet yields an empty list, so the frames of that animation find no sprite and stay
  // stock.
  skinsSwim[static_cast<size_t>(nr)].sprites = GenerateSprites(runtimeCombinedTexture_Swim);
  skinsEat[static_cast<size_t>(nr)].sprites = GenerateSprites(runtimeCombinedTexture_Eat);
  skinsTurn[static_cast<size_t>(nr)].sprites = GenerateSprites(runtimeCombinedTexture_Turn);
}

void ColoredFishSpriteManager_::ApplySkin(int nr) {
  // The number is kept even when there is no sheet yet, so a later GenerateSkins cuts into the
  // right entry.
  skinNr = nr;
  if (runtimeCombinedTexture_Swim) CutInto(nr);
}

std::vector<const Sprite*> ColoredFishSpriteManager_::GenerateSprites(const TexturePtr& texture) const {
  // This keeps the cutting from dividing by zero and from making cells of zero width or height.
  if (!texture || rows <= 0 || columns <= 0 || texture->Width() < columns || texture->Height() < rows) return {};
  return CutOnce(texture, rows, columns);
}

bool ColoredFishSpriteManager_::Swap(std::string_view prefix, const std::vector<Skins>& skins) {
  const std::string& name = spriteRenderer->SpriteName();
  int n = 0;
  if (!FrameNumber(name, prefix, n)) return false;  // a name that does not parse keeps the stock sprite
  // With an offset of 1, the frame "swim_5" takes sprite 4; a frame numbered below the offset
  // gives a negative index and is refused.
  const int i = n - frameOffset;
  if (skinNr < 0 || i < 0 || static_cast<size_t>(skinNr) >= skins.size()) return false;
  const auto& sprites = skins[static_cast<size_t>(skinNr)].sprites;
  if (static_cast<size_t>(i) >= sprites.size() || !sprites[static_cast<size_t>(i)]) return false;
  spriteRenderer->sprite = sprites[static_cast<size_t>(i)];
  return true;
}

void ColoredFishSpriteManager_::SkinChoice() {
  // A negative skin number means no skin at all.
  if (!spriteRenderer || skinNr < 0) return;
  // Three tests in turn: a frame swapped by one no longer carries a stock name for the next.
  Swap(swimName, skinsSwim);
  Swap(eatName, skinsEat);
  Swap(turnName, skinsTurn);
}

Color ColoredFishSpriteManager_::HexToColor(std::string_view hex) const {
  Color c;
  if (ParseHtmlColor(hex, c)) return c;
  LogError("Invalid hex color code: " + std::string(hex));
  // The second entry names the fish, so the bad text can be traced to its owner. White is returned
  // so that the build can go on.
  LogError(gameObject().name);
  return Color::White();
}

// Only pure black is background here: (0, 0, 1/255) keeps its alpha.
Texture ColoredFishSpriteManager_::RemoveBlackBackground(const Texture& texture) { return WithDarkCleared(texture, 0); }

Texture ColoredFishSpriteManager_::ApplyColor(const Texture& texture, Color color) { return Tinted(texture, color); }

bool ColoredFishSpriteManager_::CombineTextures(const std::vector<const Texture*>& layers, Texture& output) {
  if (layers.empty() || !layers[0]) return false;
  const int w = layers[0]->Width(), h = layers[0]->Height();
  // All layers must match the first in size, because the loops below read each at the same x and
  // y. A failure leaves the output untouched.
  for (const Texture* l : layers)
    if (!l || l->Width() != w || l->Height() != h) return false;
  Texture out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The channels are summed as int and cut off at 255: 200 plus 100 gives 255, where a byte
      // would wrap to 44. Alpha is added the same way.
      int sum[4] = {0, 0, 0, 0};
      for (const Texture* l : layers) {
        const uint8_t* p = l->PixelBytes(x, y);
        for (int c = 0; c < 4; ++c) sum[c] += p[c];
      }
      uint8_t* o = out.PixelBytes(x, y);
      for (int c = 0; c < 4; ++c) o[c] = static_cast<uint8_t>(std::min(sum[c], 255));
    }
  // The move replaces the whole texture, so the caller's name is carried over first.
  out.name = output.name;
  output = std::move(out);
  return true;
}

ColoredFishSpriteManager_::TexturePtr ColoredFishSpriteManager_::GenerateCombinedTexture(
    const std::vector<TexturePtr>& layers, const std::vector<Color>& colors) const {
  std::vector<Texture> tinted;
  tinted.reserve(layers.size());
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i] || layers[i]->Empty()) {
      LogError("skin: a layer of " + gameObject().name + " is missing");
      return nullptr;
    }
    // Black must go before the layers are added, or its opaque alpha would fill the background of
    // the sum. A layer with no colour of its own is tinted white.
    tinted.push_back(ApplyColor(RemoveBlackBackground(*layers[i]), i < colors.size() ? colors[i] : Color::White()));
  }
  // The pointers are collected only once all tinted layers are stored, as a growing vector could
  // move them.
  std::vector<const Texture*> refs;
  for (const Texture& t : tinted) refs.push_back(&t);
  auto out = std::make_shared<Texture>();
  if (!CombineTextures(refs, *out)) {
    LogError("skin: the layers of " + gameObject().name + " differ in size");
    return nullptr;
  }
  return out;
}

// Layers and colours are matched by position, so this order of body, eyes and fins must equal that
// of ColorTexts.
std::vector<ColoredFishSpriteManager_::TexturePtr> ColoredFishSpriteManager_::Layers(int anim) const {
  switch (anim) {
    case kSwim: return {bodyTexture_Swim, eyesTexture_Swim, finsTexture_Swim};
    case kEat: return {bodyTexture_Eat, eyesTexture_Eat, finsTexture_Eat};
    default: return {bodyTexture_Turn, eyesTexture_Turn, finsTexture_Turn};
  }
}

std::vector<std::string> ColoredFishSpriteManager_::ColorTexts() const {
  return {bodyColorHex, eyesColorHex, finsColorHex};
}

// The second body layer makes four entries, and the colour list below has its second body colour
// in the same place.
std::vector<ColoredFishSpriteManager_::TexturePtr> ColoredFishSpriteManager_Oscar::Layers(int anim) const {
  switch (anim) {
    case kSwim: return {bodyTexture1_Swim, bodyTexture2_Swim, eyesTexture_Swim, finsTexture_Swim};
    case kEat: return {bodyTexture1_Eat, bodyTexture2_Eat, eyesTexture_Eat, finsTexture_Eat};
    default: return {bodyTexture1_Turn, bodyTexture2_Turn, eyesTexture_Turn, finsTexture_Turn};
  }
}

std::vector<std::string> ColoredFishSpriteManager_Oscar::ColorTexts() const {
  return {bodyColorHex, bodyColor2Hex, eyesColorHex, finsColorHex};
}

void ColoredFishSpriteManager_::GenerateSkins() {
  std::vector<Color> colors;
  for (const std::string& text : ColorTexts()) colors.push_back(HexToColor(text));
  TexturePtr* sheets[3] = {&runtimeCombinedTexture_Swim, &runtimeCombinedTexture_Eat, &runtimeCombinedTexture_Turn};
  static const char* kNames[3] = {"_SwimTexture", "_EatTexture", "_TurnTexture"};
  for (int a = 0; a < 3; ++a) {
    auto sheet = GenerateCombinedTexture(Layers(a), colors);
    if (!sheet) return;  // nothing built: the fish keeps its stock art
    // A fish's picture: its sheet is named like the baked fish sheets.
    std::const_pointer_cast<Texture>(sheet)->name = "fish_" + FileBase(gameObject().name) + kNames[a];
    *sheets[a] = std::move(sheet);
  }
  // Cutting waits until all three sheets exist, so a failed build does not fill the arrays with a
  // partly new skin.
  CutInto(skinNr);
}

std::string ColoredFishSpriteManager_::FileBase(std::string_view objectName) {
  std::string s(objectName);
  // Copies of copies may carry the mark more than once, hence the loop. It runs before the
  // trimming, so "Oscar (Clone)" ends up as "Oscar" without the space.
  for (size_t at; (at = s.find("(Clone)")) != std::string::npos;) s.erase(at, 7);
  auto space = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && space(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t from = 0;
  while (from < s.size() && space(static_cast<unsigned char>(s[from]))) ++from;
  std::string out;
  for (size_t i = from; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Everything outside this set is replaced, so "A/B" becomes "A_B" and cannot name a folder.
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                      c == '.' || c == '_' || c == '-';
    if (keep) {
      out += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {  // one "_" for a whole multi-byte character
      out += '_';
    }
  }
  // A name that was blank or only the clone mark still needs a base for its sheet.
  if (out.empty()) out = "fish";
  return out;
}

#ifdef AQ_SKIN_TOOL
void ColoredFishSpriteManager_::CombineTexturesDevOnly() {
  GenerateSkins();
  const std::string base = FileBase(gameObject().name);
  const TexturePtr sheets[3] = {runtimeCombinedTexture_Swim, runtimeCombinedTexture_Eat, runtimeCombinedTexture_Turn};
  const char* names[3] = {"_SwimTexture.png", "_EatTexture.png", "_TurnTexture.png"};
  // A sheet that was not built is skipped, and the others are still saved.
  for (int a = 0; a < 3; ++a)
    if (sheets[a]) SaveTextureToFile(*sheets[a], base + names[a]);
}

bool ColoredFishSpriteManager_::SaveTextureToFile(const Texture& texture, const std::string& fileName) {
  const std::string folder = (dataFolder.empty() ? Assets::Dir() : dataFolder) + "/runtimeCombinedTextures";
  const std::string path = folder + "/" + fileName;
  std::error_code ec;
  // The error code keeps this call from throwing; if the folder cannot be made, the save below
  // fails and is logged.
  std::filesystem::create_directories(folder, ec);
  if (!SavePng(path, texture)) {
    LogError("Failed to save texture: " + path);
    return false;
  }
  LogInfo("Texture saved to: " + path);
  return true;
}
#endif

}  // namespace aq
