/*
 * Runs the virtual tank's store: it fills eight slots for the day, answers taps and purchases, and
 * writes a bought fish into a free record. StoreInit comes first, either drawing a new day and
 * saving it or reading the saved one, then filling the slots from those numbers. Buying a fish
 * takes two steps: StoreBuyCheck remembers the slot and price, and InitNewVirtualFish charges the
 * shells once a name is given. Shells, sold marks, upgrades and records live in Prefs and are read
 * again at each step, while the pending purchase and selected icon live only in the object.
 */
#include "virtual_tank/store_model.h"

#include <algorithm>
#include <cctype>

#include "platform/prefs.h"
#include "platform/random.h"
#include "shell/pref_keys.h"
#include "virtual_tank/store_catalogue.h"

namespace aq {
namespace {

// A letter's position plus 1 is its slot number, so "C" is slot 3 and sits in slots_[2].
constexpr char kLetters[] = "ABCDEFGH";

// The result points into the caller's string and is valid only as long as that string. The casts
// matter because std::isspace is undefined for negative values, which bytes of non-English letters
// can have.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int ListSize(int kind) { return static_cast<int>(StoreKindList(kind).size()); }
// An unknown kind has a list size of 0, so it fails here for every index, as does a negative
// index.
bool InList(int kind, int i) { return i >= 0 && i < ListSize(kind); }

// A template index for slot F, G or H drawn on a new day: kinds 1 and 2 always their first,
// the pre-named list never its first.
int DrawIndex(int kind) {
  // Both lists are held to index 0, so "Santa Guppy" and "Guppy JR." are never drawn. The Santa
  // one is reached through the name typed in InitNewVirtualFish.
  if (kind == store_kind::kGuppy || kind == store_kind::kCarnivore) return 0;
  // The upper bound is left out of the draw, so the six names give 1 to 5.
  if (kind == store_kind::kPreNamed) return Random::Range(1, ListSize(kind));
  return Random::Range(0, ListSize(kind));
}

// Draws one entry with equal chance per position. An empty list gives an empty view, which avoids
// drawing from an empty range.
template <class List>
std::string_view PickFrom(const List& list) {
  return list.empty() ? std::string_view() : list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// The count includes the unused entry 0: with 5, the real backdrops are 1 to 4. Letters are set
// here because FillFish does not set them but needs them to look up each slot's sold mark.
FishStore::FishStore(int backdropCount) : backdropCount_(std::max(1, backdropCount)) {
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].letter = kLetters[i];
  description_ = std::string(store_text::kWelcome);
}

// Decides between a new draw and the saved one. Passing this check is what lets ReadDay take the
// saved numbers without testing them again.
bool FishStore::CheckIfStoreNeedInit() const {
  const std::optional<DateTime> day = DateTime::Parse(Prefs::GetString(keys::kVtStoreLastInitDate));
  const DateTime now = DateTime::Now();
  // Any different day counts, so a clock set back also brings a new draw, as does a date that
  // cannot be parsed.
  if (!day || day->ToDays() != now.ToDays()) return true;
  // A stored draw that no longer fits the lists (a damaged save, a shorter list) is drawn anew.
  auto kindOk = [](int k) { return k >= 1 && k <= store_kind::kPreNamed; };
  const int f = Prefs::GetInt(StoreRandomKey('F')), g = Prefs::GetInt(StoreRandomKey('G')),
            h = Prefs::GetInt(StoreRandomKey('H'));
  // The kinds of F, G and H are tested along with their indices, because an index only means
  // something within its own list. Kind 2 with index 1 is drawn anew, since that list has a single
  // entry.
  return !InList(store_kind::kListC, Prefs::GetInt(StoreRandomKey('C'))) ||
         !InList(store_kind::kListD, Prefs::GetInt(StoreRandomKey('D'))) ||
         !InList(store_kind::kListE, Prefs::GetInt(StoreRandomKey('E'))) || !kindOk(f) || !kindOk(g) ||
         !kindOk(h) || !InList(f, Prefs::GetInt(StoreRandomIdKey('F'))) ||
         !InList(g, Prefs::GetInt(StoreRandomIdKey('G'))) || !InList(h, Prefs::GetInt(StoreRandomIdKey('H')));
}

// Draws the day's fish and saves them along with the date, so later visits on the same day show
// the same store.
void FishStore::DrawNewDay(const DateTime& today) {
  randomC = Random::Range(0, ListSize(store_kind::kListC));
  randomD = Random::Range(0, ListSize(store_kind::kListD));
  // The breeder is entry 0, so starting at 1 keeps it out for an owner. The size test keeps the
  // range from being empty if the list shrinks to one entry.
  const int firstE = CheckIfAlreadyHaveBreeder() && ListSize(store_kind::kListE) > 1 ? 1 : 0;
  randomE = Random::Range(firstE, ListSize(store_kind::kListE));
  // Gives kinds 1 to 5. Kind 6 can only come from the pre-named day below.
  randomF = Random::Range(1, 6);
  randomG = Random::Range(1, 6);
  // A one in six chance, for G and H alike.
  isSlotGSpecial = Random::Range(1, 7) == 6;
  randomH = Random::Range(1, 6);
  isSlotHSpecial = Random::Range(1, 7) == 6;
  // On this day special slots must hold pre-named fish. G and H keep an ordinary kind when not
  // special, because kind 6 has a base price of 0 and would be free. This has to come before the
  // DrawIndex calls, which pick from the final kind.
  if (GetAttributesName(today) == "Pre-named") {
    randomF = store_kind::kPreNamed;
    if (isSlotGSpecial) randomG = store_kind::kPreNamed;
    if (isSlotHSpecial) randomH = store_kind::kPreNamed;
  }
  // Every slot's template is drawn now, also for a slot still showing an upgrade, so the fish
  // it turns into after the upgrade is bought is one of the day's draws.
  randomF_PrefabID = DrawIndex(randomF);
  randomG_PrefabID = DrawIndex(randomG);
  randomH_PrefabID = DrawIndex(randomH);

  Prefs::Batch batch;
  // A new day puts every slot back on sale. Going through string_view leaves out the array's
  // closing null character, which would otherwise count as a ninth letter.
  for (char c : std::string_view(kLetters)) Prefs::SetInt(StoreSlotSoldKey(c), 0);
  for (char c : {'F', 'G', 'H'}) Prefs::SetInt(StoreRandomSpecialKey(c), 0);
  Prefs::SetInt(StoreRandomSpecialKey('G'), isSlotGSpecial ? 1 : 0);
  Prefs::SetInt(StoreRandomSpecialKey('H'), isSlotHSpecial ? 1 : 0);
  Prefs::SetInt(StoreRandomKey('C'), randomC);
  Prefs::SetInt(StoreRandomKey('D'), randomD);
  Prefs::SetInt(StoreRandomKey('E'), randomE);
  Prefs::SetInt(StoreRandomKey('F'), randomF);
  Prefs::SetInt(StoreRandomKey('G'), randomG);
  Prefs::SetInt(StoreRandomKey('H'), randomH);
  Prefs::SetInt(StoreRandomIdKey('F'), randomF_PrefabID);
  Prefs::SetInt(StoreRandomIdKey('G'), randomG_PrefabID);
  Prefs::SetInt(StoreRandomIdKey('H'), randomH_PrefabID);
  Prefs::SetString(keys::kVtStoreLastInitDate, DateTime::Now().ToString());
  batch.Commit();
}

// Call only after CheckIfStoreNeedInit has answered false. Slot F has no special mark to read
// because FillSlots treats it as special every day.
void FishStore::ReadDay() {
  randomC = Prefs::GetInt(StoreRandomKey('C'));
  randomD = Prefs::GetInt(StoreRandomKey('D'));
  randomE = Prefs::GetInt(StoreRandomKey('E'));
  randomF = Prefs::GetInt(StoreRandomKey('F'));
  randomG = Prefs::GetInt(StoreRandomKey('G'));
  randomH = Prefs::GetInt(StoreRandomKey('H'));
  randomF_PrefabID = Prefs::GetInt(StoreRandomIdKey('F'));
  randomG_PrefabID = Prefs::GetInt(StoreRandomIdKey('G'));
  randomH_PrefabID = Prefs::GetInt(StoreRandomIdKey('H'));
  isSlotGSpecial = Prefs::GetInt(StoreRandomSpecialKey('G')) == 1;
  isSlotHSpecial = Prefs::GetInt(StoreRandomSpecialKey('H')) == 1;
}

void FishStore::StoreInit() {
  description_ = std::string(store_text::kWelcome);
  const DateTime today = DateTime::Now();
  if (CheckIfStoreNeedInit()) DrawNewDay(today);
  else ReadDay();
  FillSlots(today);
}

// Turns a kind and index into a slot on offer. The letter must already be set, as the sold mark is
// stored under it.
void FishStore::FillFish(StoreSlot& s, int kind, int index, bool special, const DateTime& today) {
  s.offer = StoreOffer::Fish;
  s.kind = kind;
  s.templateIndex = index;
  const auto list = StoreKindList(kind);
  s.templateName = InList(kind, index) ? std::string(list[static_cast<size_t>(index)]) : std::string();
  s.special = special;
  const int base = StoreBasePrice(kind, index);
  // On a "Speedy" day a special guppy costs 30000, its base of 25 being dropped, while a plain one
  // stays at 25.
  s.price = special ? StoreSpecialPrice(base, today) : base;
  s.iconAlpha = special && GetAttributesName(today) == "Invisible" ? kInvisibleIconAlpha : 1.0f;
  s.sold = Prefs::GetInt(StoreSlotSoldKey(s.letter)) == 1;
}

// A to E are plain fish and F is always a special one. G and H first offer upgrades and turn into
// fish once there is no upgrade left to sell. Run this after DrawNewDay or ReadDay, whose numbers
// it uses.
void FishStore::FillSlots(const DateTime& today) {
  FillFish(slots_[0], store_kind::kGuppy, 0, false, today);
  FillFish(slots_[1], store_kind::kCarnivore, 0, false, today);
  FillFish(slots_[2], store_kind::kListC, randomC, false, today);
  FillFish(slots_[3], store_kind::kListD, randomD, false, today);
  FillFish(slots_[4], store_kind::kListE, randomE, false, today);
  FillFish(slots_[5], randomF, randomF_PrefabID, true, today);
  StoreSlot& g = slots_[6];
  if (Prefs::GetInt(keys::kHasBubbulator) == 1) {
    FillFish(g, randomG, randomG_PrefabID, isSlotGSpecial, today);
  } else {
    g = StoreSlot{.letter = 'G', .offer = StoreOffer::Bubbulator, .price = kBubbulatorPrice};
  }
  StoreSlot& h = slots_[7];
  if (BackdropForSale()) {
    h = StoreSlot{.letter = 'H', .offer = StoreOffer::Backdrop, .price = kBackdropPrice};
  } else {
    FillFish(h, randomH, randomH_PrefabID, isSlotHSpecial, today);
  }
}

// Upgrades are answered first because they have no fish kind, and special slots before plain ones
// because the trait's text replaces that of the kind.
std::string FishStore::StoreFishSelectDesTrans(int slot) const {
  if (slot < 1 || slot > 8) return std::string(store_text::kDefault);
  const StoreSlot& s = Slot(slot);
  if (s.offer == StoreOffer::Bubbulator) return std::string(store_text::kBubbulator);
  if (s.offer == StoreOffer::Backdrop) return std::string(store_text::kBackdrop);
  if (s.special) return std::string(StoreSpecialDescription(GetAttributesName(DateTime::Now()), s.IconName()));
  return std::string(StoreKindDescription(s.kind, s.templateIndex));
}

// Changes the text shown and, for a fish, the selected icon. Tapping an upgrade leaves the icon as
// it was.
void FishStore::StoreFishSelect(std::string_view letter) {
  const size_t at = letter.size() == 1 ? std::string_view(kLetters).find(letter[0]) : std::string_view::npos;
  if (at == std::string_view::npos) {
    description_ = std::string(store_text::kDefault);
    return;
  }
  const int slot = static_cast<int>(at) + 1;
  description_ = StoreFishSelectDesTrans(slot);
  if (Slot(slot).offer == StoreOffer::Fish) selectedIcon_ = Slot(slot).IconName();
}

// Only answers which dialog to show; no shells are taken here. The upgrades are paid for in
// PurchaseBubbulator and PurchaseBackdrop, which check the shells again. A sold slot or a number
// outside 1 to 8 gives None.
StoreNotice FishStore::StoreBuyCheck(int slot) {
  if (slot < 1 || slot > 8) return StoreNotice::None;
  const StoreSlot& s = Slot(slot);
  if (s.sold) return StoreNotice::None;
  const int shells = Prefs::GetInt(keys::kShells);
  if (s.offer == StoreOffer::Bubbulator)
    return shells >= kBubbulatorPrice ? StoreNotice::BubConfirmPurchase : StoreNotice::BubNotEnoughShell;
  if (s.offer == StoreOffer::Backdrop)
    return shells >= kBackdropPrice ? StoreNotice::BDropConfirmPurchase : StoreNotice::BDropNotEnoughShell;
  // The purchase is of the slot being bought, whatever was tapped last.
  selectedIcon_ = s.IconName();
  return PurchaseNewFish(slot, s.price);
}

// Shells are checked before room, so a player short of both hears about the shells. The slot and
// price are remembered for InitNewVirtualFish only when both checks pass.
StoreNotice FishStore::PurchaseNewFish(int slot, int price) {
  if (Prefs::GetInt(keys::kShells) < price) return StoreNotice::FishNotEnoughShell;
  if (LowestFreeRecord(Capacity()) == 0) return StoreNotice::FishSlotFull;
  pendingSlot_ = slot;
  pendingPrice_ = price;
  return StoreNotice::NameYourFish;
}

// Finishes the purchase begun in StoreBuyCheck and returns the new record's number, or 0 with the
// reason in notice. A blank name keeps the purchase pending so the player can try again, while a
// full tank or too few shells ends it.
int FishStore::InitNewVirtualFish(std::string_view name, StoreNotice* notice) {
  auto answer = [&](StoreNotice n) {
    if (notice) *notice = n;
    return 0;
  };
  if (pendingSlot_ < 1 || pendingSlot_ > 8) return answer(StoreNotice::None);
  if (Trim(name).empty()) return answer(StoreNotice::PlsNameFish);
  // Room and shells may have changed while the dialog was open.
  const int n = LowestFreeRecord(Capacity());
  if (n == 0) {
    pendingSlot_ = 0;
    return answer(StoreNotice::FishSlotFull);
  }
  const int shells = Prefs::GetInt(keys::kShells);
  if (shells < pendingPrice_) {
    pendingSlot_ = 0;
    return answer(StoreNotice::FishNotEnoughShell);
  }
  StoreSlot& s = slots_[static_cast<size_t>(pendingSlot_ - 1)];
  const std::string trait(GetAttributesName(DateTime::Now()));
  int kind = s.kind, index = s.templateIndex;
  std::string home = GetFishHomeTown();
  std::string notes = GetFishNotes();
  // A guppy named "santa", in any letter case and with spaces around it, becomes the "Santa Guppy"
  // with its own home and notes. This works only while no record has that home town, and the price
  // stays that of the slot.
  if (kind == store_kind::kGuppy && Lower(Trim(name)) == "santa" && !CheckIfAlreadyHaveSanta()) {
    home = std::string(kSantaHome);
    index = 1;
    notes = std::string(kSantaNotes);
  }
  {
    // The payment, the sold mark and the record go out in one batch, so they belong together. A
    // name that is not blank is what marks the record as taken, and the empty or zero values
    // overwrite whatever an earlier fish left there.
    Prefs::Batch batch;
    Prefs::SetInt(keys::kShells, shells - pendingPrice_);
    Prefs::SetInt(StoreSlotSoldKey(s.letter), 1);
    Prefs::SetString(VirtualFishKey(n, "name"), name);
    Prefs::SetString(VirtualFishKey(n, "home"), home);
    Prefs::SetString(VirtualFishKey(n, "dob"), DateTime::Now().ToString());
    Prefs::SetString(VirtualFishKey(n, "notes"), notes);
    Prefs::SetInt(VirtualFishKey(n, "type"), kind);
    Prefs::SetInt(VirtualFishKey(n, "prefab"), index);
    Prefs::SetInt(VirtualFishKey(n, "hidden"), 0);
    Prefs::SetInt(VirtualFishKey(n, "purchasedPrice"), pendingPrice_);
    Prefs::SetString(VirtualFishKey(n, "attribute1"), s.special ? trait : std::string());
    Prefs::SetString(VirtualFishKey(n, "attribute2"), "");
    Prefs::SetString(VirtualFishKey(n, "attribute3"), "");
    Prefs::SetInt(VirtualFishKey(n, "growth"), 0);
    batch.Commit();
  }
  s.sold = true;
  pendingSlot_ = 0;
  description_ = std::string(store_text::kThanks);
  if (notice) *notice = StoreNotice::None;
  return n;
}

// Checks ownership and shells again, so a second call neither charges nor changes anything.
// Capacity reads the same flag, so the extra room is there at once.
bool FishStore::PurchaseBubbulator() {
  const int shells = Prefs::GetInt(keys::kShells);
  if (Prefs::GetInt(keys::kHasBubbulator) == 1 || shells < kBubbulatorPrice) return false;
  {
    Prefs::Batch batch;
    Prefs::SetInt(keys::kShells, shells - kBubbulatorPrice);
    Prefs::SetInt(keys::kHasBubbulator, 1);
    batch.Commit();
  }
  slots_[6].sold = true;  // sold for this opening only: the next one offers a fish there
  return true;
}

int FishStore::BackdropsOwned() const {
  // The first backdrop is owned from the start: a save without the count (or with 0) would
  // otherwise sell it again.
  return std::clamp(Prefs::GetInt(keys::kVtBackgroundUnlocked, 1), 1, std::max(1, backdropCount_ - 1));
}
// With a count of 5 the last backdrop is number 4, so one is for sale while 1 to 3 are owned.
bool FishStore::BackdropForSale() const { return BackdropsOwned() < backdropCount_ - 1; }
// Backdrops are sold in order, so the next one is the number owned plus 1. It means something only
// while BackdropForSale is true.
int FishStore::BackdropOnSale() const { return BackdropsOwned() + 1; }

bool FishStore::PurchaseBackdrop() {
  const int shells = Prefs::GetInt(keys::kShells);
  if (!BackdropForSale() || shells < kBackdropPrice) return false;
  {
    Prefs::Batch batch;
    Prefs::SetInt(keys::kShells, shells - kBackdropPrice);
    Prefs::SetInt(keys::kVtBackgroundUnlocked, BackdropsOwned() + 1);
    batch.Commit();
  }
  // While backdrops remain, the slot goes on offering the next one. After the last, it shows as
  // sold until the slots are filled again, when a fish takes its place.
  if (!BackdropForSale()) slots_[7].sold = true;
  return true;
}

// Works from the selected icon, so StoreBuyCheck must have set it for the slot being bought. Parts
// of the name are enough: "vt_smallbilaterus" contains "bilaterus" and gets a home in space.
std::string FishStore::GetFishHomeTown() const {
  const bool fromSpace = selectedIcon_.find("smallsylv") != std::string::npos ||
                         selectedIcon_.find("bilaterus") != std::string::npos;
  return std::string(PickFrom(fromSpace ? StoreSpaceList() : StoreCityList()));
}

// Builds a sentence such as "Likes Techno, Haikus, and Pizza." The three draws are independent and
// may repeat. The trait of the day can replace the third like, and exoticFood_ is cleared first so
// that it holds a food only on an "Exotic Diet" day.
std::string FishStore::GetFishNotes() {
  const auto likes = StoreLikesList();
  const std::string first(PickFrom(likes)), second(PickFrom(likes));
  std::string third(PickFrom(likes));
  exoticFood_.clear();
  const std::string_view trait = GetAttributesName(DateTime::Now());
  if (trait == "Exotic Diet") {
    static constexpr std::string_view kFoods[] = {"Chicken", "Pizza", "Ice Cream"};
    exoticFood_ = std::string(kFoods[Random::Range(0, 3)]);
    third = exoticFood_;
  }
  if (trait == "Invisible") third = "Stealth";
  if (trait == "Pre-named") {
    if (std::string_view own = PreNamedNotes(selectedIcon_); !own.empty()) return std::string(own);
  }
  return "Likes " + first + ", " + second + ", and " + third + ".";
}

// Goes by the home town, which a change of name does not touch.
bool FishStore::CheckIfAlreadyHaveSanta() {
  for (int n = 1; n <= kVirtualFishRecords; ++n)
    if (Prefs::GetString(VirtualFishKey(n, "home")) == kSantaHome) return true;
  return false;
}

// Looks for type 5 with prefab 0, the breeder's place in list E. The name is tested too, so a
// record with a blank name does not count.
bool FishStore::CheckIfAlreadyHaveBreeder() {
  for (int n = 1; n <= kVirtualFishRecords; ++n)
    if (!Trim(Prefs::GetString(VirtualFishKey(n, "name"))).empty() &&
        Prefs::GetInt(VirtualFishKey(n, "type")) == store_kind::kListE &&
        Prefs::GetInt(VirtualFishKey(n, "prefab")) == 0)
      return true;
  return false;
}

int FishStore::Capacity() {
  return Prefs::GetInt(keys::kHasBubbulator) == 1 ? kBubbulatorCapacity : kBaseCapacity;
}

// Records count from 1, which leaves 0 free to mean that there is no room. The smaller of the two
// limits keeps the search within the existing records.
int FishStore::LowestFreeRecord(int capacity) {
  for (int n = 1; n <= std::min(capacity, kVirtualFishRecords); ++n)
    if (Trim(Prefs::GetString(VirtualFishKey(n, "name"))).empty()) return n;
  return 0;
}

// Moves the saved day back by one, so a store drawn today is drawn anew at the next StoreInit.
// Without a readable date nothing is written, and a new draw is due anyway.
void FishStore::SubtractOneDayFromLastInitDate() {
  const std::optional<DateTime> day = DateTime::Parse(Prefs::GetString(keys::kVtStoreLastInitDate));
  if (day) Prefs::SetString(keys::kVtStoreLastInitDate, day->AddDays(-1).ToString());
}

}  // namespace aq
