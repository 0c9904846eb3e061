/*
 * Puts the fish at a random spot and from then on only steps its swim motion; Init must come
 * first, as the speed is read from its row.
 */
#include "fish/basic_swim.h"

#include "fish/fish_life.h"
#include "platform/random.h"

namespace aq {

static_assert(Fish<BasicSwim_CS>);

void BasicSwim_CS::OnCreate() {
  FishStatus = 0;
  swim.Init(*this, SwimRow(SwimKind::BasicSwim));
  swim.speed = swim.Row().initialSpeed;
  swim.isReachTargetSwimTo = true;
  swim.turnAnimation = codeName + "_turn";
  const float x = Random::Range(-3.0f, 3.0f);
  const float y = Random::Range(-1.0f, 1.0f);
  GetTransform().SetPosition({x, y, 0.0f});
}

void BasicSwim_CS::FixedStep() { DoSwim(); }

}  // namespace aq
