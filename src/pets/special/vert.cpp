#include "pets/special/vert.h"

#include "platform/random.h"

namespace aq {

void Vert_CS::OnCreate() {
  MoneyDropTimer = static_cast<float>(Random::Range(7, 10));  // 7 to 9
  swim.Begin(*this, PetRowOf("Vert_CS"));
  FishStatus = 0;
  IsInVirtualTank = Scenes::ActiveName().find("Virtual Tank") != std::string::npos;
}

}  // namespace aq
