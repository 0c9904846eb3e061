// Money droppers and special pets: Vert the coin-crested fish, Shrapnel the fused sea mine,
// Nostradamus the bearded seer, Blip the radar fish, Presto the magician and Walter the retriever
// catfish.

#include <algorithm>
#include <cmath>

#include "item_parts.h"
#include "pet_draw.h"

namespace aq {

namespace {

// A plain rounded fish body from the nose at (-L/2, 0) to the tail root at (L/2, 0).
void FishBody(cairo_t* c, double L, double H) {
  cairo_move_to(c, -L / 2, 0);
  cairo_curve_to(c, -L / 2, -H * 0.6, L * 0.2, -H * 0.62, L / 2, -H * 0.12);
  cairo_line_to(c, L / 2, H * 0.12);
  cairo_curve_to(c, L * 0.2, H * 0.62, -L / 2, H * 0.6, -L / 2, 0);
  cairo_close_path(c);
}

void Belly(cairo_t* cr, const PathFn& body, Color c, double x, double y, double rx, double ry) {
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(c, 0.9));
  EllipsePath(cr, x, y, rx, ry);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Vert: a green fish crested with gold coins, cheerful and a little smug.
void Vert(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x3fc07a), fin = Hex(0x2a9a5a);
  PetTail(cr, 34, 0, 32, 0.9, 0.3 * std::sin(p.swim), fin);
  for (int k = 0; k < 3; ++k) DrawGoldCoin(cr, -16 + k * 16, -30 + std::abs(k - 1) * 4, 10);
  auto body = [](cairo_t* c) { FishBody(c, 80, 62); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.55});
  Belly(cr, body, Hex(0xd8f8b0), -8, 22, 34, 12);
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  // Coin-like scales.
  for (int k = 0; k < 5; ++k) {
    const double x = -2 + (k % 3) * 14, y = -8 + (k / 3) * 14 + (k % 2) * 4;
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 5, 5); }, Hex(0xffd84a), Hex(0xb07a10), 1.5);
  }
  cairo_restore(cr);
  PetEyes(cr, -24, -8, 9.5, 12, {.look = p.look, .blink = std::max(p.blink, 0.25)});
  PetMouth(cr, -32, 8, 10, 0, Ink(skin));
  PetBlush(cr, -18, 8, 5);
  PetFin(cr, 0, 8, 18, 10, 0.6 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.2));
}

// Shrapnel: a round sea mine with stubby horns and a fizzing fuse, grinning.
void Shrapnel(cairo_t* cr, const PetPose& p) {
  const Color metal = Hex(0x5a6478), horn = Hex(0x8a94a8);
  PetTail(cr, 32, 2, 22, 0.9, 0.3 * std::sin(p.swim), Hex(0x3a4458));
  for (int k = 0; k < 7; ++k) {
    const double a = -kPi * 0.1 + k * kPi * 2 / 7;
    cairo_save(cr);
    cairo_rotate(cr, a);
    DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 28, -5, 12, 10, 3); }, horn, {.outline = 2.5, .shadow = 0.1, .highlight = 0.4});
    cairo_restore(cr);
  }
  auto body = [](cairo_t* c) { EllipsePath(c, 0, 0, 34, 32); };
  DrawShaded(cr, body, metal, {.outline = 3.5, .shadow = 0.14, .highlight = 0.6});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(Darker(metal, 0.3), 0.5));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, -34, 10);
  cairo_curve_to(cr, -10, 18, 10, 18, 34, 10);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The fuse's spark flickers through the loop.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, -30);
  cairo_curve_to(cr, 8, -42, 18, -44, 16, -52);
  StrokeOutlined(cr, 3, Hex(0xd8c8a0), Hex(0x5a4a2a), 1.5);
  const double f = 0.7 + 0.3 * std::sin(p.swim * 3);
  DrawGlow(cr, 16, -54, 12 * f, Color{1, 0.6, 0.1, 0.8});
  DrawTwinkle(cr, 16, -54, 8 * f, 1);
  PetEyes(cr, -14, -6, 10, 16, p, Hex(0xd04a1a));
  cairo_new_path(cr);
  cairo_move_to(cr, -26, -20);
  cairo_line_to(cr, -10, -16);
  StrokeOutlined(cr, 3.5, Darker(metal, 0.3), Ink(metal), 1.5);
  DrawFlat(cr, [](cairo_t* c) {
    cairo_move_to(c, -26, 10);
    cairo_curve_to(c, -20, 20, -4, 20, 2, 10);
    cairo_close_path(c);
  }, kWhite, Ink(metal), 2.5);
}

