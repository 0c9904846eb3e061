#include "pets/coin/nimbus.h"

namespace aq {

void Nimbus_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Nimbus_CS"));
  StinkyStatus = 0;
}

void Nimbus_CS::FixedStep() {
  StinkyStatus = 0;
  DoRoams();
}

void Nimbus_CS::ResetVariable() {
  seekingCoinObject = nullptr;
  isSeekingCoin = false;
  swim.isReachTargetSwimTo = true;
  StinkyStatus = 0;
}

}  // namespace aq
