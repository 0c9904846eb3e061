#pragma once
// The main canvas of a tank: shop bar with its seven (hidden) slots (their contents are
// shop_bar.h's), money counter, tank title, alien warning, alien-attack music and the lesson
// popups. The pause button comes with the shell's pause screen, which the scene places on its own
// canvas.
#include <string_view>

#include "platform/scene.h"

namespace aq {

class SceneManager_Adventure;
struct TankRow;

struct TankCanvas {
  SceneObject* canvas = nullptr;       // "Canvas", tagged "Main Canvas"
  SceneObject* shootingLesson = nullptr;
};

// The slot objects of "MenuBar", left to right.
inline constexpr const char* kSlotNames[] = {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "SlotGun", "SlotEgg"};

TankCanvas BuildTankCanvas(Scene& scene, const TankRow& row, SceneManager_Adventure& controller);

// A hidden popup on the canvas that pauses the tank while it shows one lesson text.
SceneObject& BuildLessonPopup(SceneObject& canvas, std::string_view name, std::string_view textKey);

}  // namespace aq
