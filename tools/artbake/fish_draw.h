#pragma once
// One parametric fish, facing left, so every fish kind shares the same anatomy and animation.

#include <cairo.h>

#include "color.h"

namespace aq {

struct FishLook {
  double length = 100;    // body length in px, nose to tail root
  double height = 0.5;    // body height as a fraction of length
  double tail = 0.55;     // tail length as a fraction of length
  double tailSpread = 0.75;
  Color body = Hex(0xff9a2e), belly = Hex(0xffe08a), fin = Hex(0xff5a3c), spots = Hex(0xd9471f);
  Color iris = Hex(0x1c2340);
  double eye = 1.0;       // eye size factor
  int teeth = 0;          // teeth along the mouth (carnivores)
  bool angryBrow = false;
  bool crown = false;
  bool star = false;      // star mark and sparkles
  bool spikyFin = false;
  bool eyeSpot = false;   // a ringed spot near the tail
};

struct FishPose {
  double tailSwing = 0;  // radians
  double finFlap = 0;    // -1..1
  double mouth = 0;      // 0 closed .. 1 wide open
  double bob = 0;        // px up/down
  double scaleX = 1;     // turning: 1 faces left, -1 faces right
  double scaleY = 1;     // dying: -1 is belly up
  double tilt = 0;       // radians
  double dead = 0;       // 0 alive .. 1 fully grey
  double lookX = -0.5;
};

// Draws the fish centred at (cx, cy).
void DrawFish(cairo_t* cr, const FishLook& look, const FishPose& pose, double cx, double cy);

}  // namespace aq
