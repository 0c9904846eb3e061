#pragma once
// The controller of "04_Level Completed": the egg bursts at 2.9 s and the creature the completed
// tank unlocks comes out of it; a second later continue leads on by the run's counter. The same
// controller, without a "Characters" object and so without a reveal, sits in
// "06_Thank For Playing", where its FinishRun closes the run.
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class Button;
class GameManager;
class Label;

class SceneManager_LevelCompleted final : public Behaviour {
 public:
  static constexpr double kRevealAfter = 2.9;
  static constexpr double kContinueAfter = 1.0;
  static constexpr int kAdventureShells = 5000;
  static constexpr int kChallengeShells = 10000;

  std::string unlockedCharacterName;  // the scene's own value stands when the tank is not in the table
  Ref<SceneObject> unlockedCharacter;
  Ref<GameManager> gameManager;
  Ref<SceneObject> music;
  Ref<Button> ButtonContinue;
  Ref<Label> ButtonContinueText;
  Ref<Label> Subtitle;  // "Something is hatching...", then the creature's name
  Ref<SceneObject> Info;  // what the creature does, a label a line; hidden until it is out

  void OnCreate() override;
  void LoadNextLevel();
  void LoadMenu();
  // Finishes the current run in one batch and returns to the menu; a second call is ignored.
  void FinishRun();
  Routine ShowCharacterAfterEggShards(double seconds);
  Routine EnableContinueButton(double seconds);

  // The creature shown after a tank scene ("stinky" after "Adventure_Tank1_1", "boss" after
  // "Adventure_Tank4_5", "presto" after the boss room); empty for any other scene.
  static std::string_view CreatureForTank(std::string_view tankScene);
  // The text keys of a creature's name and of what it does.
  static std::string NameKey(std::string_view creature);
  static std::string InfoKey(std::string_view creature);
  bool RunFinished() const { return finished_; }

 private:
  bool finished_ = false;
};

}  // namespace aq
