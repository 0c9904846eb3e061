#pragma once
// The Fish Emporium panel of the virtual tank: eight slot cards (A to H) over the store model,
// the notices it answers with, the naming dialog with its on-screen keys, and the two upgrade
// confirmations. The model decides; the panel shows and forwards taps.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "virtual_tank/store_model.h"

namespace aq {

class SceneManager_VirtualTank;
struct Template;

class StorePanel final : public Behaviour {
 public:
  static constexpr int kSlots = 8;

  Ref<SceneManager_VirtualTank> vt;
  // By slot number 1..8; entry 0 unused.
  std::array<Ref<SceneObject>, kSlots + 1> SlotButton, SlotButtonSold, StoreSlotFishObject;
  std::array<Ref<Label>, kSlots + 1> Text_SlotPrice;
  std::array<Ref<SceneObject>, kSlots + 1> SlotSpecialBadge;  // a star on a fish with the day's trait
  Ref<SceneObject> Canvas_Store, Canvas_NameYourFish, Canvas_FishSlotFull, Canvas_Fish_NotEnoughShell,
      Canvas_Fish_PlsNameFish, Canvas_Bub_NotEnoughShell, Canvas_Bub_ConfirmPurchase, Canvas_BDrop_NotEnoughShell,
      Canvas_BDrop_ConfirmPurchase;
  Ref<SceneObject> StoreBubbulator;  // slot G's picture while the bubbulator is for sale
  Ref<Image> StoreBackdrop;          // slot H's picture while a backdrop is for sale
  Ref<SceneObject> Btn_TestDayBack;  // test mode only
  Ref<Label> Text_StoreFishDescription;
  Ref<TextInput> NewFishNameOJ;

  void OnCreate() override;

  void Open();
  void Close();
  bool IsOpen() const;
  // Fills the slots for today (a new draw on a new store day).
  void StoreInit();
  void StoreFishSelect(std::string_view letter);
  void StoreBuyCheck(int slot);
  // The naming dialog's confirm.
  void InitNewVirtualFish();
  void CancelNaming();
  void PurchaseBubbulator();
  void PurchaseBackdrop();
  void SubtractOneDayFromLastInitDate();
  // The on-screen keys of the naming dialog.
  void TypeKey(std::string_view text);
  void EraseKey();

  FishStore* Model() { return store_.get(); }

 private:
  // The model is made on first use: the backdrop count is known once the tank is built.
  void EnsureModel();
  void ShowSlot(int n);
  void SetDescription(std::string_view key);
  void ShowNotice(StoreNotice notice);
  void HideNotices();

  std::unique_ptr<FishStore> store_;
};

// The store's open button at the right end of the tank's bottom bar (made with the bar).
void BuildStoreButton(SceneObject& canvas, SceneManager_VirtualTank& vt);
// The store panel, over everything else on the canvas (made after the other screens).
void BuildStorePanel(SceneObject& canvas, SceneManager_VirtualTank& vt);
// The open store panel of the virtual tank, or null.
StorePanel* FindStorePanel();

// The still picture of a template as the store shows it: its stock frame, or its skin's first
// swim frame, with the template's tint.
struct StoreIconLook {
  const Sprite* sprite = nullptr;
  Color color = Color::White();
};
StoreIconLook StoreIconOf(const Template& t);

}  // namespace aq
