// Text in the game's six locales through SDL_ttf: face choice, per-glyph fallback, shaping of
// marks, the label texture cache and text fields.
#include "platform/sdl/sdl_text.h"

#include <SDL_ttf.h>

#include "platform/ui.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

// Checks text on its way from UTF-8 bytes to pixels: which face a string gets, how it splits into
// runs of other faces, what shape the glyphs take and when a rendered texture is reused. The shape
// tests compare the boxes of inked pixels on RasterText's surfaces, so they need no reference
// pictures. The cache tests draw labels or ask a TextCache directly and watch its count of
// renders. The ink box starts inverted, so the first pixel sets its four edges and text without
// ink has size 0.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
  int W() const { return x1 < x0 ? 0 : x1 - x0 + 1; }
  int H() const { return y1 < y0 ? 0 : y1 - y0 + 1; }
};

// Rasterises the text in an otherwise default style and measures the pixels whose alpha, the top
// byte, is above 64, so faint edge pixels don't count. A null surface gives an empty Ink. The
// surface belongs to this function, which frees it.
Ink InkOf(std::string_view text, int px = 48) {
  TextStyle style;
  style.pixelSize = px;
  SDL_Surface* s = RasterText(text, style);
  Ink ink;
  if (!s) return ink;
  for (int y = 0; y < s->h; ++y) {
    // Rows are found through the pitch in bytes, as SDL may pad them beyond the width.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 64) {
        ink.x0 = std::min(ink.x0, x);
        ink.x1 = std::max(ink.x1, x);
        ink.y0 = std::min(ink.y0, y);
        ink.y1 = std::max(ink.y1, y);
        ++ink.count;
      }
  }
  SDL_FreeSurface(s);
  return ink;
}

class SdlText : public SdlSceneTest {
 protected:
  // The first label of a scene also makes the canvas, and later ones share it. The default box
  // covers x 190 to 1090 and y 320 to 400, the area the locale test scans for ink.
  Label* AddLabel(const std::string& text, Vec2 centre = {640, 360}, Vec2 size = {900, 80}) {
    if (!canvas_) {
      canvas_ = &CreateObject("Canvas");
      canvas_->AddComponent<Canvas>();
      canvas_->AddComponent<RectTransform>()->Stretch();
    }
    SceneObject& o = CreateObject("Label", canvas_);
    o.AddComponent<RectTransform>()->Place({0, 0}, size, centre);
    auto* l = o.AddComponent<Label>();
    l->text = text;
    l->fontSize = 40;
    return l;
  }
  // Points into the scene without owning it. It must go back to null when the engine is cleared,
  // or the next label would be attached to a canvas that is gone.
  SceneObject* canvas_ = nullptr;
};

// A locale's sample and the main face PickFace must choose for it; single characters, such as the
// digits in the Thai text, may still come from another face.
struct Sample {
  const char* locale;
  const char* text;
  FontFace face;
};

const Sample kSamples[] = {
    {"en", "Feed the fish!", FontFace::Latin},          {"es", "¡Dale de comer al pez! Año", FontFace::Latin},
    {"vi", "Cho cá ăn nhé, Việt Nam", FontFace::Latin}, {"th", "ให้อาหารปลา 100 บาท", FontFace::Thai},
    {"ja", "魚にエサをあげよう", FontFace::Cjk},        {"ko", "물고기에게 먹이를 주세요", FontFace::Cjk},
};

TEST_F(SdlText, EveryLocaleLeavesGlyphsWithNoMissingCharacter) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.locale);
    EXPECT_EQ(PickFace(s.text), s.face);
    // Every letter is drawn by a face that has it: no boxes for missing glyphs.
    std::vector<TextRun> runs;
    SplitRuns(s.text, s.face, runs);
    const std::string_view text = s.text;
    // Runs hold byte offsets. The inner loop has no step of its own: NextCodePoint moves i past
    // the one or more bytes of the character it reads.
    for (const TextRun& r : runs)
      for (size_t i = r.begin; i < r.end;) {
        const uint32_t cp = NextCodePoint(text, i);
        EXPECT_TRUE(Fonts::Provides(r.face, cp)) << std::hex << "U+" << cp << " in " << FaceName(r.face);
      }
    engine().Clear();
    canvas_ = nullptr;
    Label* label = AddLabel(s.text);
    // An outline would add to the ink count and widen the extents, so the letters are drawn bare.
    label->outline = false;
    SoftwareTarget target(1280, 720);
    target.Draw(engine());
    const uint32_t clear = target.Pixel(0, 0);
    int ink = 0, minX = 1280, maxX = -1;
    for (int y = 320; y < 400; ++y)
      for (int x = 190; x < 1090; ++x)
        if (target.Pixel(x, y) != clear) {
          ++ink;
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
        }
    EXPECT_GT(ink, 800) << "glyph pixels";
    // Centred in its box.
    EXPECT_NEAR((minX + maxX) * 0.5, 640.0, 6.0);
  }
}

