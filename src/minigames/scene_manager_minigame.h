#pragma once
// The stored shell balance shown in a minigame, and the one place a minigame adds to it.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class SceneManager_Minigame final : public Behaviour {
 public:
  Ref<Label> TextShells;

  void OnCreate() override;
  // Adds value to the stored "shells" at once and shows the new balance.
  void UpdateShells(int value);
};

// Adds to the stored "shells" without overflowing an odd stored value; returns the new balance.
int AddStoredShells(int value);

}  // namespace aq
