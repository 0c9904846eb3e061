/*
 * Counts down in fixed steps and drops a coin at the pet's place; the scene name, read once at
 * creation, decides both the coin and the next wait.
 */
#include "pets/special/vert.h"

#include "platform/random.h"
#include "platform/world.h"

namespace aq {

void Vert_CS::OnCreate() {
  MoneyDropTimer = static_cast<float>(Random::Range(7, 10));  // 7 to 9
  swim.Begin(*this, PetRowOf("Vert_CS"));
  FishStatus = 0;
  IsInVirtualTank = Scenes::ActiveName().find("Virtual Tank") != std::string::npos;
}

void Vert_CS::FixedStep() {
  MoneyDropTimer -= Time::FixedDelta();
  DoRoams();
  DropMoney();
}

void Vert_CS::DropMoney() {
  if (MoneyDropTimer > 0.0f) return;
  const Template* coin = IsInVirtualTank ? GoldShellPrefab : GoldMoneyPrefab;
  if (!coin) return;  // asked again next step
  Instantiate(*coin, Vec3(swim.Position()));
  // The upper bounds are left out, so 25 gives at most 24.
  MoneyDropTimer = static_cast<float>(IsInVirtualTank ? Random::Range(18, 25) : Random::Range(7, 10));
}

}  // namespace aq
