#pragma once
// Game time as the loop advances it.
#include <cstdint>

namespace aq {

class Time {
 public:
  static float Delta();           // frame time, scaled (the physics step inside physics hooks)
  static float FixedDelta();      // 0.02 s
  static float UnscaledDelta();
  static float Scale();
  static void SetScale(float scale);
  static double Now();            // scaled seconds since start
  static double UnscaledNow();
  static double SinceLevelLoad(); // scaled seconds since the active scene was loaded
  static uint64_t FrameCount();
  static bool InFixedStep();
};

}  // namespace aq