TEST_F(SdlText, ThaiDigitsAndRareKanjiFallBackPerGlyph) {
  std::vector<TextRun> runs;
  SplitRuns("ราคา 100 บาท", FontFace::Thai, runs);
  ASSERT_EQ(runs.size(), 3u) << "the Thai face has no digits";
  EXPECT_EQ(runs[0].face, FontFace::Thai);
  EXPECT_EQ(runs[1].face, FontFace::Latin);
  EXPECT_EQ(runs[2].face, FontFace::Thai);
  // A name a player types with a kanji outside our subset.
  if (Fonts::Path(FontFace::CjkSystem).empty() || Fonts::Path(FontFace::Cjk) == Fonts::Path(FontFace::CjkSystem))
    GTEST_SKIP() << "needs the CJK subset and the system's full CJK font";
  EXPECT_FALSE(Fonts::Provides(FontFace::Cjk, 0x9B31)) << "U+9B31 is not a common kanji";
  // The vector still holds the three Thai runs, so a size of 2 also shows that SplitRuns replaces
  // its output instead of adding to it.
  SplitRuns("鬱な魚", FontFace::Cjk, runs);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].face, FontFace::CjkSystem);
  EXPECT_EQ(runs[1].face, FontFace::Cjk);
  EXPECT_GT(InkOf("鬱な魚").count, InkOf("な魚").count);
}

TEST_F(SdlText, ShapedMarksStackAndStandOnTheirLetters) {
  const Ink a = InkOf("a");
  ASSERT_GT(a.H(), 10);
  // Thai: a vowel above, then a tone mark stacked on top of it.
  const Ink base = InkOf("ท"), vowel = InkOf("ที"), stacked = InkOf("ที่");
  EXPECT_GT(stacked.H(), a.H()) << "taller than a plain a";
  EXPECT_GT(stacked.H(), vowel.H() + 2) << "the tone mark sits above the vowel, not on it";
  EXPECT_LE(stacked.W(), base.W() + 3) << "marks have no width of their own";
  // Vietnamese: a circumflex above and a dot below; the decomposed spelling shapes the same.
  const Ink precomposed = InkOf("ệ"), decomposed = InkOf("e\u0323\u0302"), e = InkOf("e");
  EXPECT_GT(precomposed.H(), a.H() + 8);
  // The decomposed spelling is e, U+0323 and U+0302 in a row. Marks set beside the letter instead
  // of on it would break the width limit below.
  EXPECT_NEAR(decomposed.H(), precomposed.H(), 2);
  EXPECT_LE(decomposed.W(), e.W() + 3);
  EXPECT_GT(InkOf("Việt").H(), InkOf("Viet").H()) << "the dot below reaches under the line";
}

// At some sizes the dot under a Vietnamese letter reaches below the face's descent, where the
// rasteriser cuts glyphs off: whatever the size, bold or outlined, the dot keeps its lower edge.
TEST_F(SdlText, ADotBelowIsNeverCutOffAtTheBottom) {
  // Sizes 14 to 44 in two weights and two outlines make 124 pictures; the cut shows at some sizes
  // only, so a few samples could miss it.
  for (int px = 14; px <= 44; ++px)
    for (const bool bold : {false, true})
      for (const int outline : {0, 2}) {
        SCOPED_TRACE("size " + std::to_string(px) + (bold ? " bold" : "") + " outline " + std::to_string(outline));
        TextStyle style;
        style.pixelSize = px;
        style.bold = bold;
        style.outline = outline;
        SDL_Surface* s = RasterText("CHẠM TỤC nhặt", style);
        ASSERT_NE(s, nullptr);
        const auto* last = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + (s->h - 1) * s->pitch);
        int inked = 0;
        // Soft edge pixels below alpha 128 may touch the last row; stronger ones count as a cut.
        for (int x = 0; x < s->w; ++x) inked += (last[x] >> 24) >= 128;
        EXPECT_EQ(inked, 0) << "the bottom row is solid ink: the dots were cut there";
        SDL_FreeSurface(s);
      }
}

