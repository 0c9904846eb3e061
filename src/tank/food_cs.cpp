#include "tank/food_cs.h"

#include "platform/fade_out.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace aq {
namespace {
constexpr float kGroundFadeSpeed = 1.0f;
constexpr double kGroundLife = 2.0;
}  // namespace

void Food_CS::OnCreate() { IsAvaiable = true; }

void Food_CS::OnCollisionEnter(Collision& collision) {
  // The floor is named "Ground"; a piece that bounces on it fades only once.
  if (!collision.other || collision.other->name != "Ground" || landed_) return;
  landed_ = true;
  StartRoutine(FadeOutMaterial(GetComponent<SpriteRenderer>(), kGroundFadeSpeed));
  IsAvaiable = false;
  Destroy(&Object(), kGroundLife);
}

}  // namespace aq
