#pragma once
// The plain aliens as content: one row per kind with its art, size, health, speed and reward,
// and the pieces every alien template is built from, so the variants reuse the same body.
#include <memory>
#include <string_view>
#include <vector>

namespace aq {

class Alien_CS;
class SceneObject;
struct AnimatorController;

namespace alien_templates {
inline constexpr std::string_view kSmallSylv = "smallsylv";  // the light one of world 1; the boss spawns it
inline constexpr std::string_view kSylv = "sylv";
inline constexpr std::string_view kBrute = "brute";          // the tough one of the later worlds
inline constexpr std::string_view kSmoke = "alien_smoke";
// The variants (variant_templates.cpp) and what they throw.
inline constexpr std::string_view kGus = "gus";
inline constexpr std::string_view kDestructor = "destructor";
inline constexpr std::string_view kPsychosquid = "psychosquid";
inline constexpr std::string_view kBilaterus = "bilaterus";
inline constexpr std::string_view kCyrax = "cyrax";
inline constexpr std::string_view kMissile = "missile";
inline constexpr std::string_view kCrosshair = "crosshair";
inline constexpr std::string_view kEnergyBall = "energyball";
inline constexpr std::string_view kRegenAlert = "Canvas_RegenAlert";
}  // namespace alien_templates

struct AlienKind {
  std::string_view name;    // template name
  std::string_view art;     // clip prefix in the aliens sheet: "alien1" -> alien1_grow, _swim, _hurt, _die
  float drawScale = 1.0f;   // of the art's own size
  int health = 100;
  float speed = 0.8f;
  std::string_view reward;  // coin template dropped at death; empty for none
  float hitRadius = 0.4f;   // the trigger circle shots and pets hit, at full size
  bool bottom = false;
};

// Every plain kind, lightest first.
const std::vector<AlienKind>& AlienKinds();
const AlienKind* FindAlienKind(std::string_view name);

// The grow, swim, hurt and die states of an art prefix ("alien1" -> alien1_grow ...), plus what
// `extra` adds; one controller per key (the art when empty).
std::shared_ptr<const AnimatorController> AlienController(std::string_view art, std::string_view key = {},
                                                          void (*extra)(AnimatorController&) = nullptr);
// Tag, sprite, animator (grow, swim, hurt, die), sound source, trigger collider and the hidden
// health bar ("CanvasHeathBar" with its "Fill").
void BuildAlienBody(SceneObject& o, const AlienKind& kind);
// Adds Alien_CS with the kind's values and wires its bar, smoke and reward. Variants that must
// hear contacts first add their own component before calling this.
Alien_CS& AddAlienBehaviour(SceneObject& o, const AlienKind& kind);

}  // namespace aq
