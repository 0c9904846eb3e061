#pragma once
// A food piece: sinks under its template's physics body, is eaten by fish (who remove it), and
// fades away once it has reached the floor. Fish find food by this component and the "Food" tag.
#include "platform/behaviour.h"

namespace aq {

class Food_CS final : public Behaviour {
 public:
  int FoodPoint = 0;         // growth points a fish (or Gus) gains by eating it
  int FoodPrice = 0;         // template data; a drop always costs the fixed 5
  bool IsAvaiable = true;    // false once it has touched the ground

  void OnCreate() override;
  void OnCollisionEnter(Collision& collision) override;

 private:
  bool landed_ = false;
};

}  // namespace aq
