#pragma once
// The bot's one finger: presses, slides and lifts at screen points through the same input queue
// a touch screen feeds. A tap lifts by itself on the next frame.
#include <string>
#include <utility>
#include <vector>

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
  // The on-screen keyboard of a focused text field: typed text ('t') or an editing key by name
  // ('k': "backspace", "enter"). The runner delivers them to the field and records them.
  void Type(std::string text) { edits_.emplace_back('t', std::move(text)); }
  void Key(std::string name) { edits_.emplace_back('k', std::move(name)); }
  std::vector<std::pair<char, std::string>> TakeEdits() { return std::exchange(edits_, {}); }
  bool Down() const { return down_; }
  Vec2 At() const { return at_; }

 private:
  bool down_ = false;
  bool liftNext_ = false;
  Vec2 at_;
  std::vector<std::pair<char, std::string>> edits_;
};

}  // namespace aq::sim
