#pragma once
// The minigame panel over the main menu: one card per minigame, each opened by how far the
// adventure has come. A locked card keeps its lock and the tank that opens it.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class Canvas_MiniGame_CS final : public Behaviour {
 public:
  Ref<Button> Btn_MiniGame1;
  Ref<Button> Btn_MiniGame2;

  void OnCreate() override;
  // A closed panel goes: the menu finds no hidden copy and opens a fresh one, which reads the
  // progress again.
  void OnDisable() override;
  void LoadMiniGame1();
  void LoadMiniGame2();
  void Close();
};

// Which minigames the stored progress opens (both keys must exist).
struct MinigamesOpen {
  bool first = false, second = false;
};
MinigamesOpen OpenMinigames();

}  // namespace aq
