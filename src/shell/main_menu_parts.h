#pragma once
// Pieces of the "01_Main Menu" scene, built by main_menu_scene.cpp.
#include "platform/object.h"

namespace aq {

class Canvas_MainMenu_CS;

// The backdrop canvas with the drifting fish and bubbles.
void BuildMenuBackdrop(SceneObject& root);
// The rename dialog (hidden) on its own canvas; wires the menu's field and dialog.
void BuildRenameDialog(SceneObject& root, Canvas_MainMenu_CS& menu);
// The quit confirmation (hidden) on its own canvas.
void BuildQuitDialog(SceneObject& root, Canvas_MainMenu_CS& menu);
// The studio splash over everything.
void BuildSplash(SceneObject& root);

}  // namespace aq
