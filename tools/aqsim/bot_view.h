#pragma once
// What the bot sees of a frame: the sprites drawn in the world (frame name, where, how tinted) and
// the UI drawn over it (pictures, texts, buttons and whether they can be pressed). Nothing here
// reads a game behaviour: only renderers, widgets and their placement on screen, as a player's
// eye would take them in. Rebuilt each look without allocating once its vectors have grown.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace aq {
class Engine;
class SceneObject;
}  // namespace aq

namespace aq::sim {

// Which sheet a world sprite was cut from tells what kind of thing it is.
enum class SeenKind : uint8_t { Other, Fish, Pet, Alien, Item, Effect, Backdrop, Ui };

struct SeenSprite {
  uint64_t id = 0;        // the object it belongs to, so the eye can follow it between looks
  std::string_view name;  // the frame drawn ("mediumswim_3")
  SeenKind kind = SeenKind::Other;
  Vec2 world;   // the sprite's pivot in world units
  Vec2 screen;  // the same point in window pixels (y down)
  Vec2 size;    // drawn size in world units
  Color color;  // tint x material colour
  int layer = 0, order = 0;
};

// A rectangle on screen in pixels: x, y top-left.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  float Area() const { return w * h; }
};

struct SeenPicture {
  std::string_view sprite;  // empty: a plain box of colour
  ScreenRect rect;
  Color color;
  uint32_t drawIndex = 0;  // paint order over the whole UI
  int button = -1;         // index of the button it is drawn on, if any
};

struct SeenText {
  std::string_view text;
  ScreenRect rect;
  uint32_t drawIndex = 0;
  int button = -1;
};

struct SeenButton {
  uint64_t id = 0;
  ScreenRect rect;
  bool interactable = false;
  uint32_t drawIndex = 0;
  // The pictures and texts drawn on it, as ranges into the view's lists.
  uint32_t firstPicture = 0, pictureCount = 0;
  uint32_t firstText = 0, textCount = 0;
};

class BotView {
 public:
  // Takes in the engine's current frame as the window shows it.
  void Look(Engine& engine);

  const std::vector<SeenSprite>& Sprites() const { return sprites_; }
  const std::vector<SeenPicture>& Pictures() const { return pictures_; }
  const std::vector<SeenText>& Texts() const { return texts_; }
  const std::vector<SeenButton>& Buttons() const { return buttons_; }

  // A button shows this picture (a frame name, or a prefix of one ending in '*').
  bool ButtonShows(const SeenButton& b, std::string_view sprite) const;
  // The i-th text drawn on a button, or empty.
  std::string_view ButtonText(const SeenButton& b, size_t i = 0) const;
  // The picture on the button whose frame starts with a prefix, or empty.
  std::string_view ButtonPicture(const SeenButton& b, std::string_view prefix) const;
  // Paint order of the topmost picture dimming most of the window (a popup's backdrop), or 0.
  uint32_t DimmerIndex() const { return dimmer_; }
  // Paint order of the topmost picture over most of the window (backdrop, splash or dimmer):
  // only what is drawn after it can be reached.
  uint32_t TopFullIndex() const { return topFull_; }
  // The window is covered by an opaque picture (a splash or a fade): nothing under it shows.
  bool Covered() const { return covered_; }
  // Any world sprite drawn with a frame of this prefix.
  bool SeesSprite(std::string_view prefix) const;
  // The UI shows this picture somewhere (not only on buttons).
  bool SeesPicture(std::string_view sprite) const;

 private:
  void LookWorld(Engine& engine);
  void LookUi();
  void Walk(SceneObject& o, float alpha, int button);

  std::vector<SeenSprite> sprites_;
  std::vector<SeenPicture> pictures_;
  std::vector<SeenText> texts_;
  std::vector<SeenButton> buttons_;
  std::vector<SceneObject*> canvases_;
  std::vector<int> sheetKinds_;  // SeenKind per sheet index, from the sheet names
  float uiScale_ = 1.0f;
  float screenW_ = 0, screenH_ = 0;
  uint32_t drawIndex_ = 0;
  uint32_t dimmer_ = 0;
  uint32_t topFull_ = 0;
  bool covered_ = false;
};

// Frame name starts with a prefix.
inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace aq::sim
