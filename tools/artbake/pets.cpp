// Pet sheets: one per pet with its swim loop, turn and ability clips; one of every selection
// portrait; one of the child effects some of them carry. Art faces left; the engine mirrors it to face right.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art.h"
#include "pet_draw.h"
#include "ui_kit.h"

namespace aq {

namespace {

void DrawAt(cairo_t* cr, const PetDef& d, const PetPose& p, double scaleX = 1) {
  cairo_save(cr);
  cairo_translate(cr, d.w / 2.0, d.h / 2.0);
  cairo_scale(cr, scaleX, 1);
  d.draw(cr, p);
  cairo_restore(cr);
}

std::vector<std::string> FramesOf(const Sheet& s, const std::string& clip) {
  for (const auto& c : s.Clips())
    if (c.name == clip) return c.frames;
  return {};
}

// The portrait fits the pet's resting pose into the 96 px square, whatever its frame size.
void Portrait(cairo_t* cr, const PetDef& d) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  d.draw(rc, PetPose{.look = -0.3, .portrait = true});
  cairo_destroy(rc);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  const double fit = 84 * d.portraitScale / std::max({w, h, 1.0});
  // A soft shadow grounds the pet on whatever button carries it.
  cairo_save(cr);
  cairo_translate(cr, 48, 88);
  cairo_scale(cr, 1, 0.22);
  DrawGlow(cr, 0, 0, 34, Color{0.05, 0.1, 0.25, 0.35});
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 48 - (x + w / 2) * fit, 48 - (y + h / 2) * fit);
  cairo_scale(cr, fit, fit);
  cairo_set_source_surface(cr, rec, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(rec);
}

void AddPet(Sheet& s, const PetDef& def) {
  const int ppu = 200, bake = kPetBakePpu;
  // Tails, fins and lunges reach past the pet's nominal box; a wide margin keeps them whole, and
  // cropping the clips takes away what stays empty.
  constexpr int kMargin = 40;
  PetDef d = def;
  d.w += 2 * kMargin;
  d.h += 2 * kMargin;
  s.AddAnim(d.name + "swim", 8, d.w, d.h, ppu, 10, true, [d](cairo_t* cr, int i, int n) {
    DrawAt(cr, d, PetPose{.swim = 2 * kPi * i / n});
  }, 0.5, 0.5, bake);
  // Four frames squeeze through the side view (1, 0.5, -0.5, -1), never edge-on.
  s.AddAnim(d.name + "turn", 4, d.w, d.h, ppu, 12, false, [d](cairo_t* cr, int i, int n) {
    const double sx = std::cos(kPi * i / (n - 1));
    DrawAt(cr, d, PetPose{.swim = 0.6 * i, .look = std::abs(sx) < 0.9 ? 0 : -0.5 * sx}, sx);
  }, 0.5, 0.5, bake);
  for (size_t k = 0; k < d.clips.size(); ++k) {
    const PetClip& c = d.clips[k];
    const int state = static_cast<int>(k) + 1;
    const bool loop = c.loop;
    s.AddAnim(c.name, c.frames, d.w, d.h, ppu, c.fps, c.loop, [d, state, loop](cairo_t* cr, int i, int n) {
      const double t = loop ? static_cast<double>(i) / n : n > 1 ? static_cast<double>(i) / (n - 1) : 1;
      DrawAt(cr, d, PetPose{.swim = 2 * kPi * i / n, .state = state, .t = t});
    }, 0.5, 0.5, bake);
  }
  for (const PetAlias& a : d.aliases) {
    const std::string of = a.of == "swim" || a.of == "turn" ? d.name + a.of : a.of;
    std::vector<std::string> frames = FramesOf(s, of);
    if (frames.empty()) throw std::runtime_error("alias " + a.name + " of unknown clip " + of);
    if (a.reverse) std::reverse(frames.begin(), frames.end());
    s.AddClip({a.name, a.fps, a.loop, frames});
  }
}

}  // namespace

