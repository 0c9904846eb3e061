#pragma once
// The box a lost tank or a lost fight ends on: a title, a line saying why, and
// the buttons to restart and to go back to the main menu. Its owner shows it
// and plays the sound.
#include <functional>
#include <string_view>

#include "platform/math.h"

namespace aq {

class Entity;
class SceneObject;

struct GameOverBoxLayout {
  std::string_view name;
  Vec2 size;
  Vec2 offset;
  std::string_view titleKey, bodyKey;
};

// A child of parent; the buttons call back for as long as owner lives.
SceneObject& BuildGameOverBox(SceneObject& parent, const GameOverBoxLayout& layout, const Entity* owner,
                              std::function<void()> restart, std::function<void()> mainMenu);

}  // namespace aq
