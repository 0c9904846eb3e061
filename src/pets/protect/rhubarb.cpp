#include "pets/protect/rhubarb.h"

namespace aq {

void Rhubarb_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Rhubarb_CS"));
  StinkyStatus = 0;
}

void Rhubarb_CS::ResetVariable() {
  seekingCoinObject = nullptr;
  isSeekingCoin = false;
  swim.isReachTargetSwimTo = true;
  StinkyStatus = 0;
}

}  // namespace aq
