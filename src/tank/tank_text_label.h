#pragma once
// Keeps a tank label in the selected language, also after a language change in the pause screen.
#include <string>

#include "platform/behaviour.h"
#include "tank/tank_texts.h"

namespace aq {

class TankTextLabel final : public Behaviour {
 public:
  TankTextId text = TankTextId::FeedingLesson;

  void OnCreate() override { Refresh(); }
  void Frame() override;
  void Refresh();

 private:
  std::string locale_;
};

}  // namespace aq
