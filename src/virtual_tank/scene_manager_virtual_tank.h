#pragma once
// The virtual tank's own controller: the stored fish records ("vtfish" + N + field) come alive
// here, and the fish-management screen, the backdrops and the pet places write back to them.
// Every change goes to the store at once; nothing survives in memory between two visits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/date.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/pet_select_button.h"
#include "tank/tank_links.h"

namespace aq {

class AudioSource;

class SceneManager_VirtualTank final : public Behaviour, public VirtualTankBank, public PetScreenHost {
 public:
  static constexpr int kRecords = 20;
  static constexpr int kFreeRecords = 10;  // without the bubbulator
  static constexpr int kNameCap = 20;      // code points

  // Kind template lists, "type" 1 to 6.
  std::vector<const Template*> VirtualTankGuppyPrefabs, VirtualTankOscarPrefabs;
  Ref<SceneObject> VirtualFishesPool;
  std::vector<const Template*> VirtualTankFishSlotCPrefabs, VirtualTankFishSlotDPrefabs,
      VirtualTankFishSlotEPrefabs, VirtualTankFishSlotFPrefabs;
  std::vector<Ref<SceneObject>> VirtualFishes = std::vector<Ref<SceneObject>>(kRecords + 1);
  std::vector<Ref<SceneObject>> VirtualFishesManage = std::vector<Ref<SceneObject>>(kRecords + 1);
  std::vector<Ref<SceneObject>> VirtualFishesManage_HiddenSign = std::vector<Ref<SceneObject>>(kRecords + 1);
  std::vector<Ref<SceneObject>> VirtualFishesManage_FishView = std::vector<Ref<SceneObject>>(kRecords + 1);
  std::vector<Ref<SceneObject>> VirtualPets;
  // The pet screen's buttons, each named like its pet template: entries 1 to 20 open by progress,
  // entry 0 is left as the scene sets it; the bonus ones are Brinkley, Nostradamus, Stanley, Walter.
  std::vector<Ref<SceneObject>> PetButtons, BonusPetButtons;
  Ref<Label> Text_FishBox;
  std::string Text_PetsRemainingFirst;
  std::vector<Ref<SceneObject>> Pets_FishBox;  // one information box per pet, named like it
  Ref<SceneObject> FishView;                   // parent of the fish previews

  Ref<SpriteRenderer> SelectorBackground;
  Ref<Image> SelectorBackdrop;
  std::vector<std::string> Pic_Backgrounds;  // sprite names by backdrop number; entry 0 unused
  std::vector<std::string> Pic_Backdrops;
  int SelectedBackdropID = 1;

  Ref<SceneObject> Canvas_Feed;
  Ref<SceneObject> Canvas_BubMask;
  Ref<SceneObject> Flag_TestMode;
  int hasBubbulator = 0;
  int VirtualPetsLimit_ = 3;
  Ref<Label> Text_Shell, Text_StoreShell;

  Ref<SceneObject> FishBoxDefault, FishBoxDetails;
  Ref<Label> Text_FishName, Text_PurchaseDate, Text_HomeTown, Text_AdditionalNotes;
  Ref<Slider> Slider_GrowthState;
  int fmanager_SelectedFishID = 0;
  int fmanager_SelectedFishSaleValue = 0;
  Ref<Button> Btn_Show, Btn_Hide, Btn_Rename, Btn_Sell;
  Ref<SceneObject> Canvas_FishManage, Canvas_FishManage_RenameYourFish, Canvas_FishManage_PlsNameFish;
  Ref<TextInput> fmanager_RenameInputField;
  Ref<Label> Text_PurchasePrice, Text_ResaleValue;
  std::vector<Ref<Label>> FishListNames = std::vector<Ref<Label>>(kRecords + 1);
  std::vector<SceneObject*> ExoticDietFoods;
  Ref<SceneObject> NameTags;  // the canvas the fish names are drawn on

  void OnCreate() override;

  // VirtualTankBank: every coin collected here lands in "shells".
  void UpdateShells(int amount) override { UpdateShell(amount); }
  void UpdateShell(int amount);
  void SpawnNewFishAfterBuy(int i);
  // Gives the fish of record i the trait its record carries ("attribute1").
  void InitFishAttributes(int i);

  void FishesManageInit();
  void DisplaySelectedFishInfo(int fishSlotID);
  void HiddenFishToggle();
  void FManagerHideAll();
  void FManagerShowAll();
  void RenameFishInit();
  void RenameFish();
  void SellFish();
  void ResetFishBox();
  float CheckFishGrowthState() const;
  int FishManageInitCheckGuppyState(int fishID) const;

  // PetScreenHost.
  int VirtualPetsLimit() const override { return VirtualPetsLimit_; }
  void ShowFishBox(const Template* petPrefab) override;
  void UpdatePetsChooseRemaining() override;
  void PetsSetup();
  void PetsInit();
  void NikoPositionSet();
  // Turns a copy of a fish into a picture that never acts: sprite, animator and skin stay.
  void ConvertPrefabToUI(SceneObject& obj) const;

  void ChangeBackground(std::string_view operation);
  void TankSettingsOpen();
  void Canvas_Feed_Toggle();
  // One fish song at a time: the tank hands songs to the one song check the musical fish use.
  bool IsPlayingMidiSong() const;
  void PlayMidiSongStopCheck(AudioSource* source);
  void MidiStopCheck();
  void LoadScene(const std::string& sceneName);
  bool IsTestMode() const;

  // The stored date form of every record: "M/d/yyyy h:mm:ss AM".
  static std::string FixedSystemDateFormat(const DateTime& time) { return time.ToString(); }

  // Record helpers, shared by every reader so a record means the same thing everywhere.
  static bool IsRecordInUse(int n);
  static int LowestFreeRecord(int last);
  // The kind list of a "type", or null for a type outside 1 to 6.
  const std::vector<const Template*>* KindList(int type) const;
  const Template* RecordTemplate(int n) const;
  // Trimmed, control characters and broken UTF-8 dropped, capped at kNameCap code points.
  static std::string CleanName(std::string_view raw);
  // Shells the fish of record n sells for now.
  int SaleValue(int n) const;
  int CountShownFish() const;
  // Draws the fish's name under it on the name canvas.
  void AddNameTag(SceneObject& fish);

 private:
  SceneObject* SpawnRecord(int n, Vec3 at);
  void PurgeBrokenRecords();
  void SetHidden(int n, bool hidden);
  void ShowHideButtons(bool hidden);
  void PlacePets();
  // The button standing for a pet name, regular ones first; null when none does.
  SceneObject* PetButtonNamed(std::string_view name) const;
  // Slots naming no pet, or a pet already placed in a lower slot, are emptied in one write.
  void ClearOddPetSlots();
  void MakeFishIcons();
  void ShowBackdrop(int id, bool tankToo);
};

// The controller of the open virtual tank, or null.
SceneManager_VirtualTank* FindVirtualTankController();

}  // namespace aq