void BuildPetSheets(std::vector<Sheet>& out) {
  std::vector<PetDef> pets;
  AddCoinPets(pets);
  AddFightPets(pets);
  AddGuardPets(pets);
  AddBreedPets(pets);
  AddSpecialPets(pets);
  for (const PetDef& d : pets) AddPet(NewSheet(out, "pet_" + d.name, {.trim = true}), d);
  // The selection screens show every portrait at once; a tank shows none.
  Sheet& portraits = NewSheet(out, "portraits", {});
  for (const PetDef& d : pets)
    portraits.Add({"portrait_" + d.name, 96, 96, 0.5, 0.5, kUiPpu, [d](cairo_t* cr) { Portrait(cr, d); }});
  Sheet& effects = NewSheet(out, "pet_effects", {.trim = true});
  AddFightEffects(effects);
  AddGuardEffects(effects);
  AddMagicEffects(effects);
}

// Shared parts.

void PetTail(cairo_t* cr, double x, double y, double len, double spread, double swing, Color c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, swing);
  DrawShaded(cr, [&](cairo_t* k) {
    const double S = len * spread;
    cairo_move_to(k, 0, -S * 0.18);
    cairo_curve_to(k, len * 0.4, -S * 0.6, len * 0.8, -S * 1.05, len, -S * 0.85);
    cairo_curve_to(k, len * 1.12, -S * 0.4, len * 0.95, -S * 0.1, len * 0.82, 0);
    cairo_curve_to(k, len * 0.95, S * 0.1, len * 1.12, S * 0.4, len, S * 0.85);
    cairo_curve_to(k, len * 0.8, S * 1.05, len * 0.4, S * 0.6, 0, S * 0.18);
    cairo_close_path(k);
  }, c, {.outline = 3, .shadow = 0.1, .highlight = 0});
  cairo_restore(cr);
}

void PetFin(cairo_t* cr, double x, double y, double len, double width, double a, Color c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  DrawShaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, 0, -width * 0.5);
    cairo_curve_to(k, len * 0.5, -width * 0.9, len, -width * 0.5, len, 0);
    cairo_curve_to(k, len, width * 0.5, len * 0.5, width * 0.9, 0, width * 0.5);
    cairo_close_path(k);
  }, c, {.outline = 2.5, .shadow = 0.12, .highlight = 0});
  cairo_restore(cr);
}

void PetEyes(cairo_t* cr, double x, double y, double r, double gap, const PetPose& p, Color iris) {
  // The far eye sits a little higher and smaller, which reads as a three-quarter face.
  if (gap > 0) DrawEye(cr, x + gap, y - r * 0.12, r * 0.88, p.look, 0.1, p.blink, iris);
  DrawEye(cr, x, y, r, p.look, 0.1, p.blink, iris);
}

void PetMouth(cairo_t* cr, double x, double y, double w, double open, Color ink) {
  if (open > 0.05) {
    const double h = w * 0.7 * open;
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, x, y + h * 0.3, w * 0.5, h); }, Hex(0x5a1020), ink, 2.5);
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, x, y + h * 0.8, w * 0.3, h * 0.4); }, Hex(0xff6f8a), 0);
    return;
  }
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc_negative(cr, x, y - w * 0.35, w * 0.5, kPi * 0.85, kPi * 0.15);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PetBlob(cairo_t* cr, const PathFn& parts, Color base, Color ink, double outline) {
  // Stroking every part at twice the width and filling over it leaves only the outer edge.
  cairo_save(cr);
  cairo_new_path(cr);
  parts(cr);
  SetColor(cr, ink);
  cairo_set_line_width(cr, outline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawShaded(cr, parts, base, {.outline = 0, .shadow = 0.12, .shadowTone = 0.2, .highlight = 0.6});
}

void PetBlush(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  SetColor(cr, WithAlpha(Hex(0xff6f8a), 0.45));
  EllipsePath(cr, x, y, r, r * 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
}

double PetPulse(double t) { return std::sin(kPi * std::clamp(t, 0.0, 1.0)); }

}  // namespace aq