TEST_F(SdlText, BrokenLinesStandOneLayoutPitchApartInEveryFace) {
  // The layout gives each line of a label 1.25 of its size; the tall CJK and Thai faces keep to it.
  constexpr int px = 48;
  for (const std::string line : {"Menu", "Vi\u1ec7t", "\u30e1\u30cb\u30e5\u30fc", "\u0e40\u0e21\u0e19\u0e39"}) {
    SCOPED_TRACE(line);
    const Ink one = InkOf(line, px), two = InkOf(line + "\n" + line, px);
    ASSERT_GT(one.H(), 0);
    const int pitch = two.H() - one.H();  // the same ink twice, one line apart
    // 1.25 x 48 = 60, plus one pixel for rounding, so the pitch may be at most 61.
    EXPECT_LE(pitch, static_cast<int>(kTextLinePitch * px) + 1);
    EXPECT_GE(pitch, px) << "the second line clears the first";
  }
}

TEST_F(SdlText, ALabelRendersOnceUntilItsTextOrColourChanges) {
  Label* label = AddLabel("Score: 100");
  auto target = std::make_unique<SoftwareTarget>(1280, 720);
  struct Step {
    const char* what;
    std::function<void()> change;
    uint64_t renders;
  };
  // Changes pile up and the counts are running totals. Going back to the first text costs nothing
  // because its texture is still cached. Alpha doesn't call for a new texture, so neither the fade
  // nor a second label at alpha 0.4 adds a render. The new target counts from zero, and its two
  // equal labels share one render.
  const Step steps[] = {
      {"first frames", [] {}, 1},
      {"new text", [&] { label->text = "Score: 200"; }, 2},
      {"text back to a cached one", [&] { label->text = "Score: 100"; }, 2},
      {"new colour",
       [&] {
         label->color = {1, 1, 0, 1};
       },
       3},
      {"fading alpha needs no new texture", [&] { label->color.a = 0.4f; }, 3},
      {"a second label with the same text and look",
       [&] {
         AddLabel("Score: 100", {640, 200})->color = {1, 1, 0, 0.4f};
       },
       3},
      {"a new target at another size starts its own cache",
       [&] { target = std::make_unique<SoftwareTarget>(1920, 1080); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    // Four frames per step, so a label that rendered anew each frame would overshoot the expected
    // total.
    for (int frame = 0; frame < 4; ++frame) {
      StepFrames(1);
      target->Draw(engine());
    }
    EXPECT_EQ(target->Renderer().Text().Renders(), s.renders);
  }
}

TEST_F(SdlText, CacheEvictsTheLeastRecentlyUsed) {
  SoftwareTarget target(64, 64);
  TextCache cache(target.Renderer().Raw(), 2);
  TextStyle style;
  // With room for two entries, a and b render, a is a hit and becomes the newest, c renders and
  // evicts b, a is a hit again, and b renders a second time. Evicting by age of creation would
  // drop a instead of b.
  const char* sequence[] = {"a", "b", "a", "c", "a", "b"};
  const uint64_t renders[] = {1, 2, 2, 3, 3, 4};  // c pushes out b, the older of the two
  for (size_t i = 0; i < std::size(sequence); ++i) {
    const TextCache::Entry* e = cache.Get(sequence[i], style);
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->texture, nullptr);
    EXPECT_EQ(cache.Renders(), renders[i]) << i;
    EXPECT_LE(cache.Size(), 2u);
  }
  // Empty text has no entry, so a caller has to allow for null.
  EXPECT_EQ(cache.Get("", style), nullptr);
}

TEST_F(SdlText, TextFieldShowsPlaceholderThenCaretAndComposition) {
  Label* style = AddLabel("ignored");
  SceneObject& field = style->Object();
  auto* input = field.AddComponent<TextInput>();
  input->placeholder = "Name your fish";
  style->align = TextAlign::Left;
  SoftwareTarget target(1280, 720);
  TextCache& cache = target.Renderer().Text();
  // Reports whether a text was already cached. The style must match the one the field draws with,
  // the 40 px from AddLabel and an outline of 3, or a drawn text would seem absent. A miss renders
  // and stores the text, so asking twice gives true the second time: ask once per text, after the
  // draw.
  auto cached = [&](const char* t) {
    const uint64_t before = cache.Renders();
    TextStyle s;
    s.pixelSize = 40;
    s.outline = 3;
    cache.Get(t, s);
    return cache.Renders() == before;  // a hit means the frame drew it
  };
  target.Draw(engine());
  EXPECT_TRUE(cached("Name your fish"));
  EXPECT_FALSE(cached("ignored")) << "the field's label only gives the style";
  input->Focus();
  input->Insert("Nemo");
  // The typed text and the composition are looked up as two entries below, so the field has to
  // draw them as separate pieces.
  input->SetComposition("ちゃん");
  target.Draw(engine());
  EXPECT_TRUE(cached("Nemo"));
  EXPECT_TRUE(cached("ちゃん"));
  input->EndEdit();
}

}  // namespace
}  // namespace aq::test