// Nostradamus: an old seer fish with a long beard, a big red nose and a starry cap. The sneeze
// winds up and bursts.
void Nostradamus(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x8aa0d8), fin = Hex(0x6a7ab8), beard = Hex(0xf4f4fa);
  const double t = p.state == 1 ? p.t : 0;
  const double windup = t < 0.6 ? PetPulse(t / 1.2) : 0, burst = t >= 0.6 ? PetPulse((t - 0.6) / 0.4) : 0;
  cairo_save(cr);
  cairo_rotate(cr, -0.12 * windup + 0.15 * burst);
  PetTail(cr, 36, 0, 30, 0.85, 0.25 * std::sin(p.swim), fin);
  auto body = [](cairo_t* c) { FishBody(c, 84, 64); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5});
  Belly(cr, body, Hex(0xdce6ff), -8, 24, 34, 12);
  // A cap with stars, tilted back.
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, -34, -20);
    cairo_curve_to(c, -26, -50, 6, -62, 20, -58);
    cairo_curve_to(c, 6, -48, 2, -34, 6, -22);
    cairo_close_path(c);
  }, Hex(0x5a3ab0), {.outline = 3, .shadow = 0.12, .highlight = 0.4});
  for (int k = 0; k < 2; ++k)
    DrawFlat(cr, [k](cairo_t* c) { StarPath(c, -16 + k * 14, -34 - k * 10, 5, 2.2, 5, 0); }, Hex(0xffe46a), Hex(0x8a6a10), 1.2);
  PetBlob(cr, [](cairo_t* c) {
    cairo_move_to(c, -40, 6);
    cairo_curve_to(c, -44, 30, -36, 44, -28, 50);
    cairo_curve_to(c, -24, 40, -16, 30, -12, 12);
    cairo_close_path(c);
  }, beard, Hex(0x7a7a9a), 2.5);
  PetEyes(cr, -26, -10, 8.5, 12, {.look = p.look, .blink = std::max({p.blink, 0.3, windup})});
  // Bushy brows and the nose, which reddens as the sneeze comes.
  cairo_new_path(cr);
  cairo_move_to(cr, -34, -20);
  cairo_line_to(cr, -20, -22);
  StrokeOutlined(cr, 4, beard, Hex(0x7a7a9a), 1.5);
  const Color nose = Mix(Hex(0xff8a8a), Hex(0xff3a3a), windup);
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, -44, 0, 8 + 2 * windup, 7 + 2 * windup); }, nose,
             {.outline = 2.5, .shadow = 0.14, .highlight = 0.6});
  PetFin(cr, 2, 10, 18, 10, 0.6 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.2));
  cairo_restore(cr);
  if (burst > 0) {
    // The sneeze: a puff and droplets blown forward.
    DrawShaded(cr, [&](cairo_t* c) {
      EllipsePath(c, -62 - 10 * burst, 2, 10 * burst, 8 * burst);
      EllipsePath(c, -72 - 14 * burst, -6, 7 * burst, 6 * burst);
    }, Hex(0xe8fff0), {.outline = 2, .shadow = 0.1, .highlight = 0.3, .ink = Hex(0x6a9a7a)});
    for (int k = 0; k < 3; ++k)
      DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -60 - 24 * burst - k * 6, 12 - k * 9, 3, 3); }, Hex(0x9ae88a), 1.5);
  }
}

