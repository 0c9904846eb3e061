/*
 * Turns the bot's moves into queued pointer events for a single finger, pairing each new press
 * with a release of the last.
 */
#include "aqsim/bot_hand.h"

#include "platform/input.h"

namespace aq::sim {

void BotHand::BeginFrame(InputRouter& input) {
  if (!liftNext_) return;
  liftNext_ = false;
  Release(input);
}

void BotHand::Press(InputRouter& input, Vec2 screen) {
  if (down_) Release(input);
  input.QueuePress(screen);
  down_ = true;
  at_ = screen;
}

void BotHand::Move(InputRouter& input, Vec2 screen) {
  if (!down_ || (screen.x == at_.x && screen.y == at_.y)) return;
  input.QueueMove(screen);
  at_ = screen;
}

void BotHand::Release(InputRouter& input) {
  if (!down_) return;
  input.QueueRelease(at_);
  down_ = false;
  liftNext_ = false;
}

void BotHand::Tap(InputRouter& input, Vec2 screen) {
  Press(input, screen);
  // Set after Press, because Press may first release a held finger and that clears this flag.
  liftNext_ = true;
}

}  // namespace aq::sim
