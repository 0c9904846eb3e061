#pragma once
// Amplitude shapes over a note's life.

namespace aq::soundbake {

// Attack, decay, sustain, release; times in seconds. Every segment starts and ends on the level
// of its neighbours, so a note never clicks on or off.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;

  // Level at time t of a note held for `hold` seconds; release starts at `hold`.
  float At(double t, double hold) const;
  // Seconds until the note is silent.
  double Length(double hold) const { return hold + release; }
};

// Percussive decay: 1 at t = 0 falling by e every `tau` seconds, after a short linear attack.
float Strike(double t, double tau, double attack = 0.002);

}  // namespace aq::soundbake