// Blip: a round yellow fish with a radar dish on its head and a blinking tip.
void Blip(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xffd23a), fin = Hex(0xffa02a);
  PetTail(cr, 30, 0, 24, 0.9, 0.3 * std::sin(p.swim), fin);
  cairo_new_path(cr);
  cairo_move_to(cr, -4, -28);
  cairo_line_to(cr, -6, -42);
  StrokeOutlined(cr, 3, Hex(0x9aa0b0), Hex(0x3a4050), 1.5);
  cairo_save(cr);
  cairo_translate(cr, -6, -46);
  cairo_rotate(cr, 0.5 * std::sin(p.swim));
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, -14, -4);
    cairo_curve_to(c, -10, 8, 10, 8, 14, -4);
    cairo_close_path(c);
  }, Hex(0xdfe6f4), {.outline = 2.5, .shadow = 0.12, .highlight = 0.5, .ink = Hex(0x3a4050)});
  cairo_restore(cr);
  const bool lit = std::cos(p.swim) > 0;
  if (lit) DrawGlow(cr, -6, -52, 10, Color{1, 0.3, 0.3, 0.8});
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, -6, -52, 3.5, 3.5); }, lit ? Hex(0xff4a4a) : Hex(0xa03030), 1.5);
  auto body = [](cairo_t* c) { EllipsePath(c, 0, 0, 34, 30); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.6});
  Belly(cr, body, Hex(0xfff2b0), -4, 22, 28, 12);
  // One big eye behind a monocle lens: Blip sees what others cannot.
  DrawEye(cr, -14, -6, 12, p.look, 0.1, p.blink, Hex(0x2a6ad0));
  cairo_new_path(cr);
  cairo_arc(cr, -14, -6, 15, 0, 2 * kPi);
  StrokeOutlined(cr, 2.5, Hex(0xc0c8d8), Hex(0x3a4050), 1.2);
  PetMouth(cr, -26, 12, 8, 0, Ink(skin));
  PetBlush(cr, -2, 10, 5);
  PetFin(cr, 6, 8, 16, 9, 0.6 + 0.3 * std::sin(p.swim + 1), fin);
}

// Presto: a violet fish in a top hat with a wand that trails sparkles.
void Presto(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x9a6aff), fin = Hex(0x6a3ad8);
  PetTail(cr, 34, 0, 30, 0.9, 0.3 * std::sin(p.swim), fin);
  auto body = [](cairo_t* c) { FishBody(c, 80, 60); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.55});
  Belly(cr, body, Hex(0xe6dcff), -8, 22, 32, 12);
  // Top hat with a red band.
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, -10, -26, 24, 5); }, Hex(0x2a2a3a), {.outline = 2.5, .shadow = 0, .highlight = 0.3});
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, -24, -60, 28, 34, 3); }, Hex(0x2a2a3a),
             {.outline = 2.5, .shadow = 0.1, .highlight = 0.4, .ink = Hex(0x0a0a14)});
  DrawFlat(cr, [](cairo_t* c) { cairo_rectangle(c, -24, -36, 28, 6); }, Hex(0xe03a5a), 1.5);
  PetEyes(cr, -24, -6, 9.5, 12, p);
  PetMouth(cr, -32, 8, 10, 0, Ink(skin));
  // A curled moustache for the showman.
  cairo_new_path(cr);
  cairo_move_to(cr, -38, 4);
  cairo_curve_to(cr, -34, 0, -28, 0, -26, 4);
  cairo_move_to(cr, -38, 4);
  cairo_curve_to(cr, -44, 0, -46, -4, -42, -6);
  StrokeOutlined(cr, 2.5, Hex(0x2a1a3a), Hex(0x2a1a3a), 0.5);
  // The fin holds the wand, which waves with the swim.
  cairo_save(cr);
  cairo_translate(cr, -2, 12);
  cairo_rotate(cr, -0.9 + 0.25 * std::sin(p.swim));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, -30, 0);
  StrokeOutlined(cr, 4, Hex(0x1a1a24), Hex(0x0a0a10), 1);
  cairo_new_path(cr);
  cairo_move_to(cr, -26, 0);
  cairo_line_to(cr, -32, 0);
  StrokeOutlined(cr, 4.5, kWhite, Hex(0x3a3a4a), 1);
  DrawTwinkle(cr, -36, 0, 7 + 2 * std::sin(p.swim * 2), 1);
  cairo_restore(cr);
  PetFin(cr, -2, 12, 16, 9, 0.9, Lighter(fin, 0.2));
}

