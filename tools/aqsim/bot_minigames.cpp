#include "aqsim/bot_minigames.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"
#include "platform/random.h"

namespace aq::sim {

namespace {

// What a person learns in a few goes: a tap lifts the fish about this fast, and it then falls.
constexpr float kKick = 3.8f;
constexpr float kGravity = 9.81f;
constexpr float kLookAhead = 0.12f;  // seconds the bot thinks ahead
constexpr float kAimBelowCentre = 0.38f;
constexpr float kAimSlip = 0.3f;
constexpr float kTimingSlip = 0.1f;
constexpr double kTapRest = 0.16;
constexpr double kButtonRead = 0.6;
// How closely the rope must line up with a shell before the bot drops the hook, in units.
constexpr float kAimWidth = 0.12f;
// Hook no further than this from the arm's middle: hanging, ready to drop.
constexpr float kHangingReach = 1.32f;
constexpr int kLastUsefulSecond = 3;

// Seconds shown on a "..mm:ss" clock text, or -1.
int ClockSeconds(std::string_view s) {
  if (s.size() < 5) return -1;
  const std::string_view c = s.substr(s.size() - 5);
  if (c[2] != ':') return -1;
  for (size_t i : {0u, 1u, 3u, 4u})
    if (c[i] < '0' || c[i] > '9') return -1;
  return ((c[0] - '0') * 10 + (c[1] - '0')) * 60 + (c[3] - '0') * 10 + (c[4] - '0');
}

}  // namespace

void MinigamePlay::Reset() {
  seenFish_ = false;
  nextTapAt_ = 0.0;
  buttonSeenAt_ = -1.0;
}

bool MinigamePlay::Step(BotTurn& t, double dt) {
  // The hook first: fish swim by in the fishing water too.
  if (t.view.SeesSprite("mg_hook")) return Fishing(t);
  if (t.view.SeesSprite("flappy")) return Flappy(t, dt);
  return false;
}

bool MinigamePlay::PressButtonShowing(BotTurn& t, const char* icon) {
  for (const SeenButton& b : t.view.Buttons()) {
    if (!b.interactable || !t.view.ButtonShows(b, icon)) continue;
    // Read the panel first, as a person would.
    if (buttonSeenAt_ < 0) buttonSeenAt_ = t.now;
    if (t.now - buttonSeenAt_ < kButtonRead || t.hand.Down()) return true;
    t.hand.Tap(t.input, b.rect.Center());
    ++taps;
    buttonSeenAt_ = -1.0;
    return true;
  }
  return false;
}

bool MinigamePlay::Flappy(BotTurn& t, double dt) {
  const BotView& v = t.view;
  // After a crash: another go.
  if (v.DimmerIndex()) {
    PressButtonShowing(t, "icon_restart");
    return true;
  }
  const SeenSprite* fish = nullptr;
  for (const SeenSprite& s : v.Sprites())
    if (StartsWith(s.name, "flappy")) fish = &s;
  if (!fish) return false;
  if (StartsWith(fish->name, "flappydie")) {
    seenFish_ = false;
    return true;
  }
  // The prompt covers the water: one tap anywhere starts.
  for (const SeenButton& b : v.Buttons()) {
    if (!b.interactable || !b.rect.Contains(fish->screen) || v.ButtonShows(b, "icon_*")) continue;
    if (t.now < nextTapAt_ || t.hand.Down()) return true;
    t.hand.Tap(t.input, b.rect.Center());
    ++taps;
    ++games;
    nextTapAt_ = t.now + 0.5;
    seenFish_ = false;
    return true;
  }
  const float y = fish->world.y;
  const float vy = seenFish_ && dt > 0 ? static_cast<float>((y - lastY_) / dt) : 0.0f;
  lastY_ = y;
  seenFish_ = true;

  // The next gap: the nearest pair of pillars whose far edge is still ahead of the fish.
  float gapY = 0.0f, bestX = 1e9f;
  for (const SeenSprite& top : v.Sprites()) {
    if (top.name != "mg_column") continue;
    const float right = top.world.x + top.size.x * 0.5f;
    if (right < fish->world.x - 0.3f || top.world.x > bestX) continue;
    for (const SeenSprite& low : v.Sprites()) {
      if (low.name != "mg_column" || &low == &top || std::abs(low.world.x - top.world.x) > 0.01f) continue;
      if (low.world.y >= top.world.y) continue;
      bestX = top.world.x;
      gapY = 0.5f * (top.world.y + low.world.y);
    }
  }
  const float target = gapY - kAimBelowCentre + aimSlip_;
  const float look = kLookAhead + timingSlip_;
  const float ahead = y + vy * look - 0.5f * kGravity * look * look;
  // Never kick while already rising fast, or when a kick would carry the fish over the gap.
  const bool wouldOvershoot = y + kKick * kKick / (2 * kGravity) > gapY + 0.5f;
  if (ahead < target && vy < 0.5f * kKick && !wouldOvershoot && t.now >= nextTapAt_ && !t.hand.Down()) {
    t.hand.Tap(t.input, fish->screen);
    ++taps;
    nextTapAt_ = t.now + kTapRest;
    // A person's eye and thumb are not exact: each tap misjudges height and timing a little.
    aimSlip_ = t.rng.Range(-kAimSlip, kAimSlip);
    timingSlip_ = t.rng.Range(-kTimingSlip, kTimingSlip);
  }
  return true;
}

bool MinigamePlay::Fishing(BotTurn& t) {
  const BotView& v = t.view;
  if (v.DimmerIndex()) return true;  // the catch is shown; the menu follows by itself
  const SeenSprite* hook = nullptr;
  const SeenSprite* arm = nullptr;
  for (const SeenSprite& s : v.Sprites()) {
    if (s.name == "mg_hook") hook = &s;
    if (s.name == "mg_arm") arm = &s;
  }
  if (!hook || !arm) return true;
  const Vec2 d = hook->world - arm->world;
  const float reach = d.Length();
  if (reach <= 0.0f || reach > kHangingReach) return true;  // already down there
  // The clock: too late for another catch ends the round.
  for (const SeenText& s : v.Texts()) {
    const int left = ClockSeconds(s.text);
    if (left < 0) continue;
    if (left <= kLastUsefulSecond) {
      PressButtonShowing(t, "icon_close");
      return true;
    }
    break;
  }
  const Vec2 dir = d * (1.0f / reach);
  for (const SeenSprite& s : v.Sprites()) {
    if (s.kind != SeenKind::Item || !StartsWith(s.name, "shell_")) continue;
    const Vec2 to = s.world - hook->world;
    const float along = Vec2::Dot(to, dir);
    if (along <= 0.0f) continue;
    const float across = std::abs(to.x * dir.y - to.y * dir.x);
    if (across > kAimWidth) continue;
    if (t.now < nextTapAt_ || t.hand.Down()) return true;
    // Anywhere on the water will do; away from the buttons at the top.
    t.hand.Tap(t.input, {hook->screen.x, hook->screen.y + 40.0f});
    ++taps;
    nextTapAt_ = t.now + 0.4;
    return true;
  }
  return true;
}

}  // namespace aq::sim
