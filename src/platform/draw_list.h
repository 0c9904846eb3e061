#pragma once
// The frame's draw list: everything a backend paints, back to front, in screen pixels. Built from
// the engine each frame without allocating once its vectors have grown; no backend code in here.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui.h"

namespace aq {

class Engine;
struct Sprite;

enum class DrawKind : uint8_t {
  Quad,    // one textured (or solid) quad
  Sliced,  // a 9-slice quad: corners keep their size, edges and centre stretch
  Text,    // a label or text field, see DrawText
};

struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  int sheet = -1;          // Assets::Sheets() index; -1 paints a solid colour
  Rect src;                // sheet pixels, x, y top-left
  Vec2 pos;                // screen pixels (y down) of the pivot
  Vec2 size;               // screen pixels, never negative
  Vec2 pivot{0.5f, 0.5f};  // inside the quad, from its bottom-left
  float rotation = 0.0f;   // degrees counter-clockwise on screen, applied after the mirror
  bool mirrorX = false;    // the picture is flipped about the pivot's vertical line first
  bool mirrorY = false;
  Color color;              // tint x material colour (x panel alpha for UI)
  float srcBorder[4] = {};  // Sliced: left, bottom, right, top in sheet pixels
  float dstBorder[4] = {};  // Sliced: the same edges in screen pixels
  uint32_t text = 0;        // Text: index into DrawList::Texts()
  uint64_t serial = 0;      // creation serial of the object it came from (tests, picking)
};

// One piece of a quad: where it sits, in screen pixels from the item's bottom-left (x0..x1,
// y0..y1), and the sheet pixels it shows (sx, sy top-left, sw x sh).
struct DrawPiece {
  float sx, sy, sw, sh;
  float x0, x1, y0, y1;
};

// The nine pieces of a sliced item cut from src, bottom row first, each row left to right: the
// corners keep their size, edges and centre stretch. Sheet rows run down, so the bottom row of
// pieces comes from the bottom of the source.
inline void SlicePieces(const DrawItem& it, const Rect& src, DrawPiece (&out)[9]) {
  const float xs[4] = {0, it.dstBorder[0], it.size.x - it.dstBorder[2], it.size.x};
  const float ys[4] = {0, it.dstBorder[1], it.size.y - it.dstBorder[3], it.size.y};
  const float us[4] = {src.x, src.x + it.srcBorder[0], src.x + src.w - it.srcBorder[2], src.x + src.w};
  const float vs[4] = {src.y + src.h, src.y + src.h - it.srcBorder[1], src.y + it.srcBorder[3], src.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      out[j * 3 + i] = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1], xs[i], xs[i + 1], ys[j], ys[j + 1]};
}

// A run of text inside a box. The views point into live components: valid until the engine runs.
struct DrawText {
  std::string_view text;
  std::string_view composition;  // IME text being composed, drawn after the text, underlined
  Rect box;                      // screen pixels, x, y top-left
  float pixelSize = 28.0f;
  Color color;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool outline = true;
  bool caret = false;  // a text field with focus shows its caret after the text
};

// Consecutive items that share one texture (or are one text), drawn with one call.
struct DrawBatch {
  DrawKind kind = DrawKind::Quad;  // Text batches hold one item
  int sheet = -1;
  uint32_t first = 0;
  uint32_t count = 0;
};

class DrawList {
 public:
  // Painted over the whole window before anything else.
  Color clearColor = Color::Bytes(10, 52, 84);
  // Also lists the pictures that are fully transparent now (a logo about to fade in), for
  // knowing ahead which sheets the next frames draw; off for painting.
  bool keepClear = false;

  // Rebuilds the list from the engine's current state and the camera's screen size.
  void Build(Engine& engine);

  const std::vector<DrawItem>& Items() const { return items_; }
  const std::vector<DrawText>& Texts() const { return texts_; }
  const std::vector<DrawBatch>& Batches() const { return batches_; }
  // World renderers skipped this build because they lay outside the visible world.
  size_t CulledCount() const { return culled_; }
  // Items that came from world renderers (they come first).
  size_t WorldCount() const { return worldCount_; }
  // Items dropped because an opaque quad over the whole window hides them.
  size_t HiddenCount() const { return hidden_; }
  // A cheap digest of everything the list paints: equal digests, equal frames.
  uint64_t Digest() const;

 private:
  struct WorldKey {
    int layer;
    int order;
    uint64_t serial;
    uint32_t sub;    // sprite before line on the same object
    uint32_t index;  // into world_
  };
  void BuildWorld(Engine& engine);
  void BuildUi(Engine& engine);
  void WalkUi(SceneObject& o, float alpha);
  void AddImage(SceneObject& o, RectTransform& rt, Image* img, float alpha);
  void AddSlider(SceneObject& o, RectTransform& rt, Slider& s, float alpha);
  void AddLabel(SceneObject& o, RectTransform& rt, const Label& l, float alpha);
  void AddTextInput(SceneObject& o, RectTransform& rt, const TextInput& t, float alpha);
  void AddUiSprite(const Sprite* sprite, Rect screen, Color color, float fill, uint64_t serial);
  void RefreshUiSprites();
  void DropHidden();
  void MakeBatches();

  std::vector<DrawItem> items_;
  std::vector<DrawText> texts_;
  std::vector<DrawBatch> batches_;
  std::vector<DrawItem> world_;
  std::vector<WorldKey> keys_;
  std::vector<Canvas*> canvases_;
  size_t culled_ = 0;
  size_t worldCount_ = 0;
  size_t hidden_ = 0;
  float uiScale_ = 1.0f;
  int screenH_ = 0;
  size_t spriteCountSeen_ = SIZE_MAX;
  const Sprite* sliderTrack_ = nullptr;
  const Sprite* sliderFill_ = nullptr;
  const Sprite* sliderKnob_ = nullptr;
};

}  // namespace aq