// Walter: a catfish with floppy ear fins, long whiskers and a happy tongue: the fetching sort.
void Walter(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xd0a060), fin = Hex(0xa0703a), spot = Hex(0x8a5a2a);
  PetTail(cr, 38, 0, 30, 0.9, 0.35 * std::sin(p.swim), fin);
  auto body = [](cairo_t* c) { FishBody(c, 90, 56); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5});
  Belly(cr, body, Hex(0xf8e4c0), -8, 20, 36, 12);
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(spot, 0.55));
  EllipsePath(cr, 14, -10, 12, 9);
  cairo_fill(cr);
  cairo_restore(cr);
  // Whiskers swing a little as it swims.
  for (int k = 0; k < 2; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 4 + k * 4);
    cairo_curve_to(cr, -54, 6 + k * 8, -58, 14 + k * 10 + 3 * std::sin(p.swim + k), -52, 24 + k * 8);
    StrokeOutlined(cr, 2.5, Hex(0x5a3a1a), Hex(0x5a3a1a), 0.5);
  }
  PetEyes(cr, -24, -8, 9.5, 12, p, Hex(0x3a2418));
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, -44, -2, 5, 4); }, Hex(0x3a2418), 1.5);
  // Panting: the tongue peeks out of a wide smile.
  DrawFlat(cr, [](cairo_t* c) {
    cairo_move_to(c, -42, 8);
    cairo_curve_to(c, -38, 18, -24, 18, -22, 8);
    cairo_close_path(c);
  }, Hex(0x5a1020), Ink(skin), 2.5);
  DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -32, 16 + std::sin(p.swim * 2), 5, 5); }, Hex(0xff7a9a), Hex(0xb03a5a), 1.5);
  // Ear fins flop with the swim.
  PetFin(cr, -12, -22, 24, 14, -2.2 + 0.25 * std::sin(p.swim), fin);
  PetFin(cr, 0, 8, 20, 10, 0.6 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.2));
}

// Blip's aim mark: a red target ring that pulses and turns where an alien will come in.
void CrossHair(cairo_t* cr, int i, int n) {
  const double t = static_cast<double>(i) / n, pulse = 0.5 + 0.5 * std::sin(2 * kPi * t);
  const double c = 60, r = 34 + 4 * pulse;
  const Color red = Hex(0xff4a3a), ink = Hex(0x7a1010);
  DrawGlow(cr, c, c, r + 14, Color{1, 0.3, 0.2, 0.18 + 0.14 * pulse});
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  StrokeOutlined(cr, 5, red, ink, 1.5);
  cairo_arc(cr, c, c, r * 0.45, 0, 2 * kPi);
  StrokeOutlined(cr, 3.5, red, ink, 1.2);
  // Four ticks that turn a quarter over the loop.
  for (int k = 0; k < 4; ++k) {
    const double a = kPi / 2 * k + kPi / 2 * t;
    cairo_move_to(cr, c + (r - 10) * std::cos(a), c + (r - 10) * std::sin(a));
    cairo_line_to(cr, c + (r + 12) * std::cos(a), c + (r + 12) * std::sin(a));
    StrokeOutlined(cr, 5, red, ink, 1.5);
  }
  cairo_arc(cr, c, c, 4, 0, 2 * kPi);
  DrawFlat(cr, [&](cairo_t* x) { cairo_arc(x, c, c, 4.5, 0, 2 * kPi); }, red, ink, 1.5);
}

// Presto's transformation: a lilac puff with stars flying out of it.
void PrestoPoof(cairo_t* cr, int i, int n) {
  const double t = static_cast<double>(i) / (n - 1), c = 90;
  const Color smoke = WithAlpha(Hex(0xd8c8ff), 1 - 0.8 * t);
  for (int k = 0; k < 7; ++k) {
    const double a = 2 * kPi * k / 7;
    const double d = 14 + 30 * t, r = 18 + 10 * std::sin(k * 1.7) + 8 * t;
    DrawShaded(cr, [&](cairo_t* x) { cairo_arc(x, c + d * std::cos(a), c + d * std::sin(a), r, 0, 2 * kPi); }, smoke,
               {.outline = 2.5 * (1 - t), .shadow = 0.1, .highlight = 0.4, .ink = WithAlpha(Hex(0x6a4aa0), 1 - t)});
  }
  for (int k = 0; k < 5; ++k) {
    const double a = 2 * kPi * k / 5 - kPi / 2;
    DrawTwinkle(cr, c + (20 + 48 * t) * std::cos(a), c + (20 + 48 * t) * std::sin(a), 12 * (1 - 0.4 * t), 1 - 0.6 * t);
  }
}

