#pragma once
// The bot's one finger: presses, slides and lifts at screen points through the same input queue
// a touch screen feeds. A tap lifts by itself on the next frame.
#include "platform/math.h"

namespace aq {
class InputRouter;
}

namespace aq::sim {

class BotHand {
 public:
  // Called once a frame before anything else: finishes a tap begun on the last frame.
  void BeginFrame(InputRouter& input);
  void Press(InputRouter& input, Vec2 screen);
  void Move(InputRouter& input, Vec2 screen);
  void Release(InputRouter& input);
  // Press now, lift on the next frame.
  void Tap(InputRouter& input, Vec2 screen);
  bool Down() const { return down_; }
  Vec2 At() const { return at_; }

 private:
  bool down_ = false;
  bool liftNext_ = false;
  Vec2 at_;
};

}  // namespace aq::sim
