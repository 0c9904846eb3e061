#pragma once
// The virtual tank's store as a model without a scene: the day's stock in eight slots (A to H),
// what a tap on a slot shows, the buy checks, the new fish's record and the two upgrades. The
// panel draws from it and shows the notice it answers with. Everything it keeps lives in the
// save store, so leaving and re-entering the scene the same day shows the same stock.
#include <array>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace aq {

enum class StoreOffer { Fish, Bubbulator, Backdrop };

struct StoreSlot {
  char letter = 'A';
  StoreOffer offer = StoreOffer::Fish;
  int kind = 0;            // fish kind 1..6 when it offers a fish
  int templateIndex = 0;   // within the kind's list
  std::string templateName;
  int price = 0;
  bool sold = false;       // shown as sold, its button hidden
  bool special = false;    // carries the trait of the day
  float iconAlpha = 1.0f;  // 0.07 for a special icon on an "Invisible" day
  // The object name of its icon copy.
  std::string IconName() const { return templateName.empty() ? std::string() : templateName + "(Clone)"; }
};

// What the store answers a tap with.
enum class StoreNotice {
  None,
  NameYourFish,        // the naming dialog opens
  FishSlotFull,
  FishNotEnoughShell,
  PlsNameFish,
  BubConfirmPurchase,
  BubNotEnoughShell,
  BDropConfirmPurchase,
  BDropNotEnoughShell,
};

class FishStore {
 public:
  static constexpr int kBubbulatorPrice = 20000;
  static constexpr int kBackdropPrice = 15000;
  static constexpr int kBaseCapacity = 10;
  static constexpr int kBubbulatorCapacity = 20;
  static constexpr float kInvisibleIconAlpha = 0.07f;

  // backdropCount: how many backdrops the tank has (the first is owned from the start).
  explicit FishStore(int backdropCount);

  // True when the stored store day is empty, does not parse, is another calendar date than
  // today (earlier or later) or holds a draw that no longer fits the lists.
  bool CheckIfStoreNeedInit() const;
  // Opens the store: draws a new stock on a new store day (all in one save, the date last), or
  // reads today's back, then fills the slots.
  void StoreInit();

  const StoreSlot& Slot(int n) const { return slots_[static_cast<size_t>(n - 1)]; }  // 1..8
  // Description key shown in the store (translate with Tr).
  const std::string& Description() const { return description_; }
  // A tap on slot "A".."H": shows its description and selects its icon.
  void StoreFishSelect(std::string_view letter);
  std::string StoreFishSelectDesTrans(int slot) const;

  // The buy button of slot 1..8.
  StoreNotice StoreBuyCheck(int slot);
  StoreNotice PurchaseNewFish(int slot, int price);
  // The naming dialog's confirm: rechecks room and shells, then writes the shells and the whole
  // record together. The record made (1..20), or 0 with the notice to show in `notice`. A
  // second confirm of the same purchase does nothing.
  int InitNewVirtualFish(std::string_view name, StoreNotice* notice = nullptr);
  bool PurchaseBubbulator();
  bool PurchaseBackdrop();
  // The pending purchase's slot, 0 when none.
  int PendingSlot() const { return pendingSlot_; }

  std::string GetFishHomeTown() const;
  std::string GetFishNotes();
  // The exotic food drawn by the last notes on an "Exotic Diet" day ("" otherwise).
  const std::string& ExoticFood() const { return exoticFood_; }

  static bool CheckIfAlreadyHaveSanta();
  static bool CheckIfAlreadyHaveBreeder();
  static int Capacity();
  // The lowest record among 1..capacity whose trimmed name is blank; 0 when all are taken.
  static int LowestFreeRecord(int capacity);
  static void SubtractOneDayFromLastInitDate();
  int BackdropsOwned() const;    // "vtbackgroundunlocked", clamped to what exists
  bool BackdropForSale() const;  // a further backdrop can still be bought
  int BackdropOnSale() const;    // its index, while one is for sale

  // The day's draw.
  int randomC = 0, randomD = 0, randomE = 0;
  int randomF = 1, randomG = 1, randomH = 1;
  int randomF_PrefabID = 0, randomG_PrefabID = 0, randomH_PrefabID = 0;
  bool isSlotGSpecial = false, isSlotHSpecial = false;

 private:
  void DrawNewDay(const DateTime& today);
  void ReadDay();
  void FillSlots(const DateTime& today);
  void FillFish(StoreSlot& s, int kind, int index, bool special, const DateTime& today);
  std::string_view SelectedIcon() const { return selectedIcon_; }

  int backdropCount_;
  std::array<StoreSlot, 8> slots_;
  std::string description_;
  std::string selectedIcon_;
  std::string exoticFood_;
  int pendingSlot_ = 0;
  int pendingPrice_ = 0;
};

}  // namespace aq
