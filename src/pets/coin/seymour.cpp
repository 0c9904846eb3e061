/*
 * Sets up the wandering motion from its pet row and clears its status.
 */
#include "pets/coin/seymour.h"

namespace aq {

void Seymour_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Seymour_CS"));
  FishStatus = 0;
}

}  // namespace aq
