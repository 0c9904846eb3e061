/*
 * Plays one timed fishing round. The manager's clock runs once the intro is over; at zero, or
 * through ForceEnd, it passes to EndRound, then BonusRoundEnd, then the menu. A tap disables the
 * pendulum and calls GoDown, and FixedStep repeats GoDown or GoUp according to State. When the
 * rope is short enough again, GoUp counts the catch, sets the shell's Clicked, which hands it to
 * FlappyShell_CS for payment, and lets the arm swing on.
 */
#include "minigames/shell_fishing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "minigames/flappy_shell_cs.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"

namespace aq {

namespace {
constexpr float kRoundSeconds = 60.0f;
constexpr double kIntroSeconds = 4.0;
constexpr double kDropPeriod = 3.0;
constexpr double kGraceSeconds = 2.0;
constexpr double kResultSeconds = 5.0;
constexpr float kShellMinX = -2.8f, kShellMaxX = 2.8f, kShellMinY = -1.5f, kShellMaxY = 0.68f;
// A rope this long has missed the floor altogether (a scene without one): bring the hook back.
constexpr float kLongestRope = 9.0f;

std::string Clock(float seconds) {
  const float s = std::max(seconds, 0.0f);
  // Both parts round down: 59.4 gives 00:59 and 60 gives 01:00.
  const int minutes = static_cast<int>(std::floor(s / 60.0f));
  const int rest = static_cast<int>(std::floor(std::fmod(s, 60.0f)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, rest);
  return buf;
}
}  // namespace

// ---- Round ----

void ShellFishing_SceneManager::OnCreate() {
  timeRemaining = kRoundSeconds;
  shellCollected = 0;
  // The first timed drop falls due together with the opening batch, as both wait kIntroSeconds.
  InvokeRepeating("DropShells", kIntroSeconds, kDropPeriod, &ShellFishing_SceneManager::DropShells);
  StartRoutine(HideStartCanvas());
  StartRoutine(DropShellsAtStart());
  DisplayTime(timeRemaining);
}

void ShellFishing_SceneManager::Frame() { Timer(); }

// During the intro neither branch applies, since time is left but BonusRoundStarted is still
// false. EndRound sets BonusRoundEnded, so the second branch runs once at most.
void ShellFishing_SceneManager::Timer() {
  // A round ended early keeps its clock at 00:00.
  if (timeRemaining > 0.0f && BonusRoundStarted && !BonusRoundEnded) {
    timeRemaining -= Time::Delta();
    DisplayTime(timeRemaining);
  } else if (timeRemaining <= 0.0f && !BonusRoundEnded) {
    EndRound();
  }
}

void ShellFishing_SceneManager::DisplayTime(float t) {
  // The text changes once a second; building it every frame would allocate every frame.
  const int whole = static_cast<int>(std::floor(std::max(t, 0.0f)));
  // shownSeconds_ starts at -1, which no clamped time can equal, so the first call always writes
  // the text.
  if (whole == shownSeconds_) return;
  shownSeconds_ = whole;
  if (Label* l = TextTimer.Get()) l->text = Tr("fishing.time") + Clock(t);
}

void ShellFishing_SceneManager::DropShells() { PlaceShell(); }

void ShellFishing_SceneManager::ForceEnd() {
  if (!BonusRoundEnded) EndRound();
}

void ShellFishing_SceneManager::EndRound() {
  CancelInvoke("DropShells");
  DisplayTime(0.0f);
  // The grace time lets a hook that is already down come home: shellCollected is not read until
  // BonusRoundEnd, so that catch still shows in the result.
  Invoke("BonusRoundEnd", kGraceSeconds, &ShellFishing_SceneManager::BonusRoundEnd);
  // From here on the tap area ignores taps and Timer does nothing more.
  BonusRoundEnded = true;
}

void ShellFishing_SceneManager::BonusRoundEnd() {
  if (Label* l = Text_Collected.Get()) l->text = std::to_string(shellCollected);
  if (SceneObject* p = Canvas_BonusRoundEnd.Get()) p->SetActive(true);
  StartRoutine(LoadMainMenu());
}

void ShellFishing_SceneManager::PlaceShell() {
  if (Shells.empty()) return;
  const Template* t = Shells[static_cast<size_t>(Random::Range(0, static_cast<int>(Shells.size())))];
  if (!t) return;
  const float x = Random::Range(kShellMinX, kShellMaxX);
  const float y = Random::Range(kShellMinY, kShellMaxY);
  SceneObject* s = Instantiate(*t, Vec3{x, y, 0.0f});
  if (!s) return;
  if (Body* b = s->GetComponent<Body>()) b->SetGravityScale(0.0f);
}

Routine ShellFishing_SceneManager::HideStartCanvas() {
  co_await Wait(kIntroSeconds);
  if (SceneObject* p = Canvas_BonusRound.Get()) p->SetActive(false);
  BonusRoundStarted = true;
}

Routine ShellFishing_SceneManager::DropShellsAtStart() {
  co_await Wait(kIntroSeconds);
  // A fresh draw before each shell: 9 or 10 shells, with equal chance.
  for (int i = 0;; ++i) {
    // The draw is 8 or 9: i up to 8 always passes, i = 9 passes on a 9 only, and i = 10 never
    // does.
    const int r = Random::Range(8, 10);
    if (i > r) break;
    PlaceShell();
  }
}

Routine ShellFishing_SceneManager::LoadMainMenu() {
  co_await Wait(kResultSeconds);
  Scenes::Load(scenes::kMainMenu);
}

// ---- Arm and rope ----

void ShellFishing_Pendulum::FixedStep() {
  // timer and phase keep their values while the component is disabled, so after a dive the swing
  // goes on from where it stopped.
  timer += Time::Delta();
  if (timer > 1.0f) {
    phase = (phase + 1) % 4;
    timer = 0.0f;
  }
  // Phase 0 slows from full speed to rest, phase 1 speeds up on the way back, and phases 2 and 3
  // mirror them on the other side. The step is an angle per physics call, not per second, so the
  // swing's width depends on the physics rate.
  float step = 0.0f;
  switch (phase) {
    case 0: step = speed * (1.0f - timer); break;
    case 1: step = -speed * timer; break;
    case 2: step = -speed * (1.0f - timer); break;
    default: step = speed * timer; break;
  }
  Object().transform.localRotation += step;
}

void ShellFishing_LineRope::Refresh() {
  SceneObject* far = other.Get();
  auto* line = GetComponent<LineRenderer>();
  if (!far || !line) return;
  const Vec2 a = Object().transform.Position().xy();
  const Vec2 b = far->transform.Position().xy();
  line->SetPosition(0, a);
  line->SetPosition(1, b);
  length = Vec2::Distance(a, b);
}

// ---- Hook ----

void ShellFishing_Rufus::OnCreate() {
  movementSpeed = 3.0f;
  shellFishing_SceneManager = FindObject<ShellFishing_SceneManager>();
  shellFishing_LineRope = FindObject<ShellFishing_LineRope>();
  au = GetComponent<AudioSource>();
}

void ShellFishing_Rufus::FixedStep() {
  if (State == 1) GoDown();
  else if (State == 2) GoUp();
}

// Measures afresh on each call, because the hook moves in physics steps while the rope's own Frame
// refreshes once a frame. Without a rope it returns 0, which GoUp takes as being home.
float ShellFishing_Rufus::RopeLength() {
  ShellFishing_LineRope* rope = shellFishing_LineRope.Get();
  if (!rope) return 0.0f;
  rope->Refresh();
  return rope->length;
}

void ShellFishing_Rufus::GoDown() {
  // A rising hook has to get home first; a tap on the way up does not turn it round.
  if (State == 2) return;
  Transform& t = Object().transform;
  StartPos = t.Position();
  LineLength = RopeLength();
  // The hook's own up axis turns with the arm, so the dive follows the angle at which the arm
  // stopped.
  t.Translate(t.Up() * (-movementSpeed * Time::FixedDelta()));
  State = 1;
  if (RopeLength() > kLongestRope) GoUp();
}

// Does one step of the rise and, on the step that brings the rope down to kHookHomeLength, the
// homecoming as well. Touch handlers call it directly, and FixedStep carries on from State 2.
void ShellFishing_Rufus::GoUp() {
  Transform& t = Object().transform;
  t.Translate(t.Up() * (movementSpeed * Time::FixedDelta()));
  State = 2;
  SceneObject* shell = GrabbedShell.Get();
  // The shell is placed on the hook at each step, since it is not the hook's child.
  if (shell) shell->transform.SetPosition(t.Position());
  if (RopeLength() > kHookHomeLength) return;
  if (shell) {
    if (auto* s = shell->GetComponent<FlappyShell_CS>()) {
      // A shell comes home once: it is let go here, so the next dive can catch another.
      if (!s->Clicked)
        if (ShellFishing_SceneManager* m = shellFishing_SceneManager.Get()) m->shellCollected += s->MoneyValue;
      // Set after the count above, which tests it.
      s->Clicked = true;
    }
    GrabbedShell.Reset();
  }
  State = 0;
  if (ShellFishing_SceneManager* m = shellFishing_SceneManager.Get())
    if (SceneObject* arm = m->pendulum.Get())
      if (auto* p = arm->GetComponent<ShellFishing_Pendulum>()) p->SetEnabled(true);
}

void ShellFishing_Rufus::TouchGround() {
  if (AudioSource* a = au.Get()) a->PlayOneShot(au_touchGround);
  GoUp();
}

void ShellFishing_Rufus::OnCollisionEnter(Collision& c) {
  if (c.other && c.other->CompareTag("Ground")) TouchGround();
}

void ShellFishing_Rufus::OnTriggerEnter(Collider& other) {
  SceneObject& o = other.Object();
  if (o.CompareTag("Ground")) {
    TouchGround();
    return;
  }
  // One shell per dive: while one is held, other shells are passed over.
  if (!o.CompareTag("Shell") || GrabbedShell) return;
  // A shell already on its way to the balance is not caught twice.
  if (auto* s = o.GetComponent<FlappyShell_CS>(); s && s->Clicked) return;
  GrabbedShell = &o;
  GoUp();
}

// ---- Tap area ----

void ShellFishing_TouchArea::OnPointerDown(PointerEvent&) {
  ShellFishing_SceneManager* m = shellFishing_SceneManager.Get();
  if (!m || !m->BonusRoundStarted || m->BonusRoundEnded) return;
  // Stopped before the dive so that the hook travels in a straight line; GoUp enables the arm
  // again at home.
  if (ShellFishing_Pendulum* p = pendulum.Get()) p->SetEnabled(false);
  if (ShellFishing_Rufus* r = Rufus.Get()) r->GoDown();
}

}  // namespace aq
