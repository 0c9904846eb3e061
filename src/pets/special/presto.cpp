#include "pets/special/presto.h"

namespace aq {

void Presto_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Presto_CS"));
  FishStatus = 0;
  if (!CanvasPresto) CanvasPresto = GetTransform().Find("CanvasPresto");
  if (!CanvasPrestoName) CanvasPrestoName = GetTransform().Find("CanvasPrestoName");
  if (SceneObject* menu = CanvasPresto.Get()) menu->SetActive(false);
  swim.turnUpright = CanvasPrestoName;
}

}  // namespace aq