// Dropped coins: Shrapnel's round black bomb with a brass band and a fizzing fuse, and
// Nostradamus's green snot blob with a gold fleck; both glint like every coin.
void CoinGlint(cairo_t* cr, double cx, double cy, double r, int i) {
  static const double kTwinkle[] = {0.0, 0.35, 1.0, 0.7, 0.25, 0.0};
  DrawTwinkle(cr, cx + r * 0.55, cy - r * 0.55, r * 0.5 * kTwinkle[i % 6], kTwinkle[i % 6]);
}

void BombCoin(cairo_t* cr, int i, int) {
  const double cx = 46, cy = 70, r = 32;
  DrawShaded(cr, [&](cairo_t* x) { cairo_arc(x, cx, cy, r, 0, 2 * kPi); }, Hex(0x3a3a48),
             {.outline = 3, .shadow = 0.14, .highlight = 0.5, .gloss = 0.25, .ink = Hex(0x101018)});
  DrawFlat(cr, [&](cairo_t* x) { cairo_rectangle(x, cx - 10, cy - r - 8, 20, 12); }, Hex(0xc8a040), Hex(0x6a5010), 2);
  cairo_move_to(cr, cx, cy - r - 8);
  cairo_curve_to(cr, cx + 4, cy - r - 18, cx + 14, cy - r - 16, cx + 16, cy - r - 24);
  StrokeOutlined(cr, 3, Hex(0xa08050), Hex(0x4a3010), 1);
  DrawGlow(cr, cx + 16, cy - r - 24, 7 + 2 * (i % 2), Color{1, 0.7, 0.2, 0.9});
  // A gold band round its middle says it is money.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * kPi);
  cairo_clip(cr);
  DrawFlat(cr, [&](cairo_t* x) { cairo_rectangle(x, cx - r, cy - 4, 2 * r, 10); }, Hex(0xe8c050), Hex(0x6a5010), 2);
  cairo_restore(cr);
  CoinGlint(cr, cx, cy, r, i);
}

void SnotCoin(cairo_t* cr, int i, int) {
  const double cx = 44, cy = 46, r = 30;
  auto blob = [&](cairo_t* x) {
    cairo_move_to(x, cx, cy - r);
    cairo_curve_to(x, cx + 16, cy - r + 6, cx + r, cy - 4, cx + r - 2, cy + 10);
    cairo_curve_to(x, cx + r - 6, cy + r, cx - r + 6, cy + r, cx - r + 2, cy + 10);
    cairo_curve_to(x, cx - r, cy - 4, cx - 16, cy - r + 6, cx, cy - r);
    cairo_close_path(x);
  };
  DrawShaded(cr, blob, Hex(0x8ad04a), {.outline = 3, .shadow = 0.16, .highlight = 0.55, .gloss = 0.35, .ink = Hex(0x3a6a10)});
  DrawShaded(cr, [&](cairo_t* x) { cairo_arc(x, cx - 4, cy + 6, 9, 0, 2 * kPi); }, Hex(0xffd84a),
             {.outline = 2, .highlight = 0.6, .ink = Hex(0x9a7a10)});
  CoinGlint(cr, cx, cy, r, i);
}

}  // namespace

void AddMagicEffects(Sheet& s) {
  s.AddAnim("blip_mark", 8, 120, 120, 200, 12, true, CrossHair, 0.5, 0.5, kPetBakePpu);
  s.AddAnim("presto_poof", 7, 180, 180, 200, 12, false, PrestoPoof, 0.5, 0.5, kPetBakePpu);
  s.AddAnim("bomb", 6, 96, 120, 200, 10, true, BombCoin);
  s.AddAnim("snot", 6, 88, 88, 200, 10, true, SnotCoin);
}

void AddSpecialPets(std::vector<PetDef>& out) {
  out.push_back({.name = "vert", .w = 150, .h = 120, .draw = Vert});
  out.push_back({.name = "shrapnel", .w = 130, .h = 140, .draw = Shrapnel,
                 .aliases = {{"shrapnel_turn", "turn", false, 12, false}}});
  out.push_back({.name = "nostradamus", .w = 170, .h = 140, .draw = Nostradamus,
                 .clips = {{"nostradamus_sneeze", 6, 12, false}}});
  out.push_back({.name = "blip", .w = 130, .h = 140, .draw = Blip});
  out.push_back({.name = "presto", .w = 150, .h = 140, .draw = Presto});
  out.push_back({.name = "walter", .w = 160, .h = 110, .draw = Walter});
}

}  // namespace aq
