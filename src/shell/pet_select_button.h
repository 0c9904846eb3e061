#pragma once
// One pet button of the pet selection, and of the virtual tank's pet screen. A tap chooses or
// unchooses its pet: in the pet selection into the game manager's `pets` list, on the virtual
// tank's pet screen into the stored slots "virtualpet" + N. The button's look is where its
// animation state "petbutton" was played from: 0.25 open, 0.5 chosen.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class Button;
class GameManager;
class SceneManager_PetChosse;

// What the virtual tank's controller offers its pet buttons.
class PetScreenHost {
 public:
  virtual ~PetScreenHost() = default;
  // How many pet slots may be filled (3, 4 or 7).
  virtual int VirtualPetsLimit() const = 0;
  virtual void ShowFishBox(const Template* petPrefab) = 0;
  virtual void UpdatePetsChooseRemaining() = 0;
};

class PetSelectButton_CS final : public Behaviour {
 public:
  static constexpr float kOpenTime = 0.25f;
  static constexpr float kChosenTime = 0.5f;

  bool isVirtualTankMode = false;  // set in the scene
  const Template* petPrefab = nullptr;
  Ref<SceneManager_PetChosse> sceneManager_PetChosse;  // set in the scene (pet selection)
  Ref<Behaviour> sceneManager_VirtualTank;             // set in the scene (virtual tank): a PetScreenHost
  bool selected = false;
  Ref<GameManager> gameManager;

  void OnCreate() override;
  void OnPointerClick(PointerEvent& e) override { Tap(); }
  // The tap: ignored while the button's control is not interactable.
  void Tap();
  // Virtual tank only: marks the button chosen when a stored slot names its pet.
  void PetSelectButtonInit();
  bool IsInteractable() const;
  // Plays "petbutton" on layer 0 from a normalised time.
  void ShowLook(float normalizedTime);

 private:
  void TapPetSelection();
  void TapVirtualTank(PetScreenHost& host);
  PetScreenHost* Host() const;
};

}  // namespace aq
