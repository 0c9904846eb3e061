#pragma once
// What every pet drawing shares: one pose struct, one definition per pet with its clips, and the
// small body parts several pets reuse. Pets are drawn facing left, centred on (0, 0), in px of
// 200 a unit; the sheet builder turns, scales and frames them.

#include <cairo.h>

#include <string>
#include <vector>

#include "color.h"
#include "paint.h"
#include "sheet.h"

namespace aq {

struct PetPose {
  double swim = 0;    // swim cycle, radians; only fins, tails and legs follow it
  int state = 0;      // 0 swims or turns; n plays the pet's clip n
  double t = 0;       // progress through that clip, 0..1
  double look = -0.5; // pupils' sideways offset, -1 left .. 1 right
  double blink = 0;   // lids, 0 open .. 1 shut
  bool portrait = false;  // the selection portrait, which also shows what child effects add
};

using PetDrawFn = void (*)(cairo_t*, const PetPose&);

// A clip of the pet's own beyond swim and turn; the name is the state the game plays.
struct PetClip {
  std::string name;
  int frames = 5;
  double fps = 12;
  bool loop = false;
};

// A clip name that plays frames of another clip, forwards or backwards (an unhide is a hide
// played back), so the frames are stored once.
struct PetAlias {
  std::string name;
  std::string of;  // "swim", "turn" or one of the pet's clips
  bool reverse = false;
  double fps = 12;
  bool loop = false;
};

struct PetDef {
  std::string name;
  int w = 150, h = 130;  // frame in px of 200 a unit, before cropping
  PetDrawFn draw = nullptr;
  std::vector<PetClip> clips;
  std::vector<PetAlias> aliases;
  double portraitScale = 1;  // how much of the 96 px portrait the pet fills
};

// Each file of pets adds its own to the roster.
void AddCoinPets(std::vector<PetDef>& out);     // stinky, niko, clyde, nimbus, seymour
void AddFightPets(std::vector<PetDef>& out);    // itchy, rufus, gash, amp, stanley
void AddGuardPets(std::vector<PetDef>& out);    // wadsworth, gumbo, rhubarb, angie
void AddBreedPets(std::vector<PetDef>& out);    // prego, zorf, meryl, brinkley
void AddSpecialPets(std::vector<PetDef>& out);  // vert, shrapnel, nostradamus, blip, presto, walter
// Child effects that some pets carry: Amp's charge and Stanley's balls; Angie's halo and Gumbo's light.
void AddFightEffects(Sheet& s);
void AddGuardEffects(Sheet& s);
// Blip's aim mark, Presto's puff, and the coins Shrapnel and Nostradamus drop.
void AddMagicEffects(Sheet& s);

// Pets are drawn in px of 200 a unit and baked at this density.
inline constexpr int kPetBakePpu = 160;

// Shared parts.
// A fish-style tail fan whose root is at (x, y), pointing right, swung by swing radians.
void PetTail(cairo_t* cr, double x, double y, double len, double spread, double swing, Color c);
// A rounded fin from (x, y) towards angle a (radians, y down), len long.
void PetFin(cairo_t* cr, double x, double y, double len, double width, double a, Color c);
// The usual pair of cartoon eyes, or one when gap is 0; r each.
void PetEyes(cairo_t* cr, double x, double y, double r, double gap, const PetPose& p, Color iris = Hex(0x1c2340));
// A smile (open > 0 opens it into a mouth).
void PetMouth(cairo_t* cr, double x, double y, double w, double open, Color ink);
// A shape made of overlapping parts (lobes, puffs) shaded as one, with one outline around all.
void PetBlob(cairo_t* cr, const PathFn& parts, Color base, Color ink, double outline);
// Pink cheek blush.
void PetBlush(cairo_t* cr, double x, double y, double r);
// Eased 0..1..0 over t in 0..1.
double PetPulse(double t);

}  // namespace aq
